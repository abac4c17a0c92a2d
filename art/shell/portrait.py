"""Zuli's picture on the title: her head, drawn by the icons' renderer, in a gilded medallion."""

from PIL import Image

from art.bake import job
from art.head import hairstyles, portrait
from art.kit import raster
from art.kit.motifs import GILT, SHADOW, bow, pearl, rose, shine
from art.kit.palette import BLUSH, CREAM, LILAC, PINK, ROSE, WHITE, light
from art.kit.svg import around, at, centred, circle, edge, radial, render, save, shadowed

SIZE = 400  # UI units across
TEXELS = 1.5  # to the unit, as the UI's atlases
HAIR = (hairstyles.ponytail, "#eebb5e")
TURN = -18  # she looks a little toward the title's middle
RADIUS = 150
HEAD_SHARE = 0.76  # of the picture's width


def _medallion():
    beads = around(28, pearl(0, -RADIUS - 10, 5.5, WHITE))
    roses = [at(x, RADIUS + 6, rose(color), scale=0.42) for x, color in ((-44, PINK), (0, ROSE), (44, light(PINK)))]
    return [
        shadowed(SHADOW, circle(0, 0, RADIUS + 16, GILT, **edge(WHITE, 3)), drop=4, blur=3),
        circle(0, 0, RADIUS, radial(WHITE, (0.55, CREAM), BLUSH, radius=0.6), **edge(light(LILAC), 4)),
        beads,
        shine(-RADIUS * 0.55, -RADIUS * 0.6, 26, 9),
    ], [roses, at(0, -RADIUS - 16, bow(ROSE), scale=0.9)]


@job(area="shell")
def title_portrait(out):
    scale = TEXELS
    back, front = _medallion()
    view = centred(SIZE, SIZE)
    picture = render(back, view, scale)
    style, color = HAIR
    head_texels = round(SIZE * HEAD_SHARE * scale)
    head = raster.render([*portrait.head(), portrait.hair(style(), color)], head_texels, TURN)
    inside = Image.new("L", picture.size)
    inside.paste(render(circle(0, 0, RADIUS - 2, WHITE), view, scale).getchannel("A"))
    face = Image.new("RGBA", picture.size)
    corner = ((picture.width - head.width) // 2, round(picture.height * 0.52 - head.height / 2))
    face.paste(head, corner)
    face.putalpha(Image.composite(face.getchannel("A"), Image.new("L", picture.size), inside))
    picture = Image.alpha_composite(picture, face)
    picture = Image.alpha_composite(picture, render(front, view, scale))
    save(picture, out / "title_zuli.png")
