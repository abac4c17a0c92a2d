"""Textures for particles, white so that an emitter can tint them, and the shadow under a character."""

from art.bake import job
from art.kit import motifs
from art.kit.atlas import Sprite, write_sprite
from art.kit.palette import LAVENDER, PLUM, WHITE, faded
from art.kit.svg import around, circle, edge, linear, path, polygon, radial

CANVAS = 104
TEXELS = 128
PEARLY = linear(WHITE, (0.5, WHITE), LAVENDER, to=(0.6, 1))
PARTICLES = {
    "sparkle": motifs.sparkle(),
    "glow": motifs.glow(0, 0, 50, opacity=1),
    "puff": [around(7, motifs.glow(3, -20, 30, opacity=0.6)), motifs.glow(0, 0, 44, opacity=0.7)],
    "drop": [path(motifs.DROP, radial(faded(WHITE, 0.55), WHITE)), motifs.shine(-14, 12, 11, 5, -80)],
    "petal": path(motifs.PETAL, PEARLY),
    "heart": path(motifs.HEART, PEARLY),
    "star": polygon(motifs.star_points(44, 22), WHITE, **edge(WHITE, 9)),
    "bubble": motifs.bubble(),
    "shadow": circle(0, 0, 50, radial(faded(PLUM, 0.45), (0.5, faded(PLUM, 0.28)), faded(PLUM, 0))),
}


@job(area="ui")
def textures(out):
    for name, drawing in PARTICLES.items():
        write_sprite(out / "particles" / f"{name}.png", Sprite(drawing, CANVAS, CANVAS), TEXELS / CANVAS)
