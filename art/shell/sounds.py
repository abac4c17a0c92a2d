"""The clicks of the buttons and the chime of starting the game."""

from art.bake import job
from art.kit.sound import bell, mix, noise, pluck, reverb, sequence, tone, write_effects


def click():
    """A soft round pop, like a bubble: short enough for quick fingers."""
    pop = tone(0.09, 900, 520) * pluck(0.09, attack=0.002)
    tick = 0.25 * noise(0.02, 2500, 7000) * pluck(0.02, attack=0.001)
    return mix((0, pop), (0, tick), (0.01, 0.3 * bell("E6", 0.18)))


def start():
    """A rising sparkle of four bells, ending bright; it is over before the curtains have closed."""
    rise = sequence(0.05, [bell(note, 0.4) for note in ("C6", "E6", "G6", "C7")])
    return reverb(mix((0, rise), (0, 0.2 * tone(0.3, 500, 1400) * pluck(0.3, attack=0.05))), seconds=0.2, wet=0.3)


SOUNDS = {"sounds/click": (click, 0.5), "sounds/start": (start, 0.5)}


@job(area="shell")
def effects(out):
    write_effects(out, SOUNDS)
