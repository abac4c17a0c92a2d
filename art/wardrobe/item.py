"""The description of a catalogue item, and the baking of one into the files that the packer collects."""

import json
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Sequence

from PIL import Image

from art.heroine.skeleton import skinned_model
from art.kit.gltf import skin_bones
from art.kit.mesh import Mesh, rgba

ICON_SIZE = 160  # texels
DESCRIPTION_FILE = "item.json"
MODEL_FILE = "mesh.glb"
ICON_FILE = "icon.png"
TEXTURE_FOLDER = "textures"


@dataclass(frozen=True)
class Texture:
    """One name stands for one picture in the whole catalogue."""

    name: str
    paint: Callable[[], Image.Image]
    repeats: bool = False


@dataclass(frozen=True)
class Properties:
    """What an item sets on its material, by property name. Colours are "#rrggbb", "#rrggbbaa" or floats."""

    textures: dict[str, Texture] = field(default_factory=dict)
    colors: dict[str, str | Sequence[float]] = field(default_factory=dict)
    floats: dict[str, float] = field(default_factory=dict)


@dataclass(frozen=True, kw_only=True)
class Item:
    """Something to wear. It has either a `model` of its own or is `worn_on` another item's mesh and shader."""

    name: str
    category: str
    shader: str
    model: Callable[[], Mesh] | None = None
    worn_on: str = ""
    properties: Properties = Properties()
    skins: dict[str, Properties] = field(default_factory=dict)  # what is set besides, by skin name
    icon: Callable[["Item"], Image.Image] | None = None  # a picture with transparency, of any size
    pack: str = "everyday"
    slot: str = ""  # when it is not its category's
    basic: bool = False
    suits: Sequence[str] = ()
    offsets: dict[str, Sequence[float]] = field(default_factory=dict)  # how far it moves when worn with that item
    morph_weights: dict[str, float] = field(default_factory=dict)  # resting values other than 0


def by_name(*items: Item) -> dict[str, Item]:
    """The items as the rows of a job."""
    table = {}
    for item in items:
        if table.setdefault(item.name, item) is not item:
            raise ValueError(f"two items are named {item.name}")
    return table


def bake_item(item: Item, out: Path):
    """Writes the item's description, model, textures and icon."""
    bones = []
    if item.model:
        mesh = item.model()
        bones = skin_bones(mesh)
        (out / MODEL_FILE).write_bytes(skinned_model(mesh, item.morph_weights))
    (out / TEXTURE_FOLDER).mkdir()
    textures = [texture for each in (item.properties, *item.skins.values()) for texture in each.textures.values()]
    for texture in textures:
        texture.paint().save(out / TEXTURE_FOLDER / f"{texture.name}.png")
    if item.icon:
        fitted_icon(item.icon(item)).save(out / ICON_FILE)
    description = {
        "name": item.name,
        "category": item.category,
        "pack": item.pack,
        "slot": item.slot,
        "basic": item.basic,
        "suits": list(item.suits),
        "wornOn": item.worn_on,
        "offsets": {name: [*map(float, offset), 0.0] for name, offset in item.offsets.items()},
        "bones": bones,
        "hasIcon": item.icon is not None,
        "repeating": [texture.name for texture in textures if texture.repeats],
        "material": _material_record(item),
    }
    (out / DESCRIPTION_FILE).write_text(json.dumps(description, indent=1))


def fitted_icon(picture: Image.Image) -> Image.Image:
    """The picture in the middle of a transparent square of the icons' size."""
    scale = ICON_SIZE / max(picture.size)
    width, height = round(picture.width * scale), round(picture.height * scale)
    icon = Image.new("RGBA", (ICON_SIZE, ICON_SIZE))
    corner = ((ICON_SIZE - width) // 2, (ICON_SIZE - height) // 2)
    icon.paste(picture.convert("RGBA").resize((width, height), Image.LANCZOS), corner)
    return icon


def _material_record(item):
    return {
        "shaderName": item.shader,
        "commonPropertyInfo": _property_record(item.properties),
        "skinNames": list(item.skins),
        "skinPropertyInfos": [_property_record(properties) for properties in item.skins.values()],
    }


def _property_record(properties):
    return {
        "texturePropertys": list(properties.textures),
        "textures": [texture.name for texture in properties.textures.values()],
        "textureAnisoLevels": [1] * len(properties.textures),
        "colorePropertys": list(properties.colors),
        "coloreValues": [[round(255 * channel) for channel in rgba(color)] for color in properties.colors.values()],
        "floatPropertys": list(properties.floats),
        "floatValues": list(properties.floats.values()),
    }
