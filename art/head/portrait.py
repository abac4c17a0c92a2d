"""Zuli's head for the icon renderer, and the close-ups that the icons of make-up are cut from."""

from dataclasses import replace

import numpy as np
from PIL import Image

from art.head import complexion, eyes, face, lashes, locks
from art.head.canvas import as_picture
from art.head.expression import RESTING_WEIGHTS
from art.kit import raster
from art.kit.mesh import Mesh, smoothstep

BASIC_BROWS, BASIC_IRIS, BASIC_LASHES = "soft", "ocean", "natural"
ICON_TEXELS = 160
ICON_ROUNDNESS = 4  # the exponent of a close-up's outline


def posed(mesh: Mesh, weights) -> Mesh:
    weights = RESTING_WEIGHTS | weights
    offsets = sum(weight * mesh.morphs[channel] for channel, weight in weights.items() if channel in mesh.morphs)
    return replace(mesh, positions=mesh.positions + offsets, morphs={})


def head(brows=BASIC_BROWS, iris=BASIC_IRIS, lash_style=BASIC_LASHES, makeup=None, **weights):
    """The (mesh, material) pairs of the bare head, with a picture laid over the skin and morph channels set."""
    layers = {"_SkinTex": complexion.skin(), "_BrowTex": complexion.brows(brows), "_PaintTex": makeup}
    parts = [
        (face.mesh(), "Glimmora/Face", layers),
        (eyes.mesh(), "Glimmora/Eye", {"_MainTex": eyes.texture(iris)}),
        (lashes.mesh(), "Glimmora/Lash", {"_MainTex": lashes.texture(lash_style)}),
    ]
    return [(posed(mesh, weights), {"shader": shader, "textures": textures}) for mesh, shader, textures in parts]


def hair(mesh: Mesh, color):
    return mesh, {"shader": "Glimmora/Hair", "textures": {"_MainTex": locks.strands()}, "colors": {"_Color": color}}


def close_up(parts, centre, height, yaw=0) -> Image.Image:
    """A part of the head on a tile with round corners."""
    picture = np.asarray(raster.render(parts, ICON_TEXELS, yaw, centre=centre, height=height)) / 255
    ticks = abs(np.linspace(-1, 1, ICON_TEXELS)) ** ICON_ROUNDNESS
    picture[..., 3] *= smoothstep(0.98, 0.95, np.add.outer(ticks, ticks) ** (1 / ICON_ROUNDNESS))
    return as_picture(picture)
