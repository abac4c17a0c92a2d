"""Small solids that sets and props share."""

from dataclasses import replace

import numpy as np

from art.kit.mesh import Mesh, cushion, ellipsoid, lathe, merge, quad, rgba, smoothstep, surface


def heart_outline(size, count=20):
    """`size` wide, around the origin."""
    t = np.linspace(0, 2 * np.pi, count, endpoint=False)
    height = 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t)
    return np.c_[16 * np.sin(t) ** 3, height + 2] * size / 32


def star_outline(size, points=5, waist=0.52):
    angles = np.arange(2 * points) * np.pi / points
    radii = np.tile([1, waist], points) * size / 2
    return np.c_[np.sin(angles) * radii, np.cos(angles) * radii]


def arch_outline(radius, height, round_points, straight_points):
    """A doorway that stands on y = 0, from its foot at +X over the top to the other foot."""
    spring = height - radius
    angles = np.linspace(0, np.pi, round_points)
    jamb = np.c_[np.full(straight_points, radius), np.linspace(0, spring, straight_points, endpoint=False)]
    return np.r_[jamb, np.c_[np.cos(angles) * radius, spring + np.sin(angles) * radius], jamb[::-1] * (-1, 1)]


def rounded_outline(width, height, corner):
    """A rectangle with round corners, around the origin."""
    arc = np.linspace(0, np.pi / 2, 5)
    quarter = np.c_[np.cos(arc), np.sin(arc)] * corner + (width / 2 - corner, height / 2 - corner)
    half = np.r_[quarter, quarter[::-1] * (-1, 1)]
    return np.r_[half, -half]


def heart(size, color, count=20, steps=2) -> Mesh:
    """Plump, upright and facing +Z."""
    return cushion(heart_outline(size, count), size * 0.4, steps).colored(color)


def star(size, color) -> Mesh:
    """Faceted, upright and facing +Z."""
    return cushion(star_outline(size), size * 0.32, 1).faceted().colored(color)


def ball(radii, color, at=(0, 0, 0), sides=12) -> Mesh:
    return ellipsoid(radii, sides, max(3, sides * 2 // 3)).colored(color).moved(at)


def turned(color, profile, sides=16) -> Mesh:
    return lathe(profile, sides).colored(color)


def rod(color, bottom, top, radius, top_radius=None, sides=16) -> Mesh:
    """A piece of the Y axis with softened ends."""
    top_radius = radius if top_radius is None else top_radius
    bevel = min(radius, top_radius, top - bottom) * 0.35
    foot = [(0, bottom), (radius - bevel, bottom), (radius, bottom + bevel), (radius, bottom + 1.3 * bevel)]
    crown = [(top_radius, top - 1.3 * bevel), (top_radius, top - bevel), (top_radius - bevel, top), (0, top)]
    return turned(color, foot + crown, sides)


def blossom(size, color, heart_color, sides=8) -> Mesh:
    """Five petals facing +Z."""
    petal = ball(np.array([0.2, 0.26, 0.08]) * size, color, (0, size * 0.26, 0), sides)
    return merge([petal.rotated(roll=72 * turn) for turn in range(5)] + [ball(size * 0.14, heart_color, sides=sides)])


def card(width, height) -> Mesh:
    """A picture that stands on y = 0 and faces +Z."""
    return quad(width, height).moved((0, height / 2, 0))


def plate(outline) -> Mesh:
    """A flat shape facing +Z, from an (x, y) outline that is wholly visible from the origin."""
    rim = np.c_[outline, np.zeros(len(outline))]
    mesh = surface([rim * 0, rim], closed=True)
    return mesh if mesh.normals[:, 2].mean() > 0 else mesh.flipped()


def floor(xs, zs) -> Mesh:
    """A grid facing up, over rising `xs` and `zs`."""
    return surface([[(x, 0, z) for x in xs] for z in zs])


def projected(mesh: Mesh, left, bottom, right, top) -> Mesh:
    """Textured as seen from +Z, where the picture's left edge is at the larger x."""
    return replace(mesh, uvs=(mesh.positions[:, :2] - (left, bottom)) / (right - left, top - bottom))


def graded(mesh: Mesh, low_color, high_color, low, high) -> Mesh:
    """Coloured by height."""
    share = smoothstep(low, high, mesh.positions[:, 1])[:, None]
    return replace(mesh, colors=np.array(rgba(low_color)) * (1 - share) + np.array(rgba(high_color)) * share)
