"""Renders the contact sheets with the game's renderer: /usr/bin/python3 -m art.sheets [--only NAME]."""

import argparse
import os
import subprocess
from pathlib import Path

from art.sheets.catalogue import Catalogue
from art.sheets.compose import sheet
from art.sheets.sheets import SHEETS
from art.sheets.shots import Shots

ROOT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(prog="/usr/bin/python3 -m art.sheets", description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--only", action="append", choices=list(SHEETS))
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count()))
    options = parser.parse_args()
    # The renderer and the content, both brought up to date.
    subprocess.run(["cmake", "--build", str(options.build), "--target", "glimmora-sheets", "content"], check=True)
    share = options.build.resolve() / "share" / "glimmora"
    program = options.build.resolve() / "bin" / "glimmora-sheets"
    catalogue = Catalogue(share)
    out = options.build.resolve() / "sheets"
    for name in options.only or SHEETS:
        size, make = SHEETS[name]
        shots = Shots(catalogue, out / "tiles" / name)
        shots.folder.mkdir(parents=True, exist_ok=True)
        title, rows = make(shots, catalogue)
        shots.render(program, share, size, options.jobs)
        print(sheet(title, rows, out / f"{name}.png"))


if __name__ == "__main__":
    main()
