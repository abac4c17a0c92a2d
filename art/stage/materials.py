"""The materials of sets and props, and the writing of their models."""

from art.kit.gltf import glb

FLOOR_QUEUE = 2100  # After what stands on the floor, so that hidden pixels are not shaded.
GROUND_QUEUE = 2200
SKY_QUEUE = 2300


def _material(shader, texture, queue=None):
    material = {"shader": shader}
    if texture:
        material["textures"] = {"_MainTex": texture}
    if queue:
        material["queue"] = queue
    return material


def unlit(texture=None, queue=None):
    return _material("Unlit/Texture", texture, queue)


def cutout(texture):
    return _material("Unlit/Cutout", texture)


def transparent(texture):
    return _material("Unlit/Transparent", texture)


def additive(texture=None):
    return _material("Unlit/Additive", texture)


def lit(texture=None, gloss=0.6, emission=0.0):
    return {**_material("Glimmora/Lit", texture), "floats": {"_Gloss": gloss, "_Emission": emission}}


def write_model(out, name, roots, clips=()):
    """Writes the resource `name` into a job's folder."""
    path = out / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(glb(roots, clips))
