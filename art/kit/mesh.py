"""Triangle meshes in game space, and the shapes that models are put together from."""

from __future__ import annotations

from dataclasses import dataclass, field, replace

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.spatial.transform import Rotation

WELD_DISTANCE = 1e-6


def unit(vectors):
    """The vectors at length one; a zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def smoothstep(start, end, value):
    """Eases from 0 at `start` to 1 at `end`, which may lie either way round."""
    t = np.clip((np.asarray(value, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def euler(pitch=0.0, yaw=0.0, roll=0.0) -> Rotation:
    """The game's Euler angles: degrees, applied Z, then X, then Y."""
    return Rotation.from_euler("zxy", [roll, pitch, yaw], degrees=True)


def rgba(color):
    """Four floats from "#rrggbb", "#rrggbbaa" or three or four floats."""
    if isinstance(color, str):
        color = [channel / 255 for channel in bytes.fromhex(color.lstrip("#"))]
    return [float(channel) for channel in (*color, 1.0)[:4]]


@dataclass
class Mesh:
    """Operations return a new mesh. Normals that are left out are worked out smooth."""

    positions: np.ndarray
    triangles: np.ndarray
    uvs: np.ndarray | None = None
    normals: np.ndarray | None = None
    colors: np.ndarray | None = None
    weights: dict[str, np.ndarray] = field(default_factory=dict)  # bone name: a weight for each vertex
    morphs: dict[str, np.ndarray] = field(default_factory=dict)  # channel name: an offset for each vertex

    def __post_init__(self):
        self.positions = np.asarray(self.positions, float).reshape(-1, 3)
        self.triangles = np.asarray(self.triangles, int).reshape(-1, 3)
        self.uvs = np.zeros((len(self), 2)) if self.uvs is None else np.asarray(self.uvs, float).reshape(-1, 2)
        if self.normals is None:
            self.normals = smooth_normals(self.positions, self.triangles)

    def __len__(self):
        return len(self.positions)

    def moved(self, offset) -> Mesh:
        return replace(self, positions=self.positions + offset)

    def transformed(self, matrix) -> Mesh:
        """Applies a 3 x 3 matrix; front faces stay in front when it mirrors."""
        return replace(
            self,
            positions=self.positions @ matrix.T,
            normals=unit(self.normals @ np.linalg.inv(matrix)),
            triangles=self.triangles if np.linalg.det(matrix) > 0 else self.triangles[:, ::-1],
            morphs={name: offsets @ matrix.T for name, offsets in self.morphs.items()},
        )

    def rotated(self, pitch=0.0, yaw=0.0, roll=0.0) -> Mesh:
        return self.transformed(euler(pitch, yaw, roll).as_matrix())

    def scaled(self, factor) -> Mesh:
        return self.transformed(np.diag(np.broadcast_to(factor, 3).astype(float)))

    def mirrored(self) -> Mesh:
        """The twin across x = 0, bound to the bones of the other side."""
        weights = {other_side(bone): weight for bone, weight in self.weights.items()}
        return replace(self.scaled((-1, 1, 1)), weights=weights)

    def paired(self) -> Mesh:
        """The mesh together with its twin."""
        return merge([self, self.mirrored()])

    def flipped(self) -> Mesh:
        """Turned inside out."""
        return replace(self, triangles=self.triangles[:, ::-1], normals=-self.normals)

    def inflated(self, distance) -> Mesh:
        """Pushed out along the normals, by one distance or by one for each vertex."""
        return self.moved(self.normals * np.reshape(distance, (-1, 1)))

    def smoothed(self) -> Mesh:
        """With fresh normals that run smoothly over seams."""
        return replace(self, normals=None)

    def faceted(self) -> Mesh:
        """With a flat normal for every triangle."""
        loose = self._picked(self.triangles.ravel(), np.arange(self.triangles.size))
        return replace(loose, normals=np.repeat(unit(_face_normals(self.positions, self.triangles)), 3, axis=0))

    def colored(self, color) -> Mesh:
        return replace(self, colors=np.tile(rgba(color), (len(self), 1)))

    def mapped(self, left, bottom, right, top) -> Mesh:
        """Fits the unit square of texture coordinates into a rectangle of the texture."""
        return replace(self, uvs=self.uvs * (right - left, top - bottom) + (left, bottom))

    def bound(self, bone: str) -> Mesh:
        """Following one bone rigidly."""
        return replace(self, weights={bone: np.ones(len(self))})

    def kept(self, triangle_mask) -> Mesh:
        """Only the chosen triangles, and the vertices that they use."""
        used, triangles = np.unique(self.triangles[triangle_mask], return_inverse=True)
        return self._picked(used, triangles)

    def _picked(self, vertices, triangles) -> Mesh:
        return Mesh(
            self.positions[vertices],
            triangles,
            self.uvs[vertices],
            self.normals[vertices],
            None if self.colors is None else self.colors[vertices],
            {bone: weight[vertices] for bone, weight in self.weights.items()},
            {name: offsets[vertices] for name, offsets in self.morphs.items()},
        )


def other_side(bone: str) -> str:
    """The name of the matching bone on the other side of the body."""
    return " ".join({"L": "R", "R": "L"}.get(word, word) for word in bone.split(" "))


def _face_normals(positions, triangles):
    a, b, c = positions[triangles.T]
    return np.cross(b - a, c - a)


def welded(positions):
    """For each vertex, the first vertex that lies in the same place."""
    cells = np.round(positions / WELD_DISTANCE).astype(np.int64)
    _, firsts, places = np.unique(cells, axis=0, return_index=True, return_inverse=True)
    return firsts[places.ravel()]


def smooth_normals(positions, triangles):
    """Area-weighted normals; vertices in the same place share one."""
    places = welded(positions)
    sums = np.zeros_like(positions)
    np.add.at(sums, places[triangles], _face_normals(positions, triangles)[:, None])
    normals = unit(sums[places])
    normals[np.linalg.norm(normals, axis=1) < 0.5] = (0, 1, 0)
    return normals


def merge(meshes) -> Mesh:
    """One mesh of many. What a part lacks is filled in: white, no weight, no morph."""
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh) for mesh in meshes])

    def joined(tables, shape):
        names = dict.fromkeys(name for table in tables for name in table)
        blanks = [np.zeros((len(mesh), *shape)) for mesh in meshes]
        return {name: np.concatenate([t.get(name, blank) for t, blank in zip(tables, blanks)]) for name in names}

    colors = None
    if any(mesh.colors is not None for mesh in meshes):
        colors = np.concatenate([np.ones((len(mesh), 4)) if mesh.colors is None else mesh.colors for mesh in meshes])
    return Mesh(
        np.concatenate([mesh.positions for mesh in meshes]),
        np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
        np.concatenate([mesh.uvs for mesh in meshes]),
        np.concatenate([mesh.normals for mesh in meshes]),
        colors,
        joined([mesh.weights for mesh in meshes], ()),
        joined([mesh.morphs for mesh in meshes], (3,)),
    )


def spline(points, count, closed=False):
    """`count` samples of a smooth curve through points of any dimension."""
    points = np.asarray(points, float)
    if closed:
        points = np.concatenate([points, points[:1]])
    knots = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1) ** 0.5)])
    curve = CubicSpline(knots, points, bc_type="periodic" if closed else "natural")
    return curve(np.linspace(0, knots[-1], count, endpoint=not closed))


def surface(points, closed=False) -> Mesh:
    """A sheet through a grid [row][column]. Seen from the front, rows (v) run up and columns (u) to the right."""
    points = np.asarray(points, float)
    if closed:
        points = np.concatenate([points, points[:, :1]], axis=1)
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    triangles = np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)
    positions = points.reshape(-1, 3)
    has_area = np.linalg.norm(_face_normals(positions, triangles), axis=1) > WELD_DISTANCE**2
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows)), axis=-1)
    return Mesh(positions, triangles[has_area], uvs)


def loft(rings, caps=False) -> Mesh:
    """A skin over rings of equally many points, facing outward whichever way round they run."""
    rings = np.asarray(rings, float)
    centres = np.broadcast_to(rings.mean(axis=1, keepdims=True), rings.shape)
    solid = surface(np.concatenate([centres[:1], rings, centres[-1:]]), closed=True)
    volume = np.sum(solid.positions[solid.triangles[:, 0]] * _face_normals(solid.positions, solid.triangles))
    mesh = surface(rings, closed=True)
    if caps:
        start, end = surface([centres[0], rings[0]], closed=True), surface([rings[-1], centres[-1]], closed=True)
        mesh = merge([mesh, start.mapped(0, 0, 1, 0), end.mapped(0, 1, 1, 1)])
    return mesh if volume >= 0 else mesh.flipped()


def circle(sides):
    """Points around the Y axis, from the back over +X, so that u = 0.5 faces +Z."""
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    return np.stack([np.sin(angles), np.zeros(sides), -np.cos(angles)], axis=1)


def lathe(profile, sides=24) -> Mesh:
    """Turns (radius, y) points about the Y axis. A rising profile faces outward; a radius of 0 closes it."""
    ring = circle(sides)
    return surface([ring * radius + (0, y, 0) for radius, y in profile], closed=True)


def tube(path, radius, sides=8, closed=False, caps=False, up=(0, 1, 0)) -> Mesh:
    """A tube along a path. `radius` is one number, one for each point, or a (sideways, up) pair for each point."""
    path = np.asarray(path, float)
    radii = np.asarray(radius, float)
    radii = np.broadcast_to(radii[:, None] if radii.ndim == 1 else radii, (len(path), 2))
    tangents = unit(np.roll(path, -1, axis=0) - np.roll(path, 1, axis=0) if closed else np.gradient(path, axis=0))
    normal = unit(up) if abs(unit(up) @ tangents[0]) < 0.99 else np.roll(unit(up), 1)
    around = circle(sides)
    rings = []
    for point, tangent, (width, height) in zip(path, tangents, radii):
        normal = unit(normal - tangent * (normal @ tangent))
        sideways = np.cross(tangent, normal)
        rings.append(point + around[:, :1] * sideways * width + around[:, 2:] * normal * height)
    return surface(rings + rings[:1], closed=True) if closed else loft(rings, caps)


def ellipsoid(radii, sides=16, rings=10) -> Mesh:
    angles = np.linspace(0, np.pi, rings + 1)
    sphere = lathe(zip(np.sin(angles), -np.cos(angles)), sides)
    return replace(sphere, normals=unit(sphere.positions)).scaled(radii)


def cylinder(radius, height, sides=24) -> Mesh:
    """Standing on y = 0, with flat ends."""
    return loft([circle(sides) * radius, circle(sides) * radius + (0, height, 0)], caps=True)


def torus(radius, thickness, sides=24, tube_sides=8) -> Mesh:
    """Lying flat around the Y axis; `thickness` is the radius of its tube."""
    return tube(circle(sides) * radius, thickness, tube_sides, closed=True)


def quad(width, height) -> Mesh:
    """Centred, facing +Z, showing the whole texture the right way round."""
    return surface([[(x * width, y * height, 0) for x in (0.5, -0.5)] for y in (-0.5, 0.5)])


def box(size) -> Mesh:
    """Centred, with the whole texture on every side."""
    return _cube_of(quad(1, 1).moved((0, 0, 0.5))).scaled(size)


def rounded_box(size, radius, steps=2) -> Mesh:
    """Centred; each edge is rounded in twice `steps` strips."""
    bend = 1 + np.tan(np.linspace(0, np.pi / 4, steps + 1))
    ticks = np.concatenate([-bend[::-1], bend])
    cube = _cube_of(surface([[(-x, y, 2) for x in ticks] for y in ticks]))
    core = np.clip(cube.positions, -1, 1)
    normals = unit(cube.positions - core)
    return replace(cube, positions=core * (np.asarray(size) / 2 - radius) + normals * radius, normals=normals)


def _cube_of(front: Mesh) -> Mesh:
    turns = [(0, 0), (0, 90), (0, 180), (0, 270), (90, 0), (-90, 0)]
    return merge(front.rotated(pitch, yaw) for pitch, yaw in turns)


def cushion(outline, thickness, steps=3) -> Mesh:
    """A plump solid from an (x, y) outline that is wholly visible from the origin: a heart, a star, a petal."""
    outline = np.asarray(outline, float)
    angles = np.linspace(-np.pi / 2, np.pi / 2, 2 * steps + 1)
    return loft([np.c_[outline * np.cos(a), np.full(len(outline), np.sin(a) * thickness / 2)] for a in angles])
