"""The skins. The face and the body take their tone from here."""

from art.wardrobe.item import Properties

BASIC_SKIN = "skin_peach"
SKIN_TONES = {BASIC_SKIN: "#ffd6bd", "skin_honey": "#d39a6e", "skin_cocoa": "#8a5838"}
SKIN_PROPERTIES = {name: Properties(colors={"_Color": tone}) for name, tone in SKIN_TONES.items()}
