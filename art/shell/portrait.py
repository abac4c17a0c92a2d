"""Zuli's picture on the title: her head and shoulders in her first outfit, drawn by the icons' renderer, in a gilded
medallion."""

import numpy as np
from PIL import Image

from art.bake import job
from art.head import portrait
from art.heroine.motion import held
from art.heroine.pose import Pose
from art.heroine.skeleton import MILLI
from art.kit import raster
from art.kit.motifs import GILT, SHADOW, bow, pearl, rose, shine
from art.kit.palette import BLUSH, CREAM, LILAC, PINK, ROSE, WHITE, light
from art.kit.svg import around, at, centred, circle, edge, radial, render, save, shadowed
from art.wardrobe.items import body, tops
from art.wardrobe.items.hair import BASIC_STYLE, STYLES

SIZE = 400  # UI units across
TEXELS = 1.5  # to the unit, as the UI's atlases
HAIR = (BASIC_STYLE, STYLES[BASIC_STYLE][0])  # as she first stands in her room
TOP = "top_puff_blouse"
TURN = -18  # she looks a little toward the title's middle
RADIUS = 150
# What the medallion shows of her, in thousandths of a unit: from the crown of her hair down to her chest, where the
# ends of her hair lie.
BUST_MIDDLE, BUST_HEIGHT = np.array([0, 557, 0]), 256
BUST_BOTTOM = 400  # what lies wholly below is left out


def _medallion():
    beads = around(28, pearl(0, -RADIUS - 10, 5.5, WHITE))
    roses = [at(x, RADIUS + 6, rose(color), scale=0.42) for x, color in ((-44, PINK), (0, ROSE), (44, light(PINK)))]
    return [
        shadowed(SHADOW, circle(0, 0, RADIUS + 16, GILT, **edge(WHITE, 3)), drop=4, blur=3),
        circle(0, 0, RADIUS, radial(WHITE, (0.55, CREAM), BLUSH, radius=0.6), **edge(light(LILAC), 4)),
        beads,
        shine(-RADIUS * 0.55, -RADIUS * 0.6, 26, 9),
    ], [roses, at(0, -RADIUS - 16, bow(ROSE), scale=0.9)]


def _upper(mesh):
    return mesh.kept(mesh.positions[mesh.triangles][:, :, 1].max(axis=1) > BUST_BOTTOM)


def _bust():
    """Her head, hair, neck and shoulders in her blouse, as (mesh, material) pairs in thousandths of a unit."""
    standing = held(Pose())
    blouse = tops.ITEMS[TOP]
    textures = {slot: texture.paint() for slot, texture in blouse.properties.textures.items()}
    cloth = {"shader": blouse.shader, "textures": textures, "floats": blouse.properties.floats}
    style, color = HAIR
    return [
        *portrait.head(),
        portrait.hair(style(), color),
        (_upper(standing.deformed(body.body()).scaled(1 / MILLI)), {"shader": "Glimmora/Skin"}),
        (_upper(standing.deformed(blouse.model()).scaled(1 / MILLI)), cloth),
    ]


@job(area="shell")
def title_portrait(out):
    scale = TEXELS
    back, front = _medallion()
    view = centred(SIZE, SIZE)
    picture = render(back, view, scale)
    texels = round(2 * RADIUS * scale)
    bust = raster.render(_bust(), texels, TURN, centre=BUST_MIDDLE, height=BUST_HEIGHT)
    inside = Image.new("L", picture.size)
    inside.paste(render(circle(0, 0, RADIUS - 2, WHITE), view, scale).getchannel("A"))
    framed = Image.new("RGBA", picture.size)
    framed.paste(bust, ((picture.width - bust.width) // 2, (picture.height - bust.height) // 2))
    framed.putalpha(Image.composite(framed.getchannel("A"), Image.new("L", picture.size), inside))
    picture = Image.alpha_composite(picture, framed)
    picture = Image.alpha_composite(picture, render(front, view, scale))
    save(picture, out / "title_zuli.png")
