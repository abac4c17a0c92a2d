"""The sounds of the boutique and the character room."""
