"""The contest's hall: the stage, its audience, the light beam and the camera's flight. The stage's floor is y = 0."""

from dataclasses import replace

import numpy as np

from art.bake import job
from art.kit.gltf import Clip, Node
from art.kit.mesh import merge, quad, rgba, smoothstep, surface, tube
from art.kit.palette import BERRY, GOLD, LEMON, LILAC, MINT, NIGHT, PINK, ROSE, VIOLET, WHITE, light
from art.stage.crowd import CHEERS, FAR, FLASHES, LOOP_SECONDS, NEAR, crowd_morphs, person
from art.stage.light import GLOW_TEXTURE, HALO, halo, pooled, ray, shaded, tinted, twinkles
from art.stage.looks import FACES_TEXTURE
from art.stage.materials import FLOOR_QUEUE, GROUND_QUEUE, additive, transparent, unlit, write_model
from art.stage.motion import camera_rig, key_times, sampled, wave
from art.stage.shapes import arch_outline, ball, card, floor, graded, heart, star, turned

BACK, HALF_WIDTH, APRON = -1.1, 2.0, 0.7
CURTAIN = -0.45
FOLDS, FOLD_SAMPLES = 24, 8  # how many folds a drape hangs in, and the columns that round each
STALLS = -0.42
GILT = light(GOLD, 0.25)
ARCHES = ((0.78, 0.98, -1.0, GOLD), (1.05, 1.25, -0.85, PINK))  # radius, height, z and colour
PEDESTAL = (0.82, 0.24, -0.38)  # the middle of its top
HANGING_STARS = ((-1.0, 0.86), (-0.62, 0.98), (-0.3, 0.9), (0.3, 0.94), (0.62, 0.88), (1.0, 0.96))
SPOTLIGHTS = ((-1.15, -22, "#ff90d060"), (-0.55, -8, "#90e8ff50"), (0.55, 8, "#ffe09050"), (1.15, 22, "#c8a0ff70"))
AUDIENCE_ROWS = ((1.0, 9), (1.4, 10), (1.85, 7))  # z and heads
AUDIENCE_ACTS = ("glow", "cheer", "heart", "wave", "star")
FRONT_ROW_ACTS = ("wave", "cheer", "heart", "star")
FRONT_ROW_TURN = 22  # degrees a unit off the middle, toward the camera's flight

# The game hangs the beam at this height above the stage, and this far behind the contestants.
BEAM_ORIGIN = np.array([0, 11, -0.32])

FLIGHT = (
    (0.0, (0, 1.15, 3.5), (0, 0.62, -0.4)),
    (2.8, (0.35, 0.8, 2.3), (0, 0.5, -0.1)),
    (4.8, (0.7, 0.42, 1.15), (0.18, 0.38, 0)),
    (6.8, (-0.55, 0.46, 1.15), (-0.14, 0.4, 0)),
    (8.1, (0, 0.55, 1.4), (0, 0.42, 0)),
)


def _front_edge(count):
    angles = np.linspace(0, np.pi, count)
    return np.c_[HALF_WIDTH * np.cos(angles), np.zeros(count), CURTAIN + (APRON - CURTAIN) * np.sin(angles) ** 0.6]


def _boards():
    edge = _front_edge(25)
    boards = surface([edge, edge * (1, 1, 0) + (0, 0, BACK)])
    x, _, z = boards.positions.T
    return replace(boards, uvs=np.c_[0.5 - x / (2 * HALF_WIDTH), 1 - (z - BACK) / 2])


def _skirt():
    edge = _front_edge(41)
    cloth = graded(surface([edge + (0, STALLS, 0), edge]), NIGHT, VIOLET, STALLS, 0)
    return merge([cloth, shaded(tube(edge, 0.018, 4).colored(GILT))])


def _drape(rows):
    """Velvet that hangs in folds, from rows of (y, x at the screen's left, x at its right)."""
    folds = np.sin(np.linspace(0, 2 * np.pi * FOLDS, FOLDS * FOLD_SAMPLES + 1))
    cloth = surface(
        [
            np.c_[np.linspace(left, right, len(folds)), np.full(len(folds), y), CURTAIN + 0.04 * folds]
            for y, left, right in rows
        ]
    )
    x, y, z = cloth.positions.T
    sheen = smoothstep(-0.05, 0.05, z - CURTAIN)[:, None]
    cloth = replace(cloth, colors=np.array(rgba(BERRY)) * (1 - sheen) + np.array(rgba(light(ROSE, 0.25))) * sheen)
    return tinted(cloth, 1 - np.outer(smoothstep(1, 4, np.hypot(x, y)), (0.6, 0.6, 0.25)))


def _curtains():
    side = _drape([(STALLS, 4.8, 1.36), (0.42, 4.8, 1.46), (0.7, 4.8, 1.25), (1.1, 4.8, 1.0), (2.8, 4.8, 0.6)])
    valance = _drape([(1.42, 2.6, -2.6), (2.8, 2.6, -2.6)]).moved((0, 0, 0.12))
    hem = tube(valance.positions[valance.uvs[:, 1] == 0], 0.025, 3).colored(GILT)
    crest = merge([heart(0.34, GILT), star(0.2, GILT).moved((0.33, 0, 0)).paired()]).moved((0, 1.5, CURTAIN + 0.22))
    wing = card(0.6, 2).colored(NIGHT).rotated(yaw=-90).moved((HALF_WIDTH, 0, BACK + 0.28))
    return merge([side.paired(), wing.paired(), valance, shaded(merge([hem, crest]))])


def _arch_points(radius, height, z):
    outline = arch_outline(radius, height, 23, 2)
    return np.c_[outline, np.full(len(outline), z)]


def _ornaments():
    arches = [tube(_arch_points(*shape), 0.03, 5, up=(0, 0, 1)).colored(color) for *shape, color in ARCHES]
    x, top, z = PEDESTAL
    profile = [(0.11, 0), (0.11, 0.03), (0.07, 0.05), (0.07, top - 0.04), (0.105, top - 0.02), (0.105, top), (0, top)]
    pedestal = graded(turned(WHITE, profile), GILT, WHITE, 0.03, 0.05).moved((x, 0, z))
    bunch = ((0, 0.52, PINK), (0.1, 0.42, MINT), (-0.09, 0.4, LEMON), (0.01, 0.33, LILAC))
    knot = np.array([-x - 0.05, 0, z - 0.1])
    balloons = [ball((0.062, 0.074, 0.062), color, knot + (dx, y, (0.45 - y) / 2)) for dx, y, color in bunch]
    strings = [tube([knot, knot + (dx, y, (0.45 - y) / 2)], 0.002, 3) for dx, y, _ in bunch]
    return shaded(merge([*arches, pedestal, *balloons, *strings]))


def _hanging_stars():
    stars = []
    for index, (x, y) in enumerate(HANGING_STARS):
        hung = shaded(merge([star(0.11, GILT), card(0.003, 0.8).colored(light(LEMON))]), (0.5, 0.5, 0.6))
        sway = np.outer(0.8 - hung.positions[:, 1], (0.012, 0, 0))
        stars.append(replace(hung, morphs={CHEERS[index % len(CHEERS)]: sway}).moved((x, y, -0.65)))
    return merge(stars)


def _glow(random):
    bulbs = [halo(0.085, "#fff0b8", point + (0, 0, 0.04)) for *shape, _ in ARCHES for point in _arch_points(*shape)]
    footlights = [halo(0.14, "#ffe8a8", point + (0, -0.05, 0.04)) for point in _front_edge(31)]
    glitter = twinkles(random.uniform((-1.2, 0.15, -0.8), (1.2, 1.1, -0.3), (28, 3)), 0.09, WHITE, FLASHES)
    return merge([*bulbs, *footlights, glitter])


def _spotlights():
    times = key_times(LOOP_SECONDS)
    nodes, tracks = [], []
    for index, (x, lean, color) in enumerate(SPOTLIGHTS):
        name = f"spotlight_{index}"
        nodes.append(Node(name, ray(1.7, 0.05, 0.5, color), additive(GLOW_TEXTURE), position=(x, 0, -1.06)))
        tracks.append(sampled(name, "rotation", times, np.outer(lean + 18 * wave(times, 2, 0.3 * index), (0, 0, 1))))
    return nodes, tracks


def _audience(random):
    """The rows face the stage, but for the front row, who turn round to wave and cheer at the camera."""
    seats = [((seat - (heads - 1) / 2) * 0.29, z) for z, heads in AUDIENCE_ROWS for seat in range(heads)]
    people = []
    for number, (x, z) in enumerate(seats):
        is_front = z == AUDIENCE_ROWS[0][0]
        act = random.choice(FRONT_ROW_ACTS if is_front else AUDIENCE_ACTS)
        yaw = -FRONT_ROW_TURN * x if is_front else 180 + 18 * x
        people.append(person(random, number, act, (x, STALLS, z - 0.09 * x * x), yaw, NEAR if is_front else FAR))
    return tinted(merge(people), (0.95, 0.9, 1))


def _beam():
    """A shaft behind the contestant, so that it does not wash her out, and a pool at her feet."""
    shaft = ray(2.6, 0.56, 0.02, "#fff8c4ff").moved((0, 0, -0.14))
    pool = quad(0.75, 0.75).mapped(*HALO).rotated(pitch=-90).colored("#fff8c4d0").moved((0, 0.003, 0))
    return merge([shaft, pool]).moved(-BEAM_ORIGIN)


@job(area="show")
def models(out):
    random = np.random.default_rng(5)
    spotlights, sweeps = _spotlights()
    stalls = pooled(floor(np.linspace(-5, 5, 9), np.linspace(-1, 4, 6)).colored(LILAC), "#605090", [(0, 0.8, 3)])
    nodes = [
        Node("audience", _audience(random), unlit(FACES_TEXTURE)),
        Node("dressing", merge([_ornaments(), _curtains(), _skirt()]), unlit()),
        Node("hanging_stars", _hanging_stars(), unlit()),
        Node("boards", _boards(), unlit("contest/stage_floor", FLOOR_QUEUE)),
        Node("backdrop", card(2 * HALF_WIDTH, 2).moved((0, 0, BACK)), unlit("contest/backdrop", FLOOR_QUEUE)),
        Node("stalls", stalls.moved((0, STALLS, 0)), unlit(queue=GROUND_QUEUE)),
        Node("glow", _glow(random), additive(GLOW_TEXTURE)),
        *spotlights,
    ]
    write_model(out, "contest/stage", nodes, [Clip("show", sweeps, loop=True, morphs=crowd_morphs())])
    write_model(out, "contest/beam", [Node("beam", _beam(), transparent(GLOW_TEXTURE))])
    write_model(out, "contest/camera_rig", *camera_rig("camera_001", "camera_002", FLIGHT))
