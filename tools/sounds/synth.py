"""A few small instruments and the means to mix them. A sound is a list of samples."""

import cmath
import math
import random
from functools import cache

RATE = 22050

# Cents above the tonic. The steps of 150 and 850 are the half-flats of Persian music.
SHUR = (0, 150, 300, 500, 700, 800, 1000)
MAHUR = (0, 200, 400, 500, 700, 900, 1100)
ESFAHAN = (0, 200, 300, 500, 700, 850, 1100)
CHAHARGAH = (0, 150, 400, 500, 700, 850, 1100)


def samples(seconds):
    return round(seconds * RATE)


def pitch(mode, degree, tonic=293.66):
    """The frequency of a degree: 1 is the tonic, 8 its octave, 0 the step below."""
    octave, step = divmod(degree - 1, 7)
    return tonic * 2 ** (octave + mode[step] / 1200)


def fade(sound, attack, release):
    """Eases both ends to silence, so that neither clicks."""
    rise, fall, last = samples(attack), samples(release), len(sound) - 1
    return [value * min(1, i / rise, (last - i) / fall) for i, value in enumerate(sound)]


def mix(*parts):
    """Adds up (start in seconds, gain, sound)."""
    total = [0.0] * max(samples(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, value in enumerate(sound, samples(start)):
            total[i] += gain * value
    return total


def ring(partials, length, attack=0.002):
    """A struck body: dying sines, each (frequency, gain, seconds to fall to 1/e)."""
    sound = [0.0] * samples(length)
    for frequency, gain, decay in partials:
        if frequency < RATE * 0.4:
            turn, phasor = cmath.exp(complex(-1 / decay, math.tau * frequency) / RATE), gain
            for i in range(len(sound)):
                sound[i] += phasor.imag
                phasor *= turn
    return fade(sound, attack, length / 3)


def hiss(length, start, end=None, peak=0.05, width=0.8):
    """Noise through a band that glides from `start` to `end` hertz, loudest at the fraction `peak` of its length."""
    noise = random.Random(start)
    count, low, band, sound = samples(length), 0.0, 0.0, []
    for i in range(count):
        at = i / count
        tuning = 2 * math.sin(math.pi * start * ((end or start) / start) ** at / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - width * band)
        sound.append(band * (at / peak if at < peak else (1 - at) / (1 - peak)) ** 2)
    return sound


def glide(length, start, end, harmonics=(1,)):
    """A dying tone that slides from `start` to `end` hertz."""
    count, phase, sound = samples(length), 0.0, []
    for i in range(count):
        phase += math.tau * start * (end / start) ** (i / count) / RATE
        sound.append((1 - i / count) ** 2 * sum(gain * math.sin(n * phase) for n, gain in enumerate(harmonics, 1)))
    return fade(sound, 0.006, 0.01)


@cache
def santur(frequency, length=1.6):
    """Hammered courses, whose strings beat slowly against each other."""
    strings = ((0.9991, 0.55), (1.0007, 0.45))
    return ring([(frequency * n * tuning * (1 + 0.0002 * n * n), share * math.sin(n * 0.42) / n**1.35, 0.6 / n**0.6)
                 for n in range(1, 10) for tuning, share in strings], length)


@cache
def setar(frequency):
    """One thin string, plucked near the bridge."""
    return ring([(frequency * n, math.sin(n * 0.33) / n**1.25, 0.75 / n**0.8) for n in range(1, 15)], 1.8, 0.004)


@cache
def dum():
    """The frame drum, struck in the middle."""
    skin = ring([(88, 0.6, 0.13), (140, 0.3, 0.09), (188, 0.2, 0.06), (233, 0.12, 0.05)], 0.45, 0.004)
    return mix((0, 1, skin), (0, 0.3, glide(0.09, 170, 90)), (0, 0.15, hiss(0.05, 500)))


@cache
def tak():
    """The frame drum, struck at the rim, with a shiver of its rings."""
    return mix((0, 1, ring([(410, 0.3, 0.025), (655, 0.2, 0.018)], 0.1)), (0, 0.22, hiss(0.11, 3100)))


def wood(frequency):
    return ring([(frequency, 1, 0.018), (frequency * 2.4, 0.3, 0.008)], 0.09, 0.001)


@cache
def bell(frequency, length=0.6):
    return ring([(frequency, 1, length / 4), (frequency * 2, 0.25, length / 7), (frequency * 2.76, 0.12, length / 12)],
                length)


def room(sound, tail=0.35):
    """Adds the echo of a tiled hall, `tail` seconds of it."""
    dry = sound + [0.0] * samples(tail)
    wet = list(dry)
    for delay in (661, 797, 919, 1049, 1201):
        line, dull, feedback = [0.0] * delay, 0.0, 0.02 ** (delay / samples(tail))
        for i, value in enumerate(dry):
            dull += 0.5 * (line[i % delay] - dull)
            line[i % delay] = value + feedback * dull
            wet[i] += 0.09 * dull
    return wet


def loop(sound, length):
    """Folds what rings past the end back onto the start, so that the seam is like any other instant."""
    count = samples(length)
    return [sum(sound[i::count]) for i in range(count)]
