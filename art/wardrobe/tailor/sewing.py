"""What all garments are made with: cutting cloth from the figure, finishing its edges and sewing things on."""

from dataclasses import replace
from functools import cache
from typing import NamedTuple

import numpy as np
from scipy.interpolate import LinearNDInterpolator
from scipy.spatial import cKDTree

from art.heroine.figure import arm_share, figure
from art.kit.mesh import Mesh, merge, rgba, surface, tube, unit
from art.kit.surgery import borders, cut

STITCH = 5  # the length of a segment of piping
SHADOW = (0.2, 0.28, 0.16, 0)  # what deep shade takes from each channel


def trim(mesh: Mesh, color) -> Mesh:
    """In a colour of its own, which shows no fabric and takes no dye. Without a colour it stays cloth."""
    return mesh.colored((*rgba(color)[:3], 0)) if color else mesh


def shaded(mesh: Mesh, depth) -> Mesh:
    """Darker and a little cooler where `depth` is 1: in folds and under flounces."""
    colors = np.ones((len(mesh), 4)) if mesh.colors is None else mesh.colors
    return replace(mesh, colors=colors * (1 - np.outer(depth, SHADOW)))


def cloth(*fields) -> Mesh:
    """The part of the figure where each function of a mesh is positive."""
    mesh = figure()
    for field in fields:
        mesh = cut(mesh, field(mesh))
    return mesh


def above(height):
    return lambda mesh: mesh.positions[:, 1] - height


def below(height):
    return lambda mesh: height - mesh.positions[:, 1]


def not_arms(mesh):
    return 0.5 - arm_share(mesh)


def sewn_on(piece: Mesh, base: Mesh | None = None) -> Mesh:
    """Moves with the nearest part of `base`, or of the figure."""
    base = base or figure()
    distances, nearest = cKDTree(base.positions).query(piece.positions, k=4)
    pull = 1 / (distances + 0.1) ** 2
    pull /= pull.sum(axis=1, keepdims=True)
    return replace(piece, weights={bone: (weight[nearest] * pull).sum(axis=1) for bone, weight in base.weights.items()})


def _along_loop(points, values, count):
    """Values given at a loop's points, at `count` evenly spaced places instead."""
    lengths = np.linalg.norm(points - np.roll(points, 1, axis=0), axis=1).cumsum()
    places = np.linspace(0, lengths[-1], count, endpoint=False)
    return np.transpose([np.interp(places, lengths, column, period=lengths[-1]) for column in values.T])


class Edge(NamedTuple):
    """Evenly spaced places along an open edge of a mesh, with its normals and its bones' weights there."""

    points: np.ndarray
    normals: np.ndarray
    weights: dict[str, np.ndarray]

    def sew(self, trim_mesh: Mesh, rows_along: bool) -> Mesh:
        """Gives a trim made of rings along the edge the edge's own weights, so that it never strays from it.
        Its vertices run around each ring, ring after ring: rings across the edge when `rows_along` is false."""
        closed = {bone: np.append(weight, weight[:1]) for bone, weight in self.weights.items()}
        rings = len(trim_mesh) // (len(self.points) + 1)
        spread = (lambda weight: np.tile(weight, rings)) if rows_along else (lambda weight: np.repeat(weight, rings))
        return replace(trim_mesh, weights={bone: spread(weight) for bone, weight in closed.items()})


def edges(mesh: Mesh, spacing, between=(0, 1000)):
    """Each open edge whose middle lies between two heights."""
    for loop in borders(mesh):
        points = mesh.positions[loop]
        if between[0] < points[:, 1].mean() < between[1]:
            count = max(12, round(np.linalg.norm(np.diff(points, axis=0), axis=1).sum() / spacing))
            weights = {bone: _along_loop(points, weight[loop, None], count)[:, 0] for bone, weight in mesh.weights.items()}
            yield Edge(_along_loop(points, points, count), unit(_along_loop(points, mesh.normals[loop], count)), weights)


def piping(mesh: Mesh, color, radius=1.2, between=(0, 1000)) -> Mesh:
    cords = [edge.sew(_cord(edge.points, edge.normals, radius), True) for edge in edges(mesh, STITCH, between)]
    return trim(merge(cords), color)


def _cord(points, normals, radius):
    sideways = np.cross(normals, unit(np.roll(points, -1, axis=0) - np.roll(points, 1, axis=0)))
    rows = [points + side * radius for side in (normals, sideways, -normals, -sideways, normals)]
    return facing(surface(rows, closed=True), normals[0])


def fur_roll(path, radius) -> Mesh:
    """A soft, lumpy ring along a closed path."""
    lumps = radius * (1 + 0.11 * np.resize([1, -1, 0.3], len(path)))
    return tube(path, lumps, sides=7, closed=True)


def fur(mesh: Mesh, color, radius, between=(0, 1000)) -> Mesh:
    rolls = [
        edge.sew(fur_roll(edge.points + edge.normals * radius / 3, radius), False)
        for edge in edges(mesh, radius, between)
    ]
    return trim(merge(rolls), color)


def frill(mesh: Mesh, color, width, between) -> Mesh:
    """A wavy flounce that hangs from an edge."""
    flounces = []
    for edge in edges(mesh, 2.6, between):
        points, normals = edge.points, edge.normals
        outward = unit(normals * (1, 0.4, 1))
        hanging = unit((0, -1, 0) + normals * normals[:, 1:2])
        wave = np.sin(np.linspace(0, 2 * np.pi * (len(points) // 5), len(points), endpoint=False))[:, None]
        rows = [
            points + hanging * width * share + outward * (4 * np.sqrt(share) + 1.7 * wave * share)
            for share in (1, 0.4, 0)
        ]
        flounce = facing(surface(rows, closed=True), normals[0])
        flounces.append(edge.sew(replace(flounce, uvs=flounce.uvs * (2.6 * len(points), width)), True))
    return trim(merge(flounces), color)


def facing(mesh: Mesh, direction) -> Mesh:
    """Turned so that the front at its first vertex looks that way."""
    return mesh if mesh.normals[0] @ direction > 0 else mesh.flipped()


@cache
def _front_depths():
    body = figure()
    front = (body.normals[:, 2] > 0.05) & (arm_share(body) < 0.5)
    return LinearNDInterpolator(body.positions[front, :2], body.positions[front, 2], fill_value=0)


def front_z(x, y):
    """Where the front of the figure is."""
    return _front_depths()(x, y)


def on_front(piece: Mesh, x, y, clearance=3.0) -> Mesh:
    """Lays something that faces +Z on the front of the figure, bent to its shape."""
    piece = piece.moved((x, y, clearance))
    depths = front_z(*piece.positions[:, :2].T)
    return sewn_on(piece.moved(np.outer(depths, (0, 0, 1))).smoothed())


def printed_flat(piece: Mesh) -> Mesh:
    """Shows the fabric undistorted from the front."""
    return replace(piece, uvs=piece.positions[:, :2])
