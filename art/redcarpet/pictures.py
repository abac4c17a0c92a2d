"""The gala's textures."""

import random

from art.bake import job
from art.kit import motifs, svg
from art.kit.motifs import GILT, HEART, SPARKLE, glow, star_points
from art.kit.palette import BERRY, BLUSH, CREAM, GOLD, LAVENDER, LEMON, LILAC, MINT, PASTELS, PINK, PLUM
from art.kit.palette import ROSE, SKY, VIOLET, WHITE, dark, faded, light, mix
from art.kit.svg import around, at, box, circle, dotted, edge, ellipse, line, linear, paired, path, polygon, radial
from art.kit.svg import rect, text
from art.stage.textures import Picture, by_name, write_picture

RED = "#ee3d6e"
LAMPLIGHT = linear("#fffbe0", "#ffd98a")


def _arch(x, bottom, width, height):
    radius = width / 2
    return f"M{x - radius} {bottom}v{radius - height}a{radius} {radius} 0 0 1 {width} 0V{bottom}Z"


def _window(x, bottom, width, height):
    bars = f"M{x} {bottom}v{-height}M{x - width / 2} {bottom - height * 0.55}h{width}"
    return [
        glow(x, bottom - height / 2, height * 0.85, LEMON, 0.6),
        path(_arch(x, bottom, width, height), LAMPLIGHT, **edge(WHITE, 5)),
        line(bars, WHITE, 3),
        box(x, bottom + 3, width + 16, 8, WHITE, 4),
    ]


def _gold_star(x, y, scale, opacity=1):
    return at(x, y, polygon(star_points(), GOLD, **edge(GOLD, 8)), scale=scale, opacity=opacity)


def _skyline(color, lowest, highest, lit_share):
    x = 0
    while x < 2048:
        width, height = random.randint(26, 52), random.randint(lowest, highest)
        width = 2048 - x if 2048 - x < 70 else width
        top = 512 - height
        yield rect(x, top, width - 2, height, color)
        yield random.choice(
            [ellipse(x + width / 2 - 1, top, width / 2 - 4, width / 2.5, color), ""]
            + [polygon([(x + 3, top + 1), (x + width / 2, top - width * 0.7), (x + width - 5, top + 1)], color)]
        )
        panes = ((column, row) for column in range(x + 5, x + width - 8, 8) for row in range(top + 7, 505, 11))
        yield (rect(*pane, 4, 6, faded(LEMON, 0.9), 1.5) for pane in panes if random.random() < lit_share)
        x += width


def sky():
    dusk = linear("#2c2270", (0.35, "#41309a"), (0.62, "#7650c4"), (0.82, "#cf7fd4"), "#ffbcd4")
    places = [(random.uniform(12, 2036), random.uniform(14, 440)) for _ in range(620)]
    return [
        rect(0, 0, 2048, 512, dusk),
        [circle(x, y, random.uniform(0.6, 1.5), faded(WHITE, random.uniform(0.5, 1))) for x, y in places[70:]],
        [
            at(x, y, motifs.sparkle(random.choice((WHITE, LEMON))), scale=random.uniform(0.07, 0.17))
            for x, y in places[:70]
        ],
        [at(x, y, motifs.cloud(PINK), scale=(2.2, 0.8), opacity=0.2) for x, y in ((260, 372), (830, 350), (1700, 366))],
        at(1330, 352, glow(0, 0, 70, LEMON, 0.5), path("M6-22A23 23 0 1 0 22 10A19 19 0 0 1 6-22Z", "#fff6cf")),
        _skyline("#a878d8", 50, 112, 0.15),
        _skyline("#7a5cc0", 24, 74, 0.45),
    ]


def paving():
    tiles = [
        box(x, y, 122, 122, color, 10)
        for x, y, color in ((64, 64, LAVENDER), (192, 192, LAVENDER), (192, 64, BLUSH), (64, 192, BLUSH))
    ]
    return [rect(0, 0, 256, 256, "#f8f0ff"), tiles]


def street():
    kerbs = [[rect(0, y, 128, 10, WHITE), rect(0, y, 64, 10, PINK)] for y in (0, 118)]
    return [rect(0, 0, 128, 128, "#8f7cd0"), rect(32, 62, 64, 4, light(LEMON), 2), kerbs]


def carpet():
    trim = [rect(232, 0, 24, 512, dark(RED, 0.35)), rect(226, 0, 9, 512, GOLD), rect(250, 0, 6, 512, GOLD)]
    beads = [circle(213, y, 3.2, light(GOLD)) for y in range(8, 512, 16)]
    hearts = [
        at(x, y, path(HEART, faded(PINK, 0.3)), scale=0.3) for x, y in ((150, 64), (150, 320), (75, 192), (75, 448))
    ]
    glitter = [
        at(random.uniform(-200, 200), random.uniform(6, 506), path(SPARKLE, faded(BLUSH, 0.7)), scale=0.07)
        for _ in range(90)
    ]
    pile = svg.across(dark(RED, 0.12), light(RED, 0.1), dark(RED, 0.12))
    stars = [_gold_star(0, y, 0.42, 0.9) for y in (64, 320)]
    return [rect(0, 0, 512, 512, pile), at(256, 0, paired(trim, beads, hearts), glitter, stars)]


def rug():
    return at(
        256,
        256,
        circle(0, 0, 270, GOLD),
        circle(0, 0, 244, radial(light(PINK, 0.6), PINK, ROSE)),
        around(36, circle(0, -226, 6, WHITE)),
        circle(0, 0, 206, "none", **edge(light(GOLD), 5)),
        at(0, 0, polygon(star_points(), faded(CREAM, 0.75), **edge(GOLD, 2.5)), scale=3.9),
    )


def blossom():
    """Nearly white: each tree and hedge tints it."""
    places = [(random.uniform(0, 256), random.uniform(0, 256), random.uniform(0.3, 0.5)) for _ in range(70)]
    shades = ("#e6dcec", "#f4eef6", WHITE)
    tuft = [
        at(x, y, around(5, circle(0, -24, 21, shades[index % 3])), circle(0, 0, 9, "#fff4b0"), scale=size)
        for index, (x, y, size) in enumerate(places)
    ]
    return [rect(0, 0, 256, 256, "#d4d0dc"), [at(x, y, tuft) for x in (-256, 0, 256) for y in (-256, 0, 256)]]


def _house(color):
    wall = mix(color, VIOLET, 0.22)
    awning = path("M16 212" + motifs.scallops(16, 240, 238, 28, 12) + "L240 212Z", dark(color, 0.3))
    return [
        rect(0, 0, 256, 340, linear(mix(wall, VIOLET, 0.3), wall, light(wall, 0.3))),
        rect(0, 0, 256, 12, LAVENDER),
        [_window(x, y, 38, 62) for x in (52, 128, 204) for y in (96, 188)],
        [_window(x, 326, 56, 76) for x in (50, 206)],
        path(_arch(128, 340, 56, 90), dark(color, 0.6), **edge(WHITE, 5)),
        awning,
    ]


def houses():
    return [
        at(256 * index, 0, svg.clipped(rect(0, 0, 256, 340), _house(color)))
        for index, color in enumerate((PINK, SKY, MINT, LILAC))
    ]


def theatre_front():
    """Its door fits the frame that the model has: 1 unit is 300 here."""
    door = path(_arch(0, 540, 300, 312), radial(WHITE, (0.45, "#fff2c0"), "#ffc880", centre=(0.5, 0.7), radius=0.7))
    curtain = path("M0 226Q30 380 128 420Q112 490 122 540H160V226Z", svg.across(*(ROSE, BERRY) * 4))
    rays = at(0, 440, around(16, path("M0 0L-22-260H22Z", faded(WHITE, 0.4))))
    poster = [box(0, 0, 124, 170, linear(VIOLET, PINK), 10, **edge(GOLD, 8)), at(0, 0, motifs.crown(), scale=0.95)]
    return at(
        540,
        0,
        rect(-540, 0, 1080, 540, linear("#e8a0dc", "#ffc4dc", "#ffe4dc")),
        [rect(x, 0, 18, 540, faded(WHITE, 0.18)) for x in range(-531, 540, 36)],
        rect(-540, 480, 1080, 60, LAVENDER, **edge(WHITE, 6)),
        paired(at(375, 290, glow(0, 0, 150, LEMON, 0.7), poster), _window(400, 150, 70, 110)),
        svg.clipped(
            door, door, rays, at(0, 440, motifs.star(), scale=1.1), paired(curtain, box(136, 424, 40, 12, GOLD, 6))
        ),
    )


def theatre_sign():
    outline = "M-360 150V-10Q-360-50-310-56Q-170-70-110-120Q0-196 110-120Q170-70 310-56Q360-50 360-10V150Z"
    name = dict(x=0, y=82, words="Glimmora", size=112, font=svg.DISPLAY_FONT)
    return at(
        400,
        200,
        path(outline, linear(VIOLET, PLUM), **edge(GOLD, 40)),
        dotted(outline, faded(WHITE, 0.5), 28, 38),
        dotted(outline, "#fffdf0", 18, 38),
        svg.blurred(12, text(**name, fill=ROSE, **edge(ROSE, 26))),
        text(**name, fill=WHITE, **edge(WHITE, 5)),
        at(0, -72, motifs.crown(), scale=1.1),
        paired(at(100, -48, motifs.sparkle(LEMON), scale=0.45)),
    )


def photo_backdrop():
    stars = [at(*svg.polar(205, angle), motifs.star(), scale=0.42) for angle in range(-120, 121, 30)]
    return at(
        256,
        256,
        box(0, 0, 512, 512, radial(CREAM, BLUSH, LILAC, radius=0.7)),
        around(14, path("M0 0L-42-380H42Z", faded(WHITE, 0.4))),
        at(0, 10, path(HEART, faded(WHITE, 0.55), **edge(PINK, 3)), scale=3.5),
        stars,
    )


def _cartouche():
    """The place for her signature, which is 0.34 by 0.17 at a height of 0.5; 1 unit is 600 here."""
    outline = "M230 184H370A68 68 0 0 1 370 320H230A68 68 0 0 1 230 184Z"
    return [path(outline, WHITE, **edge(GOLD, 14)), dotted(outline, WHITE, 7, 17)]


def sponsor_wall():
    brands = (
        (motifs.crown(), "Tiara"),
        (motifs.flower(), "Bloom"),
        (motifs.gem(SKY), "Twinkle"),
        (motifs.bow(), "Ribbons"),
        (motifs.butterfly(LILAC), "Flutter"),
    )
    cells = [(column, row) for row in range(5) for column in range(5) if not (row in (1, 2) and 0 < column < 4)]

    def logo(column, row):
        picture, name = brands[(column + 2 * row) % len(brands)]
        return at(64 + 118 * column, 48 + 108 * row, at(0, 0, picture, scale=0.55), text(0, 48, name, 19, VIOLET))

    title = text(300, 160, "Glimmora", 46, ROSE, svg.DISPLAY_FONT)
    return [rect(0, 0, 600, 552, linear(CREAM, BLUSH)), [logo(*cell) for cell in cells], title, _cartouche()]


def wall_of_fame():
    roses = [
        at(x, y, motifs.rose(random.choice((PINK, BLUSH, ROSE, LILAC))), scale=0.72, turn=random.uniform(0, 360))
        for row, y in enumerate(range(0, 580, 48))
        for x in range(row % 2 * 27, 630, 54)
    ]
    star = at(300, 262, polygon(star_points(), GILT, **edge(WHITE, 2.5)), scale=5.2)
    return [rect(0, 0, 600, 552, BERRY), roses, star, _cartouche()]


def billboard():
    """Shown until a cross-promotion picture takes its place."""
    rainbow = [circle(0, 150, 250 - 20 * index, "none", **edge(color, 21)) for index, color in enumerate(PASTELS[:5])]
    return at(
        300,
        200,
        box(0, 0, 600, 400, linear(SKY, BLUSH)),
        rainbow,
        paired(at(210, 150, motifs.cloud(), scale=2.4), at(230, -130, motifs.star(), scale=0.7)),
        at(0, 90, motifs.heart(), scale=1.6),
    )


PICTURES = by_name(
    Picture(sky, 2048, 512),
    Picture(paving, 256, 256, repeats=True),
    Picture(street, 128, 128, repeats=True),
    Picture(carpet, 512, 512, repeats=True),
    Picture(rug, 512, 512),
    Picture(blossom, 256, 256, repeats=True),
    Picture(houses, 1024, 340),
    Picture(theatre_front, 1080, 540),
    Picture(theatre_sign, 800, 400, suffix="png"),
    Picture(photo_backdrop, 512, 512),
    Picture(sponsor_wall, 600, 552),
    Picture(wall_of_fame, 600, 552),
    Picture(billboard, 600, 400),
)


@job(area="show", each=PICTURES)
def texture(out, picture):
    write_picture(out, "redcarpet", picture)
