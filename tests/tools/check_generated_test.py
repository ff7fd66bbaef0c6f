"""tools/check_generated.sh fails on a shipped level or picture that its description would not
write, naming the file."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class CheckGeneratedTest(unittest.TestCase):
    def test_a_hand_edit_and_a_missing_file_are_named(self):
        with tempfile.TemporaryDirectory() as scratch:
            assets = Path(scratch) / "assets"
            shutil.copytree(ROOT / "assets", assets)
            level = assets / "LevelNormal/Level3.json"
            level.write_text(level.read_text().replace('"timeDelay": 1.2', '"timeDelay": 1.3', 1))
            (assets / "Sprites/Level4/Items/Pillow.svg").unlink()
            run = subprocess.run([ROOT / "tools/check_generated.sh", assets], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
            self.assertIn("error: assets/LevelNormal/Level3.json differs from what the tools write", run.stdout)
            self.assertIn("error: assets/Sprites/Level4/Items/Pillow.svg is written by the tools but not shipped", run.stdout)
            self.assertEqual(run.stdout.count("error:"), 2, run.stdout)


if __name__ == "__main__":
    unittest.main()
