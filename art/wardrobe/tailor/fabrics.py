"""Cloths, each a small square that repeats."""

from itertools import product
from typing import Callable, NamedTuple

import numpy as np
from PIL import Image, ImageColor, ImageDraw

from art.wardrobe.tailor import outlines
from art.wardrobe.tailor.colors import LEMON, WHITE

TEXELS = 128
DRAWN_SIZE = 4 * TEXELS
HALF_DROP = [(0, 0.25), (0.5, 0.75)]


class Fabric(NamedTuple):
    color: str  # the one that a dye replaces
    paint: Callable[[], Image.Image]
    repeat: float = 30  # in thousandths of a unit; it must go into a skirt's girth evenly
    gloss: float = 0


def _woven(color, shade):
    """`shade` gives a brightness for each (u, v); what is above 1 fades toward white."""
    u, v = np.meshgrid(*[(np.arange(TEXELS) + 0.5) / TEXELS] * 2)
    light = np.broadcast_to(shade(u, v), u.shape)[..., None]
    base = np.array(ImageColor.getrgb(color))
    return Image.fromarray((base * light.clip(0, 1) + (255 - base) * (light - 1).clip(0, 1)).astype(np.uint8))


def _printed(color, shapes):
    """`shapes` are (outline, colour) in the unit square; what sticks out comes in again on the other side."""
    picture = Image.new("RGB", (DRAWN_SIZE, DRAWN_SIZE), color)
    pen = ImageDraw.Draw(picture)
    for (outline, ink), shift in product(shapes, product((-1, 0, 1), repeat=2)):
        pen.polygon([(u * DRAWN_SIZE, (1 - v) * DRAWN_SIZE) for u, v in outline + shift], fill=ink)
    return picture.resize((TEXELS, TEXELS), Image.BOX)


def _band(position, middle, width):
    return np.abs(position - middle) < width / 2


def plain(color, gloss=0.0):
    return Fabric(color, lambda: _woven(color, lambda u, v: 1), gloss=gloss)


def satin(color):
    return plain(color, gloss=0.45)


def motifs(color, outline, inks, size, repeat=30, gloss=0.0):
    shapes = [(outline * size + place, ink) for place, ink in zip(HALF_DROP, 2 * list(inks))]
    return Fabric(color, lambda: _printed(color, shapes), repeat, gloss)


def dots(color, ink=WHITE, repeat=24):
    return motifs(color, outlines.disc(32), [ink], 0.11, repeat)


def hearts(color, *inks, repeat=24):
    return motifs(color, outlines.heart(48), inks, 0.16, repeat)


def stars(color, *inks, repeat=24, gloss=0.0):
    return motifs(color, outlines.star(), inks, 0.15, repeat, gloss)


def snowflakes(color, repeat=30):
    return motifs(color, outlines.star(6, waist=0.36), [WHITE], 0.19, repeat)


def flowers(color, *inks, eye=LEMON, repeat=30):
    shapes = [(outlines.blossom(count=80) * 0.18 + place, ink) for place, ink in zip(HALF_DROP, 2 * inks)]
    shapes += [(outlines.disc() * 0.055 + place, eye) for place in HALF_DROP]
    shapes += [(outlines.disc() * 0.03 + place + (0.5, 0), WHITE) for place in HALF_DROP]
    return Fabric(color, lambda: _printed(color, shapes), repeat)


def stripes(color, *others, repeat=15):
    inks = (color, *others)
    square = np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
    shapes = [((square + (0, row)) / (1, len(inks)), ink) for row, ink in enumerate(inks)]
    return Fabric(color, lambda: _printed(color, shapes), repeat)


def gingham(color, repeat=12):
    return Fabric(color, lambda: _woven(color, lambda u, v: 1 + 0.45 * (u > 0.5) + 0.45 * (v > 0.5)), repeat)


def tartan(color):
    def threads(position):
        return 0.55 * _band(position, 0.75, 0.05) - 0.17 * _band(position, 0.25, 0.34)

    return Fabric(color, lambda: _woven(color, lambda u, v: 1 + threads(u) + threads(v)))


def denim(color):
    def twill(u, v):
        return 0.98 + 0.05 * np.sin(2 * np.pi * 8 * (u + v)) + np.random.normal(0, 0.03, u.shape)

    return Fabric(color, lambda: _woven(color, twill), 24)


def knit(color, repeat=12):
    def stitches(u, v):
        across = np.abs(2 * u % 1 - 0.5)
        return 0.86 + 0.17 * np.sqrt(np.abs(np.sin(2 * np.pi * across) * np.sin(np.pi * (3 * v + 2 * across))))

    return Fabric(color, lambda: _woven(color, stitches), repeat)


def wicker(color):
    def weave(u, v):
        return 0.74 + 0.3 * np.abs(np.sin(2 * np.pi * v) * np.sin(np.pi * (u + 0.5 * (v > 0.5)))) ** 0.5

    return Fabric(color, lambda: _woven(color, weave), 8)


def sequins(color):
    count = 8

    def sparkle(u, v):
        brightness = np.random.choice([0.88, 0.95, 1, 1.2, 1.75], (count, count), p=[0.2, 0.25, 0.3, 0.17, 0.08])
        row = (v * count).astype(int)
        column = u * count + row % 2 / 2
        on_sequin = np.hypot(column % 1 - 0.5, v * count % 1 - 0.5) < 0.47
        return np.where(on_sequin, brightness[row, column.astype(int) % count], 0.88)

    return Fabric(color, lambda: _woven(color, sparkle), 30, gloss=0.6)
