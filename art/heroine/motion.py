"""From key poses to a clip: easing, overlap, steps, breathing and blinking."""

from dataclasses import fields, replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from art.heroine import skeleton as bones
from art.heroine.pose import FACE_CHANNELS, Pose
from art.heroine.rig import FRAME_RATE, Rig, velocity
from art.kit.gltf import Clip, Track, shortest_way
from art.kit.mesh import smoothstep

# Seconds by which parts follow the hips.
LAGS = {"chest": 0.04, "head": 0.09, "right_arm": 0.05, "left_arm": 0.08, "flare": 0.1}
STEP_HEIGHT = 9
STEP_SPEED = 45  # a foot that moves this fast is well off the ground
BREATH_SECONDS = 3.4
BLINK_SECONDS = 2.7
BLINK_SHAPE = ((-0.08, -0.01, 0.03, 0.15), (0, 1, 1, 0))
ROTATION_TOLERANCE, POSITION_TOLERANCE, MORPH_TOLERANCE = 6e-4, 1e-4, 0.01


def frame_times(seconds):
    return np.linspace(0, seconds, round(seconds * FRAME_RATE) + 1)


def sampled(key_times, poses, times, lags=None) -> Pose:
    """A pose whose every number is an array over the times. It eases through the keys, and never overshoots. The
    parts named in `lags` (by default LAGS) follow the hips by their seconds."""
    lags = LAGS if lags is None else lags
    # A key held before the first and after the last makes the motion start and end at rest.
    padded_times = [key_times[0] - 1, *key_times, key_times[-1] + 1]
    fade = smoothstep(key_times[-1], key_times[-1] - 0.4, times)  # the parts that lag catch up by the last key

    def curve(values, lag):
        if hasattr(values[0], "_fields"):
            return type(values[0])(*(curve(column, lag) for column in zip(*values)))
        return PchipInterpolator(padded_times, np.array([values[0], *values, values[-1]], float))(times - lag * fade)

    names = [field.name for field in fields(Pose)]
    return Pose(**{name: curve([getattr(pose, name) for pose in poses], lags.get(name, 0)) for name in names})


def held(pose: Pose) -> Rig:
    """The skeleton in one pose."""
    return Rig(sampled([0], [pose], frame_times(2 / FRAME_RATE)))


def _gathered(start: Pose, keys):
    key_times, poses = [0], [start]
    for time, *changes in keys:
        pose = poses[-1]
        for change in changes:
            pose = change if isinstance(change, Pose) else replace(pose, **change)
        key_times.append(time)
        poses.append(pose)
    return key_times, poses


def passing(start: Pose, keys, time) -> Pose:
    """The pose that the keys ease through at a moment between them, to key one part there and leave the rest."""

    def single(value):
        if hasattr(value, "_fields"):
            return type(value)(*(single(part) for part in value))
        return value[0].tolist()

    # The keys' own values, without the lags, which the motion that takes this key adds once.
    frame = sampled(*_gathered(start, keys), np.array([time]), lags={})
    return Pose(**{field.name: single(getattr(frame, field.name)) for field in fields(Pose)})


def keyed(start: Pose, *keys) -> Pose:
    """The frames of a motion. A key is a time followed by whole poses, or by changes to the pose before it."""
    key_times, poses = _gathered(start, keys)
    frames = sampled(key_times, poses, frame_times(key_times[-1]))
    return replace(frames, right_foot=_stepping(frames.right_foot), left_foot=_stepping(frames.left_foot))


def _stepping(foot):
    """Lifts a foot while it changes its place."""
    speed = np.linalg.norm(velocity(np.c_[foot.x, foot.z]), axis=1)
    return foot._replace(lift=np.maximum(foot.lift, STEP_HEIGHT * np.tanh(speed / STEP_SPEED)))


def alive(frames: Pose) -> Pose:
    """Adds whole breaths, and blinks."""
    times = np.arange(len(frames.turn)) / FRAME_RATE
    seconds = times[-1]
    breath = np.sin(np.pi * times / seconds * round(seconds / BREATH_SECONDS)) ** 2
    blink = frames.blink
    for moment in np.arange(BLINK_SECONDS / 3, seconds - 0.4, BLINK_SECONDS):
        blink = np.maximum(blink, np.interp(times - moment, *BLINK_SHAPE))
    return replace(
        frames,
        chest=frames.chest + np.outer(breath, (-0.5, 0, 0)),
        shrug=frames.shrug + 1.6 * breath,
        blink=np.minimum(blink, 1 - frames.wink),
    )


def clip(name, frames: Pose) -> Clip:
    frames = alive(frames)
    rig = Rig(frames)
    tracks = [
        Track(bone, "translation", *_thinned(rig.local_position(bone), POSITION_TOLERANCE))
        for bone in (bones.ROOT, bones.PELVIS)
    ]
    for bone in bones.PARENTS:
        quaternions = shortest_way(rig.local_rotation(bone).as_quat())
        tracks.append(Track(bone, "rotation", *_thinned(quaternions, ROTATION_TOLERANCE)))
    morphs = {channel: _thinned(getattr(frames, channel), MORPH_TOLERANCE) for channel in FACE_CHANNELS}
    return Clip(name, tracks, morphs=morphs)


def _thinned(values, tolerance):
    """The times and values of the few frames from which straight lines give all the others."""
    table = values.reshape(len(values), -1)
    kept, spans = {0, len(table) - 1}, [(0, len(table) - 1)]
    while spans:
        first, last = spans.pop()
        line = table[first] + np.outer(np.arange(last - first + 1) / (last - first), table[last] - table[first])
        errors = np.abs(table[first : last + 1] - line).max(axis=1)
        if errors.max() > tolerance:
            worst = first + errors.argmax()
            kept.add(worst)
            spans += [(first, worst), (worst, last)]
    frames = np.array(sorted(kept))
    return frames / FRAME_RATE, values[frames]
