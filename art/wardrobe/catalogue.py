"""Packs the baked items and backdrops into the bundles that the game streams."""

import io
import json
import math
import zipfile
from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw

from art.bake import job
from art.bake.errors import BakeError
from art.wardrobe import records
from art.wardrobe.baked_item import BakedItem, check
from art.wardrobe.item import ICON_SIZE, MODEL_FILE, fitted_icon
from art.wardrobe.skins import SKIN_TONES
from art.wardrobe.tables import CATEGORIES, STYLE_PACKS

ITEM_JOBS = "wardrobe.items.*.item"  # each item is a row of the job `item` of its category's module
BACKDROP_JOBS = "backdrops.photo.picture"
LOW_END_SUFFIX = "_1x"
ICON_SCALE = 1.5  # texels to the UI unit
ICON_GAP = 4


@job(area="streaming", needs=[ITEM_JOBS, BACKDROP_JOBS])
def bundles(out, inputs):
    items = [BakedItem(folder) for name, folder in inputs.items() if fnmatchcase(name, f"{ITEM_JOBS}:*")]
    backdrops = {name.partition(":")[2]: folder for name, folder in inputs.items() if name.startswith(BACKDROP_JOBS)}
    pack(items, backdrops, out / "assetbundles")


def pack(items: list[BakedItem], backdrops: dict[str, Path], root: Path):
    """`backdrops` gives the folder of each backdrop's pictures."""
    check(items)
    # The game puts the basic items on in this order, and needs the face before the lashes and pupils.
    items = sorted(items, key=lambda item: list(CATEGORIES).index(item["category"]))
    _write_record(root / "infos/global_info.infab", records.index(backdrops))
    _write_record(root / f"slots/{records.SLOT_PACK}.infab", records.slot_pack())
    _write_styles(root / "styles", items)
    _write_models(root / "models", items)
    _write_skins(root / "skins")
    _write_backdrops(root / "bgs", backdrops)


def _write_styles(folder, items):
    for name in STYLE_PACKS:
        _write_record(folder / f"{name}.infab", records.style_pack(name, items))
    for atlas in {records.atlas_of(item) for item in items if item.icon}:
        icons = {item.name: Image.open(item.icon) for item in items if records.atlas_of(item) == atlas}
        _write_atlas(folder / f"{atlas}.atlab", icons)


def _write_models(folder, items):
    _write_record(folder / f"{records.MODEL_PACK}.modab", records.model_pack(items))
    for item in items:
        if item.model:
            holder = records.model_holder(item, Path(MODEL_FILE).stem)
            _write_record(folder / f"{item.name}.modab", holder, {MODEL_FILE: item.model.read_bytes()})
        for name, path in item.textures.items():
            settings = {f"{name}.texture.json": json.dumps({"wrap": "repeat"})} if name in item["repeating"] else {}
            _write_bundle(folder / f"{name}.texab", {path.name: path.read_bytes(), **settings})
    for shader in {item.shader for item in items}:
        name = shader.replace("/", "_").replace(" ", "_")
        _write_bundle(folder / f"{name}.matab", {f"{name}.material.json": json.dumps({"shader": shader})})


def _write_skins(folder):
    _write_record(folder / f"{records.SKIN_PACK}.infab", records.skin_pack())
    _write_atlas(folder / f"{records.SKIN_ATLAS}.atlab", {name: _swatch(tone) for name, tone in SKIN_TONES.items()})


def _swatch(tone):
    size = 4 * ICON_SIZE
    picture = Image.new("RGBA", (size, size))
    ImageDraw.Draw(picture).ellipse((0, 0, size - 1, size - 1), fill=tone, outline="white", width=size // 16)
    return fitted_icon(picture)


def _write_backdrops(folder, backdrops):
    for style, names in STYLE_PACKS.items():
        if missing := set(names) - set(backdrops):
            raise BakeError(f"{style}: there is no backdrop named {min(missing)}")
    for name, source in backdrops.items():
        for path in (source / f"{name}.jpg", source / f"{name}{LOW_END_SUFFIX}.jpg"):
            _write_bundle(folder / f"{path.stem}.texab", {path.name: path.read_bytes()})


def _write_atlas(path, icons):
    columns = math.ceil(math.sqrt(len(icons)))
    cell = ICON_SIZE + ICON_GAP
    sheet = Image.new("RGBA", (columns * cell, math.ceil(len(icons) / columns) * cell))
    sprites = {}
    for number, (name, icon) in enumerate(icons.items()):
        corner = (number % columns * cell + ICON_GAP // 2, number // columns * cell + ICON_GAP // 2)
        sheet.paste(icon, corner)
        sprites[name] = {"rect": [*corner, ICON_SIZE, ICON_SIZE]}
    picture = io.BytesIO()
    sheet.save(picture, "PNG")
    atlas = {"texture": path.stem, "scale": ICON_SCALE, "sprites": sprites}
    _write_bundle(path, {f"{path.stem}.atlas.json": json.dumps(atlas), f"{path.stem}.png": picture.getvalue()})


def _write_record(path, record, other_files=None):
    _write_bundle(path, {f"{path.stem}.record.json": json.dumps(record, indent=1), **(other_files or {})})


def _write_bundle(path, files):
    """The first of the files is the main asset."""
    manifest = {"name": path.stem, "main": next(iter(files))}
    path.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(path, "w") as bundle:
        for name, data in {"bundle.json": json.dumps(manifest), **files}.items():
            bundle.writestr(zipfile.ZipInfo(name), data)
