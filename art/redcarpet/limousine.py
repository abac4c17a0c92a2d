"""The limousine and the camera's flight over its arrival. The car heads toward -X; its rear door is at x = 0."""

import numpy as np

from art.bake import job
from art.kit.gltf import Clip, Node
from art.kit.mesh import merge, quad, rounded_box, torus, tube
from art.stage.light import GLOW_TEXTURE, HALO, halo
from art.stage.materials import additive, lit, transparent, unlit, write_model
from art.stage.motion import camera_rig, ease, key_times, sampled
from art.stage.shapes import ball, graded, heart, plate, rounded_outline, star, turned

PINK, PEARL, GOLD, ROSE, TYRE = "#ffb0d4", "#fff5fb", "#f7cb66", "#f45d9d", "#584878"
GLASS_LOW, GLASS_HIGH = "#5a48a8", "#b4c8ff"

LANE = -0.53
SIDE = 0.31
NOSE, TAIL = -2.05, 0.85
ROOF = 0.73
WHEEL_RADIUS = 0.135
AXLES = (-1.62, 0.47)
WINDOWS = (-0.39, -0.73, -1.07)
DOOR_SIZE, DOOR_CENTRE = (0.34, 0.53), 0.385
DOOR_OPEN = -108

ARRIVAL_SECONDS = 13.2
DRIVE_IN = {0: 6.5, 2.4: 1.9, 3.6: 0.25, 4.3: 0}
DOOR_SWING = {4.45: 0, 5.15: DOOR_OPEN, 8.2: DOOR_OPEN, 9.0: 0}

# The time, where the camera is and what it looks at.
FLIGHT = (
    (0.0, (-2.6, 2.3, 6.2), (-0.2, 1.1, -6.0)),
    (2.2, (-1.9, 1.25, 3.9), (0.6, 0.5, -1.6)),
    (4.0, (-0.8, 0.66, 2.6), (-0.35, 0.42, -0.6)),
    (5.2, (0.1, 0.52, 1.85), (-0.05, 0.4, -0.3)),
    (7.2, (0.32, 0.42, 1.3), (0, 0.37, 0)),
    (9.6, (0.14, 0.5, 0.9), (0, 0.47, 0)),
    (11.3, (-0.1, 0.56, 1.1), (0, 0.45, 0)),
    (ARRIVAL_SECONDS, (-0.35, 0.95, 2.0), (-0.05, 0.55, -0.3)),
)


def _slab(start, end, bottom, top, half_width, radius, steps=1):
    size = (end - start, top - bottom, 2 * half_width)
    return rounded_box(size, radius, steps).moved(((start + end) / 2, (bottom + top) / 2, 0))


def _panel(width, height, corner):
    """A flat plate with round corners, a little in front of z = 0."""
    return plate(rounded_outline(width, height, corner)).moved((0, 0, 0.004))


def _window(x, z):
    glass = graded(_panel(0.26, 0.19, 0.05).moved((x, 0.53, z + 0.002)), GLASS_LOW, GLASS_HIGH, 0.42, 0.68)
    return merge([_panel(0.285, 0.215, 0.06).colored(GOLD).moved((x, 0.53, z)), glass])


def _stripe(start, end, z):
    return tube([(start, 0.33, z), (end, 0.33, z)], 0.008, 6).colored(GOLD)


def _flank():
    """What is on the side that faces +Z."""
    fender = torus(WHEEL_RADIUS + 0.028, 0.026, 20, 5).rotated(pitch=90).colored(PEARL)
    fender = fender.kept(fender.positions[fender.triangles][:, :, 1].min(axis=1) > -0.03)
    return merge(
        [
            *(_window(x, SIDE) for x in WINDOWS),
            *(fender.moved((x, WHEEL_RADIUS, SIDE - 0.005)) for x in AXLES),
            *(star(0.075, PEARL).scaled((1, 1, 0.4)).moved((x, 0.24, SIDE)) for x in WINDOWS),
            _stripe(-1.3, -DOOR_SIZE[0] / 2, SIDE),
            ball((0.04, 0.06, 0.06), "#fffbd8", (NOSE + 0.035, 0.28, 0.19), 8),
            torus(0.06, 0.012, 10, 4).rotated(roll=90).colored(GOLD).moved((NOSE + 0.025, 0.28, 0.19)),
            ball((0.03, 0.035, 0.05), ROSE, (TAIL - 0.015, 0.28, 0.2), 8),
        ]
    )


def _coachwork():
    flank = _flank()
    screens = [_slab(-1.365, -1.2, 0.42, 0.64, 0.24, 0.05), _slab(0.2, 0.385, 0.44, 0.63, 0.22, 0.05)]
    return merge(
        [
            graded(_slab(NOSE, TAIL, 0.08, 0.41, SIDE, 0.1, 3), "#f78cc0", PINK, 0.08, 0.3),
            graded(_slab(-1.35, 0.37, 0.2, ROOF, SIDE - 0.002, 0.09, 3), PINK, PEARL, 0.6, 0.68),
            *(graded(screen, GLASS_LOW, GLASS_HIGH, 0.42, 0.68) for screen in screens),
            *(
                _slab(x - 0.05, x + 0.05, 0.09, 0.16, SIDE - 0.02, 0.034).colored(GOLD)
                for x in (NOSE + 0.02, TAIL - 0.02)
            ),
            heart(0.17, GOLD).rotated(yaw=90).moved((NOSE, 0.27, 0)),
            star(0.1, GOLD).moved((NOSE + 0.14, 0.45, 0)),
            flank,
            flank.scaled((1, 1, -1)),
        ]
    )


def _door():
    """Around its hinge."""
    middle = DOOR_SIZE[0] / 2
    leaf = rounded_box((*DOOR_SIZE, 0.1), 0.05).scaled((1, 1, 0.14)).moved((middle, DOOR_CENTRE, 0))
    leaf = graded(leaf, "#f78cc0", PINK, 0.08, 0.3)
    outside = merge([_window(middle, 0.004), heart(0.11, ROSE).scaled((1, 1, 0.4)).moved((middle, 0.23, 0.008))])
    return merge([leaf, outside, _window(middle, 0.004).scaled((1, 1, -1)), _stripe(0, DOOR_SIZE[0], 0.004)])


def _doorway():
    """The cabin's warm dusk, which she steps out of."""
    opening = _panel(DOOR_SIZE[0] - 0.02, DOOR_SIZE[1] - 0.02, 0.05).moved((0, DOOR_CENTRE, SIDE - 0.002))
    return graded(opening, "#c8508c", "#4a2c78", 0.1, 0.55)


def _axle():
    wheel = [
        torus(WHEEL_RADIUS - 0.035, 0.035, 16, 5).colored(TYRE),
        turned(PEARL, [(0.085, 0.02), (0, 0.034)], 16),
        star(0.13, GOLD).rotated(pitch=-90).moved((0, 0.03, 0)),
    ]
    near = merge(wheel).rotated(pitch=90).moved((0, 0, SIDE - 0.015))
    return merge([near, near.scaled((1, 1, -1))])


def _nodes():
    shadow = quad(4.2, 1.5).mapped(*HALO).rotated(pitch=-90).colored("#30104090").moved(((NOSE + TAIL) / 2, 0.002, 0))
    lamps = merge(halo(0.4, "#fff0b8", (NOSE - 0.02, 0.28, z)) for z in (-0.19, 0.19))
    parts = [
        Node("coachwork", _coachwork(), lit(gloss=0.8)),
        Node("doorway", _doorway(), unlit()),
        Node("door", _door(), lit(gloss=0.8), position=(-DOOR_SIZE[0] / 2, 0, SIDE + 0.012)),
        *(Node(f"axle_{index}", _axle(), lit(), position=(x, WHEEL_RADIUS, 0)) for index, x in enumerate(AXLES)),
        Node("shadow", shadow, transparent(GLOW_TEXTURE)),
        Node("headlights", lamps, additive(GLOW_TEXTURE)),
    ]
    return [Node("limo_002", position=(0, 0, LANE), children=parts)]


def _clip(name, seconds, drive=None, swing=None):
    """`drive` keys the car's x, and `swing` the door's yaw; without them it stands at the carpet, shut."""
    times = key_times(seconds)
    xs, yaws = (ease(keys)(times) if keys else np.zeros(len(times)) for keys in (drive, swing))
    spins = np.outer(-np.degrees(xs / WHEEL_RADIUS), (0, 0, 1))
    tracks = [
        sampled("limo_002", "translation", times, np.outer(xs, (1, 0, 0)) + (0, 0, LANE)),
        sampled("door", "rotation", times, np.outer(yaws, (0, 1, 0))),
        *(sampled(f"axle_{index}", "rotation", times, spins) for index in range(len(AXLES))),
    ]
    return Clip(name, tracks)


@job(area="show")
def models(out):
    clips = [
        _clip("arrival", ARRIVAL_SECONDS, DRIVE_IN, DOOR_SWING),
        _clip("map_Limo_001", 3, {0: -2.3, 1.5: -2.9, 3: -3.05}),
        _clip("map_Limo_CarEnter", max(DRIVE_IN), DRIVE_IN),
        _clip("map_Limo_OpenDoor", 0.8, swing={0: 0, 0.8: DOOR_OPEN}),
        _clip("map_Limo_CloseDoor", 0.8, swing={0: DOOR_OPEN, 0.8: 0}),
    ]
    write_model(out, "redcarpet/limousine", _nodes(), clips)
    write_model(out, "redcarpet/camera_rig", *camera_rig("camera_mover", "camera_focus", FLIGHT))
