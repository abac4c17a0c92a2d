"""The pictures of the face-care scenes' first-use hints: a hand whose fingertip is at the picture's middle, and a
ring that shows where it goes."""

from art.bake import job
from art.kit.motifs import SHADOW
from art.kit.palette import ROSE, WHITE, faded
from art.kit.svg import at, circle, edge, outlined, render, shadowed
from art.ui.hints import hand

VIEW = (-120, -120, 240, 240)


def pointing_hand():
    return shadowed(SHADOW, outlined(WHITE, 4, at(0, 0, hand(), scale=1.1)))


def target_ring():
    return [circle(0, 0, radius, "none", **edge(faded(ROSE, 1.5 - radius / 100), 9)) for radius in (50, 86)]


PICTURES = {"Prop/hints/hand": pointing_hand, "Prop/hints/ring": target_ring}


@job(area="facecare", each={name.replace("/", "."): name for name in PICTURES})
def hint(out, name):
    path = out / f"{name}.png"
    path.parent.mkdir(parents=True)
    render(PICTURES[name](), VIEW, scale=1).save(path)
