"""The stances, arm poses and looks that the clips are put together from."""

from art.heroine.pose import CLASP, FIST, FLAT, GRIP, OPEN, POINT, VICTORY, Foot, Pose, reach

PLANTED = Foot(x=20, yaw=8)
EASY = Foot(x=22, z=10, yaw=16)

# Ways to carry her weight.
ON_RIGHT = dict(hips=(7, -1, 0), pelvis=(0, 3, 3.5), chest=(-1, -1, -2), head=(0, 0, 2))
ON_LEFT = dict(hips=(-9, -1, 3), pelvis=(0, -4, -4.5), chest=(-1, 2, 2.5), head=(0, 0, -4))
HIP_OUT = dict(hips=(15, -2, 0), pelvis=(0, 6, 7), chest=(-2, -6, -4), head=(2, 4, 7))
SQUARE = dict(hips=(0, -1, 0), pelvis=(0, 0, 0), chest=(0, 0, 0), head=(0, 0, 0))
FEET_DOWN = dict(right_foot=PLANTED, left_foot=EASY)
TIPTOE = dict(hips=(0, 13, 12), right_foot=PLANTED._replace(pitch=26), left_foot=EASY._replace(pitch=26))

STAND = Pose(**ON_RIGHT, **FEET_DOWN, smile=0.25)
# Her head is exactly where it rests, as painting on her face needs.
STILL = Pose()

ON_HIP = reach((55, 426, -12), (-0.48, -0.2, 0.85), (-0.75, -0.55, -0.4), (1, 0, -0.35), FLAT)
FLOATING = reach((150, 385, 22), (1, -0.15, 0.15), (-0.15, -1, 0), (0, -0.3, -1))
WIDE = reach((150, 470, 80), (0.7, 0.15, 0.7), (0, -0.7, 0.7), (0, -0.6, -1))
PRESENTING = reach((150, 440, 72), (0.85, 0.1, 0.5), (0, 1, 0.15), (0, -1, -0.4), OPEN)
HOLDING_SKIRT = reach((122, 362, 20), (0.85, -0.35, 0.3), (-0.3, -0.9, 0), (0.3, 0, -1), (30, 36, 22, 10, 0, 3))
WAVE_IN = reach((118, 540, 48), (-0.3, 1, 0.1), (0, 0, 1), (0.6, -1, 0), OPEN)
WAVE_OUT = reach((148, 530, 42), (0.55, 1, 0.05), (0, 0, 1), (0.5, -1, 0), OPEN)
RAISED = reach((140, 622, 26), (0.6, 1, 0), (0, 0, 1), (1, -0.6, -0.1), OPEN)
CHEERING = reach((120, 570, 42), (0.05, 1, 0.1), (-0.5, 0, 1), (1, -0.8, 0), FIST)
PEACE = reach((88, 545, 56), (-0.2, 1, 0.05), (-0.15, 0, 1), (0.8, -1, 0.1), VICTORY)
AT_LIPS = reach((22, 516, 76), (-0.38, 1, -0.28), (-0.15, -0.2, -1), (0.6, -1, 0.2), FLAT)
KISS_SENT = reach((84, 500, 128), (0.35, 0.15, 1), (0, 1, -0.1), (0.4, -1, 0), OPEN)
AT_HAIR = reach((92, 562, 22), (-0.35, 1, -0.3), (-1, -0.3, 0), (1, -0.5, 0.5))
AT_CHIN = reach((30, 496, 66), (-0.5, 1, -0.25), (-0.6, -0.3, -1), (0.5, -1, 0.2), POINT)
ON_HEART = reach((30, 458, 50), (-0.85, 0.55, -0.12), (0, 0, -1), (1, -0.8, 0), FLAT)
CLAP_OPEN = reach((44, 458, 78), (0, 0.75, 0.7), (-1, 0, 0), (0.8, -1, -0.2), FLAT)
CLAP_SHUT = reach((8, 460, 80), (-0.08, 0.75, 0.7), (-1, 0, 0), (0.8, -1, -0.2), FLAT)
CARRYING = reach((28, 420, 93), (-0.42, 0.1, 1), (-1, 0.15, -0.3), (0.7, -0.7, -0.5), CLASP)
DROOPING = reach((88, 340, 20), (0.5, -0.85, 0.2), (-0.85, -0.5, 0), (0.1, 0, -1))
# Narrower ones for where she stands beside others, as on the contest's stage: her fingertips stay within 0.175 of her
# middle, half the way to the next girl.
FLOATING_NEAR = reach((108, 390, 44), (0.85, -0.2, 0.45), (-0.15, -1, 0), (0, -0.3, -1))
WIDE_NEAR = reach((118, 474, 62), (0.7, 0.15, 0.65), (0, -0.7, 0.7), (0, -0.6, -1))
PRESENTING_NEAR = reach((108, 440, 96), (0.55, 0.1, 0.8), (0, 1, 0.15), (0, -1, -0.4), OPEN)
WAVE_OUT_NEAR = reach((126, 540, 52), (0.35, 1, 0.05), (0, 0, 1), (0.5, -1, 0), OPEN)
RISING = reach((60, 500, 120), (0.15, 1, 0.35), (0, -0.2, 1), (0.3, -1, 0.5), OPEN)

CALM = dict(blink=0, smile=0.25, mouth_open=0, pout=0, sad=0, brows_up=0, wink=0)
SMILING = {**CALM, "smile": 0.8}
BEAMING = {**CALM, "smile": 1, "mouth_open": 0.45, "brows_up": 0.5}
WINKING = {**CALM, "smile": 0.9, "wink": 1}
KISSING = {**CALM, "smile": 0, "pout": 1, "blink": 0.9, "brows_up": 0.3}
DREAMY = {**CALM, "smile": 0.7, "blink": 1, "brows_up": 0.35}
SORRY = {**CALM, "smile": 0, "sad": 1, "blink": 0.25}


def both(arm):
    return dict(right_arm=arm, left_arm=arm)


def alternating(start, interval, count, *changes):
    """Keys that go through the changes in turn."""
    return [(start + interval * number, changes[number % len(changes)]) for number in range(count)]


def waving(start, count, out=WAVE_OUT):
    return alternating(start, 0.3, count, dict(right_arm=out), dict(right_arm=WAVE_IN))
