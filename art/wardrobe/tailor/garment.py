"""Makes a catalogue item of a fabric and some pieces. Pieces are drawn up in thousandths of a unit."""

from dataclasses import replace
from functools import cache

import numpy as np

from art.heroine.motion import held
from art.heroine.pose import Foot, Pose
from art.heroine.skeleton import MILLI
from art.kit import raster
from art.kit.mesh import merge, rgba
from art.wardrobe.item import ICON_SIZE, Item, Properties, Texture
from art.wardrobe.tailor.fabrics import Fabric

SHADER = "Glimmora/Fabric"
LUMA = (0.299, 0.587, 0.114)
ICON_POSE = Pose(right_foot=Foot(x=26), left_foot=Foot(x=26, z=12))
# Yaw and pitch.
ICON_VIEWS = {"shoes": (50, 18), "stockings": (30, 0), "necklace": (0, 14), "scarf": (0, 14), "package": (-20, 8)}
FRONT_VIEW = (0, 8)


def garment(name, fabric: Fabric, pieces, **details) -> Item:
    """`pieces` is a function that gives a list of meshes; `details` are further fields of the item."""

    @cache
    def model():
        mesh = merge(pieces()).scaled(MILLI)
        return replace(mesh, uvs=mesh.uvs / fabric.repeat)

    texture = Texture(name, cache(fabric.paint), repeats=True)
    floats = {"_Gloss": fabric.gloss, "_DyeTone": round(float(np.dot(rgba(fabric.color)[:3], LUMA)), 3)}
    properties = Properties(textures={"_MainTex": texture}, floats=floats)
    return Item(name=name, shader=SHADER, model=model, properties=properties, icon=_icon, **details)


def _icon(item):
    textures = {slot: texture.paint() for slot, texture in item.properties.textures.items()}
    material = {"shader": item.shader, "textures": textures, "floats": item.properties.floats}
    yaw, pitch = ICON_VIEWS.get(item.category, FRONT_VIEW)
    return raster.render([(held(ICON_POSE).deformed(item.model()), material)], ICON_SIZE, yaw, pitch)
