"""Hats. Each sits on every hair style by an offset of its own, worked out from the hair's shape."""


import numpy as np

from art.bake import job
from art.kit.mesh import circle, lathe
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.items import hair
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import fabrics, notions, outlines
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.millinery import Seat, offset, turned, worn
from art.wardrobe.tailor.sewing import trim

# Cross sections, (radius, height) in the hat's frame, from the top of the axis over the outside and back under it.
SUN_HAT = [(0, 46), (28, 44), (45, 37), (53, 22), (56, 6), (61, 1), (80, -3), (97, -8), (106, -13), (104, -15.5),
           (94, -11), (77, -6), (61, -3), (54, 1), (51, 20), (43, 34), (27, 41), (0, 43)]
BERET = [(0, 42), (30, 40.5), (55, 31), (68, 17), (67, 8), (59, 1), (55.5, -3), (54.5, -6.5), (52.5, -6),
         (52.5, 0), (56, 8), (50, 24), (30, 34), (0, 37)]
BEANIE = [(0, 52), (26, 50), (44, 40), (53, 24), (56, 8), (57.5, 0), (60, -2), (60.5, -9), (59, -14), (56, -15),
          (54, -12), (53.5, 4), (50, 22), (40, 37), (22, 45), (0, 47)]
CROWN_BAND = [(29, 11), (33, 11), (34.5, 5), (34, -1), (30, -1), (28.5, 5), (29, 11)]
GARLAND_BAND = [(31, 4), (33.5, 4.5), (35, 2), (34, -1), (31.5, -1.5), (30, 1), (31, 4)]
TOP_HAT = [(0, 52), (18, 52), (23.5, 51), (25, 48), (24.6, 38), (24.2, 26), (24, 14), (25, 9), (30, 7), (38, 6.5),
           (42, 7.5), (43, 6), (40, 3.5), (30, 4), (24, 4), (21.5, 6), (21.5, 20), (21.5, 46), (18, 48), (0, 48)]


def _around(piece, radius, height, azimuth):
    """A piece that faces +Z, stood on the outside of a hat's wall at an angle from the front toward her right."""
    angle = np.radians(azimuth)
    return piece.rotated(yaw=azimuth).moved((np.sin(angle) * radius, height, np.cos(angle) * radius))


def sun_hat():
    band = turned([(55.5, 15), (57.5, 14.5), (58.5, 9), (58, 3), (56, 2.5), (55.5, 9), (55.5, 15)])
    flower = _around(notions.flower(15, c.PINK), 59, 9, 35)
    bud = _around(notions.flower(9, c.WHITE), 58.5, 13, 52)
    return turned(SUN_HAT), trim(band, c.PINK), flower, bud


def beret():
    stalk = trim(lathe([(0, 48), (2.6, 47), (3.2, 42), (0, 40)], 10), c.CHERRY)
    return turned(BERET), stalk


def beanie():
    pompom = notions.bead(13, c.WHITE).moved((0, 62, 0))
    return turned(BEANIE), pompom


def crown():
    spikes = [
        _around(trim(lathe([(0, 17), (1, 15), (3.4, 0), (0, 0)], 10), c.GOLD).rotated(pitch=10), 31.5, 9, azimuth)
        for azimuth in np.arange(0, 360, 45)
    ]
    pearls = [notions.bead(1.8, c.CREAM).moved(place) for place in circle(32) * (34.6, 0, 34.6) + (0, 5, 0)]
    jewel = _around(notions.jewel(4.2, c.ROSE), 35, 5.5, 0)
    side_jewels = [_around(notions.jewel(2.8, c.TEAL), 35, 5.5, azimuth) for azimuth in (-45, 45)]
    return turned(CROWN_BAND), *spikes, *pearls, jewel, *side_jewels


def garland():
    band = trim(turned(GARLAND_BAND), c.LEAF)
    inks = (c.PINK, c.WHITE, c.LILAC, c.PEACH, c.BLUSH)
    blooms = [
        _around(notions.flower(size, inks[number % len(inks)]).rotated(pitch=-20), 35.5, 3, azimuth)
        for number, (azimuth, size) in enumerate(zip(np.arange(-140, 141, 35), np.resize([10, 8, 9], 9)))
    ]
    leaves = [
        _around(notions.charm(outlines.drop(), (2.8, 5), c.LEAF, 1.2).rotated(roll=70), 35, 1, azimuth)
        for azimuth in np.arange(-122.5, 123, 35)
    ]
    return band, *blooms, *leaves


def top_hat():
    ribbon = turned([(25.3, 22), (26.6, 21.5), (26.5, 13), (25.3, 12.5), (25.3, 22)])
    bow = _around(notions.bow(9, c.ROSE, tails=0.6), 26.6, 17, 50)
    return turned(TOP_HAT), trim(ribbon, c.ROSE), bow


# Each hat's shape, the section by which it rests, and where it sits before it is seated.
HATS = {
    "hat_sun": (sun_hat, SUN_HAT, Seat(back=8)),
    "hat_beret": (beret, BERET, Seat(back=8, aside=-7)),
    "hat_beanie": (beanie, BEANIE, Seat(back=4)),
    "hat_crown": (crown, CROWN_BAND, Seat(40, back=22)),
    "hat_garland": (garland, GARLAND_BAND, Seat(38, back=24)),
    "hat_top": (top_hat, TOP_HAT, Seat(36, back=6, aside=18)),
}


def _seated(name, fabric, **details):
    shape, section, seat = HATS[name]
    offsets = {hair.name_of(style): offset(section, seat, style()) for style in hair.STYLES}
    return garment(name, fabric, lambda: worn(seat, *shape()), offsets=offsets, category="hat", **details)


ITEMS = by_name(
    _seated("hat_sun", fabrics.wicker(c.STRAW), pack="holiday", suits=["seaside"]),
    _seated("hat_beret", fabrics.plain(c.CHERRY)),
    _seated("hat_beanie", fabrics.knit(c.PINK), pack="holiday", suits=["snow_day"]),
    _seated("hat_crown", fabrics.plain(c.GOLD, gloss=0.9), pack="gala", suits=["princess"]),
    _seated("hat_garland", fabrics.plain(c.LEAF), pack="holiday"),
    _seated("hat_top", fabrics.satin(c.VIOLET), pack="gala"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
