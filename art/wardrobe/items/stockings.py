"""Tights and socks."""

from functools import partial

from art.bake import job
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.legwear import stockings

hose = partial(garment, category="stockings")

TIGHTS, OVER_THE_KNEE, KNEE_HIGH, ANKLE_HIGH = 325, 226, 172, 84


def up_to(height, cuff=None):
    return lambda: [stockings(height, cuff)]


ITEMS = by_name(
    hose("tights_hearts", fabrics.hearts(c.BLUSH, c.ROSE, c.WHITE, repeat=20), up_to(TIGHTS)),
    hose("socks_rainbow", fabrics.stripes(*c.RAINBOW, repeat=60), up_to(OVER_THE_KNEE, c.WHITE)),
    hose("socks_candy", fabrics.stripes(c.ROSE, c.WHITE, repeat=20), up_to(KNEE_HIGH, c.ROSE)),
    hose("tights_stars", fabrics.stars(c.NAVY, c.LEMON, c.WHITE, repeat=20), up_to(TIGHTS), pack="gala"),
    hose("socks_dots", fabrics.dots(c.MINT, repeat=12), up_to(ANKLE_HIGH, c.WHITE), pack="holiday"),
    hose("socks_woolly", fabrics.knit(c.CREAM), up_to(OVER_THE_KNEE, c.CHERRY), pack="holiday"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
