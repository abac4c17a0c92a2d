"""Zuli's picture on the title: her head, drawn by the icons' renderer, in a gilded medallion."""

import numpy as np
from PIL import Image

from art.bake import job
from art.head import portrait
from art.kit import raster
from art.kit.motifs import GILT, SHADOW, bow, pearl, rose, shine
from art.kit.palette import BLUSH, CREAM, LILAC, PINK, ROSE, WHITE, light
from art.kit.svg import around, at, centred, circle, edge, radial, render, save, shadowed
from art.wardrobe.items.hair import BASIC_STYLE, STYLES

SIZE = 400  # UI units across
TEXELS = 1.5  # to the unit, as the UI's atlases
HAIR = (BASIC_STYLE, STYLES[BASIC_STYLE][0])  # as she first stands in her room
TURN = -18  # she looks a little toward the title's middle
RADIUS = 150
HEAD_SHARE = 0.76  # of the picture's width
FADE_SHARE = 0.3  # of the head's picture, at its bottom


def _medallion():
    beads = around(28, pearl(0, -RADIUS - 10, 5.5, WHITE))
    roses = [at(x, RADIUS + 6, rose(color), scale=0.42) for x, color in ((-44, PINK), (0, ROSE), (44, light(PINK)))]
    return [
        shadowed(SHADOW, circle(0, 0, RADIUS + 16, GILT, **edge(WHITE, 3)), drop=4, blur=3),
        circle(0, 0, RADIUS, radial(WHITE, (0.55, CREAM), BLUSH, radius=0.6), **edge(light(LILAC), 4)),
        beads,
        shine(-RADIUS * 0.55, -RADIUS * 0.6, 26, 9),
    ], [roses, at(0, -RADIUS - 16, bow(ROSE), scale=0.9)]


def _fade_bottom(picture, share=FADE_SHARE):
    """Long hair runs on below the picture's edge: its ends fade out rather than stop in a straight line."""
    texels = np.asarray(picture).astype(np.float32)
    rows = np.linspace(0, 1, picture.height)
    texels[..., 3] *= np.clip((1 - rows) / share, 0, 1)[:, None]
    return Image.fromarray(texels.round().astype(np.uint8), "RGBA")


@job(area="shell")
def title_portrait(out):
    scale = TEXELS
    back, front = _medallion()
    view = centred(SIZE, SIZE)
    picture = render(back, view, scale)
    style, color = HAIR
    head_texels = round(SIZE * HEAD_SHARE * scale)
    head = _fade_bottom(raster.render([*portrait.head(), portrait.hair(style(), color)], head_texels, TURN))
    inside = Image.new("L", picture.size)
    inside.paste(render(circle(0, 0, RADIUS - 2, WHITE), view, scale).getchannel("A"))
    face = Image.new("RGBA", picture.size)
    corner = ((picture.width - head.width) // 2, round(picture.height * 0.52 - head.height / 2))
    face.paste(head, corner)
    face.putalpha(Image.composite(face.getchannel("A"), Image.new("L", picture.size), inside))
    picture = Image.alpha_composite(picture, face)
    picture = Image.alpha_composite(picture, render(front, view, scale))
    save(picture, out / "title_zuli.png")
