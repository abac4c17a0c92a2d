"""The trophy, and its flight into the winner's hand. The clip takes the model's origin for her feet."""

import numpy as np

from art.bake import job
from art.heroine.clips.show import ONE_HANDED
from art.kit.gltf import Clip, Node
from art.kit.mesh import merge, spline, torus, tube
from art.kit.palette import GOLD, ROSE, VIOLET, WHITE, light
from art.stage.light import GLOW_TEXTURE, twinkles
from art.stage.materials import additive, lit, write_model
from art.stage.motion import eased, key_times, wave
from art.stage.shapes import heart, rod, star, turned

GILT = light(GOLD, 0.15)
GRIP = 0.036  # The height of the stem's middle.
CEREMONY_SECONDS = 9.5
TWINKLES = ("twinkle_a", "twinkle_b")


def _cup():
    """Around the middle of its stem."""
    stem = [
        (0.02, 0.014),
        (0.008, 0.021),
        (0.005, 0.036),
        (0.008, 0.05),
        (0.024, 0.064),
        (0.032, 0.088),
        (0.035, 0.108),
    ]
    handle = spline([(0.03, 0.098, 0), (0.048, 0.103, 0), (0.053, 0.086, 0), (0.038, 0.07, 0), (0.022, 0.064, 0)], 14)
    parts = [
        rod(VIOLET, 0, 0.015, 0.027, 0.024, 20),
        turned(GILT, [*spline(stem, 18), (0.031, 0.108), (0, 0.1)], 24),
        torus(0.034, 0.003, 24, 6).colored(WHITE).moved((0, 0.108, 0)),
        tube(handle, 0.0032).colored(GILT).paired(),
        heart(0.026, ROSE).moved((0, 0.084, 0.029)),
        star(0.046, GILT).moved((0, 0.128, 0)),
    ]
    return merge(parts).moved((0, -GRIP, 0))


def ceremony():
    times = key_times(CEREMONY_SECONDS)
    # She takes it in both hands, then keeps it in her left when her right goes to her lips to blow the kiss: it slides
    # into her left hand's fingers behind them, not through them.
    both_hands, left_hand, behind = (0, 0.42, 0.11), (-0.02, 0.422, 0.108), (-0.016, 0.421, 0.104)
    flight = {0: (0, 0.95, 0.16), 1.0: both_hands, ONE_HANDED: both_hands, ONE_HANDED + 0.12: behind}
    flight[ONE_HANDED + 0.25] = left_hand
    tracks = [eased("cup", "translation", {**flight, CEREMONY_SECONDS: left_hand})]
    morphs = {name: (times, np.clip(wave(times, 9, index / 2), 0, 1)) for index, name in enumerate(TWINKLES)}
    return Clip("award", tracks, morphs=morphs)


@job(area="show")
def model(out):
    places = [(0.04, 0.09, 0.03), (-0.045, 0.06, 0.03), (-0.02, 0.115, 0.03), (0.035, 0.025, 0.03)]
    sparkles = Node("sparkles", twinkles(places, 0.05, WHITE, TWINKLES), additive(GLOW_TEXTURE))
    cup = Node("cup", _cup(), lit(gloss=1, emission=0.15), position=(0, GRIP, 0), children=[sparkles])
    write_model(out, "contest/trophy", [cup], [ceremony()])
