"""The title screen, the splash, the curtains between scenes and the application's icon."""

from PIL import Image

from art.backdrops import architecture, decor, interior, nature
from art.backdrops.canvas import HEIGHT, SCREEN_VIEW, WIDE_VIEW, band, scatter, write
from art.backdrops.logo import LOGO_SIZE, emblem, logo
from art.bake import job
from art.kit.atlas import Sprite, write_atlas, write_sprite
from art.kit.motifs import GILT, PETAL, butterfly, glow, heart, star
from art.kit.palette import BLUSH, CREAM, GOLD, GRASS, LAVENDER, LEMON, LILAC, MINT, PINK, ROSE, SKY, WHITE
from art.kit.palette import dark, faded, light, mix
from art.kit.svg import across, at, clipped, dotted, flatten, line, linear, paired, path, polar, rect, save

STAGE = (-330, 690)  # Where Zuli stands on the title.
TERRACE_Y = 620
CURTAIN_WIDTH = 960
FOLD_WIDTH = 80


def _rose_arch():
    outline = "M-190 0V-430a190 190 0 0 1 380 0V0"
    crest = [(x, y - 430) for x, y in (polar(190, angle) for angle in range(-96, 97, 8))]
    return [
        clipped(path(outline), paired(at(-190, -620, interior.curtain(190, 610, light(PINK, 0.3), 5)))),
        line(outline, GOLD, 26),
        line(outline, WHITE, 20),
        paired(at(-190, 4, architecture.pillar(34, 420))),
        decor.blossoms(crest, 0.46),
    ]


def terrace():
    return [
        band(0, TERRACE_Y, linear(mix(SKY, LILAC, 0.45), light(SKY, 0.3), BLUSH, light(LEMON))),
        nature.sun(STAGE[0], 400),
        nature.rainbow(260, 600, 500, 17),
        nature.clouds(11, 40, 400),
        nature.hills(490, 26, 640, LILAC, LAVENDER, 60),
        at(45, 540, architecture.castle(), scale=0.52),  # between the arch and the start button, whole at 4:3
        nature.hills(545, 20, 820, MINT, light(GRASS), -60),
        scatter(22, nature.any_tree, 560, 590, (0.36, 0.55)),
        at(-760, 220, nature.hot_air_balloon(LILAC), scale=1.3),
        at(790, 250, nature.hot_air_balloon(), scale=1.1),
        interior.checkered_floor(TERRACE_Y, CREAM, BLUSH, 120),
        architecture.balustrade(TERRACE_Y + 6, 76),
        [decor.garland(x, x + 220, 556, 26, 0.22) for x in range(-1100, 1100, 220)],
        at(STAGE[0], STAGE[1] - 24, _rose_arch()),
        at(*STAGE, interior.podium(PINK, 180)),
        paired(at(-625, 730, decor.bouquet(), scale=1.1), at(-850, 440, decor.balloons())),
        scatter(30, lambda: path(PETAL, light(PINK, 0.2)), 20, 740, (0.1, 0.2), tilt=180),
        at(-590, 330, butterfly(), scale=0.4, turn=-20),
        decor.twinkles(34, 20, 520),
    ]


def curtain():
    """The left one of a pair, which meet at x = 0."""
    velvet = across(dark(ROSE, 0.2), (0.3, ROSE), (0.55, light(PINK, 0.15)), (0.8, ROSE), dark(ROSE, 0.2))
    stars = [
        at(-40 - column * FOLD_WIDTH, 70 + 120 * row + column % 2 * 60, star(LEMON), scale=0.17)
        for column in range(12)
        for row in range(5)
    ]
    return [
        [rect(x, 0, FOLD_WIDTH + 1, HEIGHT, velvet) for x in range(-CURTAIN_WIDTH, 0, FOLD_WIDTH)],
        stars,
        band(0, HEIGHT, linear(faded(dark(LILAC, 0.8), 0.45), (0.3, faded(LILAC, 0)), faded(BLUSH, 0.25))),
        [
            line(f"M{-CURTAIN_WIDTH} {y}" + f"q40 16 {FOLD_WIDTH} 0" * 12, GOLD, width)
            for y, width in ((700, 4), (722, 14))
        ],
        rect(-14, 0, 14, HEIGHT, across(dark(GOLD), LEMON, GOLD)),
        dotted(f"M-7 8V{HEIGHT}", WHITE, 6, 16),
    ]


def _swag():
    """One drape of the pelmet, 256 units wide; copies join up side by side."""
    drapes = [
        path(f"M-128-70V-40Q0 {depth} 128-40V-70Z", linear(dark(LILAC, 0.3), LILAC, light(LILAC)))
        for depth in (130, 80, 30)
    ]
    return [
        dotted("M-128-36Q0 138 128-36", GOLD, 12, 11),
        drapes,
        rect(-130, -66, 260, 22, GILT),
        paired(at(-128, -34, heart(), scale=0.4)),
    ]


def splash():
    return [
        band(0, HEIGHT, linear(LAVENDER, BLUSH, CREAM)),
        nature.sun(0, 330, 90),
        nature.clouds(9, 730, 790, (3, 4)),
        scatter(24, lambda: heart(light(PINK)), 20, 660, (0.15, 0.4), tilt=30),
        glow(0, 330, 420),
        decor.twinkles(30, 20, 700),
        at(0, 320, logo(), scale=1.1),
    ]


@job(area="shell")
def title(out):
    drawing = flatten(terrace())
    write(out / "lumo_main_menu_bg.jpg", drawing, SCREEN_VIEW)
    write(out / "lumo_main_menu_bg_wide.jpg", drawing, WIDE_VIEW)
    write_atlas(out, "ui/title", {"logo": Sprite(logo(), *LOGO_SIZE)})


@job(area="shell")
def transition(out):
    drawing = flatten(curtain())
    write(out / "transition_curtain_left.jpg", drawing, (-CURTAIN_WIDTH, 0, CURTAIN_WIDTH, HEIGHT))
    write(out / "transition_curtain_right.jpg", at(0, 0, drawing, flip=True), (0, 0, CURTAIN_WIDTH, HEIGHT))
    write_atlas(out, "ui/transition", {"emblem": Sprite(emblem(), 260, 260), "swag": Sprite(_swag(), 256, 128)})


@job(area="boot")
def start_up(out):
    write(out / "splash_bg.jpg", splash(), (-854, 0, 1708, HEIGHT))
    write_sprite(out / "app_icon.png", Sprite(emblem(), 256, 256), scale=1)
    save(Image.new("RGB", (4, 4), WHITE), out / "texture_fade_white.png")
