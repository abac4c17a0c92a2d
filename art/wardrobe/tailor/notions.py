"""Bows, beads and other ornaments. They lie around the origin and face +Z."""

import numpy as np

from art.kit.mesh import Mesh, cushion, ellipsoid, merge, spline, tube
from art.wardrobe.tailor import outlines
from art.wardrobe.tailor.colors import GOLD, LEMON
from art.wardrobe.tailor.sewing import trim


def bead(radius, color) -> Mesh:
    return trim(ellipsoid(radius, sides=7, rings=4), color)


def charm(outline, size, color, thickness=None) -> Mesh:
    return trim(cushion(outline * size, thickness or 0.6 * np.min(size), steps=2), color)


def flower(size, color, eye=LEMON) -> Mesh:
    petals = charm(outlines.blossom(count=20), size, color, 0.4 * size)
    return merge([petals, bead(0.3 * size, eye).moved((0, 0, 0.15 * size))])


def jewel(size, color, outline=outlines.disc(8)) -> Mesh:
    stone = charm(outline, size, color, size).faceted().moved((0, 0, 0.2 * size))
    return merge([charm(outline, 1.3 * size, GOLD, 0.5 * size), stone])


def ribbon(points, half_width, color) -> Mesh:
    """A flat band through the points, which may widen from its start to its end."""
    path = spline(points, 6)
    widths = np.linspace(*np.broadcast_to(half_width, 2), len(path))
    return trim(tube(path, np.c_[widths, widths.clip(0, 3) * 0.3], sides=6, caps=True, up=(0, 0, 1)), color)


def bow(size, color, tails=1.0) -> Mesh:
    """`size` is the length of a loop, and `tails` that of the ends in loops."""
    along, girth = np.array([(0, 0.12), (0.3, 0.27), (0.65, 0.43), (0.9, 0.42), (1, 0.22)]).T
    loop = tube(np.outer(along, (1, 0.16, 0)), np.outer(girth, (1, 0.45)), sides=8, caps=True, up=(0, 0, 1))
    pieces = [loop.smoothed()]
    if tails:
        pieces.append(ribbon([(0, 0, 0), (0.3, -0.45 * tails, 0.05), (0.5, -tails, 0.1)], (0.1, 0.22), None))
    knot = ellipsoid((0.2, 0.24, 0.22), sides=8, rings=4)
    return trim(merge([merge(pieces).paired(), knot]).scaled(size), color)
