"""Finds the jobs under art/, runs those that changed and assembles the game's content."""

from art.bake.declare import job

__all__ = ["job"]
