"""Reads baked items back, and checks that together they make a sound catalogue."""

import json
from pathlib import Path

from art.bake.errors import BakeError
from art.wardrobe.item import DESCRIPTION_FILE, ICON_FILE, MODEL_FILE, TEXTURE_FOLDER
from art.wardrobe.skins import SKIN_TONES
from art.wardrobe.tables import CATEGORIES, SLOTS, STYLE_PACKS

PARALLEL_PROPERTY_LISTS = [
    ("texturePropertys", "textures"),
    ("texturePropertys", "textureAnisoLevels"),
    ("colorePropertys", "coloreValues"),
    ("floatPropertys", "floatValues"),
]


class BakedItem:
    """The folder that `bake_item` wrote."""

    def __init__(self, folder: Path):
        self.description = json.loads((folder / DESCRIPTION_FILE).read_text())
        self.name = self["name"]
        self.shader = self["material"]["shaderName"]
        self.model = None if self["wornOn"] else folder / MODEL_FILE
        self.icon = folder / ICON_FILE if self["hasIcon"] else None
        self.property_sets = [self["material"]["commonPropertyInfo"], *self["material"]["skinPropertyInfos"]]
        names = [name for properties in self.property_sets for name in properties["textures"]]
        self.textures = {name: folder / TEXTURE_FOLDER / f"{name}.png" for name in names}

    def __getitem__(self, key):
        return self.description[key]


def check(items: list[BakedItem]):
    """Stops the bake with every fault that there is, each under its item's name."""
    by_name = {item.name: item for item in items}
    faults = [f"{item.name}: two items have this name" for item in items if by_name[item.name] is not item]
    pictures = {}
    for item in items:
        found = [*_broken_links(item, by_name), *_unequal_lists(item), *_file_faults(item, pictures)]
        faults += [f"{item.name}: {fault}" for fault in found]
    if faults:
        raise BakeError("\n".join(faults))


def _broken_links(item, by_name):
    links = [
        ("category", [item["category"]], CATEGORIES),
        ("style pack", [item["pack"]], STYLE_PACKS),
        ("slot", [item["slot"]] if item["slot"] else [], SLOTS),
        ("skin", item["material"]["skinNames"], SKIN_TONES),
        ("item", item["offsets"], by_name),
    ]
    for kind, names, known in links:
        yield from (f"there is no {kind} named {name}" for name in names if name not in known)
    if item["wornOn"]:
        host = by_name.get(item["wornOn"])
        if host is None or host.model is None:
            yield f"there is no model named {item['wornOn']} to wear it on"
        elif host.shader != item.shader:
            yield f"its shader is not that of {host.name}"


def _unequal_lists(item):
    pairs = [(item["material"], "skinNames", "skinPropertyInfos")]
    pairs += [(properties, *names) for properties in item.property_sets for names in PARALLEL_PROPERTY_LISTS]
    for record, first, second in pairs:
        if len(record[first]) != len(record[second]):
            yield f"{first} and {second} differ in length"


def _file_faults(item, pictures):
    """`pictures` gathers the textures seen so far."""
    for path in filter(None, [item.model, item.icon, *item.textures.values()]):
        if not path.is_file():
            yield f"{path.name} is missing"
    if item.model and not item["bones"]:
        yield "its model follows no bone"
    for name, path in item.textures.items():
        if path.is_file() and pictures.setdefault(name, path).read_bytes() != path.read_bytes():
            yield f"another texture is also named {name}"
