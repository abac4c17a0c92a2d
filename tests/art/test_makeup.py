"""Make-up fits the face: each shade's pattern lies inside the region where its tool may paint."""

import unittest

import numpy as np

from art.head.spa import TEXTURES
from art.wardrobe.items.makeup import ITEMS

TOOL_MASKS = {
    "lipstick": "Makeup/lipstick_001",
    "lip_gloss": "Makeup/lip_gloss_001",
    "rouge": "Makeup/rouge_001",
    "eyeshadow": "Makeup/eyeshadow_mask",
    "eyeline": "Makeup/eyeline_mask",
}
COMPARED_TEXELS = 512
VISIBLE = 12  # an alpha below this does not show


def alpha(picture):
    return np.asarray(picture.convert("RGBA").resize((COMPARED_TEXELS, COMPARED_TEXELS)))[..., 3]


class MakeupTest(unittest.TestCase):
    def test_every_pattern_lies_inside_its_tools_region(self):
        masks = {category: alpha(TEXTURES[name]()) for category, name in TOOL_MASKS.items()}
        for name, item in ITEMS.items():
            with self.subTest(name):
                pattern = alpha(next(iter(item.properties.textures.values())).paint())
                self.assertGreater(np.count_nonzero(pattern > VISIBLE), 500)
                self.assertEqual(np.count_nonzero((pattern > VISIBLE) & (masks[item.category] == 0)), 0)


if __name__ == "__main__":
    unittest.main()
