"""Make-up, spa tools and the parts of a face."""

from art.kit.motifs import COMPLEXION, DROP, GILT, bow, bubble, butterfly, heart, pearl, rounded, shine, solid, sparkle
from art.kit.palette import BERRY, BLUE, BRONZE, COCOA, CORAL, GOLD, JADE, LAVENDER, LEAF, LEMON, LILAC, MINT, NIGHT
from art.kit.palette import PEACH, PINK, PLUM, ROSE, SKIN, SKY, VIOLET, WHITE, dark, faded, light, mix
from art.kit.svg import around, at, box, circle, clipped, edge, ellipse, line, paired, path, radial, rect

CONTOUR = mix(SKIN, COCOA, 0.6)
METAL = dict(fill=GILT, **edge(BRONZE, 1.5))
_ALMOND = "M-42 4C-26-30 22-32 42 0C24 28-24 28-42 4Z"


def eye(iris=BLUE):
    ball = [
        circle(0, -2, 21, radial(light(iris), iris, dark(iris, 0.5))),
        circle(0, -2, 10, NIGHT),
        circle(-7, -10, 5.5, WHITE),
    ]
    return [
        path(_ALMOND, WHITE, **edge(CONTOUR)),
        clipped(path(_ALMOND), ball),
        line("M-42 4C-26-30 22-32 42 0M34-10L46-16M24-17L33-28M11-21L16-33", NIGHT, 4.5),
    ]


def lashes():
    strands = [
        at(0, -52, path("M-3 54Q-3 72 4 84Q2 70 3 54Z", NIGHT, **edge(NIGHT, 1.5)), turn=turn)
        for turn in range(-33, 34, 11)
    ]
    return [path("M-40-12C-24-42 24-42 40-12Q0 18-40-12Z", COMPLEXION), strands, line("M-40-12Q0 18 40-12", NIGHT, 5)]


def eyebrow():
    brow = path("M-42-8C-22-30 16-44 46-12C14-28-14-16-38 2Z", **solid(COCOA))
    return [brow, at(0, 24, eye(), scale=0.62, opacity=0.75)]


def eyeshadow(color=VIOLET):
    pans = [
        circle(x, y, 10, rounded(shade))
        for (x, y), shade in zip(
            ((x, y) for y in (-15, 10) for x in (-24, 0, 24)), (ROSE, LILAC, BLUE, GOLD, JADE, CORAL)
        )
    ]
    wand = [line("M-26 0H22", BRONZE, 4), ellipse(26, 0, 10, 6, **solid(PINK))]
    return [
        box(0, -2, 84, 62, radius=10, **solid(color)),
        box(0, -2, 76, 54, WHITE, 7),
        pans,
        at(4, 35, wand, turn=-12),
    ]


def eyeliner():
    pencil = [
        path("M-6 22L0 44L6 22Z", NIGHT),
        box(0, -10, 13, 62, radius=4, **solid(PLUM)),
        box(0, 16, 14, 12, **METAL),
    ]
    return [
        path("M-46 30Q-24 4 16 28Q34 30 46 16Q38 40 14 36Q-22 16-46 30Z", NIGHT),
        at(8, -14, pencil, turn=42, scale=0.95),
    ]


def lipstick(color=BERRY):
    return [
        path("M-11-4V-30Q-10-36 8-46Q11-46 11-40V-4Z", **solid(color)),
        line("M-5-10V-29", faded(WHITE, 0.6), 3),
        box(0, 2, 27, 20, radius=2, **METAL),
        box(0, 28, 33, 36, radius=5, **solid(light(color, 0.45))),
        at(0, 28, heart(WHITE), scale=0.17),
    ]


def lips(color=ROSE):
    return [
        path("M-44 0Q-24-26-10-22L0-17L10-22Q24-26 44 0Q26 28 0 28Q-26 28-44 0Z", **solid(color)),
        path("M-40 0Q0-4 40 0Q0 15-40 0Z", WHITE, **edge(dark(color, 0.5), 2.5)),
        shine(-10, 17, 9, 3, 8),
    ]


def lip_gloss(color=PINK):
    tube = [
        box(0, 16, 24, 58, radius=9, **solid(color)),
        line("M-5-3V34", faded(WHITE, 0.7), 3.5),
        box(0, -28, 21, 34, radius=4, **METAL),
    ]
    return [at(-20, -2, tube, turn=-12), at(20, 18, lips(), scale=0.6), at(24, -20, sparkle(GOLD), scale=0.32)]


def brush(color=PINK):
    return [
        path("M-6-14C-28-44-10-50 0-50C10-50 28-44 6-14Z", **solid(color)),
        path("M-6 0H6L3 48H-3Z", **solid(VIOLET)),
        box(0, -8, 14, 16, radius=2, **METAL),
    ]


def blusher(color=PINK):
    compact = [
        circle(0, 0, 34, **METAL),
        circle(0, 0, 27, rounded(dark(color, 0.15))),
        at(0, 1, heart(light(color)), scale=0.28),
    ]
    return [at(-12, 8, compact), at(28, -2, brush(color), turn=20, scale=0.9)]


def face(complexion=COMPLEXION):
    features = paired(line("M-23 0Q-16 7-8 0", PLUM, 3), ellipse(-22, 14, 7, 4.5, faded(ROSE, 0.5)))
    return [
        path("M-36-6C-36-52 36-52 36-6C36 22 16 40 0 40C-16 40-36 22-36-6Z", complexion, **edge(CONTOUR)),
        features,
        line("M-8 22Q0 29 8 22", BERRY, 3),
    ]


def face_paint():
    return [face(), at(20, -20, butterfly(VIOLET), scale=0.55, turn=22), at(-21, 16, heart(), scale=0.2)]


def face_mask():
    cucumber = [circle(0, 0, 11, light(LEMON), **edge(LEAF, 3)), around(6, ellipse(0, -5, 1.3, 2.4, LEAF))]
    return [
        face(),
        path("M-30-8C-30-42 30-42 30-8C30 20 14 34 0 34C-14 34-30 20-30-8Z", rounded(MINT)),
        paired(at(-15, -1, cucumber)),
        at(0, 20, lips(), scale=0.24),
        path("M-38-12C-42-56 42-56 38-12Q0-40-38-12Z", **solid(PINK)),
        at(0, -38, bow(), scale=0.36),
    ]


def cleanser(color=SKY):
    return [
        line("M0-18V-38H-18V-34", dark(LILAC), 7),
        box(0, -19, 20, 10, radius=2, **METAL),
        box(0, 15, 48, 60, radius=15, **solid(color)),
        circle(0, 16, 16, WHITE),
        at(0, 16, path(DROP, BLUE), scale=0.23),
        [at(x, y, bubble(BLUE), scale=size) for x, y, size in ((33, -20, 0.26), (-35, -12, 0.18), (22, -40, 0.15))],
    ]


def cotton_bud():
    bud = [line("M0-32V32", ROSE, 6), around(2, ellipse(0, -35, 8.5, 13, WHITE, **edge(VIOLET)))]
    return [at(0, 0, bud, turn=38), at(0, 0, bud, turn=-24)]


def roller(color=JADE):
    pen = [
        pearl(0, -36, 13, SKY),
        path("M-13-32H13L10-16H-10Z", **METAL),
        box(0, 15, 22, 64, radius=9, **solid(color)),
        line("M-4-8V36", faded(WHITE, 0.7), 3),
    ]
    return [at(8, 0, pen, turn=28), at(-27, -26, eye(), scale=0.42)]


def concealer(color=PEACH):
    tube = [
        path("M-22-42H22L13 24H-13Z", **solid(color)),
        box(0, -41, 46, 7, radius=2, **METAL),
        box(0, 34, 24, 20, radius=4, **METAL),
    ]
    return [at(-4, 0, tube, at(0, -12, heart(WHITE), scale=0.22), turn=-20), at(34, -14, sparkle(GOLD), scale=0.3)]


def perfume(color=PINK):
    return [
        line("M0-26H22", BRONZE, 3),
        ellipse(32, -26, 13, 10, rounded(VIOLET)),
        box(0, -22, 16, 22, radius=4, **METAL),
        ellipse(0, 15, 33, 30, rounded(color), **edge(dark(color, 0.4))),
        at(0, 17, heart(WHITE), scale=0.26),
        shine(-19, 1, 8, 4, -50),
    ]


def steam(color=LILAC):
    wisps = [line(f"M{x} -4c-12-12 12-22 0-38", SKY, 6) for x in (-22, 0, 22)]
    return [
        wisps,
        path("M-42 8H42Q40 42 0 42Q-40 42-42 8Z", **solid(color)),
        ellipse(0, 8, 42, 7, SKY, **edge(WHITE, 3)),
        at(0, 28, heart(WHITE), scale=0.17),
    ]


def jar(color=MINT):
    return [
        box(0, 24, 62, 42, radius=12, **solid(color)),
        box(0, 0, 58, 15, radius=4, **METAL),
        ellipse(0, 26, 16, 10, WHITE),
    ]


def nail_polish(color=ROSE):
    return [
        path("M-6-42H6L9 2H-9Z", **METAL),
        box(0, 24, 44, 42, radius=14, **solid(color)),
        shine(-11, 18, 8, 3.5, -70),
    ]


def towels(colors=(PINK, WHITE, LAVENDER)):
    rolls = zip(((-22, 23), (22, 23), (0, -14)), colors)
    spiral = "M0 0a4 4 0 0 1 7 2a8 8 0 0 1-15 1a13 13 0 0 1 24-7"
    return [
        at(x, y, circle(0, 0, 22, **solid(color, 1)), line(spiral, dark(color, 0.35), 1.8)) for (x, y), color in rolls
    ]


def candle(color=LAVENDER):
    return [
        rect(-17, -4, 34, 49, radius=6, **solid(color, 1)),
        at(0, -20, path(DROP, radial(WHITE, LEMON, GOLD)), scale=0.3),
    ]
