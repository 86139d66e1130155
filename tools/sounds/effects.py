"""The one-shot sounds."""

import random

from synth import CHAHARGAH, MAHUR, SHUR, bell, dum, fade, glide, hiss, mix, pitch, room, santur, tak, wood


def run(mode, degrees, step, ringing=0.7):
    """A phrase on the santur."""
    return mix(*((i * step, 1, santur(pitch(mode, degree), ringing)) for i, degree in enumerate(degrees)))


def chimes(degrees, step, ringing=0.45):
    return mix(*((i * step, 1, bell(pitch(MAHUR, degree), ringing)) for i, degree in enumerate(degrees)))


def scatter(count, length, make):
    """A shower of small sounds that thins out; `make` gets a number from 0 to 1."""
    luck = random.Random(count)
    return mix(*((length * ((i + luck.random() * 0.8) / count) ** 1.3, 1 - 0.6 * i / count, make(luck.random()))
                 for i in range(count)))


def coins(count, length):
    return scatter(count, length, lambda size: bell(1900 + 900 * size, 0.2))


def card(brightness):
    return mix((0, 1, hiss(0.075, brightness, brightness * 0.6, peak=0.3)), (0.03, 0.22, wood(brightness / 11)))


def laugh(frequency, syllables, step):
    voice = (0.6, 0.9, 0.6, 0.35, 0.1)
    return room(mix(*((i * step, 0.9**i, glide(step * 0.85, frequency * 1.15 * 0.94**i, frequency * 0.94**i, voice))
                      for i in range(syllables))), 0.2)


def fanfare(mode, degrees, step, chord):
    """A phrase that lands on a chord and a drum beat."""
    end = len(degrees) * step
    return room(mix((0, 1, run(mode, degrees, step)), (end, 0.9, run(mode, chord, 0.018, 1.1)), (end, 0.5, dum())))


def effects():
    """Each name with its peak level in decibels and its sound. What is heard most often is the quietest."""
    return {
        "click": (-17, wood(880)),
        "back": (-18, mix((0, 0.8, wood(700)), (0.045, 1, wood(520)))),
        "tick": (-19, wood(1250)),
        "whoosh": (-20, hiss(0.32, 350, 1900, peak=0.55)),
        "shutter": (-17, mix((0, 1, hiss(0.03, 3000)), (0.075, 1, hiss(0.06, 1900)), (0.075, 0.3, wood(420)))),
        "boom": (-10, room(mix((0, 1, glide(0.6, 120, 45, (1, 0.4))), (0, 1.5, hiss(0.5, 600, 90))))),
        "hit": (-15, mix((0, 1, tak()), (0, 0.4, glide(0.1, 260, 150)))),
        "login": (-13, room(run(MAHUR, (1, 3, 5, 8), 0.09))),
        "joined": (-16, chimes((5, 8), 0.09)),
        "found_player": (-15, chimes((8, 10, 12), 0.06)),
        "versus": (-10, fanfare(CHAHARGAH, (-1, -1), 0.13, (-6, -2, 1))),
        "buy": (-14, mix((0, 0.7, wood(880)), (0.04, 1, chimes((12, 15), 0.08)))),
        "buy_coins": (-14, mix((0, 1, wood(880)), (0.04, 0.7, coins(4, 0.2)))),
        "coin_low": (-17, coins(3, 0.17)),
        "coin_mass": (-15, coins(18, 0.85)),
        "coin_lose": (-18, chimes((19, 17, 15, 12), 0.07, 0.25)),
        "prize": (-13, room(mix((0, 1, chimes((8, 10, 12, 15), 0.07)), (0.25, 0.5, coins(9, 0.5))))),
        **{f"card_{i}": (-16, card(hertz)) for i, hertz in enumerate((2300, 2600, 2000, 2900))},
        "collect_cards": (-17, mix((0, 1, hiss(0.24, 1100, 2500, peak=0.6)), (0.18, 0.8, card(1800)))),
        "turn": (-15, chimes((8, 12), 0.11, 0.55)),
        "hakem": (-11, fanfare(CHAHARGAH, (-1, 1, 3), 0.1, (1, 5, 8))),
        "tarvo": (-12, fanfare(SHUR, (4, 5), 0.08, (4, 8))),
        "trump_dust": (-14, mix((0, 0.5, dum()), (0, 1, hiss(0.45, 1400, 400)))),
        "trump_ice": (-14, room(mix((0, 1, hiss(0.12, 3200)),
                                    (0, 0.6, scatter(8, 0.3, lambda size: bell(2400 + 1400 * size, 0.3)))))),
        "trump_fire": (-12, mix((0, 0.4, dum()), (0, 1.6, hiss(0.8, 250, 1100, peak=0.25)),
                                (0.1, 0.4, scatter(14, 0.6, lambda size: hiss(0.015, 1800 + 1400 * size))))),
        **{f"joker_{i}": (-15, laugh(*voice)) for i, voice in enumerate(((330, 5, 0.13), (430, 7, 0.095)))},
        "round_slide": (-20, hiss(0.3, 1700, 600, peak=0.35)),
        "round_collect": (-16, mix(*((i * 0.05, 1, wood(pitch(MAHUR, 5 + i))) for i in range(6)))),
        "score_give": (-16, chimes((12, 15, 17), 0.05, 0.3)),
        "score_clear": (-19, mix((0, 1, hiss(0.25, 2600, 900, peak=0.2)), (0, 0.3, glide(0.25, 900, 450)))),
        "round_win": (-11, fanfare(MAHUR, (3, 4, 5), 0.09, (5, 8))),
        "round_lose": (-15, room(run(SHUR, (4, 3, 2, 1), 0.14))),
        "game_win": (-9, fanfare(MAHUR, (1, 3, 5, 8, 5, 6, 7, 8, 9), 0.11, (1, 5, 8, 10))),
        "game_lose": (-13, fanfare(SHUR, (5, 4, 3, 2, 0), 0.21, (-6, 1))),
        "cheer": (-14, room(fade(scatter(90, 1.4, lambda size: hiss(0.04, 900 + 1300 * size)), 0.15, 0.6))),
    }
