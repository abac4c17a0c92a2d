"""Trousers, stockings and shoes. Their eases are chosen so that each fits over the one before."""

import numpy as np

from art.heroine.figure import FOOTPRINT, LEG_X, leg_ring
from art.kit.mesh import Mesh, lathe, loft, merge, smoothstep
from art.wardrobe.tailor.bodices import WAIST
from art.wardrobe.tailor.sewing import above, below, cloth, not_arms, piping, sewn_on, trim

STOCKING_EASE, STRAP_EASE, SHOE_EASE, TROUSER_EASE, BOOT_EASE = 0.6, 1.5, 1.7, 2.0, 4.0
HEMS = (0, 380)  # the heights between which a trouser hem lies
ANKLE_LENGTH = 52


def trousers(hem=ANKLE_LENGTH, widening=((0, 0),)) -> Mesh:
    """`widening` has (height, extra room) points, from the hem up."""
    mesh = cloth(not_arms, below(WAIST), above(hem))
    heights = mesh.positions[:, 1]
    mesh = mesh.inflated(TROUSER_EASE + 1.2 * smoothstep(385, 402, heights))
    room = np.interp(heights, *np.transpose(widening))
    return mesh.moved(mesh.normals * (1, 0, 1) * room[:, None]).smoothed()


def floor_length(mesh: Mesh) -> Mesh:
    """Lets wide trousers fall over the shoes."""
    return mesh.moved(np.outer(smoothstep(130, 40, mesh.positions[:, 1]), (0, -19, 2)))


def stockings(top, cuff=None) -> Mesh:
    mesh = cloth(below(top), above(10)).inflated(STOCKING_EASE)
    return merge([mesh, piping(mesh, cuff, 1.0, between=(30, 1000))]) if cuff else mesh


def _right_leg(mesh):
    return mesh.positions[:, 0]


def upper(topline) -> Mesh:
    """The right shoe, below a line of (z, height) points from the heel to the toe."""
    mesh = cloth(_right_leg, below(200), lambda mesh: _topline(mesh, topline))
    return mesh.inflated(SHOE_EASE + (BOOT_EASE - SHOE_EASE) * smoothstep(30, 48, mesh.positions[:, 1]))


def _topline(mesh, topline):
    _, y, z = mesh.positions.T
    return np.interp(z, *np.transpose(topline)) - y


def boot(height, bulk=0.0) -> Mesh:
    mesh = upper([(0, height)])
    return mesh.moved(mesh.normals * (1, 0.3, 1) * bulk).smoothed()


def strap(y, z, tilt, width, color=None) -> Mesh:
    """A band around the right foot or ankle through (y, z). Tilted by 0 it is level, by 90 upright."""
    across = np.array([0, np.cos(np.radians(tilt)), -np.sin(np.radians(tilt))])

    def side(sign):
        return lambda mesh: width / 2 + sign * (mesh.positions - (0, y, z)) @ across

    return trim(cloth(_right_leg, below(y + 14), side(1), side(-1)).inflated(STRAP_EASE), color)


def _sole_outline(margin):
    ring = leg_ring(FOOTPRINT, 20)
    outward = (ring - ring.mean(axis=0)) * (4, 0, 1)
    return ring + outward / np.linalg.norm(outward, axis=1, keepdims=True) * margin


def wedge(color, margin=2.2, rise=0.0) -> Mesh:
    """A sole that reaches the ground all along."""
    top = _sole_outline(margin) + (0, rise - 1, 0)
    rings = [top * (1, 0, 1), _sole_outline(margin + 0.5) * (1, 0.5, 1), top]
    return trim(sewn_on(loft(rings, caps=True)), color)


def heeled_sole(color) -> Mesh:
    top = _sole_outline(1.4) - (0, 1.5, 0)
    bottom = top.copy()
    bottom[:, 1] = (top[:, 1] - 2.5) * smoothstep(26, 2, top[:, 2])
    heel = lathe([(0, 0), (3.6, 0), (3.8, 1), (4, 5), (6.5, 11)], sides=10).moved((LEG_X, 0, -8))
    return trim(sewn_on(merge([loft([bottom, top], caps=True), heel])), color)


def on_toe(ornament: Mesh, z=36, y=20) -> Mesh:
    return sewn_on(ornament.rotated(pitch=-55).moved((LEG_X, y, z)))


def on_ankle(ornament: Mesh, height, clearance) -> Mesh:
    """On the outside of the right leg."""
    return sewn_on(ornament.rotated(yaw=70).moved((LEG_X + 7.5 + clearance, height, 0)))


def pair(*pieces) -> list[Mesh]:
    return [merge(pieces).paired()]
