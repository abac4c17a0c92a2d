"""Clothes move with her: no part of a garment stretches further than the skin beneath it does, and no skirt hides her
shoes."""

import importlib
import unittest

import numpy as np

from art.heroine.model import MOTIONS
from art.heroine.motion import alive
from art.heroine.rig import Rig
from art.wardrobe.items.body import ITEMS as BODY

# The clips that bend her the furthest, and every how many frames to look.
CLIPS = ("dress_002", "Walk_001", "award_001", "carpetShow_001")
FRAME_STEP = 30
CUT_FROM_THE_FIGURE = ("tops", "dresses", "pants", "skirts", "stockings", "shoes", "scarves")
LEEWAY = 0.004  # units beyond the skin's own stretch; a stray strip of trim stretches ten times as far
SHOE_TOPS = 0.04  # the height of her shoes at the ankle, which a skirt's hem stays above


def longest_sides(positions, triangles):
    corners = positions[triangles]
    return np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=2).max(axis=1)


def worst_stretch(mesh, rigs):
    rest = longest_sides(mesh.positions, mesh.triangles)
    return max(
        (longest_sides(rig.deformed(mesh, frame).positions, mesh.triangles) - rest).max()
        for rig in rigs
        for frame in range(0, len(rig.frames.turn), FRAME_STEP)
    )


class FitTest(unittest.TestCase):
    def test_no_garment_stretches_more_than_the_skin(self):
        rigs = [Rig(alive(MOTIONS[name]())) for name in CLIPS]
        skin = worst_stretch(next(iter(BODY.values())).model(), rigs)
        for module in CUT_FROM_THE_FIGURE:
            for name, item in importlib.import_module(f"art.wardrobe.items.{module}").ITEMS.items():
                with self.subTest(name):
                    self.assertLess(worst_stretch(item.model(), rigs), skin + LEEWAY)

    def test_every_skirt_ends_above_her_shoes(self):
        for module in ("dresses", "skirts"):
            for name, item in importlib.import_module(f"art.wardrobe.items.{module}").ITEMS.items():
                with self.subTest(name):
                    self.assertGreaterEqual(item.model().positions[:, 1].min(), SHOE_TOPS)


if __name__ == "__main__":
    unittest.main()
