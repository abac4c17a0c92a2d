"""Fingerprints of the bakers' source code, taken without importing it."""

import hashlib
import re
from pathlib import Path

DRIVER = "art.bake"
_FROM_IMPORT = re.compile(r"^[ \t]*from[ \t]+([\w.]+)[ \t]+import[ \t]+(\([^)]*\)|.*)", re.MULTILINE)
_PLAIN_IMPORT = re.compile(r"^[ \t]*import[ \t]+([\w.]+)", re.MULTILINE)
_DECLARES_JOBS = re.compile(r"^@job\(", re.MULTILINE)


def digest(*pieces):
    """A short hash of the pieces' texts."""
    return hashlib.sha256("\0".join(map(str, pieces)).encode()).hexdigest()[:24]


def _file_digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


class Sources:
    """The modules of the `art` package of one checkout, as they are now."""

    def __init__(self, root: Path):
        self._root = root
        self._paths = {self._module_at(path): path for path in sorted((root / "art").rglob("*.py"))}
        self._texts = {module: path.read_text(encoding="utf-8") for module, path in self._paths.items()}
        self._hashes = {module: digest(module, text) for module, text in self._texts.items()}
        self._imports = {module: self._find_imports(module) for module in self._paths}

    def job_modules(self):
        return [module for module, text in self._texts.items() if _DECLARES_JOBS.search(text)]

    def code_digest(self, module):
        """Changes when the module does, or anything in `art` that it imports, directly or not."""
        reached, pending = set(), [module]
        while pending:
            current = pending.pop()
            if current not in reached:
                reached.add(current)
                pending.extend(self._imports[current])
        return digest(*sorted(self._hashes[name] for name in reached))

    def data_digest(self, module, patterns):
        """Changes when a file does that matches one of the patterns beside the module."""
        folder = self._paths[module].parent
        files = sorted({path for pattern in patterns for path in folder.glob(pattern) if path.is_file()})
        return digest(*(f"{path.relative_to(folder)} {_file_digest(path)}" for path in files))

    def _module_at(self, path):
        return ".".join(path.relative_to(self._root).with_suffix("").parts).removesuffix(".__init__")

    def _find_imports(self, module):
        text = self._texts[module]
        names = {module.rpartition(".")[0], *_PLAIN_IMPORT.findall(text)}
        for origin, members in _FROM_IMPORT.findall(text):
            package = self._absolute(module, origin)
            names.add(package)
            names.update(f"{package}.{member}" for member in re.findall(r"\w+", members))
        return {name for name in names if name in self._paths and not f"{name}.".startswith(f"{DRIVER}.")}

    def _absolute(self, module, origin):
        relative = origin.lstrip(".")
        levels = len(origin) - len(relative)
        if levels == 0:
            return origin
        package = self._paths[module].relative_to(self._root).parts[:-levels]
        return ".".join([*package, relative]).rstrip(".")
