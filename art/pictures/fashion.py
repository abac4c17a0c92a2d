"""Clothes and accessories."""

from art.kit.motifs import COMPLEXION, GILT, bow, flower, gem, heart, pearl, shine, solid
from art.kit.palette import BERRY, BLUE, BRONZE, COCOA, CORAL, GOLD, JADE, LEMON, LILAC, PINK, PLUM, ROSE, VIOLET, WHITE
from art.kit.palette import dark, faded, light
from art.kit.svg import at, box, circle, clipped, dotted, edge, ellipse, line, linear, paired, path, polar, rect


def _polka_dots(outline):
    spots = [circle(x + row % 2 * 7, row * 11, 2.2, WHITE) for row in range(-3, 5) for x in range(-49, 50, 14)]
    return clipped(path(outline), at(0, 0, spots, opacity=0.8))


def top(color=CORAL):
    sleeve = path("M-18-36C-36-38-47-22-46-8L-27-1L-18-16Z", **solid(color)) + line("M-45-7L-28 0", WHITE, 5)
    body = path("M-22-35L-12-38Q0-24 12-38L22-35Q28-14 21 8L28 36Q0 44-28 36L-21 8Q-28-14-22-35Z", **solid(color))
    collar = ellipse(-9, -29, 10, 7, WHITE)
    return [
        paired(sleeve),
        body,
        paired(collar),
        at(0, 3, heart(WHITE), scale=0.24),
        dotted("M-25 36Q0 43 25 36", WHITE, 7, 7),
    ]


def dress(color=ROSE):
    skirt = "M-12-12C-26 0-38 22-42 38Q0 54 42 38C38 22 26 0 12-12Z"
    return [
        dotted("M-39 40Q0 55 40 40", WHITE, 10, 8.1),
        path(skirt, **solid(color)),
        paired(line("M-6-6Q-16 20-16 44", dark(color, 0.25), 1.6), ellipse(-20, -38, 8, 7, **solid(light(color)))),
        _polka_dots(skirt),
        path("M-16-44L-9-45Q0-34 9-45L16-44Q19-28 12-12H-12Q-19-28-16-44Z", **solid(color)),
        box(0, -12, 28, 6, WHITE, 3),
        at(0, -12, bow(dark(color, 0.3)), scale=0.2),
    ]


def gown(color=LILAC):
    skirt = "M-9-22C-22-6-26 24-30 46Q0 54 30 46C26 24 22-6 9-22Z"
    return [
        path(skirt, **solid(color, 1)),
        path("M0-20Q-5 20-13 49Q0 51 13 49Q5 20 0-20Z", light(color, 0.6)),
        paired(line("M-7-16Q-18 14-21 46", dark(color, 0.25), 1), line("M-8-40L-9-48", color, 2.5)),
        path("M-12-40Q-6-44 0-37Q6-44 12-40L9-22H-9Z", **solid(color, 1)),
        dotted("M-28 45Q0 53 29 45", WHITE, 3.5, 4),
        dotted("M-9-22H10", GOLD, 3.5, 3),
    ]


def pants(color=BLUE):
    details = [
        line("M-22-22Q-11-22-11-33", WHITE, 1.8),
        at(-19, 40, box(0, 0, 27, 9, **solid(light(color)), radius=3), turn=4),
    ]
    return [
        path("M-21-40H21Q30 0 31 40H7L0-8L-7 40H-31Q-30 0-21-40Z", **solid(color)),
        paired(details),
        box(0, -38, 46, 9, radius=3, **solid(ROSE)),
        circle(0, -38, 5, GILT),
        at(17, 14, flower(WHITE), scale=0.16),
    ]


def skirt(color=VIOLET):
    outline = "M-19-26C-32-10-44 12-47 24Q0 44 47 24C44 12 32-10 19-26Z"
    return [
        dotted("M-44 27Q0 46 45 27", light(color, 0.6), 12, 10.1),
        path(outline, **solid(color)),
        paired(line("M-6-22L-10 33M-14-22L-30 30", dark(color, 0.35), 1.8)),
        _polka_dots(outline),
        box(0, -27, 42, 10, radius=3, **solid(PINK)),
        at(0, -27, bow(ROSE), scale=0.32),
    ]


def stockings(color=PINK):
    outline = "M-10-42H13C14-20 9 0 10 24C14 34 6 38-2 40L-18 45C-28 46-29 37-21 33L-6 22C-7 0-12-20-10-42Z"
    stripes = clipped(path(outline), [rect(-20, y, 40, 6, WHITE) for y in range(-30, 20, 13)])
    sock = [
        path(outline, **solid(color)),
        stripes,
        path(outline, "none", **edge(dark(color, 0.5))),
        at(1, -39, bow(VIOLET), scale=0.28),
    ]
    return [at(19, 2, sock), at(-11, -2, sock)]


def shoe(color=ROSE):
    return [
        path("M26-4L41-12L36 32H30Z", **solid(dark(color, 0.25))),
        path("M34-33C47-22 45-6 32 0C14 6 10 32-8 33H-42C-52 30-42 16-24 9C-6 22 10-14 34-33Z", **solid(color)),
        line("M-42 33H-8", BRONZE, 3),
        shine(33, -16, 8, 3, -60),
        at(-23, 11, bow(LEMON), scale=0.32, turn=-20),
    ]


def hair(color=COCOA):
    return [
        path(
            "M0-43C30-43 38-16 36 4C35 20 48 28 40 40Q20 48 0 40Q-20 48-40 40C-48 28-35 20-36 4C-38-16-30-43 0-43Z",
            **solid(color)
        ),
        ellipse(0, 2, 22, 26, COMPLEXION),
        paired(line("M-14 4Q-10 8-5 4", PLUM, 2), ellipse(-13, 12, 4.5, 3, PINK)),
        line("M-5 17Q0 21 5 17", BERRY, 2),
        path("M6-34C-16-38-30-18-25 6C-16-2 2-8 7-22C12-10 20-4 25 6C30-16 22-34 6-34Z", light(color, 0.1)),
        line("M-24-20Q-16-34-2-35M-30 12Q-30 24-35 33M30 12Q30 24 35 33", light(color, 0.45), 2.5),
        at(24, -30, bow(ROSE), scale=0.38, turn=30),
    ]


def hat(color=LEMON):
    return [
        ellipse(0, 14, 49, 18, **solid(color)),
        path("M-25 10C-28-36 28-36 25 10Q0 22-25 10Z", **solid(color)),
        path("M-25-1Q0 9 25-1V10Q0 22-25 10Z", **solid(ROSE)),
        shine(-11, -14, 7, 3),
        at(17, 7, flower(WHITE, GOLD), scale=0.3),
    ]


def necklace(color=ROSE):
    beads = [pearl(x, y - 14, 6.2, LILAC) for x, y in (polar(32, angle) for angle in range(50, 311, 20))]
    return [
        line("M-25-34Q0-50 25-34", BRONZE, 2.5),
        beads,
        at(0, 33, heart(GOLD), scale=0.37),
        at(0, 32, heart(color), scale=0.27),
    ]


def scarf(color=JADE):
    tail = [
        box(0, 24, 22, 50, radius=4, **solid(color)),
        line("M-9 30H9M-9 39H9", WHITE, 4),
        line("M-8 50V57M0 50V57M8 50V57", dark(color), 4),
    ]
    return [
        ellipse(0, -29, 30, 11, **solid(dark(color, 0.4))),
        at(14, -14, tail, turn=-22),
        at(2, -12, tail, turn=10),
        path("M-31-31Q0-14 31-31Q42-20 33-9Q0 8-33-9Q-42-20-31-31Z", **solid(color)),
        dotted("M-27-17Q0-4 29-18", WHITE, 5, 11),
    ]


def glasses(color=ROSE):
    lens = path("M-6-8C-14-19-38-19-47-18C-46 24-6 28-6-8Z", linear(VIOLET, PINK), **edge(color, 6))
    return [
        line("M-7-6Q0-13 7-6", color, 5),
        paired(lens, pearl(-44, -16, 3.5)),
        line("M-33 2L-24-8M20 3L30-8", faded(WHITE, 0.8), 3.5),
    ]


def handbag(color=LILAC):
    return [
        line("M-19-10C-22-50 22-50 19-10", BRONZE, 5),
        path("M-31-14H31L40 28Q40 38 30 38H-30Q-40 38-40 28Z", **solid(color)),
        path("M-31-14H31L35 6Q0 26-35 6Z", **solid(light(color, 0.3))),
        dotted("M-29 3Q0 19 30 3", WHITE, 2.5, 5),
        at(0, 16, heart(GOLD), scale=0.2),
    ]


def gift(color=PINK):
    return [
        rect(-34, -10, 68, 54, radius=4, **solid(color)),
        rect(-39, -20, 78, 17, radius=4, **solid(light(color, 0.25))),
        rect(-6, -20, 12, 64, WHITE),
        at(0, -26, bow(WHITE), scale=0.55),
    ]


def ring(color=ROSE):
    return [circle(0, 16, 24, "none", **edge(GOLD, 8)), at(0, -22, gem(color), scale=0.5)]
