"""The limousine and the camera's flight over its arrival. The car heads toward -X; its rear door is at x = 0."""

from dataclasses import replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from art.bake import job
from art.kit.gltf import Clip, Node
from art.kit.mesh import loft, merge, quad, rgba, rounded_box, smoothstep, torus, tube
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
DOOR_OPEN = -108

# The body is lofted through sections across the car: its top, from the nose over the bonnet, the windscreen, the long
# roof and the rear window to the boot.
BOTTOM, BOTTOM_RADIUS, TOP_RADIUS = 0.06, 0.06, 0.09
TOPLINE = ((NOSE, 0.37), (-1.7, 0.41), (-1.42, 0.43), (-1.16, ROOF), (0.3, ROOF), (0.56, 0.44), (TAIL, 0.41))
WINDSCREEN, REAR_WINDOW = (-1.4, -1.17), (0.31, 0.54)
ROUNDED_ENDS = 0.12  # how far back the nose and the tail round off
# The doorway is a hole through the flank between the body's rounded edges, over a step up into the cabin.
DOOR_HALF_WIDTH = 0.17
SILL, LINTEL = BOTTOM + BOTTOM_RADIUS, ROOF - TOP_RADIUS
DOOR_SIZE, DOOR_CENTRE = (2 * DOOR_HALF_WIDTH, LINTEL - SILL), (SILL + LINTEL) / 2
FRONT_DOOR = (-1.38, -1.12)  # the chauffeur's door, under the windscreen's foot
SEAM, GRILLE = "#d9609c", "#5a3a78"
GRILLE_WIDTH, GRILLE_HEIGHT, GRILLE_Y, GRILLE_BARS = 0.26, 0.1, 0.215, 7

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


def _window(x, z, y=0.53):
    glass = graded(_panel(0.26, 0.19, 0.05).moved((x, y, z + 0.002)), GLASS_LOW, GLASS_HIGH, y - 0.11, y + 0.15)
    return merge([_panel(0.285, 0.215, 0.06).colored(GOLD).moved((x, y, z)), glass])


def _stripe(start, end, z):
    return tube([(start, 0.33, z), (end, 0.33, z)], 0.008, 6).colored(GOLD)


def _seam(x, z):
    """A door's edge, from the sill to under the windows."""
    return tube([(x, SILL, z + 0.001), (x, 0.44, z + 0.001)], 0.004, 4).colored(SEAM)


def _handle(x, z):
    return ball((0.04, 0.011, 0.01), GOLD, (x, 0.4, z + 0.005), 6)


def _grille():
    """Gold bars over a plum plate, bent round the nose below its heart."""
    back = plate(rounded_outline(GRILLE_WIDTH, GRILLE_HEIGHT, 0.035)).colored(GRILLE)
    top = GRILLE_HEIGHT / 2 - 0.012
    bars = [
        tube([(x, -top, 0.003), (x, top, 0.003)], 0.006, 4)
        for x in np.linspace(-GRILLE_WIDTH / 2 + 0.03, GRILLE_WIDTH / 2 - 0.03, GRILLE_BARS)
    ]
    frame = plate(rounded_outline(GRILLE_WIDTH + 0.024, GRILLE_HEIGHT + 0.024, 0.045)).colored(GOLD)
    return _on_end(merge([frame.moved((0, 0, -0.002)), back, merge(bars).colored(GOLD)]), NOSE, GRILLE_Y)


def _plate():
    """The number plate on the boot: a heart between two stars on pearl, in gold."""
    frame = plate(rounded_outline(0.17, 0.07, 0.025)).colored(GOLD).moved((0, 0, -0.002))
    marks = [heart(0.035, ROSE, 12, 1).scaled((1, 1, 0.3)), *(star(0.03, GOLD).moved((x, 0, 0)) for x in (-0.05, 0.05))]
    pearl = plate(rounded_outline(0.15, 0.05, 0.018)).colored(PEARL)
    return _on_end(merge([frame, pearl, merge(marks).moved((0, 0, 0.004))]), TAIL, 0.22)


def _on_end(mesh, end, y):
    """A flat thing facing +Z, turned to face out of the car's end at `end` and bent round its skin there."""
    outward = np.sign(end)
    mesh = mesh.rotated(yaw=90 * outward)
    x, height, z = mesh.positions.T
    # Where the rounded end's skin is at each z, less a little.
    skin = end - outward * ROUNDED_ENDS * (1 - np.sqrt(np.clip(1 - (z / SIDE) ** 2, 0, 1)))
    return replace(mesh, positions=np.c_[skin + x + outward * 0.003, height + y, z])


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
            *(_seam(x, SIDE) for x in FRONT_DOOR),
            _handle(FRONT_DOOR[1] - 0.06, SIDE),
            ball((0.04, 0.06, 0.06), "#fffbd8", (NOSE + 0.035, 0.28, 0.19), 8),
            torus(0.06, 0.012, 10, 4).rotated(roll=90).colored(GOLD).moved((NOSE + 0.025, 0.28, 0.19)),
            ball((0.03, 0.035, 0.05), ROSE, (TAIL - 0.015, 0.28, 0.2), 8),
        ]
    )


def _section(half_width, top, flank_points=6, arc_points=4, across_points=6, under_points=1):
    """A rounded oblong across the car, at x = 0, from the foot of the +Z flank up over the roof and round. The flat
    underside, which nobody sees, takes the fewest points."""
    low, high = BOTTOM + BOTTOM_RADIUS, top - TOP_RADIUS

    def run(start, end, count):
        return np.linspace(start, end, count + 1)[:-1]

    def arc(centre, radius, start):
        angles = np.radians(start + np.linspace(0, 90, arc_points + 1)[:-1])
        return np.c_[np.cos(angles), np.sin(angles)] * radius + centre

    top_in, bottom_in = half_width - TOP_RADIUS, half_width - BOTTOM_RADIUS
    points = [
        run((half_width, low), (half_width, high), flank_points),
        arc((top_in, high), TOP_RADIUS, 0),
        run((top_in, top), (-top_in, top), across_points),
        arc((-top_in, high), TOP_RADIUS, 90),
        run((-half_width, high), (-half_width, low), flank_points),
        arc((-bottom_in, low), BOTTOM_RADIUS, 180),
        run((-bottom_in, BOTTOM), (bottom_in, BOTTOM), under_points),
        arc((bottom_in, low), BOTTOM_RADIUS, 270),
    ]
    z, y = np.concatenate(points).T
    return np.c_[np.zeros(len(z)), y, z]


def _stations():
    """Where the sections stand along the car: closely over the slopes, and at both jambs of the doorway."""
    ends = np.sin(np.linspace(0, np.pi / 2, 6)) * ROUNDED_ENDS
    breaks = [NOSE + ROUNDED_ENDS, -1.7, *WINDSCREEN, -DOOR_HALF_WIDTH, DOOR_HALF_WIDTH, *REAR_WINDOW]
    breaks.append(TAIL - ROUNDED_ENDS)
    runs = [np.linspace(a, b, max(2, int(np.ceil((b - a) / 0.12)) + 1))[:-1] for a, b in zip(breaks, breaks[1:])]
    middle = np.concatenate([*runs, [breaks[-1]]])
    return np.concatenate([NOSE + ROUNDED_ENDS - ends[::-1][:-1], middle, TAIL - ROUNDED_ENDS + ends[1:]])


def _shift(start, end, share):
    """For each vertex, the way from one colour toward another by its share."""
    return np.outer(share, np.subtract(rgba(end), rgba(start)))


def _body():
    """The coachwork in one skin, with a doorway in its +Z flank."""
    top = PchipInterpolator(*np.transpose(TOPLINE))
    rings = []
    for x in _stations():
        rounding = min(x - NOSE, TAIL - x) / ROUNDED_ENDS
        share = np.sqrt(np.clip(1 - (1 - min(rounding, 1)) ** 2, 0, 1))
        middle = np.array([0, (BOTTOM + float(top(x))) / 2, 0])
        shrunk = (_section(SIDE, float(top(x))) - middle) * (0, 0.6 + 0.4 * share, max(share, 0.05))
        rings.append(shrunk + middle + (x, 0, 0))
    body = _painted(loft(rings, caps=True))
    middles = body.positions[body.triangles].mean(axis=1)
    in_doorway = (abs(middles[:, 0]) < DOOR_HALF_WIDTH) & (middles[:, 2] > SIDE - 0.01)
    in_doorway &= (middles[:, 1] > SILL) & (middles[:, 1] < LINTEL)
    return body.kept(~in_doorway)


def _painted(body):
    """Pink below and pearl above, with glass fore and aft."""
    x, y, z = body.positions.T
    lower = "#f78cc0"
    color = rgba(lower) + _shift(lower, PINK, smoothstep(BOTTOM, 0.3, y))
    color += _shift(PINK, PEARL, smoothstep(0.6, 0.68, y))
    glass = rgba(GLASS_LOW) + _shift(GLASS_LOW, GLASS_HIGH, smoothstep(0.45, 0.7, y))
    is_glass = (y > 0.47) & (abs(z) < SIDE - 0.05)
    is_glass &= ((x > WINDSCREEN[0]) & (x < WINDSCREEN[1])) | ((x > REAR_WINDOW[0]) & (x < REAR_WINDOW[1]))
    return replace(body, colors=np.where(is_glass[:, None], glass, color))


def _coachwork():
    flank = _flank()
    return merge(
        [
            _body(),
            *(
                _slab(x - 0.05, x + 0.05, 0.09, 0.16, SIDE - 0.02, 0.034).colored(GOLD)
                for x in (NOSE + 0.02, TAIL - 0.02)
            ),
            _grille(),
            _plate(),
            heart(0.13, GOLD).rotated(yaw=90).moved((NOSE - 0.008, 0.3, 0)),
            star(0.1, GOLD).moved((NOSE + 0.14, 0.47, 0)),
            flank,
            flank.scaled((1, 1, -1)),
        ]
    )


def _door():
    """Around its hinge."""
    middle = DOOR_SIZE[0] / 2
    leaf = rounded_box((*DOOR_SIZE, 0.1), 0.05).scaled((1, 1, 0.14)).moved((middle, DOOR_CENTRE, 0))
    leaf = graded(leaf, "#f78cc0", PINK, 0.08, 0.3)
    outside = merge(
        [
            _window(middle, 0.004),
            heart(0.11, ROSE).scaled((1, 1, 0.4)).moved((middle, 0.23, 0.008)),
            _handle(DOOR_SIZE[0] - 0.06, 0.004),
        ]
    )
    return merge([leaf, outside, _window(middle, 0.004).scaled((1, 1, -1)), _stripe(0, DOOR_SIZE[0], 0.004)])


def _cabin():
    """The cabin's warm dusk behind the doorway, which she steps out of: its far wall, floor, ceiling and sides."""
    width, depth, height = 2 * DOOR_HALF_WIDTH, 2 * SIDE - 0.04, LINTEL - SILL
    walls = [
        quad(width, height).moved((0, DOOR_CENTRE, -SIDE + 0.03)),
        quad(width, depth).rotated(pitch=-90).moved((0, SILL, 0.01)),
        quad(width, depth).rotated(pitch=90).moved((0, LINTEL, 0.01)),
        *(quad(depth, height).rotated(yaw=yaw).moved((x, DOOR_CENTRE, 0.01)) for x, yaw in ((-0.17, 90), (0.17, -90))),
    ]
    return graded(merge(walls), "#c8508c", "#4a2c78", SILL, LINTEL)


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
        Node("cabin", _cabin(), unlit()),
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
