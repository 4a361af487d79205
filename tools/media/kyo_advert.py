#!/usr/bin/python3
"""Makes the advertisement that loops on the shop's screen: Kyos roll off the line, and one finds a home."""

import math

from video import art, ease, write_video

SECONDS = 8
HEART = "M0 9 C-18 -3 -9 -15 0 -5 C9 -15 18 -3 0 9 Z"


def place(drawing, x, y, scale=1, angle=0):
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">{drawing}</g>'


def kyo(eyes, wave):
    def part(name, x, y, angle=0):
        return place(art(f"kyo/{name}"), x, y, angle=angle)

    arm = art("kyo/arm") + part("forearm", 0, 16) + art("kyo/shoulder")
    return "".join([
        place(arm, 21, -52, angle=-wave), part("chassis", 0, -19), part("body", 0, -24), part("wheel", -20, -17),
        part("wheel", 21, -17), part("antenna", -4, -133), part("cog", -4, -156), part("head", 0, -65),
        part(f"eyes_{eyes}", 10, -96), part("mouth_grin", 10, -82), place(arm, -21, -52, angle=16),
    ])  # fmt: skip


def sunburst(t):
    ray = '<path d="M0 0 L-190 -1400 L190 -1400 Z" fill="#fff3dc" opacity="0.5"/>'
    rays = "".join(place(ray, 960, 620, angle=30 * (index + 2 * t / SECONDS)) for index in range(12))
    return f'<rect width="1920" height="1080" fill="#a5e0cd"/>{rays}'


def production_line(t):
    belt = '<rect y="900" width="1920" height="180" fill="#6d6886"/>'
    rollers = "".join(f'<circle cx="{x * 240 + t * 240 % 240}" cy="990" r="50" fill="#9a96b0"/>' for x in range(-1, 9))
    row = (place(kyo("happy" if x % 2 else "open", 100 + 25 * math.sin(t * 6 + x)), x * 480 + t * 240, 900, 4) for x in range(-3, 5))
    return belt + rollers + "".join(row)


def home(t):
    house = (
        '<path d="M420 1080 V480 L960 110 L1500 480 V1080 Z" fill="#fff3dc"/>'
        '<path d="M340 520 L960 90 L1580 520" fill="none" stroke="#ee6352" stroke-width="90" stroke-linecap="round" stroke-linejoin="round"/>'
    )
    heart = place(f'<path d="{HEART}" fill="#ee6352"/>', 1260, 560, 10 + 1.5 * math.sin(t * 7))
    return house + place(kyo("happy", 100 + 25 * math.sin(t * 8)), 880, 1040, 4.2) + heart


def draw(t):
    at_home = ease(t, 4.2, 4.8) - ease(t, 7.4, 8)
    line_time = t if t < 6 else t - SECONDS
    return sunburst(t) + place(production_line(line_time), 0, 1100 * at_home) + place(home(t), 0, 1150 * (at_home - 1))


write_video("ch02/videos/kyo_advert.mp4", SECONDS, draw, size=(640, 360))
