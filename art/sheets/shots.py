"""The shots of a sheet: a dressed and posed heroine each, and the renderer that draws them."""

import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art.kit.mesh import rgba
from art.sheets import framing
from art.sheets.outfit import dress, shot_items

PAINTED = {"eyeshadow", "eyeline", "lipstick", "lip_gloss", "rouge"}
PATTERN, CANVAS = "_PatternTex", "_MainTex"
FACE_SHADER = "Glimmora/Face"
TONED_SHADERS = (FACE_SHADER, "Glimmora/Skin")
TONE = "_Color"
DYE = "_Discolor"
DYES = {"Glimmora/Hair": "_Graycolor"}
DEFAULT_CLIP = "idle"
STANDING = 0.02  # of the default clip, where she stands at ease
SHADOW = "Character/shadow"


class Shots:
    """Collects the shots of all sheets, then renders them in a few processes."""

    def __init__(self, catalogue, folder: Path):
        self.catalogue = catalogue
        self.folder = folder
        self.shots = []

    def add(self, name, worn=(), skin=None, view=framing.WHOLE, tone=None, dye=None, canvases=None, **extra):
        """`tone` is a colour of the skin slider, which the face and the body take in place of the skin's; `dye` one
        of the colour slider, which the last item takes; `canvases` pictures for the face's canvas slots."""
        entries = dress(self.catalogue, worn)
        items = shot_items(self.catalogue, entries, skin)
        face = next(item for item in items if item["shader"] == FACE_SHADER)
        face["textures"].update({slot: str(path) for slot, path in (canvases or {}).items()})
        if dye:
            dyed = next(item for item in items if item["name"] == worn[-1])
            dyed["colors"][DYES.get(dyed["shader"], DYE)] = [*rgba(dye)[:3], 1]
        for item in items:
            if tone and item["shader"] in TONED_SHADERS:
                item["colors"][TONE] = [*rgba(tone)[:3], 1]
        # A paint item shows as if it had been painted all over its pattern.
        for entry in entries:
            if entry.category in PAINTED:
                face = next(item for item in items if item["shader"] == entry.material["shaderName"])
                face["textures"][CANVAS] = face["textures"].pop(PATTERN)
                face["premultiplied"] = {CANVAS: True}
        file = self.folder / f"{name}.png"
        pose = {"clip": DEFAULT_CLIP, "time": STANDING, "attach": [SHADOW]}
        placed = {"camera": view.camera(), "yaw": view.yaw}
        self.shots.append({"file": str(file), "items": items, **placed, **pose, **extra})
        return file

    def render(self, program: Path, share: Path, size, workers):
        chunks = [self.shots[start::workers] for start in range(workers)]

        def run(chunk):
            plan = {"share": str(share), "width": size[0], "height": size[1], "shots": chunk}
            with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as file:
                json.dump(plan, file)
            try:
                environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen"}
                subprocess.run([str(program), file.name], check=True, env=environment)
            finally:
                os.unlink(file.name)

        with ThreadPoolExecutor(workers) as pool:
            list(pool.map(run, [chunk for chunk in chunks if chunk]))
        self.shots = []
