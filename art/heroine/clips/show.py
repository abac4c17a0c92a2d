"""The red carpet and the award ceremony."""

from dataclasses import replace

import numpy as np

from art.heroine.clips import gestures as g
from art.heroine.motion import keyed, passing
from art.heroine.pose import GRIP, RELAXED, Foot, reach

CAR_SEAT_Z = -360
CAR_FLOOR = 120  # the cabin's floor, at the doorway's sill
CAR_FLANK_Z = -220  # the car's side toward the carpet
ANKLE = 40  # the height of her ankle over her sole
KISS_SECONDS = 4.15  # when the ceremony plays its sound
ONE_HANDED = 3.2  # in the ceremony, from when her right hand leaves the trophy for her lips


def _pose_for_cameras(*pose, then, on_the_way=()):
    """She strikes a pose, varies it a little while the cameras flash, and lets it go."""
    rising, falling = ([(0.55, *on_the_way)], [(3.9, *on_the_way)]) if on_the_way else ([], [])
    return keyed(
        g.STAND, (0.2, dict(hips=(10, -3, 0))), *rising, (0.9, *pose), (2.1, *then), (3.5,), *falling, (4.3, g.STAND)
    )


def model_pose():
    stance = dict(right_arm=g.ON_HIP, left_arm=g.FLOATING_NEAR, left_foot=Foot(6, 44, 22, 20))
    return _pose_for_cameras(g.HIP_OUT, g.SMILING, stance, then=[dict(chest=(-3, 10, -4), head=(-4, -10, -6), smile=1)])


def peace_sign():
    stance = dict(right_arm=g.PEACE, left_arm=g.FLOATING_NEAR, left_foot=Foot(34, -46, -12, 58, 26), chest=(3, 0, -6))
    return _pose_for_cameras(g.HIP_OUT, g.BEAMING, stance, dict(head=(0, 0, -7)), then=[g.WINKING])


def over_the_shoulder():
    stance = dict(pelvis=(0, -26, 5), chest=(-3, -36, -3), head=(2, -9, -6), right_arm=g.ON_HIP, look_right=0.4)
    feet = dict(right_foot=g.PLANTED._replace(yaw=-18), left_foot=Foot(26, -30, 40, 22))
    return _pose_for_cameras(g.SMILING, stance, feet, then=[dict(right_arm=g.AT_HAIR, head=(-3, -6, 6))])


def star_pose():
    stance = dict(right_arm=g.RAISED, left_arm=g.FLOATING_NEAR, left_foot=Foot(62, 8, 30, 30), head=(-6, 6, 5))
    then = [dict(left_arm=g.WIDE_NEAR, chest=(-4, 0, 3))]
    # The arm goes up in front of her, not out to the side where the next girl stands.
    return _pose_for_cameras(g.HIP_OUT, g.BEAMING, stance, then=then, on_the_way=[dict(right_arm=g.RISING)])


def blown_kiss():
    return keyed(
        g.STAND,
        (0.8, g.ON_LEFT, g.SMILING, dict(right_arm=g.AT_LIPS, head=(0, 0, 0), chest=(0, 0, 0))),
        (1.1, g.KISSING),
        (1.7, dict(right_arm=g.KISS_SENT, left_arm=g.FLOATING_NEAR, chest=(6, 0, 2), head=(-4, 0, -5), blink=0)),
        (2.3, g.BEAMING, dict(right_arm=g.PRESENTING_NEAR, chest=(-1, 4, 3))),
        (3.5, g.SMILING),
        (4.3, g.STAND),
    )


def greet_the_crowd():
    return keyed(
        g.STAND,
        (0.7, g.BEAMING, dict(right_arm=g.WAVE_IN, chest=(-2, 12, 0), head=(-3, 20, 4))),
        *g.waving(1, 3, g.WAVE_OUT_NEAR),
        (1.9, g.ON_LEFT, dict(right_arm=g.WAVE_IN, chest=(-2, -6, 2), head=(-3, -10, -5))),
        *g.waving(2.2, 5, g.WAVE_OUT_NEAR),
        (4.3, g.STAND),
    )


def leave_the_car():
    """She ducks under the door's top, steps down from the cabin onto the carpet, walks to her mark and greets the
    crowd."""

    def step(hips_z, rise, sway, **changes):
        return dict(place=(0, hips_z), hips=(0, rise, -10), pelvis=(0, 6 * sway, 3 * sway), **changes)

    def on_floor(foot):
        return foot._replace(z=CAR_SEAT_Z, lift=CAR_FLOOR)

    inside = replace(
        g.STAND,
        place=(0, CAR_SEAT_Z),
        hips=(0, CAR_FLOOR - 50, -20),
        pelvis=(14, 0, 0),
        chest=(52, 0, 0),
        head=(26, 0, 0),
        right_foot=on_floor(g.PLANTED),
        left_foot=on_floor(g.EASY),
    )
    keys = [
        (0.2,),
        (
            0.75,
            step(-300, CAR_FLOOR - 100, -1, right_foot=g.PLANTED._replace(z=-150), left_foot=inside.left_foot),
            dict(chest=(50, 0, 0), head=(26, 0, 0)),
        ),
        (
            1.35,
            step(-175, -25, 1, left_foot=g.EASY._replace(z=-85), right_foot=g.PLANTED._replace(z=-150, pitch=20)),
            dict(chest=(36, 0, 0), head=(14, 0, 0), **g.both(g.HOLDING_SKIRT)),
        ),
        (1.9, g.SQUARE, step(-40, -1, -1, right_foot=g.PLANTED, left_foot=g.EASY._replace(z=-85, pitch=18))),
        (2.4, g.STAND, g.SMILING),
        (3.2, g.BEAMING, dict(chest=(-3, -12, 0), head=(-6, -28, 0), right_arm=g.ON_HEART, look_left=0.5)),
        (4.3, g.ON_LEFT, dict(chest=(-3, 12, 2), head=(-6, 28, 0), look_left=0, look_right=0.5)),
        (5, g.SMILING, dict(head=(-2, 8, 3), look_right=0)),
        (5.6, g.ON_RIGHT, g.BEAMING, dict(right_arm=g.WAVE_IN)),
        *g.waving(5.9, 6),
        (8.2, g.STAND),
    ]
    # Each foot stays high enough, until it is out past the car's flank, that her shin never passes behind the sill;
    # the rest of her moves as the keys have it.
    over_the_sill = [(0.5, "right_foot", g.PLANTED), (1.05, "left_foot", g.EASY)]
    out = dict(z=CAR_FLANK_Z, lift=CAR_FLOOR - ANKLE)
    keys += [(time, passing(inside, keys, time), {foot: ready._replace(**out)}) for time, foot, ready in over_the_sill]
    return keyed(inside, *sorted(keys, key=lambda key: key[0]))


def _writing(x, y):
    return dict(right_arm=reach((x, y - 14, 132), (-0.1, 0.55, 0.85), (-0.8, -0.45, 0.3), (0.7, -1, 0), GRIP))


PEN_READY = replace(g.STAND, **_writing(48, 505), head=(4, 10, 3), smile=0.6)


def choose_a_spot():
    """She looks the wall over and raises her pen."""
    return keyed(
        g.STAND,
        (0.7, dict(right_arm=g.AT_CHIN, head=(-7, -14, 5), look_up=0.5, brows_up=0.5)),
        (1.4, dict(head=(-4, 14, -4))),
        (2.2, PEN_READY),
    )


def sign_the_wall():
    loops = [
        (0.14 * number, _writing(48 + 3 * number + 7 * np.sin(2.1 * number), 503 + 12 * np.cos(2.1 * number)))
        for number in range(1, 15)
    ]
    return keyed(
        PEN_READY,
        *loops,
        (2.25, _writing(104, 524), g.BEAMING, dict(head=(0, 18, -4), chest=(0, 6, -2))),
        (3.2, g.STAND, g.SMILING),
    )


def win():
    """She can hardly believe it, takes the trophy, blows a kiss and waves."""
    return keyed(
        g.STAND,
        (0.4, g.SQUARE, g.both(g.CHEERING), g.BEAMING, g.TIPTOE, dict(head=(-12, 0, 0), mouth_open=0.9, brows_up=1)),
        (1, g.SQUARE, g.FEET_DOWN, g.both(g.CARRYING), dict(head=(-6, 0, 0))),
        (1.8, g.BEAMING, dict(head=(13, 0, 4), look_down=0.7)),
        (2.7, g.DREAMY, dict(head=(2, 0, -7), shrug=4, look_down=0)),
        (ONE_HANDED, g.SMILING, dict(head=(0, 0, 0), shrug=0)),
        (KISS_SECONDS - 0.3, dict(right_arm=g.AT_LIPS)),
        (KISS_SECONDS, g.KISSING),
        (4.7, dict(right_arm=g.KISS_SENT, head=(-5, 0, 5), blink=0)),
        (5.4, g.BEAMING, dict(right_arm=g.WAVE_IN, head=(-6, 10, 4))),
        *g.waving(5.7, 5),
        (7.2, dict(right_arm=g.WAVE_IN, head=(-6, -8, -5))),
        (7.9, g.WINKING, dict(right_arm=g.RAISED, head=(-7, 0, 5))),
        (8.5, g.BEAMING),
        (9.8, g.SMILING, dict(right_arm=g.CARRYING, head=(-4, 0, 3))),
    )


def sigh():
    """She is sorry for a moment, and shrugs it off."""
    return keyed(
        g.STAND,
        (0.5, g.SORRY, dict(shrug=6, head=(-3, 0, 0))),
        (1.3, g.both(g.DROOPING), dict(shrug=-5, chest=(7, 0, 0), head=(19, -6, 5), look_down=0.7)),
        (2, dict(head=(19, 8, 2))),
        (2.9, g.ON_LEFT, g.SMILING, g.both(g.PRESENTING_NEAR), dict(shrug=10, brows_up=0.8, look_down=0)),
        (3.3,),
        (4.2, g.STAND),
    )


def applaud():
    claps = g.alternating(0.8, 0.18, 14, g.both(g.CLAP_SHUT), g.both(g.CLAP_OPEN))
    return keyed(
        g.STAND, (0.6, g.ON_LEFT, g.SMILING, g.both(g.CLAP_OPEN)), *claps, (3.9, g.both(RELAXED)), (4.4, g.STAND)
    )


MOTIONS = {
    "carpetPOSS_001": model_pose,
    "carpetPOSS_002": peace_sign,
    "carpetPOSS_003": over_the_shoulder,
    "carpetPOSS_004": star_pose,
    "carpetPOSS_005": blown_kiss,
    "carpetPOSS_006": greet_the_crowd,
    "carpetShow_001": leave_the_car,
    "Signature_001": choose_a_spot,
    "Signature_002": sign_the_wall,
    "award_001": win,
    "award_0010": sigh,
    "award_0011": applaud,
}
