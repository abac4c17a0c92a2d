"""The model that every character is made from: the skeleton with all its clips. The wardrobe supplies the meshes."""

from art.bake import job
from art.heroine import skeleton
from art.heroine.clips import dressing_room, face_care, show, walk
from art.heroine.motion import clip
from art.kit.gltf import glb

MOTIONS = {**dressing_room.MOTIONS, **face_care.MOTIONS, **walk.MOTIONS, **show.MOTIONS}


@job(area="heroine")
def heroine(out):
    clips = [clip(name, motion()) for name, motion in MOTIONS.items()]
    (out / "heroine.glb").write_bytes(glb([skeleton.nodes()], clips))
