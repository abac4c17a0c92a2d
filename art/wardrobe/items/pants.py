"""Trousers and shorts."""

from functools import partial

from art.bake import job
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import bodices, fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.legwear import HEMS, floor_length, trousers
from art.wardrobe.tailor.sewing import frill, on_front, piping

pants = partial(garment, category="pants")


def jeans():
    legs = trousers()
    return [
        legs,
        piping(legs, c.ICE, 1.5, HEMS),
        on_front(notions.charm(outlines.heart(), 7, c.PINK, 1.5), 25, 262, 2.8),
        on_front(notions.flower(6, c.WHITE), -24, 300, 2.8),
        bodices.waistband(c.ROSE),
        bodices.at_waist(notions.charm(outlines.disc(), 5, c.GOLD)),
    ]


def leggings():
    legs = trousers(62)
    return [legs, piping(legs, c.GOLD, between=HEMS), bodices.waistband(c.GOLD)]


def flares():
    legs = floor_length(trousers(widening=[(50, 13), (110, 6), (190, 0.5), (260, 0)]))
    buckle = bodices.at_waist(notions.charm(outlines.star(), 8, c.GOLD))
    return [legs, piping(legs, c.WHITE, 1.5, HEMS), bodices.waistband(c.WHITE), buckle]


def sailor_shorts():
    legs = trousers(270, [(270, 5), (345, 0.5), (380, 0)])
    buttons = bodices.buttons(c.GOLD, (398, 384, 370), x=15, clearance=3.6).paired()
    return [legs, piping(legs, c.WHITE, 2.4, HEMS), buttons, bodices.waistband(c.WHITE)]


def capris():
    legs = trousers(138)
    return [legs, piping(legs, c.WHITE, 1.4, HEMS), bodices.sash(c.WHITE)]


def bloomers():
    legs = trousers(226, [(226, 0), (234, 4), (256, 7.5), (300, 6), (350, 2), (385, 0)])
    return [legs, frill(legs, c.WHITE, 11, HEMS), bodices.sash(c.ROSE)]


def snow_trousers():
    legs = trousers(widening=[(175, 0), (215, 3), (300, 2.5), (380, 0)])
    return [legs, piping(legs, c.WHITE, 1.5, HEMS), bodices.waistband(c.WHITE, 14)]


ITEMS = by_name(
    pants("pants_jeans", fabrics.denim(c.DENIM), jeans),
    pants("pants_leggings", fabrics.stars(c.VIOLET, c.LEMON, c.WHITE), leggings, pack="gala"),
    pants("pants_flares", fabrics.sequins(c.TEAL), flares, pack="gala", slot="wide_pants"),
    pants("pants_shorts", fabrics.plain(c.NAVY), sailor_shorts, pack="holiday"),
    pants("pants_capris", fabrics.flowers(c.PINK, c.WHITE, c.LAVENDER), capris),
    pants("pants_bloomers", fabrics.dots(c.MINT, repeat=20), bloomers),
    pants("pants_snow", fabrics.snowflakes(c.LILAC), snow_trousers, pack="holiday", suits=["snow_day"]),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
