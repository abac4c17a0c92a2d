"""Posters for the cross-promotion billboard, the app-shelf icons and the example adverts, all of our own."""

from typing import NamedTuple

from art.bake import job
from art.kit import motifs
from art.kit.palette import BLUSH, CREAM, GOLD, LAVENDER, LEMON, LILAC, MINT, PINK, ROSE, SKY, VIOLET, WHITE
from art.kit.palette import faded, light
from art.kit.svg import around, at, box, circle, radial
from art.stage.textures import Picture, write_picture


class Theme(NamedTuple):
    """A poster's sky, its middle colour and the motif that stands in it."""

    glow: str
    sky: str
    motif: callable


THEMES = {
    "bloom": Theme(BLUSH, PINK, lambda: motifs.flower(ROSE, LEMON)),
    "sparkle": Theme(LAVENDER, LILAC, lambda: motifs.star(GOLD)),
    "flutter": Theme(light(MINT), MINT, lambda: motifs.butterfly(PINK)),
    "bow": Theme(CREAM, SKY, lambda: motifs.bow(VIOLET)),
}


def poster(theme, width, height):
    """A motif on a soft glowing sky, ringed by pearls, in a frame of gold."""
    side = min(width, height)
    return [
        box(width / 2, height / 2, width, height, radial(WHITE, (0.35, theme.glow), theme.sky), radius=side * 0.08),
        at(width / 2, height / 2, around(14, circle(0, -side * 0.4, side * 0.025, faded(WHITE, 0.85)))),
        motifs.glow(width / 2, height / 2, side * 0.3, WHITE, 0.7),
        at(width / 2, height / 2, theme.motif(), scale=side / 160),
        box(width / 2, height / 2, width - side * 0.04, height - side * 0.04, "none", radius=side * 0.07,
            stroke=GOLD, stroke_width=side * 0.02),
    ]


def _picture(name, theme, width, height):
    def draw():
        return poster(theme, width, height)

    draw.__name__ = name
    return Picture(draw, width, height, suffix="png")


POSTERS = {
    **{f"billboard_{key}": _picture(f"billboard_{key}", theme, 1024, 512) for key, theme in THEMES.items()},
    **{f"icon_{key}": _picture(f"icon_{key}", theme, 256, 256) for key, theme in THEMES.items()},
    **{f"advert_{key}": _picture(f"advert_{key}", theme, 800, 600) for key, theme in THEMES.items()},
}


@job(area="streaming", each=POSTERS)
def picture(out, row):
    write_picture(out, "promotion/posters", row)
