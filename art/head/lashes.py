"""Lashes: see-through ribbons along the lids, painted as they look from the front with the eye open."""

from dataclasses import dataclass, replace
from functools import cache

import numpy as np

from art.head import expression, skull
from art.head.canvas import Canvas, oval, placed, stroke
from art.head.expression import LEFT, RIGHT, Pose
from art.head.skull import EYE
from art.kit.mesh import Mesh, merge, surface, unit

# The texture lies around the eye's centre; the lower lashes are painted further down, clear of the upper ones.
TEXTURE_ORIGIN, TEXTURE_SIDE = np.array([-17.0, -24.0]), 40.0
LOWER_SHIFT = np.array([0, -11.0])
SHADOW_SPOT = np.array([-14.0, -21.0])
SHADOW_COLOR, SHADOW_DEPTH = (0.3, 0.16, 0.3, 0.42), 2.8

# Rows of a ribbon: the distance from the lid's edge, and from the skin.
UPPER_ROWS = np.array([(-0.9, 0.2), (1.8, 0.55), (2.6, 1.0), (7.4, 3.2)])
LOWER_ROWS = np.array([(-0.6, 0.12), (3.4, 0.45)])
# The upper ribbon fans out around the outer corner in these directions.
CORNER_FAN = [(1, 0.25), (1, -0.3)]


@dataclass(frozen=True)
class Style:
    count: int
    length: float
    width: float
    lower_count: int = 0
    color: str = "#2a1418"
    tips: str | None = None  # the colour of a bead on each lash


STYLES = {
    "natural": Style(count=5, length=5.8, width=1.05, lower_count=0),
    "doll": Style(count=7, length=7.0, width=1.3, lower_count=5),
    "feather": Style(count=15, length=6.6, width=0.75, lower_count=8),
    "violet": Style(count=8, length=7.0, width=1.2, lower_count=4, color="#5a2a9a"),
    "starlight": Style(count=6, length=5.8, width=1.0, lower_count=3, tips="#ffd45e"),
}


def _upper_rows(pose: Pose, side):
    """As the lid closes, the lashes swing over the line at their roots until they point down."""
    edge = expression.lids(pose, side)[0]
    edge = np.concatenate([edge, [edge[-1]] * len(CORNER_FAN)])
    resting = expression.lids(Pose(), side)[0]
    outward = unit(np.concatenate([resting - EYE - (0, -6), CORNER_FAN]))
    hanging = unit(np.c_[outward[:, 0], -abs(outward[:, 1]) * 1.6 - 0.15])
    hanging[-len(CORNER_FAN) :] = unit([(1, -0.25), (1, -0.4)])
    offsets = np.multiply.outer(UPPER_ROWS[:, 0], outward)
    closed = np.multiply.outer(UPPER_ROWS[:, 0], hanging)
    closed[:2] = offsets[:2] * 0.85 + closed[1] * 0.3
    closed[2:] += 0.4 * offsets[1]
    lift = np.pad(expression.lid_lift(pose, side), (0, len(CORNER_FAN)))
    return edge + offsets + (closed - offsets) * pose.closure(side), UPPER_ROWS[:, 1:] + lift


def _lower_rows(pose: Pose, side):
    edge = expression.lids(pose, side)[1]
    outward = unit(expression.lids(Pose(), side)[1] - EYE - (0, 6))
    return edge + np.multiply.outer(LOWER_ROWS[:, 0], outward), LOWER_ROWS[:, 1:]


def _uvs(places):
    return ((places - TEXTURE_ORIGIN) / TEXTURE_SIDE).reshape(-1, 2)


def _ribbon(rows, pose: Pose, side, shift=0) -> Mesh:
    resting = rows(Pose(), side)
    layout = surface(skull.on_face(*resting))
    return replace(layout, positions=skull.on_face(*rows(pose, side)), uvs=_uvs(resting[0] - EYE + shift))


def _shadow(pose: Pose, side) -> Mesh:
    """What the upper lid casts on the eye."""

    def rows(pose, side):
        edge = expression.lids(pose, side)[0]
        depth = SHADOW_DEPTH * np.sin(np.pi * expression.LID_STEPS).clip(0) ** 0.6 * (1 - pose.closure(side))
        return np.array([edge, edge - np.outer(depth, (0, 1))]), -0.3

    strip = _ribbon(rows, pose, side)
    colors = np.repeat([SHADOW_COLOR, (*SHADOW_COLOR[:3], 0)], len(expression.LID_STEPS), axis=0)
    return replace(strip, uvs=_uvs(np.tile(SHADOW_SPOT, (len(strip), 1))), colors=colors)


@cache
def mesh() -> Mesh:
    def one_eye(pose, side):
        lower, upper = _ribbon(_lower_rows, pose, side, LOWER_SHIFT), _ribbon(_upper_rows, pose, side)
        return merge([_shadow(pose, side), lower, upper])

    def posed(pose):
        return merge([one_eye(pose, RIGHT), one_eye(pose, LEFT).mirrored()])

    return expression.with_morphs(posed, ["eye_size", "blink", "smile", "sad", "brows_up", "wink", "look_up", "look_down"])


def _lash(lid, place, heading, length, curl):
    """The path of one lash from its place on a lid, setting out at `heading` degrees."""
    root = expression.bezier(lid, [place])[0]
    return placed([(0, 0), (0.55, 0.06 * curl), (1, 0.3 * curl)], root, length, heading)


def texture(name):
    style = STYLES[name]
    canvas = Canvas(TEXTURE_ORIGIN, TEXTURE_SIDE, 512)
    steps = np.linspace(0, 1, 40)
    lower = expression.bezier(expression.LOWER_LID, steps[6:]) + LOWER_SHIFT
    canvas.paint(canvas.area([stroke(lower, [0, 0.25, 0.45, 0.7, 0.9])], 0.1), "#6a3838", 0.8)
    for share in np.linspace(0, 1, style.lower_count):
        path = _lash(expression.LOWER_LID, 0.5 + 0.42 * share, -82 + 48 * share, 1.5 + share, -0.7) + LOWER_SHIFT
        canvas.paint(canvas.area([stroke(path, [0.55, 0.35, 0])]), style.color, 0.9)

    edge = expression.bezier(expression.UPPER_LID, steps)
    thickness = np.interp(steps, (0, 0.25, 0.6, 0.9, 1), (0.15, 0.95, 1.5, 1.8, 1.3))[:, None]
    outward = unit(edge - (0, -6))
    outlines = [np.concatenate([edge - 0.4 * outward, (edge + thickness * outward)[::-1]])]
    tips = []
    for share in np.linspace(1, 0, style.count):
        place = 0.99 - (0.1 + 0.05 * min(style.count, 10)) * (1 - share)
        heading = 10 + 88 * (0.99 - place)
        path = _lash(expression.UPPER_LID, place, heading, style.length * (0.72 + 0.28 * share), 1)
        outlines.append(stroke(path, np.array([1.35, 1.05, 0.6, 0]) * style.width))
        tips.append(oval(path[-1], (0.62, 0.62)))
    canvas.paint(canvas.area(outlines, 0.04), style.color)
    if style.tips:
        canvas.paint(canvas.area(tips), style.tips)
    canvas.paint(canvas.area([oval(SHADOW_SPOT, (2.8, 2.8))]), "#ffffff")
    return canvas.picture()
