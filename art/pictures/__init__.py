"""Small illustrations, shared by the buttons and the backdrops. Each fits 100 units around the origin."""
