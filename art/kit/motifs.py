"""Small ornaments. Each is drawn around the origin, about 100 units across; place it with `svg.at`."""

from art.kit.palette import BRONZE, CORAL, GOLD, LAVENDER, LEAF, LEMON, PINK, PLUM, ROSE, SKIN, WHITE
from art.kit.palette import dark, faded, light, mix
from art.kit.svg import around, at, circle, edge, ellipse, line, linear, paired, path, polar, polygon, radial

HEART = "M0 44C-22 28-48 10-48-15C-48-42-14-50 0-22C14-50 48-42 48-15C48 10 22 28 0 44Z"
SPARKLE = "M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z"
DROP = "M0-48C10-26 32-6 32 16A32 32 0 0 1-32 16C-32-6-10-26 0-48Z"
PETAL = "M0 46C-44 14-36-34-12-46L0-34L12-46C36-34 44 14 0 46Z"
GILT = linear(light(LEMON), GOLD, dark(GOLD, 0.25), GOLD, to=(0.4, 1))
SHADOW = faded(PLUM, 0.28)
COMPLEXION = linear(light(SKIN, 0.3), SKIN, mix(SKIN, CORAL, 0.2), to=(0.6, 1))


def shaded(color):
    """The paint of a soft surface that is lit from the upper left."""
    return linear(light(color, 0.35), color, dark(color, 0.16), to=(0.6, 1))


def rounded(color):
    """The paint of a ball."""
    return radial(light(color, 0.6), (0.5, color), dark(color, 0.22), centre=(0.36, 0.3), radius=0.78)


def solid(color, width=2):
    """Attributes for a shaded shape with a fine outline."""
    return dict(fill=shaded(color), **edge(dark(color, 0.4), width))


def glow(x, y, radius, color=WHITE, opacity=0.8):
    paint = radial(faded(color, opacity), (0.4, faded(color, opacity * 0.4)), faded(color, 0))
    return circle(x, y, radius, paint)


def ground_shadow(x, y, radius_x, radius_y):
    return ellipse(x, y, radius_x, radius_y, radial(SHADOW, (0.6, faded(PLUM, 0.16)), faded(PLUM, 0)))


def shine(x, y, radius_x, radius_y, turn=-35):
    return at(x, y, ellipse(0, 0, radius_x, radius_y, faded(WHITE, 0.7)), turn=turn)


def heart(color=ROSE):
    return path(HEART, rounded(color)) + shine(-26, -20, 12, 7)


def star_points(outer=46, inner=24, tips=5):
    return [polar(inner if corner % 2 else outer, 180 * corner / tips) for corner in range(2 * tips)]


def star(color=GOLD):
    rim = polygon(star_points(43, 22), **edge(dark(color, 0.25), 13), fill="none")
    face = polygon(star_points(41, 21), color, **edge(color, 10))
    return [rim, face, polygon(star_points(38, 19), radial(light(color, 0.8), color)), shine(-9, -15, 8, 4, -55)]


def sparkle(color=WHITE):
    return [glow(0, 0, 36, color), path(SPARKLE, color), at(0, 0, path(SPARKLE, color), scale=0.45, turn=45)]


def pearl(x, y, radius, color=WHITE):
    return circle(x, y, radius, radial(WHITE, (0.5, color), dark(LAVENDER, 0.2), centre=(0.38, 0.32), radius=0.8))


def gem(color=ROSE):
    return [
        path("M-26-32H26L46-8L0 42L-46-8Z", color, **edge(dark(color, 0.35), 3)),
        path("M-26-32H26L46-8H-46Z", light(color, 0.35)),
        path("M-18-8L0-32L18-8Z", light(color, 0.75)),
        path("M-18-8H18L0 42Z", light(color, 0.3)),
        path("M18-8H46L0 42Z", dark(color)),
    ]


def flower(color=PINK, centre=LEMON, petals=5):
    petal = ellipse(0, -26, 95 / petals, 23, linear(light(color, 0.3), dark(color, 0.12)))
    return around(petals, petal) + circle(0, 0, 13, rounded(centre))


def rose(color=PINK):
    return [
        around(6, circle(0, -24, 23, linear(light(color, 0.25), dark(color, 0.15)))),
        around(4, circle(0, -13, 18, linear(light(color, 0.45), dark(color, 0.2))), start=25),
        circle(0, 0, 15, dark(color, 0.15)),
        line("M0 0a4 4 0 0 1 7 2a8 8 0 0 1-15 1a11 11 0 0 1 16-12", light(color, 0.55), 3.5),
    ]


def leaf(color=LEAF):
    """Grows upward from the origin."""
    return path("M0 0C-30-24-22-66 0-96C22-66 30-24 0 0Z", shaded(color)) + line("M0-4V-76", light(color), 2.5)


def bow(color=ROSE):
    tail = path("M-4 2L-30 40L-18 37L-12 48L4 6Z", **solid(dark(color, 0.1)))
    loop = path("M0 0C-14-26-48-36-48-6C-48 24-16 18 0 0Z", **solid(color))
    crease = line("M-8-2Q-20-10-30-9M-8 1Q-18 4-28 3", dark(color, 0.35), 2.5)
    return [paired(tail, loop, crease), ellipse(0, 0, 10, 12, **solid(color))]


def crown(color=ROSE):
    body = path("M-38 28L-48-18L-22 4L0-32L22 4L48-18L38 28Q0 36-38 28Z", GILT, **edge(BRONZE))
    tips = [pearl(x, y, 6.5) for x, y in ((-48, -21), (0, -36), (48, -21))]
    return [body, line("M-37 22Q0 30 37 22", light(LEMON), 3), tips, at(0, 6, heart(color), scale=0.24)]


def butterfly(color=PINK):
    upper = path("M0 0C-8-40-52-52-48-18C-46-2-22 4 0 0Z", shaded(color), **edge(WHITE, 3))
    lower = path("M0 0C-30 0-44 24-28 36C-14 44-2 24 0 0Z", shaded(dark(color, 0.12)), **edge(WHITE, 3))
    spots = circle(-32, -21, 7, WHITE) + circle(-21, 22, 4.5, WHITE)
    return [paired(lower, upper, spots, line("M0-14Q-3-30-11-35", PLUM, 2)), ellipse(0, 4, 4, 21, PLUM)]


def cloud(underside=LAVENDER):
    outline = "M-38 16A13 13 0 0 1-36-10A17 17 0 0 1-8-19A21 21 0 0 1 29-10A13 13 0 0 1 38 16Z"
    return path(outline, linear(WHITE, (0.55, WHITE), underside))


def bubble(color=WHITE):
    film = radial((0.6, faded(color, 0.1)), (0.92, faded(color, 0.55)), (1, faded(WHITE, 0.95)))
    return [circle(0, 0, 48, film), shine(-20, -24, 13, 7), line("M14 34A37 37 0 0 0 35 12", faded(PINK, 0.7), 4)]


def scallops(left, right, y, width, depth):
    """Path commands for a row of hanging arcs, from (left, y) to (right, y)."""
    count = max(1, round((right - left) / width))
    step = (right - left) / count
    return f"L{left} {y}" + f"a{step / 2} {depth} 0 0 0 {step} 0" * count
