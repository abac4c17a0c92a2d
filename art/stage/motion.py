"""Tracks for the clips of sets and props."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from art.kit.gltf import Clip, Node, Track
from art.kit.mesh import euler

KEYS_PER_SECOND = 24


def key_times(length):
    return np.linspace(0, length, max(2, round(length * KEYS_PER_SECOND) + 1))


def sampled(node, path, times, values) -> Track:
    """A track from plain values: Euler angles for a rotation, and one factor or three for a scale."""
    values = np.asarray(values, float)
    if path == "rotation":
        values = np.array([euler(*angles).as_quat() for angles in values])
    elif values.ndim == 1:
        values = np.repeat(values[:, None], 3, axis=1)
    return Track(node, path, times, values)


def ease(keys):
    """A smooth function through {time: value} that never overshoots, and holds its first and last value."""
    times = list(keys)
    curve = PchipInterpolator(times, np.asarray(list(keys.values()), float))
    return lambda time: curve(np.clip(time, times[0], times[-1]))


def eased(node, path, keys) -> Track:
    times = key_times(max(keys))
    return sampled(node, path, times, ease(keys)(times))


def wave(times, cycles, phase=0.0):
    """Swings between -1 and 1, a whole number of times, so that a clip can loop."""
    return np.sin(2 * np.pi * (times / times[-1] * cycles + phase))


def camera_rig(eye_name, focus_name, flight):
    """The nodes and the clip that fly a camera's place and its focus through (time, place, focus) rows."""
    times, eyes, focuses = zip(*flight)
    paths = {eye_name: eyes, focus_name: focuses}
    nodes = [Node(name, position=points[0]) for name, points in paths.items()]
    tracks = [eased(name, "translation", dict(zip(times, points))) for name, points in paths.items()]
    return nodes, [Clip("flight", tracks)]
