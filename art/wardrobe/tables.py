"""What the catalogue holds besides its items: style packs, slots and categories."""

from typing import NamedTuple

# Each style pack, with the photo backdrops that go with it.
STYLE_PACKS = {
    "everyday": ["bg_garden", "bg_candy"],
    "gala": ["bg_castle", "bg_city_night"],
    "holiday": ["bg_beach", "bg_winter"],
}

# In the order of their bits.
BODY_PARTS = (
    "Hat Hair Face EyeLeft EyeRight EarLeft EarRight Mouth Neck Chest Waist Abdomen "
    "UpperArmLeft UpperArmRight ElbowLeft ElbowRight LowerArmLeft LowerArmRight WristLeft WristRight "
    "HandLeft HandRight UpperLegLeft UpperLegRight LapLeft LapRight LowerLegLeft LowerLegRight "
    "AnkleLeft AnkleRight FootLeft FootRight"
).split()

SKIN, UNDER, CLOTHES, OVER, TRIM, PAINT = range(6)
EYES = ("EyeLeft", "EyeRight")
THIGHS = ("UpperLegLeft", "UpperLegRight")
SHINS = ("LowerLegLeft", "LowerLegRight")
FEET = ("FootLeft", "FootRight")

# The body parts that a slot takes, by layer. Items that share a layer of a part take each other off.
SLOTS = {
    "body": {SKIN: ("Neck", "Chest", "Waist", "Abdomen")},
    "face": {SKIN: ("Face",)},
    "hair": {SKIN: ("Hair",)},
    "pupil": {SKIN: EYES},
    "eyelash": {UNDER: EYES},
    "eyebrows_shap": {UNDER: ("Face",)},
    "eyeshadow": {PAINT: EYES},
    "eyeline": {TRIM: EYES},
    "rouge": {PAINT: ("Face",)},
    "lipstick": {PAINT: ("Mouth",)},
    "lip_gloss": {TRIM: ("Mouth",)},
    "facepainting": {TRIM: ("Face",)},
    "tops": {CLOTHES: ("Chest",)},
    "dress": {CLOTHES: ("Chest", "Waist", "Abdomen")},
    "skirt": {CLOTHES: ("Waist", "Abdomen")},
    "pants": {CLOTHES: ("Waist", "Abdomen", *THIGHS)},
    "wide_pants": {CLOTHES: ("Waist", "Abdomen", *THIGHS), OVER: SHINS},
    "stockings": {UNDER: (*SHINS, *FEET)},
    "shoes": {CLOTHES: FEET},
    "boots": {CLOTHES: FEET, OVER: SHINS},
    "hat": {CLOTHES: ("Hat",)},
    "glasses": {OVER: EYES},
    "earrings": {TRIM: ("EarLeft", "EarRight")},
    "necklace": {TRIM: ("Neck",)},
    "scarf": {OVER: ("Neck",)},
    "package": {OVER: ("HandLeft",)},
}


class Focus(NamedTuple):
    """Where the view glides when a category is chosen: the place and scale of the scene's root, and her turn."""

    position: tuple[float, float, float]
    scale: float
    angle: float = 0


class Category(NamedTuple):
    """A category's items take the slot of the same name, where there is one."""

    focus: Focus
    weight: int = 0  # its say in which style pack an outfit belongs to
    optional: float = 0  # the chance that a rival goes without
    poses: tuple[str, ...] = ()  # the dress poses that show its items best; none: every one


# Twirl, curtsy and admire for a dress; for trousers neither a twirl nor a curtsy.
DRESS_POSES = ("dress_003", "dress_005", "dress_004")
SKIRT_POSES = ("dress_003", "dress_005", "dress_002")
TROUSER_POSES = ("dress_001", "dress_002", "dress_004")

CAMERA_HEIGHT = 0.335
# The dress-up scene stands her this far below the scene root's origin, which the close-up scales with her.
STANDING_Y = -0.06


def centred(height, scale, angle=0):
    """Brings that height of the heroine to the middle of the screen."""
    return Focus((0, round(CAMERA_HEIGHT - (height + STANDING_Y) * scale, 4), 0), scale, angle)


WHOLE_FIGURE = centred(0.36, 1.12)
FACE_CARE = Focus((0, -3.2, 0), 6)

CATEGORIES = {
    "body": Category(WHOLE_FIGURE),
    "face": Category(FACE_CARE),
    # Dressing up
    "tops": Category(centred(0.5, 1.35), weight=3),
    "dress": Category(WHOLE_FIGURE, weight=8, optional=0.3, poses=DRESS_POSES),
    "pants": Category(WHOLE_FIGURE, weight=3, poses=TROUSER_POSES),
    "skirt": Category(WHOLE_FIGURE, weight=3, poses=SKIRT_POSES),
    "stockings": Category(centred(0.25, 1.9, 15), weight=1, optional=0.5),
    "shoes": Category(centred(0.18, 2, 25), weight=2),
    "hair": Category(centred(0.62, 2.7, 15), weight=1),
    "hat": Category(centred(0.66, 3), weight=1, optional=0.5),
    "necklace": Category(centred(0.545, 3.6), weight=1, optional=0.5),
    "earrings": Category(centred(0.585, 4, 20), weight=1, optional=0.5),
    "scarf": Category(centred(0.53, 3), weight=1, optional=0.5),
    "glasses": Category(centred(0.575, 4), weight=1, optional=0.5),
    "package": Category(centred(0.48, 1.6, 15), weight=1, optional=0.5),
    # Make-up
    "eyeshadow": Category(FACE_CARE, optional=1),
    "eyeline": Category(FACE_CARE, optional=1),
    "eyelash": Category(FACE_CARE),
    "eyebrows_shap": Category(FACE_CARE),
    "lipstick": Category(FACE_CARE, optional=1),
    "lip_gloss": Category(FACE_CARE, optional=1),
    "pupil": Category(FACE_CARE),
    "rouge": Category(FACE_CARE, optional=1),
    "facepainting": Category(FACE_CARE, optional=0.5),
    # The spa
    "cleanser": Category(FACE_CARE),
    "mask": Category(FACE_CARE),
    "picker": Category(FACE_CARE),
    "cotton_bud": Category(FACE_CARE),
    "steam": Category(FACE_CARE),
    "ball_pen": Category(FACE_CARE),
    "concealer": Category(FACE_CARE),
    "perfume": Category(FACE_CARE),
}
