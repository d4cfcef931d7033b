"""Plays a script with two builds and fails unless the state of every frame hashes the same in both.

Usage: same_hashes.py PATH_OF_DRIVE PATH_OF_OTHER_DRIVE SCRIPT

The first drive runs under the emulator that WARLOOM_EMULATOR names, with its options; the second, the machine's own
build of the same tree, as it is. The "emulator" may as well be `env` with other settings for the same build, such as
another number of worker threads. The script's first line may give options ("# options: --scene skirmish"), and it
starts the app once, with a line `start`. At the first frame that differs, both play again to that frame and the
objects and preferences whose state differs are shown."""

import difflib
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

EMULATED, NATIVE, SCRIPT = sys.argv[1:4]
EMULATOR = shlex.split(os.environ.get("WARLOOM_EMULATOR", ""))
TIMEOUT = 1200  # Seconds; ten minutes of a skirmish take about five under the emulator.


def play(command, lines, folder, name):
    script = pathlib.Path(folder, name + ".play")
    script.write_text("\n".join(lines) + "\n")
    return subprocess.Popen([*command, *options, str(script)], stdout=subprocess.DEVNULL,
                            stderr=open(pathlib.Path(folder, name + ".log"), "w"))


def play_both(lines, folder, extra):
    """Plays the script with `extra` lines after its start, in both builds at once; the files that they write are
    named by the build."""
    runs = {}
    for name, command in [("emulated", [*EMULATOR, EMULATED]), ("native", [NATIVE])]:
        start = lines.index("start") + 1
        told = [line.format(build=pathlib.Path(folder, name)) for line in extra]
        runs[name] = play(command, lines[:start] + told + lines[start:], folder, name)
    for name, run in runs.items():
        if run.wait(TIMEOUT) != 0:
            sys.exit(f"{SCRIPT}: the {name} build failed:\n" + pathlib.Path(folder, name + ".log").read_text())


def first_difference(folder):
    emulated, native = (pathlib.Path(folder, name + ".hashes").read_text().splitlines()
                        for name in ("emulated", "native"))
    for ours, theirs in zip(emulated, native):
        if ours != theirs:
            return int(ours.split()[0]), len(native)
    if len(emulated) != len(native):
        sys.exit(f"{SCRIPT}: the builds stepped {len(emulated)} and {len(native)} frames")
    return None, len(native)


lines = pathlib.Path(SCRIPT).read_text().splitlines()
options = shlex.split(lines[0].removeprefix("# options: ")) if lines[0].startswith("# options: ") else []
if "start" not in lines:
    sys.exit(f"{SCRIPT} has no line `start`")
with tempfile.TemporaryDirectory() as folder:
    play_both(lines, folder, ["hashes {build}.hashes"])
    frame, frames = first_difference(folder)
    if frame is None:
        print(f"{SCRIPT}: the same hash in {frames} frames")
        sys.exit(0)
    play_both(lines, folder, [f"state {{build}}.state {frame}"])
    states = [pathlib.Path(folder, name + ".state").read_text().splitlines() for name in ("native", "emulated")]
    differences = list(difflib.unified_diff(*states, "native", "emulated", n=0, lineterm=""))
    sys.exit(f"{SCRIPT}: frame {frame} of {frames} differs first, in:\n" + "\n".join(differences[:40]))
