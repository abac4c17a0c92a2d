"""Puts what is drawn up in this package onto the skeleton."""

from dataclasses import replace

from art.heroine.skeleton import CHEST, HEAD, MILLI
from art.kit.mesh import Mesh, smoothstep

# Between these heights long hair passes from following the head to lying on the chest and back.
HAIR_HANGS = (562, 512)


def on_head(mesh: Mesh) -> Mesh:
    return mesh.scaled(MILLI).bound(HEAD)


def hanging_from_head(mesh: Mesh) -> Mesh:
    resting = smoothstep(*HAIR_HANGS, mesh.positions[:, 1])
    return replace(mesh.scaled(MILLI), weights={HEAD: 1 - resting, CHEST: resting})
