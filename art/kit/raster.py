"""A small renderer for icons and portraits. It needs no graphics driver and gives the same bytes every time."""

from __future__ import annotations

from dataclasses import dataclass

import numpy as np
from PIL import Image

from art.kit import shading
from art.kit.mesh import Mesh, euler, unit

MARGIN = 1.06  # room around what is framed automatically


@dataclass
class Coverage:
    """The points at which a mesh's triangles cover pixels."""

    pixels: np.ndarray
    depths: np.ndarray
    corners: np.ndarray  # three vertices for each point
    shares: np.ndarray  # the share of each of them
    front: np.ndarray

    def where(self, chosen) -> Coverage:
        return Coverage(*(values[chosen] for values in vars(self).values()))

    def blend(self, attribute):
        return np.einsum("nk,nkc->nc", self.shares, attribute[self.corners])


def render(parts, size, yaw=0.0, pitch=0.0, centre=None, height=None, samples=3) -> Image.Image:
    """Draws (mesh, material) pairs without perspective on a transparent picture of `size` (one number or two).

    A material is laid out as in a material file, but its textures are pictures. At `yaw` 0 the camera faces a
    character; it walks toward +X as `yaw` grows, and looks down as `pitch` grows. The picture shows `height` around
    `centre`, or else everything.
    """
    size = np.broadcast_to(size, 2)
    width, rows = size * samples
    view = euler(pitch, 180 + yaw).as_matrix().T
    parts = [(mesh.transformed(view), material) for mesh, material in parts]
    middle, height = _framing(parts, size) if centre is None else (view @ centre, height)
    scale = rows / height
    screens = [(mesh.positions - middle) * (scale, -scale, 1) + (width / 2, rows / 2, 0) for mesh, _ in parts]
    covers = [_cover(screen, mesh.triangles, width, rows) for screen, (mesh, _) in zip(screens, parts)]

    nearest = np.full(width * rows, np.inf)
    picture = np.zeros((width * rows, 4))
    for cover, (mesh, material) in sorted(zip(covers, parts), key=lambda pair: shading.is_blended(pair[1][1])):
        cover = cover.where((cover.depths < nearest[cover.pixels]) & (cover.front | shading.is_two_sided(material)))
        layers = _layers(cover)
        if not shading.is_blended(material):
            layers = layers[:1]
            nearest[cover.pixels[layers[0]]] = cover.depths[layers[0]]
        for layer in reversed(layers):
            _paint(picture, cover.where(layer), mesh, material)
    return _shrunk(picture.reshape(size[1], samples, size[0], samples, 4))


def _framing(parts, size):
    positions = np.concatenate([mesh.positions for mesh, _ in parts])
    low, high = positions.min(axis=0), positions.max(axis=0)
    return (low + high) / 2, MARGIN * max((high - low)[:2] * (size[1] / size[0], 1))


def _runs(lengths):
    """For runs of these lengths laid end to end: each element's run, and its place in that run."""
    run = np.repeat(np.arange(len(lengths)), lengths)
    return run, np.arange(len(run)) - (np.cumsum(lengths) - lengths)[run]


def _cover(screen, triangles, width, rows) -> Coverage:
    """Scans the triangles row by row."""
    corners = screen[triangles][..., :2]
    following, last = np.roll(corners, -1, axis=1), np.roll(corners, -2, axis=1)
    area = np.cross(following, last).sum(axis=1)
    # A corner's share at (x, y) is a x + b y + c.
    divisor = np.where(area == 0, 1, area)[:, None]
    a, b = (following - last)[..., 1] / divisor, (last - following)[..., 0] / divisor
    c = np.cross(following, last) / divisor

    top, bottom = (np.ceil(y - 0.5).clip(0, rows).astype(int) for y in (corners[..., 1].min(1), corners[..., 1].max(1)))
    triangle, row = _runs((bottom - top) * (area != 0))
    y = top[triangle] + row
    slope, start = a[triangle], b[triangle] * (y[:, None] + 0.5) + c[triangle]
    crossing = np.ceil(-start / np.where(slope == 0, 1, slope) - 0.5).clip(0, width).astype(int)
    left, right = np.where(slope > 0, crossing, 0).max(axis=1), np.where(slope < 0, crossing, width).min(axis=1)

    span, column = _runs(np.maximum(right - left, 0))
    x = left[span] + column
    shares = slope[span] * (x[:, None] + 0.5) + start[span]
    vertices = triangles[triangle[span]]
    depths = (shares * screen[vertices, 2]).sum(axis=1)
    return Coverage(y[span] * width + x, depths, vertices, shares, area[triangle[span]] > 0)


def _layers(cover: Coverage):
    """Sorts the points into layers that cover each pixel at most once, the nearest first."""
    order = np.lexsort((cover.depths, cover.pixels))
    _, rank = _runs(np.unique(cover.pixels, return_counts=True)[1])
    return [order[rank == layer] for layer in range(rank.max(initial=0) + 1)]


def _paint(picture, cover: Coverage, mesh: Mesh, material):
    colors = np.ones((len(mesh), 4)) if mesh.colors is None else mesh.colors
    points = shading.Points(cover.blend(mesh.uvs), unit(cover.blend(mesh.normals)), cover.blend(colors), cover.front)
    color, alpha = shading.shade(points, material)
    premultiplied = np.c_[color.clip(0, 1), np.ones(len(color))] * alpha
    picture[cover.pixels] = premultiplied + picture[cover.pixels] * (1 - alpha)


def _shrunk(samples) -> Image.Image:
    pixels = samples.mean(axis=(1, 3))
    pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
    return Image.fromarray(np.round(pixels * 255).astype(np.uint8))
