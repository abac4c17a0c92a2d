"""The face as the spa shows it: blemished at the start, and under a mask later."""

import io
import zipfile
from pathlib import Path

import numpy as np
from PIL import Image

EXPANSION_FILE = "expansion/main.1.org.glimmora.game.obb"
CANVAS_TEXELS = 1024
# Where the spa puts its ten pimples, as (u, v) on the face's texture.
PIMPLES = [
    (0.431640625, 0.15625), (0.390625, 0.2421875), (0.5546875, 0.234375), (0.296875, 0.251953125),
    (0.26953125, 0.306640625), (0.505859375, 0.306640625), (0.58203125, 0.296875), (0.412109375, 0.359375),
    (0.392578125, 0.51171875), (0.47265625, 0.53125),
]


def _picture(expansion, name):
    return Image.open(io.BytesIO(expansion.read(f"{name}.png"))).convert("RGBA")


def _premultiplied(picture):
    texels = np.asarray(picture, float)
    texels[..., :3] *= texels[..., 3:] / 255
    return Image.fromarray(texels.round().astype(np.uint8))


def canvases(share: Path, folder: Path):
    """Writes the blemished canvas and the masked one, premultiplied as the paint kit leaves them."""
    with zipfile.ZipFile(share / EXPANSION_FILE) as expansion:
        blemished = Image.new("RGBA", (CANVAS_TEXELS, CANVAS_TEXELS))
        for layer in ("Spa/ball_pen_001", "Spa/concealer_001"):
            blemished.alpha_composite(_picture(expansion, layer).resize(blemished.size))
        pimple = _picture(expansion, "Spa/pimple_002")
        for u, v in PIMPLES:
            corner = (round(u * CANVAS_TEXELS - pimple.width / 2), round((1 - v) * CANVAS_TEXELS - pimple.height / 2))
            blemished.alpha_composite(pimple, corner)
        masked = _picture(expansion, "Spa/mask_001").resize(blemished.size)
    paths = {"blemished": folder / "canvas_blemished.png", "masked": folder / "canvas_masked.png"}
    _premultiplied(blemished).save(paths["blemished"])
    _premultiplied(masked).save(paths["masked"])
    return paths
