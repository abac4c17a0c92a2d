"""Light for the night sets: baked into vertex colours, or added by glowing cards."""

from dataclasses import replace

import numpy as np

from art.kit.mesh import Mesh, merge, quad, rgba, smoothstep, surface, unit

KEY = unit((0.0, 0.65, 0.75))
WARM = np.array([1.03, 1.0, 0.98])
SHADOW = np.array([0.72, 0.6, 0.84])

GLOW_TEXTURE = "stage/glow"
HALO, SPARKLE, RAY = (0, 0.5, 0.5, 1), (0.5, 0.5, 1, 1), (0, 0, 0.5, 0.5)


def tinted(mesh: Mesh, factors) -> Mesh:
    """Multiplies the colours by one RGB triple, or by one for each vertex."""
    colors = np.ones((len(mesh), 4)) if mesh.colors is None else mesh.colors.copy()
    colors[:, :3] *= factors
    return replace(mesh, colors=colors)


def shaded(mesh: Mesh, key=KEY) -> Mesh:
    """Soft wrap light with lilac shadows."""
    light = smoothstep(-0.6, 0.8, mesh.normals @ unit(key))[:, None]
    return tinted(mesh, SHADOW * (1 - light) + WARM * light)


def pooled(mesh: Mesh, dusk, pools) -> Mesh:
    """A floor in the colour `dusk`, but for pools of light given as (x, z, radius)."""
    darkness = np.ones(len(mesh))
    for x, z, radius in pools:
        darkness *= smoothstep(0, radius, np.linalg.norm(mesh.positions[:, ::2] - (x, z), axis=1))
    return tinted(mesh, 1 + np.outer(darkness, np.array(rgba(dusk)[:3]) - 1))


def halo(size, color, at=(0, 0, 0), picture=HALO) -> Mesh:
    """A glow that faces +Z."""
    return quad(size, size).mapped(*picture).colored(color).moved(at)


def ray(length, start_width, end_width, color, steps=6) -> Mesh:
    """A shaft of light that rises from the origin, fading as it goes, and faces +Z."""
    widths, heights = np.linspace(start_width, end_width, steps), np.linspace(0, length, steps)
    rows = [[(width * side, y, 0) for side in (0.5, 0, -0.5)] for width, y in zip(widths, heights)]
    return surface(rows).mapped(*RAY).colored(color)


def twinkles(places, size, color, channels) -> Mesh:
    """Sparkles that have no size until a morph channel opens them; they take the channels in turn."""
    sparkles = []
    for index, place in enumerate(places):
        sparkle = halo(size, color, picture=SPARKLE)
        opening = {channels[index % len(channels)]: sparkle.positions}
        sparkles.append(replace(sparkle, positions=np.zeros((len(sparkle), 3)) + place, morphs=opening))
    return merge(sparkles)
