"""Her signature: the path of the pen, the sheet of frames that shows it growing, and the pen itself."""

import numpy as np

from art.bake import job
from art.kit import svg
from art.kit.atlas import bleed
from art.kit.gltf import Node
from art.kit.mesh import Mesh, merge, quad, spline
from art.kit.palette import BERRY, GOLD, LILAC, ROSE, VIOLET, WHITE
from art.redcarpet.layout import SIGN_WALL, SIGNATURE_HEIGHT, SIGNATURE_SIZE
from art.stage.materials import lit, transparent, write_model
from art.stage.shapes import heart, heart_outline, rod, turned

TEXTURE = "redcarpet/signature_sheet"
COLUMNS, ROWS, FRAMES, FRAME_RATE = 4, 8, 30, 15
BLANK_FRAMES = 3  # While the pen travels to the first letter.
CELL = np.array([256, 128])
STROKE_POINTS = 90

# In texels of a frame, from its top left corner.
STROKES = (
    [(24, 44), (34, 27), (60, 31), (82, 24), (78, 32), (52, 64), (27, 96), (30, 99), (50, 91), (80, 99)],
    [(94, 60), (88, 84), (96, 94), (109, 82), (115, 60), (112, 84), (121, 94), (139, 70), (150, 34), (143, 22)]
    + [(135, 42), (135, 82), (145, 94), (159, 81), (166, 60), (163, 84), (172, 94), (186, 84)],
    [(168, 42), (170, 39), (171, 43)],
    heart_outline(46, 16)[[*range(16), 0]] * (1, -1) + (212, 56),
    [(52, 114), (120, 107), (200, 106)],
)


def _curves():
    return [spline(stroke, STROKE_POINTS) for stroke in STROKES]


def _progress(points):
    """When the pen reaches each point, in frames."""
    travelled = np.r_[0, np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))]
    return BLANK_FRAMES + travelled / travelled[-1] * (FRAMES - 1 - BLANK_FRAMES)


def pen_path():
    """Times in seconds, and where the tip is then on a signature of size 1 by 1 that faces +Z."""
    points = np.concatenate(_curves())
    return _progress(points) / FRAME_RATE, 0.5 - points / CELL


def _frame(index):
    curves = _curves()
    reached = np.split(_progress(np.concatenate(curves)), len(curves))
    drawn = [curve[frames < index + 0.01] for curve, frames in zip(curves, reached)]
    outline = "".join("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in curve) for curve in drawn if len(curve) > 1)
    row, column = divmod(index, COLUMNS)
    return svg.at(*CELL * (column, ROWS - 1 - row), svg.line(outline, BERRY, 7.5), svg.line(outline, ROSE, 3.5))


def pen() -> Mesh:
    """0.1 long, standing on its tip."""
    parts = [
        turned(BERRY, [(0, 0), (0.002, 0.006)]),
        turned(GOLD, [(0.002, 0.0055), (0.0052, 0.019)]),
        rod(LILAC, 0.018, 0.084, 0.0054, 0.006),
        rod(VIOLET, 0.02, 0.036, 0.006),
        rod(WHITE, 0.062, 0.066, 0.0064),
        rod(GOLD, 0.08, 0.086, 0.0066),
        heart(0.024, ROSE).moved((0, 0.094, 0)),
    ]
    return merge(parts)


@job(area="show")
def models(out):
    sheet = svg.render(map(_frame, range(FRAMES)), (0, 0, *CELL * (COLUMNS, ROWS)))
    svg.save(bleed(sheet), out / f"{TEXTURE}.png")
    writing = SIGN_WALL.put(quad(*SIGNATURE_SIZE).moved((0, SIGNATURE_HEIGHT, 0.004))).bound("wall")
    write_model(out, "redcarpet/wall_signature", [Node("wall"), Node("signing", writing, transparent(TEXTURE))])
    write_model(out, "redcarpet/pen", [Node("pen", pen().moved((0, -0.03, 0)).scaled(0.7), lit())])
