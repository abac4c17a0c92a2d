"""The catalogue's records, under the names by which the game reads them."""

from art.wardrobe.skins import BASIC_SKIN, SKIN_TONES
from art.wardrobe.tables import BODY_PARTS, CATEGORIES, SLOTS, STYLE_PACKS

MODEL_PACK = "wardrobe"
SKIN_PACK = "skins"
SLOT_PACK = "slots"
SKIN_ATLAS = "icons_skin"


def atlas_of(item):
    """The icons of a category share an atlas, whichever packs they are in."""
    return f"icons_{item['category']}" if item.icon else ""


def index(backgrounds):
    lists = {
        "stylePack": STYLE_PACKS,
        "modelPack": [MODEL_PACK],
        "skinPack": [SKIN_PACK],
        "slotPack": [SLOT_PACK],
        "bg": backgrounds,
    }
    record = {"type": "ZuliDressGlobalInfo"}
    for kind, names in lists.items():
        record[f"{kind}BaseUrl"] = ""
        record[f"{kind}Infos"] = [
            {"id": number, "name": name, "version": 1, "path": name, "embedded": True}
            for number, name in enumerate(names, 1)
        ]
    record["categoryInfos"] = [_category(name, category) for name, category in CATEGORIES.items()]
    return record


def _category(name, category):
    return {
        "name": name,
        "weight": category.weight,
        "linkedSlot": name if name in SLOTS else "",
        "focusPos": category.focus.position,
        "focusScale": category.focus.scale,
        "focusAngle": category.focus.angle,
        "specAnims": list(category.poses),
        "optionalProbability": category.optional,
    }


def style_pack(name, items):
    members = [item for item in items if item["pack"] == name]
    return {
        "type": "ZuliDressStylePackInfo",
        "iconAtlases": sorted({atlas_of(item) for item in members if item.icon}),
        "items": [_style_item(number, item) for number, item in enumerate(members, 1)],
        "prioBgs": STYLE_PACKS[name],
        "modelPacks": [MODEL_PACK],
    }


def _style_item(number, item):
    return {
        "name": item.name,
        "icon": item.name if item.icon else "",
        "iconInUiAtlas": atlas_of(item),
        "isBasic": item["basic"],
        "id": number,
        "category": item["category"],
        "modelPack": MODEL_PACK,
        "modelItem": item.name,
        "inSuits": item["suits"],
        "specAnims": [],
        "addiAnim": "",
    }


def model_pack(items):
    return {
        "type": "ZuliDressModelPackInfo",
        "items": [{"name": item.name, "assetName": item.name, "materialInfo": item["material"]} for item in items],
        "assets": [_asset(item) for item in items],
    }


def _asset(item):
    return {
        "name": item.name,
        "linkedAsset": item["wornOn"] or f"{item['category']}/{item.name}",
        "linkedSlot": item["slot"],
        "isAdditional": item.model is None,
        "Offsets": list(item["offsets"].values()),
        "OffsetLinkAsset": list(item["offsets"]),
    }


def model_holder(item, model_name):
    return {"type": "ZuliDressModelHolder", "model": model_name, "boneNames": item["bones"]}


def skin_pack():
    skins = [
        {"name": name, "icon": name, "iconInUiAtlas": SKIN_ATLAS, "isBasic": name == BASIC_SKIN} for name in SKIN_TONES
    ]
    return {"type": "ZuliDressSkinPackInfo", "iconAtlases": [SKIN_ATLAS], "items": skins}


def slot_pack():
    return {"type": "ZuliDressSlotPackInfo", "items": [_slot(name, layers) for name, layers in SLOTS.items()]}


def _slot(name, layers):
    codes = [sum(1 << layer for layer, parts in layers.items() if part in parts) for part in BODY_PARTS]
    mask = sum(1 << bit for bit, code in enumerate(codes) if code)
    signed_mask = int.from_bytes(mask.to_bytes(4, "little"), "little", signed=True)
    return {"name": name, "slotMaskCode": signed_mask, "slotLayerMaskCodes": codes}
