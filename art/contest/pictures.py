"""The textures of the contest's stage."""

import random

from art.bake import job
from art.kit import motifs
from art.kit.motifs import SPARKLE, glow, star_points
from art.kit.palette import CREAM, GOLD, LEMON, LILAC, NIGHT, PINK, ROSE, SKY, VIOLET, WHITE
from art.kit.palette import faded, light
from art.kit.svg import around, at, box, circle, edge, path, polygon, radial
from art.stage.textures import Picture, by_name, write_picture


def backdrop():
    """4 by 2 units, standing on the stage; 1 unit is 400 here."""
    dusk = radial("#ffb8dc", (0.18, "#dc88d8"), (0.42, "#9668e0"), (0.8, "#5c42b0"), NIGHT)
    places = [(random.uniform(-800, 800), random.uniform(-620, 160)) for _ in range(170)]
    bokeh = [
        circle(x, y, random.uniform(8, 26), faded(random.choice((WHITE, PINK, SKY)), 0.16)) for x, y in places[:70]
    ]
    sparkles = [at(x, y, motifs.sparkle(), scale=random.uniform(0.07, 0.22)) for x, y in places[70:]]
    star = polygon(star_points(), faded(WHITE, 0.2), **edge(faded(light(LEMON), 0.9), 1.1))
    return at(
        800,
        630,
        box(0, 0, 1800, 1800, dusk),
        around(20, path("M0 0L-78-1000H78Z", faded(WHITE, 0.1))),
        at(0, 0, star, scale=5.6),
        bokeh,
        sparkles,
    )


def stage_floor():
    """4 by 2 units, with the contestants' line 1.1 from the top."""

    def spot(x, color):
        ring = circle(0, 0, 62, radial(WHITE, light(color, 0.3)), **edge(GOLD, 6))
        return at(x, 0, glow(0, 0, 110, WHITE, 0.6), ring, around(20, circle(0, -53, 2.5, WHITE)))

    tiles = [
        box(x * 80, y * 80, 80, 80, faded(WHITE, 0.17)) for x in range(-13, 14) for y in range(-13, 14) if (x + y) % 2
    ]
    glitter = [
        at(random.uniform(-800, 800), random.uniform(-440, 360), path(SPARKLE, CREAM), scale=0.1) for _ in range(150)
    ]
    return at(
        800,
        440,
        box(0, 0, 1700, 1300, radial("#f0c4ec", (0.4, LILAC), VIOLET)),
        at(0, 0, tiles, turn=45),
        glitter,
        [spot(x, color) for x, color in ((-140, SKY), (0, ROSE), (140, SKY))],
    )


PICTURES = by_name(Picture(backdrop, 1600, 800), Picture(stage_floor, 1600, 800))


@job(area="show", each=PICTURES)
def texture(out, picture):
    write_picture(out, "contest", picture)
