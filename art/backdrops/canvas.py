"""Backdrops are drawn in UI units, with x = 0 in the middle of the screen and y from 0 at its top to 768."""

import json
import random

from art.kit import svg

HEIGHT = 768
LEFT, RIGHT = -1120, 1120
SHARP = 1080 / HEIGHT
SCREEN_VIEW = (-683, 0, 1366, HEIGHT)
WIDE_VIEW = (-1024, 0, 2048, HEIGHT)
# The rooms show their picture 1.2 screens wide and a twentieth of a screen to the right.
ROOM_VIEW = (-956, 0, 2048, HEIGHT)
# Where the heroine's soles are when the camera shows all of her.
FEET_Y = 647


def write(file, drawing, view, scale=SHARP):
    """A backdrop fills the screen at about its own size or larger, so it needs no mip maps."""
    svg.save(svg.render(drawing, view, scale), file)
    (file.parent / f"{file.stem}.texture.json").write_text(json.dumps({"mipmaps": False}))


def band(top, bottom, fill, **attributes):
    """A strip from side to side."""
    return svg.rect(LEFT, top, RIGHT - LEFT, bottom - top, fill, **attributes)


def columns(spacing):
    """Evenly spaced x positions from side to side, one of them in the middle."""
    reach = RIGHT // spacing + 1
    return [index * spacing for index in range(-reach, reach + 1)]


def scatter(count, draw, top, bottom, sizes, left=LEFT, right=RIGHT, tilt=0):
    """Strews `draw()` over an area, about evenly from left to right."""
    step = (right - left) / count
    spots = [(left + (index + random.random()) * step, random.uniform(top, bottom)) for index in range(count)]
    return [
        svg.at(x, y, draw(), scale=random.uniform(*sizes), turn=random.uniform(-tilt, tilt))
        for x, y in sorted(spots, key=lambda spot: spot[1])
    ]


def sag(left, right, y, depth, count):
    """Points along a string that hangs between two hooks."""
    shares = ((index + 0.5) / count for index in range(count))
    return [(left + (right - left) * share, y + 4 * depth * share * (1 - share)) for share in shares]
