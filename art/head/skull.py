"""The form of Zuli's head. Everything in this package is drawn up in thousandths of a unit."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from art.kit.mesh import smoothstep, spline, unit

# Level sections from chin to crown: y, half-width, and z at the front, at the widest and at the back.
SECTIONS = [
    (545.6, 0.0, 29.5, 29.5, 29.5),
    (546.5, 6.8, 34.2, 28.0, 20.0),
    (549.4, 15.0, 37.8, 24.5, 8.0),
    (555.0, 25.0, 40.0, 18.5, -6.0),
    (562.0, 33.0, 42.8, 13.5, -19.0),
    (572.0, 39.4, 44.2, 7.5, -31.0),
    (583.0, 42.1, 43.8, 3.0, -42.0),
    (595.0, 42.6, 42.6, 0.0, -50.0),
    (610.0, 43.8, 43.8, -2.0, -54.0),
    (625.0, 42.6, 41.8, -4.0, -53.0),
    (640.0, 36.2, 34.0, -5.0, -45.0),
    (652.0, 24.2, 20.5, -6.0, -32.5),
    (658.0, 12.4, 7.6, -6.0, -19.6),
    (660.0, 0.0, -6.0, -6.0, -6.0),
]
CHIN, CROWN = SECTIONS[0][0], SECTIONS[-1][0]
CENTRE = np.array([0.0, 605.0, -5.0])
EYE = np.array([20.6, 595.0])
MOUTH = np.array([0.0, 562.6])
NOSE_TIP = np.array([0.0, 576.6])
CHEEK = np.array([25.0, 576.5])

# The nose from below its base to the brow: y, how far it stands out, and its half-width.
NOSE = [(568, 0, 4.6), (571.4, 0.8, 4.4), (574, 4.4, 4.3), (577, 6.9, 4.4), (580, 5.7, 4.4), (585, 3.0, 4.6)]
NOSE += [(591, 1.3, 5.0), (598, 0.6, 5.6), (608, 0, 7.0)]

# Swellings and hollows of the right half: centre, radii, height.
MOUNDS = [
    ((4.4, 574.4), (2.3, 2.3), 1.2),  # nostril wing
    ((0, 564.0), (13, 8.0), 0.5),  # muzzle
    ((2.6, 564.4), (5.6, 2.8), 1.2),  # upper lip
    ((2.0, 559.4), (5.8, 2.4), 1.3),  # lower lip
    ((0, 555.4), (7, 2.2), -0.2),  # under the lip
    ((0, 551.0), (8, 4.0), 0.55),  # chin
    ((23, 577.0), (11, 9.5), 1.9),  # cheek
    ((16, 596.0), (14, 9.5), -1.6),  # eye socket
    ((20.6, 595.5), (9, 8.0), 1.1),  # eyeball
]

_OUTLINE = spline(SECTIONS, 4000)
_NOSE = PchipInterpolator([row[0] for row in NOSE], [row[1:] for row in NOSE])


def bell(x, y, centre, radii):
    """A soft spot that is 1 at its centre."""
    return np.exp(-(((x - centre[0]) / radii[0]) ** 2) - ((y - centre[1]) / radii[1]) ** 2)


def section(y):
    """Half-width, front z, widest z, back z and squareness at a height."""
    rising = np.maximum.accumulate(_OUTLINE[:, 0])
    squareness = 2 + 0.26 * smoothstep(565, 595, y) - 0.14 * smoothstep(605, 645, y)
    return (*(np.interp(y, rising, _OUTLINE[:, column]) for column in range(1, 5)), squareness)


def relief(x, y):
    """How far the features stand out from the plain head."""
    height, width = np.moveaxis(_NOSE(np.clip(y, NOSE[0][0], NOSE[-1][0])), -1, 0)
    mounds = sum(rise * bell(side * x, y, centre, radii) for centre, radii, rise in MOUNDS for side in (1, -1))
    return height * np.exp(-((abs(x) / width) ** 2.2)) + mounds


def plain_front(x, y):
    width, front, widest, _, squareness = section(y)
    across = np.minimum(abs(x) / np.maximum(width, 1e-6), 1)
    return widest + (front - widest) * (1 - across**squareness) ** (1 / squareness)


def on_face(places, lift=0.0):
    """The points of the face, or in front of it, that lie at (x, y) places."""
    x, y = np.moveaxis(places, -1, 0)
    return np.stack([x, y, plain_front(x, y) + relief(x, y) + lift], axis=-1)


def face_normals(places, relief_share):
    """Normals of the front. With less than the whole relief, the features are shaded more softly than they are cut."""
    step = 0.3

    def depth(offset):
        x, y = (places + offset).T
        return plain_front(x, y) + relief(x, y) * relief_share

    slopes = [(depth(-offset) - depth(offset)) / (2 * step) for offset in np.eye(2) * step]
    return unit(np.c_[slopes[0], slopes[1], np.ones(len(places))])


def is_inside(points):
    x, y, z = np.moveaxis(points, -1, 0)
    width, front, widest, back, squareness = section(y)
    depth = np.where(z > widest, front - widest, widest - back)
    across, along = abs(x) / np.maximum(width, 1e-6), abs(z - widest) / np.maximum(depth, 1e-6)
    return (across**squareness + along**squareness < 1) & (y > CHIN) & (y < CROWN)


def radius(directions):
    """The distance from the centre to the plain head."""
    reach = np.full(directions.shape[:-1], 48.0)
    for halving in range(16):
        inside = is_inside(CENTRE + directions * reach[..., None])
        reach += np.where(inside, 24, -24) / 2**halving
    return reach


def direction(azimuth, elevation):
    """Degrees from the nose toward her right ear, and above the level."""
    azimuth, elevation = np.broadcast_arrays(np.radians(azimuth), np.radians(elevation))
    level = np.cos(elevation)
    return np.stack([np.sin(azimuth) * level, np.sin(elevation), np.cos(azimuth) * level], axis=-1)


def on_skull(directions, lift=0.0):
    return CENTRE + directions * (radius(directions) + lift)[..., None]
