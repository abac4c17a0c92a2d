"""The heroine's clips: every one that the game plays is there, long enough, alive; her feet keep to the ground and,
beside the rivals, her hands to her side."""

import unittest

import numpy as np

from art.head.expression import SLIDERS
from art.heroine import skeleton
from art.heroine.clips import show, walk
from art.heroine.model import MOTIONS
from art.heroine.motion import alive, clip, frame_times
from art.heroine.rig import Rig
from art.redcarpet import limousine

PLAYED = (
    "idle dress_001 dress_002 dress_003 dress_004 dress_005 SPA_001 SPA_002 SPA_003 SPA_004 SPA_005 SPA_006 SPA_007 "
    "SPA_008 SPAOperation_001 SPAOperation_002 SPAOperation_003 SPAOperation_004 SPAOperation_005 SPAOperation_006 "
    "SPAOperation_007 SPAOperation_008 SPAOperation_0001 SPAOperation_0002 SPAOperation_0003 Walk_001 "
    "carpetPOSS_001 carpetPOSS_002 carpetPOSS_003 carpetPOSS_004 carpetPOSS_005 carpetPOSS_006 carpetShow_001 "
    "Signature_001 Signature_002 award_001 award_0010 award_0011"
).split()
# The shortest that the scenes wait for, in seconds.
AT_LEAST = {
    **{f"carpetPOSS_00{number}": 3.6 for number in range(1, 7)},
    "carpetShow_001": 8,
    "award_001": 9.5,
}
AGENT_SPEED = 450  # thousandths of a unit a second
# What she plays on the contest's stage, with the next girl 350 thousandths to each side.
BESIDE_OTHERS = [f"carpetPOSS_00{number}" for number in range(1, 7)] + "award_001 award_0010 award_0011 SPA_008".split()
HALF_THE_GAP = 175
# What she plays in the boutique, whose colour slider stands 265 thousandths from her middle at 4:3.
IN_THE_BOUTIQUE = "idle dress_001 dress_002 dress_003 dress_004 dress_005".split()
CLEAR_OF_THE_SLIDER = 220
SHOULDERS = 504
CROWN_ABOVE_HEAD_BONE = 125  # thousandths, with her hair
HEAD_BEHIND_HEAD_BONE = 60
SHIN_SEEN = 0.8  # the share of the way from knee to ankle that shows above a shoe


def length(motion):
    return max(max(track.times) for track in motion.tracks)


class ClipsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.clips = {name: clip(name, motion()) for name, motion in MOTIONS.items()}

    def test_every_clip_that_the_game_plays_is_there_and_the_default_comes_first(self):
        self.assertEqual(set(PLAYED) - set(self.clips), set())
        self.assertEqual(next(iter(self.clips)), "idle")

    def test_clips_last_as_long_as_the_scenes_wait(self):
        for name, seconds in AT_LEAST.items():
            self.assertGreaterEqual(length(self.clips[name]), seconds, name)

    def test_no_clip_drives_a_slider_loops_or_stands_still(self):
        for name, motion in self.clips.items():
            with self.subTest(name):
                self.assertEqual(set(motion.morphs) & set(SLIDERS), set())
                self.assertFalse(motion.loop)
                self.assertIn("blink", motion.morphs)
                moving = [track for track in motion.tracks if len(track.times) > 2]
                self.assertGreaterEqual(len(moving), 3)

    def check_fingertips(self, names, check):
        """Runs the check on the places of each fingertip over each clip."""
        tips = [tip for _, tip in skeleton.FINGERS]
        tips += [tip.replace(" R ", " L ") for tip in tips]
        for name in names:
            rig = Rig(alive(MOTIONS[name]()))
            for tip in tips:
                with self.subTest(name, tip=tip):
                    check(rig.places[tip])

    def test_beside_the_others_her_hands_keep_to_her_half_of_the_gap(self):
        def within_half_the_gap(places):
            low = places[:, 1] < SHOULDERS
            self.assertLessEqual(np.abs(places[low, 0]).max(initial=0), HALF_THE_GAP)

        self.check_fingertips(BESIDE_OTHERS, within_half_the_gap)

    def test_in_the_boutique_her_hands_keep_clear_of_the_colour_slider_however_she_turns(self):
        def clear_of_the_slider(places):
            self.assertLessEqual(np.hypot(*places[:, [0, 2]].T).max(), CLEAR_OF_THE_SLIDER)

        self.check_fingertips(IN_THE_BOUTIQUE, clear_of_the_slider)

    def test_a_planted_foot_keeps_still_at_the_agents_speed(self):
        times = frame_times(walk.CYCLES * walk.CYCLE_SECONDS)
        rig = Rig(walk.walk())
        phase = (times / walk.CYCLE_SECONDS) % 1
        for toe, lead in ((skeleton.TOE, 0), (skeleton.TOE.replace(" R ", " L "), 0.5)):
            steps = times / walk.CYCLE_SECONDS + lead
            on_ball = (steps % 1 > 0.15) & (steps % 1 < walk.STANCE - 0.02)
            ground = rig.places[toe][:, 2] + AGENT_SPEED * times
            for step in range(1, walk.CYCLES):
                chosen = on_ball & (np.floor(steps) == step)
                self.assertLess(np.ptp(ground[chosen]), 0.5, f"{toe} slides in step {step}")

    def test_she_steps_out_of_the_limousines_cabin_under_its_roof(self):
        """The arrival stands her at the origin, facing the carpet, with the car's doorway behind her."""
        rig = Rig(show.leave_the_car())
        door = (limousine.LANE + limousine.SIDE) / skeleton.MILLI
        sill, lintel, roof = (height / skeleton.MILLI for height in (limousine.SILL, limousine.LINTEL, limousine.ROOF))
        for toe in (skeleton.TOE, skeleton.TOE.replace(" R ", " L ")):
            self.assertLess(rig.places[toe][0, 2], door)
            self.assertGreater(rig.places[toe][0, 1], sill - 10)
        head = rig.places[skeleton.HEAD]
        crown = head[:, 1] + CROWN_ABOVE_HEAD_BONE
        inside = head[:, 2] < door
        self.assertTrue(inside[0])
        self.assertLess(crown[inside].max(), roof)
        passing = inside | (head[:, 2] < door + HEAD_BEHIND_HEAD_BONE)
        self.assertLess(crown[passing & ~inside].max(), lintel)
        self.assertFalse(inside[-1])
        # No shin passes behind the car's flank below its sill, where the camera would lose it.
        for side in (" R ", " L "):
            knee, ankle = (rig.places[bone.replace(" R ", side)] for bone in (skeleton.CALF, skeleton.FOOT))
            shin = np.array([knee + (ankle - knee) * share for share in np.linspace(0, SHIN_SEEN, 5)])
            hidden = (shin[..., 2] < door) & (shin[..., 1] < sill)
            self.assertFalse(hidden.any(), f"{side.strip()} shin at frames {np.nonzero(hidden.any(axis=0))[0]}")


if __name__ == "__main__":
    unittest.main()
