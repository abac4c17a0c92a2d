"""Shoes and boots. The right one is described."""

from functools import partial

from art.bake import job
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.legwear import boot, heeled_sole, on_ankle, on_toe, pair, strap, upper, wedge
from art.wardrobe.tailor.sewing import fur, piping

shoes = partial(garment, category="shoes")

# (z, height) points of a shoe's opening.
LOW_CUT = [(-17, 30), (0, 24), (16, 18), (26, 18), (34, 26)]
LACED = [(-17, 38), (-4, 33), (10, 40)]


def strap_shoes():
    shoe = upper(LOW_CUT)
    bow = on_toe(notions.bow(6.5, c.WHITE, tails=0))
    return pair(shoe, piping(shoe, None, 0.8), strap(27, 17, -55, 4), bow, heeled_sole(c.CREAM))


def ballet_shoes():
    shoe = upper(LOW_CUT)
    ribbons = [strap(height, -4, tilt, 3) for height in (50, 68) for tilt in (-28, 28)]
    return pair(shoe, piping(shoe, c.WHITE, 0.7), *ribbons, on_toe(notions.flower(5, c.WHITE)), wedge(None, 1))


def trainers():
    shoe = upper(LACED)
    lace = notions.bead((5.5, 1, 1), c.WHITE)
    laces = [on_toe(lace, z, y) for z, y in ((15, 33), (20, 28.6), (25, 25))]
    star = on_ankle(notions.charm(outlines.star(), 4.5, c.LEMON, 1.5), 24, 2.6)
    return pair(shoe, piping(shoe, c.WHITE, 1.4), *laces, star, wedge(c.WHITE, 2.8, rise=2))


def sandals():
    straps = [strap(16, 33, -75, 7), strap(27, 14, -60, 4), strap(44, -4, 0, 4)]
    return pair(*straps, on_toe(notions.flower(7, c.WHITE), 34, 21), wedge(c.STRAW))


def crystal_slippers():
    shoe = upper(LOW_CUT)
    jewel = on_toe(notions.jewel(4, c.PINK, outlines.heart(12)))
    return pair(shoe, piping(shoe, c.GOLD, 0.8), jewel, heeled_sole(c.GOLD))


def stage_boots():
    shaft = boot(162)
    star = on_ankle(notions.charm(outlines.star(), 7, c.GOLD, 2), 135, 9.5)
    return pair(shaft, piping(shaft, c.GOLD, 1.6), star, heeled_sole(c.GOLD))


def snow_boots():
    shaft = boot(92, bulk=1.6)
    pompom = on_ankle(notions.bead(4.2, c.WHITE), 72, 9)
    return pair(shaft, fur(shaft, c.WHITE, 4.6), pompom, wedge(c.CREAM, 4, rise=1))


def rain_boots():
    shaft = boot(118, bulk=1)
    return pair(shaft, piping(shaft, c.WHITE, 1.8), wedge(c.CORAL, 3.4, rise=1))


ITEMS = by_name(
    shoes("shoes_straps", fabrics.satin(c.ROSE), strap_shoes, basic=True),
    shoes("shoes_trainers", fabrics.plain(c.TEAL), trainers),
    shoes("shoes_ballet", fabrics.satin(c.PINK), ballet_shoes),
    shoes("shoes_sandals", fabrics.plain(c.CORAL), sandals, pack="holiday", suits=["seaside"]),
    shoes("shoes_crystal", fabrics.plain(c.SKY, gloss=1), crystal_slippers, pack="gala", suits=["princess"]),
    shoes("boots_stage", fabrics.satin(c.VIOLET), stage_boots, pack="gala", slot="boots", suits=["pop_star"]),
    shoes("boots_snow", fabrics.plain(c.TAN), snow_boots, pack="holiday", slot="boots", suits=["snow_day"]),
    shoes("boots_rain", fabrics.dots(c.LEMON, c.CORAL, repeat=20), rain_boots, slot="boots"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
