"""Garlands, lights and flowers, for indoors and out."""

import random
from itertools import cycle

from art.backdrops.canvas import sag, scatter
from art.kit.motifs import flower, glow, ground_shadow, leaf, rose, rounded, shine, sparkle
from art.kit.palette import BLUSH, BRONZE, GOLD, JADE, LAVENDER, LEAF, LEMON, MINT, PASTELS, PINK, ROSE, WHITE, dark
from art.kit.svg import across, at, box, circle, ellipse, line, path, polar

ROSES = (PINK, BLUSH, ROSE, WHITE, PINK)


def _string(left, right, y, depth, color, width):
    return line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * depth} {right} {y}", color, width)


def fairy_lights(left, right, y, depth):
    bulbs = zip(sag(left, right, y + 6, depth, (right - left) // 34), cycle((LEMON, WHITE, PINK)))
    return [
        _string(left, right, y, depth, BRONZE, 1.5),
        [[glow(*spot, 24, color), circle(*spot, 5.5, rounded(color))] for spot, color in bulbs],
    ]


def bunting(left, right, y, depth):
    spots = sag(left, right, y, depth, (right - left) // 40)
    slope = lambda x: (left + right - 2 * x) / (right - left) * 200 * depth / (right - left)
    flags = [
        at(x, hook, path("M-16 0H16L0 38Z", color), circle(0, 12, 3.5, WHITE), turn=slope(x))
        for (x, hook), color in zip(spots, cycle(PASTELS))
    ]
    return [flags, _string(left, right, y, depth, WHITE, 3)]


def blossoms(spots, size=0.3, colors=ROSES):
    """Roses among leaves, one at each point."""
    foliage = [
        at(
            x,
            y,
            leaf(random.choice((LEAF, JADE, MINT))),
            scale=size * random.uniform(0.9, 1.3),
            turn=random.uniform(0, 360),
        )
        for x, y in spots
        for _ in range(3)
    ]
    blooms = [
        at(
            x,
            y,
            random.choice((rose, rose, flower))(color),
            scale=size * random.uniform(0.75, 1.15),
            turn=random.uniform(0, 90),
        )
        for (x, y), color in zip(spots, cycle(colors))
    ]
    return [foliage, blooms]


def garland(left, right, y, depth, size=0.3):
    return blossoms(sag(left, right, y, depth, round((right - left) / (size * 80))), size)


def bouquet(colors=ROSES):
    """A vase of roses that stands on the origin, 200 units high."""
    spots = [polar(radius, angle) for radius, step in ((48, 36), (24, 72), (0, 360)) for angle in range(0, 360, step)]
    return [
        ground_shadow(0, 0, 52, 11),
        path(
            "M-24 0L-12-14C-46-30-44-72-24-92L-32-104H32L24-92C44-72 46-30 12-14L24 0Z",
            across(LAVENDER, (0.3, WHITE), (0.6, WHITE), dark(LAVENDER)),
        ),
        box(0, -14, 28, 5, GOLD, 2),
        line("M-37-56Q0-46 37-56", GOLD, 3),
        at(0, -145, blossoms(spots, 0.36, colors)),
    ]


def balloon(color):
    return [
        line("M0 46q-12 30 0 60t0 60", WHITE, 2),
        path("M0 42L-6 53H6Z", dark(color)),
        ellipse(0, 0, 37, 46, rounded(color)),
        shine(-16, -22, 11, 6, -55),
    ]


def balloons():
    spots = ((-48, 10, -16), (46, 16, 16), (0, -36, 0), (-4, 52, -3))
    return [at(x, y, balloon(color), turn=turn) for (x, y, turn), color in zip(spots, random.sample(PASTELS, 4))]


def twinkles(count, top, bottom, sizes=(0.1, 0.3)):
    return scatter(count, sparkle, top, bottom, sizes)
