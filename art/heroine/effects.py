"""The sounds of the dressing engine's effects: the twinkle over a garment just put on, and the chime of a suit."""

import numpy as np

from art.bake import job
from art.kit.sound import bell, mix, reverb, sequence, write_effects

FOLDER = "Character/sounds"
TWINKLE_NOTES = ("E7", "B6", "G#7", "C#7", "E7", "B7")
SUIT_NOTES = ("C6", "E6", "G6", "C7", "E7")


def sparkle():
    """Little bells at uneven steps, like light running over cloth."""
    starts = np.cumsum(np.random.uniform(0.05, 0.11, len(TWINKLE_NOTES)))
    bells = [np.random.uniform(0.5, 1) * bell(note, 0.45) for note in TWINKLE_NOTES]
    return reverb(mix(*zip(starts, bells)), wet=0.3)


def suit():
    """A rising chord, then a shimmer on its top note."""
    chord = sequence(0.09, [bell(note, 1.4) for note in SUIT_NOTES])
    shimmer = sequence(0.06, [0.35 * bell(note, 0.5) for note in ("C8", "G7", "E7", "G7", "C8")])
    return reverb(mix((0, chord), (0.5, shimmer)), seconds=1.1, wet=0.35)


@job(area="heroine")
def sounds(out):
    write_effects(out / FOLDER, {"sparkle": (sparkle, 0.35), "suit": (suit, 0.5)})
