"""What the morph channels do. Face, eyes and lashes are each built once for every channel, from the same curves."""

from dataclasses import dataclass, replace

import numpy as np

from art.head import skull
from art.head.skull import CHEEK, EYE, MOUTH, NOSE_TIP, bell
from art.kit.mesh import Mesh, smoothstep

RIGHT, LEFT = 1, -1

# In the order of the character room's sliders. Every slider but the eyes' has a channel for each of its ends.
SLIDERS = [
    "face_narrow",
    "face_wide",
    "eye_size",
    "nose_small",
    "nose_large",
    "mouth_small",
    "mouth_large",
    "chin_short",
    "chin_long",
    "cheeks_slim",
    "cheeks_full",
]
EXPRESSIONS = ["blink", "smile", "mouth_open", "pout", "sad", "brows_up", "wink"]
GAZES = {"look_left": (-3.2, 0), "look_right": (3.2, 0), "look_up": (0, 2.0), "look_down": (0, -2.4)}
RESTING_WEIGHTS = {"eye_size": 0.5}
EYE_SIZE_RANGE = 0.1

# The right eye's lids as Bézier curves from the inner corner, around the eye's centre, drawn at one size and
# opened a little wider for her big doll's eyes.
EYE_OPENING = 1.06
UPPER_LID = [(x * EYE_OPENING, y * EYE_OPENING) for x, y in [(-10.2, -3.6), (-9.6, 9.4), (6.6, 11.4), (11.6, 0.8)]]
LOWER_LID = [(x * EYE_OPENING, y * EYE_OPENING) for x, y in [(-10.2, -3.6), (-5.0, -7.0), (9.0, -9.6), (11.6, 0.8)]]
CLOSED_LID = [(x * EYE_OPENING, y * EYE_OPENING) for x, y in [(-10.2, -3.6), (-5.0, -5.4), (6.6, -6.6), (11.6, 0.8)]]
LID_STEPS = np.linspace(0, 1, 17)
# A closing lid slides this far over the lower one, so that even the largest eye shuts.
LID_OVERLAP = 0.115
CLOSED_LID_LIFT = 0.55

MOUTH_HALF_WIDTH = 10.6
MOUTH_STEPS = np.sin(np.linspace(-np.pi / 2, np.pi / 2, 21))


@dataclass(frozen=True)
class Pose:
    """One channel at some weight, and every other at rest."""

    channel: str = ""
    weight: float = 1.0

    def __getitem__(self, channel):
        return self.weight if channel == self.channel else 0.0

    def between(self, lesser, greater):
        return self[greater] - self[lesser]

    def closure(self, side):
        return self["blink"] + (self["wink"] if side == LEFT else 0)


def bezier(controls, steps=LID_STEPS):
    t = np.asarray(steps)[:, None]
    shares = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t**2 * (1 - t), t**3)
    return sum(share * np.array(control) for share, control in zip(shares, controls))


def lids(pose: Pose, side):
    """The edges of the upper and the lower lid, as they would lie on the right eye."""
    upper, lower, closed = (bezier(lid) + EYE for lid in (UPPER_LID, LOWER_LID, CLOSED_LID))
    shut = closed - (upper - lower) * (0, LID_OVERLAP)
    droop = pose.closure(side) + 0.16 * pose["look_down"] + 0.14 * pose["sad"]
    droop -= 0.05 * (pose["look_up"] + pose["brows_up"])
    return upper + (shut - upper) * droop, lower + (closed - lower) * (pose.closure(side) + 0.4 * pose["smile"])


def lid_lift(pose: Pose, side):
    """How far each point of the upper lid's edge stands off the face."""
    return CLOSED_LID_LIFT * pose.closure(side) * np.sqrt(np.sin(np.pi * LID_STEPS).clip(0))


def lip_line(steps=MOUTH_STEPS):
    """Where the lips meet, from her left corner to her right."""
    return MOUTH + np.c_[steps * MOUTH_HALF_WIDTH, 2.0 * abs(steps) ** 2.4 - 0.3]


def lips(pose: Pose):
    """The inner edges of the upper and the lower lip. At rest they are parted in a small smile."""
    parting = np.c_[0 * MOUTH_STEPS, (1 - MOUTH_STEPS**2) ** 0.9]
    upper = 0.35 + 0.45 * pose["smile"] + 0.8 * pose["mouth_open"] - 0.3 * (pose["pout"] + pose["sad"])
    lower = 1.25 + 1.3 * pose["smile"] + 2.6 * pose["mouth_open"] - 1.15 * (pose["pout"] + pose["sad"])
    return lip_line() + parting * upper, lip_line() - parting * lower


def _shaping(x, y, z, pose):
    """The sliders' offsets on the right half. They leave the eyes and the ears alone."""
    below_eyes = smoothstep(587, 572, y) * smoothstep(-12, 10, z)
    offset = np.zeros((len(x), 3))
    offset[:, 0] += 0.085 * x * below_eyes * pose.between("face_narrow", "face_wide")
    nose = bell(x, y, NOSE_TIP, (8, 8)) * smoothstep(20, 35, z) * pose.between("nose_small", "nose_large")
    offset += np.c_[0.32 * x, 0.2 * (y - NOSE_TIP[1] - 3), 0.3 * skull.relief(x, y)] * nose[:, None]
    chin = smoothstep(560, 544, y) * smoothstep(-5, 25, z) * pose.between("chin_short", "chin_long")
    offset += np.c_[-0.1 * x, -2.8 + 0 * x, 0.9 + 0 * x] * chin[:, None]
    cheek = bell(x, y, (31, 570), (13, 10)) * smoothstep(-5, 15, z) * smoothstep(588, 580, y)
    return offset + np.outer(cheek * pose.between("cheeks_slim", "cheeks_full"), (2.3, -0.3, 2.3))


def _sliding(x, y, pose):
    """How the skin of the right half slides over the head."""
    places = np.c_[x, y]
    from_eye = np.hypot((x - EYE[0]) / 13, (y - EYE[1]) / 10)
    growth = EYE_SIZE_RANGE * pose["eye_size"] * smoothstep(1.75, 1.0, from_eye) * smoothstep(41, 34, x)
    slide = (places - EYE) * growth[:, None]

    mouth = smoothstep(2.1, 0.9, np.hypot(x / 12, (y - MOUTH[1]) / 6.5))
    size = 0.17 * pose.between("mouth_small", "mouth_large")
    stretch = (size + 0.13 * pose["smile"] - 0.3 * pose["pout"] - 0.1 * pose["mouth_open"], size + 0.14 * pose["pout"])
    slide += (places - MOUTH) * stretch * mouth[:, None]

    corners = bell(x, y, (13, 565), (7.5, 7)) * smoothstep(0, 8, x)
    slide[:, 1] += corners * (1.7 * pose["smile"] - 3.9 * pose["sad"] - 1.5 * (pose["pout"] + pose["mouth_open"]))
    slide[:, 1] += 1.2 * pose["smile"] * bell(x, y, CHEEK, (9, 6))
    brows = smoothstep(602, 609, y) * smoothstep(632, 615, y) * smoothstep(41, 33, x)
    slide[:, 1] += brows * (2.6 * pose["brows_up"] + pose["sad"] * np.clip((24 - x) * 0.2, -1.2, 2.8))
    return slide


def deformed(points, pose: Pose):
    """Points on or near the face, moved with the skin."""
    sides = np.c_[np.where(points[:, 0] < 0, LEFT, RIGHT), np.ones((len(points), 2))]
    x, y, z = (points * sides).T
    slide = _sliding(x, y, pose) * smoothstep(8, 20, z)[:, None]
    # Around the eyes the skin follows the whole relief; the mouth takes its relief along.
    after_x, after_y = x + slide[:, 0], y + slide[:, 1]
    rise = skull.plain_front(after_x, after_y) - skull.plain_front(x, y)
    rise += (skull.relief(after_x, after_y) - skull.relief(x, y)) * smoothstep(578, 585, y)
    rise += 2.2 * pose["pout"] * bell(x, y, MOUTH, (10, 6)) * smoothstep(8, 20, z)
    jaw = smoothstep(561, 554, y) * smoothstep(-5, 25, z) * pose["mouth_open"]
    return points + sides * (np.c_[slide, rise] + _shaping(x, y, z, pose) + np.outer(jaw, (0, -1.6, -0.4)))


def with_morphs(build, channels) -> Mesh:
    """Turns `build(pose)`, which always lays its vertices out alike, into one mesh with morph channels."""

    def positions(pose):
        return deformed(build(pose).positions, pose)

    rest = build(Pose())
    morphs = {channel: positions(Pose(channel)) - rest.positions for channel in channels}
    smallest = positions(Pose("eye_size", -1))
    morphs["eye_size"] += rest.positions - smallest
    return replace(rest, positions=smallest, morphs=morphs)
