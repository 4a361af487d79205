#!/usr/bin/env python3
"""Starts the real game on a virtual display, and plays it with a real mouse. Usage: window_test.py COGMATES PLAYTEST"""

import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
COGMATES = sys.argv.pop(1)
PLAYTEST = sys.argv.pop(1)

# Colours of the showcase scene.
BUTTON = "f9b233"
REWARD = "ff00c0"


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL_" not in name}
        # The machine's graphics and sound drivers are not what is being tested.
        self.env |= {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0", "SDL_AUDIODRIVER": "dummy"}
        # SDL never frees what D-Bus allocates for it.
        (self.folder / "leaks").write_text("leak:libdbus\n")
        self.env["LSAN_OPTIONS"] = f"suppressions={self.folder}/leaks:print_suppressions=0"
        self.game = [COGMATES, "--data-dir", self.folder, "--content", ROOT / "content"]
        self.game += ["--content", ROOT / "tests/fixtures/showcase"]

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def run_to_end(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=180)

    def xdotool(self, *arguments):
        result = self.run_to_end("xdotool", *map(str, arguments))
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def colour_at(self, x, y):
        """Reads the display's own memory, which is laid out as an X window dump."""
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, bytes_per_row, colours = header[0], header[12], header[19]
            dump.seek(header_size + 12 * colours + y * bytes_per_row + 4 * x)
            return dump.read(3)[::-1].hex()

    def wait_for_colour(self, x, y, colour):
        deadline = time.monotonic() + 60
        while self.colour_at(x, y) != colour and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.colour_at(x, y), colour)

    def open_display(self):
        display = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24", "-fbdir", self.folder,
                             stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + display.stdout.readline().strip()

    def test_a_click_takes_effect_in_a_resized_window(self):
        self.open_display()
        game = self.start(*self.game)
        self.wait_for_colour(1070, 660, BUTTON)

        window = self.xdotool("search", "--name", "Cogmates")
        self.xdotool("windowsize", window, 960, 720)
        button, reward = (800, 675), (752, 463)
        self.wait_for_colour(*button, BUTTON)
        self.assertNotEqual(self.colour_at(*reward), REWARD)
        self.xdotool("mousemove", *button, "click", 1)
        self.wait_for_colour(*reward, REWARD)

        game.terminate()
        self.assertEqual(game.wait(60), 0)

    def test_drawing_changes_nothing_in_the_game(self):
        self.open_display()
        route = [PLAYTEST, "route", ROOT / "tests/routes/yard/together.yaml"]
        runs = [self.run_to_end(*route, *window) for window in ([], ["--window"])]
        for run in runs:
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        [headless, shown] = [json.loads(run.stdout.splitlines()[-1]) for run in runs]
        self.assertIn("frames_late", shown, "the second run was not drawn")
        self.assertEqual(headless["state_hash"], shown["state_hash"])

    def test_the_first_frame_on_the_screen_is_logged_once(self):
        self.open_display()
        game = self.start(*self.game, stderr=subprocess.PIPE)
        self.wait_for_colour(1070, 660, BUTTON)
        game.terminate()
        log = game.stderr.read()
        self.assertEqual(game.wait(60), 0)
        self.assertEqual(log.count("The first frame is on the screen"), 1, log)

    def test_no_display_is_one_line_and_a_failure(self):
        for display in ({}, {"DISPLAY": ":9999"}):
            self.env |= display
            result = self.run_to_end(*self.game)
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, r"\Acogmates: cannot open a window: .*\n\Z")

    def test_options(self):
        self.assertEqual(self.run_to_end(COGMATES, "--help").returncode, 0)
        result = self.run_to_end(COGMATES, "--fly")
        self.assertEqual(result.returncode, 2)
        self.assertIn("--fly", result.stderr)


if __name__ == "__main__":
    unittest.main()
