"""Flat shapes of about radius one, for prints and for ornaments."""

import numpy as np


def _polar(count, radius):
    angles = np.linspace(0, 2 * np.pi, count, endpoint=False)
    return np.c_[np.sin(angles), np.cos(angles)] * np.reshape(radius(angles), (-1, 1))


def disc(count=16):
    return _polar(count, np.ones_like)


def heart(count=24):
    t = np.linspace(0, 2 * np.pi, count, endpoint=False)
    return np.c_[16 * np.sin(t) ** 3, 2 + 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t)] / 16


def star(points=5, waist=0.52):
    return _polar(2 * points, lambda angles: np.resize([1, waist], len(angles)))


def blossom(petals=5, count=25):
    return _polar(count, lambda angles: 0.5 + 0.5 * np.abs(np.cos(angles * petals / 2)) ** 0.6)


def drop(count=14):
    """Pointed at the top."""
    x, y = disc(count).T
    return np.c_[x * 0.8 * np.sqrt((1 - y) / 2 + 0.05), y]
