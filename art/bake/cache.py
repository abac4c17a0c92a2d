"""The store of finished jobs, which several checkouts may use at once."""

import fcntl
import json
import os
import shutil
from contextlib import contextmanager
from pathlib import Path


@contextmanager
def locked(path: Path):
    """Keeps other processes that lock the same file waiting."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        yield


@contextmanager
def replacing(path: Path):
    """Yields a temporary path that takes the place of `path` once it is written."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    try:
        yield temporary
        temporary.replace(path)
    finally:
        temporary.unlink(missing_ok=True)


def read_json(path: Path, default):
    return json.loads(path.read_text()) if path.exists() else default


def write_json(path: Path, value):
    with replacing(path) as temporary:
        temporary.write_text(json.dumps(value))


class Cache:
    """Folders named after the fingerprint of all that went into them. A folder that exists is complete."""

    def __init__(self, root: Path):
        self._root = root

    def folder(self, key):
        return self._root / "outputs" / key

    def listing(self, key):
        """The file that remembers which jobs a module declares."""
        return self._root / "listings" / f"{key}.json"

    def has(self, key):
        return self.folder(key).is_dir()

    def fill(self, key, write):
        """Calls `write(folder)` and keeps the result, unless another process gets there first."""
        with locked(self._root / "locks" / key):
            if self.has(key):
                return
            draft = self.folder(f"{key}.draft")
            shutil.rmtree(draft, ignore_errors=True)
            draft.mkdir(parents=True)
            write(draft)
            draft.rename(self.folder(key))
