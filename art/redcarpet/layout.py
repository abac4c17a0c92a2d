"""Where things stand on the gala night. The level's stations and markers are placed to match."""

from dataclasses import dataclass

import numpy as np

from art.kit.mesh import Mesh, euler

CENTRE = -0.49
HALF_WIDTH = 1.0
CARPET_START = 2.6
THEATRE_FRONT = -10.5
STREET_NEAR, STREET_FAR = 0.05, -1.25
HORIZON = 28.0

LAMP_OFFSET = 1.95
LAMP_ROWS = (-1.6, -4.4, -7.2, -10.0)
LAMP_HEIGHT = 1.22


@dataclass(frozen=True)
class Place:
    x: float
    z: float
    yaw: float = 0.0

    def put(self, mesh: Mesh) -> Mesh:
        return mesh.rotated(yaw=self.yaw).moved((self.x, 0, self.z))

    def point(self, local):
        return euler(yaw=self.yaw).apply(local) + np.array([self.x, 0, self.z])

    def placement(self):
        """As the arguments of a node."""
        return {"position": (self.x, 0, self.z), "rotation": (0, self.yaw, 0)}


THEATRE = Place(CENTRE, THEATRE_FRONT)
PHOTO_ARCH = Place(-1.7, -3.25, 45)
SIGN_WALL = Place(-1.53, -7.3, 62)
BILLBOARD = Place(1.2, -8.3, -35)

SIGNATURE_SIZE = (0.34, 0.17)
SIGNATURE_HEIGHT = 0.5

LAMPS = [(CENTRE + side * LAMP_OFFSET, z) for side in (-1, 1) for z in LAMP_ROWS]
