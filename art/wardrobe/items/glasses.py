"""Glasses: a frame in front of the eyes and lashes, lenses as clear as their vertex alpha, temples into the hair."""

import numpy as np

from art.bake import job
from art.head.fitting import on_head
from art.kit import raster
from art.kit.mesh import merge, rgba, spline, tube
from art.wardrobe.item import ICON_SIZE, Item, Properties, bake_item, by_name
from art.wardrobe.tailor import colors as c
from art.wardrobe.tailor import notions, outlines

SHADER = "Glimmora/Glasses"
LENS_CENTRE = np.array([21.5, 596, 49])  # just in front of the tips of the lashes, even at their largest
WRAP = 11  # degrees that each lens turns toward its own side
RIM = 1.25
TEMPLE = [(46.5, 596, 22), (47.5, 595, 4), (47, 593, -8), (45.5, 588, -12)]


def cat_eye(count=28):
    """Wider than high, its outer top corner swept up."""
    angles = np.linspace(0, 2 * np.pi, count, endpoint=False)
    lift = np.clip(np.cos(angles - np.radians(50)), 0, 1) ** 6
    return np.c_[np.sin(angles) * (1.15 + 0.25 * lift), np.cos(angles) * (0.85 + 0.35 * lift)]


def _tinted(mesh, color, alpha):
    return mesh.colored((*rgba(color)[:3], alpha))


def _half(outline, size, frame, lens, clarity):
    """The right side: one lens in its rim, turned to follow the face, and its temple."""
    shape = outline * size
    rim = _tinted(tube(np.c_[shape, np.zeros(len(shape))], RIM, sides=6, closed=True), frame, 1)
    glass = _tinted(notions.charm(outline, size * 0.97, None, 0.7), lens, clarity)
    front = merge([rim, glass]).rotated(yaw=WRAP).moved(LENS_CENTRE)
    hinge = front.positions[np.argmax(front.positions[:, 0])]
    temple = _tinted(tube(spline([hinge + (0, 0, -1.5), *TEMPLE], 12), RIM * 0.9, sides=6), frame, 1)
    return merge([front, temple])


def _bridge(outline, size, frame):
    inner = LENS_CENTRE[0] - size * np.abs(outline[:, 0]).max() * np.cos(np.radians(WRAP)) + RIM
    path = spline([(inner, 599, 49), (inner / 2, 601.5, 50), (0, 602.5, 50.5)], 6)
    return _tinted(tube(np.concatenate([path, path[-2::-1] * (-1, 1, 1)]), RIM, sides=6), frame, 1)


def _frames(outline, size, frame, lens, clarity):
    return merge([_half(outline, size, frame, lens, clarity).paired(), _bridge(outline, size, frame)])


def _glasses(name, outline, size, frame, lens, clarity, **details):
    def model():
        return on_head(_frames(outline, size, frame, lens, clarity))

    def icon(item):
        front = _frames(outline, size, frame, lens, clarity)
        return raster.render([(front.scaled(0.001), {"shader": SHADER})], ICON_SIZE, 20, 0)

    return Item(name=name, category="glasses", shader=SHADER, model=model, properties=Properties(), icon=icon,
                **details)


ITEMS = by_name(
    _glasses("glasses_round", outlines.disc(28), 12.5, c.GOLD, c.ICE, 0.16),
    _glasses("glasses_hearts", outlines.heart(28), 15, c.ROSE, c.PINK, 0.5, pack="gala", suits=["pop_star"]),
    _glasses("glasses_stars", outlines.star(5, 0.6), 16, c.VIOLET, c.LAVENDER, 0.35, pack="gala"),
    _glasses("glasses_cat_eye", cat_eye(), 11, c.TEAL, c.ICE, 0.16, pack="holiday"),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
