"""The people of the crowds: how each looks, and where the picture of that face is."""

from dataclasses import dataclass

FACES_TEXTURE = "stage/faces"
FACE_COLUMNS = 4

FAIR, PEACH, TAN, BROWN, DEEP = "#ffe2d2", "#fbcfae", "#e6ac80", "#bd8058", "#8f5c40"


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    hairdo: str  # short, long, buns, tails or puff
    eyes: str | None  # None: shut with joy
    clothes: str
    trousers: str | None = None


LOOKS = (
    Look(FAIR, "#f2c360", "tails", "#3f9fd8", "#ff8fc0"),
    Look(BROWN, "#3a2630", "puff", "#5a3320", "#ffe07a"),
    Look(PEACH, "#7a4526", "short", "#4d8f58", "#8fd8ff", "#6a6fc8"),
    Look(TAN, "#4a2c28", "long", None, "#9ff0d0"),
    Look(FAIR, "#e0763c", "buns", "#4aa878", "#c3a2ff"),
    Look(DEEP, "#2c1e28", "short", "#4a2a1c", "#ffb38a", "#7fb4e8"),
    Look(PEACH, "#2f2a40", "long", "#6a4028", "#fff4fa"),
    Look(FAIR, "#f79ac8", "buns", None, "#8fe0f0"),
    Look(TAN, "#8a5230", "tails", "#7a4a28", "#ffd0e6"),
    Look(FAIR, "#e8bf6a", "short", None, "#a8ecb8", "#8a78d8"),
    Look(DEEP, "#35222c", "buns", "#50301e", "#ff9ccb"),
    Look(PEACH, "#a888e8", "long", "#7a5ad0", "#ffe9a0"),
)


def face_rectangle(index):
    """Left, bottom, right and top of a look's face in the texture. The cells after the last look are white."""
    row, column = divmod(index, FACE_COLUMNS)
    cell = 1 / FACE_COLUMNS
    return column * cell, 1 - (row + 1) * cell, (column + 1) * cell, 1 - row * cell


BLANK = (0.5, 0.1, 0.5, 0.1)
