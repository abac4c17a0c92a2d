"""The boutique, Zuli's own room, the spa and the make-up table."""

from art.backdrops import architecture, decor, interior, nature
from art.backdrops.canvas import FEET_Y, HEIGHT, ROOM_VIEW, SCREEN_VIEW, band, columns, scatter, write
from art.backdrops.interior import SOFT_SHADOW
from art.bake import job
from art.kit.motifs import bow, bubble, butterfly, cloud, crown, flower, glow, ground_shadow, heart, rounded, scallops
from art.kit.motifs import shaded, star
from art.kit.palette import BERRY, BLUSH, BRONZE, CORAL, CREAM, GOLD, GRASS, JADE, LAVENDER, LEMON, LILAC, MINT, PEACH
from art.kit.palette import PINK, PLUM, ROSE, SKY, VIOLET, WHITE, dark, faded, light, mix
from art.kit.svg import at, box, circle, dotted, edge, ellipse, line, linear, paired, path, polar, rect, shadowed
from art.pictures import beauty, fashion

FLOOR_Y = 560
WALL_PINK = mix(BLUSH, PINK, 0.3)


def _countryside():
    """The view through a window that stands on the origin."""
    return [
        [at(x, y, cloud(), scale=size) for x, y, size in ((-80, -330, 1.1), (95, -270, 0.9), (-60, -200, 0.7))],
        nature.hills(-105, 20, 330, LAVENDER, WHITE, bottom=0),
        nature.hills(-62, 16, 420, light(MINT, 0.3), light(GRASS), 140, bottom=0),
        paired(at(-104, -22, nature.tree(light(PINK, 0.3)), scale=0.6)),
    ]


def _gown_rail():
    hanger = line("M-22 22L0 8L22 22M0 8V-2", BRONZE, 2.5)
    gowns = [
        at(x, -290, hanger, at(0, 92, fashion.gown(color), scale=(1.3, 1.6)))
        for x, color in zip((-84, -28, 28, 84), (PINK, LILAC, LEMON, MINT))
    ]
    shoes = interior.shelf(260, *map(fashion.shoe, (ROSE, VIOLET, GOLD, JADE)), scale=0.52)
    return [
        line("M-130-292H130", GOLD, 6),
        shadowed(SOFT_SHADOW, gowns, drop=6, blur=4),
        at(0, -34, shoes),
        at(0, -335, bow(PINK), scale=0.5),
    ]


def _display(*rows):
    return [at(0, -34 - 86 * level, interior.shelf(260, *row, scale=0.64)) for level, row in enumerate(rows)]


def boutique():
    accessories = _display(
        map(fashion.gift, (MINT, PINK, LILAC, LEMON)),
        map(fashion.handbag, (ROSE, SKY, LEMON, LILAC)),
        map(lambda color: at(0, 12, fashion.hat(color)), (LILAC, MINT, PINK)),
        ("", at(0, 12, crown()), ""),
    )
    separates = _display(
        map(fashion.skirt, (PINK, SKY, LILAC)),
        map(fashion.top, (MINT, CORAL, LEMON)),
        map(fashion.dress, (LILAC, ROSE, SKY)),
    )
    return [
        interior.wallpaper(WALL_PINK, heart(WHITE), FLOOR_Y),
        interior.wainscot(440, FLOOR_Y, light(BLUSH)),
        interior.checkered_floor(FLOOR_Y, CREAM, LAVENDER),
        at(0, 540, interior.window(300, 450, _countryside())),
        paired(at(-222, 20, interior.curtain(170, 548, LILAC))),
        at(-410, 540, interior.alcove(260, 390, LAVENDER, _gown_rail())),
        at(410, 540, interior.alcove(260, 390, LAVENDER, accessories)),
        paired(at(-830, 540, interior.alcove(260, 390, light(MINT), separates)), at(-620, 30, interior.chandelier())),
        paired(at(-620, 340, interior.looking_glass(interior.oval(42, 84), 84, 168)), at(-258, 150, interior.sconce())),
        paired(decor.garland(-540, -280, 62, 34, 0.26), decor.garland(-970, -710, 62, 34, 0.26)),
        interior.valance(PINK),
        at(0, FEET_Y, interior.podium(PINK)),
        paired(at(-610, 640, decor.bouquet())),
        at(-390, 690, interior.pouf(LILAC), at(0, -84, fashion.hat(), scale=0.9)),
        at(
            400,
            680,
            ground_shadow(0, 0, 100, 14),
            at(-30, -42, fashion.gift(MINT)),
            at(42, -30, fashion.gift(PINK), scale=0.75),
        ),
        decor.twinkles(26, 60, 520),
    ]


def _bed():
    quilt = f"M-170-130{scallops(-170, 170, -30, 42, 16)}V-130Z"
    spots = [
        at(x + row * 22, -108 + row * 42, heart(WHITE), scale=0.17) for row in (0, 1) for x in range(-140, 140, 44)
    ]
    return [
        ground_shadow(0, 0, 230, 24),
        path("M-150-100V-240Q-90-240-70-275Q0-330 70-275Q90-240 150-240V-100Z", shaded(LILAC), **edge(WHITE, 9)),
        at(0, -262, crown(), scale=0.5),
        [at(x, -172, interior.cushion(color), turn=x / 10) for x, color in ((-84, LEMON), (84, MINT), (0, ROSE))],
        rect(-160, -60, 320, 58, WHITE, 8),
        path(quilt, shaded(PINK)),
        spots,
        box(0, -134, 336, 20, WHITE, 10),
    ]


def _teddy(color=PEACH):
    limbs = paired(circle(-22, -92, 12, rounded(color)), ellipse(-28, -36, 11, 18, rounded(color)))
    features = [paired(circle(-11, -76, 3, PLUM)), ellipse(0, -64, 11, 8, CREAM), ellipse(0, -67, 4, 3, PLUM)]
    feet = paired(circle(-23, -11, 13, rounded(color)), circle(-23, -10, 7, CREAM))
    return [
        limbs,
        ellipse(0, -28, 27, 28, rounded(color)),
        circle(0, -72, 28, rounded(color)),
        features,
        feet,
        at(0, -45, bow(), scale=0.3),
    ]


def bedroom():
    """Zuli fills the middle left and the sliders the right, so the furniture stands between and beside them."""
    keepsakes = interior.shelf(190, fashion.gift(MINT), at(0, 12, crown()), beauty.perfume())
    return [
        interior.wallpaper(mix(LAVENDER, LILAC, 0.3), star(WHITE), FLOOR_Y),
        interior.wainscot(440, FLOOR_Y, BLUSH),
        interior.checkered_floor(FLOOR_Y, CREAM, light(PEACH, 0.5)),
        ellipse(-120, 700, 520, 84, light(MINT, 0.3), **edge(WHITE, 10)),
        at(-120, 700, dotted(interior.oval(480, 66), WHITE, 8, 22)),
        at(-157, 480, interior.window(380, 410, _countryside())),
        at(-157, 20, paired(at(-265, 0, interior.curtain(180, 548, PINK)))),
        at(-560, 210, interior.picture_frame(112, 132, fashion.dress(), CREAM)),
        at(-730, 190, interior.picture_frame(120, 104, butterfly(VIOLET))),
        at(-880, 220, interior.picture_frame(96, 110, heart(), CREAM)),
        at(-630, 680, _bed()),
        at(215, 260, keepsakes),
        at(
            210,
            630,
            interior.chest(170, 170, MINT),
            at(-34, -175, _teddy(), scale=0.95),
            at(48, -175, decor.bouquet(), scale=0.5),
        ),
        at(520, 330, interior.looking_glass(interior.oval(100, 140), 200, 280), at(0, -150, bow(PINK), scale=0.8)),
        at(520, 680, interior.pouf(PINK), scale=1.2),
        at(830, 640, interior.chest(220, 250, LILAC, 4), at(0, -255, decor.bouquet(), scale=0.8)),
        [
            [decor.bunting(x, x + 400, 40, 50), decor.fairy_lights(x, x + 400, 36, 22)]
            for x in (-1220, -820, 110, 510, 910)
        ],
        interior.valance(LILAC),
        decor.twinkles(22, 60, 520),
    ]


def _bamboo(height):
    joints = range(0, height, 74)
    stalk = [rect(-8, -y - 72, 16, 71, architecture.cylinder_paint(mix(GRASS, JADE, 0.3)), 5) for y in joints]
    return [stalk, [at(0, -y, nature.frond(), scale=0.36, turn=-20, flip=y % 148 == 0) for y in joints[2:]]]


def _pool(top):
    ripples = scatter(44, lambda: line("M-40 0q20 8 40 0t40 0", faded(WHITE, 0.7), 3), top + 40, HEIGHT, (0.4, 1))
    return [
        band(top, HEIGHT, linear(mix(SKY, MINT), light(SKY, 0.3))),
        ripples,
        band(top - 18, top + 10, linear(WHITE, WHITE, LAVENDER)),
        band(top + 10, top + 24, linear(faded(JADE, 0.35), faded(JADE, 0))),
        scatter(11, nature.lotus, top + 80, HEIGHT - 20, (0.7, 1.1)),
    ]


def spa():
    tiles = [
        line(
            "M-1150 0" + scallops(-1150 + row % 2 * 28, 1150 + row % 2 * 28, 0, 56, 30),
            faded(WHITE, 0.55),
            2,
            transform=f"translate(0 {row * 30})",
        )
        for row in range(20)
    ]
    lotions = _display(
        (beauty.towels(), beauty.candle(PINK), beauty.towels((LILAC, MINT, WHITE))),
        (beauty.jar(PINK), beauty.cleanser(), beauty.jar(LILAC)),
        (beauty.perfume(MINT), beauty.concealer(), beauty.perfume()),
        ("", at(0, 34, nature.lotus()), ""),
    )
    garden = [
        box(0, 0, 700, 700, linear(SKY, light(SKY, 0.6), BLUSH)),
        [at(x, 340, _bamboo(620), turn=x / 60) for x in (-290, -235, 240, 295)],
        glow(0, 0, 330),
    ]
    return [
        band(0, 600, linear(light(MINT, 0.15), light(MINT, 0.65))),
        tiles,
        at(-40, 350, interior.framed(interior.oval(320, 320), garden)),
        at(-40, 350, decor.blossoms([polar(332, angle) for angle in (*range(-78, -30, 6), *range(34, 82, 6))], 0.4)),
        [at(x, 560, interior.alcove(240, 400, BLUSH, lotions)) for x in (-550, 500, 880)],
        [at(x, 590, architecture.pillar(56, 600)) for x in (-740, 690)],
        at(-860, 590, _bamboo(520), at(-60, 0, _bamboo(440))),
        [at(x, 590, nature.fern(), scale=0.85) for x in (-400, 340, -800)],
        _pool(600),
        [at(x, 560, glow(0, -14, 50, LEMON), beauty.candle(), scale=0.7) for x in (-690, -330, 270, 640)],
        scatter(40, bubble, 30, 700, (0.14, 0.6)),
        decor.twinkles(16, 30, 560),
    ]


def _brush_pot():
    brushes = [at(turn, -84, beauty.brush(color), turn=turn) for turn, color in ((-20, PEACH), (20, LILAC), (0, PINK))]
    return [brushes, box(0, -34, 66, 68, shaded(MINT), 12), at(0, -34, heart(WHITE), scale=0.26)]


def _bulb(x, y):
    return [glow(x, y, 62, light(LEMON), 1), circle(x, y, 20, GOLD), circle(x, y, 16, rounded(light(LEMON, 0.7)))]


def make_up_table():
    top = 640
    bulbs = [polar(345, angle) for angle in range(-90, 91, 15)] + [(x, y) for x in (-345, 345) for y in (90, 180)]
    shelves = (
        map(beauty.nail_polish, (ROSE, LILAC, MINT, CORAL)),
        (beauty.perfume(), beauty.jar(LILAC), beauty.perfume(SKY)),
        map(beauty.lipstick, (BERRY, CORAL, VIOLET, ROSE)),
    )
    left = [
        at(-590, -36, beauty.eyeshadow()),
        at(-470, 0, _brush_pot()),
        at(-385, -34, beauty.lipstick(), scale=0.8),
        at(-730, 0, decor.bouquet()),
    ]
    right = [
        at(400, -44, beauty.perfume(LILAC)),
        at(500, -38, beauty.blusher()),
        at(600, -40, fashion.gift(MINT)),
        at(730, 0, decor.bouquet()),
    ]
    return [
        interior.wallpaper(WALL_PINK, flower(WHITE), top),
        at(0, top, path(interior.arch(750, 635), shaded(LILAC), **edge(WHITE, 8))),
        at(0, 380, interior.looking_glass("M-305 260V0a305 305 0 0 1 610 0V260Z", 610, 620)),
        at(0, 380, [_bulb(*spot) for spot in bulbs]),
        paired(
            [at(-545, 470 - 120 * level, interior.shelf(230, *row, scale=0.7)) for level, row in enumerate(shelves)]
        ),
        paired(
            decor.garland(-680, -380, 60, 40),
            at(-800, 260, interior.picture_frame(120, 140, beauty.lips(), CREAM)),
            at(-1096, 20, interior.curtain(230, 620, LILAC)),
        ),
        interior.valance(LILAC, 8),
        band(top, 710, linear(LAVENDER, (0.3, WHITE), WHITE)),
        band(710, HEIGHT, linear(dark(PINK), (0.3, PINK), PINK)),
        band(706, 713, GOLD),
        dotted("M-1100 738H1100", WHITE, 9, 22),
        at(0, top + 36, shadowed(SOFT_SHADOW, left, right)),
        decor.twinkles(24, 60, 600),
    ]


ROOMS = {
    "lumo_dress_up_bg": boutique,
    "role_part_setting_bg": bedroom,
    "lumo_spa_bg": spa,
    "lumo_make_up_bg_back": make_up_table,
}


@job(area="backdrops", each=list(ROOMS))
def room(out, name):
    write(out / f"{name}.jpg", ROOMS[name](), ROOM_VIEW)


@job(area="dress")
def make_up_panel(out):
    """A frame of bulbs and roses that the boutique lays over its view in a make-up step."""
    corner = decor.blossoms(
        [(-683 + x, y) for x, y in (polar(radius, angle) for radius in (30, 80) for angle in range(90, 181, 22))], 0.5
    )
    drawing = [interior.valance(LILAC, 8), [_bulb(x, 14) for x in columns(128)], paired(corner)]
    write(out / "lumo_dress_up_btn_kind_bg.png", drawing, SCREEN_VIEW, scale=1)
