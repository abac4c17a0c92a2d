"""White pictograms for round buttons, each within about 56 units around the origin."""

from art.kit.motifs import HEART, SPARKLE, star_points
from art.kit.palette import WHITE
from art.kit.svg import around, at, box, circle, edge, line, paired, path, polygon


def _shape(outline, rounding=4):
    """A white shape with softened corners. Inner outlines cut holes."""
    return path(outline, WHITE, fill_rule="evenodd", **edge(WHITE, rounding))


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _heart(x, y, scale):
    return at(x, y, path(HEART, WHITE), scale=scale)


def _person(x, y, scale):
    return at(x, y, circle(0, -14, 9, WHITE), _shape("M-12 20Q-12-1 0-1Q12-1 12 20Z", 3), scale=scale)


HOME = [line("M-25-2L0-24L25-2", WHITE, 6), _shape("M-16 2L0-12L16 2V21H7V7H-7V21H-16Z")]
MAP = [
    line("M-14 2H-20L-26 23H26L20 2H14M-10 23L-8 13M10 23L8 13", WHITE, 4),
    _shape("M0 12C-6 2-13-5-13-14A13 13 0 0 1 13-14C13-5 6 2 0 12Z" + _ring(0, -14, 6), 1),
]
NEXT = _shape("M-21-7H1V-19L23 0L1 19V7H-21Z", 6)
BACK = at(0, 0, NEXT, flip=True)
CHEVRON_RIGHT = line("M-7-19L12 0L-7 19", WHITE, 11)
CHEVRON_LEFT = at(0, 0, CHEVRON_RIGHT, flip=True)
CLOSE = line("M-15-15L15 15M15-15L-15 15", WHITE, 11)
CHECK = line("M-19 1L-6 15L19-14", WHITE, 11)
PLAY = _shape("M-11-19L21 0L-11 19Z", 9)
MUSIC_ON = [
    line("M-8 14V-16M17 9V-21", WHITE, 4.5),
    _shape("M-8-17L17-23V-14L-8-8Z"),
    circle(-15, 15, 9, WHITE),
    circle(10, 10, 9, WHITE),
]
MUSIC_OFF = [at(0, 0, MUSIC_ON, scale=0.9, opacity=0.7), line("M-23-23L23 23", WHITE, 6)]
CAMERA = [_shape("M-24-12H-12L-8-19H8L12-12H24V19H-24Z" + _ring(0, 3, 13.5), 5), circle(0, 3, 7, WHITE)]
TURN_ARROWS = around(2, line("M-26-8A27 27 0 0 1 19-19", WHITE, 5), _shape("M25-26L26-11L12-13Z", 3))
CAMERA_SWITCH = [TURN_ARROWS, at(0, 0, CAMERA, scale=0.55)]
DICE = at(
    0,
    0,
    _shape(
        "M-17-17H17V17H-17Z"
        + "".join(_ring(x, y, 5.4) for x, y in ((-10, -10), (10, -10), (0, 0), (-10, 10), (10, 10))),
        2,
    ),
    box(0, 0, 39, 39, "none", 7, **edge(WHITE, 5)),
    turn=14,
)
PARENTS = [_person(-13, -3, 1), _person(14, 7, 0.72), _heart(14, -19, 0.17)]
TERMS = [line("M-17-23H7L18-12V23H-17Z", WHITE, 4.5), line("M-8-8H3M-8 2H9M-8 12H9", WHITE, 4)]
TROPHY = [
    _shape("M-14-21H14V-8A14 14 0 0 1-14-8Z"),
    paired(line("M-15-16H-24Q-24-2-12-1", WHITE, 4)),
    line("M0 6V18M-11 21H11", WHITE, 7),
]
MORE_GAMES = [[box(x, y, 20, 20, WHITE, 6) for x, y in ((-12, -12), (-12, 12), (12, 12))], _heart(12, -12, 0.25)]
SOCIAL = [
    line("M-14-20H14Q24-20 24-10V4Q24 14 14 14H0L-12 24V14Q-24 14-24 4V-10Q-24-20-14-20", WHITE, 4.5),
    _heart(0, -3, 0.25),
]
CLEAR = [circle(0, 0, 21, "none", **edge(WHITE, 7)), line("M-14 14L14-14", WHITE, 7)]
MAIL = [box(0, 0, 48, 35, "none", 5, **edge(WHITE, 4.5)), line("M-22-14L0 4L22-14", WHITE, 4.5)]
FOLDER = [line("M-23 16V-19H-8L-2-12H19V-6", WHITE, 4.5), _shape("M-23 18L-16-3H26L19 18Z")]
SHARE = [line("M13-16L-15 0L13 16", WHITE, 4.5), [circle(x, y, 9, WHITE) for x, y in ((13, -16), (-15, 0), (13, 16))]]
PICTURE = [
    box(0, 0, 48, 40, "none", 6, **edge(WHITE, 4.5)),
    _shape("M-21 16L-9-1L1 10L9 3L21 16Z", 2),
    circle(10, -8, 4.5, WHITE),
]
SAVE = [_shape("M-5-22H5V-6H14L0 9L-14-6H-5Z"), line("M-21 8V20H21V8", WHITE, 6)]
STAR = polygon(star_points(24, 12), WHITE, **edge(WHITE, 5))
WAND = [
    line("M-20 21L2-2", WHITE, 6),
    at(8, -8, STAR, scale=0.65, turn=20),
    at(-16, -14, path(SPARKLE, WHITE), scale=0.17),
    at(17, 17, path(SPARKLE, WHITE), scale=0.14),
]
