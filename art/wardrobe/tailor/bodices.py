"""The pieces of tops, and of dresses above the waist."""

from dataclasses import replace
from typing import NamedTuple

import numpy as np

from art.heroine import skeleton as bones
from art.heroine.figure import ARM_HANDOVERS, along_arm, arm_ring, arm_share, chain, torso_section
from art.kit.mesh import Mesh, circle, loft, merge, smoothstep, spline
from art.wardrobe.tailor import notions, outlines
from art.wardrobe.tailor.sewing import above, below, cloth, not_arms, on_front, piping, sewn_on, shaded, trim

WAIST = 416
EASE = 1.6
TUCKED_HEM = 409  # inside every waistband
NECK_BASE = 524
NECKLINES = (470, 1000)  # the heights between which a neckline lies
SHORT, ELBOW_LENGTH, LONG = 40, 74, 158


class Neckline(NamedTuple):
    half_width: float
    depth: float
    squareness: float = 2  # 1 makes a V

    def __call__(self, mesh):
        x, y, z = mesh.positions.T
        depth = self.depth * np.interp(z, (-18, 0), (0.5, 1))
        reach = np.c_[np.abs(x) / self.half_width, (NECK_BASE - y).clip(0) / depth]
        return np.linalg.norm(reach, self.squareness, axis=1) - 1


CREW = Neckline(19, 12)
SCOOP = Neckline(23, 24)
VEE = Neckline(24, 33, 1.15)
SQUARE = Neckline(23, 28, 3.5)


def bodice(neckline, sleeve=0, looseness=0.0) -> Mesh:
    """`sleeve` is a length from the shoulder."""

    def cuffs(mesh):
        return np.where(arm_share(mesh) > 0.01, sleeve - along_arm(mesh.positions), sleeve)

    def armholes(mesh):
        x, y, _ = mesh.positions.T
        return np.interp(y, (470, 490), (44, 33)) - np.abs(x)

    mesh = cloth(*([cuffs] if sleeve else [not_arms, armholes]), above_the_waist, neckline)
    free = np.maximum(smoothstep(WAIST + 6, WAIST + 18, mesh.positions[:, 1]), arm_share(mesh))
    return mesh.inflated(EASE + looseness * free * smoothstep(NECK_BASE, 500, mesh.positions[:, 1]))


def above_the_waist(mesh):
    return np.where(arm_share(mesh) > 0.5, 1, above(TUCKED_HEM)(mesh))


def off_the_shoulder() -> Mesh:
    return bodice(below(499), sleeve=34)


def edged(mesh, color, radius=1.2):
    """With piping at the neck and the arms, and along the hem."""
    return merge([mesh, piping(mesh, color, radius)])


def sleeves(profile, gathers=0.0, color=None) -> Mesh:
    """Sleeves that stand away from the arms. The profile has (distance from the shoulder, radius) points."""
    columns = 20
    folds = 1 + gathers * np.resize([1, -1], columns)[:, None]
    rings = []
    for along, radius in spline(profile, 2 * len(profile) - 1):
        ring = arm_ring(along, radius, radius, columns)
        rings.append(ring.mean(axis=0) + (ring - ring.mean(axis=0)) * folds)
    mesh = loft(rings)
    (start, _), (end, _), girth = profile[0], profile[-1], 2 * np.pi * np.mean(profile, axis=0)[1]
    handovers = [(bones.UPPER_ARM, -16, 10), *ARM_HANDOVERS[:-1]]
    weights = chain(along_arm(mesh.positions), bones.CLAVICLE, handovers)
    creases = np.resize(np.arange(columns + 1) % 2, len(mesh)) * np.abs(2 * mesh.uvs[:, 1] - 1) * min(1, 25 * gathers)
    mesh = replace(mesh, uvs=mesh.uvs * (girth, start - end), weights=weights)
    return shaded(trim(mesh, color), creases).paired()


def puffs(size=18.5, color=None) -> Mesh:
    """They go over short sleeves."""
    return sleeves([(-9, 7), (-2, size - 4), (14, size), (30, size - 1), (SHORT - 1, 12.6)], 0.025, color)


def bells(color) -> Mesh:
    """Wide cuffs that go on from sleeves of elbow length."""
    mesh = sleeves([(ELBOW_LENGTH - 6, 11.6), (90, 12), (112, 14), (140, 20)], 0.02)
    return merge([mesh, piping(mesh, color, between=(0, 430))])


def collar(color, pointed=False) -> Mesh:
    outline = outlines.drop(16) * (1, -1) if pointed else outlines.disc(16)
    lobe = notions.charm(outline, (8, 11) if pointed else (7, 11), color, 2).rotated(roll=-12 if pointed else -58)
    return on_front(lobe, 10.5, 506, clearance=3.6).paired()


def buttons(color, heights, x=0, clearance=2.6) -> Mesh:
    return merge(on_front(notions.bead((2.1, 2.1, 1.3), color), x, height, clearance) for height in heights)


def waistband(color, height=12) -> Mesh:
    """It covers the hem of a top and the top of a skirt."""
    profile = [(-0.5, 1.5), (-0.42, 4.6), (0.42, 4.2), (0.5, 1)]
    rings = [around_torso(WAIST + share * height, ease, 32) for share, ease in profile]
    return trim(sewn_on(loft(rings).mapped(0, 0, 180, height)), color)


def around_torso(height, ease, columns):
    """Points at even angles, from the back over her right side."""
    width, front, back, squareness = torso_section(height)
    outward = circle(columns)
    radii = 1 / np.linalg.norm(outward / (width, 1, (front - back) / 2), squareness, axis=1)
    return outward * (radii + ease)[:, None] + (0, height, (front + back) / 2)


def at_waist(ornament: Mesh, x=0) -> Mesh:
    return sewn_on(ornament.rotated(yaw=x).moved((x, WAIST, 26 - x * x / 80)))


def sash(color, size=14) -> Mesh:
    return merge([waistband(color), at_waist(notions.bow(size, color, tails=0))])
