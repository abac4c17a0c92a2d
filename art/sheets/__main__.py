"""Renders the contact sheets with the game's renderer: python3 -m art.sheets [--build build] [--only NAME]."""

import argparse
import json
import os
import random
import struct
import subprocess
import tempfile
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art.kit.mesh import rgba
from art.sheets import framing
from art.sheets.catalogue import Catalogue
from art.sheets.compose import sheet
from art.sheets.outfit import dress, shot_items
from art.ui.palettes import SKIN

ROOT = Path(__file__).resolve().parents[2]
EXPANSION_FILE = "expansion/main.1.org.glimmora.game.obb"
HEROINE = "heroine.glb"
DRESS_UP = ["tops", "dress", "pants", "skirt", "stockings", "shoes", "hair", "hat", "necklace", "earrings", "scarf",
            "glasses", "package"]
MAKE_UP = ["eyeshadow", "eyeline", "eyelash", "eyebrows_shap", "lipstick", "lip_gloss", "pupil", "rouge",
           "facepainting"]
PAINTED = {"eyeshadow", "eyeline", "lipstick", "lip_gloss", "rouge"}
PATTERN, CANVAS = "_PatternTex", "_MainTex"
SLIDER_CHANNELS = 11
TONED_SHADERS = ("Glimmora/Face", "Glimmora/Skin")
TONE = "_Color"
BLINK = "blink"
STRIP_FRAMES = 6
RANDOM_OUTFITS = 20
SEED = 7
DEFAULT_CLIP = "idle"
STANDING = 0.02  # of the default clip, where she stands at ease


def _gltf(data):
    length = struct.unpack("<I", data[12:16])[0]
    return json.loads(data[20 : 20 + length])


def face_channels(catalogue):
    """The face's morph channels by number: the sliders' first, then blinking and the expressions."""
    face = catalogue.in_category("face")[0]
    with zipfile.ZipFile(catalogue.root / f"models/{face.asset['name']}.modab") as bundle:
        gltf = _gltf(bundle.read("mesh.glb"))
    return gltf["meshes"][0]["extras"]["targetNames"]


def clips(share: Path):
    """The heroine's clips and their lengths, in the order of her model."""
    with zipfile.ZipFile(share / EXPANSION_FILE) as expansion:
        gltf = _gltf(expansion.read(HEROINE))
    lengths = {}
    for animation in gltf.get("animations", []):
        ends = [gltf["accessors"][sampler["input"]]["max"][0] for sampler in animation["samplers"]]
        lengths[animation["name"]] = max(ends)
    return lengths


class Shots:
    """Collects the shots of all sheets, then renders them in a few processes."""

    def __init__(self, catalogue, folder: Path):
        self.catalogue = catalogue
        self.folder = folder
        self.shots = []

    def add(self, name, worn=(), skin=None, view=framing.WHOLE, tone=None, **extra):
        """`tone` is a colour of the skin slider, which the face and the body take in place of the skin's."""
        entries = dress(self.catalogue, worn)
        items = shot_items(self.catalogue, entries, skin)
        for item in items:
            if tone and item["shader"] in TONED_SHADERS:
                item["colors"][TONE] = [*rgba(tone)[:3], 1]
        for entry in entries:
            if entry.category in PAINTED:
                face = next(item for item in items if item["shader"] == entry.material["shaderName"])
                face["textures"][CANVAS] = face["textures"].pop(PATTERN)
                face["premultiplied"] = {CANVAS: True}
        file = self.folder / f"{name}.png"
        pose = {"clip": DEFAULT_CLIP, "time": STANDING}
        self.shots.append({"file": str(file), "items": items, "camera": view.camera(), "yaw": view.yaw, **pose, **extra})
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


def face_sheet(shots, catalogue):
    channels = face_channels(catalogue)
    tones = {"lightest": SKIN[0], "basic": None, "deepest": SKIN[-1]}
    rows = [
        ("skin", [
            (shots.add(f"face_{label}_{state}", view=framing.FACE, tone=tone, morphs={BLINK: closed}), f"{label} {state}")
            for label, tone in tones.items() for state, closed in (("open", 0), ("closed", 1))
        ]),
        ("skins", [
            (shots.add(f"face_{skin}", skin=skin, view=framing.FACE), skin) for skin in catalogue.skins
        ]),
        ("expressions", [
            (shots.add(f"face_{morph}", view=framing.FACE, morphs={morph: 1}), morph)
            for morph in ("smile", "mouth_open", "pout", "sad", "brows_up", "wink")
        ]),
    ]
    for first in range(0, SLIDER_CHANNELS, 3):
        row = []
        for channel in range(first, min(first + 3, SLIDER_CHANNELS)):
            for end in (0, 1):
                row.append((shots.add(f"face_slider{channel}_{end}", view=framing.FACE, morphs={channels[channel]: end}),
                            f"{channel} {channels[channel]} at {end}"))
        rows.append(("sliders", row))
    return "The face", rows


def items_sheet(shots, catalogue, categories, tone=None):
    rows = []
    for category in categories:
        view = framing.CATEGORY_VIEWS.get(category, framing.WHOLE)
        row = [(shots.add(f"item_{entry.name}", [entry.name], view=view), entry.name)
               for entry in catalogue.in_category(category)]
        if tone and category in PAINTED:
            row += [(shots.add(f"item_{entry.name}_deep", [entry.name], view=view, tone=tone), "deepest skin")
                    for entry in catalogue.in_category(category)[:2]]
        if row:
            rows.append((category, row))
    return "Every item worn", rows


def clips_sheet(shots, share):
    rows = []
    for name, length in clips(share).items():
        times = [step / (STRIP_FRAMES - 1) for step in range(STRIP_FRAMES)]
        row = [(shots.add(f"clip_{name}_{step}", view=framing.WHOLE_TURNED, clip=name, time=time),
                f"{time * length:.1f} s") for step, time in enumerate(times)]
        rows.append((name, row))
    return "Every clip", rows


def hats_sheet(shots, catalogue):
    hairs = catalogue.in_category("hair")
    rows = []
    for hat in catalogue.in_category("hat"):
        row = []
        for hair in hairs:
            for view in (framing.HEAD, framing.HEAD_BACK):
                tile = f"hat_{hat.name}_{hair.name}_{view.yaw:.0f}"
                row.append((shots.add(tile, [hair.name, hat.name], view=view), hair.name.removeprefix("hair_")))
        rows.append((hat.name, row))
    return "Each hat on each hair", rows


def random_outfit(catalogue, draw):
    names = []
    for category in DRESS_UP:
        entries = catalogue.in_category(category)
        if entries and draw.random() >= catalogue.categories[category]["optionalProbability"]:
            names.append(draw.choice(entries).name)
    return names


def outfits_sheet(shots, catalogue):
    draw = random.Random(SEED)
    tiles = []
    for number in range(RANDOM_OUTFITS):
        skin = draw.choice(catalogue.skins)
        tiles.append((shots.add(f"outfit_{number}", random_outfit(catalogue, draw), skin, framing.WHOLE), skin))
    return "Twenty random outfits", [("", tiles[start : start + 5]) for start in range(0, len(tiles), 5)]


SHEETS = {
    "face": ((360, 400), lambda shots, catalogue, share: face_sheet(shots, catalogue)),
    "wardrobe": ((240, 320), lambda shots, catalogue, share: items_sheet(shots, catalogue, DRESS_UP)),
    "makeup": ((300, 320), lambda shots, catalogue, share: items_sheet(shots, catalogue, MAKE_UP, SKIN[-1])),
    "hats": ((220, 240), lambda shots, catalogue, share: hats_sheet(shots, catalogue)),
    "clips": ((180, 300), lambda shots, catalogue, share: clips_sheet(shots, share)),
    "outfits": ((260, 420), lambda shots, catalogue, share: outfits_sheet(shots, catalogue)),
}


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art.sheets", description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--only", action="append", choices=list(SHEETS))
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count()))
    options = parser.parse_args()
    share = options.build.resolve() / "share" / "glimmora"
    program = options.build.resolve() / "bin" / "glimmora-sheets"
    catalogue = Catalogue(share)
    out = options.build.resolve() / "sheets"
    for name in options.only or SHEETS:
        size, make = SHEETS[name]
        shots = Shots(catalogue, out / "tiles" / name)
        shots.folder.mkdir(parents=True, exist_ok=True)
        title, rows = make(shots, catalogue, share)
        shots.render(program, share, size, options.jobs)
        print(sheet(title, rows, out / f"{name}.png"))


if __name__ == "__main__":
    main()
