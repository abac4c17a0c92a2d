"""Skirts."""

from functools import partial

from art.bake import job
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import bodices, fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.skirts import Skirt, tiers

skirt = partial(garment, category="skirt")


def swing_skirt():
    cut = Skirt(232, 84, fullness=0.45)
    return [cut.cloth(), cut.lace(c.WHITE), bodices.sash(c.ROSE)]


def pleated_skirt():
    cut = Skirt(262, 76, fullness=0.15, pleated=True, fold_depth=4)
    belt = bodices.waistband(c.NAVY)
    return [cut.cloth().faceted(), belt, bodices.at_waist(notions.charm(outlines.disc(), 5, c.GOLD))]


def tutu():
    layers = tiers((266, 292, 320), (89, 87, 79), (c.VIOLET, c.PINK, None), fullness=0.6, folds=14, scallop=9)
    return [layers, bodices.waistband(c.GOLD), bodices.at_waist(notions.charm(outlines.star(), 8, c.WHITE))]


def tiered_skirt():
    layers = tiers((196, 258, 322), (92, 85, 70), (None, c.WHITE, None), fold_depth=7, scallop=4)
    return [layers, bodices.waistband(c.WHITE)]


def maxi_skirt():
    cut = Skirt(52, 102, fullness=0.35, fold_depth=13)
    return [cut.cloth(rows=12), cut.lace(c.CREAM, 14), bodices.sash(c.CREAM, 13)]


def denim_skirt():
    cut = Skirt(268, 68, fullness=0.3, fold_depth=1)
    return [
        cut.cloth(),
        cut.band(c.ICE, 7),
        cut.dotted_with(notions.flower(7, c.WHITE), 0.8),
        bodices.waistband(c.TAN),
        bodices.at_waist(notions.charm(outlines.heart(), 6, c.GOLD)),
    ]


def petal_skirt():
    petals = tiers((222, 268), (90, 86), (c.BLUSH, None), fullness=0.7, folds=8, fold_depth=6, scallop=34)
    return [petals, bodices.waistband(c.LEAF), bodices.at_waist(notions.flower(9, c.WHITE), 12)]


ITEMS = by_name(
    skirt("skirt_swing", fabrics.dots(c.LILAC), swing_skirt, basic=True),
    skirt("skirt_pleats", fabrics.tartan(c.CHERRY), pleated_skirt),
    skirt("skirt_tutu", fabrics.sequins(c.LILAC), tutu, pack="gala", suits=["pop_star"]),
    skirt("skirt_tiers", fabrics.hearts(c.MINT, c.WHITE, c.PINK), tiered_skirt),
    skirt("skirt_maxi", fabrics.flowers(c.CORAL, c.CREAM, c.BLUSH, repeat=24), maxi_skirt, pack="holiday"),
    skirt("skirt_denim", fabrics.denim(c.DENIM), denim_skirt),
    skirt("skirt_petals", fabrics.satin(c.PINK), petal_skirt, pack="gala"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
