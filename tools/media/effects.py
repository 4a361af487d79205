"""Sound effects by file name. A name that ends in _loop repeats without a seam."""

from synth import *  # noqa: F403 - recipes read best in the synthesiser's own words


def syllable(seconds, contour, timbre, mouth):
    """One beep of robot speech; the bright half opens and closes like a vowel."""
    hertz = line(seconds, *contour) * wobble(seconds, 17, 0.012)
    vowel = band(tone(seconds, hertz, BUZZY), mouth, mouth * 1.8) * line(seconds, 0, between(0.5, 1.4), 0.1)
    return (tone(seconds, hertz, timbre) + vowel) * swell(seconds, 0.012, seconds * 0.45)


# A phrase is a list of syllables: (seconds, semitones the pitch passes through...).
PHRASES = {
    "talk1": [(0.09, 0, 2), (0.08, 5, 4), (0.09, 2, 2), (0.16, 7, 4)],
    "talk2": [(0.08, 4, 5), (0.12, 0, -1), (0.07, 2, 4), (0.07, 7, 7), (0.15, 2, 0)],
    "talk3": [(0.13, 2, 7), (0.07, 4, 4), (0.08, 0, 2), (0.08, 5, 4), (0.12, 4, 2)],
    "ask": [(0.09, 2, 0), (0.09, 0, 2), (0.28, 0, 3, 11)],
    "laugh": [(0.08, s + 2, s) for s in (9, 11, 9, 7, 5)] + [(0.16, 4, 9)],
    "sad": [(0.22, 4, 3), (0.55, 2, 1, -3, -6)],
    "fear": [(0.06, 7 + i % 2 * 2, 8) for i in range(6)] + [(0.22, 10, 3)],
    "hello": [(0.13, 4, 9), (0.3, 5, 4, 7)],
    "effort": [(0.4, -5, -3, -2, -2), (0.5, -4, -1, 0, -7)],
    "cheer": [(0.09, 0, 0), (0.09, 4, 4), (0.09, 7, 7), (0.3, 9, 12, 12)],
}

# A voice: (pitch, slowness, timbre, mouth).
VOICES = {
    "small": (520, 1.0, ROUND, 1300),
    "big": (125, 1.7, (1, 0.6, 0.35, 0.15), 450),
    "flyer": (880, 0.8, (1, 0.1), 2000),
    "tin": (250, 1.15, HOLLOW, 900),
}


def speak(voice, phrase):
    hertz, slowness, timbre, mouth = voice
    at, parts = 0, []
    for seconds, *contour in phrase:
        parts.append((at, syllable(seconds * slowness, [hertz * 2 ** (s / 12) for s in contour], timbre, mouth)))
        at += (seconds + 0.022) * slowness
    return mix(*parts)


def burst(life, low, high):
    return noise(life * 6 + 0.02, low, high) * decay(life * 6 + 0.02, life, 0.001)


def thud(hertz, life=0.07):
    return tone(life * 6, hertz * (1 + np.exp(-clock(life * 6) / 0.02)), (1, 0.4, 0.15)) * decay(life * 6, life)


def clank(hertz, life=0.12):
    ring = struck(hertz, life, [(1, 1), (1.59, 0.7), (2.31, 0.55), (3.42, 0.35), (4.93, 0.2)])
    return mix(0.5 * ring, 0.5 * burst(0.008, 800, 5000))


def knock(hertz):
    return mix(struck(hertz, 0.035, [(1, 1), (2.2, 0.5), (3.7, 0.25)]), 0.5 * burst(0.006, 400, 2500))


def click(hertz=1500):
    return mix(0.6 * struck(hertz, 0.008, [(1, 1), (1.7, 0.5)]), 0.5 * burst(0.003, 1500, 6000))


def motor(seconds, *hertz):
    whine = tone(seconds, line(seconds, *hertz), BUZZY) * wobble(seconds, 23, 0.2)
    return (0.4 * band(whine, 90, 2200) + 0.2 * noise(seconds, 300, 1800)) * swell(seconds, 0.06, 0.15)


def whoosh(seconds, low, high):
    return noise(seconds, low, high) * swell(seconds, seconds * 0.4, seconds * 0.6)


def slide(seconds, *hertz, timbre=ROUND):
    return tone(seconds, line(seconds, *hertz), timbre) * swell(seconds, 0.01, seconds * 0.6)


def drip():
    hertz = between(500, 1200)
    return tone(0.1, line(0.1, hertz, hertz * 1.9)) * decay(0.1, 0.025)


def chirp():
    hertz = between(2200, 3200)
    return mix(*((i * 0.11, slide(0.08, hertz, hertz * 1.3, hertz * 1.1, timbre=(1,))) for i in range(3)))


def crackle():
    return burst(between(0.001, 0.005), 1200, 6000)


def notes(instrument, gap, names):
    return mix(*((i * gap, instrument(pitch(n), gap)) for i, n in enumerate(names.split())))


def series(count, gap, make):
    return mix(*((i * gap, make(i)) for i in range(count)))


def bounces(hertz, life):
    return mix(*((at, a * clank(hertz * between(0.98, 1.02), life)) for at, a in [(0, 1), (0.16, 0.5), (0.26, 0.25)]))


def rattle(seconds, hertz, rate=14):
    shaken = series(int(seconds * rate), 1 / rate, lambda _: between(0.4, 1) * clank(hertz * between(0.9, 1.1), 0.03))
    return shaken * swell(len(shaken) / RATE, 0.1, 0.3)


def wheels(hertz, low, high, grit):
    return 0.22 * tone(2, hertz, BUZZY[:6]) * wobble(2, 7, 0.3) + grit * noise(2, low, high) * wobble(2, 3.5, 0.3)


def gusts(seconds):
    force = drift(seconds, 0.35)
    return noise(seconds, 80, 420) * (0.4 + force) + 0.5 * noise(seconds, 550, 850) * force**3


def stream(seconds):
    return 0.5 * noise(seconds, 400, 2600) + 0.3 * wrap(seconds, scatter(seconds, int(seconds * 40), drip))


def horn(seconds):
    return (tone(seconds, 392, HOLLOW) + tone(seconds, 494, HOLLOW)) * swell(seconds, 0.015, 0.05)


EFFECTS = {
    # Getting about
    "wheels_loop": lambda: wheels(140, 250, 1400, 0.5),
    "wheels_metal_loop": lambda: wheels(165, 500, 2200, 0.3) + 0.3 * wrap(2, series(14, 1 / 7, lambda _: clank(820, 0.04))),
    "wheels_sand_loop": lambda: wheels(120, 900, 4000, 0.7),
    "waddle_loop": lambda: wrap(1.2, series(4, 0.3, lambda i: mix(knock(330 + i % 2 * 70), 0.5 * motor(0.2, 260, 330)))),
    "hop_loop": lambda: wrap(0.7, mix(knock(240), (0.05, 0.4 * slide(0.25, 220, 520, 440)))),
    "propeller_loop": lambda: (0.3 * tone(2, 210, ROUND) + 0.4 * noise(2, 400, 1800)) * wobble(2, 28, 0.5),
    "step_light": lambda: mix(knock(520), 0.3 * clank(1100, 0.03)),
    "step_heavy1": lambda: mix(thud(70), 0.25 * clank(210, 0.06), 0.4 * burst(0.03, 150, 900)),
    "step_heavy2": lambda: mix(thud(78), 0.25 * clank(185, 0.06), 0.4 * burst(0.03, 150, 1100)),
    "step_snow": lambda: mix(0.6 * thud(75), scatter(0.14, 22, lambda: burst(0.008, 600, 3000))),
    "jump": lambda: mix(slide(0.22, 240, 430, 680), 0.3 * whoosh(0.2, 600, 2500)),
    "land": lambda: mix(thud(130, 0.045), 0.3 * clank(520, 0.04)),
    "land_heavy": lambda: mix(thud(55, 0.14), 0.35 * clank(150, 0.14), 0.7 * burst(0.1, 80, 700)),
    "land_metal": lambda: mix(0.7 * thud(140, 0.04), clank(370, 0.12)),
    "land_sand": lambda: mix(0.7 * thud(110, 0.04), burst(0.06, 600, 3500)),
    "land_wood": lambda: mix(knock(190), (0.05, 0.5 * knock(240))),
    "sand_slide": lambda: whoosh(1.6, 700, 3800) * wobble(1.6, 6, 0.15),
    "whoosh": lambda: whoosh(0.35, 400, 2200),
    "boing": lambda: tone(0.6, line(0.6, 170, 260, 280) * wobble(0.6, 16, 0.12), ROUND) * decay(0.6, 0.16),
    # Things knocked, dropped and handled
    "clank_small": lambda: clank(900, 0.09),
    "clank_big": lambda: mix(clank(190, 0.25), 0.5 * thud(80)),
    "drop_small": lambda: bounces(1250, 0.05),
    "drop_big": lambda: mix(bounces(260, 0.11), 0.7 * thud(85)),
    "crash": lambda: mix(1.5 * thud(50, 0.2), burst(0.2, 100, 1500), 0.6 * scatter(0.7, 9, lambda: clank(between(180, 800)))),
    "debris": lambda: mix(0.8 * whoosh(1.5, 50, 300), 0.5 * scatter(1.2, 18, lambda: knock(between(150, 600)))),
    "knock": lambda: series(3, 0.24, lambda _: mix(thud(100, 0.04), 0.6 * clank(170, 0.07))),
    "rattle": lambda: rattle(1.3, 330),
    "tinker": lambda: series(6, 0.21, lambda i: between(0.5, 1) * clank((880, 1175, 990)[i % 3], 0.05)),
    "fence": lambda: series(16, 0.11, lambda i: between(0.6, 1) * clank(620 + 25 * (i % 5), 0.04)),
    "ratchet": lambda: series(8, 0.055, lambda i: click(900 + 30 * i)),
    "keys": lambda: scatter(0.3, 7, lambda: clank(between(1900, 3000), 0.05)),
    "unlock": lambda: mix(0.5 * burst(0.04, 1500, 4500), (0.2, click(1100)), (0.34, knock(420)), (0.34, 0.4 * clank(700))),
    "paper": lambda: noise(0.55, 1400, 6000) * drift(0.55, 25) ** 2 * swell(0.55, 0.05, 0.2),
    "cloth": lambda: mix(whoosh(0.9, 700, 3200), 0.25 * scatter(0.7, 12, lambda: click(2100))),
    "dishes": lambda: scatter(0.6, 6, lambda: struck(between(1500, 2400), 0.06, [(1, 1), (2.4, 0.4)])),
    "sizzle": lambda: mix(0.5 * whoosh(1.8, 2500, 7000), scatter(1.5, 60, crackle)),
    "squirt": lambda: mix(0.4 * whoosh(0.35, 500, 2200), scatter(0.3, 8, drip)),
    "squeak": lambda: series(2, 0.2, lambda _: slide(0.16, 700, 1050, 800, timbre=HOLLOW)),
    "creak": lambda: band(tone(0.7, line(0.7, 55, 90, 70, 110), [1] * 24), 450, 1400) * swell(0.7, 0.1, 0.3),
    "glass": lambda: mix(burst(0.04, 2000, 7000), 0.5 * scatter(0.4, 14, lambda: clank(between(2000, 4200), 0.06))),
    # Machines and doors
    "button": lambda: mix(click(900), (0.08, 0.7 * click(1300)), (0.08, 0.25 * slide(0.12, 880, 880))),
    "button_big": lambda: mix(knock(210), 0.7 * thud(110, 0.04), (0.15, click(700))),
    "lever": lambda: mix(0.6 * series(4, 0.06, lambda _: click(750)), (0.27, clank(250, 0.08)), (0.27, 0.7 * thud(95))),
    "servo_small": lambda: motor(0.4, 330, 520, 480),
    "servo_big": lambda: motor(0.8, 95, 170, 160, 120),
    "motor_up": lambda: mix(motor(1.8, 70, 115, 125, 135), (1.65, 0.5 * clank(220))),
    "motor_down": lambda: mix(motor(1.8, 130, 115, 100, 65), (1.65, 0.6 * thud(80))),
    "engine_loop": lambda: (0.4 * tone(2, 62, BUZZY) + 0.4 * noise(2, 100, 700)) * wobble(2, 9, 0.45),
    "gears_loop": lambda: 0.15 * tone(2, 85, BUZZY) + wrap(2, series(12, 1 / 6, lambda i: click(600 + i % 3 * 130))),
    "hum_loop": lambda: tone(2, 110, (1, 0.6, 0.25, 0.15)) * wobble(2, 2, 0.15),
    "charging_loop": lambda: 0.15 * tone(2, 110, ROUND) + wrap(2, 0.4 * notes(marimba, 0.25, "C5 E5 G5")),
    "chain": lambda: mix(0.6 * rattle(1.8, 950, 18), motor(1.8, 110, 130, 110)),
    "door_open": lambda: mix(clank(210), 0.7 * thud(80), (0.15, motor(1.1, 60, 95, 80)), (0.2, 0.4 * whoosh(1.2, 300, 1500))),
    "door_shut": lambda: mix(0.4 * whoosh(0.3, 200, 1000), (0.25, thud(70, 0.1)), (0.26, 0.5 * clank(240))),
    "shutter": lambda: mix(0.7 * rattle(2.6, 240, 12), motor(2.6, 70, 90, 90, 85), (2.5, 0.7 * clank(170, 0.2))),
    "drawer": lambda: mix(0.6 * whoosh(0.45, 180, 1100) * wobble(0.45, 30, 0.4), (0.4, knock(200))),
    "steam": lambda: noise(1.1, 1800, 6000) * decay(1.1, 0.3, 0.03),
    "power_on": lambda: mix(click(), 0.4 * slide(0.8, 110, 260, 660), (0.55, 0.4 * notes(marimba, 0.1, "E5 A5"))),
    "power_off": lambda: mix(click(900), 0.5 * slide(1.2, 620, 280, 130, 60, timbre=HOLLOW)),
    "lamp": lambda: mix(click(1800), *((at, 0.25 * slide(s, 120, 120, timbre=BUZZY)) for at, s in [(0.03, 0.07), (0.17, 0.6)])),
    "sparks": lambda: mix(scatter(0.45, 30, crackle), 0.2 * slide(0.45, 100, 100, timbre=BUZZY) * drift(0.45, 30)),
    "zap": lambda: slide(0.25, 1800, 700, 330, 200, timbre=HOLLOW),
    "scan": lambda: slide(1.1, 600, 1100, 600, 1100) * wobble(1.1, 14, 0.5),
    "horn": lambda: series(4, 0.42, lambda _: horn(0.26)),
    "alarm_loop": lambda: wrap(1.2, notes(reed, 0.45, "E5 C5")),
    "blast": lambda: mix(thud(45, 0.25), 1.5 * burst(0.3, 40, 600), 0.6 * burst(0.08, 500, 3500)),
    # Weather, water and wildlife
    "gust": lambda: gusts(4) * swell(4, 1.2, 2.2),
    "wind_loop": lambda: gusts(10),
    "rumble_loop": lambda: noise(4, 35, 170) * (0.5 + drift(4, 3)),
    "fire_loop": lambda: 0.3 * noise(5, 60, 450) + wrap(5, scatter(5, 70, crackle)),
    "water_loop": lambda: stream(4),
    "drip": drip,
    "splash": lambda: mix(burst(0.14, 400, 4000), 0.5 * thud(120, 0.04), (0.08, 0.4 * scatter(0.6, 14, drip))),
    "bird": chirp,
    "wind_chimes": lambda: mix(*((between(0, 1), music_box(pitch(n))) for n in "C6 D6 E6 G6 A6 E6".split())),
    # The interface, and small rewards
    "ui_tap": lambda: marimba(pitch("G5")) * decay(1.2, 0.06),
    "ui_confirm": lambda: notes(marimba, 0.07, "E5 A5"),
    "ui_back": lambda: notes(marimba, 0.07, "E5 B4"),
    "ui_refuse": lambda: notes(reed, 0.13, "E3 C3"),
    "ui_bubble": lambda: slide(0.09, 420, 620, 900),
    "ui_camera": lambda: mix(click(1700), 0.3 * burst(0.015, 1500, 5000), (0.09, click(1200))),
    "pickup": lambda: mix(0.5 * click(), notes(marimba, 0.06, "C5 G5 C6")),
    "chime": lambda: notes(music_box, 0.12, "G5 D6"),
    "sparkle": lambda: notes(music_box, 0.05, "C6 E6 G6 A6 C7"),
    "success": lambda: mix(notes(music_box, 0.11, "C5 E5 G5 C6"), (0.33, 0.5 * notes(harp, 0.02, "C4 G4 E5"))),
    "failure": lambda: notes(harp, 0.2, "E4 Eb4 D4 G3"),
}

for _name, _voice in VOICES.items():
    for _mood, _phrase in PHRASES.items():
        EFFECTS[f"{_name}_{_mood}"] = lambda voice=_voice, phrase=_phrase: speak(voice, phrase)
