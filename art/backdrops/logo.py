"""The game's name in lights, and its emblem."""

from art.kit.motifs import GILT, SHADOW, butterfly, crown, heart, rounded, sparkle, star
from art.kit.palette import BERRY, BLUSH, GOLD, LEMON, LILAC, PINK, PLUM, ROSE, WHITE, dark, light
from art.kit.svg import DISPLAY_FONT, around, at, circle, dotted, edge, line, linear, shadowed, text

LOGO_SIZE = (780, 300)
# Each letter with its place, size and lean. The "i" has no dot: a heart stands in for it.
_LETTERS = (
    ("G", -286, 62, 168, -7),
    ("l", -196, 46, 128, -5),
    ("ı", -155, 42, 128, -4),
    ("m", -76, 38, 128, -2),
    ("m", 44, 38, 128, 2),
    ("o", 148, 42, 128, 4),
    ("r", 223, 48, 128, 6),
    ("a", 298, 56, 128, 5),
)


def _word(fill, outline, width, drop=0):
    return [
        at(x, y + drop, text(0, 0, letter, size, fill, DISPLAY_FONT, **edge(outline, width)), turn=lean)
        for letter, x, y, size, lean in _LETTERS
    ]


def logo():
    candy = linear(light(PINK, 0.45), (0.45, ROSE), BERRY)
    swash = "M-250 104Q0 56 270 100"
    return [
        shadowed(SHADOW, line(swash, WHITE, 22), _word(GOLD, dark(GOLD), 44, 4), _word(GOLD, GOLD, 44), drop=6, blur=5),
        line(swash, LILAC, 13),
        dotted(swash, WHITE, 6, 16),
        _word(WHITE, WHITE, 35),
        _word(PLUM, dark(BERRY, 0.4), 10, 3),
        _word(candy, candy, 7),
        at(-161, -56, heart(), scale=0.4, turn=-8),
        at(-304, -98, crown(), scale=0.8, turn=-16),
        at(296, -66, butterfly(LILAC), scale=0.62, turn=22),
        [at(x, y, star(), scale=size, turn=x) for x, y, size in ((10, -84, 0.36), (84, -76, 0.22), (-56, -78, 0.2))],
        [at(x, y, sparkle(), scale=size) for x, y, size in ((-356, -30, 0.4), (196, -50, 0.34), (352, 88, 0.4))],
    ]


def emblem():
    """A crowned heart on a rosette, 250 units across."""
    return [
        shadowed(SHADOW, around(20, circle(0, -102, 18, WHITE)), circle(0, 0, 104, GILT)),
        circle(0, 0, 95, rounded(LILAC), **edge(WHITE, 3)),
        around(24, circle(0, -85, 2.6, BLUSH)),
        shadowed(SHADOW, at(0, 22, heart(), scale=1.2), at(0, -42, crown(), scale=0.8)),
        at(48, 2, sparkle(), scale=0.42),
        at(-54, 46, sparkle(LEMON), scale=0.26),
    ]
