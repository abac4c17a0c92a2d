"""The map: a seaside town with a plot for each place, and the sprites that stand on it."""

import random

from art.backdrops import architecture, decor, nature, places
from art.backdrops.canvas import LEFT, RIGHT, SCREEN_VIEW, SHARP, band, scatter, write
from art.bake import job
from art.kit.atlas import Sprite, write_atlas
from art.kit.motifs import SHADOW, butterfly, flower, shaded
from art.kit.palette import BLUE, BLUSH, CORAL, CREAM, GRASS, LAVENDER, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE
from art.kit.palette import SKY, VIOLET, WHITE, faded, light, mix
from art.kit.svg import at, box, edge, ellipse, flatten, line, linear, outlined, path, polygon, shadowed

# Each place's drawing and the point at which it stands.
PLACES = {
    "role": (places.home, -335, 330),
    "spa": (places.spa, 0, 300),
    "makeup": (places.salon, 335, 330),
    "dressup": (places.boutique, -320, 668),
    "red_carpet": (places.theatre, 0, 676),
    "photo": (places.studio, 320, 668),
}
PLACE_SIZE = (268, 264)
PLACE_GROUND = 98  # How far below its sprite's middle a building stands.
ROAD_Y = 396
SHORE_Y = 724
LIMOUSINE_FRAMES = 4
SURROUND_VIEW = (-1024, -128, 2048, 1024)
ZOOM_SHARPNESS = 1.3  # The map is zoomed into as a place is entered.
TREES = (
    (-170, 232, 0.55), (168, 228, 0.55), (-505, 262, 0.7), (500, 250, 0.66), (-575, 300, 0.6), (-650, 250, 0.66),
    (640, 300, 0.75), (-162, 560, 0.62), (162, 560, 0.62), (-492, 570, 0.68), (-730, 330, 0.8), (-820, 270, 0.7),
    (-930, 340, 0.85), (760, 260, 0.7), (850, 330, 0.85), (960, 280, 0.7), (-770, 520, 0.85), (-900, 590, 0.9),
    (800, 530, 0.85), (930, 580, 0.9),
)  # fmt: skip
BUSHES = ((-165, 340), (165, 340), (-490, 335), (590, 335), (-165, 668), (165, 668), (480, 500), (-640, 490))


def _horizon():
    return [
        band(-128, 200, linear(mix(SKY, BLUE, 0.2), SKY, light(SKY, 0.7), BLUSH)),
        nature.rainbow(-185, 200, 180, 9),
        nature.clouds(12, 10, 80, (0.7, 1.3)),
        [
            at(x, 175, nature.mountain(), scale=size)
            for x, size in ((-820, 0.7), (-590, 0.6), (-460, 0.45), (470, 0.5), (900, 0.7))
        ],
        at(178, 150, architecture.castle(), scale=0.28),
        at(590, 70, nature.hot_air_balloon(), scale=0.7),
        nature.hills(158, 14, 520, MINT, light(MINT), 82, bottom=300),
        nature.hills(190, 14, 700, light(GRASS, 0.35), GRASS, bottom=SHORE_Y + 40),
    ]


def _ways():
    sand = light(PEACH, 0.55)
    tracks = [f"M{x} {y}V{ROAD_Y}" for _, x, y in PLACES.values() if y < ROAD_Y]
    tracks.append(f"M-560 {ROAD_Y}C-660 540-560 690-320 684H320C560 690 660 540 560 {ROAD_Y}")
    return [
        [[line(track, color, width) for track in tracks] for color, width in ((WHITE, 36), (sand, 29))],
        [ellipse(x, y - 8, 146, 40, sand, **edge(WHITE, 4)) for _, x, y in PLACES.values()],
        band(ROAD_Y - 35, ROAD_Y + 35, WHITE),
        band(ROAD_Y - 29, ROAD_Y + 29, linear(LILAC, LAVENDER)),
        line(f"M{LEFT} {ROAD_Y}H{RIGHT}", WHITE, 4, stroke_dasharray="24 22"),
        [box(0, ROAD_Y + y, 60, 6, WHITE, 2) for y in range(-22, 23, 11)],
    ]


def _sailing_boat(color):
    return [
        path("M2-8V-62Q30-36 34-8Z", WHITE),
        path("M-3-8V-50L-26-8Z", LEMON),
        path("M-34-4H38Q30 14 16 14H-16Q-28 14-34-4Z", shaded(color)),
    ]


def _seaside():
    surf = nature.ridge(SHORE_Y + 16, 7, 230)
    return [
        nature.hills(SHORE_Y - 10, 9, 480, light(LEMON, 0.4), PEACH, bottom=900),
        polygon([*surf, (RIGHT, 910), (LEFT, 910)], linear(mix(SKY, MINT, 0.3), BLUE), **edge(WHITE, 7)),
        scatter(40, lambda: line("M-20 0q10 7 20 0t20 0", faded(WHITE, 0.7), 2.5), SHORE_Y + 34, 890, (0.6, 1)),
        [at(x, 754, _sailing_boat(color), scale=0.62) for x, color in ((-170, ROSE), (490, VIOLET), (-800, CORAL))],
        [at(x, SHORE_Y, nature.palm(), scale=0.36, flip=x > 0) for x in (-680, 700, -980)],
    ]


def town():
    pond = [
        ellipse(0, 0, 52, 24, linear(SKY, light(SKY)), **edge(WHITE, 4)),
        at(-16, 4, nature.lotus(), scale=0.32),
        at(22, 0, nature.lotus(LEMON), scale=0.24),
    ]
    return [
        _horizon(),
        scatter(150, nature.grass_tuft, 220, SHORE_Y, (0.5, 0.9)),
        scatter(170, lambda: flower(random.choice((WHITE, WHITE, PINK, LEMON))), 215, SHORE_Y, (0.07, 0.13)),
        _ways(),
        _seaside(),
        at(-478, 606, pond, scale=0.7),
        at(-830, 650, pond, scale=1.5),
        at(496, 590, architecture.fountain(), scale=0.56),
        [at(x, y, nature.any_tree(), scale=size) for x, y, size in TREES],
        [at(x, y, nature.bush(LEAF, random.choice((PINK, WHITE))), scale=0.46) for x, y in BUSHES],
        [
            at(x, ROAD_Y - 34, architecture.street_lamp(), scale=0.3)
            for x in (-880, -690, -530, -110, 110, 520, 700, 900)
        ],
        scatter(7, lambda: butterfly(random.choice((PINK, LILAC))), 440, 520, (0.14, 0.2), tilt=30),
        decor.twinkles(14, 10, 160, (0.08, 0.2)),
    ]


@job(area="shell")
def ground(out):
    drawing = flatten(town())
    write(out / "lumo_map_bg.jpg", drawing, SCREEN_VIEW, SHARP * ZOOM_SHARPNESS)
    write(out / "lumo_map_bg_wide.jpg", drawing, SURROUND_VIEW, scale=1.25)


@job(area="shell")
def sprites(out):
    atlas = {}
    for name, (building, _, _) in PLACES.items():
        drawing = flatten(at(0, PLACE_GROUND, building()))
        atlas[f"place_{name}"] = Sprite(shadowed(SHADOW, outlined(WHITE, 3.5, drawing)), *PLACE_SIZE)
        atlas[f"place_{name}_s"] = Sprite(outlined(LEMON, 4, outlined(WHITE, 3.5, drawing)), *PLACE_SIZE)
    for frame in range(LIMOUSINE_FRAMES):
        for heading in ("right", "left"):
            car = at(0, 0, places.limousine(frame / LIMOUSINE_FRAMES), flip=heading == "left")
            atlas[f"limo_{heading}_{frame}"] = Sprite(car, 176, 68)
    write_atlas(out, "ui/map", atlas, scale=2)
