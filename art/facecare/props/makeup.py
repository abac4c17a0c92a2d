"""The make-up tools. The part named "tint" is white, and takes the chosen item's colour from its material."""

from dataclasses import replace

import numpy as np

from art.bake import job
from art.facecare.props.parts import LEAN, badge, hand_tool, part, ring, smooth_body
from art.kit.mesh import merge
from art.kit.palette import GOLD, LILAC, MINT, PINK, ROSE, VIOLET, WHITE
from art.stage.materials import write_model
from art.stage.shapes import ball, graded, heart, rod, star, turned


def _tinted_tool(body, tinted, tip_height, gloss=0.6):
    return [part("tint", [merge(tinted).rotated(roll=LEAN)], gloss), *hand_tool(body, tip_height)]


def lip_gloss():
    body = [rod(GOLD, -6, 2, 5.6), rod(WHITE, 1, 27, 1.3), ring(5.4, -33), star(8, WHITE).moved((0, -19, 5.2))]
    wand = ball((3, 6.5, 2.6), WHITE, sides=16).rotated(roll=-12).moved((0.4, 30, 0))
    return _tinted_tool(body, [rod(WHITE, -36, -5, 5.2), wand], 34)


def blushbrush():
    tuft = smooth_body(WHITE, [(1.5, 0), (3, 10), (4.4, 20), (3.4, 25), (0, 27)], 8).moved((0, 8, 0))
    fan = [(0, 1), (10, 6), (20, 12)]
    puff = merge(tuft.rotated(roll=lean, yaw=360 * turn / count) for lean, count in fan for turn in range(count))
    body = [
        smooth_body(LILAC, [(0, -40), (4, -37), (6.2, -22), (4.6, -6), (4.6, 1)]),
        rod(GOLD, -1, 12, 5.2, 6),
        ring(5.4, 0, WHITE),
        badge(7.5, -21, 5.6),
    ]
    return _tinted_tool(body, [graded(puff, "#c9b2bc", WHITE, 10, 28).moved((0, 2, 0))], 33, gloss=0)


def eyeshadowbrush():
    sponge = smooth_body(WHITE, [(2, 21), (4, 26), (4.6, 31), (3, 35.5), (0, 37)]).scaled((1, 1, 0.6))
    body = [smooth_body(MINT, [(0, -37), (2.6, -34), (3.8, -14), (2.6, 12)]), rod(GOLD, 10, 22, 2.9, 2.3)]
    return _tinted_tool(body, [sponge, star(13, WHITE).moved((0, -37, 0))], 34, gloss=0)


def lipsticks():
    bullet = turned(WHITE, [(4.8, 8), (4.8, 22), (4.8, 25), (4.2, 26.5), (2.5, 27), (0, 27)], 20)
    slant = (
        np.clip(bullet.positions[:, 1] - 8, 0, 14) / 14 * (0.8 * bullet.positions[:, 0] - 0.5 * bullet.positions[:, 2])
    )
    bullet = replace(bullet, positions=bullet.positions + np.outer(slant, (0, 1, 0))).smoothed()
    body = [rod(PINK, -30, -5, 7.6), rod(GOLD, -6, 10, 6.2), ring(7.4, -5.5), ring(7.4, -29), badge(9, -17, 7)]
    return _tinted_tool(body, [bullet], 29)


def eyeliner():
    body = [
        rod(VIOLET, -34, 18, 3.3),
        turned("#ffe6c8", [(3.2, 17.5), (1.5, 29)]),
        ring(3.3, 16),
        ring(3.3, -25),
        heart(10, ROSE).moved((0, -37, 0)),
    ]
    return _tinted_tool(body, [turned(WHITE, [(1.6, 28.5), (0.5, 35), (0, 35.6)]), rod(WHITE, 2, 13, 3.5)], 35)


TOOLS = (lip_gloss, blushbrush, eyeshadowbrush, lipsticks, eyeliner)


@job(area="facecare")
def models(out):
    for tool in TOOLS:
        write_model(out, f"Prop/models/{tool.__name__}", tool())
