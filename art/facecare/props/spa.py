"""The spa's tools, its cucumber slice and its shower nozzle."""

import numpy as np

from art.bake import job
from art.facecare.props.parts import SCALE, SILVER, TIP, badge, hand_tool, part, ring, smooth_body
from art.kit.gltf import Clip, Node
from art.kit.mesh import circle, loft, merge, rounded_box, spline, torus, tube
from art.kit.palette import GOLD, JADE, LILAC, MINT, PINK, ROSE, SKY, VIOLET, WHITE
from art.stage.materials import write_model
from art.stage.motion import eased
from art.stage.shapes import ball, blossom, graded, heart, rod, star, turned

FOAM = [
    (0, 29, 0, 7),
    (6, 26, 2, 5),
    (-6, 27, 1, 5.2),
    (2, 35, 1, 4.4),
    (-3, 31, 5, 3.6),
    (10, 34, 0, 2),
    (-9, 36, 0, 2.4),
]


def cleanser():
    """A squeeze tube with a puff of foam."""
    sections = [(-36, 13.5, 0.6), (-30, 13.2, 2.5), (-15, 12, 6), (5, 10, 8.5), (12, 9.2, 8.8), (15, 6, 6)]
    tube_body = loft([circle(24) * (width, 1, depth) + (0, y, 0) for y, width, depth in sections], caps=True)
    body = [
        graded(tube_body, SKY, "#dcf4ff", -30, 15),
        rounded_box((28, 5, 2.4), 1).colored(WHITE).moved((0, -37, 0)),
        rod(ROSE, 14, 22, 6.2, 5.4),
        ring(6.4, 14.5),
        blossom(16, PINK, GOLD).moved((0, -6, 8.2)),
        *(ball(radius, WHITE, (x, y, z), 14) for x, y, z, radius in FOAM),
    ]
    return hand_tool(body, 31), []


def mask():
    """A broad brush, dipped in green cream."""
    bristles = smooth_body(WHITE, [(5, 13), (8.5, 21), (11.5, 30), (9.5, 36), (0, 38.5)]).scaled((1, 1, 0.4))
    drips = [ball((2.6, 4.5, 2), "#8fe0ae", (x, y, 3.2)) for x, y in ((-5.5, 28), (0, 26), (5.5, 28.5))]
    body = [
        smooth_body(PINK, [(0, -42), (3.6, -39), (5, -24), (3.4, -6), (4, 6)]),
        rod(GOLD, 4, 15, 4.4, 6).scaled((1, 1, 0.75)),
        graded(bristles, "#fff3dc", "#8fe0ae", 25, 28),
        badge(6.5, -25, 4.4),
        *drips,
    ]
    return hand_tool(body, 33), []


def picker():
    """A slim wand that ends in a loop."""
    body = [
        smooth_body(LILAC, [(0, -36), (3.2, -33), (4.4, -16), (3.4, 4), (2.4, 12)]),
        *(ring(4.1, y, VIOLET, 0.6) for y in (-10, -6.5, -3)),
        rod(GOLD, 10, 16, 2.8, 2),
        rod(SILVER, 15, 32, 1.2, 0.8),
        torus(3.4, 0.85, 20, 8).rotated(pitch=90).colored(SILVER).moved((0, 35, 0)),
        heart(11, ROSE).moved((0, -38, 0)),
    ]
    return hand_tool(body, 35), []


def cotton_bud():
    cotton = smooth_body(WHITE, [(1.4, 20), (3.4, 25), (5, 31), (3.6, 36), (0, 37.6)])
    stripes = [ring(1.6, y, WHITE, 0.5) for y in range(-15, 16, 6)]
    return hand_tool([rod(ROSE, -24, 24, 1.8), cotton, cotton.rotated(roll=180), *stripes], 34), []


def ball_pen():
    """A cooling roller for the eyes."""
    body = [
        smooth_body(MINT, [(0, -38), (4.6, -35), (6.6, -18), (6, 4), (4.8, 16)]),
        rod(WHITE, 15, 28, 5, 4.2),
        ring(5, 15.5),
        ring(6.1, -27, JADE, 0.9),
        ball(4.6, SILVER, (0, 30.5, 0), 18),
        ring(4.2, 28),
        star(9, GOLD).moved((0, -8, 6.4)),
    ]
    return hand_tool(body, 33), []


def concealer():
    cream = "#f5c9a2"
    body = [
        rod("#ffd9b8", -36, 2, 6),
        rod(VIOLET, -38, -26, 6.5),
        rod(GOLD, 1, 17, 5.2),
        ring(5.8, 2, WHITE),
        smooth_body(cream, [(4, 16), (4, 24), (3.3, 31), (0, 35.5)]),
        badge(8, -11, 5.4, ROSE),
    ]
    return hand_tool(body, 33), []


def steam():
    """A little boiler whose horn tips toward her while it steams."""
    boiler = [
        graded(smooth_body(PINK, [(11, -30), (18, -22), (19.5, -10), (14, 2), (8, 7)]), PINK, "#ffd6e8", -25, 5),
        rod(WHITE, -34, -28, 16, 14, 24),
        ring(9, 6.5, thickness=1.3),
        ball((7.5, 7.5, 2.5), WHITE, (0, -13, 18.2), 18),
        badge(9, -13, 20.4, JADE),
        tube(spline([(-15, -1, 0), (-26, -1, 0), (-28, -13, 0), (-17, -22, 0)], 14), 2.2, 10).colored(GOLD),
    ]
    bell = [(5.5, -4), (5.5, 7), (7, 14), (11.5, 21), (10.5, 21.3), (5, 14), (0, 12)]
    horn = [ball(7.5, WHITE), turned(LILAC, bell, 24), ring(11.2, 21, thickness=1.1)]
    rest, tipped = (18, 0, -38), (18, 0, -56)
    mouth = Node(TIP, position=(0, 20 * SCALE, 0))
    nodes = [part("body", boiler), part("horn", horn, position=(0, 9 * SCALE, 0), rotation=rest, children=[mouth])]
    puff = {0: (1, 1, 1), 0.15: (1.06, 0.95, 1.06), 0.4: (1, 1, 1)}
    clips = [
        Clip("steam_fbx0", [eased("horn", "rotation", {0: tipped, 0.3: rest})]),
        Clip("steam_fbx1", [eased("horn", "rotation", {0: rest, 0.3: tipped}), eased("body", "scale", puff)]),
    ]
    return nodes, clips


def perfume():
    """A heart-shaped bottle with a bulb to squeeze."""
    bottle = [
        graded(heart(42, ROSE, 40, 5), ROSE, "#ffc4e0", -18, 14).moved((0, -8, 0)),
        rod(GOLD, -28, -24, 10, 6),
        rod(GOLD, 0, 14, 4.4),
        ring(5, 9, WHITE, 1.2),
        ball(5.4, GOLD, (0, 17, 0), 16),
        rod(GOLD, 0, 10, 2, 1.5).rotated(roll=-90).moved((0, 17.5, 0)),
        tube(spline([(-4, 17, 0), (-11, 19, 0), (-18, 18, 0)], 8), 1.3).colored(VIOLET),
        blossom(13, WHITE, GOLD).moved((0, -8, 8.6)),
    ]
    bulb = [ball((9.5, 7, 7), LILAC, (-8, 0, 0), 18), ball(2.4, GOLD), ball(2, GOLD, (-18, 0, 0))]
    nodes = [
        part("body", bottle),
        part("bulb", bulb, position=np.array([-18, 18, 0]) * SCALE, rotation=(0, 0, 18)),
        Node(TIP, position=np.array([11, 17.5, 0]) * SCALE),
    ]
    full, squeezed = (1, 1, 1), (1.08, 0.55, 0.8)
    clips = [
        Clip("perfume_001", [eased("bulb", "scale", {0: full, 0.15: squeezed})]),
        Clip("perfume_002", [eased("bulb", "scale", {0: squeezed, 0.15: (0.97, 1.1, 1), 0.3: full})]),
    ]
    return nodes, clips


def cuke():
    """A slice that faces +Z."""
    seed = ball((1.5, 0.6, 3.6), "#fbffe8", (0, 2.2, 10.5), 8)
    pulp = ball((5.4, 0.5, 7.5), "#bfe894", (0, 1.8, 10.5), 12)
    slice_parts = [
        rod("#e2f7bd", -2, 2, 22.5, sides=32),
        torus(22.6, 2.3, 32, 8).colored("#3fa35a"),
        torus(20.4, 1.3, 32, 6).colored("#a4dc7c").moved((0, 1, 0)),
        *(merge([seed, pulp]).rotated(yaw=60 * turn) for turn in range(6)),
    ]
    return [part("body", [merge(slice_parts).rotated(pitch=90)])], []


def nozzle():
    """A shower head that faces the screen's left and shows its holes."""
    dome = smooth_body(SKY, [(0, -13), (8, -11), (15, -4), (17.5, 2)])
    holes = [ball(1, JADE, point * reach + (0, 3, 0), 6) for reach, n in ((5.5, 6), (11.5, 12)) for point in circle(n)]
    head = merge([dome, rod(WHITE, 0, 3, 16.5, sides=24), ring(17.4, 2, thickness=1.5), *holes]).rotated(pitch=90)
    handle = spline([(0, -2, -7), (0, -16, -16), (0, -34, -13), (0, -54, -4)], 12)
    body = [
        head,
        tube(handle, np.linspace(4, 5.4, len(handle)), 14, caps=True).colored(WHITE),
        ball(6.4, ROSE, handle[-1], 14),
        tube(handle[6:], np.linspace(5.4, 6, len(handle[6:])), 14, caps=True).colored(PINK),
    ]
    return [part("body", body, rotation=(28, 62, 0)), Node("spray", position=np.array([3, -2, 2]) * SCALE)], []


TOOLS = (cleanser, mask, picker, cotton_bud, ball_pen, concealer, steam, perfume, cuke, nozzle)


@job(area="facecare")
def models(out):
    for tool in TOOLS:
        write_model(out, f"Prop/models/{tool.__name__}", *tool())
