"""The winner holds the trophy from the moment she takes it to the end of the ceremony."""

import unittest

import numpy as np

from art.contest import trophy
from art.heroine import skeleton
from art.heroine.model import MOTIONS
from art.heroine.motion import alive
from art.heroine.rig import FRAME_RATE, Rig

TAKEN = 1.05  # seconds into the ceremony, when her hands have come round it
# In thousandths of a unit from the middle of its stem to the middle of her knuckles: both hands about the cup, or one
# round its stem.
BOTH_HANDS, ONE_HAND = 40, 30


class TrophyTest(unittest.TestCase):
    def test_a_hand_holds_the_trophy_once_she_has_taken_it(self):
        cup = next(track for track in trophy.ceremony().tracks if track.node == "cup")
        rig = Rig(alive(MOTIONS["award_001"]()))
        hands = [[base.replace(" R ", side) for base, _ in skeleton.FINGERS] for side in (" R ", " L ")]
        for time, place in zip(cup.times, np.asarray(cup.values) * 1000):
            if time < TAKEN:
                continue
            frame = min(round(time * FRAME_RATE), len(rig.frames.turn) - 1)
            right, left = (np.linalg.norm(np.mean([rig.places[b][frame] for b in hand], axis=0) - place) for hand in hands)
            with self.subTest(time=round(time, 2)):
                self.assertTrue(max(right, left) < BOTH_HANDS or min(right, left) < ONE_HAND, (right, left))


if __name__ == "__main__":
    unittest.main()
