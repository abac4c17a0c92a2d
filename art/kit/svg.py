"""Builds SVG out of plain strings and renders it. Y points down.

A drawing is a string of elements, or any nesting of lists and generators of them. Keyword arguments become
attributes: `stroke_width=2` is `stroke-width="2"`.
"""

import io
import math
import subprocess
from hashlib import md5
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import escape

from PIL import Image

JPEG_QUALITY = 90
TEXT_FONT = "Quicksand"
DISPLAY_FONT = "Comfortaa"


class Definition(NamedTuple):
    """A gradient, clip or filter. It is named after its markup and travels with each element that uses it."""

    name: str
    markup: str


def flatten(drawing):
    return drawing if isinstance(drawing, str) else "".join(map(flatten, drawing))


def element(tag, *children, **attributes):
    definitions, fields = "", ""
    for key, value in attributes.items():
        if isinstance(value, Definition):
            definitions += f"<defs>{value.markup}</defs>"
            value = f"url(#{value.name})"
        if value is not None:
            fields += f' {key.rstrip("_").replace("_", "-")}="{value}"'
    return f"{definitions}<{tag}{fields}>{flatten(children)}</{tag}>"


def define(tag, *children, **attributes):
    content = flatten(children)
    name = "d" + md5(f"{tag}{content}{attributes}".encode()).hexdigest()[:12]
    return Definition(name, element(tag, content, id=name, **attributes))


def _stops(colors):
    """Each colour stands alone, evenly spaced, or as (offset, colour)."""
    for index, stop in enumerate(colors):
        offset, color = (index / (len(colors) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=color)


def linear(*colors, to=(0, 1)):
    """A gradient over the shape's box, from its top left corner to the point `to`: downward by default."""
    return define("linearGradient", _stops(colors), x1=0, y1=0, x2=to[0], y2=to[1])


def across(*colors):
    return linear(*colors, to=(1, 0))


def radial(*colors, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(colors), cx=centre[0], cy=centre[1], r=radius)


def edge(color, width=2):
    """Attributes for a rounded outline: `circle(0, 0, 9, PINK, **edge(WHITE))`."""
    return dict(stroke=color, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def rect(x, y, width, height, fill="black", radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def box(x, y, width, height, fill="black", radius=0, **attributes):
    """A rectangle around its centre."""
    return rect(x - width / 2, y - height / 2, width, height, fill, radius, **attributes)


def circle(x, y, radius, fill="black", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="black", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(outline, fill="black", **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, color, width=2, **attributes):
    return path(outline, "none", **edge(color, width), **attributes)


def dotted(outline, color, size, spacing):
    return line(outline, color, size, stroke_dasharray=f"0.01 {spacing}")


def polygon(points, fill="black", **attributes):
    return path("M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **attributes)


def text(x, y, words, size, fill, font=TEXT_FONT, **attributes):
    """Bold words, centred on x, with their baseline at y."""
    style = dict(font_family=font, font_size=size, font_weight="bold", text_anchor="middle")
    return element("text", escape(words), x=x, y=y, fill=fill, **style, **attributes)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    """Places a drawing. `scale` is a number or an (x, y) pair; `turn` is degrees, clockwise."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale_x if flip else scale_x} {scale_y})"
    return group(*children, transform=transform, **attributes)


def paired(*children):
    """The drawing and its mirror image about x = 0."""
    drawing = flatten(children)
    return drawing + at(0, 0, drawing, flip=True)


def around(count, *children, start=0):
    """Copies of the drawing, turned evenly about the origin."""
    drawing = flatten(children)
    return "".join(at(0, 0, drawing, turn=start + 360 * index / count) for index in range(count))


def polar(radius, degrees):
    """The point at that distance and angle, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def clipped(shape, *children):
    return group(*children, clip_path=define("clipPath", shape))


def _filtered(steps, children):
    region = dict(x="-50%", y="-50%", width="200%", height="200%")
    return group(*children, filter=define("filter", steps, color_interpolation_filters="sRGB", **region))


def blurred(radius, *children):
    return _filtered(element("feGaussianBlur", stdDeviation=radius), children)


def _under_source(color):
    """Filter steps that fill the silhouette named "shape" with a colour and lay the drawing over it."""
    return [
        element("feFlood", flood_color=color),
        element("feComposite", in2="shape", operator="in"),
        element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")),
    ]


def shadowed(color, *children, drop=3, blur=2):
    silhouette = [
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur),
        element("feOffset", dy=drop, result="shape"),
    ]
    return _filtered([silhouette, _under_source(color)], children)


def outlined(color, width, *children):
    """The drawing as a sticker, with a rounded margin about `width` wide."""
    threshold = element("feFuncA", type="linear", slope=14, intercept=-0.5)
    silhouette = [
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=width * 0.7),
        element("feComponentTransfer", threshold, result="shape"),
    ]
    return _filtered([silhouette, _under_source(color)], children)


def centred(width, height):
    """The view of that size around the origin."""
    return -width / 2, -height / 2, width, height


def render(drawing, view, scale=1.0):
    """The part (x, y, width, height) of a drawing as an RGBA image, with `scale` pixels to the unit."""
    size = dict(width=round(view[2] * scale), height=round(view[3] * scale), preserveAspectRatio="none")
    document = element("svg", drawing, xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(str, view)), **size)
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(image, file: Path):
    """Writes a PNG or a JPEG, by the file's extension."""
    file.parent.mkdir(parents=True, exist_ok=True)
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=JPEG_QUALITY, subsampling=0, optimize=True)
    else:
        image.save(file)
