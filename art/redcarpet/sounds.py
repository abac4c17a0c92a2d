"""The sound effects of the gala, its fireworks and the camera."""

import numpy as np

from art.bake import job
from art.kit.sound import bell, mix, noise, pluck, reverb, sequence, swell, tone, write_effects
from art.stage.applause import applause


def _click(low):
    return noise(0.035, low, 4 * low) * pluck(0.035, attack=0.001)


def shutter():
    return mix((0, _click(1800)), (0.02, 0.15 * noise(0.06, 2000, 5000) * swell(0.06)), (0.085, _click(1100)))


def flash():
    return mix((0, shutter()), (0, 0.25 * noise(0.2, 4000, 11000) * pluck(0.2)))


def marker_tap():
    return reverb(
        mix((0, tone(0.1, 500, 900) * pluck(0.1)), (0.04, sequence(0.08, [bell("G5", 0.4), bell("D6", 0.5)])))
    )


def rocket():
    return (0.35 * tone(1.6, 700, 1300, 1700, 1850) + noise(1.6, 1500, 6000)) * swell(1.6, 0.15)


def burst():
    """A soft thump and a glittering crackle: nothing to startle a child."""
    thump = tone(0.5, 150, 60, 45) * pluck(0.5) + noise(0.5, 100, 1200) * pluck(0.5)
    crackle = [(0.25 + delay, 0.3 * (1.05 - delay) * _click(3000)) for delay in np.random.uniform(0, 1, 45)]
    return reverb(mix((0, thump), *crackle), wet=0.4)


def crowd_cheer():
    return applause(4.5)


# Each sound and its peak level.
SOUNDS = {
    "1.4": (flash, 0.35),
    "2.1": (marker_tap, 0.5),
    "sounds/shutter": (shutter, 0.6),
    "sounds/firework_rocket": (rocket, 0.1),
    "sounds/firework_burst": (burst, 0.35),
    "sounds/crowd_cheer": (crowd_cheer, 0.4),
}


@job(area="show")
def effects(out):
    write_effects(out, SOUNDS)
