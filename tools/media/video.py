"""Makes a short video from SVG frames. Needs rsvg-convert and ffmpeg.

    from video import ease, write_video

    def sunrise(t):
        return f'<rect width="1920" height="1080" fill="#fde"/><circle cx="960" cy="{900 - 500 * ease(t, 0, 2)}" r="90"/>'

    write_video("menus/videos/sunrise.mp4", 3, sunrise, sounds=[(0, "gust"), (1.5, "chime")])
"""

import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
FRAME_RATE = 30


def ease(t, start, end):
    """0 until `start`, 1 from `end` on, and smooth in between."""
    x = min(max((t - start) / (end - start), 0), 1)
    return x * x * (3 - 2 * x)


def art(name, folder="shared"):
    """One of the game's drawings as a group with its pivot at the origin, to be placed with a transform."""
    text = (CONTENT / folder / "art" / f"{name}.svg").read_text()
    return f"<g>{text[text.index('>', text.index('<svg')) + 1 : text.rindex('</svg>')]}</g>"


def write_video(path, seconds, draw, sounds=(), size=(1280, 720)):
    """Writes `path` (relative to content/).

    `draw(t)` gives the SVG elements of the picture at `t` seconds, on a canvas of 1920 x 1080.
    `sounds` are (start in seconds, file name in content/shared/audio); the track fades out at the end.
    """
    with tempfile.TemporaryDirectory() as frames:

        def render(index):
            svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1920 1080">{draw(index / FRAME_RATE)}</svg>'
            command = ["rsvg-convert", "-b", "black", "-w", str(size[0]), "-h", str(size[1]), "-o", f"{frames}/{index}.png"]
            subprocess.run(command, input=svg.encode(), check=True)

        with ThreadPoolExecutor(4) as pool:
            list(pool.map(render, range(round(seconds * FRAME_RATE))))
        encode(path, seconds, frames, sounds)


def encode(path, seconds, frames, sounds=()):
    """Writes `path` (relative to content/) from the pictures 0.png, 1.png, ... in the folder `frames`."""
    path = CONTENT / path
    path.parent.mkdir(parents=True, exist_ok=True)
    pictures = ["-framerate", str(FRAME_RATE), "-i", f"{frames}/%d.png"]
    encoding = ["-c:v", "libx264", "-tune", "animation", "-crf", "24", "-pix_fmt", "yuv420p", "-fflags", "+bitexact"]
    command = ["ffmpeg", "-v", "error", "-y", *pictures, *_sound_track(sounds, seconds), *encoding]
    subprocess.run([*command, "-t", str(seconds), str(path)], check=True)


def _sound_track(sounds, seconds):
    if not sounds:
        return []
    inputs, delays, labels = [], "", ""
    for index, (start, name) in enumerate(sounds, 1):
        inputs += ["-i", str(CONTENT / "shared/audio" / f"{name}.ogg")]
        delays += f"[{index}]aformat=channel_layouts=stereo,adelay={round(start * 1000)}:all=1[s{index}];"
        labels += f"[s{index}]"
    mixed = f"amix={len(sounds)}:normalize=0,afade=out:st={max(seconds - 0.5, 0)}:d=0.5"
    return [*inputs, "-filter_complex", delays + labels + mixed, "-c:a", "aac", "-b:a", "64k"]
