"""The category buttons of the wardrobe, the make-up table and the spa, and the colour palettes."""

from art.bake import job
from art.kit.atlas import Sprite, write_atlas
from art.kit.motifs import GILT, SHADOW, sparkle
from art.kit.palette import GOLD, LEMON, LILAC, MINT, PINK, ROSE, WHITE, light
from art.kit.svg import around, at, circle, edge, outlined, radial, shadowed
from art.pictures import beauty, fashion
from art.ui import palettes
from art.ui.widgets import medallion

SIZE = 124
PICTURE_SCALE = 0.74
DRESS_UP = {
    "dress_up_btn_kind_tops": fashion.top,
    "dress_up_btn_kind_dresses": fashion.dress,
    "dress_up_btn_kind_pants": fashion.pants,
    "dress_up_btn_kind_skirts": fashion.skirt,
    "dress_up_btn_kind_stocking": fashion.stockings,
    "dress_up_btn_kind_hair": fashion.hair,
    "dress_up_btn_kind_hat": fashion.hat,
    "dress_up_btn_kind_necklace": fashion.necklace,
    "dress_up_btn_kind_scarf": fashion.scarf,
    "dress_up_btn_kind_glasses": fashion.glasses,
    "dress_up_btn_kind_package": fashion.handbag,
    "dress_up_btn_kind_shoes": fashion.shoe,
}
MAKE_UP = {
    "make_up_btn_kind_eyeshadow": beauty.eyeshadow,
    "make_up_btn_kind_eyeline": beauty.eyeliner,
    "make_up_btn_kind_eyelash": beauty.lashes,
    "make_up_btn_kind_eyebrows_shap": beauty.eyebrow,
    "make_up_btn_kind_lipstick": beauty.lipstick,
    "make_up_btn_kind_lip_gloss": beauty.lip_gloss,
    "make_up_btn_kind_pupil": beauty.eye,
    "make_up_btn_kind_rouge": beauty.blusher,
    "dress_up_btn_kind_Painting": beauty.face_paint,
}
SPA = {
    "lumo_spa_btn_ball_pen": beauty.roller,
    "lumo_spa_btn_cleanser": beauty.cleanser,
    "lumo_spa_btn_concealer": beauty.concealer,
    "lumo_spa_btn_mask": beauty.face_mask,
    "lumo_spa_btn_perfume": beauty.perfume,
    "lumo_spa_btn_cotton_bud": beauty.cotton_bud,
    "lumo_spa_btn_steam": beauty.steam,
}


def _sticker(picture):
    return shadowed(SHADOW, outlined(WHITE, 2, at(0, 0, picture(), scale=PICTURE_SCALE)), drop=1.5, blur=1)


def _rosette():
    """The selected plate. Its petals reach past the plain plate, so it shows even from behind that."""
    return [
        outlined(WHITE, 2, around(16, circle(0, -48, 10, ROSE))),
        circle(0, 0, 50, GILT),
        circle(0, 0, 44, radial(WHITE, (0.5, light(LEMON)), GOLD), **edge(WHITE)),
        at(42, -42, sparkle(), scale=0.34),
    ]


def _buttons(pictures, color):
    sprites = {}
    for name, picture in pictures.items():
        sprites[name] = Sprite([medallion(color), _sticker(picture)], SIZE, SIZE)
        sprites[f"{name}_s"] = Sprite([_rosette(), _sticker(picture)], SIZE, SIZE)
    return sprites


@job(area="dress")
def dress_up(out):
    sprites = {
        **_buttons(DRESS_UP, PINK),
        **_buttons(MAKE_UP, LILAC),
        "lumo_dress_up_color_slider_default": palettes.upright(palettes.FABRIC),
        "lumo_dress_up_color_slider_hair": palettes.upright(palettes.HAIR),
        "color_slider_frame": palettes.frame(),
    }
    write_atlas(out, "uiatlas_makeup_dressup", sprites)


@job(area="facecare")
def face_care(out):
    sprites = {
        **_buttons(MAKE_UP, LILAC),
        **{name: Sprite(_sticker(picture), SIZE, SIZE) for name, picture in SPA.items()},
        "lumo_spa_btn_bg": Sprite(medallion(MINT), SIZE, SIZE),
        "spa_on": Sprite(_rosette(), SIZE, SIZE),
    }
    write_atlas(out, "uiatlas_makeup_makeup", sprites)
