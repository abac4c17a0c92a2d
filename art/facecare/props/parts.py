"""What the face-care tools are made of. Tools are drawn in thousandths of a unit, upright, with the tip on top."""

import numpy as np

from art.kit.gltf import Node
from art.kit.mesh import Mesh, euler, merge, spline, torus
from art.kit.palette import GOLD, WHITE
from art.stage.materials import lit
from art.stage.shapes import heart, turned

SCALE = 0.001
LEAN = -32  # Tips point up and to the screen's left, clear of the finger.
TIP = "Res_Point"
SILVER = "#e3e6f5"


def smooth_body(color, profile, sides=20) -> Mesh:
    """Turned from a curve through (radius, y) points."""
    return turned(color, np.clip(spline(profile, 4 * len(profile)), (0, -np.inf), np.inf), sides)


def ring(radius, y, color=GOLD, thickness=0.7) -> Mesh:
    return torus(radius, thickness, 20, 6).colored(color).moved((0, y, 0))


def badge(size, y, z, color=WHITE) -> Mesh:
    """A little heart on the side that faces the player."""
    return heart(size, color).moved((0, y, z))


def part(name, meshes, gloss=0.6, **placement) -> Node:
    return Node(name, merge(meshes).scaled(SCALE), lit(gloss=gloss), **placement)


def hand_tool(body, tip_height, lean=LEAN) -> list[Node]:
    """A tool held at its origin."""
    tip = euler(roll=lean).apply((0, tip_height * SCALE, 0))
    return [part("body", [merge(body).rotated(roll=lean)]), Node(TIP, position=tip)]
