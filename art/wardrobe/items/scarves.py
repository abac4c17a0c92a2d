"""Scarves."""

from functools import partial

from art.bake import job
from art.heroine.figure import NECK_Z
from art.kit.mesh import circle, merge, tube
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.sewing import fur_roll, on_front, printed_flat, sewn_on

scarf = partial(garment, category="scarf")


def _loop(radius, height, dip, count=24):
    """A ring around the neck that hangs lower in front."""
    ring = circle(count)
    return ring * radius + ring[:, 2:] * (0, -dip, 1) + (0, height, NECK_Z + 1)


def _wrap(radius, height, dip, thickness):
    return sewn_on(tube(_loop(radius, height, dip), thickness, closed=True).mapped(0, 0, 30, 120))


def _tail(x, length, half_width, clearance):
    band = notions.ribbon([(0, 0, 0), (x / 5, -length / 2, 0), (x / 3, -length, 0)], (half_width * 0.7, half_width), None)
    return on_front(band.mapped(0, 0, 4 * half_width, length), x, 512, clearance)


def neckerchief():
    tip = notions.charm(outlines.drop(), (7, 10), None, 3).mapped(0, 0, 24, 24).moved((0, -9, 0))
    knot = merge([tip.rotated(roll=-20), tip.rotated(roll=38), notions.bead(3.6, None)])
    return [_wrap(16.5, 523, 4, 3.2), on_front(knot, 6, 514, 7.5)]


def woolly_scarf():
    pompoms = [on_front(notions.bead(3, c.WHITE), 17 + step, 442, 8) for step in (-5.5, 0, 5.5)]
    return [_wrap(20, 520, 5, 6), _wrap(17.5, 528, 3, 4.6), _tail(13, 68, 8.5, 8), *pompoms]


def fur_stole():
    pompoms = [on_front(notions.bead(4.4, None), x, y, 7.5) for x, y in ((-6, 474), (7, 468))]
    cords = [notions.ribbon([(0, 0, 0), (x * 0.7, -14, 0), (x, y, 0)], 1, c.ROSE) for x, y in ((-6, -26), (7, -32))]
    return [sewn_on(fur_roll(_loop(25, 515, 8, 27), 8.5)), *pompoms, on_front(merge(cords), 0, 502, 7)]


def silk_bow():
    return [_wrap(16, 524, 4, 2.8), on_front(notions.bow(17, None, tails=2), 0, 510, 9)]


def bandana():
    bib = notions.charm(outlines.drop(20) * (1, -1), (30, 19), None, 5)
    return [_wrap(18, 521, 5, 4), on_front(printed_flat(bib), 0, 497, 5.5)]


ITEMS = by_name(
    scarf("scarf_neckerchief", fabrics.dots(c.CHERRY, repeat=12), neckerchief),
    scarf("scarf_woolly", fabrics.stripes(c.ROSE, c.WHITE, repeat=20), woolly_scarf, pack="holiday"),
    scarf("scarf_stole", fabrics.plain(c.WHITE), fur_stole, pack="gala"),
    scarf("scarf_bow", fabrics.satin(c.TEAL), silk_bow, pack="gala"),
    scarf("scarf_bandana", fabrics.stars(c.GOLD, c.WHITE, repeat=15), bandana),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
