"""The little fan who asks for an autograph, seen from close by. She faces +Z, with her feet at the origin."""

import numpy as np
from scipy.spatial.transform import Rotation

from art.bake import job
from art.kit import motifs, svg
from art.kit.gltf import Clip, Node
from art.kit.mesh import circle, cushion, euler, merge, quad, rounded_box, spline, torus, tube, unit
from art.kit.palette import BLUSH, GOLD, JADE, LEMON, LILAC, MINT, PINK, ROSE, SKY, WHITE, dark
from art.redcarpet import signature
from art.redcarpet.markers import ARROW_OUTLINE
from art.stage.crowd import HEAD_RADIUS, head_parts
from art.stage.looks import PEACH, Look
from art.stage.materials import lit, transparent, unlit, write_model
from art.stage.motion import eased, key_times, sampled
from art.stage.pictures import face
from art.stage.shapes import ball, graded, heart, rod, turned

LOOK = Look(PEACH, "#c8763c", "tails", "#3f9fd8", MINT)
FACE_TEXTURE, PAGE_TEXTURE = "redcarpet/fan_face", "redcarpet/fan_page"
NECK = np.array([0, 0.425, 0])
HEAD_LIFT = np.array([0, 0.05, 0])

SHEET = np.array([0, 0.345, 0.14])
SHEET_TILT = -30
PAGE_SIZE, WRITING_SIZE = (0.16, 0.1), np.array([0.132, 0.066])

# The game drags and tweens the pen between these poses, in the space of its parent.
PEN_START = (-0.09, 0, 0.0548)
PEN_END, PEN_END_ANGLES = np.array([-0.00237, -0.000658, 0.02784]), (-58.935, -41.226, 36.83797)
WRITING_SLANT = unit((-0.55, 0.62, 0.56))

GREETING_SECONDS, SIGNING_SECONDS = 1.5, 3.2


def _bow(size):
    loop = heart(size, ROSE).rotated(roll=-90).moved((size * 0.42, 0, 0))
    return merge([loop.paired(), ball(size * 0.2, GOLD, (0, 0, size * 0.1))])


def _lock(points, width):
    """A lock of hair that lies on the head, through directions from its centre."""
    path = unit(spline(points, 14)) * (HEAD_RADIUS + 0.001)
    taper = np.sin(np.linspace(0.45, np.pi - 0.06, len(path))) ** 0.8
    return tube(path, np.outer(taper, (width, 0.0045)), 10, up=path[0]).colored(LOOK.hair)


def _hair():
    parting = (0.02, 1, 0.3)
    fringe = [
        _lock([parting, (0.12, 0.72, 0.7), (0.42, 0.36, 0.85), (0.78, 0.14, 0.6)], 0.011),
        _lock([parting, (0.38, 0.75, 0.55), (0.72, 0.35, 0.6), (0.92, -0.2, 0.38)], 0.013),
        _lock([(0.02, 1, 0), (0.55, 0.8, 0.25), (0.92, 0.3, 0.28), (0.9, -0.5, 0.16)], 0.014),
    ]
    curl = spline(
        [(0.056, 0.025, -0.008), (0.083, 0.012, -0.006), (0.092, -0.03, 0), (0.083, -0.066, 0.004), (0.094, -0.088, 0)],
        18,
    )
    plump = 0.014 * np.sin(np.linspace(0.4, np.pi - 0.05, len(curl)))
    offsets = circle(3) * 0.0075
    tail = [tube(curl + np.outer(plump / 0.014, offset), plump, 10).colored(LOOK.hair) for offset in offsets]
    side = merge([*fringe, *tail, _bow(0.022).rotated(roll=-50).moved((0.059, 0.034, 0.02))])
    return side.paired()


def _head():
    front, _ = head_parts(LOOK, 40)
    back = front.scaled((1, 1, -1)).colored(LOOK.hair)
    return [
        Node("face", front.moved(HEAD_LIFT), lit(FACE_TEXTURE, gloss=0, emission=0.7)),
        Node("hair", merge([back, _hair()]).moved(HEAD_LIFT), lit(gloss=0.35)),
    ]


def _body():
    dress = turned(MINT, spline([(0.09, 0.15), (0.062, 0.25), (0.035, 0.325), (0.039, 0.385), (0.012, 0.416)], 16), 24)
    arm = spline([(0.04, 0.39, 0), (0.078, 0.335, 0.035), (0.088, 0.335, 0.13)], 12)
    side = [
        tube(arm, np.linspace(0.0125, 0.009, len(arm)), 12).colored(LOOK.skin),
        ball(0.021, MINT, (0.043, 0.39, 0), 16),
        ball((0.017, 0.008, 0.014), WHITE).rotated(pitch=35, roll=14).moved((0.013, 0.408, 0.013)),
        ball((0.011, 0.014, 0.012), LOOK.skin, (0.089, 0.338, 0.137)),
        ball((0.011, 0.0055, 0.005), LOOK.skin).rotated(roll=-25).moved((0.08, 0.342, 0.147)),
        rod(LOOK.skin, 0, 0.2, 0.014).moved((0.022, 0, 0)),
    ]
    sash = torus(0.036, 0.006).colored(PINK).moved((0, 0.322, 0))
    trunk = merge([graded(dress, dark(MINT, 0.15), MINT, 0.2, 0.36), sash]).scaled((1, 1, 0.8))
    return merge([trunk, rod(LOOK.skin, 0.4, 0.44, 0.012), merge(side).paired()])


def _sheet():
    board = rounded_box((PAGE_SIZE[0] + 0.012, PAGE_SIZE[1] + 0.012, 0.008), 0.004).colored(LILAC).moved((0, 0, -0.005))
    page = Node("page", quad(*PAGE_SIZE).moved((0, 0, -0.0005)), unlit(PAGE_TEXTURE))
    return Node("sheet", board, lit(), position=SHEET, rotation=(SHEET_TILT, 0, 0), children=[page])


def _pen_holder():
    """The pen lies askew in its node, so that the game's end pose slants it as a hand would."""
    axis = euler(*PEN_END_ANGLES).inv().apply(WRITING_SLANT)
    askew = Rotation.align_vectors(
        [axis, euler(*PEN_END_ANGLES).inv().apply((0, 0, 1))], [(0, 1, 0), (0, 0, 1)], [100, 1]
    )[0]
    pen = Node("pen", signature.pen().scaled(0.85).transformed(askew.as_matrix()), lit(), PEN_START, PEN_END_ANGLES)
    arrow = cushion(np.array(ARROW_OUTLINE) * 0.075, 0.008).rotated(roll=90).colored(JADE)
    tip = Node("drag_tip", arrow, lit(emission=0.4), position=(-0.05, 0.004, 0.05))
    return Node("pen_holder", position=SHEET - PEN_END, children=[pen, tip])


def _greeting():
    rise = {0: -0.34, 0.45: 0.02, 0.7: -0.008, 0.95: 0.01, 1.2: 0}
    tilt = {0: 0, 0.6: -9, 1.0: 9, GREETING_SECONDS: 5}
    tracks = [
        eased("fan", "translation", {time: (0, y, 0) for time, y in rise.items()}),
        eased("head", "rotation", {time: (0, 0, roll) for time, roll in tilt.items()}),
        eased("drag_tip", "scale", {0: 0.01, 1.2: 0.01, GREETING_SECONDS: 1}),
    ]
    return Clip("sign_in", tracks)


def _signing():
    reached, places = signature.pen_path()
    on_page = PEN_END + euler(SHEET_TILT).apply(np.c_[places * WRITING_SIZE, np.zeros(len(places))])
    done = reached[-1]
    stops = np.r_[0, reached, done + 0.4], np.vstack([PEN_END, on_page, PEN_START])
    times = key_times(2 * SIGNING_SECONDS) / 2
    travel = np.stack([np.interp(times, stops[0], axis) for axis in stops[1].T], axis=1)
    hops = {0: 0, done: 0, done + 0.25: 0.016, done + 0.5: 0, done + 0.75: 0.016, done + 1: 0}
    nods = {0: (0, 0, 5), 0.4: (12, 8, 0), done: (12, -8, 0), done + 0.4: (-4, 0, -9), SIGNING_SECONDS: (0, 0, 7)}
    tracks = [
        sampled("pen", "translation", times, travel),
        eased("fan", "translation", {time: (0, y, 0) for time, y in hops.items()}),
        eased("head", "rotation", nods),
        eased("hearts", "scale", {0: 0.01, done: 0.01, done + 0.35: 1.1, done + 0.6: 1}),
    ]
    return Clip("signing", tracks)


def _page():
    corners = [svg.at(x, y, motifs.flower(color), scale=0.4) for x, y, color in ((-222, -128, PINK), (222, 128, SKY))]
    stars = [svg.at(x, y, motifs.star(LEMON), scale=0.36) for x, y in ((222, -128), (-222, 128))]
    border = svg.dotted("M-238-142H238V142H-238Z", PINK, 7, 20)
    return [svg.box(0, 0, 512, 320, svg.radial(WHITE, (0.6, WHITE), BLUSH, radius=0.8)), border, corners, stars]


@job(area="show")
def model(out):
    svg.save(svg.render(face(LOOK), svg.centred(100, 100), 5.12), out / f"{FACE_TEXTURE}.png")
    svg.save(svg.render(_page(), svg.centred(512, 320)), out / f"{PAGE_TEXTURE}.png")
    hearts = merge(heart(0.03, ROSE).moved((0, 0.125, 0)).rotated(roll=roll) for roll in (-80, -55, 55, 80))
    parts = [
        Node("body", _body(), lit(gloss=0)),
        Node("head", position=NECK, children=_head()),
        Node("hearts", hearts, lit(), position=NECK + HEAD_LIFT, scale=0.01),
        _sheet(),
        _pen_holder(),
    ]
    writing = quad(*WRITING_SIZE).rotated(SHEET_TILT).moved(SHEET).bound("sheet")
    nodes = [Node("fan", children=parts), Node("signing", writing, transparent(signature.TEXTURE))]
    write_model(out, "redcarpet/fan", nodes, [_greeting(), _signing()])
