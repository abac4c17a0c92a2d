"""The whole set of the gala night, with its crowd and its lights; and the floor that she may walk on."""

import itertools

import numpy as np

from art.bake import job
from art.kit.gltf import Clip, Node
from art.kit.mesh import box, merge
from art.redcarpet.furniture import furniture_glow, furniture_nodes
from art.redcarpet.grounds import ground_nodes
from art.redcarpet.layout import CARPET_START, CENTRE, HALF_WIDTH, THEATRE_FRONT, Place
from art.redcarpet.theatre import theatre_glow, theatre_nodes
from art.stage.crowd import CAMERA, CLOSE, FAR, FLASHES, LOOP_SECONDS, NEAR, crowd_morphs, person
from art.stage.light import GLOW_TEXTURE, ray, shaded, twinkles
from art.stage.looks import FACES_TEXTURE, LOOKS
from art.stage.materials import additive, unlit, write_model
from art.stage.motion import key_times, sampled, wave
from art.stage.shapes import floor

FRONT_ROW, BACK_ROW = HALF_WIDTH + 0.26, HALF_WIDTH + 0.6
STEP_HEIGHT = 0.13
FACING = 52  # Turned from the carpet's start toward its middle, so that the walk sees faces.
FAN_ACTS = ("cheer", "heart", "wave", "clap", "star", "cheer", "glow")
SEEN_CLOSE = True  # by the autographs' close-up

# The side of the carpet, the z of the first and the last, how many stand in front and behind, and what they do.
GROUPS = (
    (1, 0.75, 0.25, 2, 0, ("photo",)),
    (-1, 0.7, 0.25, 2, 0, ("photo", "heart")),
    # Short of the line from the walk's camera to her after the photo call, which runs through this side's crowd.
    (-1, -1.45, -1.6, 2, 0, ("photo", "cheer")),
    (1, -1.6, -3.6, 6, 5, ("photo", "photo", "star", "photo", "cheer")),
    # Apart from the last one, so that the walk's camera sees her through the gap once the fans' autographs end; and
    # with a gap behind the fan's pen, where the autograph's close-up would put a face.
    (1, -4.95, -5.325, 2, 2, FAN_ACTS, SEEN_CLOSE),
    (1, -6.075, -7.2, 4, 3, FAN_ACTS, SEEN_CLOSE),
    # Short of the signing wall, below whose close-up the walk's camera would cut off a head.
    (-1, -4.3, -5.9, 5, 4, FAN_ACTS),
    # Whole inside the signing wall's last close-up, at 4:3 too, where one further on stood cut off at its corner.
    (-1, -8.2, -8.45, 2, 0, ("cheer", "photo")),
    (1, -8.6, -9.7, 3, 0, ("photo", "star", "wave")),
)
SEARCHLIGHTS = ((-5.5, "#ff9ad070"), (-2.4, "#a8e8ff70"), (1.6, "#ffe6a070"), (4.6, "#c8a8ff70"))


def _group(random, side, first, last, in_front, behind, acts, seen_close=False):
    """The people of a group, and the places of their cameras. Those behind the autographs are seen close by."""
    front, back = (CLOSE, CLOSE) if seen_close else (NEAR, FAR)
    people, cameras = [], []
    numbers = itertools.count(random.integers(len(LOOKS)))
    for index, z in enumerate(np.linspace(first, last, in_front)):
        act = acts[index % len(acts)]
        place = Place(CENTRE + side * FRONT_ROW, z, -side * (FACING + random.uniform(-12, 12)))
        people.append(person(random, next(numbers), act, place.point((0, 0, 0)), place.yaw, front))
        if act == "photo":
            cameras.append(place.point(CAMERA + (0.03, 0.04, 0.08)))
    for z in np.linspace(first - 0.15, last + 0.1, behind):
        at = (CENTRE + side * BACK_ROW, STEP_HEIGHT, z)
        people.append(person(random, next(numbers), random.choice(FAN_ACTS), at, -side * FACING, back))
    return merge(people), cameras


def _steps():
    steps = [
        box((0.32, STEP_HEIGHT, first - last + 0.3)).moved(
            (CENTRE + side * BACK_ROW, STEP_HEIGHT / 2, (first + last) / 2)
        )
        for side, first, last, _, behind, *_ in GROUPS
        if behind
    ]
    return shaded(merge(steps).colored("#e6ccfa"))


def _glitter(random):
    places = random.uniform((CENTRE - 2.4, 0.5, THEATRE_FRONT + 0.6), (CENTRE + 2.4, 1.6, -2.5), (40, 3))
    return twinkles(places, 0.13, "#fff0d0", FLASHES)


def _searchlights():
    times = key_times(LOOP_SECONDS)
    nodes, tracks = [], []
    for index, (x, color) in enumerate(SEARCHLIGHTS):
        name = f"searchlight_{index}"
        nodes.append(Node(name, ray(11, 0.25, 2.4, color), additive(GLOW_TEXTURE), position=(x, 0, -14 - index / 10)))
        tracks.append(sampled(name, "rotation", times, np.outer(wave(times, 1, 0.4 * index), (0, 0, 26))))
    return nodes, tracks


@job(area="show")
def scenery(out):
    random = np.random.default_rng(11)
    groups = [_group(random, *group) for group in GROUPS]
    crowd = [Node(f"crowd_{index}", people, unlit(FACES_TEXTURE)) for index, (people, _) in enumerate(groups)]
    flashes = twinkles([camera for _, cameras in groups for camera in cameras], 0.28, "#ffffff", FLASHES)
    searchlights, sweeps = _searchlights()
    nodes = [
        *crowd,
        *furniture_nodes(),
        *theatre_nodes(),
        *ground_nodes(random),
        *searchlights,
        Node("steps", _steps(), unlit()),
        Node("glow", merge([furniture_glow(), theatre_glow(), flashes, _glitter(random)]), additive(GLOW_TEXTURE)),
    ]
    write_model(out, "redcarpet/set", nodes, [Clip("gala", sweeps, loop=True, morphs=crowd_morphs())])

    reach = HALF_WIDTH + 0.25
    walkable = floor((CENTRE - reach, CENTRE + reach), (THEATRE_FRONT, CARPET_START))
    write_model(out, "redcarpet/walkable", [Node("walkable", walkable, unlit())])
