"""Her walk, on the spot: a foot on the ground moves back exactly as fast as the game moves her forward."""

from dataclasses import replace

import numpy as np
from scipy.interpolate import CubicHermiteSpline, PchipInterpolator

from art.heroine.motion import frame_times, sampled
from art.heroine.pose import Foot, Pose, reach

SPEED = 450  # thousandths of a unit a second
CYCLE_SECONDS = 0.8
CYCLES = 12
STRIDE = SPEED * CYCLE_SECONDS
STANCE = 0.58  # the share of a cycle that a foot spends on the ground
HEEL_STRIKE_Z = 92
FOOT_PITCH = PchipInterpolator((-0.1, 0, 0.1, 0.3, STANCE, 0.68, 0.9, 1, 1.1), (0, -13, 0, 0, 36, 44, 0, -13, 0))
FOOT_LIFT = 11

ARM_FORWARD = reach((98, 362, 58), (0.55, -0.6, 0.55), (-0.75, -0.6, 0), (0.1, -0.3, -1))
ARM_BACK = reach((102, 346, -34), (0.7, -0.7, -0.1), (-0.65, -0.7, 0), (0.1, 0, -1))


def _foot(phase):
    phase = phase % 1
    toe_off_z = HEEL_STRIKE_Z - STRIDE * STANCE
    swing = CubicHermiteSpline((STANCE, 1), (toe_off_z, HEEL_STRIKE_Z), (-STRIDE, -STRIDE))
    airborne = np.sin(np.pi * ((phase - STANCE) / (1 - STANCE)).clip(0))
    z = np.where(phase < STANCE, HEEL_STRIKE_Z - STRIDE * phase, swing(phase))
    return Foot(17 + 4 * airborne, z, np.full_like(phase, 5), FOOT_PITCH(phase), FOOT_LIFT * airborne)


def walk():
    times = frame_times(CYCLES * CYCLE_SECONDS)
    phase = times / CYCLE_SECONDS
    # The right foot lands at phase 0, and carries her alone around phase 0.3.
    stride, sway = np.cos(2 * np.pi * phase), np.sin(2 * np.pi * (phase - 0.04))
    glance = np.sin(2 * np.pi * times / times[-1])
    swings = [Pose(right_arm=ARM_BACK, left_arm=ARM_FORWARD), Pose(right_arm=ARM_FORWARD, left_arm=ARM_BACK)]
    steps = np.arange(-1, 2 * CYCLES + 2)
    frames = sampled(steps * CYCLE_SECONDS / 2, [swings[step % 2] for step in steps], times)
    return replace(
        frames,
        hips=np.outer(sway, (4.5, 0, 0)) + np.outer(1 - sway**2, (0, -6, 0)) + (0, -1.5, 0),
        pelvis=np.outer(stride, (0, -7, 0)) + np.outer(sway, (0, 0, 3.5)),
        chest=np.outer(stride, (0, 5, 0)) + np.outer(sway, (0, 0, -1.5)) + (1, 0, 0),
        head=np.outer(glance, (0, 12, 0)) + np.outer(sway, (0, 0, 1)) + (-1, 0, 0),
        right_foot=_foot(phase),
        left_foot=_foot(phase + 0.5),
        smile=0.5 + 0.3 * glance**2,
    )


MOTIONS = {"Walk_001": walk}
