"""Glimmora's colours, as "#rrggbb", and the means to mix them."""

import colorsys

WHITE = "#ffffff"
CREAM = "#fff6ec"
BLUSH = "#ffdcea"
PINK = "#ff9cc6"
ROSE = "#f45c9f"
BERRY = "#d42f7c"
CORAL = "#ff7f86"
PEACH = "#ffbf9b"
LEMON = "#ffe68c"
GOLD = "#f4c255"
BRONZE = "#cf9138"
MINT = "#8fe3c8"
JADE = "#3fc4a2"
GRASS = "#a5e29a"
LEAF = "#62bf83"
SKY = "#9bd9fb"
BLUE = "#55aef2"
LAVENDER = "#e4d6fb"
LILAC = "#bda2f3"
VIOLET = "#9168e0"
PLUM = "#68337f"
NIGHT = "#35266b"
SKIN = "#fdd2b8"
COCOA = "#8d5136"

PASTELS = (PINK, LILAC, MINT, LEMON, SKY, PEACH)


def rgb(color):
    """Red, green and blue from 0 to 1."""
    return tuple(int(color[start : start + 2], 16) / 255 for start in (1, 3, 5))


def from_rgb(channels):
    return "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02x}" for channel in channels)


def mix(first, second, weight=0.5):
    return from_rgb(a + (b - a) * weight for a, b in zip(rgb(first), rgb(second)))


def light(color, amount=0.4):
    return mix(color, WHITE, amount)


def dark(color, amount=0.2):
    """A deeper shade that stays warm and saturated, where mixing in black would turn it muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(color))
    richer = colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + 1.3 * amount)), value * (1 - 0.3 * amount))
    return mix(from_rgb(richer), PLUM, 0.45 * amount)


def faded(color, opacity):
    """The colour as "#rrggbbaa", which SVG paints take but the mixers above do not."""
    return f"{color}{round(opacity * 255):02x}"
