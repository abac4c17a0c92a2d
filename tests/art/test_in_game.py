"""The game itself takes the catalogue: on its first scene switch the dressing engine links it and dresses the
heroine in her basic outfit, with no warning and no fault."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("GLIMMORA_BUILD", ROOT / "build"))
PLAYTEST = BUILD / "bin" / "glimmora-playtest"
TO_THE_MAP = "wait 3\npress Main_Start\nuntil scene Map\nuntil log \"Basic Model is Ready.\"\n"
WARNING = " W "
# Lines that the start-up always logs as warnings, and that say nothing of the catalogue.
HARMLESS = ("SystemInfo.operatingSystem", "NIMBO resumed with state")


@unittest.skipUnless(PLAYTEST.is_file() and (BUILD / "share/glimmora/streaming").is_dir(), "the game has not been built")
class InGameTest(unittest.TestCase):
    def test_the_dressing_engine_dresses_the_heroine_from_the_catalogue(self):
        with tempfile.NamedTemporaryFile("w", suffix=".play") as script:
            script.write(TO_THE_MAP)
            script.flush()
            run = subprocess.run([str(PLAYTEST), script.name], capture_output=True, text=True, timeout=300)
        log = run.stdout + run.stderr
        self.assertEqual(run.returncode, 0, log)
        self.assertIn("Basic Data is Ready.", log)
        warnings = [line for line in log.splitlines() if WARNING in line and not any(h in line for h in HARMLESS)]
        self.assertEqual(warnings, [])


if __name__ == "__main__":
    unittest.main()
