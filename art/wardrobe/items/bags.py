"""Bags. Each is described hanging from her hand at the origin."""

from functools import partial

from art.bake import job
from art.heroine.skeleton import BAG, MILLI, REST_POSITIONS
from art.kit.mesh import cushion, lathe, merge, rounded_box, spline, torus, tube
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.sewing import printed_flat, trim

bag = partial(garment, category="package")

TURN = -28  # a little edge-on to her skirt


def _carried(handle_color, half_width, drop, *pieces):
    """The pieces lie around the point where the handle ends."""
    arch = spline([(-1, -1, 0), (-0.7, -0.3, 0), (0, 0, 0), (0.7, -0.3, 0), (1, -1, 0)], 15) * (half_width, drop, 0)
    whole = merge([trim(tube(arch, 1.3, sides=6), handle_color), merge(pieces).moved((0, -drop, 0))])
    return [whole.rotated(yaw=TURN).moved(REST_POSITIONS[BAG] / MILLI).bound(BAG)]


def _plump(outline, size, thickness):
    return printed_flat(cushion(outline * size, thickness, steps=4))


def handbag():
    body = printed_flat(rounded_box((46, 34, 15), 6)).moved((0, -15, 0))
    flap = trim(rounded_box((47, 17, 17), 6), c.WHITE).moved((0, -6, 0))
    return _carried(c.GOLD, 13, 27, body, flap, notions.bow(8, c.GOLD, tails=0).moved((0, -13, 9.5)))


def heart_purse():
    body = _plump(outlines.heart(32), 24, 17).moved((0, -15, 0))
    return _carried(c.CREAM, 12, 28, body, notions.jewel(4, c.WHITE).moved((0, -13, 8.5)))


def basket():
    body = lathe([(0, -32), (15, -32), (18, -28), (23, 0)], sides=18).mapped(0, 0, 128, 72)
    rim = trim(torus(23, 1.8, sides=18, tube_sides=6), c.TAN)
    blooms = [(-10, 4, 3, c.PINK), (3, 7, 2, c.WHITE), (13, 3, 4, c.LILAC), (0, -14, 14, c.CORAL)]
    flowers = [notions.flower(8, color).moved(place) for *place, color in blooms]
    return _carried(c.TAN, 22, 32, merge([body, rim]).scaled((1, 1, 0.6)), *flowers)


def star_bag():
    return _carried(c.VIOLET, 10, 32, _plump(outlines.star(waist=0.6), 27, 16).moved((0, -12, 0)))


def kitten_bag():
    ear = notions.charm(outlines.star(3, waist=0.55), 9, None, 6).rotated(roll=-25).moved((14, 0, 0))
    eye = notions.bead((2, 2.6, 1.2), c.COCOA).moved((8, -14, 7.2))
    cheek = notions.bead((3.2, 2.2, 0.8), c.PINK).moved((13, -20, 6))
    nose = notions.charm(outlines.heart(12), 2.4, c.ROSE).moved((0, -19, 8))
    head = _plump(outlines.disc(24), (23, 19), 16).moved((0, -16, 0))
    bow = notions.bow(6, c.ROSE, tails=0).rotated(roll=25).moved((-11, -2, 5.5))
    return _carried(c.PINK, 8, 26, head, merge([ear, eye, cheek]).paired(), nose, bow)


ITEMS = by_name(
    bag("bag_handbag", fabrics.dots(c.MINT, repeat=15), handbag),
    bag("bag_heart", fabrics.satin(c.CHERRY), heart_purse, pack="gala"),
    bag("bag_basket", fabrics.wicker(c.STRAW), basket, pack="holiday", suits=["seaside"]),
    bag("bag_star", fabrics.sequins(c.GOLD), star_bag, pack="gala"),
    bag("bag_kitten", fabrics.plain(c.CREAM), kitten_bag),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
