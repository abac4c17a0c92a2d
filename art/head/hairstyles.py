"""The hair styles. All keep close to the head above the temples, so that every hat fits."""

from dataclasses import replace

import numpy as np

from art.head import locks, skull, trinkets
from art.head.locks import combed, gathered, loose, parting, scalp, sheet, tail, waved
from art.kit.mesh import Mesh, ellipsoid, merge, spline, torus, tube, unit
from art.kit.palette import BLUSH, GOLD, LEMON, LILAC, MINT, ROSE, SKY, WHITE

SIDE_PARTING = -11
LONG_VOLUME = 6.5  # how much fuller long hair is than a cap
# How far a parting strays across, by its arc over the head, so that it is not ruled straight.
PARTING_WANDER = ([33, 47, 62, 76, 92, 106, 124], [0, 2.6, 0.6, -2, 0.4, 2.2, 0])

BEYOND_THE_MIDDLE = 5  # degrees by which each half reaches past the middle of the back, so that the halves overlap
# Where falling hair goes after the head, from behind the ear round to a little past the middle of the back.
LONG_ENDS = [
    [(44, 556, -16), (44, 532, -24), (43, 508, -35), (38, 478, -41)],
    [(49, 570, -24), (49, 540, -31), (45, 508, -41), (36, 468, -45)],
    [(44, 572, -38), (43, 540, -42), (37, 505, -47), (28, 460, -47)],
    [(25, 574, -53), (26, 540, -52), (23, 502, -51), (16, 454, -48)],
    [(-4, 575, -58), (-4, 540, -55), (-4, 500, -52), (-4, 450, -48)],
]
BOB_ENDS = [
    [(44, 570, -13), (42, 556, -9), (33, 546, -3)],
    [(54, 574, -17), (50, 554, -16), (37, 544, -12)],
    [(48, 576, -37), (44, 556, -34), (32, 546, -25)],
    [(28, 577, -55), (26, 558, -50), (19, 548, -37)],
    [(-4, 578, -61), (-4, 559, -55), (-4, 549, -41)],
]
# The front edge of hair that is swept across the brow, and of hair that is drawn straight to the ear.
SWEPT_EDGE = [(6, 28.5, 2.0), (34, 18.5, 2.0), (60, 5.5, 1.6), (80, -4, 1.6)]
OPEN_EDGE = [(30, 27, 1.6), (48, 17, 1.6), (65, 4, 1.6), (81, -5, 1.6)]


def _fall(part_x, edge, ends, volume=0.0):
    """The sheet of hair that falls from a parting over her right side. `volume` lifts it off the crown and the
    sides, but not at the hairline."""

    def up(lift):
        return lift + volume

    def parted(arc, lift):
        return parting(part_x - np.sign(part_x) * np.interp(arc, *PARTING_WANDER), arc, lift)

    over_the_head = [
        [parted(33, 0.2), *(scalp(*point) for point in edge), scalp(101, -14, 2), scalp(104, -26, 3)],
        [parted(47, up(3.2)), *(scalp(a + 6, e + 12, up(6)) for a, e, _ in edge[:3]), scalp(92, 4, up(7)),
         scalp(108, -9, up(9))],
        [parted(76, up(3.6)), scalp(80, 62, up(6.2)), scalp(102, 36, up(6.5)), scalp(118, 10, up(7)),
         scalp(126, -10, up(8))],
        [parted(106, up(3.6)), scalp(140, 56, up(6)), scalp(146, 32, up(6)), scalp(150, 8, up(6)),
         scalp(152, -12, up(6.5))],
        [parted(124, up(3.6)), parting(part_x / 2, 138, up(5)), *(scalp(180 + BEYOND_THE_MIDDLE, elevation, up(6))
         for elevation in (24, 4, -14))],
    ]
    return sheet([guide + [locks.falling(*point) for point in end] for guide, end in zip(over_the_head, ends)])


def _pinned(ornament: Mesh, azimuth, elevation, lift) -> Mesh:
    toward = skull.direction(azimuth, elevation)
    return trinkets.aimed(ornament, skull.on_skull(toward, lift), toward + (0, 0, 0.5))


def _parted(lift, tie_azimuth, tie_elevation) -> Mesh:
    """Both halves of the hair, drawn from a middle parting to a tie on each side."""
    edge = locks.hairline(np.linspace(180, 0, 26))
    roots = np.concatenate([edge, skull.direction(0, np.linspace(34, 230, 24)[1:])])
    grid = gathered(roots, skull.direction(tie_azimuth, tie_elevation), lift)
    return combed(grid[:, :-1], 19, rows=8, thickness=1.1, tips=0, ragged=0).paired()


def _drawn_back(tie) -> Mesh:
    grid = gathered(locks.hairline(np.linspace(-179, 179, 91)), tie, 3.8)
    return combed(grid, 28, rows=10, thickness=1.1, tips=0, ragged=0)


def _swept_fringe(part_x, edge, count) -> Mesh:
    """Locks that sweep from a parting across the right temple."""
    guides = [
        [parting(part_x, 33, 0.6), *(scalp(*point) for point in edge)],
        [parting(part_x, 44, 4.4), *(scalp(a + 4, e + 10 - 2.5 * i, 6.4 - 0.6 * i) for i, (a, e, _) in enumerate(edge))],
        [parting(part_x, 62, 4.2), *(scalp(a + 26 - 4 * i, e + 28 - 7 * i, 5.4 - 0.4 * i) for i, (a, e, _) in enumerate(edge))],
    ]
    return combed(sheet(guides), count, rows=12, tips=0.3, ragged=0.04)


def _straight_fringe() -> Mesh:
    guides = [
        [parting(0, 72, 3.4), scalp(azimuth * 0.85, 52, 5), scalp(azimuth, 32, 5.4), scalp(azimuth, end, 3.4)]
        for azimuth, end in ((-58, 6), (-30, 12.5), (0, 13.5), (30, 12.5), (58, 6))
    ]
    return combed(sheet(guides), 24, rows=24, thickness=1.1, tips=0, ragged=0)


def _wisps() -> Mesh:
    """A slim lock in front of each ear."""
    path = [(39, 615, 16, 2), (43.5, 601, 12, 3), (44, 587, 11, 2.6), (41.5, 575, 13, 1.8), (37.5, 566, 17, 0.2)]
    return combed(tail(path), 3, rows=10, thickness=0.4, tips=0, ragged=0).paired()


def _band(radius, color, place, facing) -> Mesh:
    return trinkets.aimed(trinkets.trim(torus(radius, 2, 12, 6).rotated(pitch=90), color), place, facing)


def long_waves() -> Mesh:
    def side(part_x, edge, count):
        return combed(waved(_fall(part_x, edge, LONG_ENDS, LONG_VOLUME), 2.4, 58), count, rows=24, tips=0.14)

    over_shoulder = [(36, 588, -17, 6), (40, 564, -13, 9), (38, 542, -2, 9.5), (38, 522, 16, 9)]
    over_shoulder += [(33, 503, 31, 8.5), (35, 485, 38, 6), (29, 466, 39, 0.6)]
    front = combed(tail(over_shoulder, twist=110, flatness=0.7), 6, rows=14, thickness=1.2, tips=0.2, ragged=0.06)
    right, left = side(SIDE_PARTING, SWEPT_EDGE, 24), side(-SIDE_PARTING, OPEN_EDGE, 21).mirrored()
    return merge([locks.cap(), right, left, front.paired(), _pinned(trinkets.flower(8, WHITE), -56, 19, 11.5)])


def bob() -> Mesh:
    half = combed(_fall(0, OPEN_EDGE, BOB_ENDS), 11, rows=20, tips=0.1, ragged=0.02)
    return merge([locks.cap(), half.paired(), _straight_fringe(), _pinned(trinkets.heart(5, ROSE), -60, 17, 8.5)])


def ponytail() -> Mesh:
    tie = skull.direction(-160, 12)
    root = skull.on_skull(tie, 3)
    path = [(*(root - tie * 3), 4.5), (*(root + tie * 7), 6.5), (-33, 613, -72, 12), (-47, 590, -66, 15.5)]
    path += [(-51, 562, -52, 14), (-46, 536, -46, 10.5), (-50, 514, -47, 6), (-58, 500, -46, 0.6)]
    hair = combed(tail(path, twist=100), 10, rows=20, thickness=1.8, tips=0.25, ragged=0.12)
    fringe = merge([_swept_fringe(SIDE_PARTING, SWEPT_EDGE, 5), _swept_fringe(-SIDE_PARTING, OPEN_EDGE, 4).mirrored()])
    ornaments = [_band(7, ROSE, root + tie * 4, tie), _pinned(trinkets.bow(10, ROSE).rotated(roll=-25), -62, 15, 8.5)]
    return merge([locks.cap(), _drawn_back(tie), hair, fringe, _wisps(), *ornaments])


def _plait(points, width, turns) -> Mesh:
    path = spline(points, 14 * turns)
    along = np.linspace(0, 1, len(path))
    forward = unit(np.cross(np.gradient(path, axis=0), (1, 0, 0)))
    size = (width * (1 - 0.35 * along))[:, None]
    cords = []
    for cord in range(3):
        phase = (2 * np.pi * (along * turns + cord / 3))[:, None]
        weave = path + size * (0.62 * np.sin(phase) * (1, 0, 0) + 0.36 * np.sin(2 * phase) * forward)
        mesh = tube(weave, 0.56 * size[:, 0], 6, up=(0, 0, 1))
        from_core = np.linalg.norm(mesh.positions - np.repeat(path, 7, axis=0), axis=1) / np.repeat(size, 7)
        cords.append(locks.shaded(mesh, np.clip(0.3 + 0.75 * from_core, 0, 1)))
    return merge(cords)


def braids() -> Mesh:
    path = [(35, 586, -20), (39, 564, -14), (38, 541, -1), (36, 521, 18), (33, 503, 33), (31, 484, 39)]
    tuft = combed(tail([(31, 487, 38, 3), (31, 476, 40, 6), (32, 466, 40, 4.5), (35, 457, 39, 0.5)]), 5, rows=6, thickness=0.8)
    braid = merge([_plait(path, 8.5, 3), tuft, trinkets.bow(8, MINT).moved((31, 485, 43.5))])
    curtain = _swept_fringe(0, [(17, 29, 1.8), (40, 19, 1.8), (62, 5, 1.6), (80, -5, 1.6)], 4)
    return merge([locks.cap(), _parted(3.6, 116, -26), braid.paired(), curtain.paired()])


def _puff(centre, size) -> Mesh:
    """A ball of tight curls."""
    count = 46
    index = np.arange(count) + 0.5
    directions = skull.direction(index * 137.5, np.degrees(np.arcsin(1 - 2 * index / count)))
    curls = [locks.shaded(ellipsoid(size * 0.82, 10, 6), locks.UNDERSIDE_SHADE)]
    for number, toward in enumerate(directions[directions[:, 0] > -0.72]):
        curl = ellipsoid(size * (0.3 + 0.035 * np.sin(number * 2.4)), 8, 6)
        curl = curl.kept(curl.positions[curl.triangles, 1].min(axis=1) > -0.2 * size).rotated(pitch=90)
        curl = trinkets.aimed(curl, toward * size * 0.76, toward)
        shade = 0.68 + 0.32 * curl.normals @ toward
        curls.append(locks.shaded(replace(curl, normals=unit(curl.normals + 0.8 * toward)), shade))
    return merge(curls).moved(centre)


def puffs() -> Mesh:
    tie = skull.direction(108, 8)
    puff = merge([_puff(skull.on_skull(tie, 20) - (0, 3, 0), 20), _band(9, LEMON, skull.on_skull(tie, 5), tie)])
    clip = _pinned(trinkets.star(5, GOLD), 58, 22, 6.5)
    return merge([locks.cap(), _parted(3.8, 108, 8), merge([puff, clip]).paired()])


def twin_tails() -> Mesh:
    tie = skull.direction(106, 10)
    root = skull.on_skull(tie, 3)
    path = [(*(root - tie * 3), 4), (*(root + tie * 6), 6), (66, 607, -22, 10.5), (69, 584, -23, 12.5)]
    path += [(63, 560, -22, 11), (65, 540, -22, 7.5), (74, 527, -21, 0.6)]
    hair = combed(tail(path, twist=150), 7, rows=15, thickness=1.7, tips=0.25, ragged=0.1)
    ribbon = trinkets.aimed(trinkets.bow(10, LILAC).rotated(roll=55), root + (3, 2, 9), (0.4, 0, 1))
    return merge([locks.cap(), _parted(3.2, 106, 10), merge([hair, ribbon]).paired(), _straight_fringe()])


def ballet_bun() -> Mesh:
    tie = skull.direction(180, -2)
    coil = [(11 * np.sin(a), 11 * np.cos(a), 0.5 * a, 8.5) for a in np.linspace(0, 2.15 * np.pi, 12)]
    bun = merge([combed(tail(coil, twist=300), 6, rows=18, tips=0, ragged=0), locks.shaded(ellipsoid(10, 10, 6), 0.7)])
    blossoms = [_pinned(trinkets.flower(size, color), *place) for size, color, *place in BUN_BLOSSOMS]
    fringe = merge([_swept_fringe(SIDE_PARTING, SWEPT_EDGE, 5), _swept_fringe(-SIDE_PARTING, OPEN_EDGE, 4).mirrored()])
    bun = trinkets.aimed(bun, skull.on_skull(tie, 10), tie)
    return merge([locks.cap(), _drawn_back(tie), bun, fringe.mirrored(), _wisps(), *blossoms])


BUN_BLOSSOMS = [(8, BLUSH, 66, 14, 8), (6, SKY, 80, 5, 8)]
