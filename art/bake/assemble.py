"""Merges hand-written and baked files into the folders and the expansion file that the game reads."""

import os
import shutil
import zipfile
from pathlib import Path
from typing import NamedTuple

from art.bake.cache import read_json, replacing, write_json
from art.bake.errors import BakeError

LOOSE_AREAS = ("boot", "streaming")
EXPANSION_FILE = "expansion/main.1.org.glimmora.game.obb"
UNSHIPPED_PREFIX = "_"


class Shipped(NamedTuple):
    area: str
    name: str  # The path below the area.
    source: Path
    origin: str  # Who made it, for messages.


def _files_in(folder):
    paths = (Path(parent, name) for parent, _, names in os.walk(folder) for name in names)
    return [(path.relative_to(folder).as_posix(), path) for path in sorted(paths)]


def written_files(content: Path):
    areas = sorted(path for path in content.glob("*") if path.is_dir())
    return [Shipped(area.name, name, path, f"content/{area.name}") for area in areas for name, path in _files_in(area)]


def baked_files(job_name, area, folder: Path):
    files = _files_in(folder) if area else []
    return [Shipped(area, name, path, job_name) for name, path in files if not name.startswith(UNSHIPPED_PREFIX)]


def assemble(files, share: Path, record: Path):
    """Brings `share` up to date. `record` remembers what each of its files was made from."""
    _check_unique(files)
    targets = {EXPANSION_FILE: []}
    for file in files:
        targets.setdefault(f"{file.area}/{file.name}" if file.area in LOOSE_AREAS else EXPANSION_FILE, []).append(file)
    before = read_json(record, {})
    stamps = {target: [_stamp(file) for file in members] for target, members in targets.items()}
    for target, members in targets.items():
        if before.get(target) != stamps[target] or not (share / target).exists():
            record.unlink(missing_ok=True)
            with replacing(share / target) as temporary:
                if target == EXPANSION_FILE:
                    _write_zip(members, temporary)
                else:
                    shutil.copyfile(members[0].source, temporary)
    _remove_stale(share, targets)
    write_json(record, stamps)


def _check_unique(files):
    seen = {}
    for file in files:
        # A texture's name does not tell its format.
        first = seen.setdefault(file.name.replace(".jpg", ".png"), file)
        if first is not file:
            raise BakeError(f"{file.name} comes from both {first.origin} and {file.origin}")


def _stamp(file):
    status = file.source.stat()
    return f"{file.source} {status.st_size} {status.st_mtime_ns}"


def _write_zip(files, path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as archive:
        for file in sorted(files, key=lambda file: file.name):
            archive.writestr(zipfile.ZipInfo(file.name), file.source.read_bytes())


def _remove_stale(share, targets):
    for area in LOOSE_AREAS:
        (share / area).mkdir(exist_ok=True)
        for name, path in _files_in(share / area):
            if f"{area}/{name}" not in targets:
                path.unlink()
