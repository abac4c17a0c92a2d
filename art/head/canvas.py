"""Painting in the head's own measures. Shapes give masks from 0 to 1, and masks are laid down in a colour."""

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import distance_transform_edt, gaussian_filter

from art.head import skull
from art.kit.mesh import rgba, spline, unit

FACE_TEXELS = 1024
# The face's texture is a planar projection: this is its origin (x, y) and the length of its side.
FACE_SIDE = 1000 / 5.7
FACE_ORIGIN = np.array([-0.43 * FACE_SIDE, 545 - 0.115 * FACE_SIDE])
SAMPLES = 4


def face_uvs(places):
    return (places - FACE_ORIGIN) / FACE_SIDE


def both_sides(outline):
    """An outline and its twin on the other half of the face."""
    return [np.asarray(outline), np.asarray(outline) * (-1, 1)]


def stroke(points, widths, count=40):
    """The outline of a smooth brush stroke, whose width runs through `widths`."""
    path = spline(points, count)
    across = unit(np.gradient(path, axis=0))[:, ::-1] * (-1, 1)
    half = np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(widths)), widths)[:, None] / 2
    return np.concatenate([path + across * half, (path - across * half)[::-1]])


def oval(centre, radii, turn=0.0):
    angles = np.linspace(0, 2 * np.pi, 40, endpoint=False)
    return placed(np.c_[np.cos(angles), np.sin(angles)] * radii, centre, 1, turn)


def placed(outline, centre, size, turn=0.0):
    """An outline around the origin, scaled, turned by degrees and moved."""
    sine, cosine = np.sin(np.radians(turn)), np.cos(np.radians(turn))
    return np.asarray(outline) @ [[cosine, sine], [-sine, cosine]] * size + centre


class Canvas:
    """A square picture over a part of the (x, y) plane; by default, the face's texture."""

    def __init__(self, origin=FACE_ORIGIN, side=FACE_SIDE, texels=FACE_TEXELS):
        self.texels = texels
        self.density = texels / side
        self.top_left = np.array([origin[0], origin[1] + side])
        centres = (np.arange(texels, dtype=np.float32) + 0.5) / self.density
        self.x, self.y = (self.top_left[0] + centres)[None, :], (self.top_left[1] - centres)[:, None]
        self.premultiplied = np.zeros((texels, texels, 4), np.float32)

    def area(self, outlines, blur=0.0):
        """The mask of some outlines, blurred over a distance."""
        outlines = [(np.asarray(outline) - self.top_left) * (self.density, -self.density) for outline in outlines]
        corners, reach = np.concatenate(outlines), 3 * blur * self.density + 2
        left, top = np.clip(corners.min(axis=0) - reach, 0, self.texels).astype(int)
        right, bottom = np.clip(corners.max(axis=0) + reach, 0, self.texels).astype(int)
        fine = Image.new("L", ((right - left) * SAMPLES, (bottom - top) * SAMPLES))
        for outline in outlines:
            ImageDraw.Draw(fine).polygon(((outline - (left, top)) * SAMPLES - 0.5).ravel().tolist(), fill=255)
        mask = np.zeros((self.texels, self.texels), np.float32)
        mask[top:bottom, left:right] = gaussian_filter(np.asarray(fine.reduce(SAMPLES)) / 255, blur * self.density)
        return mask

    def glow(self, centre, radii):
        return skull.bell(self.x, self.y, centre, radii)

    def glows(self, centre, radii):
        """A soft spot on each half of the face."""
        return skull.bell(abs(self.x), self.y, centre, radii)

    def paint(self, mask, color, opacity=1.0):
        cover = np.broadcast_to(np.clip(mask * opacity, 0, 1), self.premultiplied.shape[:2])
        touched = cover > 0.001
        below = self.premultiplied[touched]
        self.premultiplied[touched] = below + (rgba(color) - below) * cover[touched][:, None]

    def keep(self, mask):
        """Wipes away what lies outside a mask."""
        self.premultiplied *= mask[..., None]

    def picture(self) -> Image.Image:
        """With straight alpha. Clear texels take the nearest colour, so that filtering leaves no dark fringe."""
        alpha = self.premultiplied[..., 3:]
        colors = self.premultiplied[..., :3] / np.maximum(alpha, 1e-6)
        nearest = distance_transform_edt(alpha[..., 0] < 0.002, return_distances=False, return_indices=True)
        return as_picture(np.dstack([colors[tuple(nearest)], alpha]))


def as_picture(values) -> Image.Image:
    return Image.fromarray(np.round(np.clip(values, 0, 1) * 255).astype(np.uint8))
