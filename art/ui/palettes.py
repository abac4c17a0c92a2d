"""The colour sliders' tracks. The game reads its colours along their middle lines, so no rim may cross those."""

from art.kit.atlas import Sprite
from art.kit.palette import GOLD, WHITE, faded
from art.kit.svg import across, at, box, edge, line

FABRIC = (
    "#ffffff", "#ffb3d4", "#f4508f", "#e8353f", "#ff9447", "#ffdf5c", "#8fdc6e",
    "#3fd0b4", "#6cc6fa", "#4a72e0", "#a678ee", "#6a3590", "#35303f",
)  # fmt: skip
HAIR = (
    "#f6ead8", "#f0c777", "#e08e48", "#b85a30", "#2b2024", "#4f3024", "#8c4a26",
    "#b8486a", "#ff8fbf", "#b995f2", "#6fa8f2", "#6fdcc0", "#d9dde8",
)  # fmt: skip
SKIN = ("#ffe9dc", "#ffdfcb", "#ffd6bd", "#f0bc96", "#d39a6e", "#a86f48", "#74492f")
THICKNESS = 28
FRAME_MARGIN = 8


def _track(colors, length):
    # The round ends reach just past the sprite, which keeps the first and last texels opaque.
    return [
        box(0, 0, length + 1, THICKNESS - 1, across(*colors), THICKNESS / 2),
        line(f"M{14 - length / 2} -8H{length / 2 - 14}", faded(WHITE, 0.35), 3),
    ]


def frame():
    """A nine-slice rim to lay behind a track, FRAME_MARGIN larger on every side."""
    size = THICKNESS + 2 * FRAME_MARGIN
    return Sprite(box(0, 0, size - 4, size - 4, WHITE, size / 2 - 3, **edge(GOLD)), size, size, (size / 2 - 2,) * 4)


def level(colors, length=240):
    """A track that runs from left to right."""
    return Sprite(_track(colors, length), length, THICKNESS)


def upright(colors, length=400):
    """A track that runs from bottom to top."""
    return Sprite(at(0, 0, _track(colors, length), turn=-90), THICKNESS, length)
