"""Necklaces."""

from functools import partial

from art.bake import job
from art.kit.mesh import merge, spline, tube
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.sewing import front_z, sewn_on, trim

necklace = partial(garment, category="necklace")

CLEARANCE = 5  # from the skin, so that it lies on any top
COLLARBONE = 517


def _on_chest(x, y):
    return x, y, front_z(x, y) + CLEARANCE


def _string(drop, count):
    """Evenly spaced points around the neck and down the chest. The first is the lowest."""
    lowest = _on_chest(0, COLLARBONE - drop)
    side = [_on_chest(11, COLLARBONE - 0.66 * drop), (17.5, 521, 3), (17.5, 526, -8), (12, 527, -20)]
    other_side = [(-x, y, z) for x, y, z in reversed(side)]
    return spline([lowest, *side, (0, 527, -24.5), *other_side], count, closed=True)


def _chain(drop, color, radius=0.7):
    return trim(tube(_string(drop, 36), radius, sides=5, closed=True), color)


def _hanging(ornament, x, y):
    return ornament.rotated(pitch=-24, yaw=1.5 * x).moved(_on_chest(x, y)).moved((0, 0, 0.8))


def _worn(*pieces):
    return [sewn_on(merge(pieces))]


def pearls():
    beads = [notions.bead(2.3, c.CREAM).moved(place) for place in _string(17, 30)]
    return _worn(*beads, _hanging(notions.bead(3.6, c.BLUSH), 0, 495))


def heart_locket():
    return _worn(_chain(20, c.GOLD), _hanging(notions.jewel(5, c.ROSE, outlines.heart(16)), 0, 492))


def star_charms():
    stars = [(0, 495, 6.5), (11, 502, 4.2), (-11, 502, 4.2)]
    charms = [_hanging(notions.charm(outlines.star(), size, c.LEMON), x, y) for x, y, size in stars]
    return _worn(_chain(16, c.VIOLET, 1), *charms)


def garland():
    inks = (c.PINK, c.WHITE, c.CORAL, c.LAVENDER)
    front = [place for place in _string(30, 16) if place[2] > -4]
    blooms = [
        notions.flower(6, inks[number % len(inks)]).rotated(-25, 2 * place[0]).moved(place + (0, 0, 1.5))
        for number, place in enumerate(front)
    ]
    return _worn(_chain(30, c.LEAF, 1.3), *blooms)


def royal_jewels():
    drops = [(0, 494, 5.2), (9, 500, 3.4), (-9, 500, 3.4), (15.5, 508, 2.6), (-15.5, 508, 2.6)]
    jewels = [_hanging(notions.jewel(size, c.TEAL, outlines.drop(8)), x, y) for x, y, size in drops]
    return _worn(_chain(15, c.GOLD, 1.2), *jewels)


SHINY = fabrics.plain(c.WHITE, gloss=0.9)

ITEMS = by_name(
    necklace("necklace_pearls", SHINY, pearls),
    necklace("necklace_heart", SHINY, heart_locket),
    necklace("necklace_stars", SHINY, star_charms, pack="gala"),
    necklace("necklace_garland", fabrics.plain(c.WHITE), garland, pack="holiday"),
    necklace("necklace_royal", SHINY, royal_jewels, pack="gala"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
