"""Skies, hills and plants. Plants stand on the origin."""

import math
import random

from art.backdrops.canvas import HEIGHT, LEFT, RIGHT, columns, scatter
from art.kit.motifs import GILT, cloud, flower, glow, ground_shadow, leaf, rounded, shaded
from art.kit.palette import (
    BRONZE,
    COCOA,
    CORAL,
    GRASS,
    JADE,
    LEAF,
    LEMON,
    LILAC,
    MINT,
    PASTELS,
    PEACH,
    PINK,
    SKY,
    WHITE,
)
from art.kit.palette import dark, faded, light, mix
from art.kit.svg import around, at, box, circle, dotted, ellipse, group, line, linear, paired, path, polygon

BARK = mix(COCOA, PEACH, 0.4)
RAINBOW = (light(CORAL, 0.2), PEACH, LEMON, MINT, SKY, LILAC)


def clouds(count, top, bottom, sizes=(1.2, 2.4)):
    return scatter(count, lambda: at(0, 0, cloud(), scale=(1, 0.75), opacity=0.9), top, bottom, sizes)


def sun(x, y, radius=46):
    ray = polygon(
        ((0, 0), (-radius, -radius * 11), (radius, -radius * 11)), linear(faded(WHITE, 0), faded(WHITE, 0.45))
    )
    return at(x, y, around(14, ray), glow(0, 0, radius * 4, light(LEMON), 1), circle(0, 0, radius, light(LEMON, 0.65)))


def rainbow(x, y, radius, stripe=14):
    arcs = [(radius - index * stripe, color) for index, color in enumerate(RAINBOW)]
    return group(
        [line(f"M{x - reach} {y}a{reach} {reach} 0 0 1 {2 * reach} 0", color, stripe + 1) for reach, color in arcs],
        opacity=0.75,
    )


def ridge(y, height, length, shift=0):
    """The points of a rolling line from side to side."""
    waves = ((x, (x + shift) * 2 * math.pi / length) for x in columns(10))
    return [(x, y + height * (0.75 * math.cos(angle) + 0.25 * math.sin(2.3 * angle))) for x, angle in waves]


def hills(y, height, length, top_color, foot_color, shift=0, bottom=HEIGHT):
    return polygon(
        [*ridge(y, height, length, shift), (RIGHT + 20, bottom), (LEFT - 20, bottom)], linear(top_color, foot_color)
    )


def mountain(color=LILAC):
    return [
        path("M-170 0L-14-186Q0-200 14-186L170 0Z", linear(color, light(color, 0.6))),
        path("M8-190L170 0H50L20-90Z", faded(dark(color), 0.3)),
        path("M-62-129L-14-186Q0-200 14-186L62-129L34-140L14-116L-10-142L-32-120Z", WHITE),
    ]


def _crown_of_leaves(color, tufts, bloom):
    spots = [
        (x + random.uniform(-0.6, 0.6) * size, y + random.uniform(-0.7, 0.5) * size)
        for x, y, size in tufts
        for _ in range(2)
    ]
    return [
        [circle(x, y, size, linear(light(color, 0.3), color, dark(color, 0.14), to=(0.3, 1))) for x, y, size in tufts],
        [at(x, y, flower(bloom), scale=random.uniform(0.07, 0.12)) for x, y in spots] if bloom else "",
    ]


def tree(color=GRASS, bloom=WHITE):
    tufts = ((0, -128, 34), (-32, -108, 30), (32, -108, 30), (-40, -76, 25), (40, -76, 25), (0, -84, 34))
    return [
        ground_shadow(0, 0, 52, 11),
        path("M-11 2Q-4-30-7-70H7Q4-30 11 2Z", shaded(BARK)),
        _crown_of_leaves(color, tufts, bloom),
    ]


def any_tree():
    return tree(random.choice((light(PINK, 0.15), GRASS, MINT, light(LILAC, 0.2), mix(GRASS, LEAF))))


def bush(color=LEAF, bloom=PINK):
    tufts = ((0, -38, 28), (-30, -22, 23), (30, -22, 23), (0, -16, 20))
    return [ground_shadow(0, 0, 64, 10), _crown_of_leaves(light(color, 0.15), tufts, bloom)]


def fir(color=JADE):
    """Laden with snow."""
    tier = [
        path("M0-60Q20-20 54 0Q0 16-54 0Q-20-20 0-60Z", shaded(color)),
        path("M0-62Q14-32 36-14Q24-8 16-18Q6-4-4-18Q-18-6-36-14Q-14-32 0-62Z", WHITE),
    ]
    return [
        ground_shadow(0, 0, 56, 9),
        box(0, -10, 14, 22, BARK),
        [at(0, -22 - 36 * level, tier, scale=1 - 0.2 * level) for level in range(3)],
    ]


def frond(color=LEAF):
    """A palm leaf that arches to the right of the origin."""
    blade = "M0 0C40-56 120-50 165 22L140 4L134 16L114-8L104 8L86-14L74 2L58-14L44 2L32-8Z"
    return [path(blade, shaded(color)), line("M0 0C46-42 112-38 160 16", light(color), 2)]


def palm():
    trunk = "M0 0C10-120 30-230 74-330"
    fronds = [
        paired(at(0, 0, frond(color), turn=turn))
        for turn, color in ((38, dark(LEAF)), (-48, LEAF), (-4, mix(LEAF, GRASS)))
    ]
    nuts = [circle(x, y, 13, rounded(COCOA)) for x, y in ((-12, 12), (12, 14), (0, 26))]
    return [
        ground_shadow(10, 6, 80, 14),
        line(trunk, BARK, 26),
        path(trunk, "none", stroke=dark(BARK), stroke_width=26, stroke_dasharray="3 22"),
        at(74, -330, fronds, nuts, turn=8),
    ]


def wild_flower():
    color = random.choice((*PASTELS[:2], WHITE, WHITE, LEMON, CORAL))
    return [
        line("M0 0Q5-30 0-60", LEAF, 4),
        paired(at(1, -2, leaf(), scale=0.36, turn=40)),
        at(0, -64, flower(color, PEACH, random.choice((5, 6, 8))), scale=0.5),
    ]


def tulip():
    color = random.choice((PINK, CORAL, LEMON, LILAC))
    cup = path("M-17-92L-8-80L0-95L8-80L17-92C24-50-24-50-17-92Z", shaded(color))
    return [line("M0 0V-62", LEAF, 4), paired(at(0, 0, leaf(), scale=(0.35, 0.6), turn=22)), cup]


def grass_tuft():
    return line("M-3 0Q-6-8-12-12M0 0V-16M3 0Q6-8 12-12", faded(LEAF, 0.55), 2.5)


def lotus(color=PINK):
    petal = path("M0 0C-22-14-16-40 0-54C16-40 22-14 0 0Z", linear(dark(color, 0.1), light(color, 0.7)))
    return [ellipse(0, 2, 56, 12, shaded(LEAF)), [paired(at(0, 0, petal, turn=turn)) for turn in (72, 38, 0)]]


def fern(color=LEAF):
    return [
        at(0, 0, leaf(mix(color, MINT, random.random() * 0.7)), scale=(0.9, 1.7 - abs(turn) / 110), turn=turn)
        for turn in (-66, 66, -44, 44, -22, 22, 0)
    ]


def hot_air_balloon(color=PINK):
    def envelope(width, fill):
        return path(
            f"M{-width * 0.25} 44C{-width * 1.5} -10 {-width} -56 0-56C{width} -56 {width * 1.5} -10 {width * 0.25} 44Z",
            fill,
        )

    return [
        line("M-11 44L-8 62M11 44L8 62", BRONZE, 1.5),
        box(0, 68, 22, 15, GILT, 4),
        [envelope(width, shaded(shade)) for width, shade in ((48, color), (32, WHITE), (14, color))],
        dotted("M-40 6Q0 20 41 6", LEMON, 6, 9),
    ]
