"""The sounds of the spa's tools. Those that last while a tool is held join up end to start."""

import numpy as np

from art.bake import job
from art.kit.sound import bell, looped, mix, noise, pluck, sequence, swell, tone, write_effects

LOOP_SECONDS = 2.0


def _bubbles(count, low, high):
    pitches = np.random.uniform(low, high, count)
    pops = [tone(0.05, hertz, 1.7 * hertz) * pluck(0.05) * np.random.uniform(0.3, 1) for hertz in pitches]
    return mix(*zip(np.random.uniform(0, LOOP_SECONDS, count), pops))


def _hiss(low, high):
    """Even noise: overlapping swells whose powers add up to one."""
    return sequence(LOOP_SECONDS / 2, [noise(LOOP_SECONDS, low, high) * swell(LOOP_SECONDS) ** 0.5 for _ in range(2)])


def _strokes(count, low, high):
    seconds = LOOP_SECONDS / count
    return sequence(seconds, [noise(1.3 * seconds, low, high) * swell(1.3 * seconds, 0.4) for _ in range(count)])


def _loop(*layers):
    return looped(mix(*((0, layer) for layer in layers)), LOOP_SECONDS)


def cleanser():
    return _loop(0.6 * _strokes(5, 2000, 7000), _bubbles(40, 700, 1900))


def mask():
    return _loop(_strokes(3, 400, 2200), 0.4 * _bubbles(10, 250, 500))


def shower():
    return _loop(_hiss(1200, 9000), 0.3 * _bubbles(110, 900, 2800))


def steam():
    return _loop(_hiss(2500, 6500), 0.25 * _bubbles(24, 180, 380))


def picker():
    return mix((0, tone(0.09, 380, 1300) * pluck(0.09)), (0.06, 0.3 * bell("E6", 0.3)))


def cotton_bud():
    return mix((0, noise(0.12, 700, 3000) * pluck(0.12, attack=0.01)), (0.03, 0.3 * bell("A6", 0.3)))


def cucumber():
    return mix((0, tone(0.14, 520, 200) * pluck(0.14)), (0, 0.5 * noise(0.08, 800, 3500) * pluck(0.08)))


def perfume():
    scent = sequence(0.07, [bell(note, 0.6) for note in ("E6", "G#6", "B6", "E7")])
    return mix((0, noise(0.4, 4000, 12000) * swell(0.4, 0.12)), (0.18, 0.2 * scent))


# Each sound and its peak level.
SOUNDS = {
    "Prop/sounds/cleanser": (cleanser, 0.35),
    "Prop/sounds/mask": (mask, 0.35),
    "Prop/sounds/shower": (shower, 0.35),
    "Prop/sounds/steam": (steam, 0.3),
    "Prop/sounds/picker": (picker, 0.5),
    "Prop/sounds/cotton_bud": (cotton_bud, 0.35),
    "Prop/sounds/cuke": (cucumber, 0.5),
    "Prop/sounds/perfume": (perfume, 0.4),
}


@job(area="facecare")
def effects(out):
    write_effects(out, SOUNDS)
