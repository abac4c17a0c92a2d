"""Where the sheets' camera stands. The heroine faces +Z; the camera looks back at her along -Z."""

from typing import NamedTuple

FIELD_OF_VIEW = 23  # as in the game's rooms


class View(NamedTuple):
    target: tuple[float, float, float]
    distance: float
    yaw: float = 0  # her turn, positive toward her left

    def camera(self):
        x, y, z = self.target
        return {"position": [x, y, z + self.distance], "target": list(self.target), "fov": FIELD_OF_VIEW}


WHOLE = View((0, 0.335, 0), 2.05)
WHOLE_TURNED = View((0, 0.335, 0), 2.05, 30)
# The camera of the game's rooms, and a close-up of her face in them.
ROOM = View((0, 0.335, 0), 2.4)
PORTRAIT = View((0, 0.585, 0), 0.5)
CLOSE_UP = View((0, 0.5, 0), 0.8, 15)
UPPER = View((0, 0.47, 0), 0.95, 15)
HEAD = View((0, 0.6, 0), 0.55, 20)
HEAD_BACK = View((0, 0.6, 0), 0.55, 130)
FACE = View((0, 0.59, 0), 0.36)
FEET = View((0, 0.08, 0.02), 0.62, 30)
HAND = View((-0.12, 0.3, 0), 0.8, 10)

# How each category is best seen when its item is worn.
CATEGORY_VIEWS = {
    "tops": UPPER,
    "hair": HEAD,
    "hat": HEAD,
    "earrings": View((0, 0.585, 0), 0.4, 40),
    "glasses": View((0, 0.59, 0), 0.36, 12),
    "necklace": View((0, 0.53, 0), 0.45, 10),
    "scarf": View((0, 0.53, 0), 0.55, 20),
    "shoes": FEET,
    "stockings": View((0, 0.15, 0), 1.0, 20),
    "package": View((-0.09, 0.3, 0), 1.0, 20),
    "pupil": FACE,
    "eyelash": View((0, 0.595, 0), 0.3, 25),
    "eyebrows_shap": FACE,
    "facepainting": FACE,
    "eyeshadow": FACE,
    "eyeline": View((0, 0.595, 0), 0.3, 25),
    "lipstick": FACE,
    "lip_gloss": FACE,
    "rouge": FACE,
}
