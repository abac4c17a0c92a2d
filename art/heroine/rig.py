"""Turns poses into the rotations of bones. Everything here works on all the frames of a clip at once."""

from dataclasses import replace

import numpy as np
from scipy.ndimage import gaussian_filter1d, maximum_filter1d
from scipy.spatial.transform import Rotation

from art.heroine import skeleton as bones
from art.heroine.pose import aimed, two_bone_joint
from art.heroine.skeleton import ARM_AXES, MILLI, PARENTS
from art.kit.mesh import Mesh, circle, other_side, smoothstep, unit

FRAME_RATE = 50
REST = {bone: place / MILLI for bone, place in bones.REST_POSITIONS.items()}
X, Y, Z = np.eye(3)
MIRROR = np.array([-1, 1, 1])

THIGH_LENGTH = np.linalg.norm(REST[bones.CALF] - REST[bones.THIGH])
CALF_LENGTH = np.linalg.norm(REST[bones.FOOT] - REST[bones.CALF])
HEEL = np.array([REST[bones.FOOT][0], 0, -15])
CLAVICLE_SHARE = 0.2  # of an arm's rise above its rest

# How far the slimmest skirt stands out from her middle, by height.
SKIRT_HEIGHTS, SKIRT_REACH = (0, 100, 194, 280, 350), (88, 76, 61, 47, 40)
SKIRT_DRAG = 0.02  # degrees of swing for each thousandth a second
BAG_DRAG = 0.06


def _about(axis, degrees):
    return Rotation.from_rotvec(np.radians(degrees)[:, None] * axis)


def _turned(angles):
    return Rotation.from_euler("zxy", angles[:, [2, 0, 1]], degrees=True)


def _partway(start, end, share):
    return start * Rotation.from_rotvec((start.inv() * end).as_rotvec() * share)


def _mirrored(rotation):
    return Rotation.from_quat(rotation.as_quat() * (1, -1, -1, 1))


def _eased(values, seconds):
    return gaussian_filter1d(values, seconds * FRAME_RATE, axis=0, mode="nearest")


def _cushioned(values, seconds):
    """Smooth over time, and hardly ever below the values."""
    return _eased(maximum_filter1d(values, 2 * round(seconds * FRAME_RATE) + 1, mode="nearest"), seconds)


def velocity(places):
    return np.gradient(places, axis=0) * FRAME_RATE


class Rig:
    """The skeleton in each frame. `frames` is a pose whose every number has become an array over the frames."""

    def __init__(self, frames):
        self.frames = frames
        self.rotations = {}  # in the character's space, as are the places
        self.places = {}
        self._pose_trunk()
        for side, arm, foot in ((1, frames.right_arm, frames.right_foot), (-1, frames.left_arm, frames.left_foot)):
            self._pose_arm(side, arm)
            self._pose_leg(side, foot)
        self._hang_bag()
        self._swing_skirt()

    def local_rotation(self, bone) -> Rotation:
        parent = PARENTS[bone]
        return self.rotations[parent].inv() * self.rotations[bone] if parent else self.rotations[bone]

    def local_position(self, bone):
        parent = PARENTS[bone]
        offset = self.places[bone] - self.places.get(parent, 0)
        return (self.rotations[parent].inv().apply(offset) if parent else offset) * MILLI

    def deformed(self, mesh: Mesh, frame=0) -> Mesh:
        """A skinned mesh as it is in one frame."""
        positions, normals = np.zeros((2, len(mesh), 3))
        for bone, weight in mesh.weights.items():
            rotation, place = self.rotations[bone][frame], self.places[bone][frame] * MILLI
            positions += weight[:, None] * (rotation.apply(mesh.positions - bones.REST_POSITIONS[bone]) + place)
            normals += weight[:, None] * rotation.apply(mesh.normals)
        return replace(mesh, positions=positions, normals=unit(normals))

    def _place_of(self, bone):
        parent = PARENTS[bone]
        return self.places[parent] + self.rotations[parent].apply(REST[bone] - REST[parent])

    def _set(self, bone, rotation):
        self.rotations[bone], self.places[bone] = rotation, self._place_of(bone)

    def _pose_trunk(self):
        frames = self.frames
        root = self.rotations[bones.ROOT] = _about(Y, frames.turn)
        ground = self.places[bones.ROOT] = np.insert(frames.place, 1, 0, axis=1)
        pelvis, chest, head = (root * _turned(angles) for angles in (frames.pelvis, frames.chest, frames.head))
        self.rotations[bones.PELVIS] = pelvis
        self.places[bones.PELVIS] = ground + root.apply(REST[bones.PELVIS] + frames.hips)
        drop = np.maximum(self._overreach(1, frames.right_foot), self._overreach(-1, frames.left_foot))
        self.places[bones.PELVIS][:, 1] -= _cushioned(drop.clip(0), 0.04)
        self._set(bones.SPINE, _partway(pelvis, chest, 0.55))
        self._set(bones.CHEST, chest)
        self._set(bones.NECK, _partway(chest, head, 0.3))
        self._set(bones.HEAD, head)

    def _overreach(self, side, foot):
        """How far the hips must sink for a foot to get to its place."""
        ankle, _ = self._ankle(side, foot)
        x, y, z = (self._place_of(_sided(bones.THIGH, side)) - ankle).T
        return y - np.sqrt((THIGH_LENGTH + CALF_LENGTH) ** 2 - x**2 - z**2)

    def _ankle(self, side, foot):
        """The ankle's place and the foot's rotation. A foot rolls over its ball or its heel, and turns on its ball."""
        ball = REST[bones.TOE]
        pitch, yaw = _about(X, foot.pitch), _about(Y, foot.yaw)
        pivot = np.where(foot.pitch[:, None] > 0, ball, HEEL)
        rolled = pivot + pitch.apply(REST[bones.FOOT] - pivot)
        ankle = ball + yaw.apply(rolled - ball) + np.c_[foot.x - ball[0], foot.lift, foot.z]
        root = self.rotations[bones.ROOT]
        if side < 0:
            return root.apply(ankle * MIRROR), root * _mirrored(yaw * pitch)
        return root.apply(ankle), root * yaw * pitch

    def _pose_leg(self, side, foot):
        thigh, calf, ankle_bone = (_sided(bone, side) for bone in (bones.THIGH, bones.CALF, bones.FOOT))
        hip = self._place_of(thigh)
        ankle, foot_rotation = self._ankle(side, foot)
        ahead = (self.rotations[bones.ROOT] * _about(Y, 0.5 * side * foot.yaw)).apply(Z)
        knee = two_bone_joint(hip, ankle, THIGH_LENGTH, CALF_LENGTH, ahead)
        hinge = np.cross(ahead, ankle - hip)
        self._set(thigh, aimed(knee - hip, hinge, REST[calf] - REST[thigh], X))
        self._set(calf, aimed(ankle - knee, hinge, REST[ankle_bone] - REST[calf], X))
        self._set(ankle_bone, foot_rotation)
        flat_toes = -foot.pitch.clip(0) * smoothstep(25, 4, foot.lift)
        self._set(_sided(bones.TOE, side), foot_rotation * _about(X, flat_toes))

    def _pose_arm(self, side, arm):
        along, outward, forward = ARM_AXES
        hinge = np.cross(along, forward)
        upper_arm = Rotation.from_rotvec(arm.shoulder, degrees=True)
        rise = np.degrees(np.arccos(-upper_arm.apply(along)[:, 1]) - bones.ARM_SPREAD)
        forearm = upper_arm * _about(hinge, arm.elbow)
        hand = forearm * _about(along, arm.twist) * Rotation.from_rotvec(arm.wrist, degrees=True)
        rotations = {
            bones.CLAVICLE: _about(Z, self.frames.shrug + CLAVICLE_SHARE * rise.clip(0)),
            bones.UPPER_ARM: upper_arm,
            bones.ELBOW: upper_arm * _about(hinge, arm.elbow / 2),
            bones.FOREARM: forearm,
            bones.WRIST_TWIST: forearm * _about(along, arm.twist * 0.6),
            bones.HAND: hand,
            **_finger_rotations(hand, arm.fingers),
        }
        for bone, rotation in rotations.items():
            self._set(_sided(bone, side), self.rotations[bones.CHEST] * (rotation if side > 0 else _mirrored(rotation)))

    def _hang_bag(self):
        trailing = np.cross(_eased(velocity(self._place_of(bones.BAG)), 0.12), Y) * BAG_DRAG
        self._set(bones.BAG, Rotation.from_rotvec(trailing, degrees=True) * self.rotations[bones.ROOT])

    def _swing_skirt(self):
        """Each panel hangs straight, trails behind the hips and gives way to the legs."""
        hanging = _partway(self.rotations[bones.ROOT], self.rotations[bones.PELVIS], 0.4)
        middle = self.places[bones.PELVIS]
        legs = [(hanging.inv().apply(place - middle) + REST[bones.PELVIS], size) for place, size in self._leg_balls()]
        drift = hanging.inv().apply(_eased(velocity(middle), 0.12))
        for bone, outward in zip(bones.SKIRT, circle(len(bones.SKIRT))):
            needed = [_swing_to_clear(place, size, outward, REST[bone][1]) for place, size in legs]
            swing = np.maximum(_cushioned(np.max(needed, axis=0), 0.04), self.frames.flare - SKIRT_DRAG * drift @ outward)
            self._set(bone, hanging * _about(np.cross(outward, Y), swing.clip(0)))

    def _leg_balls(self):
        """Places and radii of balls that stand in for the legs."""
        for side in (1, -1):
            hip, knee, ankle, toe = (
                self.places[_sided(bone, side)] for bone in (bones.THIGH, bones.CALF, bones.FOOT, bones.TOE)
            )
            yield from [((hip + knee) / 2, 21), (knee, 18), ((knee + ankle) / 2, 19), (ankle, 20), (toe, 8)]


def _sided(bone, side):
    return bone if side > 0 else other_side(bone)


def _swing_to_clear(place, radius, outward, hinge_height):
    excess = place @ outward + radius - np.interp(place[:, 1], SKIRT_HEIGHTS, SKIRT_REACH)
    return np.degrees(np.arctan2(excess, hinge_height - place[:, 1]))


def _finger_rotations(hand, fingers):
    along, outward, forward = ARM_AXES
    fan = (1.5, 1, -0.3, -0.8, -1.6)  # each finger's share of the spread, toward the thumb
    rotations = {}
    for number, (base, tip) in enumerate(bones.FINGERS):
        root, end = bones.finger_line(number)
        closes_toward = -outward - forward * (1.2 if number == 0 else 0)
        axis = unit(np.cross(end - root, closes_toward))
        spread = _about(np.cross(along, forward), fingers[:, -1] * fan[number])
        rotations[base] = hand * spread * _about(axis, fingers[:, number])
        rotations[tip] = rotations[base] * _about(axis, fingers[:, number] * 1.15)
    return rotations
