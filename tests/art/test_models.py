"""Every model that the bake ships passes the Khronos glTF validator without errors."""

import json
import os
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SHARE = Path(os.environ.get("GLIMMORA_BUILD", ROOT / "build")) / "share" / "glimmora"
VALIDATOR = "gltf-validator@2.0.0-dev.3.10"
TOOLS = ROOT / "build" / "npm"
SCRIPT = Path(__file__).with_name("gltf_validate.mjs")


def shipped_models(folder: Path):
    """Copies every .glb of the expansion file and the catalogue's model bundles into `folder`."""
    with zipfile.ZipFile(SHARE / "expansion/main.1.org.glimmora.game.obb") as expansion:
        for name in expansion.namelist():
            if name.endswith(".glb"):
                (folder / name.replace("/", "__")).write_bytes(expansion.read(name))
    for bundle in sorted((SHARE / "streaming/assetbundles").rglob("*.modab")):
        with zipfile.ZipFile(bundle) as contents:
            for name in contents.namelist():
                if name.endswith(".glb"):
                    (folder / f"{bundle.stem}.glb").write_bytes(contents.read(name))


def installed_validator():
    if not (TOOLS / "node_modules/gltf-validator").is_dir():
        TOOLS.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "install", "--prefix", str(TOOLS), "--no-save", "--silent", VALIDATOR], check=True)
    return TOOLS / "node_modules"


@unittest.skipUnless((SHARE / "streaming").is_dir(), "the content has not been baked")
class ModelsTest(unittest.TestCase):
    def test_every_shipped_model_is_valid_gltf(self):
        modules = installed_validator()
        with tempfile.TemporaryDirectory() as folder:
            shipped_models(Path(folder))
            count = len(list(Path(folder).glob("*.glb")))
            output = subprocess.run(["node", str(SCRIPT), folder], check=True, capture_output=True, text=True,
                                    env={**os.environ, "NODE_PATH": str(modules)}).stdout
        reports = [json.loads(line) for line in output.splitlines()]
        self.assertEqual(len(reports), count)
        self.assertGreater(count, 100)
        faulty = {report["name"]: report["first"] for report in reports if report["errors"]}
        self.assertEqual(faulty, {})


if __name__ == "__main__":
    unittest.main()
