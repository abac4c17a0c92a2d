"""Hats: turned shapes that sit on the crown, and how far each must move to sit on each hair style.

A hat is drawn up in a frame of its own, around the Y axis, and then tilted onto the head at `Seat`. Its cross
section, a closed outline of (radius, height) points, is turned about the axis. To seat it on a hair style, the hat
is lowered along its axis onto the hair and the head until it first touches them; the distance from where it was
drawn to there becomes its position offset for that hair.
"""

from dataclasses import replace
from functools import cache
from typing import NamedTuple

import numpy as np

from art.head import face
from art.heroine.skeleton import HEAD, MILLI
from art.kit.mesh import Mesh, euler, lathe, spline

# The head is longer than it is wide; hats follow it.
HEAD_DEPTH = 49 / 44
HEAD_MIDDLE = np.array([0, 612, -6])
CLEARANCE = 1.2  # between a hat and the hair under it
SIDES = 32


class Seat(NamedTuple):
    """Where a hat's frame lies on the head: how high above the middle of the head, and tilted back and to her
    left about that middle, so that a ring tilted on the crown still goes round it."""

    height: float = 16
    back: float = 0
    aside: float = 0

    def rotation(self):
        return euler(pitch=-self.back, roll=self.aside).as_matrix()

    def origin(self):
        return HEAD_MIDDLE + self.rotation() @ (0, self.height, 0)

    def place(self, mesh: Mesh) -> Mesh:
        return mesh.scaled((1, 1, HEAD_DEPTH)).transformed(self.rotation()).moved(self.origin())

    def into_frame(self, points):
        """Points on the head, in the hat's frame and with the head's depth taken out."""
        return ((points - self.origin()) @ self.rotation()) / (1, 1, HEAD_DEPTH)


def turned(section, count=40) -> Mesh:
    """The solid of a (radius, height) outline that runs from the top of the axis over the outside, round the rim
    and back along the underside to the axis. Texture coordinates are in thousandths, for fabrics that repeat."""
    outline = spline(section, count)
    outline[:, 0] = outline[:, 0].clip(0)
    mesh = lathe(outline, SIDES).flipped()
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(outline, axis=0), axis=1))])
    u, v = np.meshgrid(np.linspace(0, 2 * np.pi * outline[:, 0].max(), SIDES + 1), along)
    return replace(mesh, uvs=np.c_[u.ravel(), v.ravel()])


def lowest_under(section, radii):
    """For each radius, the lowest height at which the solid lies, or NaN where it has none."""
    outline = np.asarray(spline(section, 96))
    start, end = outline, np.roll(outline, -1, axis=0)
    lowest = np.full(len(radii), np.nan)
    for (r0, y0), (r1, y1) in zip(start, end):
        if r0 == r1:
            continue
        share = (radii - r0) / (r1 - r0)
        crossing = (share >= 0) & (share <= 1)
        heights = y0 + share * (y1 - y0)
        lowest = np.where(crossing, np.fmin(lowest, heights), lowest)
    return lowest


@cache
def bare_head():
    return face.mesh().positions


def seating(section, seat: Seat, hair: Mesh):
    """How far, along its axis and in thousandths, the hat comes down from where it is drawn to rest on the hair."""
    points = seat.into_frame(np.concatenate([hair.positions, bare_head()]))
    radii = np.hypot(points[:, 0], points[:, 2])
    under = lowest_under(section, radii)
    touching = ~np.isnan(under)
    return float(np.max(points[touching, 1] + CLEARANCE - under[touching]))


def offset(section, seat: Seat, hair: Mesh):
    """The position offset, in units of the model, that seats the hat on the hair."""
    lift = seating(section, seat, hair)
    return tuple(round(float(axis), 5) for axis in seat.rotation() @ (0, lift, 0) * MILLI)


def worn(seat: Seat, *pieces: Mesh) -> list[Mesh]:
    """The pieces, drawn up in the hat's frame, put on the head."""
    return [seat.place(piece).bound(HEAD) for piece in pieces]
