"""The textures that both night sets use: the crowd's faces and the glows."""

import numpy as np
from PIL import Image

from art.bake import job
from art.kit import motifs, svg
from art.kit.palette import BERRY, CORAL, WHITE, dark, faded, light, mix
from art.kit.svg import at, circle, ellipse, line, linear, paired, path, radial, rect
from art.stage.light import GLOW_TEXTURE
from art.stage.looks import FACE_COLUMNS, FACES_TEXTURE, LOOKS

INK = "#40243c"
FRINGES = {
    "short": "M-47 4Q-44-14-34-22Q-28-12-16-15L-18-22Q0-8 18-16L16-22Q28-12 36-20Q44-12 47 4",
    "long": "M-30 50Q-47 20-40-4Q-12-10 8-29Q20-10 40-4Q47 20 30 50",
    "buns": "M-46 18Q-43-2-35-11Q-24-9-16-13L-14-19L-11-12Q0-10 11-12L14-19L16-13Q24-9 35-11Q43-2 46 18",
    "tails": "M-46 16Q-42-6-36-8Q-12-10 0-28Q12-10 36-8Q42-6 46 16",
    "puff": "M-47 8Q-46-10-36-12Q-34-24-22-22Q-14-32 0-26Q14-32 22-22Q34-24 36-12Q46-10 47 8",
}


def _open_eye(color):
    iris = linear(dark(color, 0.7), color, light(color, 0.45))
    return [
        ellipse(0, 0, 8.6, 9, WHITE),
        ellipse(-0.6, 0, 6.8, 8.4, iris),
        ellipse(-0.6, -0.6, 3.5, 4.4, INK),
        line("M-8.4-2C-6-11.5 7-11.5 9-2.5L11.5-5", INK, 2.1),
    ]


def face(look):
    """Fills the square of 100 units around the origin; its rim is hair, but for the chin."""
    eye = _open_eye(look.eyes) if look.eyes else line("M-8 3Q0-8 8 3L11 1", INK, 2.4)
    glints = [[circle(x - 3, 1.5, 2.5, WHITE), circle(x + 2.5, 8.5, 1.1, WHITE)] for x in (-17.5, 17.5) if look.eyes]
    blush = mix(look.skin, CORAL, 0.75)
    mouth = path("M-8.5 20Q0 24 8.5 20Q7 31 0 31Q-7 31-8.5 20Z", dark(BERRY, 0.5))
    hair = path(FRINGES[look.hairdo] + "H51V-51H-51V50Z", look.hair)
    features = [
        paired(ellipse(27, 19, 12, 9, radial(faded(blush, 0.85), faded(blush, 0))), at(17.5, 5, eye)),
        paired(line("M11-11Q18-13.5 24-8.5", dark(look.hair, 0.3), 1.4)),
        glints,
        line("M-2 15.5Q0 17 2 15.5", dark(look.skin, 0.45), 1.2),
        svg.clipped(mouth, mouth, ellipse(0, 31, 6, 4.5, CORAL), rect(-9, 19, 18, 5, WHITE)),
    ]
    return [
        rect(-50, -50, 100, 100, look.skin),
        at(0, 4, features),
        at(0, 1.8, path(FRINGES[look.hairdo] + "H51V-51H-51V50Z", faded(dark(look.skin, 0.5), 0.35))),
        hair,
        line("M-28-28Q0-44 28-28", faded(light(look.hair, 0.6), 0.6), 3, stroke_dasharray="9 5 3 5"),
    ]


@job(area="show")
def faces(out):
    side = 100 * FACE_COLUMNS
    cells = [
        at(
            50 + index % FACE_COLUMNS * 100,
            50 + index // FACE_COLUMNS * 100,
            svg.clipped(svg.box(0, 0, 100, 100), face(look)),
        )
        for index, look in enumerate(LOOKS)
    ]
    svg.save(
        svg.render([rect(0, 0, side, side, WHITE), cells], (0, 0, side, side), 512 / side), out / f"{FACES_TEXTURE}.png"
    )


@job(area="show")
def glows(out):
    """White, with the shapes in alpha: a halo and a sparkle above, a ray below."""
    cell = 128
    y, x = np.mgrid[-1 : 1 : cell * 1j, -1 : 1 : cell * 1j] * 1.04
    falloff = np.clip(1 - np.hypot(x, y), 0, 1)
    halo = np.clip(falloff**2 * 1.5, 0, 1)
    sparkle = np.array(svg.render(motifs.sparkle(), svg.centred(104, 104), cell / 104))[..., 3] / 255
    profile = np.clip(1 - x**2, 0, 1) ** 2
    fade = np.clip((y + 1) / 2, 0, 1) * np.clip((1 - y) * 30, 0, 1)
    alpha = np.block([[halo, np.maximum(sparkle, halo * 0.6)], [profile * fade, np.zeros_like(x)]])
    texels = np.dstack([np.ones((*alpha.shape, 3)), alpha])
    svg.save(Image.fromarray(np.round(texels * 255).astype(np.uint8)), out / f"{GLOW_TEXTURE}.png")
