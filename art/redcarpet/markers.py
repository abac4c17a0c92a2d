"""What the player taps to walk on: the exclamation marker and the arrow at the gate."""

import numpy as np

from art.bake import job
from art.kit.gltf import Clip, Node
from art.kit.mesh import cushion, merge, spline, torus, tube
from art.kit.palette import GOLD, JADE, LEMON, MINT, WHITE
from art.stage.light import GLOW_TEXTURE, halo, shaded
from art.stage.materials import additive, unlit, write_model
from art.stage.motion import eased, key_times, sampled, wave
from art.stage.shapes import ball, graded, star

BOB_SECONDS = 2.0
MARKER_HEIGHT = 0.62
ARROW_HEIGHT = 0.42
ARROW_OUTLINE = [(0, -0.24), (0.22, 0.01), (0.09, 0.01), (0.09, 0.22), (-0.09, 0.22), (-0.09, 0.01), (-0.22, 0.01)]
BOUNCE_SECONDS = 1.667


def _floating(sign, height, ground):
    """A sign that bobs in a glow over a pulsing ring on the ground."""
    ring = merge([torus(0.2, 0.012, 24, 4).colored(LEMON), torus(0.13, 0.008, 20, 4).colored(WHITE)])
    glow = Node("glow", halo(0.75, "#fff0b0c0", (0, 0, -0.07)), additive(GLOW_TEXTURE))
    nodes = [
        Node("sign", sign, unlit(), position=(0, height, 0), children=[glow]),
        Node("ring", ring, unlit(), position=(0, ground + 0.008, 0)),
    ]
    times = key_times(BOB_SECONDS)
    tracks = [
        sampled("sign", "translation", times, np.outer(height + 0.03 * wave(times, 2), (0, 1, 0))),
        sampled("sign", "rotation", times, np.outer(wave(times, 1), (0, 22, 0))),
        sampled("ring", "scale", times, 1 + 0.12 * wave(times, 2)),
    ]
    return nodes, [Clip("bob", tracks, loop=True)]


def _exclamation():
    bubble = graded(ball((0.15, 0.15, 0.04), JADE, sides=20), JADE, MINT, -0.12, 0.15)
    rim = torus(0.15, 0.016, 24, 6).rotated(pitch=90).colored(WHITE)
    stroke = spline([(0, 0.108, 0.035), (0, 0.085, 0.038), (0, -0.03, 0.042)], 7)
    bar = tube(stroke, [0.004, 0.024, 0.031, 0.028, 0.023, 0.018, 0.008], 8, caps=True).colored(WHITE)
    mark = merge([bar, ball(0.025, WHITE, (0, -0.075, 0.036), 10)])
    return merge([shaded(merge([bubble, star(0.09, GOLD).moved((0, -0.2, 0))])), rim, mark])


def _arrow():
    outline = np.array(ARROW_OUTLINE)
    rim = tube(np.c_[outline, np.zeros(len(outline))], 0.024, 6, closed=True, up=(0, 0, 1)).colored(WHITE)
    return merge([shaded(graded(cushion(outline, 0.1), JADE, MINT, -0.2, 0.2), (0, 0.2, 1)), rim])


@job(area="show")
def models(out):
    write_model(out, "redcarpet/marker", *_floating(_exclamation(), MARKER_HEIGHT, 0))
    nodes, clips = _floating(_arrow(), ARROW_HEIGHT, -0.1)
    hops = {0: 0, 0.3: 0.16, 0.6: -0.08, 0.95: 0.1, 1.3: -0.04, BOUNCE_SECONDS: 0}
    bounce = eased("sign", "translation", {time: (0, ARROW_HEIGHT + hop, 0) for time, hop in hops.items()})
    write_model(out, "redcarpet/arrow", nodes, [*clips, Clip("redcarpet_Arrow_0010", [bounce])])
