"""What each sheet shows."""

import json
import random
import struct
import zipfile
from functools import partial

from art.sheets import framing, spa
from art.sheets.shots import PAINTED
from art.ui.palettes import FABRIC, HAIR, SKIN

EXPANSION_FILE = "expansion/main.1.org.glimmora.game.obb"
HEROINE = "heroine.glb"
DRESS_UP = ["tops", "dress", "pants", "skirt", "stockings", "shoes", "hair", "hat", "necklace", "earrings", "scarf",
            "glasses", "package"]
MAKE_UP = ["eyeshadow", "eyeline", "eyelash", "eyebrows_shap", "lipstick", "lip_gloss", "pupil", "rouge",
           "facepainting"]
OUTER_WEAR = {"tops", "dress", "pants", "skirt"}
SLIDER_CHANNELS = 11
RECOLOURABLE = ["tops", "dress", "pants", "skirt", "stockings", "shoes", "hair", "hat"]
BLINK = "blink"
STRIP_FRAMES = 6
FACE_CARE = "SPA"  # the clips of the spa and the make-up table, which are seen close up
RANDOM_OUTFITS = 20
SEED = 7
SIDE_CATEGORIES = ["hair", "dress", "tops", "pants", "skirt", "stockings", "shoes", "scarf", "package"]
SIDE_YAWS = (60, 90)
DRESSED_OUTFITS = {
    "a gown": ["dress_princess", "shoes_crystal", "bag_handbag", "hair_ballet_bun"],
    "a tutu": ["top_sequins", "skirt_tutu", "tights_stars", "shoes_ballet", "hair_twin_tails"],
    "trousers": ["top_cardigan", "pants_jeans", "boots_rain", "bag_kitten", "scarf_woolly", "hair_ponytail"],
    "a maxi skirt": ["top_flounce", "skirt_maxi", "boots_stage", "bag_basket", "hair_braids"],
}


def _gltf(data):
    length = struct.unpack("<I", data[12:16])[0]
    return json.loads(data[20 : 20 + length])


def face_channels(catalogue):
    """The face's morph channels by number: the sliders' first, then blinking and the expressions."""
    face = catalogue.in_category("face")[0]
    with zipfile.ZipFile(catalogue.root / f"models/{face.asset['name']}.modab") as bundle:
        gltf = _gltf(bundle.read("mesh.glb"))
    return gltf["meshes"][0]["extras"]["targetNames"]


def clips(catalogue):
    """The heroine's clips and their lengths, in the order of her model."""
    with zipfile.ZipFile(catalogue.share / EXPANSION_FILE) as expansion:
        gltf = _gltf(expansion.read(HEROINE))
    lengths = {}
    for animation in gltf.get("animations", []):
        ends = [gltf["accessors"][sampler["input"]]["max"][0] for sampler in animation["samplers"]]
        lengths[animation["name"]] = max(ends)
    return lengths


def _face(shots, name, label, **details):
    return shots.add(f"face_{name}", view=framing.FACE, **details), label


def face_sheet(shots, catalogue):
    channels = face_channels(catalogue)
    canvases = spa.canvases(catalogue.share, shots.folder)
    tones = {"lightest": SKIN[0], "basic": None, "deepest": SKIN[-1]}
    eyes = {"open": 0, "closed": 1}
    spa_states = {"blemished": ("_MainTex", canvases["blemished"]), "masked": ("_DetailTex1", canvases["masked"])}
    spa_tones = {"basic": None, "deepest": SKIN[-1]}
    expressions = ("smile", "mouth_open", "pout", "sad", "brows_up", "wink")
    rows = [
        ("skin", [
            _face(shots, f"{label}_{state}", f"{label} {state}", tone=tone, morphs={BLINK: closed})
            for label, tone in tones.items() for state, closed in eyes.items()
        ]),
        ("skins", [_face(shots, skin, skin, skin=skin) for skin in catalogue.skins]),
        ("spa", [
            _face(shots, f"spa_{state}_{label}", f"{state}, {label}", tone=tone, canvases={slot: canvas})
            for state, (slot, canvas) in spa_states.items() for label, tone in spa_tones.items()
        ]),
        ("expressions", [_face(shots, morph, morph, morphs={morph: 1}) for morph in expressions]),
    ]
    ends = [(channel, channels[channel], end) for channel in range(SLIDER_CHANNELS) for end in (0, 1)]
    sliders = [
        _face(shots, f"slider{channel}_{end}", f"{channel} {name} at {end}", morphs={name: end})
        for channel, name, end in ends
    ]
    rows += [("sliders", sliders[start : start + 6]) for start in range(0, len(sliders), 6)]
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


def sides_sheet(shots, catalogue):
    """Hair and garments seen from the side, where a lock or a hem that pokes through, floats or folds shows."""
    rows = []
    for category in SIDE_CATEGORIES:
        view = framing.CATEGORY_VIEWS.get(category, framing.WHOLE)
        row = []
        for entry in catalogue.in_category(category):
            for yaw in SIDE_YAWS:
                tile = f"side_{entry.name}_{yaw}"
                row.append((shots.add(tile, [entry.name], view=view._replace(yaw=yaw)), f"{entry.name} {yaw}°"))
        rows += [(category, row[start : start + 8]) for start in range(0, len(row), 8)]
    return "From the side", rows


def recolour_sheet(shots, catalogue):
    rows = []
    for category in RECOLOURABLE:
        view = framing.CATEGORY_VIEWS.get(category, framing.WHOLE)
        palette = HAIR if category == "hair" else FABRIC
        for entry in catalogue.in_category(category)[:2]:
            row = [(shots.add(f"dye_{entry.name}", [entry.name], view=view), "as made")]
            for dye in (palette[1], palette[5], palette[9], palette[-2]):
                row.append((shots.add(f"dye_{entry.name}_{dye[1:]}", [entry.name], view=view, dye=dye), dye))
            rows.append((entry.name, row))
    return "Recoloured", rows


def _strip(shots, name, length, worn=(), tile=""):
    times = [step / (STRIP_FRAMES - 1) for step in range(STRIP_FRAMES)]
    view = framing.CLOSE_UP if name.startswith(FACE_CARE) else framing.WHOLE_TURNED
    return [(shots.add(f"clip_{name}{tile}_{step}", worn, view=view, clip=name, time=time), f"{time * length:.1f} s")
            for step, time in enumerate(times)]


def clips_sheet(shots, catalogue):
    return "Every clip", [(name, _strip(shots, name, length)) for name, length in clips(catalogue).items()]


def dressed_clips_sheet(shots, catalogue):
    """Every clip in outfits that move differently: skirts long and short, trousers, boots and bags."""
    rows = []
    for name, length in clips(catalogue).items():
        for label, worn in DRESSED_OUTFITS.items():
            rows.append((f"{name} in {label}", _strip(shots, name, length, worn, f"_{label.replace(' ', '_')}")))
    return "Every clip in other outfits", rows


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


def staging_sheet(shots, catalogue):
    """As the game's rooms show her: whole in the dressing room, close up in the others."""
    rooms = [
        ("dressing room", "lumo_dress_up_bg", framing.ROOM, ["dress_party", "hair_ponytail"], "dress_002", 0.45),
        ("character room", "role_part_setting_bg", framing.PORTRAIT, [], "idle", 0.3),
        ("make-up", "lumo_make_up_bg_back", framing.PORTRAIT, ["hair_bob", "eyeshadow_lilac"], "SPA_001", 0.4),
        ("spa", "lumo_spa_bg", framing.PORTRAIT, ["hair_ballet_bun"], "SPA_006", 0.5),
    ]
    tiles = [
        (shots.add(f"room_{number}", worn, view=view, clip=clip, time=time, backdrop={"texture": backdrop}), label)
        for number, (label, backdrop, view, worn, clip, time) in enumerate(rooms)
    ]
    return "In the rooms", [("", tiles[:2]), ("", tiles[2:])]


def random_outfit(catalogue, draw):
    """A dress, or a top with trousers or a skirt, and from every other category unless it is left out."""
    def pick(category):
        return draw.choice(catalogue.in_category(category)).name

    wears_dress = draw.random() >= catalogue.categories["dress"]["optionalProbability"]
    names = [pick("dress")] if wears_dress else [pick("tops"), pick(draw.choice(["pants", "skirt"]))]
    for category in DRESS_UP:
        if category not in OUTER_WEAR and draw.random() >= catalogue.categories[category]["optionalProbability"]:
            names.append(pick(category))
    return names


def outfits_sheet(shots, catalogue):
    draw = random.Random(SEED)
    tiles = []
    for number in range(RANDOM_OUTFITS):
        skin = draw.choice(catalogue.skins)
        tiles.append((shots.add(f"outfit_{number}", random_outfit(catalogue, draw), skin, framing.WHOLE), skin))
    return "Twenty random outfits", [("", tiles[start : start + 5]) for start in range(0, len(tiles), 5)]


# Each sheet's tile size, and what it shows.
SHEETS = {
    "face": ((360, 400), face_sheet),
    "wardrobe": ((240, 320), partial(items_sheet, categories=DRESS_UP)),
    "makeup": ((300, 320), partial(items_sheet, categories=MAKE_UP, tone=SKIN[-1])),
    "sides": ((200, 260), sides_sheet),
    "recolour": ((200, 260), recolour_sheet),
    "hats": ((220, 240), hats_sheet),
    "clips": ((220, 300), clips_sheet),
    "dressed_clips": ((220, 300), dressed_clips_sheet),
    "staging": ((683, 384), staging_sheet),
    "outfits": ((260, 420), outfits_sheet),
}
