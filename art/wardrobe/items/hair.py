"""The hair styles, each in a natural colour of its own."""

from art.bake import job
from art.head import hairstyles, locks, portrait
from art.head.fitting import hanging_from_head
from art.kit import raster
from art.wardrobe.item import ICON_SIZE, Item, Properties, Texture, bake_item, by_name

STRANDS = Texture("hair_strands", locks.strands)
BASIC_STYLE = hairstyles.long_waves
# Each style's colour and pack, and the turn from which its icon shows it best.
STYLES = {
    hairstyles.long_waves: ("#8c4a26", "everyday", -12),
    hairstyles.ponytail: ("#eebb5e", "everyday", -25),
    hairstyles.bob: ("#3e2c40", "gala", -12),
    hairstyles.braids: ("#c8602e", "holiday", -12),
    hairstyles.puffs: ("#553224", "holiday", -8),
    hairstyles.twin_tails: ("#f79ac4", "gala", -8),
    hairstyles.ballet_bun: ("#6f3e28", "gala", 48),
}


def name_of(style):
    return f"hair_{style.__name__}"


def _item(style):
    color, pack, yaw = STYLES[style]
    return Item(
        name=name_of(style),
        category="hair",
        shader="Glimmora/Hair",
        model=lambda: hanging_from_head(style()),
        properties=Properties({"_MainTex": STRANDS}, {"_Color": color, "_Graycolor": color}),
        icon=lambda _: raster.render([*portrait.head(), portrait.hair(style(), color)], ICON_SIZE, yaw),
        pack=pack,
        basic=style is BASIC_STYLE,
    )


ITEMS = by_name(*map(_item, STYLES))


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
