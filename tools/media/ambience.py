"""The sound of each kind of place, as stereo loops by file name."""

from effects import chirp, clank, click, drip, gusts, knock, notes, series, stream
from synth import *  # noqa: F403 - recipes read best in the synthesiser's own words

SECONDS = 16


def bed(low, high):
    return wide(lambda: noise(SECONDS, low, high) * (0.7 + 0.3 * drift(SECONDS, 0.3)))


def wind():
    return wide(lambda: gusts(SECONDS))


def hum(hertz):
    return pan(tone(SECONDS, hertz, (1, 0.5, 0.2)) * wobble(SECONDS, 0.25, 0.2))


def far(count, make):
    """Something that happens now and then, some way off."""
    return hall(wrap(SECONDS, scatter(SECONDS, count, lambda: pan(make(), between(-0.8, 0.8)))), 0.9)


def beat(count, make):
    return hall(wrap(SECONDS, pan(series(count, SECONDS / count, make), 0.3)), 0.5)


def waves():
    surge = (0.5 - 0.5 * np.cos(TAU * clock(SECONDS) * 2 / SECONDS)) ** 2
    return noise(SECONDS, 60, 500) * (0.4 + surge) + 0.35 * noise(SECONDS, 900, 4000) * np.roll(surge, RATE)


AMBIENCES = {
    "amb_indoor": lambda: 0.5 * bed(50, 260) + 0.05 * hum(60) + 0.2 * far(5, drip) + 0.1 * far(2, lambda: clank(190, 0.3)),
    "amb_town": lambda: 0.4 * wind() + 0.08 * far(5, chirp) + 0.15 * far(5, lambda: clank(between(300, 700))),
    "amb_shop": lambda: 0.3 * bed(60, 350) + 0.07 * hum(100) + 0.25 * beat(16, lambda i: knock(900 - i % 2 * 160)),
    "amb_wind": wind,
    "amb_sea": lambda: wide(waves),
    "amb_forest": lambda: 0.12 * bed(900, 3500) + 0.2 * wind() + 0.15 * far(12, chirp),
    "amb_river": lambda: wide(lambda: stream(SECONDS)) + 0.15 * far(4, chirp),
    "amb_cave": lambda: 0.5 * bed(35, 160) + 0.3 * far(14, drip),
    "amb_factory": lambda: 0.4 * bed(60, 600) + 0.12 * hum(55) + 0.3 * beat(24, lambda i: clank(170, 0.1) if i % 3 else click(500)),
    "amb_city": lambda: 0.6 * bed(70, 700) + 0.06 * far(5, lambda: notes(reed, 0.2, "G4 E4")),
}
