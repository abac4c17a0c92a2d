"""The face mesh: the head with rings of skin around eyes and mouth, the inside of the mouth, and the ears."""

from dataclasses import replace
from functools import cache

import numpy as np
from scipy.spatial import ConvexHull, Delaunay

from art.head import expression, skull
from art.head.canvas import face_uvs
from art.head.expression import LEFT, RIGHT, Pose
from art.head.skull import EYE, MOUTH
from art.kit.mesh import Mesh, merge, smoothstep, spline, surface, unit

RELIEF_SHADING = 0.62
SOCKET_DEPTH = 2.2
# The lid's margin keeps its width as the eye opens, so that a line painted there stays as it is.
LID_MARGIN = 2.3
LID_RINGS = (0, 0.25, 0.5, 0.75, 1)
LIP_RINGS = (0, 0.1, 0.26, 0.45, 0.7, 1)
LIP_THICKNESS = 1.3

# The back of the head and the ears show this part of the texture, which nothing paints on.
PLAIN_UV = (0.9, 0.5)
# Colours with an alpha of 0 are shown as they are.
TEETH, TEETH_SHADE = (1, 0.99, 0.98, 0), (0.86, 0.76, 0.78, 0)
THROAT, TONGUE = (0.42, 0.1, 0.17, 0), (0.9, 0.42, 0.48, 0)

EAR = np.array([41.2, 588.0, -1.0])
EAR_LOBE = np.array([43.6, 579.6, 0.2])
# The ear's rim (backward, up), and its rings from the root over the rim into the hollow: size, standing off, colour.
EAR_RIM = [(-3, 3), (-0.5, 8.2), (4.5, 10), (8.6, 6.5), (8.8, 0), (6, -5.6), (2.2, -9.6), (-1.6, -8.4), (-3, -3)]
EAR_RINGS = [
    (0.55, -5.0, (0.93, 0.82, 0.8)),
    (0.92, -1.2, (1, 0.95, 0.94)),
    (1.0, 0.3, (1, 0.96, 0.95)),
    (0.9, 1.4, (1, 0.95, 0.94)),
    (0.74, 1.1, (1, 0.92, 0.9)),
    (0.6, 0.1, (0.94, 0.78, 0.75)),
    (0.4, 0.3, (0.99, 0.87, 0.84)),
    (0.0, -0.6, (0.88, 0.68, 0.66)),
]


def _loop(upper, lower):
    return np.concatenate([upper, lower[-2:0:-1]])


def _eye_border():
    """The outermost ring around the right eye, which no lid moves."""
    upper = expression.bezier([(-14.2, -4.2), (-14.4, 16.5), (11.5, 18.5), (15.4, 1.2)])
    lower = expression.bezier([(-14.2, -4.2), (-10.0, -12.4), (15.0, -16.0), (15.4, 1.2)])
    return _loop(upper, lower) + EYE


def _mouth_border():
    count = 2 * len(expression.MOUTH_STEPS) - 2
    angles = np.linspace(np.pi, -np.pi, count, endpoint=False)
    return MOUTH + np.c_[15 * np.cos(angles), 8.2 * np.sin(angles) - 0.9 + 2.4 * np.cos(angles) ** 2]


def _lid_rings(upper, lower):
    edge, border = _loop(upper, lower), _eye_border()
    room = np.linalg.norm(border - edge, axis=1, keepdims=True)
    margin = edge + (border - edge) * np.minimum(LID_MARGIN / room, 0.5)
    return np.array([edge, edge] + [margin + (border - margin) * share for share in LID_RINGS])


def _lip_rings(upper, lower):
    edge = _loop(upper, lower)
    return np.array([edge] + [edge + (_mouth_border() - edge) * share for share in LIP_RINGS])


def _patch(points, layout) -> Mesh:
    """Rings of skin, textured and shaded as they lie in `layout`."""
    places = np.concatenate([layout, layout[:, :1]], axis=1).reshape(-1, 2)
    triangles = surface(skull.on_face(layout) + np.arange(len(layout))[:, None, None], closed=True).triangles
    positions = np.concatenate([points, points[:, :1]], axis=1)
    return Mesh(positions, triangles[:, ::-1], face_uvs(places), skull.face_normals(places, RELIEF_SHADING))


def _eyelids(pose: Pose, side) -> Mesh:
    """The texture is laid out for closed eyes, so that make-up lies evenly on the lids."""
    closed = expression.bezier(expression.CLOSED_LID) + EYE
    lift = _loop(expression.lid_lift(pose, side), 0 * expression.LID_STEPS)
    lifts = np.outer([0, 1] + [1 - share**2 for share in LID_RINGS], lift)
    lifts[0] = -SOCKET_DEPTH
    lids = _patch(skull.on_face(_lid_rings(*expression.lids(pose, side)), lifts), _lid_rings(closed, closed))
    return _on_side(merge([lids, _socket()]), side)


@cache
def _socket() -> Mesh:
    """A wall behind the eye. Rays through the open eye strike it where the closed lid's texels are."""
    upper, lower = expression.lids(Pose(), RIGHT)
    places = np.linspace(lower, upper, 4)[:, ::2]
    wall = surface(skull.on_face(places, -SOCKET_DEPTH)).flipped()
    return replace(wall, uvs=face_uvs(wall.positions[:, :2]))


def _on_side(mesh: Mesh, side) -> Mesh:
    if side == RIGHT:
        return mesh
    middle = face_uvs(np.zeros((1, 2)))[0, 0]
    return replace(mesh.mirrored(), uvs=mesh.uvs * (-1, 1) + (2 * middle, 0))


def _mouth(pose: Pose) -> Mesh:
    upper, lower = expression.lips(pose)
    lifts = np.zeros((len(LIP_RINGS) + 1, 1))
    lifts[:2, 0] = -2 * LIP_THICKNESS, -0.45
    # The lips carry their fullness with them as they part.
    rings, resting = _lip_rings(upper, lower), _lip_rings(*expression.lips(Pose()))
    points = skull.on_face(rings, lifts + skull.relief(*resting.T).T - skull.relief(*rings.T).T)
    lips = _patch(points, _lip_rings(expression.lip_line(), expression.lip_line()))

    up = np.array([0, 1.0])
    bite = upper - np.outer(2.1 * np.sqrt(1 - expression.MOUTH_STEPS**2), up)
    teeth = _strip([bite, upper - 0.55 * up, upper + 0.3 * up], [TEETH, TEETH, TEETH_SHADE], LIP_THICKNESS)
    inside = _strip([lower - up, (lower + bite) / 2, upper + up], [TONGUE, THROAT, THROAT], 1.7 * LIP_THICKNESS)
    return merge([lips, teeth, inside])


def _strip(rows, colors, depth) -> Mesh:
    """A sheet inside the mouth, which darkens toward the corners."""
    rows = np.array(rows)
    points = skull.on_face(rows)
    points[..., 2] = skull.on_face(expression.lip_line(), -depth)[:, 2]
    shade = 1 - np.outer(smoothstep(0.55, 1, abs(expression.MOUTH_STEPS)), (0.35, 0.6, 0.55, 0))
    grid = surface(np.dstack([*np.indices(rows.shape[:2])[::-1], points[..., 2]])).flipped()
    colors = (np.array(colors)[:, None] * shade).reshape(-1, 4)
    return Mesh(points, grid.triangles, face_uvs(rows.reshape(-1, 2)), grid.normals, colors)


def _nose_places():
    """A close grid over the right half of the nose."""
    rows = [571.6, 572.7, 573.8, 575, 576.3, 577.6, 579, 580.8, 583, 585.5, 588.5, 592, 596, 600]
    return np.array([(x, y) for y in rows for x in (0, 1.2, 2.4, 3.7, 5.1, 6.8, 8.8) if x < 5.5 or y < 586])


def _scattered_points():
    """Rings of points over the right half of the plain head: close on the face, sparse under the hair."""
    heights = [545.85, 546.5, 547.6, 549.2, *np.arange(551.2, 622, 3.1), 626, 631, 637, 644, 651, 657]
    points = [(0, skull.CHIN, skull.SECTIONS[0][2]), (0, skull.CROWN, skull.SECTIONS[-1][2])]
    for row, y in enumerate(heights):
        width, front, widest, back, squareness = skull.section(y)
        front_count = int(np.clip(width / (2.3 if y < 622 else 4), 4, 18))
        angles = list(np.linspace(0, np.pi / 2, front_count + 1))
        if y < 562 or y > 622 or row % 2:
            angles += list(np.linspace(np.pi / 2, np.pi, 8)[1:])
        sine, cosine = np.sin(angles), np.cos(angles)
        reach = (abs(sine) ** squareness + abs(cosine) ** squareness) ** (-1 / squareness)
        depth = np.where(cosine > 0, front - widest, widest - back)
        points += list(np.c_[(width * sine * reach).round(6), 0 * sine + y, widest + depth * cosine * reach])
    return np.array(points)


def _is_within(places, outline, margin):
    grown = outline + unit(outline - outline.mean(axis=0)) * margin
    return Delaunay(grown).find_simplex(places) >= 0


@cache
def _head() -> Mesh:
    """The skin around the rings of eyes and mouth."""
    eye, mouth, nose = _eye_border(), _mouth_border(), _nose_places()

    def is_free(places):
        return ~(_is_within(places, eye, 1.2) | _is_within(places, mouth, 0.9))

    loose = _scattered_points()
    loose = loose[(loose[:, 2] < 12) | (is_free(loose[:, :2]) & ~_is_within(loose[:, :2], nose, 1.5))]
    mouth = mouth[mouth[:, 0] > -1e-6].round(9)
    places = np.concatenate([eye, mouth, nose[is_free(nose)]])
    plain = np.concatenate([np.c_[places, skull.plain_front(*places.T)], loose])

    # The hull of the points' directions is their Delaunay triangulation on the sphere.
    directions = unit(plain - (0, 588, 0))
    triangles = ConvexHull(directions).simplices
    inward = np.linalg.det(directions[triangles]) < 0
    triangles[inward] = triangles[inward, ::-1]
    index = np.arange(len(plain))
    openings = [index < len(eye), (index >= len(eye)) & (index < len(eye) + len(mouth)), abs(plain[:, 0]) < 1e-6]
    triangles = triangles[~np.any([opening[triangles].all(axis=1) for opening in openings], axis=0)]
    return _finished(Mesh(plain, triangles).paired().smoothed())


def _finished(plain: Mesh) -> Mesh:
    """Adds the relief, exact normals on the front, and the texture layout."""
    x, y, z = plain.positions.T
    widest = skull.section(y)[2]
    positions = np.c_[x, y, z + skull.relief(x, y) * smoothstep(0, 8, z - widest)]
    exact = (smoothstep(0.2, 0.4, plain.normals[:, 2]) * (z > widest))[:, None]
    normals = unit(plain.normals * (1 - exact) + skull.face_normals(positions[:, :2], RELIEF_SHADING) * exact)
    head = Mesh(positions, plain.triangles, face_uvs(positions[:, :2]), normals)
    in_front = (z > widest - 0.01)[head.triangles].all(axis=1)
    return merge([head.kept(in_front), head.kept(~in_front).mapped(*PLAIN_UV, *PLAIN_UV)])


@cache
def _ears() -> Mesh:
    rim = spline(EAR_RIM, 40, closed=True)
    hollow = np.array([1.6, -0.6])
    rings = []
    for size, standing_off, _ in EAR_RINGS:
        backward, up = (hollow + (rim - hollow) * size).T
        rings.append(EAR + np.c_[standing_off + 1.5 + 0.55 * backward + 0.1 * up, up, -0.85 * backward])
    ear = surface(rings, closed=True)
    colors = np.repeat([(*color, 1) for *_, color in EAR_RINGS], len(rim) + 1, axis=0)
    ear = replace(ear if ear.normals[-1, 0] > 0 else ear.flipped(), colors=colors)
    return ear.paired().mapped(*PLAIN_UV, *PLAIN_UV)


def _posed(pose: Pose) -> Mesh:
    return merge([_head(), _eyelids(pose, RIGHT), _eyelids(pose, LEFT), _mouth(pose), _ears()])


@cache
def mesh() -> Mesh:
    return expression.with_morphs(_posed, expression.SLIDERS + expression.EXPRESSIONS + ["look_up", "look_down"])
