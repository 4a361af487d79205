"""A pocket synthesiser: the waves, filters and instruments that every sound of the game is made from.

A sound is a NumPy array at RATE samples a second, mono (n,) or stereo (n, 2). Filters and echoes work on
the whole spectrum at once, so they wrap around: whatever is built from them loops without a seam.
"""

import subprocess
import zlib

import numpy as np

RATE = 32000  # the rate of the game's mixer, so that nothing is resampled while loading
TAU = 2 * np.pi

_random = np.random.default_rng(0)


def reseed(name):
    """Gives each sound its own dice, so that adding one leaves all the others as they are."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def line(seconds, *values):
    """Glides through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, life, attack=0.002):
    """The envelope of something struck."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t / life) * np.minimum((seconds - t) / 0.02, 1)


def swell(seconds, attack, release):
    """The envelope of something blown or switched on."""
    t = clock(seconds)
    return np.sin(np.minimum(np.minimum(t / attack, (seconds - t) / release), 1) * np.pi / 2) ** 2


def wobble(seconds, hertz, depth):
    return 1 + depth * np.sin(TAU * hertz * clock(seconds))


def tone(seconds, hertz, harmonics=(1,)):
    """A pitched wave; `hertz` is a number or one value for each sample."""
    hertz = np.broadcast_to(hertz, clock(seconds).shape)
    phase = TAU * np.cumsum(hertz) / RATE
    return sum(a * np.sin(k * phase) * (k * hertz < RATE * 0.45) for k, a in enumerate(harmonics, 1))


ROUND = (1, 0.25, 0.08)
HOLLOW = (1, 0, 0.3, 0, 0.12, 0, 0.05)
BUZZY = tuple(1 / k**1.3 for k in range(1, 14))


def band(sound, low, high):
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high):
    hiss = band(_random.standard_normal(len(clock(seconds))), low, high)
    return hiss / (3 * hiss.std())


def drift(seconds, hertz):
    """A slow random wander between 0 and 1."""
    wander = noise(seconds, hertz / 8, hertz)
    return (wander - wander.min()) / np.ptp(wander)


def mix(*parts):
    """Lays sounds over one another; a part is a sound or (start in seconds, sound)."""
    placed = [(round(p[0] * RATE), p[1]) if isinstance(p, tuple) else (0, p) for p in parts]
    out = np.zeros((max(at + len(s) for at, s in placed), *placed[0][1].shape[1:]))
    for at, sound in placed:
        out[at : at + len(sound)] += sound
    return out


def wrap(seconds, sound):
    """Makes a loop: what rings on past the end is heard at the beginning."""
    size = len(clock(seconds))
    padding = [(0, -len(sound) % size)] + [(0, 0)] * (sound.ndim - 1)
    return np.pad(sound, padding).reshape(-1, size, *sound.shape[1:]).sum(axis=0)


def scatter(seconds, count, make):
    """`count` sounds from `make()`, at random moments and strengths."""
    return mix(*((between(0, seconds), make() * between(0.3, 1)) for _ in range(count)))


def pan(sound, side=0.0):
    angle = (side + 1) * np.pi / 4
    return np.stack([sound * np.cos(angle), sound * np.sin(angle)], axis=1)


def wide(make):
    """Two takes of one noise, one for each ear."""
    return np.stack([make(), make()], axis=1)


def hall(loop, wet, life=0.45):
    """The echo of a large room around a stereo loop."""
    out = loop.copy()
    for ear in range(2):
        echo = noise(life * 6, 200, 3500) * decay(life * 6, life, 0.02)
        echo /= np.sqrt(np.sum(echo**2))
        out[:, ear] += wet * np.fft.irfft(np.fft.rfft(loop.mean(axis=1)) * np.fft.rfft(echo, len(loop)), len(loop))
    return out


def pitch(note):
    """The frequency of a note such as C4, F#5 or Bb3."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def struck(hertz, life, partials):
    """A ringing body; `partials` are (frequency ratio, strength), and the higher die sooner."""
    seconds = life * 6
    return sum(a * tone(seconds, hertz * r) * decay(seconds, life / r**0.7) for r, a in partials)


# Instruments: (frequency, seconds held) -> sound.


def music_box(hertz, _held=0):
    return struck(hertz, 0.5, [(1, 1), (2, 0.15), (4.02, 0.12), (6.3, 0.03)])


def marimba(hertz, _held=0):
    return struck(hertz, 0.2, [(1, 1), (3.98, 0.22), (9.1, 0.03)])


def harp(hertz, _held=0):
    return struck(hertz, 0.45, [(1, 1), (2, 0.45), (3, 0.2), (4, 0.09), (5, 0.04)])


def piano(hertz, _held=0):
    return struck(hertz, 0.7, [(1, 0.7), (1.002, 0.3), (2.001, 0.35), (3.004, 0.12), (4.01, 0.06)])


def flute(hertz, held):
    seconds = held + 0.08
    vibrato = 1 + 0.005 * np.sin(TAU * 5 * clock(seconds)) * np.minimum(clock(seconds) / 0.5, 1)
    return 0.6 * tone(seconds, hertz * vibrato, (1, 0.2, 0.12, 0.03)) * swell(seconds, 0.05, 0.14)


def reed(hertz, held):
    seconds = held + 0.04
    return 0.5 * tone(seconds, hertz * wobble(seconds, 5, 0.002), HOLLOW) * swell(seconds, 0.025, 0.09)


def bass(hertz, held):
    return tone(held + 0.1, hertz, (1, 0.5, 0.18, 0.06)) * decay(held + 0.1, 0.25 + held / 3, 0.008)


def strings(hertz, held):
    seconds = held + 0.7
    return sum(tone(seconds, hertz * d, ROUND) for d in (0.997, 1, 1.0035)) / 3 * swell(seconds, 0.6, 0.9)


def level(sound, decibels):
    """Brings the loudest fifth of a second to `decibels` below full scale, without clipping."""
    power = np.cumsum((sound.reshape(len(sound), -1) ** 2).mean(axis=1))
    window = RATE // 5
    loudest = np.max(power[window:] - power[:-window]) if len(power) > window else power[-1]
    return sound * min(10 ** (decibels / 20) / np.sqrt(loudest / window), 0.8 / np.abs(sound).max())


def write_ogg(path, sound):
    source = ["-f", "f32le", "-ar", str(RATE), "-ac", str(sound.ndim), "-i", "-"]
    target = ["-c:a", "libvorbis", "-q:a", "1", "-fflags", "+bitexact", "-flags", "+bitexact", str(path)]
    subprocess.run(["ffmpeg", "-v", "error", "-y", *source, *target], input=sound.astype("<f4").tobytes(), check=True)
