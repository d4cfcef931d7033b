"""Runs the real program in a real window, on an X server of its own. Usage: window_test.py PATH_OF_WARLOOM

A cross-built program runs under the emulator that WARLOOM_EMULATOR names, with its options."""

import ctypes
import os
import shlex
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = [*shlex.split(os.environ.get("WARLOOM_EMULATOR", "")), sys.argv.pop(1)]
# Under an emulator a frame can take seconds, the more so while other tests run beside it.
EMULATED = bool(os.environ.get("WARLOOM_EMULATOR"))
STILL = 10 if EMULATED else 3  # seconds without a change in which a picture counts as still
PATIENCE = 60  # Seconds; drawing is done in software here, perhaps under the sanitizers.


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of an XEvent."""

    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


def press_close_button(display_name, window):
    """Sends what a window manager would; there is none here."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(display_name.encode()))
    event = ClientMessage(type=33, window=window, format=32,
                          message=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0))
    event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(event))
    xlib.XCloseDisplay(display)


def map_window(display_name, x, y, width, height):
    """Maps a black window of another program there, raised over the others: Xlib, its display and the window."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
    xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    display = ctypes.c_void_p(xlib.XOpenDisplay(display_name.encode()))
    window = xlib.XCreateSimpleWindow(display, xlib.XDefaultRootWindow(display), x, y, width, height, 0, 0, 0)
    xlib.XMapRaised(display, ctypes.c_ulong(window))
    xlib.XSync(display, 0)
    return xlib, display, window


def cover_and_uncover(display_name, place):
    """Maps a black window over that part of the game's window, and takes it away again."""
    xlib, display, cover = map_window(display_name, place["X"], place["Y"], place["WIDTH"], place["HEIGHT"])
    time.sleep(0.5)
    xlib.XDestroyWindow(display, ctypes.c_ulong(cover))
    xlib.XCloseDisplay(display)


def focus_elsewhere(display_name):
    """Maps a small window away from the game's and gives it the keyboard's focus. Answers Xlib and its display,
    which the window lasts as long as."""
    xlib, display, other = map_window(display_name, 1270, 1014, 10, 10)
    time.sleep(0.2)  # Focus goes only to a window that is mapped.
    xlib.XSetInputFocus(display, ctypes.c_ulong(other), 1, ctypes.c_ulong(0))
    xlib.XSync(display, 0)
    return xlib, display


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        server = self.spawn(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset", "-fbdir", self.folder], stdout=subprocess.PIPE)
        self.display = ":" + server.stdout.readline().strip()
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}
        self.env["DISPLAY"] = self.display

    def spawn(self, command, **how):
        process = self.enterContext(subprocess.Popen(command, text=True, **how))
        self.addCleanup(process.terminate)
        return process

    def start(self, *options, scene="gallery", data=None, sound=False, **env):
        return self.spawn([*PROGRAM, *([] if sound else ["--no-sound"]), "--scene", scene,
                           "--data-dir", data or self.folder + "/data", *options], env=self.env | env,
                          stderr=subprocess.PIPE)

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, check=True, capture_output=True,
                              text=True, timeout=PATIENCE).stdout

    def find_window(self):
        return int(self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Warloom$"))

    def geometry(self, window):
        lines = self.xdotool("getwindowgeometry", "--shell", window).split()
        return {name: int(value) for name, value in (line.split("=") for line in lines)}

    def pixel(self, window, x, y):
        """The blue, green and red of that pixel of the window."""
        place = self.geometry(window)
        with open(self.folder + "/Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            start, row_bytes = header[0] + 12 * header[19], header[12]
            dump.seek(start + (place["Y"] + y) * row_bytes + (place["X"] + x) * 4)
            return dump.read(3)

    def is_lit(self, window, x, y):
        """Whether that pixel of the window has the bright blue of a chosen tab."""
        return self.pixel(window, x, y)[0] > 110

    def await_pixel(self, window, point, holds, what, patience=PATIENCE):
        deadline = time.monotonic() + patience
        while not holds(self.pixel(window, *point)):
            self.assertLess(time.monotonic(), deadline, what)
            time.sleep(0.1)

    def await_only_lit(self, window, tabs, chosen, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while [tab for tab in tabs if self.is_lit(window, *tab)] != [chosen]:
            self.assertLess(time.monotonic(), deadline, f"the tab at {chosen} never became the chosen one")
            meanwhile()
            time.sleep(0.1)

    def click(self, window, point):
        self.xdotool("mousemove", "--window", window, *point, "click", 1)

    def assert_ends_cleanly(self, game):
        errors = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, errors)
        self.assertNotIn("fault", errors.lower())

    def test_a_click_shows_also_after_a_resize_and_the_close_button_ends_it(self):
        game = self.start("--size", "540x960")
        window = self.find_window()
        tabs = [(x, 897) for x in (90, 270, 450)]
        self.await_only_lit(window, tabs, tabs[0])
        self.click(window, tabs[2])
        self.await_only_lit(window, tabs, tabs[2])

        # A click that arrives in the same frame as the resize still meets the old layout, so these are repeated.
        self.xdotool("windowsize", "--sync", window, 270, 480)
        tabs = [(x // 2, y // 2) for x, y in tabs]
        for tab in tabs[1], tabs[0]:
            self.await_only_lit(window, tabs, tab, meanwhile=lambda: self.click(window, tab))

        press_close_button(self.display, window)
        self.assert_ends_cleanly(game)

    def test_a_menu_that_was_covered_is_drawn_again_though_nothing_on_it_changed(self):
        game = self.start("--size", "540x960", scene="game")
        window = self.find_window()
        battle_button = (200, 780)
        self.await_pixel(window, battle_button, lambda pixel: pixel[2] > 200, "the menu never showed")
        shown = None
        while shown != self.pixel(window, *battle_button):  # Until the menu's opening has settled.
            shown = self.pixel(window, *battle_button)
            time.sleep(0.5)
        cover_and_uncover(self.display, self.geometry(window))
        # Well before the menu's clock moves on, which draws it anyway.
        self.await_pixel(window, battle_button, lambda pixel: pixel == shown, "the uncovered menu stayed black", 10)
        press_close_button(self.display, window)
        self.assert_ends_cleanly(game)

    def picture(self, window, skipped_rows=range(0)):
        """The window's rows of pixels, less those skipped."""
        place = self.geometry(window)
        with open(self.folder + "/Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            start, row_bytes = header[0] + 12 * header[19], header[12]
            rows = []
            for y in (y for y in range(place["HEIGHT"]) if y not in skipped_rows):
                dump.seek(start + (place["Y"] + y) * row_bytes + place["X"] * 4)
                rows.append(dump.read(place["WIDTH"] * 4))
            return rows

    def test_what_a_still_window_shows_after_each_tap_is_what_it_would_draw_anew(self):
        game = self.start("--size", "540x960", scene="game")
        window = self.find_window()
        self.await_pixel(window, (200, 780), lambda pixel: pixel[2] > 200, "the menu never showed")
        clock = range(180, 225)  # Its minutes move on by themselves.
        shop, arena, close_shop = (71, 905), (203, 905), (478, 80)
        for step, act in [("the menu", lambda: None),
                          ("the shop opened", lambda: self.click(window, shop)),
                          ("the shop scrolled", lambda: self.xdotool(
                              "mousemove", "--window", window, 270, 500, "click", "--repeat", 4, "--delay", 60, 5)),
                          ("the shop closed", lambda: self.click(window, close_shop)),
                          ("the arena opened", lambda: self.click(window, arena))]:
            with self.subTest(step):
                act()
                # Until it has stood still for a while: where frames are slow, as under an emulator, two looks half a
                # second apart can fall between two frames of a tween.
                shown, since, deadline = None, time.monotonic(), time.monotonic() + PATIENCE
                while time.monotonic() - since < STILL:
                    self.assertLess(time.monotonic(), deadline, "it never stood still")
                    if (now := self.picture(window, clock)) != shown:
                        shown, since = now, time.monotonic()
                    time.sleep(0.5)
                cover_and_uncover(self.display, self.geometry(window))
                deadline = time.monotonic() + (30 if EMULATED else 10)
                while (drawn := self.picture(window, clock)) != shown and time.monotonic() < deadline:
                    time.sleep(0.2)
                self.assertEqual(sum(a != b for a, b in zip(shown, drawn)), 0,
                                 "rows that a picture drawn anew changes")
        press_close_button(self.display, window)
        self.assert_ends_cleanly(game)

    def is_moving(self, window, seconds):
        """Whether the picture changes within that many seconds."""
        first, deadline = self.picture(window), time.monotonic() + seconds
        while time.monotonic() < deadline:
            time.sleep(0.2)
            if self.picture(window) != first:
                return True
        return False

    def test_a_battle_stands_still_while_the_window_has_lost_the_focus_and_the_game_still_hears_of_it(self):
        data = self.folder + "/data"
        game = self.start("--size", "540x960", scene="game", data=data)
        window = self.find_window()
        battle_button = (200, 780)
        self.await_pixel(window, battle_button, lambda pixel: pixel[2] > 200, "the menu never showed")
        time.sleep(1)
        self.click(window, battle_button)
        self.assertTrue(self.is_moving(window, PATIENCE), "the battle never moved")
        # Never given the focus, as here at first, the window plays: with no window manager, nobody gives it.
        self.assertTrue(self.is_moving(window, STILL), "a window that was never focused stood still")
        self.xdotool("windowfocus", "--sync", window)
        self.assertTrue(self.is_moving(window, STILL), "the focused battle stood still")

        xlib, display = focus_elsewhere(self.display)
        schedule = data + "/notifications.json"
        deadline = time.monotonic() + PATIENCE
        while not os.path.exists(schedule):
            self.assertLess(time.monotonic(), deadline, "the game never heard that it lost the focus")
            time.sleep(0.1)
        time.sleep(1)  # The frame that was under way when the focus went.
        self.assertFalse(self.is_moving(window, STILL), "the battle played on without the player")

        self.xdotool("windowfocus", "--sync", window)
        self.assertTrue(self.is_moving(window, PATIENCE), "the battle never went on")
        self.assertFalse(os.path.exists(schedule), "the game never heard that it has the focus back")
        xlib.XCloseDisplay(display)
        press_close_button(self.display, window)
        self.assert_ends_cleanly(game)

    def test_it_fits_the_desktop_upright_and_ends_on_a_signal(self):
        for number in (signal.SIGINT, signal.SIGTERM):
            game = self.start()
            place = self.geometry(self.find_window())
            self.assertLess(place["HEIGHT"], 1024)
            self.assertAlmostEqual(place["WIDTH"] / place["HEIGHT"], 9 / 16, places=2)
            game.send_signal(number)
            self.assert_ends_cleanly(game)

    def test_without_a_sound_device_the_terminal_shows_only_what_the_game_says(self):
        # A sound card that is not there, as on a machine without one.
        game = self.start(sound=True, ALSOFT_DRIVERS="alsa", ALSA_CARD="nowhere")
        self.find_window()
        game.send_signal(signal.SIGTERM)
        errors = game.communicate(timeout=PATIENCE)[1].splitlines()
        self.assertIn("warning: No sound device could be opened: running without sound", errors)
        self.assertEqual([line for line in errors if line.startswith(("ALSA lib", "AL lib"))], [])

    def test_what_keeps_it_from_starting_is_told(self):
        for told, options, how in [("--size", ["--size", "huge"], {}),
                                   ("nowhere", [], {"scene": "nowhere"}),
                                   ("/dev/null/data", [], {"data": "/dev/null/data"}),
                                   ("no display", [], {"DISPLAY": ""}),
                                   ("OpenGL ES 3.0 is not available", [], {"SDL_VIDEODRIVER": "dummy"})]:
            with self.subTest(told):
                game = self.start(*options, **how)
                self.assertIn(told, game.communicate(timeout=PATIENCE)[1])
                self.assertGreater(game.returncode, 0)


unittest.main()
