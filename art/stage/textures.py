"""Turns a set's table of drawings into textures."""

import json
from typing import Callable, NamedTuple

from art.kit import svg
from art.kit.atlas import bleed


class Picture(NamedTuple):
    """`draw` fills a view of this size whose top left corner is the origin, and gives the texture its name."""

    draw: Callable
    width: int
    height: int
    repeats: bool = False
    suffix: str = "jpg"


def by_name(*pictures):
    return {picture.draw.__name__: picture for picture in pictures}


def write_picture(out, folder, picture):
    name = f"{folder}/{picture.draw.__name__}"
    svg.save(bleed(svg.render(picture.draw(), (0, 0, picture.width, picture.height))), out / f"{name}.{picture.suffix}")
    if picture.repeats:
        (out / f"{name}.texture.json").write_text(json.dumps({"wrap": "repeat", "mipmaps": True}))
