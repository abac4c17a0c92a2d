"""The look of the game's shaders for the icon renderer, without dyes and canvases. The camera looks along +Z."""

from dataclasses import dataclass

import numpy as np
from scipy.ndimage import map_coordinates

from art.kit.mesh import rgba, smoothstep, unit

# These follow content/boot/shaders.
KEY_LIGHT = np.array([-0.32, 0.42, -0.85])
SKIN_SHADOW = (0.84, 0.66, 0.64)
CLOTH_SHADOW = (0.70, 0.63, 0.76)
HAIR_SHADOW = (0.62, 0.52, 0.56)
RIM_COLOR = np.array([1.0, 0.93, 0.95])
SKIN_TONE = (1, 0.84, 0.74)
FLUSH = (1, 0.72, 0.66)
HAIR_TONE = (0.55, 0.29, 0.15)
LINING_SHADE = 0.8
WHITE, CLEAR = (1, 1, 1, 1), (0, 0, 0, 0)


@dataclass
class Points:
    """Points on a surface that are to be shaded."""

    uvs: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    front: np.ndarray


def is_blended(material) -> bool:
    return material["shader"] in ("Glimmora/Lash", "Glimmora/Glasses")


def is_two_sided(material) -> bool:
    return is_blended(material) or material["shader"] in ("Glimmora/Fabric", "Glimmora/Hair")


def shade(points: Points, material):
    """The colours of the points and their opacity."""
    return _SHADERS[material["shader"]](points, material)


def _mix(start, end, weight):
    return start + (np.asarray(end) - start) * weight


def _color(material, default=WHITE):
    return np.array(rgba(material.get("colors", {}).get("_Color", default))[:3])


def _sample(points, material, name="_MainTex", default=WHITE):
    picture = material.get("textures", {}).get(name)
    if picture is None:
        return np.tile(np.array(default, float), (len(points.uvs), 1))
    texels = np.asarray(picture.convert("RGBA"))
    places = [(1 - points.uvs[:, 1]) * picture.height - 0.5, points.uvs[:, 0] * picture.width - 0.5]
    channels = [map_coordinates(texels[..., i], places, float, order=1, mode="grid-wrap") for i in range(4)]
    return np.stack(channels, axis=1) / 255


def _soft_light(albedo, normals, shadow):
    lit = albedo * _mix(shadow, 1, smoothstep(-0.25, 1, normals @ KEY_LIGHT)[:, None])
    return _mix(lit, RIM_COLOR * (0.35 + 0.65 * albedo), 0.3 * (1 - abs(normals[:, 2:])) ** 3)


def _sheen(normals, tightness):
    facing = normals @ unit(KEY_LIGHT - (0, 0, 1))
    return np.maximum(0, 1 - (1 - facing[:, None]) * tightness) ** 2


def _skin_light(albedo, normals):
    return _soft_light(albedo, normals, SKIN_SHADOW) + (1 - albedo) * (0.13, 0.09, 0.07) * _sheen(normals, 5)


def _glossy_light(albedo, normals, material):
    gloss = material.get("floats", {}).get("_Gloss", 0)
    return _soft_light(albedo, normals, CLOTH_SHADOW) + gloss * 0.6 * _sheen(normals, 14)


def _skin(points, material):
    albedo = points.colors[:, :3] * _mix(1, _color(material, SKIN_TONE), points.colors[:, 3:])
    return _skin_light(albedo, points.normals), 1


def _face(points, material):
    tone = _color(material, SKIN_TONE)
    skin = _sample(points, material, "_SkinTex")
    makeup, painting, brow = (_sample(points, material, name, CLEAR) for name in ("_MainTex", "_PaintTex", "_BrowTex"))
    flushed = np.maximum(tone, _mix(tone, FLUSH, skin[:, :1] - skin[:, 1:2]))
    albedo = skin[:, :3] * flushed * (1 - makeup[:, 3:]) + makeup[:, :3]
    albedo = _mix(albedo, (1, 0.96, 0.95), (1 - skin[:, 3:]) * (0.4 + 0.6 * tone[1]))
    albedo = _mix(albedo, painting[:, :3], painting[:, 3:])
    albedo = _mix(albedo, brow[:, :3] * tone, brow[:, 3:])
    tint = points.colors[:, :3]
    return _mix(tint, _skin_light(albedo * tint, points.normals), points.colors[:, 3:]), 1


def _hair(points, material):
    strand, tone, normals = _sample(points, material), _color(material, HAIR_TONE), points.normals
    depth = strand[:, :1] * points.colors[:, :1]
    band = np.maximum(0, 1 - abs(normals[:, 1:2] - 0.42 + (strand[:, 1:2] - 0.5) * 0.35) * 4.5)
    shine = (band * depth) ** 2 * np.maximum(0, normals @ KEY_LIGHT)[:, None]
    hair = tone * _mix(tone * 0.55 + 0.1, 1.08, depth) + (tone * 0.3 + (0.2, 0.17, 0.14)) * shine
    return _soft_light(_mix(points.colors[:, :3], hair, points.colors[:, 3:]), normals, HAIR_SHADOW), 1


def _fabric(points, material):
    cloth = _sample(points, material)[:, :3] * _color(material)
    front = points.front[:, None]
    albedo = points.colors[:, :3] * _mix(1, cloth, points.colors[:, 3:]) * np.where(front, 1, LINING_SHADE)
    return _glossy_light(albedo, np.where(front, points.normals, -points.normals), material), 1


def _glasses(points, material):
    albedo, alpha = points.colors[:, :3], points.colors[:, 3:]
    return _soft_light(albedo, points.normals, CLOTH_SHADOW) + 0.4 * alpha * _sheen(points.normals, 14), alpha


def _eye(points, material):
    return (_sample(points, material) * points.colors)[:, :3], 1


def _lash(points, material):
    texel = _sample(points, material) * points.colors
    return texel[:, :3] * _color(material), texel[:, 3:]


def _lit(points, material):
    albedo = (_sample(points, material) * points.colors)[:, :3] * _color(material)
    emission = material.get("floats", {}).get("_Emission", 0)
    return _mix(_glossy_light(albedo, points.normals, material), albedo, emission), 1


_SHADERS = {
    "Glimmora/Skin": _skin,
    "Glimmora/Face": _face,
    "Glimmora/Hair": _hair,
    "Glimmora/Fabric": _fabric,
    "Glimmora/Glasses": _glasses,
    "Glimmora/Eye": _eye,
    "Glimmora/Lash": _lash,
    "Glimmora/Lit": _lit,
}
