"""Pieces of buildings. Each stands on the origin."""

from art.backdrops.canvas import band, columns
from art.backdrops.interior import arch
from art.kit.motifs import GILT, glow, heart, pearl, scallops, shaded
from art.kit.palette import (
    BLUSH,
    CREAM,
    GOLD,
    LAVENDER,
    LEMON,
    LILAC,
    PINK,
    ROSE,
    SKY,
    VIOLET,
    WHITE,
    dark,
    faded,
    light,
)
from art.kit.svg import across, at, box, circle, clipped, edge, line, linear, paired, path, rect


def cylinder_paint(color):
    return across(color, (0.3, light(color, 0.55)), dark(color, 0.22))


def arched_window(width, height, glass=SKY):
    bars = f"M0 0V{-height}M{-width / 2} {-height / 2}h{width}"
    return [
        path(arch(width, height), linear(glass, light(glass, 0.6)), **edge(WHITE, width / 7)),
        line(bars, WHITE, width / 14),
    ]


def door(width, height, color=ROSE):
    return [
        path(arch(width, height), shaded(color), **edge(WHITE, 4)),
        at(0, -height * 0.62, heart(WHITE), scale=width / 260),
        circle(width * 0.26, -height * 0.34, width / 16, GOLD),
    ]


def tiled_roof(outline, color):
    """Fish-scale tiles within an outline that reaches at most 130 units to the sides and 130 up."""
    rows = [
        line(
            "M-140 0" + scallops(-140 + row % 2 * 8, 140 + row % 2 * 8, 0, 16, 9),
            faded(WHITE, 0.4),
            1.3,
            transform=f"translate(0 {-12 * row})",
        )
        for row in range(1, 11)
    ]
    return [path(outline, cylinder_paint(color), **edge(dark(color), 1.5)), clipped(path(outline), rows)]


def tower(width, height, roof=LILAC, wall=BLUSH):
    half, peak = width / 2 + 8, width * 1.45
    cone = f"M{-half} 0Q{-half * 0.3} {-peak * 0.45} 0 {-peak}Q{half * 0.3} {-peak * 0.45} {half} 0Q0 9 {-half} 0Z"
    flag = [line("M0 0V-24", GOLD, 2), path("M0-24Q12-28 26-18Q12-16 0-12Z", ROSE)]
    return [
        rect(-width / 2, -height, width, height, cylinder_paint(wall)),
        at(
            0,
            -height,
            path(f"M{-width / 2} 0{scallops(-width / 2, width / 2, 11, 12, 6)}V0Z", WHITE),
            at(0, -peak, flag),
            tiled_roof(cone, roof),
        ),
        at(0, width * 0.95 - height, arched_window(width * 0.32, width * 0.55, VIOLET)),
    ]


def battlement(width, height, wall=BLUSH):
    merlons = [box(x, -height - 4, 12, 12, light(wall), 2) for x in range(8 - width // 2, width // 2, 20)]
    return [
        merlons,
        rect(-width / 2, -height, width, height, linear(light(wall), dark(wall, 0.1))),
        box(0, 10 - height, width, 3, GOLD),
    ]


def castle():
    """460 units wide and 460 high."""
    return [
        tower(70, 335, PINK, CREAM),
        paired(at(-72, 0, tower(46, 275, LILAC, CREAM))),
        battlement(216, 190, LAVENDER),
        [at(x, -128, arched_window(20, 36, VIOLET)) for x in (-66, -33, 33, 66)],
        paired(at(-126, 0, tower(54, 200, PINK))),
        battlement(396, 92),
        paired(
            at(-200, 0, tower(58, 128)),
            at(-104, -28, arched_window(20, 36, VIOLET)),
            at(-144, -28, arched_window(20, 36, VIOLET)),
        ),
        battlement(116, 122, CREAM),
        path(arch(74, 98), GILT),
        door(60, 88),
        at(0, -156, heart(), scale=0.3),
    ]


def awning(width, color, stripes=8):
    """Hangs from the origin."""
    step = width / stripes

    def stripe(index):
        left = index * step - width / 2
        outline = f"M{left * 0.9} 0L{left} 24a{step / 2} {step / 2.4} 0 0 0 {step} 0L{(left + step) * 0.9} 0Z"
        return path(outline, WHITE if index % 2 else linear(dark(color, 0.15), color))

    return [box(0, 30, width * 0.9, 18, faded(VIOLET, 0.18)), [stripe(index) for index in range(stripes)]]


def pillar(width, height, color=LAVENDER):
    flutes = [
        line(f"M{share * width} -18V{18 - height}", faded(VIOLET, 0.16), width / 22) for share in (-0.3, -0.1, 0.1, 0.3)
    ]
    ends = [
        [box(0, y, width * 1.3, width * 0.3, WHITE, 4), box(0, y, width * 1.3, width * 0.06, GOLD)]
        for y in (-width * 0.15, width * 0.15 - height)
    ]
    return [rect(-width / 2, -height, width, height, across(color, (0.35, WHITE), dark(color, 0.15))), flutes, ends]


def balustrade(y, height=84):
    """A railing from side to side, which stands at y."""
    baluster = path("M-7 0C-20-22-2-36-5-62L-9-70H9L5-62C2-36 20-22 7 0Z", across(WHITE, WHITE, dark(LAVENDER, 0.1)))
    rails = [band(top, top + 14, linear(WHITE, WHITE, LAVENDER)) for top in (y - height, y - 10)]
    return [[at(x, y - 4, baluster, scale=height / 84) for x in columns(36)], rails]


def street_lamp():
    return [
        glow(0, -196, 90, LEMON),
        path("M-14 0L-5-24L-3-176H3L5-24L14 0Z", GILT),
        paired(line("M0-140C-30-140-34-168-16-166", GOLD, 3)),
        circle(0, -196, 21, light(LEMON, 0.7), **edge(GOLD, 3)),
        pearl(0, -222, 5, GOLD),
    ]


def fountain():
    jets = [
        paired(
            line(f"M0-92Q{reach * 0.6} {-190 + reach} {reach} -28", faded(WHITE, 0.85), 3.5, stroke_dasharray="14 7")
        )
        for reach in (44, 68)
    ]
    return [
        path("M-90-26V-8a90 20 0 0 0 180 0V-26Z", cylinder_paint(LAVENDER)),
        path("M-90-26a90 20 0 0 0 180 0a90 20 0 0 0-180 0Z", linear(SKY, light(SKY)), **edge(WHITE, 7)),
        path("M-14-24Q-2-46-8-62Q-36-66-40-82H40Q36-66 8-62Q2-46 14-24Z", cylinder_paint(LAVENDER)),
        box(0, -82, 86, 7, WHITE, 3),
        jets,
        at(0, -104, heart(PINK), scale=0.36),
    ]
