"""The real game in a window: from the title by the map to the boutique, where a dress goes on, and back to the
title, which closes through its quit prompt.

    to_a_garment.py PROGRAM [FOLDER FOR SHOTS]
"""

import sys
import time

import xwindow

# The rainbow dress, first in the third row of the dresses, and where her skirt shows.
DRESS = "dress_rainbow"
SKIRT = (400, 400, 620, 560)


def stripes(picture):
    """The pixels of her skirt in the yellow and the green of the rainbow dress; her first skirt has neither."""
    hues = picture.crop(SKIRT).convert("HSV").getdata()
    yellow = sum(1 for h, s, v in hues if 28 <= h <= 46 and s > 80 and v > 150)
    green = sum(1 for h, s, v in hues if 95 <= h <= 130 and s > 60 and v > 120)
    return min(yellow, green)


PANEL = (1070, 60, 1345, 440)


def panel_difference(one, other):
    """How much the icons' panel differs between two pictures, on average over its pixels, from 0 to 255."""
    one, other = (picture.crop(PANEL).convert("L") for picture in (one, other))
    return sum(abs(a - b) for a, b in zip(one.getdata(), other.getdata())) / (one.width * one.height)


def at_rest(window, what, test):
    """Waits until three pictures a second apart show the same panel, and `test` holds for each; answers the last."""
    last, steady = [window.screen()], [0]

    def resting():
        time.sleep(1)
        picture = window.screen()
        still = panel_difference(last[0], picture) < 2 and test(picture)
        steady[0] = steady[0] + 1 if still else 0
        last[0] = picture
        return steady[0] >= 2

    window.wait_for(what, resting, 90)
    return last[0]


def to_a_garment(window):
    window.until_logged(lambda: window.click(980, 490), "create new scene :Map")
    window.until_logged(lambda: window.click(360, 560), "create new scene :Dress")
    window.wait_playing("Dress")
    # The boutique shows its tops first, and her first skirt once the switch and the zoom onto her are over; the
    # dresses' button brings the dresses.
    tops = at_rest(window, "the boutique at rest", lambda picture: stripes(picture) == 0)
    window.until_screen(
        lambda: window.click(85, 320), "the dresses", lambda picture: panel_difference(tops, picture) > 12
    )
    at_rest(window, "the dresses at rest", lambda picture: panel_difference(tops, picture) > 12)
    window.until_logged(lambda: window.click(1140, 384), f"add dress item (main): [{DRESS}]", tries=6, every=10)
    window.wait_screen("the dress on her", lambda picture: stripes(picture) > 2000, seconds=60)
    window.shot("dressed.png")
    window.until_logged(lambda: window.key("Escape"), "create new scene :Map")
    window.until_logged(lambda: window.key("Escape"), "create new scene :Main")


if __name__ == "__main__":
    xwindow.play([sys.argv[1]], to_a_garment, shots=sys.argv[2] if len(sys.argv) > 2 else None)
