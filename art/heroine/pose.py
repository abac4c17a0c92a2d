"""Poses, as an animator describes them. Lengths are in thousandths of a unit and angles in degrees.

Arms and feet are always described as if they were on her right; the rig mirrors them for her left.
"""

from dataclasses import dataclass
from typing import NamedTuple, Sequence

import numpy as np
from scipy.spatial.transform import Rotation

from art.heroine import skeleton as bones
from art.heroine.skeleton import ARM_AXES, MILLI
from art.kit.mesh import unit

FACE_CHANNELS = (
    "blink smile mouth_open pout sad brows_up wink look_left look_right look_up look_down"
).split()

# How far each finger curls, from the thumb on, and how far they spread.
SOFT = (8, 6, 14, 20, 22, 0)
OPEN = (-6, 0, 2, 3, 3, 7)
FLAT = (6, 2, 2, 3, 3, -3)
FIST = (42, 75, 80, 82, 82, -3)
GRIP = (28, 38, 48, 56, 60, -2)
CLASP = (42, 60, 66, 70, 74, -3)  # round a stem as thick as a finger
VICTORY = (52, -3, -3, 84, 86, 14)
POINT = (40, 0, 72, 80, 82, 0)


class Arm(NamedTuple):
    """Joint angles, so that an arm moves in arcs from one pose to the next."""

    shoulder: Sequence[float]  # a rotation vector
    elbow: float
    twist: float
    wrist: Sequence[float]  # a rotation vector
    fingers: Sequence[float]


class Foot(NamedTuple):
    x: float = 23
    z: float = 0
    yaw: float = 0  # toes outward
    pitch: float = 0  # up on the ball; below 0, back on the heel
    lift: float = 0


def two_bone_joint(start, end, first_length, second_length, pole):
    """Where a knee or an elbow is when it points toward `pole`."""
    distance = np.linalg.norm(end - start, axis=-1, keepdims=True)
    direction = (end - start) / distance
    distance = np.minimum(distance, 0.9999 * (first_length + second_length))
    along = (first_length**2 - second_length**2 + distance**2) / (2 * distance)
    return start + direction * along + square_to(pole, direction) * np.sqrt(first_length**2 - along**2)


def square_to(vector, direction):
    """The unit vector nearest to `vector` at a right angle to `direction`."""
    return unit(vector - direction * np.sum(vector * direction, axis=-1, keepdims=True))


def aimed(direction, side, rest_direction, rest_side) -> Rotation:
    """Turns `rest_direction` to `direction`, and `rest_side` as near to `side` as that allows."""

    def frame(first, second):
        first = unit(first)
        second = square_to(np.asarray(second, float), first)
        return Rotation.from_matrix(np.stack([first, second, np.cross(first, second)], axis=-1))

    return frame(direction, side) * frame(rest_direction, rest_side).inv()


def reach(wrist, fingers_toward, palm_toward, elbow_toward=(0.4, -1, -0.4), fingers=SOFT) -> Arm:
    """The arm that holds its wrist at a place. Places and directions are those of her upright body."""
    along, outward, forward = ARM_AXES
    shoulder, wrist = bones.SHOULDER / MILLI, np.array(wrist, float)
    lengths = bones.UPPER_ARM_LENGTH / MILLI, bones.FOREARM_LENGTH / MILLI
    elbow = two_bone_joint(shoulder, wrist, *lengths, np.array(elbow_toward, float))
    upper_arm = aimed(elbow - shoulder, -np.array(elbow_toward), along, forward)
    bend = np.arccos(unit(elbow - shoulder) @ unit(wrist - elbow))
    forearm = upper_arm * Rotation.from_rotvec(np.cross(along, forward) * bend)

    hand = forearm.inv() * aimed(fingers_toward, palm_toward, along, -outward)
    *axis, cosine = Rotation.from_rotvec(hand.as_rotvec()).as_quat()
    twist = 2 * np.arctan2(axis @ along, cosine)
    swing = Rotation.from_rotvec(along * -twist) * hand
    return Arm(upper_arm.as_rotvec(degrees=True), *np.degrees([bend, twist]), swing.as_rotvec(degrees=True), fingers)


# Her arms hang clear of the widest skirt.
RELAXED = reach((97, 345, 10), (0.72, -0.68, 0.12), (-0.6, -0.75, -0.1), (0.1, 0, -1))


@dataclass(frozen=True)
class Pose:
    """Turns are (pitch, yaw, roll): forward, to her right, to her left. None of them adds to another."""

    place: Sequence[float] = (0, 0)  # of the root bone on the ground; her feet do not move with it
    turn: float = 0  # of all of her, feet included
    hips: Sequence[float] = (0, 0, 0)
    pelvis: Sequence[float] = (0, 0, 0)
    chest: Sequence[float] = (0, 0, 0)
    head: Sequence[float] = (0, 0, 0)
    shrug: float = 0
    right_arm: Arm = RELAXED
    left_arm: Arm = RELAXED
    right_foot: Foot = Foot()
    left_foot: Foot = Foot()
    flare: float = 0  # of her skirt

    blink: float = 0
    smile: float = 0
    mouth_open: float = 0
    pout: float = 0
    sad: float = 0
    brows_up: float = 0
    wink: float = 0
    look_left: float = 0
    look_right: float = 0
    look_up: float = 0
    look_down: float = 0
