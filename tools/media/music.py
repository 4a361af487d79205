"""The game's tunes, as stereo loops by file name.

A tune is written bar by bar: the chord, then the melody in equal steps, where "-" holds a note and "." rests.
"""

from dataclasses import dataclass
from typing import Callable

from effects import burst, thud
from synth import *  # noqa: F403 - recipes read best in the synthesiser's own words


@dataclass
class Tune:
    bar_seconds: float
    lead: Callable
    answer: Callable  # takes the melody over in the second half
    backing: Callable
    figure: str  # the backing's steps through a bar: chord tones counted from 0, "c" the whole chord, "." a rest
    score: str
    bass_notes: int = 1
    drums: bool = False

    def __call__(self):
        bars = [bar.split() for bar in self.score.replace("\n", "|").split("|") if bar.strip()]
        parts = []
        for index, (chord, *melody) in enumerate(bars):
            lead = self.lead if index < len(bars) / 2 else self.answer
            bar = [*self.sing(lead, melody), *self.accompany(chord_tones(chord.rstrip(":")))]
            parts.append((index * self.bar_seconds, mix(*bar)))
        return hall(wrap(len(bars) * self.bar_seconds, mix(*parts)), 0.4)

    def sing(self, instrument, melody):
        step = self.bar_seconds / len(melody)
        for at, note in enumerate(melody):
            if note not in "-.":
                held = next((n for n, later in enumerate(melody[at + 1 :], 1) if later != "-"), len(melody) - at)
                yield at * step, pan(instrument(pitch(note), held * step) * between(0.85, 1), 0.15)

    def accompany(self, tones):
        step = self.bar_seconds / len(self.figure)
        for at, mark in enumerate(self.figure):
            for hertz in [] if mark == "." else tones[1:4] if mark == "c" else [tones[int(mark)]]:
                strength = (0.17 if mark == "c" else 0.3) * between(0.8, 1)
                yield at * step + between(0, 0.008), pan(strength * self.backing(hertz, step), -0.4)
        for hertz, side in zip(tones[1:4], (-0.6, 0.6, 0)):
            yield pan(0.07 * strings(hertz, self.bar_seconds), side)
        stride = self.bar_seconds / self.bass_notes
        for at in range(self.bass_notes):
            yield at * stride, pan(0.42 * bass(tones[at % 2 * 2] / 2, stride * 0.9))
            if self.drums:
                yield at * stride, pan(0.25 * thud(60, 0.05))
                yield (at + 0.5) * stride, pan(0.16 * burst(0.02, 3500, 8000), 0.5)


def chord_tones(chord):
    """Root, third, fifth, octave and tenth of a chord such as F, Bb or F#m."""
    root = pitch(chord.removesuffix("m") + "3")
    third = 3 if chord.endswith("m") else 4
    return [root / (2 if root > 225 else 1) * 2 ** (s / 12) for s in (0, third, 7, 12, 12 + third)]


MUSIC = {
    "music_theme": Tune(2.1, music_box, flute, harp, "023432", """
        C: E5 - - G5 C6 - | G: B5 - A5 G5 - - | Am: A5 - - E5 C5 - | Em: E5 - G5 B4 - -
        F: A4 - C5 F5 - A5 | C: G5 - - E5 C5 - | Dm: D5 - E5 F5 - E5 | G: D5 - - - . .
        F: C5 - F5 A5 - - | G: B5 - A5 G5 - D5 | Em: E5 - G5 B5 - - | Am: C6 - B5 A5 - E5
        F: F5 - A5 C6 - A5 | C: G5 - - E5 - C5 | G: D5 - F5 E5 - D5 | C: C5 - - - . ."""),
    "music_home": Tune(3.0, piano, music_box, piano, "0.2.3.2.", """
        F: A4 - C5 - G5 - F5 - | Am: E5 - - - C5 - . . | Bb: D5 - F5 - A5 - G5 F5 | C: G5 - - - - - . .
        Dm: A5 - F5 - E5 - D5 - | Am: C5 - - - E5 - . . | Bb: D5 - Bb4 - C5 - D5 - | C: C5 - - - - - . .
        Bb: F5 - Bb5 - D6 - C6 Bb5 | F: A5 - - - F5 - . . | C: G5 - E5 - C5 - G5 - | F: F5 - - - - - . ."""),
    "music_town": Tune(2.2, marimba, reed, harp, "..c...c.", """
        G: D5 . B4 D5 G5 . F#5 G5 | Em: E5 . B4 . G4 . . B4 | C: C5 . E5 G5 A5 . G5 E5 | D: F#5 . D5 . A4 . . .
        G: D5 . B4 D5 G5 . A5 B5 | C: C6 . G5 . E5 . . G5 | D: F#5 . A5 F#5 D5 . E5 F#5 | G: G5 . D5 . G4 . . .
        C: E5 - - D5 C5 - G4 - | G: B4 - - C5 D5 - . . | Am: C5 - - B4 A4 - E5 - | D: D5 - - - . . A4 B4
        C: C5 - E5 - G5 - E5 - | G: D5 - B4 - G4 - B4 - | D: A4 - D5 C5 B4 - A4 - | G: G4 - - - . . . .""", 2),
    "music_shop": Tune(2.4, marimba, music_box, marimba, "0.2c.2c.", """
        Dm: D5 . F5 . A5 G#5 A5 . | Gm: Bb5 . G5 . D5 . . . | A: C#5 . E5 . A5 G5 E5 . | Dm: F5 . D5 . A4 . . .
        Bb: D5 . F5 . Bb5 A5 Bb5 . | F: A5 . F5 . C5 . . . | Gm: D5 . G5 . Bb5 A5 G5 . | A: E5 . C#5 . A4 . . .
        F: A5 - C6 - A5 - F5 - | C: G5 - E5 - C5 - . . | Dm: F5 - A5 - F5 - D5 - | A: E5 - - - . . . .
        Bb: F5 - D5 - F5 - Bb5 - | Gm: G5 - D5 - Bb4 - . . | A: A4 - C#5 - E5 - G5 - | Dm: D5 - - - . . . .""", 2),
    "music_ride": Tune(1.6, reed, flute, marimba, "02320232", """
        D: A4 - D5 - F#5 - E5 D5 | A: E5 - - C#5 A4 - . . | Bm: B4 - D5 - F#5 - A5 F#5 | G: G5 - - - D5 - . .
        D: F#5 - A5 - F#5 - D5 - | G: B4 - D5 - G5 - F#5 G5 | A: A5 - E5 - C#5 - E5 - | D: D5 - - - . . . .
        G: B5 - - A5 G5 - D5 - | D: A5 - - G5 F#5 - D5 - | Em: G5 - F#5 - E5 - B4 - | A: C#5 - E5 - A5 - . .
        G: B5 - G5 - D5 - B5 - | D: A5 - F#5 - D5 - A5 - | A: G5 - E5 - C#5 - E5 - | D: D5 - - - . . . .""", 4, True),
    "music_longing": Tune(3.0, flute, piano, harp, "023.3.", """
        Am: E5 - - - D5 C5 | F: A4 - - - C5 - | C: G4 - C5 - E5 - | G: D5 - - - . .
        Dm: F5 - - - E5 D5 | E: B4 - - - G#4 - | Am: A4 - C5 - E5 - | F: A5 - - - G5 F5
        C: E5 - - - G5 - | Dm: F5 - D5 - A4 - | E: B4 - D5 - B4 - | Am: A4 - - - . ."""),
    "music_danger": Tune(1.7, marimba, reed, harp, "00200230", """
        Em: E5 . . E5 G5 . F#5 . | Em: E5 . B4 . . . . . | C: E5 . . E5 G5 . A5 . | B: F#5 . D#5 . B4 . . .
        Em: E5 . . G5 B5 . A5 G5 | Am: A5 . E5 . C5 . . . | C: G5 . E5 . C5 . E5 . | B: D#5 . F#5 . B5 . . .
        Am: A4 - - C5 E5 - - - | Em: G4 - - B4 E5 - - - | C: E5 - D5 - C5 - G4 - | B: F#4 - - - B4 - - -
        Am: C5 - - E5 A5 - - - | Em: G5 - F#5 - E5 - B4 - | B: D#5 - F#5 - D#5 - B4 - | Em: E5 - - - . . . .""", 4, True),
}  # fmt: skip
