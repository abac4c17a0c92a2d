"""The catalogue that the bake ships is complete: enough of everything, and every link in place."""

import os
import unittest
from collections import Counter
from pathlib import Path

from art.sheets.catalogue import Catalogue, read_record
from art.sheets.outfit import clash
from art.sheets.sheets import clips

ROOT = Path(__file__).resolve().parents[2]
SHARE = Path(os.environ.get("GLIMMORA_BUILD", ROOT / "build")) / "share" / "glimmora"

DRESS_POSES = {f"dress_00{number}" for number in range(1, 6)}
AT_LEAST = {
    6: "tops dress pants skirt hair shoes eyeshadow eyeline lipstick lip_gloss rouge",
    4: "stockings hat necklace earrings scarf glasses package eyelash eyebrows_shap pupil facepainting",
}
NEEDS_AN_ENTRY = (
    "tops dress pants skirt stockings shoes hair hat necklace earrings scarf glasses package "
    "eyeshadow eyeline eyelash eyebrows_shap lipstick lip_gloss pupil rouge facepainting "
    "cleanser mask picker cotton_bud steam ball_pen concealer perfume"
).split()


@unittest.skipUnless((SHARE / "streaming").is_dir(), "the content has not been baked")
class ShippedCatalogueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.catalogue = Catalogue(SHARE)

    def test_every_category_has_enough_items(self):
        counts = Counter(entry.category for entry in self.catalogue.items.values())
        for least, categories in AT_LEAST.items():
            for category in categories.split():
                with self.subTest(category):
                    self.assertGreaterEqual(counts[category], least)
        self.assertEqual(set(NEEDS_AN_ENTRY) - set(self.catalogue.categories), set())

    def test_each_hat_sits_on_each_hair(self):
        hairs = {entry.asset["name"] for entry in self.catalogue.in_category("hair")}
        for hat in self.catalogue.in_category("hat"):
            self.assertEqual(set(hat.asset["OffsetLinkAsset"]), hairs, hat.name)
        others = [entry.name for entry in self.catalogue.items.values() if entry.asset["Offsets"]]
        self.assertEqual(set(others), {hat.name for hat in self.catalogue.in_category("hat")})

    def test_the_poses_that_categories_ask_for_are_dress_poses(self):
        poses = DRESS_POSES & set(clips(self.catalogue))
        for name, category in self.catalogue.categories.items():
            self.assertLessEqual(set(category["specAnims"]), poses, name)

    def test_every_suit_can_be_worn_whole(self):
        suits = {}
        for pack_name, pack in self.catalogue.packs.items():
            for item in pack["items"]:
                for suit in item["inSuits"]:
                    suits.setdefault(suit, []).append((pack_name, self.catalogue.items[item["name"]]))
        for suit, members in suits.items():
            with self.subTest(suit):
                self.assertEqual(len({pack for pack, _ in members}), 1, "its members are in different packs")
                entries = [entry for _, entry in members]
                clashing = [(a.name, b.name) for a in entries for b in entries if a is not b and clash(a, b)]
                self.assertEqual(clashing, [])

    def test_suits_skins_and_backdrops(self):
        members = Counter(suit for pack in self.catalogue.packs.values() for item in pack["items"]
                          for suit in item["inSuits"])
        self.assertGreaterEqual(len([suit for suit, count in members.items() if count >= 2]), 3)
        self.assertGreaterEqual(len(self.catalogue.skins), 3)
        skins = read_record(self.catalogue.root / "skins/skins.infab")["items"]
        self.assertEqual([skin["isBasic"] for skin in skins].count(True), 1)
        self.assertGreaterEqual(len(self.catalogue.packs), 2)
        for pack in self.catalogue.packs.values():
            for backdrop in pack["prioBgs"]:
                for suffix in ("", "_1x"):
                    self.assertTrue((self.catalogue.root / f"bgs/{backdrop}{suffix}.texab").is_file(), backdrop)


if __name__ == "__main__":
    unittest.main()
