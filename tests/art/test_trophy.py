"""The winner holds the trophy from the moment she takes it to the end of the ceremony, her fingers closed round it."""

import unittest

import numpy as np

from art.contest import trophy
from art.heroine import skeleton
from art.heroine.model import MOTIONS
from art.heroine.motion import alive
from art.heroine.rig import FRAME_RATE, Rig

TAKEN = 1.05  # seconds into the ceremony, when her hands have come round it
# In thousandths of a unit from the stem's middle to the middle of a hand's knuckles, and from its axis to the middle
# joints of the fingers: both hands about the stem, or one round it.
BOTH_HANDS, BOTH_FINGERS = 25, 14
ONE_HAND, ONE_HAND_FINGERS = 16, 20
THROUGH_THE_STEM = 6  # the stem's radius where she holds it, and a little: a joint nearer its axis is inside it


class TrophyTest(unittest.TestCase):
    def test_her_fingers_close_round_the_trophy_once_she_has_taken_it(self):
        cup = next(track for track in trophy.ceremony().tracks if track.node == "cup")
        rig = Rig(alive(MOTIONS["award_001"]()))
        for time, place in zip(cup.times, np.asarray(cup.values) * 1000):
            if time < TAKEN:
                continue
            frame = min(round(time * FRAME_RATE), len(rig.frames.turn) - 1)
            hands = []
            for side in (" R ", " L "):
                knuckles, joints = (
                    np.array([rig.places[bone.replace(" R ", side)][frame] for bone in bones])
                    for bones in zip(*skeleton.FINGERS[1:])
                )
                to_axis = np.hypot(*(np.r_[knuckles, joints] - place)[:, [0, 2]].T)
                hands.append((np.linalg.norm(knuckles.mean(axis=0) - place), to_axis[len(knuckles) :].max(), to_axis))
            both = all(knuckles < BOTH_HANDS and fingers < BOTH_FINGERS for knuckles, fingers, _ in hands)
            holding = [hand for hand in hands if hand[0] < ONE_HAND and hand[1] < ONE_HAND_FINGERS]
            with self.subTest(time=round(time, 2)):
                self.assertTrue(both or holding, [hand[:2] for hand in hands])
                for _, _, to_axis in hands if both else holding:
                    self.assertGreater(to_axis.min(), THROUGH_THE_STEM)


if __name__ == "__main__":
    unittest.main()
