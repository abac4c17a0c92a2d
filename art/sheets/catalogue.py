"""The catalogue as the build packed it, read back from its bundles."""

import json
import zipfile
from dataclasses import dataclass, field
from pathlib import Path

BUNDLES = "streaming/assetbundles"


def read_record(path: Path):
    with zipfile.ZipFile(path) as bundle:
        manifest = json.loads(bundle.read("bundle.json"))
        return json.loads(bundle.read(manifest["main"]))


@dataclass
class Entry:
    """One style item with what the dressing needs of its model pack and slot."""

    name: str
    category: str
    basic: bool
    asset: dict
    material: dict
    slot: list[int] | None  # layer bytes per body part
    bones: list[str] = field(default_factory=list)

    @property
    def additional(self):
        return self.asset["isAdditional"]


class Catalogue:
    def __init__(self, share: Path):
        self.share = share
        self.root = share / BUNDLES
        index = read_record(self.root / "infos/global_info.infab")
        self.categories = {category["name"]: category for category in index["categoryInfos"]}
        slots = {}
        for pack in index["slotPackInfos"]:
            for slot in read_record(self.root / f"slots/{pack['path']}.infab")["items"]:
                slots[slot["name"]] = slot["slotLayerMaskCodes"]
        models = {}
        for pack in index["modelPackInfos"]:
            record = read_record(self.root / f"models/{pack['path']}.modab")
            assets = {asset["name"]: asset for asset in record["assets"]}
            models[pack["name"]] = {item["name"]: (item, assets[item["assetName"]]) for item in record["items"]}
        self.packs = {}
        self.items = {}
        for pack in index["stylePackInfos"]:
            record = read_record(self.root / f"styles/{pack['path']}.infab")
            self.packs[pack["name"]] = record
            for item in record["items"]:
                model, asset = models[item["modelPack"]][item["modelItem"]]
                slot_name = asset["linkedSlot"] or self.categories[item["category"]]["linkedSlot"]
                entry = Entry(item["name"], item["category"], item["isBasic"], asset, model["materialInfo"],
                              slots.get(slot_name))
                if not entry.additional:
                    entry.bones = read_record(self.root / f"models/{asset['name']}.modab")["boneNames"]
                self.items[entry.name] = entry
        skins = read_record(self.root / "skins/skins.infab")
        self.skins = [skin["name"] for skin in skins["items"]]
        self.basic_skin = next(skin["name"] for skin in skins["items"] if skin["isBasic"])

    def in_category(self, category):
        return [entry for entry in self.items.values() if entry.category == category]
