"""The make-up that is painted on. These items are never worn: their texture is the pattern that the tool paints."""

from functools import partial

from PIL import Image

from art.bake import job
from art.head import makeup, portrait
from art.wardrobe.item import Item, Properties, Texture, bake_item, by_name

# For each category, what its painter is given for each shade.
SHADES = {
    "eyeshadow": {
        "lilac": ("#d9b4ff", "#9460e0"),
        "rose": ("#ffb4d2", "#f0508f"),
        "lagoon": ("#9fe6ff", "#3c8cf0"),
        "mint": ("#c4f7c8", "#2fbf9a"),
        "gold": ("#ffe794", "#e8962e", 16),
        "galaxy": ("#ff8fd0", "#5a48d0", 20),
    },
    "eyeline": {
        "ink": ("#1e1020", "flick"),
        "cocoa": ("#5e301e", "none"),
        "sapphire": ("#2a62e8", "cat"),
        "violet": ("#9a44e0", "flick"),
        "jade": ("#10ae94", "cat"),
        "candy": ("#ff4f9e", "flick"),
    },
    "lipstick": {
        "cherry": ("#e01e48",),
        "fuchsia": ("#f0349a",),
        "coral": ("#ff6a55",),
        "berry": ("#a82468",),
        "orchid": ("#b45ae0",),
        "toffee": ("#bc6a54",),
    },
    "lip_gloss": {
        "bubblegum": ("#ff78c0",),
        "peach": ("#ffa070",),
        "strawberry": ("#ff4468",),
        "grape": ("#cc84f4",),
        "honey": ("#f4b450",),
        "pearl": ("#ffc8e0",),
    },
    "rouge": {
        "rose": ("#ff5f96", (9, 6.5)),
        "peach": ("#ff8a72", (9.5, 6.5)),
        "apple": ("#f5404f", (6, 5.6)),
        "berry": ("#d03c8c", (10, 5.5)),
        "lilac": ("#c47cf4", (9, 6.5), 7),
        "sunshine": ("#ffb43c", (9, 6.5), 9),
    },
}

LIPS_VIEW, EYE_VIEW, CHEEK_VIEW = ((0, 562, 44), 27, 0), ((23.5, 599, 37), 35, 20), ((20, 581, 38), 40, 24)
# For each category: its painter, its icons' view (centre, height, yaw), and how far the lids are lowered in them.
CATEGORIES = {
    "eyeshadow": (makeup.eyeshadow, EYE_VIEW, 1),
    "eyeline": (makeup.eyeline, EYE_VIEW, 1),
    "lipstick": (makeup.lipstick, LIPS_VIEW, 0),
    "lip_gloss": (makeup.lip_gloss, LIPS_VIEW, 0),
    "rouge": (makeup.rouge, CHEEK_VIEW, 0),
}


def _item(category, shade):
    painter, view, blink = CATEGORIES[category]
    pattern = Texture(f"{category}_{shade}", partial(painter, *SHADES[category][shade]))
    return Item(
        name=pattern.name,
        category=category,
        shader="Glimmora/Face",
        worn_on="face",
        properties=Properties({"_PatternTex": pattern}),
        icon=lambda _: portrait.close_up(portrait.head(makeup=pattern.paint(), blink=blink), *view),
    )


ITEMS = by_name(*(_item(category, shade) for category, shades in SHADES.items() for shade in shades))
TOOL_TINTS = "Prop/textures"
TINT_TEXELS = 8


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)


@job(area="facecare")
def tool_tints(out):
    """The colour of a tool's tip while it carries a shade, under the name of the shade's pattern."""
    folder = out / TOOL_TINTS
    folder.mkdir(parents=True)
    for category, shades in SHADES.items():
        for shade, (color, *_) in shades.items():
            Image.new("RGB", (TINT_TEXELS, TINT_TEXELS), color).save(folder / f"{category}_{shade}.png")
