"""Sweets as tall as trees. Each stands on the origin."""

from art.kit.motifs import ground_shadow, rounded, shaded, shine
from art.kit.palette import BERRY, BRONZE, CREAM, GOLD, PEACH, PINK, ROSE, WHITE, dark, faded, light
from art.kit.svg import around, at, box, circle, clipped, edge, line, path


def lollipop(color):
    swirl = around(6, path("M0 0Q30-22 0-60A60 60 0 0 1 30-52Q44-10 0 0Z", WHITE))
    sweet = [circle(0, 0, 60, rounded(color)), swirl, circle(0, 0, 60, "none", **edge(light(color), 4))]
    return [ground_shadow(0, 0, 34, 7), line("M0 0V-150", CREAM, 10), at(0, -200, sweet)]


def candy_cane():
    crook = "M0 0V-190a42 42 0 0 1 84 0v14"
    stripes = path(crook, "none", stroke=ROSE, stroke_width=24, stroke_dasharray="17 19")
    return [ground_shadow(0, 8, 34, 7), line(crook, PINK, 27), line(crook, WHITE, 24), stripes]


def cupcake(color):
    pleats = [line(f"M{x * 0.75} -4L{x} -52", dark(color), 2) for x in range(-40, 41, 16)]
    cream = [box(0, y, width, 34, rounded(light(PINK, 0.55)), 17) for y, width in ((-64, 124), (-88, 94), (-110, 56))]
    cherry = [circle(0, -136, 14, rounded(BERRY)), shine(-5, -141, 4, 2.5)]
    return [ground_shadow(0, 0, 66, 11), path("M-40 0L-54-56H54L40 0Z", shaded(color)), pleats, cream, cherry]


def ice_cream(color):
    cone = "M-48-130H48L8 20H-8Z"
    waffle = [
        line(f"M{x - 80} -140l160 160M{x + 80} -140l-160 160", faded(BRONZE, 0.5), 2) for x in range(-100, 141, 24)
    ]
    scoops = [
        [circle(0, y, 48, rounded(flavour)), [circle(x, y + 32, 15, flavour) for x in range(-40, 41, 20)]]
        for y, flavour in ((-162, color), (-222, light(PEACH)))
    ]
    return [
        path(cone, shaded(light(GOLD, 0.3))),
        clipped(path(cone), waffle),
        scoops,
        circle(0, -278, 12, rounded(BERRY)),
    ]


def gumdrop(color):
    sugar = [circle(x, y, 1.8, WHITE) for x, y in ((-14, -14), (4, -38), (16, -20), (0, -10), (-4, -25), (22, -8))]
    return [ground_shadow(0, 0, 42, 8), path("M-32-4C-30-68 30-68 32-4Q0 8-32-4Z", rounded(color)), sugar]
