#!/usr/bin/python3
"""Synthesises the game's sounds into content/shared/audio.

    tools/media/make_sounds.py              everything
    tools/media/make_sounds.py chime horn   only these files

Needs NumPy and ffmpeg. The files are committed, so this runs only when a recipe changes.
"""

import sys
from pathlib import Path

import synth
from ambience import AMBIENCES
from effects import EFFECTS
from music import MUSIC

FOLDER = Path(__file__).resolve().parents[2] / "content/shared/audio"

# Files are levelled against one another, so a sound at volume 1 already sits well in the mix.
LOUDNESS = {
    **{name: -24 if name.endswith("_loop") else -18 for name in EFFECTS},
    **dict.fromkeys(MUSIC, -18),
    **dict.fromkeys(AMBIENCES, -27),
}
RECIPES = EFFECTS | MUSIC | AMBIENCES


def main(names):
    if unknown := [name for name in names if name not in RECIPES]:
        sys.exit(f"no recipe for {', '.join(unknown)}")
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names or RECIPES:
        synth.reseed(name)
        synth.write_ogg(FOLDER / f"{name}.ogg", synth.level(RECIPES[name](), LOUDNESS[name]))


if __name__ == "__main__":
    main(sys.argv[1:])
