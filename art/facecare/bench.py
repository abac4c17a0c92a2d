"""The make-up test bench's chart: the face texture's layout in skin, with the tools' regions faintly outlined, so
that painted make-up shows where it lands."""

from art.bake import job
from art.head import makeup
from art.head.canvas import Canvas, both_sides, oval

SKIN = "#f6d2bd"
OUTLINE = "#c99a88"


def chart():
    canvas = Canvas()
    canvas.paint(1, SKIN)
    for region in (makeup.LIP_REGION, makeup.EYE_REGION, makeup.CHEEK_REGION):
        inside = canvas.area(both_sides(oval(*region)), 0.2)
        ring = canvas.area(both_sides(oval(region[0], (region[1][0] + 0.6, region[1][1] + 0.6))), 0.2) - inside
        canvas.paint(ring.clip(0, 1), OUTLINE, 0.8)
    return canvas.picture()


@job(area="facecare")
def bench_chart(out):
    path = out / "Bench/chart.png"
    path.parent.mkdir(parents=True)
    chart().save(path)
