"""Her body, in a vest and shorts that never come off."""

import numpy as np

from art.bake import job
from art.heroine.figure import figure, fingers
from art.heroine.skeleton import MILLI
from art.kit.mesh import merge
from art.kit.surgery import cut
from art.wardrobe.item import Item, bake_item, by_name
from art.wardrobe.skins import SKIN_PROPERTIES
from art.wardrobe.tailor.sewing import above, below, not_arms, trim

BASE_LAYER_COLOR = "#f3e6ff"
BASE_LAYER_HEIGHTS = (314, 484)


def body():
    mesh = figure()
    bottom, top = BASE_LAYER_HEIGHTS
    covered = np.min([above(bottom)(mesh), below(top)(mesh), 40 * not_arms(mesh)], axis=0)
    return merge([trim(cut(mesh, covered), BASE_LAYER_COLOR), cut(mesh, -covered), fingers()]).scaled(MILLI)


ITEMS = by_name(
    Item(name="body", category="body", shader="Glimmora/Skin", model=body, skins=SKIN_PROPERTIES, basic=True)
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
