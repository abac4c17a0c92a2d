"""The illustrated pictures behind the scenes, and the pieces that they are built from."""
