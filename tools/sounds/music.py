"""The music: short pieces in six-eight for santur, setar and frame drum.

A bar lists its six eighths. A number is a degree of the mode, "3/4" two sixteenths, "5~" a tremolo and "-" a rest.
Each bar opens with the degree of its bass. The drum plays "D" in the middle, "t" at the rim and "." not at all.
"""

import random

from synth import CHAHARGAH, ESFAHAN, MAHUR, SHUR, dum, loop, mix, pitch, room, santur, setar, tak

# The game fades a menu track out three seconds before its end, so each closes with bars that can be spared.
VAMP = " | 1: - - - - - - | 1: - - - - - -"

MENU_SHUR = """
    1: 0 1 2 3 - 2/3 | 1: 4~ 4~ - 3 2 3 | 0: 4 - 3/4 5 4 3 | 1: 2 3 2 1 - -
    1: 0 1 2 3 - 2/3 | 4: 4~ 4~ - 5 6 5 | 0: 4 5/4 3 2 3/2 0 | 1: 1~ 1~ 1 - - -
    4: 4 5 6 7~ 7~ - | 4: 8 7 6/7 6 5 4 | 3: 5 6 7 6 5/6 5 | 4: 4~ 4~ - 3 4 5
    4: 6 5 4 5 4 3 | 0: 4 3 2 3 2 1 | 0: 0 - 1/2 3 2 3/2 | 1: 1~ 1~ 1 - - -"""

MENU_MAHUR = """
    1: 1 - 1/2 3 4 5 | 1: 5~ 5~ - 6 5 4 | 4: 3 4 5 4 3 2 | 1: 3~ 3~ - 2 1 2
    1: 1 - 1/2 3 4 5 | 4: 6~ 6~ - 8 7 6 | 5: 5 4 3 2 3/2 0 | 1: 1~ 1~ 1 - - 5
    1: 8 - 8/7 8 9 8 | 5: 7 6 5 6~ 6~ - | 4: 6 - 6/5 6 8 6 | 1: 5 4 3 5~ 5~ -
    4: 4 5 6 5 4 3 | 2: 2 3 4 3 2 1 | 5: 2 - 3/4 3 2 0 | 1: 1~ 1~ 1 - - -"""

SEARCH = """
    1: 1 1 1/2 3 2 1 | 1: -1 - -1 1 - 1 | 1: 1 1 2/3 4 3 2 | 5: 3 2 0 1 - -
    1: 5 5 5/6 5 4 3 | 4: 4 4 4/5 4 3 2 | 5: 3 4 3 2 1 0 | 1: -1 - -1 1 - -"""

# Sparse, since it plays under the players' thinking for a whole match.
TABLE = """
    1: 5 - - 4 3 - | 1: 2 - 3 1 - - | 5: - - 0 1 2 - | 1: 3 - 2/3 2 - -
    4: 4 - - 5 6 - | 1: 5~ 5 - - - - | 4: 4 - 3 2 - 3/2 | 1: 1 - - - - -
    1: 8 - - 7 6 - | 4: 5 - 6 4 - - | 5: 3 - 2 0 - -1/0 | 1: 1 - - - - -"""


def strokes(eighth):
    """The (degree, gain) of the evenly spaced strokes in one eighth."""
    if eighth == "-":
        return []
    if eighth.endswith("~"):
        return [(int(eighth[:-1]), gain) for gain in (0.7, 0.4, 0.45)]
    return [(int(degree), gain) for degree, gain in zip(eighth.split("/"), (1, 0.7))]


def play(score, mode, beat, lead, drum, drum_gain):
    hand = random.Random(score)  # No two strokes fall quite alike.
    bars = score.strip().replace("\n", "|").split("|")
    parts = []
    for number, bar in enumerate(bars):
        bass, eighths = bar.split(":")
        for place, (eighth, hit) in enumerate(zip(eighths.split(), drum, strict=True)):
            start, accent = (number * 6 + place) * beat, 0.8 if place % 3 else 1
            notes = strokes(eighth)
            parts += [(start + beat * i / len(notes) + hand.uniform(0, 0.008), gain * accent * hand.uniform(0.85, 1),
                       lead(pitch(mode, degree))) for i, (degree, gain) in enumerate(notes)]
            if place % 3 == 0:
                parts.append((start, 0.35 if place else 0.55, setar(pitch(mode, -2 if place else int(bass) - 7))))
            if hit != ".":
                parts.append((start, drum_gain * accent, dum() if hit == "D" else tak()))
    return loop(room(mix(*parts), 1.2), len(bars) * 6 * beat)


def music():
    """Each name with its peak level in decibels and its sound."""
    return {
        "music/menu_shur": (-14, play(MENU_SHUR + VAMP, SHUR, 0.28, santur, "D.tDt.", 0.3)),
        "music/menu_mahur": (-14, play(MENU_MAHUR + VAMP, MAHUR, 0.25, santur, "D.t.tt", 0.3)),
        "music/search": (-14, play(SEARCH, CHAHARGAH, 0.18, santur, "DttDt.", 0.45)),
        "music/table": (-19, play(TABLE, ESFAHAN, 0.42, setar, "D...t.", 0.16)),
    }
