"""The game shell's sounds: the music of every place, and the clicks of its buttons."""
