"""The heroine's body from the neck down, in thousandths of a unit.

Torso, arms and legs are lofts that share their border vertices, so that clothes can be cut from them in one piece.
Texture coordinates measure lengths on the surface, in the same thousandths.
"""

from dataclasses import replace
from functools import cache

import numpy as np
from scipy.interpolate import PchipInterpolator

from art.heroine import skeleton as bones
from art.heroine.skeleton import ARM_AXES, MILLI
from art.kit.mesh import Mesh, circle, loft, merge, other_side, smoothstep, surface, tube
from art.kit.surgery import relaxed

SHOULDER = bones.SHOULDER / MILLI
NECK_RADIUS = bones.NECK_RADIUS / MILLI
NECK_Z = bones.NECK_CENTRE_Z / MILLI
NECK_SECTION = (NECK_RADIUS, NECK_Z + NECK_RADIUS, NECK_Z - NECK_RADIUS, 2)

# Height, half-width, front, back, and how square the section is.
TORSO = np.array(
    [
        (346, 45.5, 21, -29, 2.4),
        (359, 44.8, 21.8, -30.5, 2.35),
        (373, 42, 22, -29, 2.3),
        (388, 37.2, 21.5, -24.5, 2.25),
        (402, 32, 20.5, -19.8, 2.2),
        (412, 29.6, 20, -18, 2.2),
        (422, 29, 20, -17.6, 2.2),
        (434, 30.5, 21.2, -18.6, 2.25),
        (446, 32.8, 23.6, -20.5, 2.35),
        (458, 35, 26.6, -22.5, 2.5),
        (468, 36.4, 27.4, -24, 2.55),
        (478, 38, 25.6, -25, 2.55),
        (487, 39.5, 22, -25.5, 2.55),
        (496, 41, 17.4, -25.2, 2.5),
        (504, 41, 13, -24.2, 2.4),
        (511, 38, 9.2, -23, 2.2),
        (516.5, 28, 6.8, -22, 2),
        (521, 19, 5.6, -21.5, 2),
        (527, 14.6, 5.1, -21.1, 2),
        (535, *NECK_SECTION),
        (546, *NECK_SECTION),
        (558, *NECK_SECTION),
        (bones.NECK_TOP / MILLI, *NECK_SECTION),
    ]
)
torso_section = PchipInterpolator(TORSO[:, 0], TORSO[:, 1:])
TORSO_COLUMNS = 32
ARMHOLE_ROWS = (11, 15)
ARMHOLE_COLUMNS = (6, 10)
CROTCH = [(0, 334, 13), (0, 329, -2), (0, 333, -18)]

# Distance from the shoulder, half-thickness and half-width. The last rows are the palm.
ARM = [
    (22, 12.2, 12.4),
    (35, 11.6, 12),
    (50, 10.8, 11.2),
    (65, 10, 10.3),
    (75, 9.5, 9.7),
    (82, 9.2, 9.4),
    (88, 9.1, 9.3),
    (94, 9.2, 9.4),
    (101, 9.4, 9.7),
    (113, 9.3, 9.8),
    (128, 8.2, 8.9),
    (144, 6.6, 7.6),
    (157, 5.3, 6.5),
    (166, 4.8, 6.2),
    (172, 4.9, 7.3),
    (179, 4.9, 9.2),
    (187, 4.2, 10.2),
    (193, 3.2, 10.1),
    (197, 1.6, 8),
    (198, 0, 0),
]
# Share of a finger's length, and its radius there.
FINGER = [(-0.2, 2.3), (0.1, 2.75), (0.42, 2.55), (0.58, 2.45), (0.88, 2.15), (0.97, 1.5), (1.01, 0)]
THUMB_THICKNESS = (1.5, 1.5, 1.2, 1.12, 1.1, 1.1, 1)

# The (y, z) of a section's front and back, and its half-width. The last rows are the foot, on a low heel.
LEG = [
    (324, 20.2, 324, -25, 21.8),
    (306, 20, 306, -22, 20.8),
    (282, 19, 282, -19.5, 19.2),
    (256, 17.4, 256, -17, 17.2),
    (232, 15.6, 232, -14.2, 15),
    (215, 14.4, 215, -12.6, 13.6),
    (204, 14.2, 204, -12, 13),
    (194, 13.8, 194, -12.2, 12.7),
    (184, 12.6, 184, -13, 12.4),
    (171, 11.4, 171, -15.2, 12.8),
    (150, 10.4, 150, -18.2, 13.5),
    (125, 8.8, 125, -17.8, 12.5),
    (95, 6.4, 95, -14.8, 9.9),
    (68, 4.3, 68, -12.5, 7.8),
    (51, 4, 50, -12.2, 7.1),
    (40, 7, 38, -13, 7.6),
    (32, 13, 30, -15, 8.2),
    (24, 22, 23, -16.5, 9.2),
    (17.5, 33, 18, -16.6, 10.2),
    (13, 44, 15, -15.8, 10.8),
    (8.5, 50, 13, -14.5, 11),
    (4.5, 48, 11.5, -12, 9.5),
    (7.5, 18, 7.5, 18, 0),
]
FOOTPRINT = LEG[-3]
LEG_X = bones.REST_POSITIONS[bones.THIGH][0] / MILLI

ARM_BONES = [bones.UPPER_ARM, bones.ELBOW, bones.FOREARM, bones.WRIST_TWIST, bones.HAND]
SPINE_HANDOVERS = [(bones.SPINE, 385, 425), (bones.CHEST, 425, 470), (bones.NECK, 514, 532), (bones.HEAD, 538, 560)]
ARM_HANDOVERS = [(bones.ELBOW, 64, 90), (bones.FOREARM, 86, 112), (bones.WRIST_TWIST, 105, 150), (bones.HAND, 158, 174)]
LEG_HANDOVERS = [(bones.CALF, 212, 176), (bones.FOOT, 50, 30)]


def _torso_ring(height, columns):
    """From the back over her right side."""
    width, front, back, squareness = torso_section(height)
    around = circle(columns).round(12)
    rounded = np.sign(around) * np.abs(around) ** (2 / squareness)
    return rounded * (width, 0, (front - back) / 2) + (0, height, (front + back) / 2)


def leg_ring(section, columns):
    """A section of the right leg, from its inside over its back."""
    front_y, front_z, back_y, back_z, width = section
    front, back = np.array([LEG_X, front_y, front_z]), np.array([LEG_X, back_y, back_z])
    forward, _, outward = (circle(columns) * (-1, 0, 1)).T
    widening_to_the_ball = 1 + 0.3 * smoothstep(30, 12, front_y) * forward
    across = np.outer(outward * width * widening_to_the_ball, (1, 0, 0))
    return (front + back) / 2 + np.outer(forward, (front - back) / 2) + across


def arm_ring(along, half_thickness, half_width, columns):
    """A section of the right arm, from its underside over its front."""
    around = circle(columns)[:, [1, 2, 0]]
    return SHOULDER + (around * (0, half_thickness, half_width) + (along, 0, 0)) @ ARM_AXES


def along_arm(positions):
    """How far points lie down the arm of their side, from the shoulder."""
    return (np.c_[np.abs(positions[:, 0]), positions[:, 1:]] - SHOULDER) @ ARM_AXES[0]


def arm_share(mesh: Mesh):
    """How far each vertex of something cut from the figure belongs to an arm."""
    return sum(mesh.weights[bone] + mesh.weights[other_side(bone)] for bone in ARM_BONES)


def chain(value, first_bone, handovers):
    """Weights along a row of bones. Each handover is (next bone, value at its start, value at its end)."""
    weights, bone, rest = {}, first_bone, np.ones(len(value))
    for following, start, end in handovers:
        passed = rest * smoothstep(start, end, value)
        weights[bone], bone, rest = rest - passed, following, passed
    return {**weights, bone: rest}


@cache
def figure() -> Mesh:
    """Everything but the fingers."""
    half = TORSO_COLUMNS // 2
    grid = np.array([_torso_ring(height, TORSO_COLUMNS)[: half + 1] for height in TORSO[:, 0]])
    torso, arm, leg = _torso(grid), _limb(_arm_rings(grid)), _limb(_leg_rings(grid))
    right = merge([torso, arm, leg])
    on_arm = np.repeat([False, True, False], [len(torso), len(arm), len(leg)])

    distance = np.linalg.norm(right.positions - SHOULDER + ARM_AXES[0] * 2, axis=1)
    joint = np.where(on_arm, along_arm(right.positions) < ARM[0][0] - 1, distance < 26)
    share = relaxed(right, on_arm, joint).clip(0, 1)
    right = replace(right, positions=relaxed(right, right.positions, joint))
    right = replace(right, weights=_weights(right.positions, share))
    left = right.mirrored()
    return merge([right, replace(left, uvs=left.uvs * (-1, 1))]).smoothed()


@cache
def fingers() -> Mesh:
    return merge(_finger(number) for number in range(len(bones.FINGERS))).paired()


def _measured(grid, origin_column):
    """Texture coordinates for a grid of points: lengths from one column and from the first row."""
    across = np.cumsum(np.linalg.norm(np.diff(grid, axis=1, prepend=grid[:, :1]), axis=2), axis=1)
    along = np.cumsum(np.linalg.norm(np.diff(grid, axis=0, prepend=grid[:1]), axis=2).mean(axis=1))
    return np.stack(np.broadcast_arrays(across - across[:, origin_column, None], along[:, None]), axis=-1)


def _torso(grid):
    mesh = replace(surface(grid), uvs=_measured(grid, origin_column=-1))
    rows, columns = np.divmod(mesh.triangles.min(axis=1), grid.shape[1])
    in_armhole = np.isin(rows, range(*ARMHOLE_ROWS)) & np.isin(columns, range(*ARMHOLE_COLUMNS))
    return mesh.kept(~in_armhole)


def _limb(rings):
    rings = np.array(rings)
    lengths = _measured(np.concatenate([rings, rings[:, :1]], axis=1), origin_column=rings.shape[1] // 2)
    return replace(loft(rings), uvs=lengths * (1, -1))


def _arm_rings(grid):
    (bottom, top), (back, front) = ARMHOLE_ROWS, ARMHOLE_COLUMNS
    sides = [grid[bottom, back:front], grid[bottom:top, front], grid[top, front:back:-1], grid[top:bottom:-1, back]]
    armhole = np.roll(np.concatenate(sides), (back - front) // 2, axis=0)
    rings = [arm_ring(*section, len(armhole)) for section in ARM]
    return [armhole + (rings[0] - armhole) * share for share in (0, 1 / 3, 2 / 3)] + rings


def _leg_rings(grid):
    hip = np.roll(np.concatenate([grid[0], CROTCH]), 2, axis=0)
    return [hip] + [leg_ring(section, len(hip)) for section in LEG]


def _weights(positions, on_arm):
    x, y, z = positions.T
    spine = chain(y, bones.PELVIS, SPINE_HANDOVERS)
    arm = chain(along_arm(positions), bones.UPPER_ARM, ARM_HANDOVERS)
    leg = chain(y, bones.THIGH, LEG_HANDOVERS)
    leg[bones.TOE] = leg[bones.FOOT] * smoothstep(20, 38, z)
    leg[bones.FOOT] = leg[bones.FOOT] - leg[bones.TOE]

    on_leg = smoothstep(378, 318, y) * (1 - on_arm)
    on_other_leg = on_leg * smoothstep(14, -14, x) * smoothstep(324, 329, y)
    on_clavicle = smoothstep(12, 38, x) * smoothstep(474, 504, y) * (1 - on_arm)
    groups = [
        (spine, 1 - on_arm - on_leg - on_clavicle),
        (arm, on_arm),
        (leg, on_leg - on_other_leg),
        ({other_side(bones.THIGH): 1}, on_other_leg),
        ({bones.CLAVICLE: 1}, on_clavicle),
    ]
    return {bone: (weight * share).clip(0, 1) for group, share in groups for bone, weight in group.items()}


def _finger(number):
    root, tip = (point / MILLI for point in bones.finger_line(number))
    shares, radii = np.array(FINGER).T
    mesh = tube(root + np.outer(shares, tip - root), radii * (THUMB_THICKNESS if number == 0 else 1), sides=6)
    along = (mesh.positions - root) @ (tip - root) / np.sum((tip - root) ** 2)
    base, end = bones.FINGERS[number]
    return replace(mesh, weights=chain(along, bones.HAND, [(base, -0.2, 0.2), (end, 0.35, 0.65)]))
