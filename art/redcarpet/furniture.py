"""What lines the carpet: ropes, lamps, fairy lights, the photo arch, the signing wall and the billboard."""

import numpy as np

from art.kit.gltf import Node
from art.kit.mesh import box, merge, quad, surface, tube
from art.redcarpet.layout import (
    BILLBOARD,
    CENTRE,
    HALF_WIDTH,
    LAMP_HEIGHT,
    LAMPS,
    PHOTO_ARCH,
    SIGN_WALL,
)
from art.stage.light import halo, shaded
from art.stage.materials import unlit
from art.stage.shapes import arch_outline, ball, card, heart, plate, projected, star, turned

GOLD, WHITE, ROPE = "#ffd670", "#fff6fb", "#d6337c"
BALLOON_COLORS = ("#ff9ccb", "#fff4fa", "#c9aaff", "#ffdf8a", "#a5f0da")
BULB_COLORS = ("#fff0b0", "#ffb0d8", "#b0fff0")

POST_HEIGHT = 0.25
POST_SPACING = 0.62
# The side of the carpet, and the z at which a run of rope starts and ends.
ROPE_RUNS = ((1, 1.5, 0.2), (-1, 1.5, 0.2), (1, -1.4, -10.1), (-1, -3.95, -6.6), (-1, -8.0, -10.1), (-1, -1.4, -2.0))

ARCH_RADIUS, ARCH_HEIGHT = 0.55, 1.08
WALL_SIZE = (1.0, 0.92)
PICTURE_SIZE, PICTURE_CENTRE = (1.2, 0.8), 1.02


def _sagging(start, end, sag, count):
    share = np.linspace(0, 1, count)[:, None]
    return np.array(start) * (1 - share) + np.array(end) * share - 4 * share * (1 - share) * (0, sag, 0)


def _ropes():
    profile = [(0.048, 0), (0.01, 0.025), (0.009, POST_HEIGHT), (0.022, POST_HEIGHT + 0.02), (0, POST_HEIGHT + 0.042)]
    post, parts = turned(GOLD, profile, 6), []
    for side, start, end in ROPE_RUNS:
        count = round((start - end) / POST_SPACING) + 1
        feet = [np.array([CENTRE + side * (HALF_WIDTH + 0.05), 0, z]) for z in np.linspace(start, end, count)]
        parts += [post.moved(foot) for foot in feet]
        ropes = [_sagging(first, second, 0.085, 7) for first, second in zip(feet, feet[1:])]
        parts += [tube(rope + (0, POST_HEIGHT - 0.01, 0), 0.012, 4).colored(ROPE) for rope in ropes]
    return merge(parts)


def _lamp_posts():
    pole = turned(WHITE, [(0.07, 0), (0.025, 0.2), (0.016, LAMP_HEIGHT - 0.12)], 6)
    cup = turned(GOLD, [(0.016, LAMP_HEIGHT - 0.14), (0.055, LAMP_HEIGHT - 0.07)], 6)
    post = merge([pole, cup, star(0.09, GOLD).moved((0, LAMP_HEIGHT + 0.125, 0))])
    return merge(post.moved((x, 0, z)) for x, z in LAMPS)


def _garlands():
    """The wires from lamp to lamp, as points."""
    tops = [(x, LAMP_HEIGHT - 0.14, z) for x, z in LAMPS]
    return [_sagging(first, second, 0.22, 13) for first, second in zip(tops, tops[1:]) if first[0] == second[0]]


def _bunting():
    flags = []
    for wire in _garlands():
        for index, (first, second) in enumerate(zip(wire, wire[1:])):
            point = (first + second) / 2 - (0, 0.13, 0)
            flag = surface([[point, point], [first, second]]).colored(BALLOON_COLORS[index % len(BALLOON_COLORS)])
            flags += [flag, flag.flipped()]
    return merge(flags)


def _balloons():
    outline = arch_outline(ARCH_RADIUS + 0.03, ARCH_HEIGHT + 0.03, 11, 4)
    balloons = [
        ball(0.082 + 0.012 * (index % 2), BALLOON_COLORS[index % len(BALLOON_COLORS)], (x, y + 0.04, 0.04), 10)
        for index, (x, y) in enumerate(outline)
    ]
    return PHOTO_ARCH.put(merge(balloons))


def _framed(width, height, centre):
    """A gold slab for a picture to lie on, whose front is just behind z = 0."""
    return box((width + 0.06, height + 0.06, 0.04)).colored(GOLD).moved((0, centre, -0.027))


def _frames():
    wall = [_framed(*WALL_SIZE, WALL_SIZE[1] / 2), heart(0.2, "#ff6fae").moved((0, WALL_SIZE[1] + 0.06, 0.01))]
    leg = turned(WHITE, [(0.05, 0), (0.03, PICTURE_CENTRE)], 6).moved((0.42, 0, -0.08))
    crest = star(0.24, GOLD).moved((0, PICTURE_CENTRE + PICTURE_SIZE[1] / 2 + 0.1, 0))
    billboard = [_framed(*PICTURE_SIZE, PICTURE_CENTRE), leg.paired(), crest]
    return merge([SIGN_WALL.put(merge(wall)), BILLBOARD.put(merge(billboard))])


def _photo_backdrop():
    middle = ARCH_HEIGHT / 2
    sheet = plate(arch_outline(ARCH_RADIUS, ARCH_HEIGHT, 11, 1) - (0, middle)).moved((0, middle, 0))
    sheet = projected(sheet, ARCH_RADIUS, 0, -ARCH_RADIUS, ARCH_HEIGHT)
    return PHOTO_ARCH.put(merge([sheet, sheet.flipped()]))


def furniture_glow():
    lamps = [halo(0.62, "#ffc87878", (x, LAMP_HEIGHT, z + 0.1)) for x, z in LAMPS]
    bulbs = [
        halo(0.13, BULB_COLORS[index % len(BULB_COLORS)], point)
        for wire in _garlands()
        for index, point in enumerate(wire[1:-1])
    ]
    return merge(lamps + bulbs)


def furniture_nodes() -> list[Node]:
    globes = [ball(0.085, "#fffbe0", (x, LAMP_HEIGHT, z), 10) for x, z in LAMPS]
    solids = shaded(merge([_ropes(), _lamp_posts(), _balloons(), _frames()]), (0.25, 0.6, 0.75))
    sponsors = card(*WALL_SIZE)
    picture = quad(*PICTURE_SIZE).moved((0, PICTURE_CENTRE, 0))
    return [
        Node("furniture", merge([solids, _bunting(), *globes]), unlit()),
        Node("photo_backdrop", _photo_backdrop(), unlit("redcarpet/photo_backdrop")),
        Node("guanggaopai", sponsors, unlit("redcarpet/sponsor_wall"), **SIGN_WALL.placement()),
        Node("wall_of_fame", sponsors.moved((0, 0, -0.003)), unlit("redcarpet/wall_of_fame"), **SIGN_WALL.placement()),
        Node("billboard_picture", picture, unlit("redcarpet/billboard"), **BILLBOARD.placement()),
    ]
