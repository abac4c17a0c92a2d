"""Dresses."""

from functools import partial

from art.bake import job
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import bodices, fabrics, notions, outlines
from art.wardrobe.tailor.bodices import bodice, edged
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.sewing import frill, fur, on_front, piping
from art.wardrobe.tailor.skirts import Skirt, tiers

dress = partial(garment, category="dress")

# A long gown ends above the ankle, so that her shoes show under it.
ANKLE = 64


def party_dress():
    skirt = Skirt(222, 88, fullness=0.6)
    top = edged(bodice(bodices.SCOOP, bodices.SHORT), c.WHITE)
    return [top, bodices.puffs(), bodices.sash(c.WHITE, 16), skirt.cloth(), skirt.lace(c.WHITE)]


def ball_gown():
    top = bodices.off_the_shoulder()
    under = Skirt(ANKLE, 128, fullness=0.8, fold_depth=12)
    swags = Skirt(205, 114, fullness=0.75, folds=8, fold_depth=7, scallop=42, layer=1)
    return [
        top,
        frill(top, c.WHITE, 15, (490, 510)),
        on_front(notions.jewel(4, c.SKY, outlines.heart(12)), 0, 492, 8),
        bodices.sash(c.GOLD),
        under.cloth(start=0.3, rows=7),
        under.lace(c.WHITE, 14),
        swags.cloth(c.BLUSH, rows=8),
        swags.band(c.WHITE, 5),
        swags.dotted_with(notions.flower(8, c.ROSE), 0.97, every=1),
    ]


def sundress():
    skirt = Skirt(205, 94, folds=14)
    return [
        edged(bodice(bodices.SQUARE), c.WHITE),
        bodices.waistband(c.TEAL, 10),
        bodices.at_waist(notions.flower(9, c.WHITE), 14),
        skirt.cloth(),
        skirt.band(c.TEAL, 8),
    ]


def ballet_dress():
    top = bodice(bodices.SCOOP)
    return [
        edged(top, c.WHITE),
        bodices.sleeves([(-9, 9), (2, 15), (18, 20)], 0.07, c.WHITE),
        on_front(notions.jewel(3.5, c.ROSE, outlines.drop(8)), 0, 490, 3),
        bodices.sash(c.WHITE),
        tiers((262, 288, 316), (90, 88, 80), (c.WHITE, c.LAVENDER, None), fullness=0.6, folds=14, scallop=8),
    ]


def winter_coat():
    top = bodice(bodices.CREW, bodices.LONG - 4, looseness=1)
    skirt = Skirt(232, 84, folds=10, fold_depth=3)
    return [
        top,
        fur(top, c.WHITE, 5, bodices.NECKLINES),
        fur(top, c.WHITE, 4.4, (0, 405)),
        bodices.buttons(c.GOLD, (484, 462, 440), x=9, clearance=3.4).paired(),
        bodices.waistband(c.COCOA),
        bodices.at_waist(notions.charm(outlines.heart(), 7, c.GOLD)),
        skirt.cloth(),
        skirt.fur(c.WHITE),
    ]


def rainbow_dress():
    hems, radii = (190, 228, 266, 304, 342), (96, 92, 86, 78, 66)
    return [
        edged(bodice(bodices.CREW, 30), c.WHITE),
        on_front(notions.charm(outlines.heart(), 10, c.WHITE, 2.5), 0, 470, 2.4),
        bodices.waistband(c.WHITE),
        tiers(hems, radii, (c.LILAC, c.SKY, c.MINT, c.LEMON, None), folds=10, fold_depth=6, scallop=7),
    ]


def starry_gown():
    top = bodice(bodices.VEE, bodices.ELBOW_LENGTH)
    skirt = Skirt(ANKLE, 108, fullness=0.35, fold_depth=13)
    return [
        top,
        piping(top, c.GOLD, between=bodices.NECKLINES),
        bodices.bells(c.GOLD),
        bodices.waistband(c.GOLD, 10),
        bodices.at_waist(notions.charm(outlines.star(), 9, c.LEMON)),
        skirt.cloth(rows=12),
        skirt.band(c.GOLD, 7),
    ]


def picnic_dress():
    skirt = Skirt(240, 86, fullness=0.5)
    return [
        edged(bodice(bodices.CREW, bodices.SHORT), c.WHITE),
        bodices.puffs(17, c.WHITE),
        bodices.collar(c.WHITE, pointed=True),
        bodices.buttons(c.CHERRY, (488, 470, 452, 434)),
        bodices.sash(c.CHERRY),
        Skirt(228, 87, fullness=0.5).cloth(c.WHITE, start=0.88, rows=2).inflated(-1.5),
        skirt.cloth(),
        skirt.dotted_with(notions.charm(outlines.heart(16), 7, c.CHERRY, 2), 0.88, every=1),
    ]


ITEMS = by_name(
    dress("dress_party", fabrics.dots(c.ROSE), party_dress),
    dress("dress_princess", fabrics.satin(c.PINK), ball_gown, pack="gala", suits=["princess"]),
    dress("dress_sun", fabrics.flowers(c.LEMON, c.WHITE, c.CORAL, eye=c.GOLD), sundress, pack="holiday", suits=["seaside"]),
    dress("dress_rainbow", fabrics.plain(c.PINK), rainbow_dress),
    dress("dress_starry", fabrics.stars(c.NAVY, c.GOLD, c.WHITE, repeat=20, gloss=0.3), starry_gown, pack="gala"),
    dress("dress_ballet", fabrics.sequins(c.LILAC), ballet_dress, pack="gala"),
    dress("dress_picnic", fabrics.gingham(c.SKY), picnic_dress),
    dress("dress_winter", fabrics.plain(c.CHERRY), winter_coat, pack="holiday"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
