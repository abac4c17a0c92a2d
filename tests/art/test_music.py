"""The game's tunes: each long enough, its own, accepted by the notation's player, and a clean loop at even loudness."""

import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np

from art.kit.music import MUSIC_LOUDNESS, loudness
from art.kit.sound import RATE
from art.shell import music

SEAM_SECONDS = 0.05


class MusicTest(unittest.TestCase):
    def test_every_tune_is_long_enough_and_a_tune_of_its_own(self):
        self.assertEqual(len(music.TUNES), 7)
        melodies = {tune.melody for tune in music.TUNES.values()}
        self.assertEqual(len(melodies), 7)
        for name, tune in music.TUNES.items():
            self.assertGreaterEqual(tune.seconds, 30, name)
            self.assertEqual(len(tune.melody), len(tune.chords), name)

    def test_the_notation_player_takes_every_tune_without_a_warning(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, tune in music.TUNES.items():
                source = Path(folder, "tune.abc")
                source.write_text(music.abc(tune))
                report = subprocess.run(
                    ["abc2midi", source, "-o", Path(folder, "tune.mid")], capture_output=True, text=True, check=True
                ).stdout
                self.assertNotIn("Warning", report, name)
                self.assertNotIn("Error", report, name)

    def test_a_tune_loops_without_a_jump_at_its_seam(self):
        tune = music.TUNES["map_and_home_music_weekend-foray"]
        samples = music.render(tune)
        self.assertEqual(len(samples), round(tune.seconds * RATE))
        self.assertAlmostEqual(loudness(samples), MUSIC_LOUDNESS, places=1)
        seam = round(SEAM_SECONDS * RATE)
        end, start = samples[-seam:], samples[:seam]
        # Across the seam the sound goes on as it does within a stretch of the tune.
        step = np.abs(start[0] - end[-1]).max()
        typical = np.abs(np.diff(samples[: RATE * 2], axis=0)).max()
        self.assertLessEqual(step, typical)


if __name__ == "__main__":
    unittest.main()
