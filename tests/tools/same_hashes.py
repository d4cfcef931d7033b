"""Plays a script with two builds and fails unless the state of every frame hashes the same in both.

Usage: same_hashes.py PATH_OF_DRIVE PATH_OF_OTHER_DRIVE SCRIPT

The first drive runs under the emulator that WARLOOM_EMULATOR names, with its options; the second, the machine's own
build of the same tree, as it is. The "emulator" may as well be `env` with other settings for the same build, such as
another number of worker threads. The script's first line may give options ("# options: --scene skirmish"), and it
starts the app once, with a line `start`. Each build must write the hash of every frame that it steps after the start,
and of at least one: an empty or cut file, or runs of different lengths, fail. At the first frame that differs, both
play again to that frame and the objects and preferences whose state differs are shown."""

import difflib
import re
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

EMULATED, NATIVE, SCRIPT = sys.argv[1:4]
EMULATOR = shlex.split(os.environ.get("WARLOOM_EMULATOR", ""))
TIMEOUT = 1200  # Seconds; ten minutes of a skirmish take about five under the emulator.


BUILDS = ("emulated", "native")


def play(command, lines, folder, name):
    script = pathlib.Path(folder, name + ".play")
    script.write_text("\n".join(lines) + "\n")
    return subprocess.Popen([*command, *options, str(script)], stdout=open(pathlib.Path(folder, name + ".out"), "w"),
                            stderr=open(pathlib.Path(folder, name + ".log"), "w"))


def play_both(lines, folder, extra):
    """Plays the script with `extra` lines after its start, in both builds at once; the files that they write are
    named by the build. Each prints the frame that it has reached after the start and at the end."""
    runs = {}
    for name, command in zip(BUILDS, [[*EMULATOR, EMULATED], [NATIVE]]):
        start = lines.index("start") + 1
        told = [line.format(build=pathlib.Path(folder, name)) for line in extra]
        runs[name] = play(command, lines[:start] + ["print frame", *told] + lines[start:] + ["print frame"], folder,
                          name)
    for name, run in runs.items():
        if run.wait(TIMEOUT) != 0:
            sys.exit(f"{SCRIPT}: the {name} build failed:\n" + pathlib.Path(folder, name + ".log").read_text())


def hashes_of(folder, name):
    """The hash of each frame that the build stepped after the start, which must all be there."""
    reached = re.findall(r"^frame = (\d+)$", pathlib.Path(folder, name + ".out").read_text(), re.MULTILINE)
    if len(reached) != 2:
        sys.exit(f"{SCRIPT}: the {name} build did not tell the frames that it stepped")
    first, last = int(reached[0]) + 1, int(reached[1])
    text = pathlib.Path(folder, name + ".hashes").read_text()
    hashes = text.splitlines()
    told = [int(line.split()[0]) if re.fullmatch(r"\d+ h\d+", line) else None for line in hashes]
    if last < first:
        sys.exit(f"{SCRIPT}: the {name} build stepped no frame after the start")
    if told != list(range(first, last + 1)) or not text.endswith("\n"):
        sys.exit(f"{SCRIPT}: the {name} build stepped frames {first} to {last}, but its hashes are of "
                 f"{len(hashes)} frames or cut short")
    return hashes


def first_difference(folder):
    emulated, native = (hashes_of(folder, name) for name in BUILDS)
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
    states = [pathlib.Path(folder, name + ".state").read_text().splitlines() for name in reversed(BUILDS)]
    differences = list(difflib.unified_diff(*states, "native", "emulated", n=0, lineterm=""))
    sys.exit(f"{SCRIPT}: frame {frame} of {frames} differs first, in:\n" + "\n".join(differences[:40]))
