"""Tops. All of them tuck into the waistband of a skirt or trousers."""

from functools import partial

from art.bake import job
from art.wardrobe.item import bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import bodices, fabrics, notions, outlines
from art.wardrobe.tailor.bodices import bodice, edged
from art.wardrobe.tailor.garment import garment
from art.wardrobe.tailor.sewing import frill, fur, on_front, piping

top = partial(garment, category="tops")


def puff_blouse():
    return [
        edged(bodice(bodices.CREW, bodices.SHORT), c.WHITE),
        bodices.puffs(),
        bodices.collar(c.WHITE),
        bodices.buttons(c.WHITE, (486, 468, 450, 432)),
    ]


def sailor_tee():
    return [edged(bodice(bodices.VEE, 48), c.NAVY, 1.8), on_front(notions.bow(11, c.CHERRY, 1.5), 0, 489, 5)]


def heart_vest():
    heart = notions.charm(outlines.heart(), 14, c.ROSE, 2.5)
    return [edged(bodice(bodices.SCOOP), c.WHITE), on_front(heart, 0, 466, 2.4)]


def snow_jumper():
    body = bodice(bodices.CREW, bodices.LONG, looseness=2.2)
    flake = notions.charm(outlines.star(6, waist=0.4), 16, c.WHITE, 2.5)
    return [edged(body, c.WHITE, 2.4), on_front(flake, 0, 468, 4.8)]


def flounce_top():
    body = bodices.off_the_shoulder()
    return [body, frill(body, c.WHITE, 17, (490, 510)), piping(body, c.CORAL, between=(490, 510))]


def bell_blouse():
    body = bodice(bodices.SQUARE, bodices.ELBOW_LENGTH)
    neck = piping(body, c.WHITE, between=bodices.NECKLINES)
    return [body, neck, bodices.bells(c.WHITE), on_front(notions.bow(6, c.WHITE), 0, 494, 4)]


def sequin_top():
    star = notions.charm(outlines.star(), 13, c.GOLD, 4)
    return [edged(bodice(bodices.CREW), c.GOLD, 1.5), on_front(star, 0, 470, 2.8)]


def cosy_cardigan():
    body = bodice(bodices.VEE, 132, looseness=1)
    placket = notions.ribbon([(0, 34, 0), (0, 0, 0), (0, -34, 0)], 3, c.CREAM)
    return [
        body,
        fur(body, c.CREAM, 3.4, bodices.NECKLINES),
        piping(body, c.CREAM, 2, (400, 440)),
        on_front(placket, 0, 456, 3.2),
        bodices.buttons(c.ROSE, (478, 462, 446, 430), clearance=4.6),
    ]


ITEMS = by_name(
    top("top_puff_blouse", fabrics.plain(c.PINK), puff_blouse, basic=True),
    top("top_heart_vest", fabrics.plain(c.LEMON), heart_vest),
    top("top_bell_blouse", fabrics.flowers(c.MINT, c.WHITE, c.PINK, repeat=24), bell_blouse),
    top("top_cardigan", fabrics.knit(c.LILAC), cosy_cardigan),
    top("top_sequins", fabrics.sequins(c.ROSE), sequin_top, pack="gala", suits=["pop_star"]),
    top("top_sailor", fabrics.stripes(c.DENIM, c.WHITE, repeat=12), sailor_tee, pack="holiday"),
    top("top_flounce", fabrics.gingham(c.CORAL), flounce_top, pack="holiday"),
    top("top_snow_jumper", fabrics.knit(c.SKY), snow_jumper, pack="holiday", suits=["snow_day"]),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
