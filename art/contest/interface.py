"""The contest's sprites and banners."""

from art.bake import job
from art.kit import motifs
from art.kit.atlas import Sprite, write_atlas, write_sprite
from art.kit.motifs import GILT, SHADOW, glow, rounded, shaded
from art.kit.palette import BERRY, BLUE, BLUSH, CORAL, CREAM, GOLD, JADE, LAVENDER, LEMON, LILAC, MINT, PINK, PLUM
from art.kit.palette import ROSE, VIOLET, WHITE, dark, faded, light, mix
from art.kit.svg import DISPLAY_FONT, around, at, box, circle, dotted, edge, line, linear, outlined, paired, path
from art.kit.svg import polygon, radial, shadowed, text
from art.pictures import beauty, fashion
from art.ui import glyphs, hints
from art.ui.widgets import GLOSS, PEARL, button_pair, capsule, disc

HEROINE = "Zuli"
RIVALS = "Amy Angelina Anne Ava Emma Isabella Jennifer Judi Julia Mania Mary Sally Sandra Sara Sophie".split()
POINTS = {1: BLUE, 3: JADE, 5: ROSE, 8: dark(GOLD, 0.4)}
MEDALS = {"jin": (GOLD, "1"), "yin": ("#c9cfe6", "2"), "tong": ("#e59a68", "3")}
SCORES = {"spa": (beauty.face_mask, MINT), "makeup": (beauty.lipstick, PINK), "dress": (fashion.dress, LILAC)}
STORM = "#6f6a9c"
SIGN_SIZE = 110
AGAIN = [line("M17-12A21 21 0 1 0 21 4", WHITE, 8), path("M25-26L26-3L4-8Z", WHITE, **edge(WHITE, 3))]


def _sticker(*drawing, margin=4):
    return shadowed(SHADOW, outlined(WHITE, margin, *drawing), drop=2, blur=1.5)


def _lettering(words, size, color, y=0):
    """Fat letters in a coloured rim, centred on (0, y)."""
    place = dict(x=0, y=y + size * 0.36, words=words, size=size, font=DISPLAY_FONT)
    rim = text(**place, fill=color, **edge(color, size * 0.24))
    return [
        at(0, size * 0.05, text(**place, fill=color, **edge(dark(color, 0.5), size * 0.24))),
        rim,
        text(**place, fill=WHITE, **edge(WHITE, size * 0.05)),
    ]


def _ribbon(width, height, color):
    half, tail = width / 2, height * 0.45
    end = path(
        f"M{half - tail} {-height * 0.3}h{2 * tail}l{-tail / 2} {height * 0.45}l{tail / 2} {height * 0.45}h{-2 * tail}Z",
        dark(color, 0.3),
    )
    band = box(0, 0, width, height, shaded(color), height * 0.18, **edge(GOLD, 3))
    return _sticker(
        paired(end),
        band,
        box(0, -height * 0.26, width - 16, height * 0.34, GLOSS, height * 0.14, opacity=0.6),
        margin=3,
    )


def _name_plate(name):
    color = ROSE if name == HEROINE else VIOLET
    return Sprite([_ribbon(170, 46, color), text(0, 10, name, 30, WHITE)], 228, 76)


def _good_sign():
    return _sticker(at(0, 3, motifs.star(), scale=0.96))


def _double_sign():
    hearts = [
        at(15, -13, motifs.heart(PINK), scale=0.62, turn=16),
        at(-10, 10, outlined(WHITE, 4, motifs.heart()), scale=0.72, turn=-12),
    ]
    return _sticker(hearts)


def _wrong_sign():
    cloud = "M-30 22A17 17 0 0 1-31-12A19 19 0 0 1 2-24A19 19 0 0 1 32-10A16 16 0 0 1 30 22Z"
    drops = [at(x, 35, path(motifs.DROP, BLUE), scale=0.19) for x in (-20, 0, 20)]
    return _sticker(path(cloud, shaded(STORM)), at(0, -1, glyphs.CLOSE, scale=0.66), drops)


def _target():
    ring = "M0-58A58 58 0 1 1-0.1-58Z"
    return [circle(0, 0, 58, faded(WHITE, 0.35), **edge(GOLD, 13)), dotted(ring, WHITE, 7, 15.18)]


def _tap_glyph():
    return at(-5, -24, hints.hand(), scale=0.46)


def _lane_sprites():
    effects = {
        f"lumo_games_btn_right_effect_{points:02}": Sprite(
            _sticker(_lettering(f"+{points}", 54, color), margin=3), 112, 88
        )
        for points, color in POINTS.items()
    }
    return {
        **effects,
        "lumo_games_btn_wrong_effect": Sprite(_sticker(_lettering("-2", 54, STORM), margin=3), 112, 88),
        "lumo_games_btn_right": Sprite(_good_sign(), SIGN_SIZE, SIGN_SIZE),
        "lumo_games_btn_right_d": Sprite(_double_sign(), SIGN_SIZE, SIGN_SIZE),
        "lumo_games_btn_wrong": Sprite(_wrong_sign(), SIGN_SIZE, SIGN_SIZE),
        "lane": Sprite(
            [box(0, 0, 80, 112, faded(PLUM, 0.55)), [box(0, y, 80, 5, light(GOLD)) for y in (-56, 56)]],
            32,
            120,
            (8, 8, 0, 0),
        ),
        "target": Sprite(_target(), 136, 136),
        "burst": Sprite(
            [glow(0, 0, 76, LEMON), around(10, at(0, -60, path(motifs.SPARKLE, WHITE), scale=0.3))], 160, 160
        ),
        **button_pair("tap", _tap_glyph(), ROSE, 140),
    }


def _score_row(picture, color):
    plate = box(10, 0, 140, 48, light(color, 0.65), 24, **edge(color, 3))
    return Sprite(
        [_sticker(plate, circle(-50, 0, 28, PEARL, **edge(color, 3)), margin=2), at(-50, 0, picture(), scale=0.46)],
        172,
        68,
    )


def _total_row():
    rosette = polygon(motifs.star_points(62, 54, 16), GILT, **edge(GOLD, 4))
    return Sprite([_sticker(rosette, margin=2), circle(0, 0, 46, rounded(ROSE), **edge(WHITE, 3))], 140, 140)


def _clock():
    return _sticker(circle(0, 0, 24, WHITE, **edge(ROSE, 6)), line("M0-13V0L9 6", PLUM, 4), margin=2)


def _game_sprites():
    return {
        **{f"row_{name}": _score_row(*look) for name, look in SCORES.items()},
        "row_total": _total_row(),
        "rows_glow": Sprite(glow(0, 0, 62, opacity=0.7), 128, 128),
        "score_plate": capsule(linear(VIOLET, PLUM), 120, 52),
        "time_track": capsule(faded(PLUM, 0.7), 96, 30),
        "time_fill": capsule(linear(MINT, JADE), 96, 30),
        "clock": Sprite(_clock(), 68, 68),
        "crown": Sprite(_sticker(at(0, 2, motifs.crown(), scale=0.62), margin=2), 80, 64),
        "ready": Sprite(_sticker(_lettering("Ready?", 104, VIOLET), margin=6), 480, 180),
        "go": Sprite(_sticker(_lettering("Go!", 150, JADE), margin=6), 360, 220),
    }


def _medal(color, number):
    return Sprite(
        [circle(0, 0, 15.5, rounded(color), **edge(dark(color, 0.4), 2)), text(0, 7, number, 21, dark(color, 0.9))],
        36,
        36,
    )


def _board():
    """Holds, from the top: the verdict, the stars, the final score, the three scene scores and the ranking."""
    wells = [
        at(
            x,
            92,
            box(8, 0, 120, 44, WHITE, 22, **edge(color, 3)),
            circle(-44, 0, 26, PEARL, **edge(color, 3)),
            at(-44, 0, picture(), scale=0.42),
        )
        for x, (picture, color) in zip((-152, 0, 152), SCORES.values())
    ]
    sheet = box(0, 0, 520, 560, radial(WHITE, (0.5, CREAM), BLUSH, radius=0.75), 48, **edge(ROSE, 14))
    return [
        _sticker(sheet),
        box(0, 0, 520, 560, "none", 48, **edge(WHITE, 6), stroke_dasharray="0.01 20.2"),
        box(0, 18, 220, 72, linear(VIOLET, PLUM), 36, **edge(GOLD, 4)),
        wells,
        box(0, 197, 452, 124, LAVENDER, 20, **edge(LILAC, 3)),
    ]


def _board_sprites():
    highlight = linear(light(LEMON), LEMON)
    return {
        **{name: _medal(*look) for name, look in MEDALS.items()},
        **button_pair("again", AGAIN, mix(GOLD, CORAL, 0.25)),
        "bling": Sprite(_sticker(motifs.star(), margin=3), 112, 112),
        "dark": Sprite(motifs.star(LAVENDER), 112, 112),
        "rank_bg_1": Sprite(path("M-220 19V-3Q-220-19-204-19H204Q220-19 220-3V19Z", highlight), 444, 40),
        "rank_bg_2": Sprite(box(0, 0, 440, 37, highlight), 444, 40),
    }


def _banner(words, color, ornament, size=52):
    return [
        at(0, -66, _sticker(ornament, margin=3)),
        at(0, 20, _ribbon(400, 88, color), _lettering(words, size, dark(color, 0.3))),
    ]


def _trophy():
    handle = line("M24-30H42Q44 0 18 6", dark(GOLD, 0.2), 7)
    cup = path("M-28-40H28Q30 8 6 16V30H22V42H-22V30H-6V16Q-30 8-28-40Z", GILT, **edge(dark(GOLD, 0.3), 2))
    return [paired(handle), cup, at(0, -14, motifs.heart(), scale=0.28)]


def _tips():
    """Wordless: tap when a star or the hearts are in the ring, and let the rain cloud pass."""
    yes = [circle(0, 0, 30, rounded(JADE)), at(0, 0, glyphs.CHECK, scale=0.8)]
    no = [circle(0, 0, 30, rounded(CORAL)), at(0, 0, glyphs.CLOSE, scale=0.8)]
    lessons = (
        (-230, _good_sign(), yes, "+5", ROSE),
        (0, _double_sign(), yes, "+8", POINTS[8]),
        (230, _wrong_sign(), no, "-2", STORM),
    )
    cards = [
        at(
            x,
            112,
            box(0, 0, 206, 170, WHITE, 28, **edge(LILAC, 3)),
            at(-38, -18, sign),
            at(56, -24, verdict),
            at(0, 54, _lettering(points, 36, color)),
        )
        for x, sign, verdict, points, color in lessons
    ]
    lane = [
        box(0, 0, 666, 112, VIOLET, 30, **edge(GOLD, 4)),
        [at(x, 0, glyphs.CHEVRON_RIGHT, opacity=0.6) for x in (-170, -135, -100, 150, 185)],
        at(-262, 0, _wrong_sign(), scale=0.85),
        _target(),
        _good_sign(),
        at(22, 18, _sticker(hints.hand(), margin=3), turn=-35),
    ]
    sheet = _sticker(box(0, 0, 740, 470, radial(WHITE, BLUSH, radius=0.8), 44, **edge(ROSE, 12)))
    return [sheet, at(0, -135, lane), cards, at(350, 215, disc(JADE), glyphs.PLAY)]


def _banners():
    stars = [paired(at(78, 14, motifs.star(), scale=0.5, turn=15))]
    return {
        "awards": Sprite(at(0, 0, _banner("Star Awards", ROSE, [_trophy(), stars]), scale=1.4), 720, 360),
        "Voting_time_en": Sprite(
            _banner("Voting time!", VIOLET, [at(0, 6, motifs.heart(), scale=0.9), stars]), 520, 256
        ),
        "you_win_en": Sprite(_banner("You win!", ROSE, [at(0, 6, motifs.crown()), stars], 60), 520, 256),
        "you_lose_en": Sprite(_banner("Nice try!", BLUE, at(0, 8, motifs.heart(PINK), scale=0.8), 60), 520, 256),
        "tips": Sprite(_tips(), 820, 550),
    }


@job(area="show")
def atlas(out):
    plates = {f"Name_{name}": _name_plate(name) for name in (HEROINE, *RIVALS)}
    write_atlas(out, "award_uis/contest", {**plates, **_lane_sprites(), **_game_sprites(), **_board_sprites()})


@job(area="show")
def banners(out):
    """One texel to the unit, as the game sizes them to their pixels."""
    for name, sprite in _banners().items():
        write_sprite(out / f"award_uis/{name}.png", sprite, scale=1)


@job(area="show")
def board(out):
    write_sprite(out / "award_uis/board.png", Sprite(_board(), 560, 600))
