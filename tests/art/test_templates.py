"""The heroine's templates load in the game's engine, and a dressed heroine shows in its renderer."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from art.sheets import framing
from art.sheets.catalogue import Catalogue
from art.sheets.outfit import dress, shot_items

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("GLIMMORA_BUILD", ROOT / "build"))
SHARE = BUILD / "share" / "glimmora"
PROGRAM = BUILD / "bin" / "glimmora-sheets"
TEMPLATES = ROOT / "content" / "heroine" / "Character"
CHARACTERS = ("heroine", "doll", "rival")
BACKGROUND = (255, 237, 245)


@unittest.skipUnless(PROGRAM.is_file() and (SHARE / "streaming").is_dir(), "the sheets' renderer has not been built")
class TemplatesTest(unittest.TestCase):
    def test_every_character_dresses_and_takes_every_attachment(self):
        catalogue = Catalogue(SHARE)
        items = shot_items(catalogue, dress(catalogue, ["hat_crown", "glasses_round"]))
        attachments = [f"Character/{path.stem}" for path in sorted(TEMPLATES.glob("*.json"))]
        attachments = [name for name in attachments if name.rpartition("/")[2] not in CHARACTERS]
        with tempfile.TemporaryDirectory() as folder:
            shots = [
                {"file": f"{folder}/{name}.png", "template": f"Character/{name}", "items": items,
                 "attach": attachments, "camera": framing.WHOLE.camera(), "clip": "idle",
                 "background": [channel / 255 for channel in BACKGROUND]}
                for name in CHARACTERS
            ]
            plan = Path(folder) / "shots.json"
            plan.write_text(json.dumps({"share": str(SHARE), "width": 80, "height": 120, "shots": shots}))
            run = subprocess.run([str(PROGRAM), str(plan)], capture_output=True, text=True,
                                 env={**os.environ, "SDL_VIDEODRIVER": "offscreen"})
            self.assertEqual(run.returncode, 0, run.stderr)
            for name in CHARACTERS:
                picture = Image.open(f"{folder}/{name}.png").convert("RGB")
                self.assertEqual(picture.getpixel((2, 2)), BACKGROUND)
                for row in range(20, 100, 10):
                    shown = {picture.getpixel((column, row)) for column in range(28, 52)}
                    self.assertNotEqual(shown, {BACKGROUND}, f"{name} is missing at row {row}")


if __name__ == "__main__":
    unittest.main()
