"""The sky, the square, the street, the carpet and the town around them."""

from dataclasses import replace

import numpy as np

from art.kit.gltf import Node
from art.kit.mesh import circle, ellipsoid, merge, surface
from art.redcarpet.layout import (
    CARPET_START,
    CENTRE,
    HALF_WIDTH,
    HORIZON,
    LAMPS,
    PHOTO_ARCH,
    SIGN_WALL,
    STREET_FAR,
    STREET_NEAR,
    THEATRE_FRONT,
    Place,
)
from art.stage.light import pooled, shaded, tinted
from art.stage.materials import FLOOR_QUEUE, GROUND_QUEUE, SKY_QUEUE, unlit
from art.stage.shapes import card, floor, plate, projected, turned

SKY_HEIGHT = 14.6
SKY_PANELS = 3
TOWN_CENTRE = np.array([CENTRE, 0, -4])
PAVING_TILE = 0.9
HOUSE_PICTURES = 4
ROOF_COLORS = ("#b86aa8", "#6f7fd0", "#5fa8b0", "#9468c8")
BLOSSOM_COLORS = ("#ffb4d8", "#d8b8ff", "#ffd2e4")
CROWN_LOBES, CROWN_LOBING = 5, 0.09
HEDGE_OFFSET = 2.25
HEDGE_WEAVE = np.array([(1.2, 0.8), (0, 1.6), (1.6, 0)])  # From a place to a texture coordinate, on every face.


def _sky():
    ring = circle(12 * SKY_PANELS)[12::-1] * HORIZON
    panel = surface([ring + (0, -0.1, 0), ring + (0, SKY_HEIGHT, 0)]).mapped(0, 0, 1, 0.995)
    dome = surface([ring + (0, SKY_HEIGHT, 0), ring * 0 + (0, 2 * SKY_HEIGHT, 0)]).mapped(0, 0.995, 1, 0.995)
    return merge(merge([panel, dome]).rotated(yaw=20 + 360 * turn / SKY_PANELS) for turn in range(SKY_PANELS)).moved(
        TOWN_CENTRE
    )


def _square():
    ticks = np.r_[-HORIZON, -16, -11, np.linspace(-7.5, 7.5, 16), 11, 16, HORIZON]
    ground = floor(ticks, ticks).moved(TOWN_CENTRE + (0, -0.012, 0))
    ground = replace(ground, uvs=ground.positions[:, ::2] / PAVING_TILE)
    pools = [(x, z, 2.6) for x, z in LAMPS] + [(CENTRE, 0.8, 4.5)]
    return pooled(ground, "#8c78c4", pools)


def _street():
    street = floor(np.r_[-HORIZON, np.linspace(-6, 6, 7), HORIZON], (STREET_FAR, STREET_NEAR)).moved((0, -0.006, 0))
    street = replace(street, uvs=np.c_[street.positions[:, 0], street.uvs[:, 1]])
    return pooled(street, "#a898d8", [(CENTRE, -0.6, 7)])


def _carpet():
    length = CARPET_START - THEATRE_FRONT
    runner = floor(CENTRE + np.linspace(-HALF_WIDTH, HALF_WIDTH, 7), np.linspace(THEATRE_FRONT, CARPET_START, 32))
    pools = [(CENTRE, z, 1.7) for z in np.arange(0.2, THEATRE_FRONT, -2.5)]
    return pooled(runner.mapped(0, 0, 1, length / (2 * HALF_WIDTH)), "#dcb4dc", pools)


def _rugs():
    """Round rugs where she poses."""
    rug = projected(plate(circle(28)[:, ::2]), 1, -1, -1, 1).rotated(pitch=-90)
    spots = [(PHOTO_ARCH.point((0, 0, 0.6)), 0.62), (SIGN_WALL.point((0, 0, 0.2)), 0.55), ((0, 0, 0.1), 0.42)]
    return merge(rug.scaled(radius).moved(np.add(spot, (0, 0.0008, 0))) for spot, radius in spots)


def _house(index, random):
    width, height, depth = 1.25, random.uniform(1.35, 1.8), 1.0
    left = index % HOUSE_PICTURES / HOUSE_PICTURES
    wall = card(width, height).mapped(left + 0.002, 0, left + 1 / HOUSE_PICTURES - 0.002, 1).moved((0, 0, depth / 2))
    sides = [tinted(wall.scaled((depth / width, 1, width / depth)).rotated(yaw=yaw), 0.8) for yaw in (90, -90)]
    roof = turned(ROOF_COLORS[index % len(ROOF_COLORS)], [(0.78, 0), (0.55, 0.3), (0, 0.42)], 4).faceted()
    return merge([wall, *sides]), shaded(roof.rotated(yaw=45).scaled((width, 1, depth)).moved((0, height, 0)))


def _houses(random):
    places = [Place(CENTRE + side * x, -12.6) for side in (-1, 1) for x in np.arange(2.9, 7, 1.3)]
    places += [Place(CENTRE + side * 7.2, z, -90 * side) for side in (-1, 1) for z in np.arange(-11.2, -2, 1.3)]
    houses = [[place.put(part) for part in _house(index, random)] for index, place in enumerate(places)]
    return [merge(parts) for parts in zip(*houses)]


def _crown(index, color):
    """A round crown of blossom with soft lobes, which each tree turns its own way."""
    sphere = ellipsoid(1, 24, 12)
    x, y, z = sphere.positions.T
    lobes = 1 + CROWN_LOBING * np.sin(CROWN_LOBES * (np.arctan2(x, z) + index)) * (1 - y * y)
    crown = replace(sphere, positions=sphere.positions * lobes[:, None]).scaled((0.5, 0.43, 0.5))
    return replace(crown, normals=None).mapped(0, 0, 4, 2).colored(color)


def _trees(random):
    crowns, trunks = [], []
    for index, (side, z) in enumerate((side, z) for side in (-1, 1) for z in (-2.6, -4.3, -6, -7.7, -9.4, -11)):
        at = np.array([CENTRE + side * random.uniform(3, 3.7), 0, z])
        color = BLOSSOM_COLORS[index % len(BLOSSOM_COLORS)]
        crowns.append(_crown(index, color).scaled(random.uniform(0.85, 1.1)).moved(at + (0, 0.98, 0)))
        trunks.append(turned("#a87890", [(0.07, 0), (0.04, 0.7)], 5).moved(at))
    return shaded(merge(crowns)), shaded(merge(trunks))


def _hedges():
    length = STREET_FAR - 0.3 - THEATRE_FRONT
    section = [(0.2, 0), (0.2, 0.42), (0.1, 0.56), (-0.1, 0.56), (-0.2, 0.42), (-0.2, 0)]
    ends = [(THEATRE_FRONT, 1), (THEATRE_FRONT + length - 0.1, 1), (THEATRE_FRONT + length, 0)]
    hedge = surface([[(x * size, y * size, z) for z, size in ends] for x, y in section])
    hedge = replace(hedge, uvs=hedge.positions @ HEDGE_WEAVE).colored("#98ffc0")
    return shaded(merge(hedge.moved((CENTRE + side * HEDGE_OFFSET, 0, 0)) for side in (-1, 1)))


def ground_nodes(random) -> list[Node]:
    walls, roofs = _houses(random)
    crowns, trunks = _trees(random)
    return [
        Node("sky", _sky(), unlit("redcarpet/sky", SKY_QUEUE)),
        Node("square", _square(), unlit("redcarpet/paving", GROUND_QUEUE)),
        Node("street", _street(), unlit("redcarpet/street", FLOOR_QUEUE + 2)),
        Node("carpet", _carpet(), unlit("redcarpet/carpet", FLOOR_QUEUE + 1)),
        Node("rugs", _rugs(), unlit("redcarpet/rug", FLOOR_QUEUE)),
        Node("houses", walls, unlit("redcarpet/houses", FLOOR_QUEUE)),
        Node("roofs_and_trunks", merge([roofs, trunks]), unlit()),
        Node("greenery", merge([crowns, _hedges()]), unlit("redcarpet/blossom")),
    ]
