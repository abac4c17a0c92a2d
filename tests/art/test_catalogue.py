"""The catalogue packer, on a wardrobe of a few boxes."""

import json
import tempfile
import unittest
import zipfile
from dataclasses import replace
from pathlib import Path

from PIL import Image

from art.bake.errors import BakeError
from art.heroine.skeleton import HEAD
from art.kit.mesh import box
from art.wardrobe import records
from art.wardrobe.baked_item import BakedItem
from art.wardrobe.catalogue import pack
from art.wardrobe.item import Item, Properties, Texture, bake_item
from art.wardrobe.tables import STYLE_PACKS


def textured(name, color="red"):
    return Properties(textures={"_MainTex": Texture(name, lambda: Image.new("RGB", (2, 2), color))})


FACE = Item(
    name="face", category="face", shader="Test/Soft Skin", model=lambda: box(1).bound(HEAD), properties=textured("tan")
)
HAT = replace(FACE, name="cap", category="hat", icon=lambda item: Image.new("RGBA", (8, 4), "blue"))
BROWS = Item(name="brows", category="eyebrows_shap", shader=FACE.shader, worn_on="face", properties=textured("arch"))


class CatalogueTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.backdrops = {name: self.root for names in STYLE_PACKS.values() for name in names}
        for name in self.backdrops:
            (self.root / f"{name}.jpg").touch()
            (self.root / f"{name}_1x.jpg").touch()

    def baked(self, item):
        folder = Path(tempfile.mkdtemp(dir=self.root))
        bake_item(item, folder)
        return BakedItem(folder)

    def main_asset(self, path):
        with zipfile.ZipFile(self.root / path) as bundle:
            return json.loads(bundle.read(json.loads(bundle.read("bundle.json"))["main"]))

    def assert_stops(self, item, message):
        with self.assertRaisesRegex(BakeError, f"{item.name}: .*{message}"):
            pack([self.baked(FACE), item], self.backdrops, self.root)

    def test_everything_that_a_record_names_is_packed(self):
        pack([self.baked(item) for item in (HAT, BROWS, FACE)], self.backdrops, self.root)
        first_pack = self.main_asset("infos/global_info.infab")["stylePackInfos"][0]["path"]
        face, hat, brows = self.main_asset(f"styles/{first_pack}.infab")["items"]
        self.assertEqual([face["name"], hat["name"], brows["name"]], ["face", "cap", "brows"])
        self.assertIn(hat["icon"], self.main_asset(f"styles/{hat['iconInUiAtlas']}.atlab")["sprites"])
        assets = self.main_asset(f"models/{brows['modelPack']}.modab")["assets"]
        self.assertEqual([asset["linkedAsset"] for asset in assets if asset["isAdditional"]], ["face"])
        self.assertEqual(self.main_asset("models/cap.modab")["boneNames"], [HEAD])
        self.assertEqual(self.main_asset("models/Test_Soft_Skin.matab"), {"shader": FACE.shader})
        for path in ("models/arch.texab", "bgs/bg_beach.texab", "bgs/bg_beach_1x.texab"):
            self.assertTrue((self.root / path).is_file(), path)

    def test_a_broken_link_stops_the_bake(self):
        cases = [
            (replace(HAT, category="caps"), "category"),
            (replace(HAT, pack="nowhere"), "style pack"),
            (replace(HAT, slot="antlers"), "slot"),
            (replace(HAT, offsets={"mohawk": (0, 1, 0)}), "mohawk"),
            (replace(HAT, skins={"green": Properties()}), "skin"),
            (replace(HAT, name="face"), "two items"),
            (replace(HAT, properties=textured("tan", "blue")), "another texture"),
            (replace(HAT, model=lambda: box(1)), "no bone"),
            (replace(BROWS, worn_on="mask"), "mask"),
            (replace(BROWS, shader="Test/Other"), "shader"),
        ]
        for item, message in cases:
            with self.subTest(message):
                self.assert_stops(self.baked(item), message)

    def test_damaged_files_stop_the_bake(self):
        item = self.baked(HAT)
        item.model.unlink()
        self.assert_stops(item, "mesh.glb is missing")
        item = self.baked(HAT)
        item.property_sets[0]["floatValues"].append(1.0)
        self.assert_stops(item, "differ in length")

    def test_slots_clash_only_where_garments_do(self):
        slots = {slot["name"]: slot for slot in records.slot_pack()["items"]}

        def rivals(name):
            layers = slots[name]["slotLayerMaskCodes"]
            return {other for other in slots if any(a & b for a, b in zip(layers, slots[other]["slotLayerMaskCodes"]))}

        self.assertEqual(rivals("dress"), {"dress", "tops", "skirt", "pants", "wide_pants"})
        self.assertEqual(rivals("boots"), {"boots", "shoes", "wide_pants"})
        self.assertEqual(slots["shoes"]["slotMaskCode"], -(1 << 30))
