"""Lays rendered tiles out as labelled sheets."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

LABEL_HEIGHT = 22
FONT_FILE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
PAPER = (255, 250, 252)
INK = (120, 70, 110)


def _font(size):
    try:
        return ImageFont.truetype(FONT_FILE, size)
    except OSError:
        return ImageFont.load_default()


def sheet(title, rows, path: Path):
    """`rows` is a list of (row label, [(tile file, tile label), ...])."""
    tiles = [Image.open(file) for _, row in rows for file, _ in row]
    width, height = tiles[0].size
    columns = max(len(row) for _, row in rows)
    heading = 44
    picture = Image.new("RGB", (columns * width, heading + len(rows) * (height + LABEL_HEIGHT)), PAPER)
    draw = ImageDraw.Draw(picture)
    draw.text((10, 8), title, fill=INK, font=_font(26))
    label_font = _font(15)
    for number, (row_label, row) in enumerate(rows):
        top = heading + number * (height + LABEL_HEIGHT)
        for column, (file, label) in enumerate(row):
            picture.paste(Image.open(file), (column * width, top + LABEL_HEIGHT))
            text = f"{row_label}: {label}" if row_label and column == 0 else label
            draw.text((column * width + 4, top + 3), text, fill=INK, font=label_font)
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path)
    return path
