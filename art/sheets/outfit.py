"""Dresses a character as the dressing engine does: slots clash, the basic outfit fills the gaps, additional items
lie on their main item's material, and hats sit by the offsets of the hair that they are worn with."""

from art.sheets.catalogue import Catalogue, Entry

POSITION_OFFSET = "_PosOffset"


def clash(first: Entry, second: Entry):
    if first.additional != second.additional or first.slot is None or second.slot is None:
        return False
    return any(a & b for a, b in zip(first.slot, second.slot))


def basic_outfit(catalogue: Catalogue):
    """The first basic item of every category."""
    chosen = {}
    for entry in catalogue.items.values():
        if entry.basic:
            chosen.setdefault(entry.category, entry)
    return list(chosen.values())


def dress(catalogue: Catalogue, names, skin=None):
    """The items worn after putting `names` on over the basic outfit, in the order in which they were put on."""
    worn = basic_outfit(catalogue)
    for name in names:
        entry = catalogue.items[name]
        worn = [other for other in worn if other.name != name and not clash(entry, other)]
        worn.append(entry)
    # Refill what was taken off and clashes with nothing that is worn.
    for entry in basic_outfit(catalogue):
        if entry not in worn and not any(clash(entry, other) for other in worn):
            worn.append(entry)
    mains = {entry.asset["name"] for entry in worn if not entry.additional}
    return [entry for entry in worn if not entry.additional or entry.asset["linkedAsset"] in mains]


def _properties(material, skin):
    sets = [material["commonPropertyInfo"]]
    if skin in material["skinNames"]:
        sets.append(material["skinPropertyInfos"][material["skinNames"].index(skin)])
    return sets


def _apply(shot_item, material, skin, catalogue):
    for properties in _properties(material, skin):
        for name, texture in zip(properties["texturePropertys"], properties["textures"]):
            shot_item["textures"][name] = f"models/{texture}.texab"
        for name, value in zip(properties["colorePropertys"], properties["coloreValues"]):
            shot_item["colors"][name] = [channel / 255 for channel in value]
        for name, value in zip(properties["floatPropertys"], properties["floatValues"]):
            shot_item["floats"][name] = value


def shot_items(catalogue: Catalogue, worn: list[Entry], skin=None):
    """What the renderer puts on, one entry per mesh."""
    skin = skin or catalogue.basic_skin
    meshes = {}
    for entry in worn:
        if entry.additional:
            continue
        item = {"name": entry.name, "model": f"models/{entry.asset['name']}.modab", "bones": entry.bones,
                "shader": entry.material["shaderName"], "textures": {}, "colors": {}, "floats": {}, "vectors": {}}
        _apply(item, entry.material, skin, catalogue)
        meshes[entry.asset["name"]] = item
    for entry in worn:
        if entry.additional:
            _apply(meshes[entry.asset["linkedAsset"]], entry.material, skin, catalogue)
    names = {entry.asset["name"] for entry in worn}
    for entry in worn:
        for link, offset in zip(entry.asset["OffsetLinkAsset"], entry.asset["Offsets"]):
            if link in names and not entry.additional:
                meshes[entry.asset["name"]]["vectors"][POSITION_OFFSET] = offset
                break
    return list(meshes.values())
