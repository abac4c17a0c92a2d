"""The brushes, the tools' regions, and what the spa puts on her face and takes off again."""

from functools import partial

import numpy as np

from art.bake import job
from art.head import makeup, skull
from art.head.canvas import Canvas, both_sides, oval, stroke
from art.head.skull import EYE
from art.kit.mesh import smoothstep, spline
from art.kit.palette import WHITE

BRUSH_TEXELS = 256
PIMPLE_TEXELS = 64
# A pimple is its own canvas mask, and paint only lands where that has some alpha.
LEAST_ALPHA = 1.4 / 255
# The right half of the part of the face that foam and mask cover.
CARE_OUTLINE = [(0, 548), (13, 551), (25, 559.5), (34, 571), (38, 587), (38, 605), (33, 620), (19, 629), (0, 631)]


def _stamp(texels):
    """A canvas from -1 to 1, and each texel's distance from its middle."""
    canvas = Canvas((-1, -1), 2, texels)
    return canvas, np.hypot(canvas.x, canvas.y)


def brush(strength, core):
    """A round brush that has its full strength out to the share `core` of its radius."""
    canvas, distance = _stamp(BRUSH_TEXELS)
    canvas.paint(smoothstep(1, core, distance), WHITE, strength)
    return canvas.picture()


def pimple_mark():
    """The pink spot that the cotton bud dries."""
    canvas, distance = _stamp(PIMPLE_TEXELS)
    canvas.paint(1, "#f2687c", np.maximum(0.85 * smoothstep(0.88, 0.25, distance), LEAST_ALPHA))
    return canvas.picture()


def pimple():
    """The little bump that the picker pops."""
    canvas, distance = _stamp(PIMPLE_TEXELS)
    canvas.paint(1, "#e04c68", np.maximum(smoothstep(0.66, 0.46, distance), LEAST_ALPHA))
    canvas.paint(canvas.area([oval((0, 0.05), (0.42, 0.42))], 0.05), "#ff9fa4")
    canvas.paint(canvas.area([oval((0.04, 0.1), (0.24, 0.24))], 0.04), "#fff6dc")
    return canvas.picture()


def eye_bags():
    canvas = Canvas()
    # Clear of the eye opening, so that the closed lids never show them.
    bag = EYE + np.array([(-10, -10.5), (-4, -13.7), (4.5, -13.9), (12, -8.7)])
    canvas.paint(canvas.area(both_sides(stroke(bag, [1, 5.4, 5.8, 1.5])), 1.0), "#8a6cae", 0.62)
    canvas.paint(canvas.area(both_sides(stroke(bag[:3] - (0, 2.3), [0, 0.8, 0])), 0.3), "#64467e", 0.4)
    return canvas.picture()


def _scattered(count, low, high, spacing):
    """At most `count` places in a rectangle that keep their distance."""
    places = np.empty((0, 2))
    for place in np.random.default_rng(count).uniform(low, high, (count, 2)):
        if np.all(np.linalg.norm(places - place, axis=1) > spacing):
            places = np.vstack([places, place])
    return places


def freckles():
    """Dark dots in pale rings: the one or the other shows on every skin."""
    places = _scattered(420, (-33, 572), (33, 586), 2.9)
    x, y = places.T
    places = places[abs(y - 583 + 5.5 * smoothstep(3, 20, abs(x))) < 2.4 + 0.1 * abs(x)]
    sizes = np.random.default_rng(1).uniform(0.4, 0.72, len(places))
    canvas = Canvas()
    canvas.paint(canvas.area([oval(place, size + 0.35) for place, size in zip(places, sizes)], 0.2), "#eeb088", 0.6)
    canvas.paint(canvas.area([oval(place, size) for place, size in zip(places, sizes)], 0.1), "#8a4622", 0.85)
    return canvas.picture()


def _cared_for(canvas, blur):
    """The face without the eyes and the lips."""
    half = np.array(CARE_OUTLINE)
    face = spline(np.concatenate([half, half[-2:0:-1] * (-1, 1)]), 80, closed=True)
    openings = [*both_sides(oval(EYE + (0.8, 0.8), (14.2, 11), 6)), oval(skull.MOUTH - (0, 0.3), (13.4, 6.2))]
    return canvas.area([face], blur) * (1 - canvas.area(openings, blur))


def _places_on(canvas, mask, count, spacing):
    places = _scattered(count, (-40, 546), (40, 633), spacing)
    columns, rows = ((places - canvas.top_left) * (canvas.density, -canvas.density)).astype(int).T
    return places[mask[rows, columns] > 0.5]


def mask():
    canvas = Canvas()
    cover = _cared_for(canvas, 0.3)
    canvas.paint(1, "#74cfa4")
    canvas.paint(smoothstep(0.55, 0.95, _cared_for(canvas, 1.0)), "#a6ecc6")
    places = _places_on(canvas, cover, 160, 7)
    swirls = [stroke(place + np.array([(-4, 0), (0, 1.1), (4, 0.4)]), [0, 1.1, 0]) for place in places]
    canvas.paint(canvas.area(swirls, 0.3), "#dcffe8", 0.55)
    canvas.paint(canvas.area([oval(place, 0.3) for place in _places_on(canvas, cover, 300, 3)]), "#4fae80", 0.6)
    canvas.keep(cover)
    return canvas.picture()


def foam():
    canvas = Canvas()
    cover = _cared_for(canvas, 1.2)
    canvas.paint(cover, "#eef6ff", 0.8)
    for count, radius in ((500, 2.6), (420, 1.7), (380, 1.0)):
        places = _places_on(canvas, cover**3, count, 2.1 * radius + 1.2)
        canvas.paint(canvas.area([oval(place - (0.1, 0.2), radius + 0.2) for place in places], 0.2), "#b4d0f4", 0.7)
        canvas.paint(canvas.area([oval(place, radius) for place in places], 0.1), "#f6faff", 0.95)
        canvas.paint(canvas.area([oval(place + 0.3 * radius, 0.4 * radius) for place in places], 0.2), WHITE)
    return canvas.picture()


def water_drops():
    canvas = Canvas()
    places = _places_on(canvas, _cared_for(canvas, 1.0) ** 4, 900, 4.2)
    drops = list(zip(places, np.random.default_rng(2).uniform(0.8, 1.45, len(places))))
    body = canvas.area([oval(place, (size, 1.2 * size)) for place, size in drops], 0.08)
    core = canvas.area([oval(place + (0, 0.15), (0.75 * size, 0.92 * size)) for place, size in drops], 0.15)
    canvas.paint(body - core, "#58a8e0", 0.7)
    canvas.paint(core, "#cdeeff", 0.55)
    canvas.paint(canvas.area([oval(place + 0.35 * size, 0.3 * size) for place, size in drops]), WHITE)
    return canvas.picture()


TEXTURES = {
    "brush/brush": partial(brush, 1, 0.72),
    "brush/brush_a10": partial(brush, 0.1, 0.5),
    "brush/wash": partial(brush, 0.4, 0.85),
    # Lipstick and gloss share a layer, so each must be able to paint over all of the other.
    "Makeup/lip_gloss_001": partial(makeup.region, makeup.LIP_REGION),
    "Makeup/lipstick_001": partial(makeup.region, makeup.LIP_REGION),
    "Makeup/rouge_001": partial(makeup.region, makeup.CHEEK_REGION),
    "Makeup/eyeshadow_mask": partial(makeup.region, makeup.EYE_REGION),
    "Makeup/eyeline_mask": partial(makeup.region, makeup.EYE_REGION),
    "Spa/pimple_001": pimple_mark,
    "Spa/pimple_002": pimple,
    "Spa/ball_pen_001": eye_bags,
    "Spa/concealer_001": freckles,
    "Spa/cleanser_001": foam,
    "Spa/mask_001": mask,
    "Spa/water_drops": water_drops,
}


@job(area="facecare", each={name.replace("/", "."): name for name in TEXTURES})
def texture(out, name):
    path = out / f"{name}.png"
    path.parent.mkdir()
    TEXTURES[name]().save(path)
