"""The six places on the map, and its limousine. Each building stands on the origin and wears a picture of its trade."""

from art.backdrops import architecture, decor, interior, nature
from art.backdrops.architecture import arched_window, awning, cylinder_paint, door, pillar, tiled_roof
from art.kit.motifs import COMPLEXION, GILT, bow, bubble, glow, heart, pearl, rounded, shaded, shine, solid
from art.kit.motifs import star
from art.kit.palette import BERRY, BLUE, BLUSH, BRONZE, CORAL, CREAM, GOLD, JADE, LAVENDER, LEMON, LILAC, MINT, NIGHT
from art.kit.palette import PEACH, PINK, PLUM, ROSE, SKY, VIOLET, WHITE, dark, faded, light, mix
from art.kit.svg import around, at, box, circle, dotted, edge, ellipse, line, linear, paired, path, radial, rect
from art.pictures import beauty, fashion

CARPET_RED = mix(BERRY, "#f0303c", 0.7)


def _walls(width, height, color):
    return [
        rect(-width / 2, -height, width, height, radius=4, **solid(color, 1.5)),
        box(0, -3, width + 14, 8, WHITE, 3),
    ]


def _plaque(picture, color, radius=42):
    return [circle(0, 0, radius, radial(WHITE, light(color)), **edge(GOLD, 5)), at(0, 0, picture, scale=radius / 54)]


def _shop_window(*goods):
    return [box(0, 0, 56, 58, linear(light(SKY), WHITE), 5, **edge(WHITE, 4)), goods]


def home():
    window_box = [arched_window(32, 44), decor.blossoms([(x, 3) for x in (-13, 0, 13)], 0.14)]
    return [
        rect(52, -186, 22, 50, radius=2, **solid(CORAL)),
        at(72, -203, heart(PINK), scale=0.22, turn=15),
        _walls(180, 96, CREAM),
        at(0, -88, tiled_roof("M-112 0Q-90-30-74-70H74Q90-30 112 0Z", ROSE), dotted("M-108 1H110", WHITE, 9, 9)),
        path("M-52-92V-150L0-200L52-150V-92Z", CREAM),
        line("M-62-144L0-204L62-144", WHITE, 13) + line("M-62-147L0-207L62-147", ROSE, 8),
        at(0, -133, _plaque(fashion.hair(), PINK)),
        paired(at(-57, -26, window_box), at(-104, 4, nature.bush(), scale=0.42)),
        door(44, 68),
    ]


def spa():
    foam = [
        circle(x, y, size, rounded(light(SKY, 0.75)))
        for x, y, size in ((-56, -50, 13), (58, -50, 13), (-34, -56, 18), (34, -57, 18), (0, -58, 20))
    ]
    tub = [
        foam,
        path("M-72-44H72Q68-2 40-2H-40Q-68-2-72-44Z", **solid(WHITE)),
        box(0, -44, 156, 10, GILT, 5),
        at(0, -10, nature.lotus(), scale=0.45),
    ]
    bubbles = ((-92, -168, 0.34), (-66, -204, 0.2), (88, -176, 0.4), (112, -132, 0.22), (60, -212, 0.17))
    return [
        _walls(196, 104, light(JADE, 0.3)),
        [at(x, -2, pillar(17, 100)) for x in (-90, -54, 54, 90)],
        at(0, -104, tiled_roof("M-92 0C-92-66-30-78 0-100C30-78 92-66 92 0Z", mix(JADE, SKY))),
        box(0, -104, 218, 13, WHITE, 6, **edge(GOLD, 1.5)),
        at(0, -146, _plaque(beauty.face_mask(), MINT)),
        at(0, 10, tub),
        [at(x, y, bubble(BLUE), scale=size) for x, y, size in bubbles],
    ]


def salon():
    return [
        at(-72, -156, beauty.lipstick(), scale=1.25, turn=-10),
        at(76, -156, beauty.brush(), scale=1.2, turn=16),
        _walls(196, 112, PEACH),
        box(0, -112, 212, 14, WHITE, 6, **edge(GOLD, 1.5)),
        at(0, -146, _plaque(beauty.lips(), PINK, 46)),
        at(-60, -42, _shop_window(at(0, 2, beauty.eyeshadow(), scale=0.52))),
        at(60, -42, _shop_window(at(0, 2, beauty.nail_polish(), scale=0.5))),
        door(42, 66, CORAL),
        at(0, -100, awning(208, CORAL, 9)),
    ]


def boutique():
    return [
        _walls(200, 116, LILAC),
        at(0, -114, tiled_roof("M-110 0L-92-44H92L110 0Z", VIOLET)),
        paired(at(-84, -164, bow(PINK), scale=0.4, turn=-20)),
        at(-62, -42, _shop_window(at(0, 2, fashion.top(JADE), scale=0.5))),
        at(62, -42, _shop_window(at(0, 0, fashion.shoe(), scale=0.52))),
        door(42, 66, VIOLET),
        at(0, -102, awning(214, VIOLET, 9)),
        at(0, -156, _plaque(fashion.dress(), LILAC, 52)),
    ]


def theatre():
    beam = at(-70, -130, path("M-5 0L-24-92H24L5 0Z", linear(faded(LEMON, 0.3), LEMON)), turn=-20)
    posts = [[line(f"M{x} {y}v-22", GOLD, 4), pearl(x, y - 24, 4.5, GOLD)] for x, y in ((-44, -4), (-72, 20))]
    return [
        paired(beam, at(-90, 0, _walls(44, 128, GOLD), at(0, -40, arched_window(18, 50, VIOLET)))),
        _walls(150, 146, light(GOLD, 0.3)),
        path(interior.arch(96, 110), PLUM),
        glow(0, -30, 46, LEMON, 1),
        paired(at(-52, -92, interior.curtain(50, 90, CARPET_RED, 3))),
        path("M-26-22H26L64 22H-64Z", linear(dark(CARPET_RED), CARPET_RED), **edge(GOLD, 3)),
        paired(line("M-44-24Q-54 4-72 0", CARPET_RED, 3), posts),
        box(0, -104, 196, 30, shaded(CARPET_RED), 12, **edge(GOLD, 4)),
        dotted("M-84-104H86", light(LEMON), 8, 14),
        at(0, -166, star(), scale=1.05),
    ]


def studio():
    lens = [
        circle(0, 0, 52, WHITE, **edge(GOLD, 4)),
        circle(0, 0, 42, radial(BLUE, NIGHT), **edge(VIOLET, 5)),
        circle(0, 0, 20, NIGHT),
        shine(-15, -17, 12, 7),
    ]
    snapshot = [
        box(0, 0, 44, 52, WHITE, 3, **edge(LILAC, 1.5)),
        box(0, -4, 35, 35, BLUSH),
        at(0, -3, fashion.hair(), scale=0.36),
    ]
    return [
        _walls(170, 60, light(SKY, 0.3)),
        door(36, 48, BLUE),
        box(-70, -176, 30, 16, radius=5, **solid(ROSE)),
        path("M-42-168L-30-196H30L42-168Z", **solid(BLUE)),
        box(0, -114, 212, 118, radius=22, **solid(BLUE)),
        box(0, -108, 210, 58, light(SKY, 0.5)),
        at(0, -112, lens),
        box(76, -154, 30, 16, LEMON, 4, **edge(WHITE)),
        at(78, -192, star(), scale=0.4, turn=15),
        at(-70, -24, snapshot, turn=-12),
        at(72, -24, snapshot, turn=10),
    ]


def limousine(moment):
    """Faces right, 170 units long. `moment`, from 0 to 1, is how far its wheels and springs are through their cycle."""
    wheel = [
        circle(0, 0, 12, PLUM),
        circle(0, 0, 7.5, WHITE),
        around(4, line("M0 0V-6", BRONZE, 2.2), start=90 * moment),
    ]
    body = [
        path("M-80 14V-2Q-80-9-68-10L-56-25Q-54-27-48-27H30Q36-27 39-24L52-10Q82-8 82 4V14Z", **solid(PINK)),
        [path(f"M{x}-22h19v12h-19Z", light(SKY), **edge(WHITE, 1.5)) for x in (-51, -28, -5)],
        path("M18-22H33L44-10H18Z", light(SKY), **edge(WHITE, 1.5)),
        circle(-18, -14, 4.5, COMPLEXION),
        line("M-78-2H78", WHITE, 2),
        at(-4, 6, heart(), scale=0.13),
        paired(box(79, 12, 12, 5, GILT, 2)),
        ellipse(79, 1, 3.5, 4.5, LEMON),
    ]
    bounce = 3 * min(moment, 1 - moment)
    return [ellipse(0, 26, 80, 5, faded(PLUM, 0.2)), at(0, -bounce, body), at(-52, 15, wheel), at(52, 15, wheel)]
