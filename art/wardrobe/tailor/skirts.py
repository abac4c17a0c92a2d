"""Skirts, alone or as the lower part of a dress."""

from dataclasses import dataclass, replace

import numpy as np

from art.heroine import skeleton as bones
from art.heroine.figure import SPINE_HANDOVERS, TORSO, chain
from art.kit.mesh import Mesh, merge, smoothstep, surface
from art.wardrobe.tailor.bodices import WAIST, around_torso
from art.wardrobe.tailor.sewing import fur_roll, shaded, trim

GIRTH = 360  # in texture coordinates, at every height: a print grows toward the hem, and stays in shape
DEPTH = 0.86  # from front to back, against the width
TOP = WAIST - 3
EASE = 3.6
COLUMNS_A_FOLD = 6


@dataclass(frozen=True)
class Skirt:
    hem: float  # its height
    radius: float
    fullness: float = 0.3  # 0 is a cone, 1 a bell
    folds: int = 12
    fold_depth: float = 8
    pleated: bool = False
    scallop: float = 0  # how far the hem rises between two folds
    layer: int = 0  # each lies a little outside the one before

    def ring(self, share):
        """The points all around, `share` of the way from the waist to the hem."""
        columns = self.folds * COLUMNS_A_FOLD
        height = TOP + (self.hem - TOP) * share
        hips = around_torso(max(height, TORSO[0, 0]), EASE + 0.5 * self.layer, columns)
        middle = hips.mean(axis=0)
        hip_radius = np.linalg.norm(hips - middle, axis=1)
        outward = (hips - middle) / hip_radius[:, None]

        waist_radius = np.linalg.norm(np.ptp(around_torso(TOP, EASE, 4), axis=0) / 2 * outward, axis=1)
        hem_radius = self.radius / np.hypot(outward[:, 0], outward[:, 2] / DEPTH)
        swell = share**0.85 * (1 - self.fullness) + np.sin(share * np.pi / 2) ** 0.8 * self.fullness
        radius = np.maximum(hip_radius, (waist_radius - 3) * (1 - swell) + hem_radius * swell)

        points = middle + outward * (radius + self.fold_depth * self._crests() * share**0.7)[:, None]
        points[:, 1] = height + self.scallop * share**2 * (1 - np.abs(np.cos(np.pi * self._phases())))
        return points

    def _phases(self):
        return np.arange(self.folds * COLUMNS_A_FOLD) / COLUMNS_A_FOLD

    def _crests(self):
        """1 on the crest of a fold and 0 in its trough. The folds are a little uneven."""
        phases = self._phases()
        if self.pleated:
            return np.resize([0, 0.8, 1], len(phases))
        drift = 0 if self.scallop else 0.9 * np.sin(6 * np.pi * phases / self.folds)
        return np.abs(np.cos(np.pi * phases + drift / 2)) ** 1.3

    def cloth(self, color=None, start=0.0, rows=10) -> Mesh:
        """`start` leaves out the share at the top that another layer hides."""
        shares = start + (1 - start) * np.linspace(1, 0, rows) ** 1.4
        grid = np.array([self.ring(share) for share in shares])
        mesh = surface(grid, closed=True)
        girths = np.linalg.norm(grid[..., [0, 2]], axis=2).mean(axis=1) * 2 * np.pi
        steps = np.linalg.norm(np.diff(grid, axis=0, prepend=grid[:1]), axis=2).mean(axis=1)
        v = np.repeat(np.cumsum(steps * GIRTH / girths), grid.shape[1] + 1)
        mesh = replace(mesh, uvs=np.c_[mesh.uvs[:, 0] * GIRTH, v])
        troughs = 1 - np.resize(self._crests(), grid.shape[1] + 1)
        in_folds = np.outer(0.3 + 0.7 * shares, troughs**2) * min(0.7, self.fold_depth / 10)
        covered = smoothstep(0.3, 1, mesh.uvs[:, 1] / v[-1]) * (0.7 if start else 0)
        return hung(shaded(trim(mesh, color), in_folds.ravel() + covered))

    def band(self, color, width=6, above_hem=0) -> Mesh:
        shares = [1 - distance / (TOP - self.hem) for distance in (above_hem - 0.4, above_hem + width)]
        return hung(trim(surface([self.ring(share) for share in shares], closed=True).inflated(0.7), color))

    def lace(self, color, width=9) -> Mesh:
        """A band along the hem with a scalloped edge."""
        hem = self.ring(1)
        downward = (hem - self.ring(1 - width / (TOP - self.hem))) / 2
        following = np.roll(hem, -1, axis=0)
        edge = np.stack([hem + (following - hem) * share for share in (0, 1 / 3, 2 / 3)], axis=1).reshape(-1, 3)
        downward = np.repeat(downward, 3, axis=0)
        arcs = np.abs(np.sin(np.arange(len(edge)) * np.pi / 6))[:, None] ** 0.7
        strip = surface([edge + downward * (0.3 + 1.2 * arcs), edge - downward * 0.8], closed=True)
        return hung(trim(strip.inflated(0.7), color))

    def fur(self, color, radius=6) -> Mesh:
        return hung(trim(fur_roll(self.ring(1), radius), color))

    def dotted_with(self, ornament: Mesh, share, every=2) -> Mesh:
        """An ornament on the crest of some of the folds."""
        places = self.ring(share)[:: every * COLUMNS_A_FOLD]
        turns = np.degrees(np.arctan2(places[:, 0], places[:, 2]))
        return hung(merge(ornament.moved((0, 0, 2)).rotated(-15, turn).moved(at) for turn, at in zip(turns, places)))


def tiers(hems, radii, colors, **cut) -> Mesh:
    """Flounces from the lowest up, each over the top of the one before."""
    pieces = []
    for layer, (hem, radius, color) in enumerate(zip(hems, radii, colors)):
        hidden = (TOP - hems[layer + 1] - 12 - cut.get("scallop", 0)) / (TOP - hem) if layer + 1 < len(hems) else 0
        pieces.append(Skirt(hem, radius, layer=layer, **cut).cloth(color, max(hidden, 0), rows=4 if hidden else 6))
    return merge(pieces)


def hung(mesh: Mesh) -> Mesh:
    """Follows the waist at the top, and the nearest two of the skirt's hinges below the hips."""
    x, y, z = mesh.positions.T
    count = len(bones.SKIRT)
    around = np.arctan2(x, -z) / (2 * np.pi) * count
    swinging = smoothstep(388, 335, y)
    weights = {bone: weight * (1 - swinging) for bone, weight in chain(y, bones.PELVIS, SPINE_HANDOVERS[:1]).items()}
    for number, bone in enumerate(bones.SKIRT):
        weights[bone] = swinging * (1 - np.abs((around - number + count / 2) % count - count / 2)).clip(0)
    return replace(mesh, weights=weights)
