"""The look of buttons and panels: glossy sweets in a pearl rim."""

from art.kit.atlas import Sprite
from art.kit.motifs import GILT, SHADOW, glow
from art.kit.palette import CREAM, GOLD, LAVENDER, LEMON, WHITE, dark, faded, light
from art.kit.svg import at, box, circle, edge, ellipse, line, linear, radial, shadowed

BUTTON_SIZE = 108
PRESSED_SUFFIX = "_s"
PEARL = linear(WHITE, (0.6, WHITE), LAVENDER)
GLOSS = linear(faded(WHITE, 0.7), faded(WHITE, 0.05))


def disc(color, pressed=False):
    """The body of a round button, 96 units across."""
    face = radial(light(color, 0.4), (0.55, color), dark(color, 0.3), centre=(0.5, 0.8), radius=0.85)
    return [
        glow(0, 0, 54, LEMON, 1) if pressed else "",
        shadowed(
            SHADOW, circle(0, 0, 47, GILT if pressed else PEARL, **edge(GOLD, 1.6)), drop=1 if pressed else 3, blur=1.5
        ),
        circle(0, 0, 41, face, **edge(dark(color, 0.3), 1.2)),
        ellipse(0, -19, 29, 19, GLOSS),
        line("M-23 29A37 37 0 0 0 23 29", faded(WHITE, 0.45), 2.2),
    ]


def round_button(glyph, color, pressed=False, size=BUTTON_SIZE):
    """A round button with a glyph that is drawn within about 56 units."""
    color = dark(color, 0.25) if pressed else color
    face = at(0, 2 if pressed else 0, shadowed(dark(color, 0.55), glyph, drop=1.8, blur=0.8))
    return Sprite(at(0, 0, disc(color, pressed), face, scale=size / BUTTON_SIZE), size, size)


def button_pair(name, glyph, color, size=BUTTON_SIZE):
    """The sprites NAME and NAME_s: released and pressed."""
    return {
        name: round_button(glyph, color, False, size),
        name + PRESSED_SUFFIX: round_button(glyph, color, True, size),
    }


def medallion(color):
    """A pale round plate for a coloured picture, 96 units across."""
    rim = shadowed(SHADOW, circle(0, 0, 47, PEARL, **edge(GOLD, 1.6)), drop=2.5, blur=1.5)
    return [rim, circle(0, 0, 42, radial(WHITE, (0.4, CREAM), light(color, 0.25)), **edge(color, 1.5))]


def panel(color, size=144, radius=30, opacity=1.0):
    """A nine-slice sheet in a white and gold frame."""
    outer, inner = size - 14, size - 24
    drawing = [
        shadowed(SHADOW, box(0, 0, outer, outer, "none", radius, **edge(GOLD, 4)), drop=2, blur=1.5),
        box(0, 0, outer - 7, outer - 7, faded(light(color, 0.55), opacity), radius - 3.5, **edge(WHITE, 6)),
        box(0, 0, inner - 6, inner - 6, "none", radius - 8, **edge(color, 1.5)),
    ]
    return Sprite(drawing, size, size, (radius + 12,) * 4)


def pill(color, pressed=False, width=160, height=80):
    """A button for words, which stretches sideways."""
    color = dark(color, 0.3) if pressed else color
    tall, wide = height - 12, width - 12
    drawing = [
        shadowed(
            SHADOW, box(0, 0, wide, tall, GILT if pressed else PEARL, tall / 2, **edge(GOLD, 1.4)), drop=2, blur=1.5
        ),
        box(0, 0, wide - 9, tall - 9, linear(dark(color, 0.15), color, light(color, 0.2)), tall / 2 - 4.5),
        box(0, -tall * 0.22, wide - 38, tall * 0.32, GLOSS, tall * 0.16, opacity=0.7),
    ]
    return Sprite(drawing, width, height, (height / 2 + 2, height / 2 + 2, 0, 0))


def capsule(fill, width, height, rim=WHITE):
    """A bar with round ends, which stretches along its longer side."""
    thickness = min(width, height)
    end = thickness / 2 + 1
    drawing = box(0, 0, width - 5, height - 5, fill, thickness / 2 - 2.5, **edge(rim, 3))
    return Sprite(drawing, width, height, (end, end, 0, 0) if width > height else (0, 0, end, end))
