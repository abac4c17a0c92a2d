"""The atlases that every scene and the desktop's dialogs share."""

from art.bake import job
from art.kit import motifs
from art.kit.atlas import Sprite, write_atlas
from art.kit.motifs import GILT, SHADOW, glow, rounded, shine
from art.kit.palette import BERRY, BLUE, BLUSH, CORAL, GOLD, JADE, LAVENDER, LEMON, LILAC, MINT, PINK, PLUM, ROSE
from art.kit.palette import VIOLET, WHITE, faded, light, mix
from art.kit.svg import around, at, box, circle, edge, line, linear, outlined, polar, polygon, radial, shadowed, text
from art.ui import glyphs, hints
from art.ui.widgets import BUTTON_SIZE, PEARL, button_pair, capsule, panel, pill, round_button

AMBER = mix(GOLD, CORAL, 0.25)
BUTTONS = {
    "home": (glyphs.HOME, ROSE),
    "map": (glyphs.MAP, BLUE),
    "next": (glyphs.NEXT, JADE),
    "back": (glyphs.BACK, VIOLET),
    "left": (glyphs.CHEVRON_LEFT, VIOLET),
    "right": (glyphs.CHEVRON_RIGHT, VIOLET),
    "close": (glyphs.CLOSE, CORAL),
    "ok": (glyphs.CHECK, JADE),
    "music_on": (glyphs.MUSIC_ON, VIOLET),
    "music_off": (glyphs.MUSIC_OFF, mix(LILAC, PLUM, 0.2)),
    "camera": (glyphs.CAMERA, ROSE),
    "camera_switch": (glyphs.CAMERA_SWITCH, BLUE),
    "picture": (glyphs.PICTURE, JADE),
    "album": (glyphs.FOLDER, AMBER),
    "effect": (glyphs.WAND, VIOLET),
    "reset": (glyphs.DICE, AMBER),
    "parents": (glyphs.PARENTS, BLUE),
    "terms": (glyphs.TERMS, JADE),
    "contest": (glyphs.TROPHY, AMBER),
    "more_games": (glyphs.MORE_GAMES, CORAL),
    "social": (glyphs.SOCIAL, BLUE),
    "clear": (glyphs.CLEAR, CORAL),
    "mail": (glyphs.MAIL, BLUE),
    "share": (glyphs.SHARE, VIOLET),
    "save": (glyphs.SAVE, JADE),
}
LARGE_BUTTONS = {"play": (glyphs.PLAY, ROSE, 200), "shoot": (glyphs.CAMERA, ROSE, 144)}
DIALOG_ICONS = {
    "mail": (glyphs.MAIL, BLUE),
    "folder": (glyphs.FOLDER, AMBER),
    "share": (glyphs.SHARE, VIOLET),
    "picture": (glyphs.PICTURE, JADE),
}
PILLS = {"pill": ROSE, "pill_mint": JADE, "pill_lilac": VIOLET}
SPINNER_BEADS = 10


def _pills():
    looks = (("", False), ("_s", True))
    return {name + suffix: pill(color, pressed) for name, color in PILLS.items() for suffix, pressed in looks}


def _thumb(*face):
    return Sprite([shadowed(SHADOW, circle(0, 0, 26, PEARL, **edge(GOLD, 2)), drop=2, blur=1.5), face], 64, 64)


def _icon_frame(rim, width, face):
    tile = box(0, 0, 104, 104, face, 22, **edge(rim, width))
    return Sprite(shadowed(SHADOW, outlined(WHITE, 2, tile), drop=1.5, blur=1), 120, 120, (36,) * 4)


def _spinner():
    beads = []
    for index in range(SPINNER_BEADS):
        share = index / SPINNER_BEADS
        beads.append(circle(*polar(34, 360 * share), 4 + 6 * share, mix(LAVENDER, ROSE, share), **edge(WHITE, 1.5)))
    return Sprite(beads, 96, 96)


def _frames():
    new_badge = polygon(motifs.star_points(25, 20, 12), rounded(ROSE), **edge(WHITE, 2.5))
    return {
        "panel": panel(PINK),
        "panel_lilac": panel(LILAC),
        "panel_mint": panel(MINT),
        "panel_glass": panel(PINK, opacity=0.72),
        "frame": panel(GOLD, opacity=0),
        "icon_frame": _icon_frame(light(PINK), 2.5, radial(WHITE, (0.6, WHITE), BLUSH, radius=0.7)),
        "icon_frame_s": _icon_frame(ROSE, 7, radial(WHITE, LEMON, radius=0.7)),
        "new_mark": Sprite([new_badge, at(0, 0, text(0, 5, "NEW", 15, WHITE), turn=-14)], 56, 56),
        "label": capsule(faded(PLUM, 0.75), 96, 48),
        "white": Sprite(box(0, 0, 20, 20, WHITE), 16, 16),
    }


def _sliders():
    return {
        "slider_track": capsule(linear(LILAC, LAVENDER), 96, 26),
        "slider_fill": capsule(linear(PINK, ROSE), 96, 26),
        "slider_thumb": _thumb(circle(0, 0, 20, rounded(ROSE)), at(0, 1, motifs.heart(WHITE), scale=0.24)),
        "slider_thumb_ring": _thumb(circle(0, 0, 19.5, GILT)),
        "slider_thumb_default": _thumb(circle(0, 0, 15, WHITE, **edge(BERRY, 4)), line("M-10 10L10-10", BERRY, 4)),
        "slider_swatch": Sprite([circle(0, 0, 18, WHITE), shine(-6, -8, 6, 3)], 40, 40),
    }


def _ornaments():
    ray = polygon(((0, 0), (-12, -96), (12, -96)), linear(faded(WHITE, 0), WHITE))
    return {
        "star": Sprite(motifs.star(), 104, 104),
        "star_empty": Sprite(motifs.star(LAVENDER), 104, 104),
        "heart": Sprite(motifs.heart(), 104, 104),
        "crown": Sprite(motifs.crown(), 116, 96),
        "sparkle": Sprite(at(0, 0, motifs.sparkle(), scale=0.62), 64, 64),
        "sparkle_gold": Sprite(at(0, 0, motifs.sparkle(LEMON), glow(0, 0, 16), scale=0.62), 64, 64),
        "glow": Sprite(glow(0, 0, 48, opacity=1), 96, 96),
        "rays": Sprite(around(12, ray), 196, 196),
        "ring": Sprite(circle(0, 0, 42, "none", **edge(WHITE, 6)), 96, 96),
        "hand": Sprite(hints.pointer(), 100, 132),
        "arrow": Sprite(shadowed(SHADOW, outlined(ROSE, 4, at(0, 0, glyphs.NEXT, scale=1.5))), 96, 88),
        "spinner": _spinner(),
    }


@job(area="ui")
def common(out):
    sprites = {**_pills(), **_frames(), **_sliders(), **_ornaments()}
    for name, look in {**BUTTONS, **LARGE_BUTTONS}.items():
        sprites.update(button_pair(name, *look))
    for name, picture in hints.GESTURES.items():
        sprites[f"gesture_{name}"] = Sprite(picture, BUTTON_SIZE, BUTTON_SIZE)
    write_atlas(out, "ui/common", sprites)


@job(area="boot")
def device(out):
    sprites = {
        **_pills(),
        **button_pair("close", *BUTTONS["close"]),
        **button_pair("left", *BUTTONS["left"]),
        **button_pair("right", *BUTTONS["right"]),
        **{name: round_button(*look) for name, look in DIALOG_ICONS.items()},
        "panel": panel(BLUSH),
        "tile": _frames()["icon_frame"],
        "toast": capsule(faded(PLUM, 0.88), 128, 64),
        "spinner": _spinner(),
        "white": _frames()["white"],
    }
    write_atlas(out, "ui/device", sprites)
