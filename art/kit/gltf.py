"""Writes models as binary glTF. Callers work in game space; the mirroring of X and the flip of v happen here."""

from __future__ import annotations

import json
import struct
from dataclasses import dataclass, field
from typing import Sequence

import numpy as np

from art.kit.mesh import Mesh, euler, unit

MAX_INFLUENCES = 4
MIRROR = np.array([-1.0, 1.0, 1.0])
MIRROR_QUATERNION = np.array([1.0, -1.0, -1.0, 1.0])
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


@dataclass
class Node:
    """An object of a model. A mesh with weights is skinned to the nodes that they name."""

    name: str
    mesh: Mesh | None = None
    material: dict | None = None  # the same object as a material file
    position: Sequence[float] = (0, 0, 0)
    rotation: Sequence[float] = (0, 0, 0)  # pitch, yaw and roll in degrees
    scale: Sequence[float] | float = 1
    children: list[Node] = field(default_factory=list)
    morph_weights: dict[str, float] = field(default_factory=dict)  # resting values other than 0


@dataclass
class Track:
    """Linear keys for a node's "translation", "rotation" (x, y, z, w quaternions) or "scale"."""

    node: str
    path: str
    times: Sequence[float]
    values: Sequence


@dataclass
class Clip:
    name: str
    tracks: list[Track]
    loop: bool = False
    events: Sequence[tuple[float, str]] = ()
    morphs: dict[str, tuple[Sequence[float], Sequence[float]]] = field(default_factory=dict)  # times and values


def glb(roots: Sequence[Node], clips: Sequence[Clip] = ()) -> bytes:
    """The bytes of a .glb file."""
    return _Writer(roots, clips).bytes()


def skin_bones(mesh: Mesh) -> list[str]:
    """The bones that a mesh is skinned to, in the order of its joints in the file."""
    return [bone for bone, weight in mesh.weights.items() if weight.any()]


def _strongest_influences(mesh: Mesh):
    table = np.stack([mesh.weights[bone] for bone in skin_bones(mesh)], axis=1)
    table = np.pad(table, ((0, 0), (0, MAX_INFLUENCES)))
    joints = np.argsort(-table, axis=1, kind="stable")[:, :MAX_INFLUENCES]
    weights = np.take_along_axis(table, joints, axis=1)
    if not weights[:, 0].all():
        raise ValueError("a skinned mesh has vertices that follow no bone")
    weights = (weights / weights.sum(axis=1, keepdims=True)).astype(np.float32)
    return np.where(weights > 0, joints, 0), weights


def shortest_way(quaternions):
    """Picks each key's sign so that no step goes the long way round."""
    turns_back = np.sum(quaternions[1:] * quaternions[:-1], axis=1) < 0
    return quaternions * np.cumprod(np.where(np.r_[False, turns_back], -1, 1))[:, None]


def _rounded(values):
    return [round(float(value), 4) for value in values]


class _Writer:
    def __init__(self, roots, clips):
        self.document = {"asset": {"version": "2.0", "generator": "Glimmora"}, "scene": 0}
        self.binary = bytearray()
        self.accessors = {}
        self.node_indices = {}
        self.world_matrices = {}
        self.skinned = []
        self.document["scenes"] = [{"nodes": [self._node(root, np.eye(4)) for root in roots]}]
        for entry, mesh in self.skinned:
            entry["skin"] = self._skin(skin_bones(mesh))
        for clip in clips:
            self._clip(clip)

    def bytes(self):
        chunks = b""
        if self.binary:
            self.document["buffers"] = [{"byteLength": len(self.binary)}]
            chunks = struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        text = json.dumps(self.document, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + chunks
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, table, entry):
        entries = self.document.setdefault(table, [])
        entries.append(entry)
        return len(entries) - 1

    def _accessor(self, values, dtype="float32", target=None, bounds=False):
        """Stores an array; equal arrays are stored once."""
        array = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, dtype, target, bounds)
        if key not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": array.nbytes}
            if target:
                view["target"] = target
            self.binary += array.tobytes() + bytes(-array.nbytes % 4)
            entry = {
                "bufferView": self._add("bufferViews", view),
                "componentType": COMPONENT_TYPES[dtype],
                "count": len(array),
                "type": ELEMENT_TYPES[array.shape[1]],
            }
            if bounds:
                entry.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
            self.accessors[key] = self._add("accessors", entry)
        return self.accessors[key]

    def _node(self, node, parent_matrix):
        position = np.asarray(node.position) * MIRROR
        rotation = euler(*node.rotation)
        scale = np.broadcast_to(node.scale, 3).astype(float)
        entry = {"name": node.name}
        if position.any():
            entry["translation"] = position.tolist()
        if any(node.rotation):
            entry["rotation"] = (rotation.as_quat() * MIRROR_QUATERNION).tolist()
        if (scale != 1).any():
            entry["scale"] = scale.tolist()
        index = self.node_indices[node.name] = self._add("nodes", entry)

        local = np.eye(4)
        local[:3, :3] = rotation.as_matrix() * np.outer(MIRROR, MIRROR) * scale
        local[:3, 3] = position
        world = self.world_matrices[node.name] = parent_matrix @ local

        if node.mesh is not None:
            entry["mesh"] = self._mesh(node)
            if node.mesh.weights:
                self.skinned.append((entry, node.mesh))
        if node.children:
            entry["children"] = [self._node(child, world) for child in node.children]
        return index

    def _mesh(self, node):
        mesh = node.mesh
        index_type = "uint16" if len(mesh) < 0xFFFF else "uint32"
        primitive = {
            "attributes": self._attributes(mesh),
            "indices": self._accessor(mesh.triangles[:, ::-1].ravel(), index_type, INDEX_BUFFER),
        }
        if node.material is not None:
            primitive["material"] = self._material(node.material)
        entry = {"name": node.name, "primitives": [primitive]}
        if mesh.morphs:
            primitive["targets"] = [{"POSITION": self._positions(offsets)} for offsets in mesh.morphs.values()]
            entry["weights"] = [node.morph_weights.get(name, 0.0) for name in mesh.morphs]
            entry["extras"] = {"targetNames": list(mesh.morphs)}
        return self._add("meshes", entry)

    def _positions(self, positions):
        return self._accessor(positions * MIRROR, target=VERTEX_BUFFER, bounds=True)

    def _attributes(self, mesh):
        attributes = {
            "POSITION": self._positions(mesh.positions),
            "NORMAL": self._accessor(unit(mesh.normals) * MIRROR, target=VERTEX_BUFFER),
            "TEXCOORD_0": self._accessor(mesh.uvs * (1, -1) + (0, 1), target=VERTEX_BUFFER),
        }
        if mesh.colors is not None:
            attributes["COLOR_0"] = self._accessor(np.clip(mesh.colors, 0, 1), target=VERTEX_BUFFER)
        if mesh.weights:
            joints, weights = _strongest_influences(mesh)
            attributes["JOINTS_0"] = self._accessor(joints, "uint8", VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor(weights, target=VERTEX_BUFFER)
        return attributes

    def _material(self, material):
        entry = {"extras": material}
        known = self.document.get("materials", [])
        return known.index(entry) if entry in known else self._add("materials", entry)

    def _skin(self, bones):
        matrices = [np.linalg.inv(self.world_matrices[bone]).T.ravel() for bone in bones]
        joints = [self.node_indices[bone] for bone in bones]
        return self._add("skins", {"joints": joints, "inverseBindMatrices": self._accessor(matrices)})

    def _clip(self, clip):
        entry = {"name": clip.name, "samplers": [], "channels": []}
        for index, track in enumerate(clip.tracks):
            values = np.asarray(track.values, float)
            if track.path == "translation":
                values = values * MIRROR
            elif track.path == "rotation":
                values = shortest_way(unit(values) * MIRROR_QUATERNION)
            times = self._accessor(track.times, bounds=True)
            entry["samplers"].append({"input": times, "output": self._accessor(values)})
            target = {"node": self.node_indices[track.node], "path": track.path}
            entry["channels"].append({"sampler": index, "target": target})
        extras = {
            "loop": clip.loop,
            "events": [{"time": time, "name": name} for time, name in clip.events],
            "morphs": {
                name: {"times": _rounded(times), "values": _rounded(values)}
                for name, (times, values) in clip.morphs.items()
            },
        }
        if any(extras.values()):
            entry["extras"] = {key: value for key, value in extras.items() if value}
        self._add("animations", entry)
