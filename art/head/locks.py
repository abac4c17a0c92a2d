"""The means to dress hair. Hair flows in sheets, and a sheet is combed into locks that lie side by side."""

from dataclasses import replace

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.ndimage import gaussian_filter, map_coordinates

from art.head import skull
from art.head.canvas import as_picture
from art.kit.mesh import Mesh, euler, merge, smoothstep, spline, surface, tube, unit

SHEET_ROWS, SHEET_COLUMNS = 60, 49
# Across a lock: the place from -1 to 1, the share of its thickness, and its shade.
LOCK_SECTION = np.array([(-1, -0.25, 0.66), (-0.55, 0.72, 0.92), (0, 1, 1), (0.55, 0.72, 0.92), (1, -0.25, 0.66)])
LOCK_OVERLAP = 1.5
LOCK_ROUNDNESS = 0.3  # how far a lock is lit as itself rather than as a part of its sheet
UNDERSIDE_SHADE = 0.4

# The elevation of the hairline at azimuths from the brow round to the nape.
HAIRLINE = [(0, 34), (22, 32), (42, 25), (58, 14), (70, 2), (79, -9), (86, -5), (99, -6), (110, -24), (130, -42)]
HAIRLINE += [(155, -49), (180, -50)]


def scalp(azimuth, elevation, lift):
    """A point of a guide that lies on the head: position, lift, and 1 for clinging to it."""
    return (*skull.on_skull(skull.direction(azimuth, elevation), lift), lift, 1)


def parting(x, arc, lift):
    """A point of a guide on the parting at `x`, `arc` degrees up from the brow and over the crown."""
    toward = unit(skull.direction(0, arc) + (x / 52, 0, 0))
    return (*skull.on_skull(toward, lift), lift, 1)


def loose(x, y, z):
    """A point of a guide that hangs free."""
    return (x, y, z, 2, 0)


def falling(x, y, z):
    """A point of a guide that hangs free, standing off the head by as much as it lies above it, so that the sheet
    leaves the head without a dent where it stops clinging."""
    point = np.array([x, y, z], float)
    outward = unit(point - skull.CENTRE)
    above = np.linalg.norm(point - skull.CENTRE) - skull.radius(outward)
    return (x, y, z, max(2.0, float(above)), 0)


def sheet(guides):
    """A grid [along][across] of points through guides that run from root to tip."""
    rows = np.stack([spline(guide, SHEET_ROWS) for guide in guides], axis=1)
    grid = CubicSpline(np.linspace(0, 1, len(guides)), rows, axis=1, bc_type="natural")(np.linspace(0, 1, SHEET_COLUMNS))
    points, lift, clinging = grid[..., :3], grid[..., 3], smoothstep(0, 1, grid[..., 4])
    outward = unit(points - skull.CENTRE)
    gap = np.linalg.norm(points - skull.CENTRE, axis=-1) - skull.radius(outward) - lift
    return points - outward * np.where(gap < 0, gap, gap * clinging)[..., None]


def hairline(azimuths, raised=0.0):
    """Directions along the hairline."""
    folded = abs((np.asarray(azimuths) + 180) % 360 - 180)
    return skull.direction(azimuths, np.interp(folded, *np.transpose(HAIRLINE)) + raised)


def gathered(roots, tie, lift):
    """A sheet that is drawn over the head from some directions to one."""
    # Straight lines in a projection from the chin keep clear of the face.
    upright = euler(pitch=-140).as_matrix()

    def flat(directions):
        turned = directions @ upright
        return turned[..., :2] / (1 + turned[..., 2:])

    places = np.linspace(flat(roots), np.broadcast_to(flat(tie), (len(roots), 2)), SHEET_ROWS)
    directions = unit(np.dstack([2 * places, 1 - (places**2).sum(axis=-1)])) @ upright.T
    travelled = np.linalg.norm(directions - directions[0], axis=-1)
    return skull.on_skull(directions, 0.2 + lift * (1 - np.exp(-travelled / 0.16)))


def tail(points, twist=0.0, flatness=1.0):
    """A sheet wrapped around a path of (x, y, z, radius) points, turning by `twist` degrees on its way."""
    path = spline(points, SHEET_ROWS)
    skin = tube(path[:, :3], np.outer(path[:, 3], (1, flatness)), SHEET_COLUMNS - 1, up=(0, 0, 1))
    grid = skin.positions.reshape(SHEET_ROWS, SHEET_COLUMNS, 3)
    rows, columns = np.indices(grid.shape[:2])
    return _at(grid, rows / (SHEET_ROWS - 1), (columns / (SHEET_COLUMNS - 1) + twist / 360 * rows / SHEET_ROWS) % 1)


def waved(grid, height, length, top=590):
    """Lets a sheet ripple below a height."""
    x, y, z = np.moveaxis(grid, -1, 0)
    outward = unit(np.dstack([x, 0 * y, z - skull.CENTRE[2]]))
    phase = 2 * np.pi * (top - y) / length
    ripple = -outward * np.sin(phase)[..., None] + np.cross(outward, (0, 0.7, 0)) * (np.cos(phase) * x / 40)[..., None]
    return grid + ripple * height * smoothstep(top, top - 40, y)[..., None]


def _at(grid, along, across):
    along, across = np.broadcast_arrays(along, across)
    places = [along * (grid.shape[0] - 1), across * (grid.shape[1] - 1)]
    return np.stack([map_coordinates(grid[..., axis], places, order=1, mode="nearest") for axis in range(3)], axis=-1)


def _sheet_normals(grid):
    normals = np.cross(np.gradient(grid, axis=0), np.gradient(grid, axis=1))
    is_tail = np.allclose(grid[:, 0], grid[:, -1], atol=0.1)
    inside = grid.mean(axis=1, keepdims=True) if is_tail else skull.CENTRE
    outward = np.sign(np.sum(normals * (grid - inside)))
    return unit(gaussian_filter(normals * outward, (1, 1, 0), mode="nearest"))


def shaded(mesh: Mesh, shade) -> Mesh:
    return replace(mesh, colors=np.c_[np.outer(np.broadcast_to(shade, len(mesh)), (1, 1, 1)), np.ones(len(mesh))])


def _facing(mesh: Mesh, normals) -> Mesh:
    return mesh if np.sum(mesh.normals * normals) > 0 else mesh.flipped()


def combed(grid, count, rows=18, thickness=1.5, tips=0.2, ragged=0.08) -> Mesh:
    """Locks over a darker layer. They taper over the last share `tips` of their length, which varies by `ragged`."""
    normals = _sheet_normals(grid)
    random = np.random.default_rng(count)
    steps = np.linspace(0, 1, rows)[:, None]
    taper = np.sqrt(1.0001 - smoothstep(1 - tips, 1.0001, steps) ** 1.5) if tips else 1
    place, rise, shade = LOCK_SECTION.T
    parts = []
    for lock in range(count):
        along = steps * (1 - ragged * random.random())
        across = np.clip((lock + 0.5 + place * taper * LOCK_OVERLAP / 2) / count, 0, 1)
        outward = unit(_at(normals, along, across))
        height = thickness * random.uniform(0.8, 1.25) * rise * taper * smoothstep(-0.03, 0.15, steps)
        mesh = _facing(surface(_at(grid, along, across) + outward * height[..., None]), outward.reshape(-1, 3))
        lit = unit(mesh.normals * LOCK_ROUNDNESS + outward.reshape(-1, 3) * (1 - LOCK_ROUNDNESS))
        tone = shade * random.uniform(0.88, 1) * (0.72 + 0.28 * smoothstep(0, 0.1, steps))
        left = random.uniform(0, 0.7)
        parts.append(shaded(replace(mesh, normals=lit), tone.ravel()).mapped(left, 0, left + 0.3, 1))
    along, across = steps[::2] * (1 - ragged - 0.6 * tips), np.linspace(0, 1, count + 1)
    outward = unit(_at(normals, along, across))
    under = replace(surface(_at(grid, along, across) - outward * 0.9), normals=outward.reshape(-1, 3))
    return merge([*parts, shaded(under, UNDERSIDE_SHADE)])


def cap() -> Mesh:
    """Hair that lies flat on the scalp, so that no skin shows between the locks."""
    azimuths = np.array([azimuth for azimuth, _ in HAIRLINE])
    edge = hairline(np.concatenate([-azimuths[:0:-1], azimuths]), raised=1.5)
    directions = unit(np.linspace(edge, np.broadcast_to((0, 1, -0.2), edge.shape), 9))
    mesh = surface(skull.on_skull(directions, np.array([0.3] + [1.0] * 8)[:, None]))
    return shaded(_facing(mesh, directions.reshape(-1, 3)).mapped(0, 0, 1, 1), UNDERSIDE_SHADE)


def strands():
    """The texture of all hair: red is the shade of the strands, and green shifts their highlight."""
    random = np.random.default_rng(5)

    def streaks(width, length):
        noise = gaussian_filter(random.normal(size=(128, 256)), (length, width), mode="wrap")
        return noise / noise.std()

    shade = 0.86 + 0.06 * streaks(0.7, 30) + 0.04 * streaks(2.5, 40)
    shift = 0.5 + 0.1 * streaks(1.5, 30) + 0.08 * streaks(8, 30)
    return as_picture(np.dstack([shade, shift, 0 * shade]))
