"""The character room's sprites: a picture of what each slider changes, and the hair and skin palettes."""

from art.bake import job
from art.kit.atlas import Sprite, write_atlas
from art.kit.motifs import COMPLEXION, rounded
from art.kit.palette import GOLD, LILAC, PINK, ROSE, VIOLET
from art.kit.svg import around, at, circle, clipped, edge, line, paired, path, rect
from art.pictures import beauty, fashion
from art.ui import palettes
from art.ui.widgets import medallion

SIZE = 84
_OUTWARD = line("M-8 0H6M0-7L7 0L0 7", VIOLET, 4.5)


def _halves(left, right):
    return [clipped(rect(-60, -60, 60, 120), left), clipped(rect(0, -60, 60, 120), right)]


def _nose():
    outline = "M-9-36C-9-8-16 2-24 12C-32 24-20 30-12 27Q0 37 12 27C20 30 32 24 24 12C16 2 9-8 9-36"
    return [
        path(outline, COMPLEXION, **edge(beauty.CONTOUR, 3)),
        paired(line("M-16 21Q-11 17-7 23", beauty.CONTOUR, 3.5)),
    ]


def _sideways(picture, scale):
    return [at(0, 0, picture, scale=scale), paired(at(42, 0, _OUTWARD))]


PICTURES = {
    "face": _sideways(beauty.face(), 0.85),
    "eyes": beauty.eye(),
    "nose": _sideways(_nose(), 1),
    "mouth": beauty.lips(),
    "chin": [
        at(0, -12, beauty.face(), line("M-22 31Q0 49 22 31", ROSE, 7), scale=0.8),
        at(0, 38, around(2, at(4, 0, _OUTWARD)), turn=90, scale=0.9),
    ],
    "cheeks": [beauty.face(), paired(circle(-25, 15, 14, rounded(ROSE)))],
    "hair": _halves(fashion.hair(GOLD), fashion.hair()),
    "skin": _halves(beauty.face(palettes.SKIN[0]), beauty.face(palettes.SKIN[-2])),
}


@job(area="shell")
def sprites(out):
    atlas = {
        f"slider_{name}": Sprite(
            at(0, 0, medallion(LILAC), at(0, 0, picture, scale=0.76), scale=SIZE / 104), SIZE, SIZE
        )
        for name, picture in PICTURES.items()
    }
    atlas["palette_hair"] = palettes.level(palettes.HAIR)
    atlas["palette_skin"] = palettes.level(palettes.SKIN)
    atlas["palette_plain"] = palettes.level((PINK, LILAC))
    atlas["palette_frame"] = palettes.frame()
    write_atlas(out, "ui/role", atlas)
