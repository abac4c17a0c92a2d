"""The theatre at the end of the carpet. It is built around the middle of its doorstep, facing +Z."""

import numpy as np

from art.kit.gltf import Node
from art.kit.mesh import box, merge, quad, surface, tube
from art.redcarpet.layout import THEATRE
from art.stage.light import halo, shaded
from art.stage.materials import cutout, unlit
from art.stage.shapes import arch_outline, ball, card, graded, heart, star, turned

GOLD, WHITE, PINK, LILAC = "#ffd670", "#fff6fb", "#ffc0dc", "#b99af0"
WIDTH, HEIGHT, DEPTH = 3.6, 1.8, 1.6
DOOR_RADIUS, DOOR_HEIGHT = 0.5, 1.04
SIGN_SIZE, SIGN_CENTRE = (2.0, 1.0), (0, 1.68, 0.34)
STAR_CENTRE = (0, 2.36, 0.2)
TOWER_X = 1.95


def _tower():
    shaft = graded(turned(PINK, [(0.34, 0), (0.34, 1.75)], 12), "#fff0e0", "#f4b0dc", 0, 1.7)
    collar = turned(WHITE, [(0.34, 1.7), (0.41, 1.76), (0.41, 1.83), (0.3, 1.85)], 12)
    dome = turned(LILAC, [(0.3, 1.84), (0.4, 2.0), (0.33, 2.17), (0.1, 2.36), (0, 2.55)], 12)
    hearts = [heart(0.2, "#ff7ab4", 12, 1).moved((0, y, 0.34)) for y in (0.75, 1.3)]
    return merge([shaft, collar, dome, star(0.2, GOLD).moved((0, 2.6, 0)), *hearts]).moved((TOWER_X, 0, -0.1))


def _column():
    profile = [(0.09, 0), (0.09, 0.07), (0.058, 0.1), (0.05, 1.05), (0.09, 1.12)]
    return graded(turned(WHITE, profile, 10), GOLD, WHITE, 0.07, 0.1).moved((0.78, 0, 0.3))


def _topiary():
    pot = turned(GOLD, [(0.07, 0), (0.11, 0.16), (0.01, 0.17), (0.01, 0.3)], 8)
    return merge([pot, heart(0.32, "#ff8fc0", 16).moved((0, 0.42, 0))]).moved((1.25, 0, 0.3))


def _awning():
    """Striped, with a scalloped hem."""
    stripes, edges = [], np.linspace(0.95, -0.95, 14)
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        xs = np.linspace(left, right, 5)
        hem = [(x, 1.1 - drop, 0.45) for x, drop in zip(xs, (0, 0.04, 0.052, 0.04, 0))]
        rows = [hem, [(x, 1.17, 0.45) for x in xs], [(x, 1.3, 0) for x in xs]]
        stripes.append(surface(rows).colored(WHITE if index % 2 else "#ff6fae"))
    return merge(stripes)


def _doorway():
    return np.c_[arch_outline(DOOR_RADIUS, DOOR_HEIGHT, 11, 3), np.full(17, 0.03)]


def _solids():
    block = box((WIDTH, HEIGHT, DEPTH)).colored(PINK).moved((0, HEIGHT / 2, -DEPTH / 2 - 0.01))
    cornice = box((WIDTH, 0.08, DEPTH + 0.16)).colored(WHITE).moved((0, HEIGHT + 0.04, -DEPTH / 2))
    dome = ball((0.95, 0.7, 0.7), LILAC, (0, HEIGHT, -0.8), 14)
    frame = tube(_doorway(), 0.04, 5, up=(0, 0, 1)).colored(GOLD)
    pairs = merge([_tower(), _column(), _topiary()]).paired()
    return shaded(
        merge([block, cornice, dome, frame, pairs, _awning(), star(0.5, GOLD).moved(STAR_CENTRE)]), (0.2, 0.3, 0.9)
    )


def theatre_glow():
    bulbs = [halo(0.14, "#fff2c0", point + (0, 0, 0.05)) for point in _doorway()]
    return THEATRE.put(merge([halo(1.3, "#ffc05068", np.add(STAR_CENTRE, (0, 0, 0.1))), *bulbs]))


def theatre_nodes() -> list[Node]:
    return [
        Node("theatre", THEATRE.put(_solids()), unlit()),
        Node("theatre_front", THEATRE.put(card(WIDTH, HEIGHT)), unlit("redcarpet/theatre_front")),
        Node("theatre_sign", THEATRE.put(quad(*SIGN_SIZE).moved(SIGN_CENTRE)), cutout("redcarpet/theatre_sign")),
    ]
