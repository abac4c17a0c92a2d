"""Make-up patterns and face paintings, in the face's layout, and the regions to which each tool keeps."""

import numpy as np

from art.head import complexion, expression
from art.head.canvas import Canvas, both_sides, oval, placed, stroke
from art.head.skull import CHEEK, EYE, MOUTH
from art.head.trinkets import heart_outline, star_outline
from art.kit.mesh import smoothstep, spline
from art.kit.palette import BLUE, CORAL, GOLD, LEAF, LEMON, LILAC, MINT, PLUM, ROSE, SKY, VIOLET, WHITE, dark, light

# Where each tool can paint: the centre and the radii of an oval on each half of the face.
LIP_REGION = (MOUTH - (0, 0.5), (14, 7.5))
EYE_REGION = (EYE + (1.5, 3), (19.5, 16))
CHEEK_REGION = (CHEEK + (0, 0.5), (16, 12))

SHADOW_OUTLINE = [(-10.6, -2.6), (-9.6, 6), (-3, 11.6), (6, 12.4), (13, 9), (16.2, 5), (12, 0.4), (3, -4.8), (-5, -4.9)]
# The brow-ward edge of a liner's wing, by its name.
WINGS = {"none": (12.8, 2.0), "flick": (16.0, 4.6), "cat": (17.4, 7.0)}


def region(oval_of_tool):
    canvas = Canvas(texels=512)
    canvas.paint(canvas.area(both_sides(oval(*oval_of_tool))), WHITE)
    return canvas.picture()


def _within(canvas, oval_of_tool):
    """Fades out before the edge of a region, so that the edge never shows."""
    (x, y), (width, height) = oval_of_tool
    return smoothstep(0.98, 0.8, np.hypot((abs(canvas.x) - x) / width, (canvas.y - y) / height))


def _glitter(canvas, centre, radii, count):
    random = np.random.default_rng(count)
    places = centre + random.uniform(-1, 1, (count, 2)) * radii
    specks = [placed(star_outline(4, 0.35), place, random.uniform(0.3, 0.7)) for place in places]
    return canvas.area([outline for speck in specks for outline in both_sides(speck)])


def _lips(color, opacity) -> Canvas:
    canvas = Canvas()
    canvas.paint(1, color)
    canvas.paint(canvas.area([complexion.lip_outline(1.3, 0)], 0.1), dark(color, 0.12))
    canvas.paint(canvas.glow(MOUTH - (0, 2.8), (5.5, 1.5)), light(color, 0.3), 0.8)
    canvas.paint(canvas.area([stroke(expression.lip_line(), [0.7, 0.7])], 0.25), dark(color, 0.55), 0.7)
    canvas.keep(canvas.area([complexion.lip_outline(1.08, 1.06)], 0.12) * opacity)
    return canvas


def lipstick(color):
    return _lips(color, 0.97).picture()


def lip_gloss(color):
    canvas = _lips(color, 0.8)
    shine = [*complexion.LIP_SHINE, *both_sides(oval(MOUTH + (3, 1.7), (1.5, 0.3), -4))]
    canvas.paint(canvas.area(shine, 0.12), WHITE, 0.85)
    canvas.paint(_glitter(canvas, MOUTH - (0, 0.6), (8, 3), 9) * canvas.area([complexion.lip_outline()]), WHITE, 0.7)
    return canvas.picture()


# Rouge is a soft flush: a broad, light spot with no edge to it.
ROUGE_OPACITY = 0.48
ROUGE_SPREAD = 1.25


def rouge(color, radii, shimmer=0):
    canvas = Canvas(texels=512)
    canvas.paint(canvas.glows(CHEEK + (0.5, 1), np.multiply(radii, ROUGE_SPREAD)), color, ROUGE_OPACITY)
    if shimmer:
        canvas.paint(_glitter(canvas, CHEEK + (0, 2), (7, 3.5), shimmer), WHITE, 0.85)
    canvas.keep(_within(canvas, CHEEK_REGION))
    return canvas.picture()


def eyeshadow(inner, outer, shimmer=0):
    canvas = Canvas()
    canvas.paint(1, inner)
    canvas.paint(smoothstep(-5, 10, abs(canvas.x) - EYE[0]), outer)
    canvas.paint(canvas.glows(EYE + (-1, 1.5), (4.5, 4.5)), light(inner, 0.5), 0.6)
    if shimmer:
        canvas.paint(_glitter(canvas, EYE + (2, 4), (9, 7), shimmer), WHITE, 0.9)
    lid = spline(SHADOW_OUTLINE, 50, closed=True) + EYE
    canvas.keep(0.85 * canvas.area(both_sides(lid), 1.0) * _within(canvas, EYE_REGION))
    return canvas.picture()


def eyeline(color, wing):
    steps = np.linspace(0, 1, 30)
    edge = complexion.closed_lid(steps)
    upper = edge + np.outer(np.interp(steps, (0, 0.25, 0.7, 1), (0.5, 2.4, 3.3, 3.2)), (0, 1))
    lower = edge - np.outer(np.interp(steps, (0, 0.3, 1), (0, 0.35, 1.2)), (0, 1))
    outline = np.concatenate([upper, [EYE + WINGS[wing]], lower[::-1]])
    canvas = Canvas()
    canvas.paint(canvas.area(both_sides(outline), 0.1), color)
    return canvas.picture()


def _stickers(canvas, shape, stickers):
    """Paints a shape on both cheeks at each (x, y, size, turn, colour), with a white edge."""
    for x, y, size, turn, color in stickers:
        canvas.paint(canvas.area(both_sides(placed(shape, (x, y), size + 0.45, turn)), 0.08), WHITE)
        canvas.paint(canvas.area(both_sides(placed(shape, (x, y), size, turn))), color)


def _hearts(canvas):
    _stickers(canvas, heart_outline(48), [(25, 578, 4.2, -14, ROSE), (32, 582.5, 2.3, -24, CORAL), (30.5, 573, 1.7, -10, LILAC)])


def _stars(canvas):
    stars = [(26, 579.5, 4.2, 12, GOLD), (33, 584, 2.5, -10, SKY), (19, 581.5, 1.9, 30, ROSE), (31, 573.5, 1.9, 0, VIOLET)]
    _stickers(canvas, star_outline(), stars)


def _daisies(canvas):
    angles = np.linspace(0, 2 * np.pi, 90, endpoint=False)
    daisy = np.c_[np.sin(angles), np.cos(angles)] * (0.45 + 0.55 * abs(np.cos(2.5 * angles)) ** 0.6)[:, None]
    blooms = [(26, 578.5, 4.4, 10, LILAC), (33, 583.5, 2.7, 40, ROSE)]
    _stickers(canvas, oval((0, 0), (1, 0.45)), [(20.4, 580.6, 2.2, -25, LEAF), (30.6, 574, 2.2, -45, LEAF)])
    _stickers(canvas, daisy, blooms)
    _stickers(canvas, oval((0, 0), (1, 1)), [(x, y, size * 0.24, 0, GOLD) for x, y, size, *_ in blooms])


def _rainbows(canvas):
    angles = np.linspace(0.1, np.pi - 0.1, 9)
    for band, color in enumerate((ROSE, LEMON, MINT, BLUE)):
        arc = np.c_[np.cos(angles), np.sin(angles)] * (6.6 - 1.15 * band) + (26, 575.5)
        canvas.paint(canvas.area(both_sides(stroke(arc, [1.3, 1.3]))), color)
    puffs = [(x + dx, 575.5 + dy, 1.2, 0, WHITE) for x in (21, 31) for dx, dy in ((-1.5, 0), (0, 0.7), (1.5, 0))]
    _stickers(canvas, oval((0, 0), (1, 1)), puffs)


def _kitten(canvas):
    whiskers = [stroke([(13, 574 + i), (22, 575.5 + 2.6 * i), (32, 575 + 4.6 * i)], [0.3, 0.85, 0.1]) for i in (-1, 0, 1)]
    whiskers = [outline for whisker in whiskers for outline in both_sides(whisker)]
    canvas.paint(canvas.area(whiskers, 0.3), WHITE, 2)
    canvas.paint(canvas.area(whiskers), PLUM)
    _stickers(canvas, heart_outline(48) * (1, 0.8), [(0, 576.6, 3.6, 0, ROSE)])


# A face painting's stickers are broad shapes, which half the skin's texels draw cleanly.
PAINTING_TEXELS = 512
PAINTINGS = {"hearts": _hearts, "stars": _stars, "daisies": _daisies, "rainbows": _rainbows, "kitten": _kitten}


def painting(name):
    canvas = Canvas(texels=PAINTING_TEXELS)
    PAINTINGS[name](canvas)
    return canvas.picture()
