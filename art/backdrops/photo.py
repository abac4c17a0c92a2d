"""The photo studio's backdrops. They ship in the catalogue's bundles."""

import random

from PIL import Image

from art.backdrops import architecture, decor, interior, nature, sweets
from art.backdrops.canvas import HEIGHT, LEFT, RIGHT, SHARP, band, columns, scatter
from art.bake import job
from art.kit import svg
from art.kit.motifs import PETAL, butterfly, glow, ground_shadow, heart, rounded, scallops, shaded, star
from art.kit.palette import BLUE, BLUSH, BRONZE, COCOA, CORAL, CREAM, GOLD, GRASS, JADE, LAVENDER, LEAF, LEMON, LILAC
from art.kit.palette import MINT, NIGHT, PASTELS, PEACH, PINK, PLUM, ROSE, SKY, VIOLET, WHITE, faded, light, mix
from art.kit.svg import around, at, box, circle, edge, ellipse, line, linear, paired, path, polar, polygon, rect

VIEW = (-854, 0, 1708, HEIGHT)
SMALL_SIZE = (1334, 600)


def _lane(top, near_width, fill):
    """A path that widens from the middle distance to the viewer."""
    outline = f"M-46 {top}C-70 {top + 90} {-near_width * 0.3} 660 {-near_width / 2} 780H{near_width / 2}C{near_width * 0.3} 660 70 {top + 90} 46 {top}Z"
    return path(outline, fill, **edge(WHITE, 6))


def _parasol():
    panels = [
        path(
            f"M0-250Q{x * 0.8} -245 {x} -170Q{x + 28} -186 {x + 56} -170Q{(x + 56) * 0.8} -245 0-250Z",
            WHITE if index % 2 else shaded(ROSE),
        )
        for index, x in enumerate(range(-140, 140, 56))
    ]
    return [line("M0 0V-256", BRONZE, 6), panels]


def _shell():
    return [
        [at(0, 26, ellipse(0, -32, 11, 32, shaded(BLUSH), **edge(PINK)), turn=turn) for turn in (-48, 48, -24, 24, 0)],
        box(0, 26, 26, 12, PINK, 4),
    ]


def _beach_ball():
    slices = [
        at(0, 0, path("M0 0V-40A40 40 0 0 1 34.6-20Z", color), turn=120 * index)
        for index, color in enumerate((ROSE, BLUE, GOLD))
    ]
    return [ground_shadow(0, 38, 48, 10), circle(0, 0, 40, rounded(CREAM)), slices, circle(0, 0, 8, WHITE)]


def beach():
    sand = light(mix(LEMON, PEACH), 0.35)
    sandcastle = [
        ground_shadow(0, 0, 90, 12),
        at(0, 0, architecture.tower(44, 90, PEACH, sand)),
        paired(at(-52, 0, architecture.tower(34, 52, PEACH, sand))),
    ]
    return [
        band(0, 400, linear(mix(SKY, BLUE, 0.35), SKY, CREAM)),
        nature.sun(330, 130),
        nature.clouds(8, 60, 300),
        at(
            -250, 384, ellipse(0, 0, 120, 24, MINT), at(0, -16, paired(at(-10, 0, nature.palm(), scale=0.2, flip=True)))
        ),
        band(380, 620, linear(BLUE, mix(SKY, MINT), light(MINT))),
        scatter(60, lambda: line("M-30 0q15 7 30 0t30 0", faded(WHITE, 0.7), 3), 392, 520, (0.4, 1)),
        nature.hills(535, 12, 310, WHITE, WHITE),
        nature.hills(556, 12, 420, mix(sand, PEACH), light(sand, 0.3), 90),
        scatter(140, lambda: circle(0, 0, 2, faded(BRONZE, 0.3)), 590, HEIGHT, (0.6, 1.3)),
        scatter(14, lambda: random.choice((_shell(), star(CORAL))), 610, 750, (0.25, 0.45), tilt=40),
        at(-640, 690, nature.palm(), scale=1.55),
        at(-790, 650, nature.palm(), scale=1.1),
        at(760, 680, nature.palm(), scale=1.45, flip=True),
        polygon(((320, 660), (540, 650), (590, 716), (340, 730)), LILAC, **edge(WHITE, 7)),
        at(470, 680, _parasol(), turn=-10, scale=1.1),
        at(290, 690, _beach_ball()),
        at(-370, 700, sandcastle),
        decor.twinkles(18, 385, 500),
    ]


def castle():
    return [
        band(0, 560, linear(LILAC, BLUSH, light(LEMON))),
        nature.rainbow(0, 540, 520, 19),
        nature.clouds(10, 60, 380),
        [at(x, 520, nature.mountain(), scale=size) for x, size in ((-720, 1.3), (-470, 0.9), (520, 1.1), (790, 0.9))],
        nature.hills(500, 20, 700, MINT, GRASS),
        at(0, 545, architecture.castle(), scale=1.1),
        nature.hills(548, 8, 900, light(GRASS, 0.3), mix(GRASS, LEAF, 0.4), 450),
        scatter(70, nature.grass_tuft, 570, HEIGHT, (0.8, 1.4)),
        _lane(544, 640, linear(BLUSH, PINK)),
        paired(
            [
                at(x, y, nature.tree(color), scale=size)
                for x, y, size, color in (
                    (-350, 565, 0.85, MINT),
                    (-500, 600, 1.4, light(PINK, 0.2)),
                    (-730, 640, 1.9, light(LILAC, 0.2)),
                )
            ]
        ),
        paired(
            at(-170, 610, architecture.street_lamp(), scale=0.7),
            at(-250, 665, nature.bush()),
            at(-400, 750, nature.bush(), scale=1.4),
        ),
        paired(scatter(14, nature.tulip, 720, 790, (0.6, 0.95), LEFT, -480)),
        decor.twinkles(30, 20, 480),
    ]


def garden():
    crest = [(x, y - 300) for x, y in (polar(230, angle) for angle in range(-90, 91, 7))]
    climbers = [(x + random.uniform(-12, 12), -y) for x in (-230, 230) for y in range(20, 300, 30)]
    trellis = [line(f"M{-reach} 0V-300a{reach} {reach} 0 0 1 {2 * reach} 0V0", WHITE, 8) for reach in (210, 250)]
    picket = path("M-12 0V-84L0-100L12-84V0Z", linear(WHITE, WHITE, LAVENDER))
    return [
        band(0, 520, linear(SKY, light(SKY, 0.6), CREAM)),
        nature.sun(-480, 110),
        nature.clouds(9, 50, 280),
        nature.hills(420, 28, 760, light(MINT, 0.2), GRASS),
        scatter(15, nature.any_tree, 460, 490, (0.7, 1.2)),
        nature.hills(500, 10, 900, light(GRASS, 0.25), mix(GRASS, LEAF, 0.5)),
        _lane(505, 600, linear(CREAM, light(PEACH))),
        paired(
            [rect(LEFT, y, RIGHT - 240, 10, LAVENDER) for y in (505, 545)],
            [at(x, 580, picket) for x in range(LEFT, -240, 34)],
        ),
        paired([at(x, 600, nature.bush(), scale=1.1) for x in (-330, -640, -790)]),
        at(0, 610, trellis, decor.blossoms(crest + climbers, 0.44)),
        at(480, 640, architecture.fountain(), scale=1.4),
        at(-560, 650, nature.tree(light(PINK, 0.2)), scale=2.5),
        [
            scatter(40, nature.wild_flower, 715, 810, (0.6, 1.1), *sides, tilt=10)
            for sides in ((-900, -300), (300, 900))
        ],
        scatter(8, lambda: butterfly(random.choice((PINK, VIOLET, GOLD))), 160, 460, (0.3, 0.5), tilt=35),
        scatter(26, lambda: path(PETAL, BLUSH), 40, 700, (0.1, 0.2), tilt=180),
    ]


def _skyline(base, heights, color, lit):
    blocks = []
    for x in columns(92):
        height, width = random.uniform(*heights), random.choice((66, 84))
        panes = [
            box(across, -up, 8, 12, faded(random.choice((LEMON, LEMON, PINK, SKY)), lit), 2)
            for across in range(15 - width // 2, width // 2 - 8, 18)
            for up in range(20, int(height) - 12, 24)
            if random.random() < 0.6
        ]
        roof = random.choice(
            ("", path("M-24 1L0-50L24 1Z", color), circle(0, 0, 24, color), rect(-18, -22, 36, 24, color))
        )
        blocks.append(
            at(
                x + random.uniform(-14, 14),
                base,
                at(0, -height, roof),
                rect(-width / 2, -height, width, height, color, 3),
                panes,
            )
        )
    return blocks


def _firework(color):
    return [
        glow(0, 0, 90, color, 0.35),
        around(16, line("M0-22V-58", color, 2.5), circle(0, -70, 3.5, WHITE)),
        around(16, line("M0-14V-36", WHITE, 1.5), start=11),
    ]


def city_night():
    moon = [glow(0, 0, 170, light(LEMON), 0.5), path("M14-52A54 54 0 1 0 52 18A44 44 0 0 1 14-52Z", light(LEMON))]
    return [
        band(0, 600, linear(NIGHT, mix(VIOLET, NIGHT, 0.3), mix(ROSE, VIOLET, 0.3), PEACH)),
        decor.twinkles(110, 5, 330, (0.04, 0.16)),
        at(380, 150, moon),
        [
            at(x, y, _firework(color), scale=size)
            for x, y, size, color in (
                (-420, 170, 1.15, PINK),
                (-250, 120, 0.7, MINT),
                (640, 190, 0.9, LEMON),
                (-720, 210, 0.8, SKY),
            )
        ],
        _skyline(560, (150, 280), mix(VIOLET, ROSE, 0.2), 0.45),
        _skyline(600, (90, 230), mix(NIGHT, VIOLET, 0.35), 1),
        interior.checkered_floor(600, mix(LILAC, VIOLET, 0.4), mix(VIOLET, PLUM, 0.3)),
        at(0, 670, glow(0, 0, 100, BLUSH), scale=(4.5, 1)),
        architecture.balustrade(608),
        paired(at(-430, 660, architecture.street_lamp(), scale=1.4), at(-620, 720, decor.bouquet())),
        [decor.fairy_lights(x, x + 440, 4, 54) for x in range(-880, 880, 440)],
    ]


def candy():
    def sprinkle():
        return box(0, 0, 20, 6, random.choice((WHITE, *PASTELS)), 3)

    icing = path(f"M{LEFT} 400{scallops(LEFT, RIGHT, 500, 90, 36)}V400Z", WHITE)
    return [
        band(0, 560, linear(light(MINT, 0.2), CREAM, BLUSH)),
        nature.rainbow(0, 520, 430, 20),
        nature.clouds(10, 50, 300),
        [
            at(x, 500, sweets.ice_cream(color), scale=size)
            for x, size, color in ((-250, 0.9, MINT), (260, 1.05, PINK), (-700, 1.2, LILAC), (740, 1.2, LEMON))
        ],
        nature.hills(450, 34, 520, LILAC, LAVENDER, 260),
        svg.clipped(nature.hills(490, 24, 660, WHITE, WHITE), band(400, HEIGHT, mix(COCOA, PEACH, 0.5)), icing),
        nature.hills(570, 16, 800, PINK, BLUSH, 400),
        scatter(110, sprinkle, 600, HEIGHT, (0.6, 1.1), tilt=90),
        _lane(556, 560, linear(light(LEMON), CREAM)),
        [
            at(x, y, sweets.lollipop(color), scale=size, turn=x / 90)
            for x, y, size, color in (
                (-380, 610, 1.15, ROSE),
                (-560, 630, 1.6, VIOLET),
                (570, 620, 1.55, JADE),
                (-810, 660, 1.1, CORAL),
            )
        ],
        at(390, 620, sweets.candy_cane(), scale=1.1),
        at(790, 680, sweets.candy_cane(), scale=1.3, flip=True),
        at(-450, 745, sweets.cupcake(MINT), scale=1.2),
        at(490, 750, sweets.cupcake(LILAC), scale=1.35),
        paired(
            [
                at(x, y, sweets.gumdrop(color), scale=size)
                for x, y, size, color in (
                    (-110, 600, 0.5, JADE),
                    (-185, 660, 0.7, GOLD),
                    (-290, 735, 0.9, VIOLET),
                    (-660, 740, 1.1, CORAL),
                )
            ]
        ),
        scatter(14, lambda: heart(light(PINK, 0.2)), 30, 380, (0.15, 0.3), tilt=30),
        decor.twinkles(24, 20, 480),
    ]


def _snowflake():
    return around(6, line("M0 0V-46M-12-38L0-26L12-38", WHITE, 5))


def _snowman():
    snow = rounded(light(SKY, 0.8))
    face = [
        paired(circle(-14, -158, 4, PLUM), ellipse(-25, -144, 7, 4, PINK)),
        path("M0-153L26-146L0-142Z", CORAL),
        line("M-10-135Q0-127 10-135", PLUM, 2.5),
    ]
    cap = [
        path("M-36-174C-36-226 36-226 36-174Z", shaded(LILAC)),
        box(0, -176, 80, 14, WHITE, 7),
        circle(0, -217, 11, rounded(PINK)),
    ]
    scarf = [box(0, -114, 74, 17, shaded(ROSE), 8), at(22, -92, box(0, 0, 18, 48, shaded(ROSE), 5), turn=-12)]
    return [
        ground_shadow(0, 0, 90, 16),
        paired(line("M-50-84L-104-122M-86-109L-88-130", COCOA, 5)),
        circle(0, -58, 62, snow),
        circle(0, -150, 42, snow),
        [at(-2, y, heart(), scale=0.14) for y in (-76, -50)],
        face,
        cap,
        scarf,
    ]


def winter():
    aurora = [
        line("M-1000 150C-600 0-300 260 100 120S700 40 1000 150", faded(MINT, 0.7), 70),
        line("M-1000 240C-500 120-200 330 200 210S700 170 1000 240", faded(PINK, 0.6), 60),
    ]
    return [
        band(0, 540, linear(mix(BLUE, VIOLET, 0.55), mix(SKY, LILAC), BLUSH)),
        svg.blurred(26, aurora),
        [
            at(x, 520, nature.mountain(mix(LILAC, BLUE, 0.3)), scale=size)
            for x, size in ((-680, 1.5), (-380, 1.2), (680, 1.6), (90, 0.9), (-120, 0.7))
        ],
        at(330, 510, architecture.castle(), scale=0.55),
        nature.hills(505, 16, 700, WHITE, light(SKY, 0.3)),
        scatter(20, lambda: nature.fir(mix(MINT, SKY)), 525, 550, (0.4, 0.7)),
        nature.hills(570, 18, 900, WHITE, LAVENDER, 300),
        ellipse(0, 680, 380, 74, linear(SKY, light(SKY, 0.7)), **edge(WHITE, 12)),
        line("M-260 690C-100 620 120 740 250 665C180 620 60 720-120 715", faded(WHITE, 0.8), 2.5),
        paired(at(-600, 660, nature.fir(), scale=2.3), at(-780, 740, nature.fir(), scale=2.8)),
        at(-430, 710, _snowman(), scale=1.05),
        at(450, 690, architecture.street_lamp(), scale=1.25),
        scatter(130, lambda: circle(0, 0, 4, faded(WHITE, 0.85)), 0, HEIGHT, (0.4, 1.2)),
        scatter(24, _snowflake, 20, 520, (0.16, 0.42), tilt=30),
    ]


BACKDROPS = {
    "bg_beach": beach,
    "bg_castle": castle,
    "bg_garden": garden,
    "bg_city_night": city_night,
    "bg_candy": candy,
    "bg_winter": winter,
}


@job(each=list(BACKDROPS))
def picture(out, name):
    """Writes NAME.jpg, and NAME_1x.jpg for small screens."""
    image = svg.render(BACKDROPS[name](), VIEW, SHARP)
    svg.save(image, out / f"{name}.jpg")
    svg.save(image.resize(SMALL_SIZE, Image.LANCZOS), out / f"{name}_1x.jpg")


@job(area="photo")
def embedded(out):
    """The backdrop that ships with the studio itself, for when none of the catalogue's comes."""
    image = svg.render(garden(), VIEW, SHARP)
    svg.save(image.resize(SMALL_SIZE, Image.LANCZOS), out / "photo_studio_embedded_bg.jpg")
