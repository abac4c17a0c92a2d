"""What the gala leaves on a photo, and the chime of the heroine's wave."""

from art.bake import job
from art.kit import motifs, svg
from art.kit.motifs import glow
from art.kit.palette import GOLD, PLUM, ROSE, VIOLET, WHITE, faded
from art.kit.sound import bell, mix, reverb, sequence, swell, tone, write_effects
from art.kit.svg import at, box, edge, linear, text

WATERMARK = "texture_photo_watermark_logo"
WATERMARK_SIZE = (240, 84)


def _watermark():
    """The game's name on a soft pill, legible on any photo; its surround stays clear."""
    name = dict(x=0, y=14, words="Glimmora", size=42, font=svg.DISPLAY_FONT)
    return at(
        WATERMARK_SIZE[0] / 2,
        WATERMARK_SIZE[1] / 2,
        glow(0, 0, 110, WHITE, 0.35),
        box(0, 0, 214, 62, faded(WHITE, 0.72), 31, **edge(GOLD, 4)),
        text(**name, fill=ROSE, **edge(WHITE, 8)),
        text(**name, fill=linear(ROSE, VIOLET)),
        at(-92, -20, motifs.sparkle(GOLD), scale=0.22),
        at(94, 18, motifs.sparkle(PLUM), scale=0.16),
    )


def wave_hello():
    """A rising, sparkling 'ta-da' for her wave to the crowd."""
    shimmer = sequence(0.07, [bell(note, 0.6) for note in ("E6", "G6", "B6", "E7")])
    lift = 0.25 * tone(0.5, 520, 780, 1040) * swell(0.5, 0.3)
    return reverb(mix((0, lift), (0.08, shimmer)), wet=0.35)


@job(area="show")
def keepsakes(out):
    svg.save(svg.render(_watermark(), (0, 0, *WATERMARK_SIZE)), out / f"{WATERMARK}.png")
    write_effects(out, {"sounds/wave_hello": (wave_hello, 0.45)})
