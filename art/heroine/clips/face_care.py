"""The close-ups of the spa and the make-up table. While she idles her head keeps nearly still, to be painted on,
and her shoulders, arms, hands and breath do the acting."""

from dataclasses import replace
from functools import partial

from art.heroine.clips import gestures as g
from art.heroine.clips.gestures import BEAMING, DREAMY, KISSING, ON_HIP, SMILING, STILL, WINKING, alternating, both
from art.heroine.motion import keyed
from art.heroine.pose import FIST, FLAT, GRIP, OPEN, RELAXED, SOFT, reach

# Her hands, in the close-up's frame and clear of her face.
CLASPED = reach((14, 438, 96), (-0.5, 0.6, 0.6), (-1, 0, 0.15), (0.7, -1, -0.3), FLAT)
FOLDED_OVER = reach((10, 378, 86), (-0.9, -0.25, 0.25), (-0.15, 0.1, -1), (0.3, -1, -0.9), SOFT)
FOLDED_UNDER = reach((12, 372, 74), (-0.9, -0.3, 0.3), (-0.15, 0.1, -1), (0.3, -1, -0.9), SOFT)
DREAMING = reach((72, 392, 84), (-0.8, 0.3, 0.4), (-0.3, 0.2, -1), (0.4, -1, -0.6), SOFT)
DREAMING_ACROSS = reach((-18, 398, 94), (-0.9, 0.3, 0.2), (0.3, -0.2, -1), (0.6, -1, 0.4), SOFT)
AT_COLLAR = reach((34, 462, 72), (-0.45, 1, 0.2), (-0.2, 0, -1), (0.6, -1, 0.1), GRIP)
FLINCHING = reach((40, 448, 84), (-0.3, 1, 0.3), (-0.3, 0, -1), (0.7, -1, 0.1), FIST)
OPENED = reach((150, 420, 60), (0.6, 0.6, 0.5), (0.1, 1, 0.3), (0.3, -1, -0.6), OPEN)
WAVE_NEAR_IN = reach((66, 520, 74), (-0.25, 1, 0.1), (0, 0.1, 1), (0.6, -1, -0.1), OPEN)
WAVE_NEAR_OUT = reach((90, 514, 70), (0.45, 1, 0.05), (0, 0.1, 1), (0.5, -1, -0.1), OPEN)
ON_CHEST = reach((34, 470, 66), (-0.8, 0.6, -0.1), (0, 0, -1), (1, -0.8, 0), FLAT)
FOLDED = dict(right_arm=FOLDED_OVER, left_arm=FOLDED_UNDER)

BOWED = replace(STILL, chest=(5, 0, 0), head=(17, 0, 0), shrug=2, look_up=0.6, smile=0.3, **FOLDED)
LOOKING_UP = replace(STILL, chest=(-4, 0, 0), head=(-16, 0, 0), shrug=-2, look_down=0.5, smile=0.3, **FOLDED)
EYES_SHUT = replace(STILL, blink=1, smile=0.2)
LIDS_DOWN = replace(EYES_SHUT, shrug=-1.5, **FOLDED)
STEAMED = replace(STILL, head=(-3, 0, 0), shrug=-2, chest=(-2, 0, 0), **FOLDED, **DREAMY)

# The pose that each motion starts from, and its keys. While she idles her head keeps within a degree or two.
KEYS = {
    # A warm smile: she clasps her hands in delight and sways.
    "SPA_001": (
        STILL,
        (0.6, SMILING, both(CLASPED), dict(shrug=5, chest=(0.5, 0, 0.8))),
        (1.3, dict(chest=(0.5, 0, -0.8), head=(0, 0, 1))),
        (2, dict(chest=(0.5, 0, 0.5), shrug=3)),
        (2.6, dict(smile=0.6)),
        (3.4, STILL),
    ),
    # A curious glance to either side, her shoulders turning with her eyes.
    "SPA_002": (
        STILL,
        (0.4, dict(look_left=0.9, chest=(0, -7, 0), shrug=2, left_arm=ON_HIP, right_arm=FOLDED_OVER)),
        (1.2, dict(head=(0, -1.5, 0), brows_up=0.4)),
        (1.6, dict(look_left=0, look_right=0.9, chest=(0, 7, 0), shrug=1)),
        (2.5, dict(head=(0, 1.5, 0), smile=0.5)),
        (2.9, dict(look_right=0, chest=(0, 0, 0))),
        (3.6, STILL),
    ),
    # A wink, and a little wave beside her chin.
    "SPA_003": (
        STILL,
        (0.9, SMILING, dict(left_arm=ON_HIP, chest=(0, 4, -0.3))),
        (1.3, WINKING, dict(right_arm=WAVE_NEAR_OUT, head=(0, 0, 2), shrug=4, chest=(-0.3, 6, -0.6))),
        (1.6, dict(right_arm=WAVE_NEAR_IN)),
        (1.9, dict(right_arm=WAVE_NEAR_OUT)),
        (2.3, SMILING, dict(right_arm=RELAXED, shrug=1)),
        (3.2, STILL),
    ),
    # A daydream: her hands meet at her side, she sways, gazes up and sighs.
    "SPA_004": (
        STILL,
        (0.8, dict(right_arm=DREAMING, left_arm=DREAMING_ACROSS, look_up=0.8, look_right=0.5, brows_up=0.5, chest=(-0.5, 4, -0.8), shrug=6)),
        (1.7, dict(smile=0.5)),
        (2.5, dict(shrug=1, chest=(0.3, 4, -0.8), smile=0.7)),
        (3.6, STILL),
    ),
    # A giggle that shakes her shoulders, a hand to her collar.
    "SPA_005": (
        STILL,
        (0.4, BEAMING, dict(blink=0.3, right_arm=AT_COLLAR, left_arm=FOLDED_OVER)),
        *alternating(0.6, 0.16, 6, dict(shrug=6, mouth_open=0.6, chest=(1, 0, 0.4)), dict(shrug=1, mouth_open=0.3, chest=(0.3, 0, -0.4))),
        (2.1, SMILING, dict(chest=(0, 0, 0))),
        (3, STILL),
    ),
    # Her lids stay lowered for eye make-up; she rests her hands and breathes slowly.
    "SPA_006": (
        STILL,
        (0.5, LIDS_DOWN),
        (2, dict(shrug=3, chest=(-0.6, 0, 0))),
        (3, dict(smile=0.45)),
        (4, dict(shrug=-1.5, chest=(0, 0, 0))),
        (5.6, EYES_SHUT),
        (6, STILL),
    ),
    # A kiss blown from her fingertips.
    "SPA_007": (
        STILL,
        (0.8, KISSING, dict(head=(-1, 0, 0), right_arm=g.AT_LIPS, chest=(0.5, 0, 0))),
        (1.3,),
        (1.8, SMILING, dict(right_arm=g.KISS_SENT, chest=(-0.3, 3, -0.4), shrug=3)),
        (2.3, dict(right_arm=OPENED)),
        (3.2, STILL),
    ),
    # At rest: her weight settles from side to side and her fingers stir.
    "SPA_008": (
        STILL,
        (1.2, dict(smile=0.3, chest=(0, 0, 0.6), pelvis=(0, 0, -1), shrug=2, **FOLDED)),
        (2.4, dict(head=(0.3, 0, 0.4))),
        (3.6, dict(chest=(0, 0, -0.6), pelvis=(0, 0, 1), shrug=0)),
        (4.6, dict(right_arm=FOLDED_UNDER, left_arm=FOLDED_OVER)),
        (6, STILL),
    ),
    # She bows her head, looks up and shuts her eyes, and comes back from each.
    "SPAOperation_001": (STILL, (0.6, BOWED)),
    "SPAOperation_002": (BOWED, (0.6, STILL)),
    "SPAOperation_003": (STILL, (0.6, LOOKING_UP)),
    "SPAOperation_004": (LOOKING_UP, (0.6, STILL)),
    # She draws a breath and lets it go as her eyes close.
    "SPAOperation_005": (STILL, (0.3, dict(shrug=4, chest=(-2, 0, 0), brows_up=0.3)), (0.6, LIDS_DOWN)),
    "SPAOperation_006": (
        LIDS_DOWN,
        (0.4, dict(blink=0, brows_up=0.5, smile=0.6, shrug=3, chest=(-1, 0, 0), **both(RELAXED))),
        (1, STILL),
    ),
    # Ouch: she flinches, fists to her chest, and shakes it off.
    "SPAOperation_007": (
        STILL,
        (0.15, dict(blink=1, sad=1, mouth_open=0.4, shrug=10, head=(3, -3, 2), chest=(-3, -3, 2), **both(FLINCHING))),
        (0.55, dict(chest=(2, -3, 2))),
        (0.9, dict(blink=0, mouth_open=0, pout=0.5, shrug=2, chest=(0, 0, 0), right_arm=ON_CHEST)),
        (1.5, STILL),
    ),
    # She breathes in a scent, a hand on her heart, and sighs with pleasure.
    "SPAOperation_008": (
        STILL,
        (0.9, DREAMY, dict(chest=(-4, 0, 0), head=(-9, -5, 3), shrug=8, right_arm=ON_CHEST, left_arm=FOLDED_UNDER)),
        (1.7, dict(head=(-7, 5, -4))),
        (2.4, BEAMING, dict(head=(1, 0, 0), chest=(2, 0, 0), shrug=-1, left_arm=OPENED)),
        (3.2, STILL),
    ),
    # She shows each cheek, her shoulders turning too.
    "SPAOperation_0001": (
        STILL,
        (0.7, SMILING, dict(head=(0, -24, -3), chest=(0, -10, 0), look_right=0.8, shrug=2, **FOLDED)),
        (1.1,),
        (2, dict(head=(0, 24, 3), chest=(0, 10, 0), look_right=0, look_left=0.8)),
        (2.4,),
        (3.1, STILL),
    ),
    # She basks in the steam, breathing deeply, and wakes refreshed.
    "SPAOperation_0002": (
        STILL,
        (0.5, STEAMED),
        *alternating(2, 2, 4, dict(head=(-4, 2, 2), shrug=2, chest=(-3, 0, 1)), dict(head=(-4, -2, -2), shrug=-2, chest=(-1, 0, -1))),
        (10, STEAMED),
    ),
    "SPAOperation_0003": (
        STEAMED,
        (0.5, BEAMING, dict(head=(0, 0, 0), chest=(-3, 0, 0), shrug=6, **both(OPENED))),
        (1.4, STILL),
    ),
}

MOTIONS = {name: partial(keyed, *keys) for name, keys in KEYS.items()}
