"""Walls, floors and furniture. Furniture stands on the origin."""

from art.backdrops.canvas import HEIGHT, LEFT, RIGHT, band, columns
from art.kit.motifs import GILT, bow, gem, glow, ground_shadow, heart, pearl, rounded, scallops, shaded, solid
from art.kit.palette import BLUSH, BRONZE, CREAM, GOLD, LAVENDER, LEMON, PINK, PLUM, SKY, WHITE, dark, faded, light
from art.kit.svg import across, at, box, circle, clipped, dotted, edge, ellipse, line, linear, paired, path, polygon
from art.kit.svg import rect, shadowed

HORIZON = 384
SOFT_SHADOW = faded(PLUM, 0.2)


def wallpaper(color, ornament, bottom):
    """Broad stripes, the pale ones dotted with an ornament."""
    stripe = [
        rect(-22, 0, 44, bottom, faded(WHITE, 0.3)),
        [at(0, y, ornament, scale=0.13) for y in range(20, bottom, 56)],
    ]
    return [band(0, bottom, linear(color, light(color, 0.5))), [at(x, 0, stripe) for x in columns(88)]]


def wainscot(top, bottom, color):
    panels = [
        rect(x - 48, top + 24, 96, bottom - top - 52, light(color, 0.3), 6, **edge(WHITE, 3)) for x in columns(120)
    ]
    return [
        band(top, bottom, color),
        panels,
        band(top - 4, top + 8, WHITE),
        band(top + 8, top + 11, GOLD),
        band(bottom - 14, bottom, WHITE),
    ]


def checkered_floor(top, pale, deep, tile=96):
    """Polished tiles that run to the horizon."""

    def corner(column, row):
        nearness = 1 / (1 - 0.085 * row)
        return (column + 0.5) * tile * nearness, HORIZON + (top - HORIZON) * nearness

    tiles = [
        polygon([corner(column + right, row + down) for right, down in ((0, 0), (1, 0), (1, 1), (0, 1))], deep)
        for row in range(9)
        for column in range(LEFT // tile - 1, RIGHT // tile + 1)
        if (row + column) % 2
    ]
    sheen = linear(faded(PLUM, 0.18), (0.14, faded(WHITE, 0.3)), faded(WHITE, 0))
    return [band(top, HEIGHT, pale), tiles, band(top, HEIGHT, sheen)]


def valance(color, depth=26):
    hem = scallops(LEFT, RIGHT, depth, 64, 22)
    awning = path(f"M{LEFT} -9{hem}V-9Z", linear(dark(color, 0.12), color), **edge(WHITE, 4))
    return [shadowed(SOFT_SHADOW, awning, drop=6, blur=4), [pearl(x + 32, depth + 12, 4.5) for x in columns(64)]]


def arch(width, height):
    """The outline of a round-headed opening that stands on the origin."""
    return f"M{-width / 2} 0V{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V0Z"


def framed(outline, *inside):
    """An opening in a white and gold frame, with a drawing seen through it."""
    return [
        shadowed(SOFT_SHADOW, path(outline, WHITE, **edge(WHITE, 26)), drop=5, blur=6),
        clipped(path(outline), inside, line(outline, faded(PLUM, 0.07), 22)),
        line(outline, GOLD, 5),
    ]


def window(width, height, *view):
    spring = width / 2 - height
    spokes = [at(0, spring, line(f"M0 {-width / 6}V{-width / 2}", WHITE, 4), turn=turn) for turn in (-45, 0, 45)]
    bars = f"M0 0V{spring}M{-width / 2} {spring}h{width}M{-width / 2} {spring / 2}h{width}"
    hub = f"M{-width / 6} {spring}a{width / 6} {width / 6} 0 0 1 {width / 3} 0"
    sky = rect(-width / 2, -height, width, height, linear(SKY, light(SKY, 0.6), CREAM))
    return framed(arch(width, height), sky, view, line(bars + hub, WHITE, 5), spokes)


def alcove(width, height, color, *inside):
    back = rect(-width / 2, -height, width, height, linear(color, light(color, 0.5)))
    return framed(arch(width, height), back, glow(0, 50 - height, width * 0.6, CREAM), inside)


def shelf(width, *things, scale=0.55):
    """A board with pictures from `art.pictures` standing on it."""
    step = width / len(things)
    row = [at((index + 0.5) * step - width / 2, -44 * scale, thing, scale=scale) for index, thing in enumerate(things)]
    return shadowed(
        SOFT_SHADOW, row, rect(-width / 2, 0, width, 9, WHITE, 3), rect(-width / 2, 7, width, 3, GOLD), drop=5, blur=3
    )


def curtain(width, height, color, folds=6):
    """Hangs from the origin toward the right, and is tied back to the left."""
    waist, pleat = height * 0.62, across(dark(color, 0.18), (0.45, light(color, 0.35)), color)

    def side(share):
        """The control points of one fold, from the rod to the hem."""
        top, tie, hem = width * share, width * share * 0.26, width * share * 0.48
        return [
            (top, 0),
            (top, waist * 0.5),
            (top * 0.6, waist * 0.88),
            (tie, waist),
            (hem * 0.9, waist * 1.1),
            (hem, height * 0.85),
            (hem, height),
        ]

    def fold(index):
        down, up = ([f"{x} {y}" for x, y in side(share / folds)] for share in (index + 1.05, index))
        return path(
            f"M{down[0]}C{' '.join(down[1:])}Q{width * 0.48 * (index + 0.5) / folds} {height + 9} {up[-1]}C{' '.join(up[-2::-1])}Z",
            pleat,
        )

    cloth = shadowed(SOFT_SHADOW, [fold(index) for index in range(folds)], blur=6)
    return [cloth, rect(-3, waist - 6, width * 0.26 + 8, 12, GILT, 6), at(width * 0.2, waist, bow(GOLD), scale=0.4)]


def podium(color, radius=170):
    """A low round stage with the middle of its top at the origin."""
    depth = radius * 0.2
    rim = f"M{-radius} 0v24a{radius} {depth} 0 0 0 {2 * radius} 0v-24Z"
    return [
        ground_shadow(0, 30, radius * 1.3, depth * 1.5),
        path(rim, across(dark(color), (0.35, light(color, 0.25)), dark(color))),
        dotted(f"M{4 - radius} 18a{radius} {depth} 0 0 0 {2 * radius - 8} 0", WHITE, 7, 17),
        ellipse(0, 0, radius, depth, linear(light(color, 0.7), WHITE), **edge(GOLD, 4)),
        ellipse(0, 0, radius * 0.8, depth * 0.76, "none", **edge(light(color), 2)),
    ]


def sconce():
    return [
        glow(0, -10, 95, light(LEMON), 0.9),
        ellipse(0, 36, 7, 15, GILT),
        line("M0 34V6", BRONZE, 4),
        path("M-12-26H12L22 8H-22Z", linear(WHITE, LEMON), **edge(GOLD)),
        dotted("M-20 12H22", WHITE, 5, 8),
    ]


def chandelier():
    """Hangs from the origin."""

    def arm(reach):
        light_bulb = [
            glow(0, -22, 38, light(LEMON), 1),
            box(0, -8, 7, 18, WHITE, 2),
            ellipse(0, -24, 4.5, 8, rounded(LEMON)),
        ]
        cup = [ellipse(0, 2, 11, 4, GILT), at(0, 30, gem(PINK), scale=(0.12, 0.2))]
        return [
            line(f"M0 100Q{reach} 140 {reach} 92", GOLD, 4),
            dotted(f"M0 46Q{reach * 0.4} 104 {reach} 94", WHITE, 4, 6),
            at(reach, 90, light_bulb, cup),
        ]

    return [
        dotted("M0 0V60", BRONZE, 5, 6),
        paired(arm(74), arm(38)),
        ellipse(0, 84, 8, 34, GILT),
        at(0, 136, gem(PINK), scale=(0.2, 0.3)),
    ]


def pouf(color):
    tufts = [line(f"M{x * 0.8} -58Q{x * 1.1} -38 {x} -14", dark(color), 1.5) for x in range(-45, 46, 18)]
    return [
        ground_shadow(0, 0, 80, 14),
        paired(path("M-48-16H-36L-42 2H-47Z", GILT)),
        box(0, -40, 124, 56, shaded(color), 24),
        tufts,
        ellipse(0, -61, 56, 13, light(color, 0.35)),
        dotted("M-52-16Q0-6 54-16", GOLD, 5, 7),
    ]


def cushion(color):
    return [
        path("M-42-38Q0-28 42-38Q32 0 42 38Q0 28-42 38Q-32 0-42-38Z", **solid(color, 1)),
        at(0, 0, heart(WHITE), scale=0.3),
    ]


def chest(width, height, color, drawers=3):
    step = (height - 34) / drawers
    fronts = [
        at(
            0,
            14 - height + (index + 0.5) * step,
            box(0, 0, width - 26, step - 8, light(color, 0.45), 7, **edge(WHITE, 2.5)),
            circle(0, 0, 6, GILT),
        )
        for index in range(drawers)
    ]
    return [
        ground_shadow(0, 0, width * 0.7, 14),
        paired(path(f"M{8 - width / 2} -20h20l-12 22h-8Z", GILT)),
        rect(-width / 2, -height, width, height - 14, shaded(color), 8),
        fronts,
        box(0, -height, width + 18, 12, WHITE, 6, **edge(LAVENDER, 1)),
    ]


def picture_frame(width, height, drawing, color=BLUSH):
    frame = box(0, 0, width, height, WHITE, 8, **edge(GOLD, 6))
    return [
        shadowed(SOFT_SHADOW, frame, drop=5, blur=4),
        box(0, 0, width - 22, height - 22, color, 4),
        at(0, 0, drawing, scale=min(width, height) / 145),
    ]


def looking_glass(outline, width, height):
    """A mirror whose outline lies within that size around the origin."""
    glints = [
        at(x * width, 0, box(0, 0, share * width, height * 2, faded(WHITE, 0.4)), turn=28)
        for x, share in ((-0.3, 0.12), (-0.17, 0.03), (0.36, 0.07))
    ]
    return framed(outline, box(0, 0, width, height, linear(light(SKY, 0.5), LAVENDER, BLUSH, to=(0.5, 1))), glints)


def oval(radius_x, radius_y):
    return f"M{-radius_x} 0a{radius_x} {radius_y} 0 1 0 {2 * radius_x} 0a{radius_x} {radius_y} 0 1 0 {-2 * radius_x} 0Z"
