"""The textures that both night sets use: the crowd's faces and the glows."""

import numpy as np
from PIL import Image

from art.bake import job
from art.kit import motifs, svg
from art.kit.palette import BERRY, CORAL, WHITE, dark, faded, light, mix
from art.kit.svg import at, blurred, circle, ellipse, line, linear, paired, path, radial, rect
from art.stage.light import GLOW_TEXTURE
from art.stage.looks import FACE_COLUMNS, FACES_TEXTURE, LOOKS

INK = "#40243c"
MOUTH = "M-8 20Q0 23.5 8 20Q6.5 30.5 0 30.5Q-6.5 30.5-8 20Z"
FRINGES = {
    "short": "M-47 4Q-44-14-34-22Q-28-12-16-15L-18-22Q0-8 18-16L16-22Q28-12 36-20Q44-12 47 4",
    "long": "M-30 50Q-47 20-40-4Q-12-10 8-29Q20-10 40-4Q47 20 30 50",
    "buns": "M-46 18Q-43-2-35-11Q-24-9-16-13L-14-19L-11-12Q0-10 11-12L14-19L16-13Q24-9 35-11Q43-2 46 18",
    "tails": "M-46 16Q-42-6-36-8Q-12-10 0-28Q12-10 36-8Q42-6 46 16",
    "puff": "M-47 8Q-46-10-36-12Q-34-24-22-22Q-14-32 0-26Q14-32 22-22Q34-24 36-12Q46-10 47 8",
}


def _open_eye(color, skin):
    """Big and round, with a ringed iris that is light below, two glints, a lash line that flicks out at the outer
    corner (+X), a crease above and a soft lower lash."""
    iris = radial(light(color, 0.55), (0.55, color), dark(color, 0.55), centre=(0.5, 0.72), radius=0.62)
    crease, lash = faded(dark(skin, 0.4), 0.4), faded(dark(skin, 0.45), 0.35)
    return [
        line("M-7.5-12.5Q0-16.5 8.5-12", crease, 0.8),
        ellipse(0, 0.6, 8.4, 9.4, linear(mix(WHITE, "#d8c8f0", 0.5), (0.35, WHITE))),
        ellipse(-0.5, 1, 6.7, 8.3, iris, stroke=dark(color, 0.7), stroke_width=0.8),
        ellipse(-0.5, 0.6, 3.2, 4.1, INK),
        circle(-3, -2.8, 2.5, WHITE),
        circle(2.2, 4.6, 1.1, faded(WHITE, 0.9)),
        line("M-9-1.5C-7.2-10.8 6.6-11.4 9.6-3.2", INK, 2.5),
        line("M8.7-4.4Q11-6 12.8-7.8M9.5-2.2Q11.8-3 13.6-3.8", INK, 1.3),
        line("M-5 9.6Q0 11.4 6 8.8", lash, 0.7),
    ]


def _shut_eye(skin):
    """Closed with joy: a lash line bowed up, with its flick."""
    return [
        line("M-8 3Q0-8 8 3", INK, 2.4),
        line("M7.4 1.6L11 -0.6M8.2 3.2L11.8 2.6", INK, 1.2),
        line("M-6-9Q0-12.5 6.5-9", faded(dark(skin, 0.45), 0.6), 0.8),
    ]


def _lips():
    """An open smile: rose lips round a little row of teeth and a tongue, with a gloss on the lower lip."""
    mouth = path(MOUTH, dark(BERRY, 0.45))
    inside = svg.clipped(mouth, mouth, ellipse(0, 30.5, 5.5, 4.2, CORAL), rect(-9, 19, 18, 4.6, WHITE))
    lips = line(MOUTH, mix(BERRY, CORAL, 0.4), 1.3)
    return [inside, lips, ellipse(0, 29.6, 2.6, 0.8, faded(WHITE, 0.55)), circle(-9.2, 19.6, 0.9, faded(BERRY, 0.5))]


def _hair(look):
    """The fringe, with strands that fall from the parting, a soft shine and the shadow that it casts."""
    fringe = FRINGES[look.hairdo] + "H51V-51H-51V50Z"
    strands = (
        "M0-40Q-12-30-20-12M0-40Q11-31 19-14M-6-42Q-26-34-36-14M6-42Q26-34 37-12M-2-44Q-38-38-46 2M2-44Q38-38 46 4"
    )
    shine = blurred(2.2, line("M-30-29Q0-45 30-29", faded(light(look.hair, 0.6), 0.5), 6))
    return [
        at(0, 2, blurred(1.2, path(fringe, faded(dark(look.skin, 0.5), 0.4)))),
        path(fringe, look.hair),
        svg.clipped(path(fringe), line(strands, faded(dark(look.hair, 0.25), 0.7), 0.9), shine),
    ]


def face(look):
    """Fills the square of 100 units around the origin; its rim is hair, but for the chin."""
    eye = _open_eye(look.eyes, look.skin) if look.eyes else _shut_eye(look.skin)
    blush = mix(look.skin, CORAL, 0.75)
    shading = radial(faded(light(look.skin, 0.3), 0.45), (0.65, faded(look.skin, 0)), faded(dark(look.skin, 0.15), 0.3))
    features = [
        paired(ellipse(27, 19, 12, 9, radial(faded(blush, 0.85), faded(blush, 0))), at(17.5, 5, eye)),
        paired(path("M10.5-10.5Q17.5-15.5 25-9.5Q17.5-12.6 10.5-9.3Z", dark(look.hair, 0.3))),
        ellipse(0, 16, 2.4, 1.3, faded(dark(look.skin, 0.35), 0.55)),
        circle(-0.9, 14.2, 0.8, faded(WHITE, 0.55)),
        _lips(),
    ]
    return [
        rect(-50, -50, 100, 100, look.skin),
        rect(-50, -50, 100, 100, shading),
        at(0, 4, features),
        _hair(look),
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
