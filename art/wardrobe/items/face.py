"""The face and what is worn in it: eyes, lashes, brows and face paintings."""

from functools import partial

from PIL import Image

from art.bake import job
from art.head import complexion, eyes, face, lashes, makeup, portrait
from art.head.canvas import FACE_TEXELS
from art.head.expression import RESTING_WEIGHTS
from art.head.fitting import on_head
from art.wardrobe.item import Item, Properties, Texture, bake_item, by_name
from art.wardrobe.skins import SKIN_PROPERTIES

BLANK_CANVAS = Texture("face_canvas", partial(Image.new, "RGBA", (FACE_TEXELS, FACE_TEXELS)))

FACE = Item(
    name="face",
    category="face",
    shader="Glimmora/Face",
    model=lambda: on_head(face.mesh()),
    properties=Properties(
        {"_MainTex": BLANK_CANVAS, "_DetailTex1": BLANK_CANVAS, "_SkinTex": Texture("face_skin", complexion.skin)}
    ),
    skins=SKIN_PROPERTIES,
    basic=True,
    morph_weights=RESTING_WEIGHTS,
)


def _pupils(color):
    name = f"pupil_{color}"
    return Item(
        name=name,
        category="pupil",
        shader="Glimmora/Eye",
        model=lambda: on_head(eyes.mesh()),
        properties=Properties({"_MainTex": Texture(name, partial(eyes.texture, color))}),
        icon=lambda _: portrait.close_up(portrait.head(iris=color), (21.5, 597, 38), 30, yaw=12),
        basic=color == portrait.BASIC_IRIS,
        morph_weights=RESTING_WEIGHTS,
    )


def _lashes(style):
    name = f"eyelash_{style}"
    return Item(
        name=name,
        category="eyelash",
        shader="Glimmora/Lash",
        model=lambda: on_head(lashes.mesh()),
        properties=Properties({"_MainTex": Texture(name, partial(lashes.texture, style))}, {"_Color": "#ffffff"}),
        icon=lambda _: portrait.close_up(portrait.head(lash_style=style), (24, 598, 37), 35, yaw=20),
        basic=style == portrait.BASIC_LASHES,
        morph_weights=RESTING_WEIGHTS,
    )


def _brows(shape):
    name = f"eyebrows_{shape}"
    return Item(
        name=name,
        category="eyebrows_shap",
        shader=FACE.shader,
        worn_on=FACE.name,
        properties=Properties({"_BrowTex": Texture(name, partial(complexion.brows, shape))}),
        icon=lambda _: portrait.close_up(portrait.head(brows=shape), (22, 607, 37), 35, yaw=18),
        basic=shape == portrait.BASIC_BROWS,
    )


def _painting(motif):
    name = f"facepainting_{motif}"
    return Item(
        name=name,
        category="facepainting",
        shader=FACE.shader,
        worn_on=FACE.name,
        properties=Properties({"_PaintTex": Texture(name, partial(makeup.painting, motif))}),
        icon=lambda _: portrait.close_up(portrait.head(makeup=makeup.painting(motif)), (20, 583, 38), 42, yaw=24),
    )


ITEMS = by_name(
    FACE,
    *map(_pupils, eyes.IRISES),
    *map(_lashes, lashes.STYLES),
    *map(_brows, complexion.BROWS),
    *map(_painting, makeup.PAINTINGS),
)


@job(each=ITEMS)
def item(out, row):
    bake_item(row, out)
