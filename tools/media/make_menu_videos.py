#!/usr/bin/env python3
"""Films the menus' videos in the game itself, so that the heroes look and move as they do everywhere else.

The sets are the scenes of studio/. Usage: make_menu_videos.py PLAYTEST [CLIP...]
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

from video import CONTENT, FRAME_RATE, encode

STUDIO = Path(__file__).resolve().parent / "studio"
CHINESE, ENGLISH = 0, 5

SPLASH_SOUNDS = [(0.1, "ratchet"), (0.9, "chime")]
# The set, the language, the length in seconds, and the sounds by when they start.
CLIPS = {
    "splash_en": ("Splash", ENGLISH, 2.5, SPLASH_SOUNDS),
    "splash_cn": ("SplashWithName", CHINESE, 2.5, SPLASH_SOUNDS),
    "logo": ("SettingOut", ENGLISH, 3.5, [(0.1, "small_cheer"), (0.7, "big_hello"), (1.4, "step_heavy1"), (1.8, "sparkle")]),
    "trip_home": ("TripHome", ENGLISH, 4.5, [(0, "gust"), (0.8, "wind_chimes"), (2.2, "small_hello")]),
    "trip_whale": ("TripWhale", ENGLISH, 4.5, [(0, "gust"), (1, "horn"), (2.4, "small_cheer"), (3, "flyer_laugh")]),
}


def film(playtest, name):
    scene, language, seconds, sounds = CLIPS[name]
    steps = []
    for frame in range(round(seconds * FRAME_RATE)):
        steps += [{"wait": 1 / FRAME_RATE - 0.001}, {"shot": str(frame)}]
    with tempfile.TemporaryDirectory() as folder:
        route = Path(folder) / "route.yaml"
        route.write_text(json.dumps({"start": scene, "screen": [1280, 720], "prefs": {"Language": language}, "steps": steps}))
        subprocess.run([playtest, "route", route, "--shots", folder, "--content", CONTENT, "--content", STUDIO], check=True)
        encode(f"menus/videos/{name}.mp4", seconds, folder, sounds)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for clip in sys.argv[2:] or CLIPS:
        film(sys.argv[1], clip)
