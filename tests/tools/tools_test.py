"""The exit codes and messages that scripts and CI rely on. Usage: tools_test.py PATH_OF_DRIVE PATH_OF_LINT

Cross-built programs run under the emulator that WARLOOM_EMULATOR names, with its options."""

import os
import pathlib
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE, LINT = sys.argv.pop(1), sys.argv.pop(1)
EMULATOR = shlex.split(os.environ.get("WARLOOM_EMULATOR", ""))
CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"


def run(*command, text=""):
    return subprocess.run([*EMULATOR, *command], input=text, capture_output=True, text=True, timeout=120)


def drive(*lines, options=()):
    return run(DRIVE, "--scene", "gallery", *options, "-", text="\n".join(lines))


class DriveTest(unittest.TestCase):
    def assert_prints(self, result, *lines):
        self.assertEqual((result.returncode, result.stdout.splitlines()), (0, list(lines)), result.stderr)

    def test_a_failing_step_names_its_line_and_ends_the_script(self):
        for told, lines in [
            ('-:4: expected faults == "1", but it is "0"', ["# A comment", "", "start", "expect faults == 1"]),
            ("-:2: expected pref:UNSET < ", ["start", "until pref:UNSET < 5 0.1"]),
            ("-:3: '/Kit/Reward' is hidden", ["start", "repeat 2", "tap Reward", "end"]),
            ("-:2: '@.' has no Nothing", ["start", "call Kit Nothing.act"]),
            ("-:2: '-1' is no count", ["start", "repeat -1", "end"]),
            ("-:2: `pref` comes before `start`", ["start", "pref KEY 1"]),
            ("-:1: the app is not running", ["wait 1"]),
            # A misspelt script is refused before its first step.
            ("-:3: unknown command 'tpa'", ["start", "print faults", "tpa Kit"]),
            ("-:3: expected: wait SECONDS", ["start", "print faults", "wait"]),
            ("-:2: `repeat` without `end`", ["start", "repeat 2"]),
        ]:
            with self.subTest(told):
                result = drive(*lines, "print faults")
                self.assertIn(told, result.stderr)
                self.assertEqual((result.returncode, result.stdout), (1, ""))

    def test_repeats_nest(self):
        result = drive("start", "repeat 2", "repeat 3", "print faults", "end", "print visible:Reward", "end")
        self.assert_prints(result, *(["faults = 0"] * 3 + ["visible:Reward = 0"]) * 2)

    def test_preferences_outlast_a_restart_and_a_run_only_in_a_named_folder(self):
        named = ("--data-dir", self.enterContext(tempfile.TemporaryDirectory()))
        script = ["pref COINS 010", 'pref NAME "No #1"', "start", "restart", "expect pref:COINS > 9",
                  "print pref:COINS", "print pref:NAME"]
        for options, kept in [(named, "10"), ((), "")]:
            self.assert_prints(drive(*script, options=options), "pref:COINS = 10", "pref:NAME = No #1")
            self.assert_prints(drive("start", "print pref:COINS", options=options), f"pref:COINS = {kept}")

    def test_a_battle_replays_exactly_from_its_seed(self):
        script = "\n".join(["start", "tap BattleButton", "tap SpawnFlamer", "tap SpawnSoldier", "wait 20", "print hash"])
        hashes = [run(DRIVE, "--seed", seed, "-", text=script).stdout for seed in ("7", "7", "8")]
        self.assertRegex(hashes[0], r"^hash = h\d+\n$")
        self.assertEqual(hashes[0], hashes[1])
        self.assertNotEqual(hashes[0], hashes[2])  # The enemies' lanes are drawn.


    def test_hashes_and_states_are_written_frame_by_frame(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        hashes, early, now = (pathlib.Path(folder, name) for name in ("hashes", "early", "now"))
        result = drive("start", f"hashes {hashes} 2", f"state {early} 3", "wait 0.2", f"state {now}",
                       "print hash", f"state {now} 2")
        self.assertIn("-:7: frame 2 has passed; it is frame 7", result.stderr)
        self.assertEqual([line.split()[0] for line in hashes.read_text().splitlines()], ["2", "4", "6"])
        self.assertEqual(len(early.read_text().splitlines()), len(now.read_text().splitlines()))
        path, *pose = now.read_text().splitlines()[0].rsplit(" ", 10)
        self.assertTrue(path.startswith("/"))
        self.assertEqual([float.fromhex(value) for value in pose][3:], [1, 0, 0, 0, 1, 1, 1], "no turn, no scale")
        self.assertRegex(result.stdout, r"^hash = h\d+\n$")

class LintTest(unittest.TestCase):
    def lint(self, files, base=None):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        if base:
            shutil.copytree(base, folder, dirs_exist_ok=True)
        for name, text in files.items():
            path = pathlib.Path(folder, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return run(LINT, folder)

    def test_damage_that_the_game_would_meet_later_is_a_mistake_with_its_place(self):
        def line_of(text, part):
            return text[:text.index(part)].count("\n") + 1

        coin = (CONTENT / "data/battle/Coin.yaml").read_text()
        after_coin = coin.count("\n") + 2  # The junk's end, and the second document's first line.
        popup = (CONTENT / "ui/BattleResultPopup.yaml").read_text()
        padding = line_of(popup, "padding: 56")
        tap = line_of((CONTENT / "ui/kit/ButtonFrame.yaml").read_text(), "sound: tap.wav")
        for name, text, told in [
            ("data/battle/Coin.yaml", coin + "junk: [1, {\n", f"data/battle/Coin.yaml:{after_coin}: bad YAML"),
            ("data/battle/Coin.yaml", coin + "---\nkey: gem\n", f"data/battle/Coin.yaml:{after_coin}: more follows"),
            ("data/battle/Coin.yaml", coin.rstrip() + " {key: gem}\n", "data/battle/Coin.yaml:1: more follows"),
            ("ui/BattleResultPopup.yaml", popup.replace("padding: 56", "padding: 1" + "0" * 20),
             f"ui/BattleResultPopup.yaml:{padding}: ColumnLayout: padding is 1E+20"),
            ("fonts/Play-Regular.ttf", "", "'fonts/Play-Regular.ttf' cannot be read"),
            ("sounds/tap.wav", "RIFF", f"ui/kit/ButtonFrame.yaml:{tap}: Button.sound: 'sounds/tap.wav' cannot be read"),
        ]:
            with self.subTest(told):
                result = self.lint({name: text}, base=CONTENT)
                self.assertIn(told, result.stdout)
                self.assertEqual(result.returncode, 1)

    def test_every_mistake_is_a_line_with_its_place(self):
        result = self.lint({"templates/Crate.yaml": "components:\n  BoxCollider:\n    sise: 2\n",
                            "scenes/yard.yaml": "children:\n  Barrel: {base: Missing}\n"})
        self.assertEqual([line.split(": ")[0] for line in result.stdout.splitlines()],
                         ["templates/Crate.yaml:3", "scenes/yard.yaml:2"])
        self.assertEqual(result.returncode, 1)

    def test_sound_content_passes_but_a_folder_without_any_does_not(self):
        self.assertEqual(self.lint({"scenes/yard.yaml": "children: {Crate: {}}"}).returncode, 0)
        for files in [{"yard.yaml": "children: {Crate: {}}"}, {}]:
            result = self.lint(files)
            self.assertEqual(result.returncode, 2)
            self.assertIn("holds no content: it has no scenes/, templates/, ui/ or data/ folder", result.stderr)
        self.assertEqual(run(LINT, "--help").returncode, 0)


unittest.main()
