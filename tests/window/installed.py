"""`cmake --install` into a new prefix gives a game that plays from another folder, with its content from the prefix,
a desktop entry that names it and an icon.

    installed.py CMAKE BUILD_FOLDER
"""

import configparser
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

import xwindow


def check_desktop_entry(prefix):
    path = prefix / "share/applications/glimmora.desktop"
    subprocess.run(["desktop-file-validate", str(path)], check=True)
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(path)
    fields = entry["Desktop Entry"]
    program = prefix / "bin" / fields["Exec"].split()[0]
    if not program.is_file():
        sys.exit(f"FAILED: the desktop entry starts {program}, which is not installed")
    icon = prefix / "share/icons/hicolor/256x256/apps" / f"{fields['Icon']}.png"
    with Image.open(icon) as picture:
        if picture.format != "PNG" or picture.size != (256, 256):
            sys.exit(f"FAILED: the icon {icon} is no PNG of 256 x 256")


def to_the_map_and_back(window):
    window.until_logged(lambda: window.click(980, 490), "create new scene :Map")
    window.until_logged(lambda: window.key("Escape"), "create new scene :Main")


def main(cmake, build):
    with tempfile.TemporaryDirectory(prefix="glimmora-prefix-") as folder:
        prefix = Path(folder) / "prefix"
        elsewhere = Path(folder) / "elsewhere"
        elsewhere.mkdir()
        subprocess.run([cmake, "--install", build, "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)
        check_desktop_entry(prefix)
        log = xwindow.play([str(prefix / "bin/glimmora")], to_the_map_and_back, cwd=elsewhere)
        content = f"Application.streamingAssetsPath: {prefix}/share/glimmora/streaming"
        if content not in log:
            sys.exit(f'FAILED: the installed game did not say "{content}"')


if __name__ == "__main__":
    main(*sys.argv[1:3])
