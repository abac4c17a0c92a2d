"""The close-ups of the spa and the make-up table. While she idles her head keeps nearly still, to be painted on."""

from dataclasses import replace
from functools import partial

from art.heroine.clips.gestures import BEAMING, DREAMY, KISSING, SMILING, STILL, WINKING, alternating
from art.heroine.motion import keyed

BOWED = replace(STILL, chest=(3, 0, 0), head=(17, 0, 0), look_up=0.6, smile=0.3)
LOOKING_UP = replace(STILL, chest=(-2, 0, 0), head=(-16, 0, 0), look_down=0.5, smile=0.3)
EYES_SHUT = replace(STILL, blink=1, smile=0.2)
STEAMED = replace(STILL, head=(-3, 0, 0), **DREAMY)

# The pose that each motion starts from, and its keys.
KEYS = {
    # A warm smile.
    "SPA_001": (STILL, (0.7, SMILING, dict(head=(0, 0, 1.5), shrug=2)), (2.2,), (3.2, STILL)),
    # A glance to either side.
    "SPA_002": (
        STILL,
        (0.3, dict(look_left=0.9)),
        (1.2, dict(head=(0, -1.5, 0), brows_up=0.4)),
        (1.5, dict(look_left=0, look_right=0.9)),
        (2.5, dict(head=(0, 1.5, 0), smile=0.5)),
        (2.8, dict(look_right=0)),
        (3.6, STILL),
    ),
    # A wink.
    "SPA_003": (STILL, (1.2, SMILING), (1.45, WINKING, dict(head=(0, 0, 2))), (1.9,), (2.15, SMILING), (3.2, STILL)),
    # A daydream.
    "SPA_004": (STILL, (0.5, dict(look_up=0.8, look_right=0.5, brows_up=0.5)), (2.4, dict(smile=0.6)), (3.2, STILL)),
    # A giggle.
    "SPA_005": (
        STILL,
        (0.4, BEAMING, dict(blink=0.3)),
        *alternating(0.6, 0.16, 6, dict(shrug=5, mouth_open=0.6), dict(shrug=1, mouth_open=0.3)),
        (2.1, SMILING),
        (3, STILL),
    ),
    # Her lids stay lowered for eye make-up.
    "SPA_006": (STILL, (0.3, EYES_SHUT), (3, dict(smile=0.45)), (5.6, EYES_SHUT), (6, STILL)),
    # A kiss.
    "SPA_007": (STILL, (0.8, KISSING, dict(head=(-1, 0, 0))), (1.4,), (1.8, SMILING), (3, STILL)),
    # At rest.
    "SPA_008": (STILL, (1.6, dict(smile=0.25, head=(0.3, 0, 0.4))), (3.2, STILL)),
    # She bows her head, looks up and shuts her eyes, and comes back from each.
    "SPAOperation_001": (STILL, (0.6, BOWED)),
    "SPAOperation_002": (BOWED, (0.6, STILL)),
    "SPAOperation_003": (STILL, (0.6, LOOKING_UP)),
    "SPAOperation_004": (LOOKING_UP, (0.6, STILL)),
    "SPAOperation_005": (STILL, (0.35, EYES_SHUT, dict(shrug=3, chest=(-1.5, 0, 0))), (0.6,)),
    "SPAOperation_006": (
        replace(EYES_SHUT, shrug=3, chest=(-1.5, 0, 0)),
        (0.4, dict(blink=0, brows_up=0.5, smile=0.6, shrug=0, chest=(0, 0, 0))),
        (1, STILL),
    ),
    # Ouch.
    "SPAOperation_007": (
        STILL,
        (0.15, dict(blink=1, sad=1, mouth_open=0.4, shrug=9, head=(3, -3, 2))),
        (0.55,),
        (0.9, dict(blink=0, mouth_open=0, pout=0.5, shrug=2)),
        (1.5, STILL),
    ),
    # She breathes in a scent.
    "SPAOperation_008": (
        STILL,
        (0.9, DREAMY, dict(chest=(-2, 0, 0), head=(-9, -5, 3), shrug=7)),
        (1.7, dict(head=(-7, 5, -4))),
        (2.4, BEAMING, dict(head=(1, 0, 0), chest=(0, 0, 0), shrug=0)),
        (3.2, STILL),
    ),
    # She shows each cheek.
    "SPAOperation_0001": (
        STILL,
        (0.7, SMILING, dict(head=(0, -24, -3), chest=(0, -4, 0), look_right=0.8)),
        (1.1,),
        (2, dict(head=(0, 24, 3), chest=(0, 4, 0), look_right=0, look_left=0.8)),
        (2.4,),
        (3.1, STILL),
    ),
    # She basks in the steam, and wakes refreshed.
    "SPAOperation_0002": (
        STILL,
        (0.4, STEAMED),
        *alternating(2, 2, 4, dict(head=(-4, 2, 2)), dict(head=(-4, -2, -2))),
        (10, STEAMED),
    ),
    "SPAOperation_0003": (STEAMED, (0.5, BEAMING, dict(head=(0, 0, 0))), (1.4, STILL)),
}

MOTIONS = {name: partial(keyed, *keys) for name, keys in KEYS.items()}
