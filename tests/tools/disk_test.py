"""A data folder on a full disk and on a read-only one, also after a crash and with a damaged store: the player is
told, and the game plays on.
Usage: disk_test.py PATH_OF_DRIVE

Each case runs in a mount namespace of its own, on a small tmpfs; without the right to make one it is skipped. A
cross-built program runs under the emulator that WARLOOM_EMULATOR names, with its options."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE = sys.argv.pop(1)
TOLD = "cannot be saved right now"
# Told, then a battle and back, with no fault.
PLAYS_ON = ["start", "wait 1", "expect visible:Notice == 1", f'expect text:Notice/Window/Body/Message ~ "{TOLD}"',
            "tap DismissNotice", "wait 0.5", "tap BattleButton", "wait 5", "tap ExitButton",
            "tap LeaveButton", "until visible:ResultOkButton == 1 10", "tap ResultOkButton", "wait 1", "expect faults == 0"]


def can_mount():
    if not shutil.which("unshare"):
        return False
    return subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode == 0


@unittest.skipUnless(can_mount(), "no mount namespace can be made here")
class DiskTest(unittest.TestCase):
    def setUp(self):
        self.scripts = self.enterContext(tempfile.TemporaryDirectory())

    def run_in_namespace(self, shell):
        """Runs the shell commands where $DISK is a fresh tmpfs of 256 KiB and $DRIVE the program."""
        folder = self.enterContext(tempfile.TemporaryDirectory())
        shell = f'mount -t tmpfs -o size=256k tmpfs "$DISK"\n{shell}'
        result = subprocess.run(["unshare", "-rm", "sh", "-ec", shell], capture_output=True, text=True, timeout=280,
                                env={"WARLOOM_EMULATOR": ""} | os.environ | {"DISK": folder, "DRIVE": DRIVE})
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def drive(self, *lines):
        """The shell command that plays those lines on the data folder of $DISK."""
        script = tempfile.NamedTemporaryFile("w", suffix=".play", dir=self.scripts, delete=False)
        with script:
            script.write("\n".join(lines) + "\n")
        return f'$WARLOOM_EMULATOR "$DRIVE" --data-dir "$DISK/data" {script.name}'

    def test_a_full_disk_is_told_and_what_it_leaves_is_not_taken_for_damage(self):
        result = self.run_in_namespace("\n".join([
            'head -c 1M /dev/zero > "$DISK/filler" 2>/dev/null || true',
            self.drive(*PLAYS_ON),
            'rm "$DISK/filler"',
            self.drive("start", "wait 1", "expect visible:Notice == 0", "restart", "expect pref:DEVICE_ID != \"\""),
        ]))
        self.assertNotIn("damaged", result.stderr)

    def test_a_disk_that_fills_up_keeps_what_was_saved(self):
        self.run_in_namespace("\n".join([
            self.drive("pref CURRENCY_Gem 777", "start", "wait 1"),
            'head -c 1M /dev/zero > "$DISK/filler" 2>/dev/null || true',
            self.drive(*PLAYS_ON, "expect pref:CURRENCY_Gem == 777"),
        ]))

    def test_a_full_disk_leaves_no_schedule_of_notifications_cut_short(self):
        # Switching away schedules the notifications; coming back at the next start cancels them.
        result = self.run_in_namespace("\n".join([
            self.drive("start", "wait 1", "focus off"),
            'echo "$(cat "$DISK/data/notifications.json")"',
            self.drive("start", "wait 1"),
            'head -c 1M /dev/zero > "$DISK/filler" 2>/dev/null || true',
            self.drive("start", "wait 1", "focus off", "wait 0.5", "expect faults == 0"),
            'ls -a "$DISK/data"',
            'cat "$DISK/data/notifications.json" 2>/dev/null || echo "[]"',
        ]))
        lines = result.stdout.splitlines()
        self.assertGreater(len(json.loads(lines[0])), 0, "with room, the schedule is written")
        self.assertNotIn("notifications.json.writing", lines, "what failed to be written is not left behind")
        self.assertIsInstance(json.loads(lines[-1]), list, "no schedule is left cut short")

    def test_a_read_only_disk_is_told_and_what_was_saved_is_played_on(self):
        result = self.run_in_namespace("\n".join([
            self.drive("pref CURRENCY_Gem 777", "start", "wait 1"),
            'mount -o remount,ro "$DISK"',
            self.drive(*PLAYS_ON, "expect pref:CURRENCY_Gem == 777"),
        ]))
        self.assertIn("cannot be written", result.stderr)

    def test_a_read_only_disk_after_a_crash_reads_the_log_that_the_crash_left(self):
        self.run_in_namespace("\n".join([
            f'{self.drive("pref CURRENCY_Gem 777", "start", "wait 1", "wait 100000")} & game=$!',
            'while [ ! -s "$DISK/data/preferences.sqlite-wal" ]; do sleep 0.2; done; sleep 1; kill -9 $game',
            'wait $game || true',
            'mount -o remount,ro "$DISK"',
            self.drive(*PLAYS_ON, "expect pref:CURRENCY_Gem == 777"),
            'mount -o remount,rw "$DISK"',
            self.drive("start", "wait 1", "expect visible:Notice == 0", "expect pref:CURRENCY_Gem == 777"),
        ]))

    def test_a_damaged_store_on_a_read_only_disk_starts_afresh_and_is_set_aside_later(self):
        result = self.run_in_namespace("\n".join([
            self.drive("pref CURRENCY_Gem 777", "start", "wait 1"),
            'head -c 5000 /dev/urandom > "$DISK/data/preferences.sqlite"',
            'mount -o remount,ro "$DISK"',
            self.drive(*PLAYS_ON, "expect pref:CURRENCY_Gem != 777"),
            'mount -o remount,rw "$DISK"',
            self.drive("start", "wait 1", "expect visible:Notice == 1", "expect pref:CURRENCY_Gem != 777"),
            'ls "$DISK/data"',
        ]))
        self.assertIn("preferences.sqlite.damaged-1", result.stdout.splitlines())


unittest.main()
