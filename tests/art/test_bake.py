"""Runs the bake driver on a tiny project of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

DRIVER = Path(__file__).resolve().parents[2] / "art" / "bake"
PROJECT = {
    "art/__init__.py": "",
    "art/tint.py": "TINT = 'pink'",
    "art/motto.txt": "shine",
    "art/cloth.py": """
from art.bake import job
from . import tint

@job(each=["silk", "wool"])
def weave(out, kind):
    (out / "cloth").write_text(f"{tint.TINT} {kind}")
""",
    "art/shop.py": """
from pathlib import Path
from art.bake import job

@job(area="shell", needs=["cloth.weave"])
def rack(out, inputs):
    (out / "rack.png").write_text(", ".join((folder / "cloth").read_text() for folder in inputs.values()))
    (out / "_sketch.png").write_text("")

@job(area="boot", data=["*.txt"])
def sign(out):
    (out / "sign.png").write_text(Path(__file__).with_name("motto.txt").read_text())
""",
    "content/streaming/pages/terms.html": "terms",
}


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.share = self.root / "build/share/glimmora"
        shutil.copytree(DRIVER, self.root / "art/bake")
        for name, text in PROJECT.items():
            self.write(name, text)
        self.assertEqual(len(self.baked()), 4)

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def run_driver(self, *options):
        environment = {**os.environ, "GLIMMORA_BAKE_CACHE": ""}
        command = [sys.executable, "-B", "-m", "art.bake", *options]
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def baked(self, *options):
        result = self.run_driver(*options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {line.split()[1] for line in result.stdout.splitlines()}

    def expansion(self):
        with zipfile.ZipFile(next(self.share.glob("expansion/*.obb"))) as archive:
            return {name: archive.read(name).decode() for name in archive.namelist()}

    def test_rebakes_only_what_a_change_reaches(self):
        self.assertEqual(self.baked(), set())
        self.write("art/tint.py", "TINT = 'mint'")
        self.assertEqual(self.baked(), {"cloth.weave:silk", "cloth.weave:wool", "shop.rack"})
        self.assertEqual(self.expansion(), {"rack.png": "mint silk, mint wool"})
        self.write("art/motto.txt", "glow")
        self.assertEqual(self.baked(), {"shop.sign"})
        self.assertEqual((self.share / "boot/sign.png").read_text(), "glow")

    def test_a_partial_bake_keeps_the_rest(self):
        self.write("art/tint.py", "TINT = 'mint'")
        self.assertEqual(self.baked("--only", "silk"), {"cloth.weave:silk"})
        self.assertEqual(self.expansion(), {"rack.png": "pink silk, pink wool"})

    def test_stale_files_disappear(self):
        self.assertTrue((self.share / "streaming/pages/terms.html").exists())
        (self.root / "art/shop.py").unlink()
        (self.root / "content/streaming/pages/terms.html").unlink()
        self.baked()
        self.assertEqual(self.expansion(), {})
        self.assertEqual([path.suffix for path in self.share.rglob("*") if path.is_file()], [".obb"])

    def test_failures_name_the_culprit(self):
        self.write("content/dress/rack.jpg", "")
        self.assertIn("both content/dress and shop.rack", self.run_driver().stderr)
        self.write("art/tint.py", "")
        for _ in range(2):
            result = self.run_driver()
            self.assertEqual(result.returncode, 1)
            self.assertIn("job cloth.weave:silk failed", result.stderr)

    def test_a_fault_that_a_job_explains_comes_without_a_traceback(self):
        self.write("art/links.py", """
from art.bake import job
from art.bake.errors import BakeError

@job()
def check(out):
    raise BakeError("dress_party: there is no category named gowns")
""")
        result = self.run_driver()
        self.assertEqual(result.returncode, 1)
        self.assertIn("job links.check failed:\ndress_party: there is no category named gowns", result.stderr)
        self.assertNotIn("Traceback", result.stderr)
