"""Buttons, frames, icons and the other sprites of the interface."""
