"""The skeleton that the heroine, her copy and her rivals share.

At rest she stands with her arms held away from her sides, palms inward and down, and no bone is rotated: every
bone's axes are the world's. Bones on her right (+X) are described; those on her left are their mirror images.
"""

import numpy as np

from art.kit.gltf import Node, glb
from art.kit.mesh import Mesh, circle, other_side, unit

MILLI = 0.001  # the figure is drawn up in thousandths of a unit

ROOT = "character"
PELVIS = "character Pelvis"
SPINE = "character Spine"
CHEST = "character Spine1"
NECK = "character Neck"
HEAD = "character Head"
CLAVICLE = "character R Clavicle"
UPPER_ARM = "character R UpperArm"
ELBOW = "character R Elbow"  # bends half as far as the forearm, which keeps the joint round
FOREARM = "character R Forearm"
WRIST_TWIST = "character R ForeTwist"
HAND = "character R Hand"
THIGH = "character R Thigh"
CALF = "character R Calf"
FOOT = "character R Foot"
TOE = "character R Toe0"
# Two bones a finger, from the thumb to the little finger.
FINGERS = [(f"character R Finger{finger}", f"character R Finger{finger}1") for finger in range(5)]
BAG = "character Bag"  # hangs upright from her left hand
# Hinges around the hips, from the back over her right side, that swing a skirt clear of her legs.
SKIRT = [f"character Skirt{hinge}" for hinge in range(8)]

# The body's neck is an upright tube that ends inside the head, where it follows the head bone alone.
NECK_CENTRE_Z = -8 * MILLI
NECK_RADIUS = 13 * MILLI
NECK_TOP = 575 * MILLI

ARM_SPREAD = np.radians(50)
# Along the resting right arm, out of the back of its hand, and toward its thumb.
ARM_AXES = np.array(
    [[np.sin(ARM_SPREAD), -np.cos(ARM_SPREAD), 0], [np.cos(ARM_SPREAD), np.sin(ARM_SPREAD), 0], [0, 0, 1]]
)
SHOULDER = np.array([46, 499, -7]) * MILLI
UPPER_ARM_LENGTH = 88 * MILLI
FOREARM_LENGTH = 80 * MILLI

# Each finger's root (along the hand, out of its back, toward the thumb), direction and length.
FINGER_LAYOUT = [
    ((8, -1.5, 5.5), (0.72, -0.28, 0.64), 25),
    ((26, 0, 7.4), (1, 0, 0.12), 23),
    ((27, 0.4, 2.4), (1, 0, 0.02), 25),
    ((26, 0.2, -2.5), (1, 0, -0.08), 23),
    ((24, -0.3, -7.1), (1, 0, -0.2), 19),
]


def on_arm(along, outward=0.0, forward=0.0):
    """A point given in the resting right arm's axes, from the shoulder."""
    return SHOULDER + np.array([along, outward, forward]) @ ARM_AXES


WRIST = on_arm(UPPER_ARM_LENGTH + FOREARM_LENGTH)


def finger_line(finger):
    """The root and the tip of a finger of the right hand."""
    root, direction, length = FINGER_LAYOUT[finger]
    start = WRIST + np.array(root) @ ARM_AXES * MILLI
    return start, start + unit(direction) @ ARM_AXES * length * MILLI


def _bones():
    middle = [
        (ROOT, None, np.zeros(3)),
        (PELVIS, ROOT, np.array([0, 365, -3]) * MILLI),
        (SPINE, PELVIS, np.array([0, 410, -2]) * MILLI),
        (CHEST, SPINE, np.array([0, 455, -3]) * MILLI),
        (NECK, CHEST, np.array([0, 520, -8]) * MILLI),
        (HEAD, NECK, np.array([0, 556, -8]) * MILLI),
    ]
    right = [
        (CLAVICLE, NECK, np.array([10, 505, -7]) * MILLI),
        (UPPER_ARM, CLAVICLE, SHOULDER),
        (ELBOW, UPPER_ARM, on_arm(UPPER_ARM_LENGTH)),
        (FOREARM, UPPER_ARM, on_arm(UPPER_ARM_LENGTH)),
        (WRIST_TWIST, FOREARM, on_arm(UPPER_ARM_LENGTH + FOREARM_LENGTH / 2)),
        (HAND, FOREARM, WRIST),
        (THIGH, PELVIS, np.array([23, 350, -2]) * MILLI),
        (CALF, THIGH, np.array([23, 194, 0]) * MILLI),
        (FOOT, CALF, np.array([23, 36, -5]) * MILLI),
        (TOE, FOOT, np.array([23, 9, 29]) * MILLI),
    ]
    for finger, (base, tip) in enumerate(FINGERS):
        start, end = finger_line(finger)
        right += [(base, HAND, start), (tip, base, (start + end) / 2)]
    left = [(other_side(name), other_side(parent), place * (-1, 1, 1)) for name, parent, place in right]
    bag = (BAG, other_side(HAND), (WRIST + np.array([24, -2, 0]) @ ARM_AXES * MILLI) * (-1, 1, 1))
    hinges = (circle(len(SKIRT)) * (44, 0, 30) + (0, 380, -3)) * MILLI
    return middle + right + left + [bag] + [(name, PELVIS, place) for name, place in zip(SKIRT, hinges)]


# Parents come before their children.
PARENTS = {name: parent for name, parent, _ in _bones()}
REST_POSITIONS = {name: place for name, _, place in _bones()}


def nodes(bone=ROOT) -> Node:
    """The resting skeleton from one bone down."""
    parent = PARENTS[bone]
    position = REST_POSITIONS[bone] - (REST_POSITIONS[parent] if parent else 0)
    return Node(bone, position=position, children=[nodes(child) for child in PARENTS if PARENTS[child] == bone])


def skinned_model(mesh: Mesh, morph_weights=None) -> bytes:
    """A .glb file with the skeleton and one mesh that is skinned to it."""
    return glb([nodes(), Node("mesh", mesh, morph_weights=morph_weights or {})])
