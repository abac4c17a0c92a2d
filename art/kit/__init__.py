"""Tools that the bakers share."""
