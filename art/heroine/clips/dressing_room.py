"""Her default clip, and the poses in which she shows an outfit."""

from art.heroine.clips import gestures as g
from art.heroine.motion import keyed
from art.heroine.pose import RELAXED, Foot


def idle():
    return keyed(g.STAND, (1.8, dict(hips=(3, -1, 0), head=(1, -4, -2), smile=0.5)), (4, g.STAND))


def hello():
    """She shifts her weight and waves."""
    return keyed(
        g.STAND,
        (0.5,),
        (1.3, g.ON_LEFT, g.BEAMING, dict(right_arm=g.WAVE_IN, head=(-1, 3, 6))),
        *g.waving(1.6, 5),
        (3.7, g.SMILING, dict(right_arm=RELAXED, head=(1, -3, -4))),
        (5,),
        (6.2, g.STAND),
    )


def hand_on_hip():
    """A hand on her hip, a toe pointed, a wink."""
    return keyed(
        g.STAND,
        (0.4,),
        (0.7, dict(hips=(12, -1, 0))),
        (1.3, g.HIP_OUT, g.SMILING, dict(right_arm=g.ON_HIP, left_foot=Foot(36, 26, 26, 24))),
        (2.2, dict(left_arm=g.PRESENTING, head=(0, -7, 8))),
        (2.45, g.WINKING),
        (2.9,),
        (3.15, g.SMILING),
        (4.4, dict(left_arm=RELAXED, head=(0, 5, -3))),
        (5.1, dict(left_foot=g.EASY)),
        (6, g.STAND),
    )


def twirl():
    """Once around on her toes, so that her skirt flies."""
    return keyed(
        g.STAND,
        (0.6,),
        (1.2, g.SQUARE, g.SMILING, dict(hips=(0, -9, 0), chest=(3, -16, 0), head=(3, -8, 0))),
        (1.6, g.TIPTOE, g.BEAMING, g.both(g.FLOATING), dict(turn=45, chest=(-3, 8, 0), head=(-5, 18, 3), flare=6)),
        (2.2, g.both(g.WIDE), dict(turn=200, flare=17)),
        (2.9, dict(turn=352, head=(-3, 0, 6), flare=7)),
        (3.4, g.ON_RIGHT, g.FEET_DOWN, g.SMILING, g.both(g.FLOATING), dict(turn=360, flare=0)),
        (4.6, g.both(RELAXED), dict(head=(0, 0, -5))),
        (6, g.STAND, dict(turn=360)),
    )


def admire():
    """She looks down at her clothes, to one side and the other, and likes them."""
    return keyed(
        g.STAND,
        (0.5,),
        (1.4, g.both(g.HOLDING_SKIRT), dict(pelvis=(0, 18, 4), chest=(5, 20, -4), head=(20, 26, -5), look_down=0.8)),
        (2,),
        (3, g.ON_LEFT, g.SMILING, dict(pelvis=(0, -18, -4), chest=(5, -20, 4), head=(20, -26, 5))),
        (3.6,),
        (4.3, g.ON_RIGHT, g.BEAMING, dict(right_arm=g.ON_HEART, head=(-3, 0, 7), shrug=5, look_down=0)),
        (5.2, g.SMILING, dict(shrug=0)),
        (6.5, g.STAND),
    )


def curtsy():
    return keyed(
        g.STAND,
        (0.6,),
        (0.9, dict(hips=(12, -1, 0))),
        (1.5, g.SMILING, g.both(g.HOLDING_SKIRT), dict(left_foot=Foot(8, -58, 18, 34), head=(-3, 0, 0))),
        (2.3, g.DREAMY, g.both(g.FLOATING), dict(hips=(8, -26, -16), chest=(13, 0, 0), head=(17, 0, 7), flare=8)),
        (2.7,),
        (3.5, g.ON_RIGHT, g.SMILING, g.both(g.HOLDING_SKIRT), dict(flare=0)),
        (4.1, g.FEET_DOWN),
        (5, g.both(RELAXED), dict(head=(0, 4, -4))),
        (6, g.STAND),
    )


MOTIONS = {
    "idle": idle,
    "dress_001": hello,
    "dress_002": hand_on_hip,
    "dress_003": twirl,
    "dress_004": admire,
    "dress_005": curtsy,
}
