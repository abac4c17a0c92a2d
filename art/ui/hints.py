"""The pointing hand and the pictures that show a gesture."""

from art.kit.motifs import COMPLEXION, SHADOW, shaded
from art.kit.palette import COCOA, LILAC, PINK, ROSE, SKIN, WHITE, faded, mix
from art.kit.svg import around, at, box, circle, edge, ellipse, line, outlined, paired, path, shadowed
from art.ui.widgets import medallion

_CONTOUR = mix(SKIN, COCOA, 0.6)
_PALM = "Q32 31 33 42Q45 36 47 48V68Q47 84 36 94H2Q-8 84-26 60C-33 49-21 42-14 51L-8 58Z"
_ONE_FINGER = "M-8 58V4A8 8 0 0 1 8 4V36Q20 27 22 39" + _PALM
_TWO_FINGERS = "M-8 58V4A7.5 7.5 0 0 1 7 4V0A7.5 7.5 0 0 1 22 0V39" + _PALM
_PINCHING = (
    "M6 46L12 2C14-8 28-6 27 4L25 36Q36 30 38 42Q49 38 50 50V68Q48 84 38 94H4Q-8 76-32 50C-38 41-28 33-20 40L-4 54Z"
)


def hand(outline=_ONE_FINGER):
    """A hand with its fingertip at the origin, 105 units long."""
    return [
        path(outline, COMPLEXION, **edge(_CONTOUR, 2.4)),
        line("M22 40V50M34 43V53", _CONTOUR, 2),
        line("M7 4V44", _CONTOUR, 2) if outline == _TWO_FINGERS else "",
        ellipse(19.5 if outline == _PINCHING else 0, 5, 4, 5.5, PINK),
        box(19, 97, 46, 14, shaded(ROSE), 6, **edge(WHITE, 2)),
    ]


def pointer():
    """The hand as a sticker, centred."""
    return shadowed(SHADOW, outlined(WHITE, 3, at(-10, -50, hand())))


def _arrow(length):
    """Points right from the origin."""
    return line(f"M0 0H{length}M{length - 7}-7L{length} 0L{length - 7} 7", ROSE, 4.5)


def _hint(*picture):
    return [medallion(LILAC), picture]


def _small_hand(x, y, outline=_ONE_FINGER):
    return at(x, y, hand(outline), scale=0.48)


_RIPPLES = [circle(-3, -16, radius, "none", **edge(faded(ROSE, 1.4 - radius / 20), 3)) for radius in (10, 17)]
_BOTH_WAYS = paired(at(12, -16, _arrow(17)))
GESTURES = {
    "tap": _hint(_RIPPLES, _small_hand(-3, -17)),
    "drag": _hint(_BOTH_WAYS, _small_hand(0, -18)),
    "pinch": _hint(at(-13, -16, around(2, at(5, 0, _arrow(14))), turn=-42), _small_hand(3, -16, _PINCHING)),
    "swipe": _hint(line("M14-20Q-6-30-26-15M-24-25L-27-14L-16-12M-6-4H-22", ROSE, 4.5), _small_hand(6, -15)),
    "two_finger_drag": _hint(_BOTH_WAYS, _small_hand(-3.5, -17, _TWO_FINGERS)),
}
