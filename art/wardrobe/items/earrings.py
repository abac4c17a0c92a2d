"""Earrings, a pair each, hanging from the lobes. They follow the head."""

from dataclasses import replace


from art.bake import job
from art.head.face import EAR_LOBE
from art.heroine.skeleton import HEAD, MILLI
from art.kit import raster
from art.kit.mesh import ellipsoid, merge, torus
from art.wardrobe.item import ICON_SIZE, bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.sewing import trim

STANDING_OFF = 2.2  # from the lobe, so that the skin never hides them
FACING = 80  # they face outward, a little to the front


def _round(radius, color):
    """Finer than a bead, since an earring is seen close up."""
    return trim(ellipsoid(radius, sides=16, rings=10), color)


def _one(*pieces):
    """One earring, drawn up facing +Z with its hook at the origin."""
    return merge(pieces)


def _pair(earring):
    right = earring.rotated(yaw=FACING).moved(EAR_LOBE + (STANDING_OFF, 0, 0))
    return [merge([right, right.mirrored()]).bound(HEAD)]


def pearl_studs():
    return _one(_round(2.6, c.CREAM), _round(1.2, c.GOLD).moved((0, 2.4, -0.8)))


def heart_drops():
    link = notions.bead(1, c.GOLD)
    heart = notions.charm(outlines.heart(20), 7, None, 2.4).moved((0, -7.5, 0))
    return _one(link, notions.bead(0.8, c.GOLD).moved((0, -2.5, 0)), heart)


def star_hoops():
    hoop = trim(torus(5.5, 0.7, sides=20, tube_sides=5).rotated(pitch=90), c.GOLD).moved((0, -5.5, 0))
    star = notions.charm(outlines.star(), 3.4, None, 1.6).moved((0, -11.5, 0.6))
    return _one(hoop, star)


def cherries():
    stems = notions.ribbon([(0, 0, 0), (-1.5, -4, 0), (-3, -8, 0)], 0.45, c.LEAF)
    other_stem = notions.ribbon([(0, 0, 0), (1.5, -4.5, 0), (3, -9.5, 0)], 0.45, c.LEAF)
    berries = [ellipsoid(2.6, 16, 10).moved((-3, -10, 0)), ellipsoid(2.6, 16, 10).moved((3, -11.5, 0.5))]
    leaf = notions.charm(outlines.drop(), (2, 3.2), c.LEAF, 0.8).rotated(roll=-60).moved((1.5, 0.5, 0))
    return _one(stems, other_stem, *berries, leaf)


def _icon(earring):
    """The icon shows one earring, large."""
    def paint(item):
        textures = {slot: texture.paint() for slot, texture in item.properties.textures.items()}
        material = {"shader": item.shader, "textures": textures, "floats": item.properties.floats}
        return raster.render([(earring().scaled(MILLI), material)], ICON_SIZE, 0, 0)

    return paint


def _earrings(name, fabric, earring, **details):
    item = garment(name, fabric, lambda: _pair(earring()), category="earrings", **details)
    return replace(item, icon=_icon(earring))


ITEMS = by_name(
    _earrings("earrings_pearls", fabrics.plain(c.CREAM, gloss=0.9), pearl_studs, pack="gala", suits=["princess"]),
    _earrings("earrings_hearts", fabrics.plain(c.ROSE, gloss=0.6), heart_drops),
    _earrings("earrings_stars", fabrics.plain(c.LEMON, gloss=0.8), star_hoops, pack="gala", suits=["pop_star"]),
    _earrings("earrings_cherries", fabrics.plain(c.CHERRY, gloss=0.6), cherries, pack="holiday"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
