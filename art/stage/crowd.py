"""Little cheering people. A whole crowd is one mesh, which moves by a few shared morph channels."""

from dataclasses import dataclass, replace

import numpy as np

from art.kit.mesh import Mesh, box, ellipsoid, lathe, merge, rgba, spline, tube
from art.stage.light import shaded
from art.stage.looks import BLANK, LOOKS, face_rectangle
from art.stage.motion import key_times, wave
from art.stage.shapes import ball, graded, heart, projected, star, turned

CHEERS = ("cheer_a", "cheer_b", "cheer_c")
FLASHES = ("flash_a", "flash_b", "flash_c", "flash_d")
LOOP_SECONDS = 8.0

HEAD_RADIUS = 0.062
HEAD = np.array([0, 0.455, 0])
NECK = np.array([0, 0.39, 0])
SHOULDER = np.array([0.032, 0.37, 0])
HOP = 0.03
SLEEVE = 0.2  # the share of an arm's length that its sleeve covers
CAMERA = np.array([0, 0.395, 0.1])
TOY_COLORS = ("#ff6fae", "#ffe27a", "#8ff5dc", "#d2b0ff")

# The right arm's elbow and hand, at both ends of its swing.
RAISED = np.array([[(0.085, 0.4, 0.015), (0.095, 0.49, 0.03)], [(0.09, 0.385, 0.015), (0.155, 0.455, 0.03)]])
LOWERED = np.array([[(0.068, 0.305, 0), (0.08, 0.24, 0.02)], [(0.072, 0.31, 0), (0.1, 0.25, 0.02)]])
CLAPPING = np.array([[(0.07, 0.31, 0.03), (0.008, 0.35, 0.085)], [(0.075, 0.31, 0.02), (0.06, 0.35, 0.09)]])
SHOOTING = np.array([[(0.08, 0.325, 0.04), (0.048, 0.39, 0.095)]] * 2)
ARMS = {
    "cheer": (RAISED, RAISED),
    "wave": (RAISED, LOWERED),
    "clap": (CLAPPING, CLAPPING),
    "heart": (RAISED, LOWERED),
    "star": (RAISED, CLAPPING),
    "glow": (RAISED, RAISED),
    "photo": (SHOOTING, SHOOTING),
}


def _hairdo(look, sides):
    if look.hairdo == "buns":
        return [ball(0.028, look.hair, (0.047, 0.057, -0.01), sides).paired()]
    if look.hairdo == "tails":
        return [
            ball((0.023, 0.055, 0.023), look.hair, sides=sides).rotated(roll=16).moved((0.077, -0.025, -0.01)).paired()
        ]
    if look.hairdo == "puff":
        return [ball((0.082, 0.075, 0.055), look.hair, (0, 0.022, -0.025), sides + 3)]
    if look.hairdo == "long":
        return [
            turned(look.hair, [(0, -0.1), (0.07, -0.105), (0.064, 0)], sides).scaled((1, 1, 0.55)).moved((0, 0, -0.026))
        ]
    return []


def head_parts(look, sides):
    """The front half of a ball, to wear the whole picture of a face, and the hair behind it."""
    angles = np.linspace(0, np.pi / 2, sides // 4 + 1)
    half = lathe(np.c_[np.cos(angles), np.sin(angles)] * HEAD_RADIUS, sides).rotated(pitch=90)
    half = replace(half, normals=half.positions / HEAD_RADIUS)
    edge = HEAD_RADIUS * 1.04
    face = projected(half, edge, -edge, -edge, edge)
    hair = merge([half.scaled((1, 1, -1)).colored(look.hair), *_hairdo(look, sides // 2)])
    return face, hair


def _body(look, sides, limb_sides, rounding):
    """`rounding` is how many points a profile is smoothed through; 0 keeps its corners."""

    def profile(points):
        return spline(points, rounding) if rounding else points

    if look.trousers:
        trunk = turned(look.clothes, profile([(0.044, 0.22), (0.041, 0.36), (0.012, 0.4)]), sides)
    else:
        dress = turned(look.clothes, profile([(0.086, 0.15), (0.032, 0.295), (0.038, 0.365), (0.012, 0.4)]), sides)
        trunk = graded(dress, "#ffffff", look.clothes, 0, 0.25)
    leg = lathe([(0.02, 0), (0.013, 0.03), (0.023 if look.trousers else 0.017, 0.23)], limb_sides)
    leg = graded(leg, "#ffffff", look.trousers or look.skin, 0, 0.03).moved((0.022, 0, 0))
    return merge([trunk.scaled((1, 1, 0.8)), leg.paired()])


def _arm(look, elbow, hand, sides, rings):
    """Bent round its elbow through `rings` rings, or kinked there when they are as few as its joints."""
    reach = (hand - elbow) * 0.2
    joints = np.array([(*SHOULDER, 0.02), (*elbow, 0.0135), (*(hand - reach), 0.016), (*(hand + reach), 0.009)])
    path = spline(joints, rings) if rings > len(joints) else joints
    arm = tube(path[:, :3], path[:, 3], sides)
    is_sleeve = (arm.uvs[:, 1] < SLEEVE)[:, None]
    return replace(arm, colors=np.where(is_sleeve, rgba(look.clothes), rgba(look.skin)))


def _held(act, hand, swing, color, is_near):
    if act == "photo":
        lens = turned("#f7cb66", [(0.022, 0), (0.022, 0.04)], 8)
        glass = turned("#9fe0ff", [(0.022, 0.04), (0, 0.042)], 8)
        parts = [box((0.09, 0.055, 0.03)).colored("#5b4a8a"), merge([lens, glass]).rotated(pitch=90)]
        return [merge([*parts, box(0.022).colored("#ffffff").moved((0.028, 0.038, 0))]).moved(CAMERA)]
    toys = {
        "heart": lambda: heart(0.11, color, 20 if is_near else 12, 3 if is_near else 1).moved((0, 0.055, 0.01)),
        "star": lambda: star(0.12, color).moved((0, 0.05, 0.01)),
        "glow": lambda: ellipsoid((0.011, 0.06, 0.011), 4, 3).colored(color).moved((0, 0.055, 0)),
    }
    return [toys[act]().rotated(roll=8 - 35 * swing).moved(hand)] if act in toys else []


@dataclass(frozen=True)
class Detail:
    """How finely someone is drawn: the sides of the trunk, the limbs and the head, and an arm's rings."""

    trunk_sides: int
    limb_sides: int
    rings: int
    rounding: int  # points that a trunk's profile is smoothed through; 0 keeps its corners
    head_sides: int
    is_near: bool = True


FAR = Detail(6, 4, 4, 0, 10, is_near=False)
NEAR = Detail(12, 7, 7, 8, 16)
CLOSE = Detail(16, 10, 12, 10, 22)  # for those whom a close-up shows large


def _posed(index, act, detail: Detail, toy_color, swing):
    look = LOOKS[index]
    right, left = (arm[swing] for arm in ARMS[act])
    parts = [
        _body(look, detail.trunk_sides, detail.limb_sides, detail.rounding),
        _arm(look, *right, detail.limb_sides, detail.rings),
        _arm(look, *left, detail.limb_sides, detail.rings).mirrored(),
        *_held(act, right[1], swing, toy_color, detail.is_near),
    ]
    face, hair = head_parts(look, detail.head_sides)
    head = merge([face.mapped(*face_rectangle(index)), hair.mapped(*BLANK)])
    head = head.moved(HEAD - NECK).rotated(roll=7 - 14 * swing).moved(NECK)
    return merge([merge(parts).mapped(*BLANK), head])


def person(random, number, act, at, yaw, detail=NEAR) -> Mesh:
    """Someone who does one of the acts in ARMS. Neighbouring numbers look different."""
    index, toy_color = number % len(LOOKS), random.choice(TOY_COLORS)
    rest, swung = (_posed(index, act, detail, toy_color, swing) for swing in (0, 1))
    swinging, hopping = random.permutation(CHEERS)[:2]
    hop = np.outer(rest.positions[:, 1], (0.07, 0, 0)) if act == "photo" else np.tile((0, HOP, 0), (len(rest), 1))
    moving = replace(rest, morphs={swinging: swung.positions - rest.positions, hopping: hop})
    return shaded(moving, (0.2, 0.55, 0.8)).scaled(random.uniform(0.92, 1.08)).rotated(yaw=yaw).moved(at)


def crowd_morphs():
    """The looping morph tracks that make a crowd cheer and its cameras and sparkles flash."""
    times = key_times(LOOP_SECONDS)
    tracks = {
        name: (times, 0.5 + 0.5 * wave(times, cycles, 0.3 * index))
        for index, (name, cycles) in enumerate(zip(CHEERS, (9, 11, 13)))
    }
    for index, (name, cycles) in enumerate(zip(FLASHES, (3, 4, 5, 4))):
        tracks[name] = (times, np.clip(wave(times, cycles, 0.37 * index) * 5 - 4, 0, 1))
    return tracks
