"""The natural colouring of the face, which multiplies the skin tone, and the brows."""

from functools import cache

import numpy as np

from art.head import expression
from art.head.canvas import Canvas, as_picture, both_sides, oval, stroke
from art.head.skull import CHEEK, EYE, NOSE_TIP
from art.kit.mesh import smoothstep, spline

# The height of each lip from the middle of the mouth to its corner.
UPPER_LIP = [(0, 2.6), (0.1, 2.8), (0.24, 3.15), (0.5, 2.6), (0.8, 1.2), (1, 0.1)]
LOWER_LIP = [(0, 4.1), (0.25, 4.05), (0.55, 3.45), (0.82, 1.9), (1, 0.1)]
LIP_SHINE = [oval((2.4, 559.9), (2.3, 0.5), 7), oval((-1.6, 559.7), (0.8, 0.36))]

HAIR_SHADOW = (620, 638)  # the heights over which it deepens
BROW_COLOR = "#4a2a1f"
# Brow shapes: the line of the right brow, and its width along that line.
BROWS = {
    "soft": ([(10.4, 611.0), (16.5, 612.8), (24.5, 612.8), (32.8, 609.2)], [1.5, 2.0, 1.9, 1.6, 1.1, 0.15]),
    "arched": ([(10.4, 609.8), (18, 612.8), (25.6, 614.5), (33, 610.6)], [1.2, 1.7, 1.7, 1.6, 1.1, 0.1]),
    "straight": ([(9.8, 610.8), (17, 611.7), (25, 612.0), (32.6, 610.5)], [2.1, 2.8, 2.7, 2.4, 1.7, 0.3]),
    "round": ([(11, 610.0), (16.5, 613.2), (24, 613.8), (32, 609.6)], [0.5, 1.1, 1.25, 1.15, 0.8, 0.1]),
    "bold": ([(9.6, 610.0), (17, 612.4), (25.4, 613.6), (33.4, 610.2)], [2.4, 3.1, 3.0, 2.7, 1.8, 0.2]),
}


def lip_outline(upper=1.0, lower=1.0):
    """The outline of the closed lips, each at a share of its height."""
    steps = np.linspace(-1, 1, 81)
    line = expression.lip_line(steps)
    above, below = (np.outer(np.interp(abs(steps), *spline(lip, 60).T), (0, 1)) for lip in (UPPER_LIP, LOWER_LIP))
    return np.concatenate([line + above * upper, (line - below * lower)[::-1]])


def closed_lid(steps=expression.LID_STEPS):
    """The line along which the right eye's lids meet in the texture."""
    return expression.bezier(expression.CLOSED_LID, steps) + EYE


def _paint_eyes(canvas):
    canvas.paint(canvas.glows(EYE + (1, 5), (12, 8)), "#f0c8c8", 0.6)
    canvas.paint(canvas.glows(EYE + (-11, 4), (4, 8)), "#f0d2cc", 0.35)
    crease = np.array([(-10.4, 3.5), (-5.5, 9.0), (2.5, 10.4), (11.2, 6.2)]) + EYE
    canvas.paint(canvas.area(both_sides(stroke(crease, [0, 1.3, 1.7, 1.2, 0])), 0.5), "#cf9a92", 0.42)
    canvas.paint(canvas.area(both_sides(stroke(closed_lid(), [1.0, 1.2, 1.6])), 0.35), "#dc9c98", 0.6)


def _paint_nose(canvas):
    canvas.paint(canvas.glow(NOSE_TIP + (0, -0.6), (5, 4)), "#ffcfd0", 0.55)
    canvas.paint(canvas.glow((0, 572.3), (4.4, 1.3)), "#e6b4ac", 0.42)
    canvas.paint(canvas.area(both_sides(oval((2.9, 573.1), (1.25, 0.5), 18)), 0.3), "#c07c74", 0.5)


def _paint_lips(canvas):
    canvas.paint(canvas.glow((0, 556.4), (5.5, 1.3)), "#e6bab4", 0.45)
    canvas.paint(canvas.area([lip_outline()], 0.16), "#f896b8")
    canvas.paint(canvas.area([lip_outline(lower=0)], 0.16), "#f082a8", 0.75)
    canvas.paint(canvas.glow((0, 560.0), (5.5, 1.4)), "#ffb8d4", 0.7)
    line = expression.lip_line(np.linspace(-1.04, 1.04, 15))
    canvas.paint(canvas.area([stroke(line, [0.6, 0.7, 0.6, 0.7, 0.6])], 0.2), "#b8506a", 0.75)
    canvas.paint(canvas.glows(line[-1] + (0.2, 0.2), (0.9, 0.9)), "#c88480", 0.55)


@cache
def skin():
    """Its alpha falls where the skin shines."""
    canvas = Canvas()
    canvas.paint(1, "#ffffff")
    canvas.paint(canvas.glows(CHEEK + (0.5, 1), (10, 7.6)) * smoothstep(41, 35, abs(canvas.x)), "#ffb6d2", 0.62)
    # The hair's soft shadow along the top of the brow, which keeps its edge from looking cut out.
    canvas.paint(smoothstep(HAIR_SHADOW[0], HAIR_SHADOW[1], canvas.y), "#ecc4b8", 0.55)
    _paint_eyes(canvas)
    _paint_nose(canvas)
    _paint_lips(canvas)
    shine = 0.5 * canvas.area(LIP_SHINE, 0.25) + 0.42 * canvas.glow(NOSE_TIP + (0.5, 1.2), (1.3, 1.2))
    shine += 0.14 * canvas.glow((0.3, 584), (1.4, 5)) + 0.12 * canvas.glows(CHEEK + (0, 4.5), (5, 2.6))
    return as_picture(np.dstack([canvas.premultiplied[..., :3], 1 - shine]))


# Brows are soft strokes: half the skin's texels hold them as well, at a quarter of the memory.
BROW_TEXELS = 512


def brows(shape):
    line, widths = BROWS[shape]
    canvas = Canvas(texels=BROW_TEXELS)
    fade_in = smoothstep(line[0][0] - 1.5, line[0][0] + 5, abs(canvas.x))
    canvas.paint(canvas.area(both_sides(stroke(line, widths)), 0.14) * fade_in, BROW_COLOR, 0.95)
    return canvas.picture()
