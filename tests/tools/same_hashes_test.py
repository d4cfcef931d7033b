"""same_hashes.py passes two builds that hash every frame alike, and fails when one wrote nothing, a file cut short or
another number of frames, or a hash of its own. Usage: same_hashes_test.py PATH_OF_DRIVE

Both builds are the drive given, run under the emulator that WARLOOM_EMULATOR names, with its options; the first
build's hashes are then damaged as each case says. This file is also that wrapper: same_hashes_test.py --as-drive
DAMAGE COMMAND..."""

import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent


def damage(how, command):
    """Plays the script that ends `command` and damages the hashes that it wrote."""
    script = pathlib.Path(command[-1])
    lines = script.read_text().splitlines()
    if how == "longer":
        script.write_text("\n".join(lines[:-1] + ["wait 0.1", lines[-1]]) + "\n")
    code = subprocess.run(command).returncode
    hashes = next((pathlib.Path(line.split()[1]) for line in lines if line.startswith("hashes ")), None)
    if hashes is None or code != 0:
        return code
    text = hashes.read_text()
    kept = text.splitlines(keepends=True)
    if how == "cut":
        text = "".join(kept[:-1])
    elif how == "unterminated":
        text = text.removesuffix("\n")
    elif how == "empty":
        text = ""
    elif how == "other":
        text = "".join(kept[:4] + [re.sub(r"h\d+", "h1", kept[4])] + kept[5:])
    hashes.write_text(text)
    return code


class SameHashesTest(unittest.TestCase):
    def compare(self, *lines, damaged="as is"):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        script = folder / "run.play"
        script.write_text("\n".join(["# options: --scene gallery", "start", *lines]) + "\n")
        builds = []
        for name, how in [("first", damaged), ("second", "as is")]:
            build = folder / name
            build.write_text(f"#!/bin/sh\nexec {shlex.join([sys.executable, __file__, '--as-drive', how])} "
                             f"{os.environ.get('WARLOOM_EMULATOR', '')} {shlex.quote(DRIVE)} \"$@\"\n")
            build.chmod(0o755)
            builds.append(str(build))
        return subprocess.run([sys.executable, HERE / "same_hashes.py", *builds, script], capture_output=True,
                              text=True, timeout=280, env=os.environ | {"WARLOOM_EMULATOR": ""})

    def test_the_same_frames_pass(self):
        result = self.compare("wait 0.5")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("the same hash in 15 frames", result.stdout)

    def test_a_run_that_hashed_too_little_or_other_frames_fails(self):
        for damaged, lines, told in [
            ("as is", [], "stepped no frame after the start"),
            ("empty", ["wait 0.5"], "stepped frames 2 to 16, but its hashes are of 0 frames or cut short"),
            ("cut", ["wait 0.5"], "but its hashes are of 14 frames or cut short"),
            ("unterminated", ["wait 0.5"], "but its hashes are of 15 frames or cut short"),
            ("longer", ["wait 0.5"], "the builds stepped 18 and 15 frames"),
            ("other", ["wait 0.5"], "frame 6 of 15 differs first"),
        ]:
            with self.subTest(damaged, lines=lines):
                result = self.compare(*lines, damaged=damaged)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(told, result.stderr)


if __name__ == "__main__":
    if sys.argv[1] == "--as-drive":
        sys.exit(damage(sys.argv[2], sys.argv[3:]))
    DRIVE = sys.argv.pop(1)
    unittest.main()
