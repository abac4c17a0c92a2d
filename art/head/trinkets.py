"""Small ornaments for hair, hats and ears. Each faces +Z around the origin, in a colour that takes no dye."""

import numpy as np
from scipy.spatial.transform import Rotation

from art.kit.mesh import Mesh, cushion, ellipsoid, merge, rgba, unit
from art.kit.palette import LEMON, dark


def trim(mesh: Mesh, color) -> Mesh:
    return mesh.colored((*rgba(color)[:3], 0))


def aimed(mesh: Mesh, place, facing) -> Mesh:
    """Moves an ornament to a place and turns it, still upright, to face a direction."""
    x, y, z = unit(facing)
    return mesh.transformed(Rotation.from_euler("xy", [-np.arcsin(y), np.arctan2(x, z)]).as_matrix()).moved(place)


def heart_outline(count=24):
    """About two units across."""
    t = np.linspace(0, 2 * np.pi, count, endpoint=False)
    return np.c_[16 * np.sin(t) ** 3, 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t) + 2] / 16


def star_outline(tips=5, waist=0.5):
    angles = np.linspace(0, 2 * np.pi, 2 * tips, endpoint=False)
    return np.c_[np.sin(angles), np.cos(angles)] * np.resize([1, waist], 2 * tips)[:, None]


def bead(radius, color) -> Mesh:
    return trim(ellipsoid(radius, 10, 6), color)


def heart(size, color) -> Mesh:
    return trim(cushion(heart_outline(20) * size, size * 0.8, 2), color)


def star(size, color) -> Mesh:
    return trim(cushion(star_outline() * size, size * 0.7, 1), color)


def flower(size, color, centre=LEMON, petals=5) -> Mesh:
    petal = trim(ellipsoid(np.array([1.75 / petals, 0.48, 0.13]) * size, 6, 5), color)
    petal = petal.moved((0, 0.53 * size, 0)).rotated(pitch=14)
    heart_of_it = trim(ellipsoid(0.24 * size, 8, 4), centre).moved((0, 0, 0.15 * size))
    return merge([*(petal.rotated(roll=360 * index / petals) for index in range(petals)), heart_of_it])


def bow(size, color) -> Mesh:
    wing = np.array([(-0.55, 0.1), (-0.1, 0.4), (0.3, 0.52), (0.48, 0.3), (0.44, 0)])
    loop = trim(cushion(np.concatenate([wing, wing[-2::-1] * (1, -1)]) * size, 0.45 * size, 2), color)
    ribbon = trim(ellipsoid(np.array([0.15, 0.45, 0.06]) * size, 6, 4), dark(color, 0.1))
    half = merge([loop.moved((0.55 * size, 0, 0)).rotated(roll=12), ribbon.moved((0, -0.45 * size, 0)).rotated(roll=28)])
    return merge([half.paired(), bead(0.22 * size, dark(color, 0.15)).moved((0, 0, 0.08 * size))])
