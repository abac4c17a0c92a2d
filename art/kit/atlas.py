"""Packs sprites into a texture and describes them in an atlas file."""

import json
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image
from scipy import ndimage

from art.kit import svg

UI_SCALE = 1.5  # Texels to the UI unit: sharp on a screen 1080 high.
PADDING = 4
SHEET_WIDTHS = (256, 512, 1024, 2048, 4096)


class Sprite(NamedTuple):
    """A drawing around the origin. Sizes are UI units; `border` (left, right, top, bottom) makes a nine-slice."""

    drawing: object
    width: float
    height: float
    border: tuple | None = None


def bleed(image):
    """Gives clear texels the nearest visible colour, so that filtering leaves no dark fringe."""
    texels = np.array(image.convert("RGBA"))
    clear = texels[..., 3] == 0
    if clear.any() and not clear.all():
        rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
        texels[..., :3] = texels[rows, columns, :3]
    return Image.fromarray(texels)


def write_sprite(file: Path, sprite, scale=UI_SCALE):
    """Writes one sprite as a texture of its own."""
    svg.save(_picture(sprite, scale), file)


def pack(pictures):
    """Lays out a dict of images. Returns the sheet and each one's [x, y, width, height] on it."""
    cells = {name: (image.width + 2 * PADDING, image.height + 2 * PADDING) for name, image in pictures.items()}
    widest = max(width for width, _ in cells.values())
    layouts = [_shelve(cells, width) for width in SHEET_WIDTHS if width >= widest]
    size, corners = min(layouts, key=lambda layout: max(layout[0]))
    sheet = Image.new("RGBA", size)
    for name, image in pictures.items():
        margins = ((PADDING, PADDING), (PADDING, PADDING), (0, 0))
        sheet.paste(Image.fromarray(np.pad(np.array(image), margins, mode="edge")), corners[name])
    return sheet, {name: [x + PADDING, y + PADDING, *pictures[name].size] for name, (x, y) in corners.items()}


def write_atlas(out: Path, name, sprites, scale=UI_SCALE):
    """Writes NAME.atlas.json and its texture. Each sprite is a `Sprite` or an image that is already to scale."""
    sheet, rects = pack({key: _picture(sprite, scale) for key, sprite in sprites.items()})
    entries = {key: {"rect": rects[key]} for key in sprites}
    for key, sprite in sprites.items():
        if isinstance(sprite, Sprite) and sprite.border:
            entries[key]["border"] = [round(side * scale) for side in sprite.border]
    svg.save(sheet, out / f"{name}_sheet.png")
    # Widgets show their sprites near their own size, where mip maps would only cost a third more memory.
    (out / f"{name}_sheet.texture.json").write_text(json.dumps({"mipmaps": False}))
    description = {"texture": f"{name}_sheet", "scale": scale, "sprites": entries}
    (out / f"{name}.atlas.json").write_text(json.dumps(description))


def _picture(sprite, scale):
    if isinstance(sprite, Sprite):
        sprite = svg.render(sprite.drawing, svg.centred(sprite.width, sprite.height), scale)
    return bleed(sprite)


def _shelve(cells, sheet_width):
    """Fills rows with the tallest cells first. Returns the sheet's size and the cells' corners."""
    corners, x, y, bottom = {}, 0, 0, 0
    for name, (width, height) in sorted(cells.items(), key=lambda cell: -cell[1][1]):
        if x + width > sheet_width:
            x, y = 0, bottom
        corners[name] = (x, y)
        x, bottom = x + width, max(bottom, y + height)
    return (sheet_width, bottom), corners
