"""The eyes: a white and an iris just behind each pair of lids."""

from dataclasses import replace
from functools import cache

import numpy as np

from art.head import expression, skull
from art.head.canvas import Canvas, oval
from art.head.expression import GAZES, LEFT, RIGHT, Pose
from art.kit.mesh import Mesh, merge, smoothstep, surface

WHITE_DEPTH, IRIS_DEPTH = 1.55, 1.1
IRIS_CENTRE = skull.EYE + (-0.2, 0.7)
IRIS_RADIUS = 7.9
# The texture shows the iris in its middle, and is white around it.
TEXTURE_REACH = 1.25
WHITE_UV = (0.03, 0.03)
CORNER_SHADE = (0.87, 0.8, 0.85, 1)

# The iris's rim, body and glow.
IRISES = {
    "ocean": ("#0d2f52", "#1c86c4", "#7fe6f2"),
    "hazel": ("#2e160c", "#8a4a1c", "#f0b455"),
    "emerald": ("#0c3524", "#23935a", "#b2f08a"),
    "violet": ("#2a1552", "#7d4fd0", "#e6b4ff"),
    "cocoa": ("#1a0c08", "#4d2816", "#b0703c"),
    "rose": ("#4d1230", "#d04a8c", "#ffc2dc"),
}


@cache
def _white() -> Mesh:
    upper, lower = expression.lids(Pose(), RIGHT)
    places = np.linspace(lower, upper, 5)
    sheet = surface(skull.on_face(skull.EYE + (places - skull.EYE) * 1.16, -WHITE_DEPTH)).flipped()
    corners = smoothstep(6, 13, abs(sheet.positions[:, :1] - IRIS_CENTRE[0]))
    return replace(sheet, colors=1 + (np.array(CORNER_SHADE) - 1) * corners).mapped(*WHITE_UV, *WHITE_UV)


def _iris(pose: Pose, side) -> Mesh:
    """Not mirrored, so that both eyes catch the light on the same side."""
    gaze = sum(np.array(offset) * pose[channel] for channel, offset in GAZES.items())
    angles = np.linspace(0, 2 * np.pi, 32, endpoint=False)
    disc = np.multiply.outer((0, 0.55, 1), np.c_[np.cos(angles), np.sin(angles)])
    iris = surface(skull.on_face(IRIS_CENTRE * (side, 1) + gaze + disc * IRIS_RADIUS, -IRIS_DEPTH), closed=True)
    return replace(iris, uvs=0.5 + np.concatenate([disc, disc[:, :1]], axis=1) / (2 * TEXTURE_REACH))


@cache
def mesh() -> Mesh:
    def posed(pose):
        return merge([_white().paired(), _iris(pose, RIGHT), _iris(pose, LEFT)])

    return expression.with_morphs(posed, ["eye_size", *GAZES])


def texture(name):
    rim, body, glow = IRISES[name]
    canvas = Canvas((-TEXTURE_REACH, -TEXTURE_REACH), 2 * TEXTURE_REACH, 256)
    distance, angle = np.hypot(canvas.x, canvas.y), np.arctan2(canvas.y, canvas.x)
    fibres = 0.5 + 0.25 * (np.sin(angle * 23 + 2 * np.sin(angle * 7)) + np.sin(angle * 41))
    canvas.paint(1, body)
    canvas.paint((canvas.glow((0, -0.62), (0.62, 0.42)) * (0.9 + 0.45 * fibres)).clip(0, 1), glow)
    canvas.paint(fibres * smoothstep(0.85, 0.45, distance), rim, 0.16)
    canvas.paint(smoothstep(-0.1, 0.95, canvas.y), rim, 0.8)
    canvas.paint(smoothstep(0.78, 0.97, distance), rim)
    canvas.paint(smoothstep(0.43, 0.38, distance), "#120a18")
    canvas.paint(canvas.area([oval((0.33, 0.33), (0.21, 0.21))], 0.012), "#ffffff")
    canvas.paint(canvas.area([oval((-0.38, -0.34), (0.09, 0.09))], 0.012), "#ffffff", 0.85)
    canvas.paint(smoothstep(0.97, 1.06, distance), "#fffdfd")
    return canvas.picture()
