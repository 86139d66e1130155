"""The 54 card faces, and the suit marks."""

from motifs import (
    GILT,
    GLYPHS,
    GOLD,
    GREEN,
    INK,
    IVORY,
    LAPIS,
    OLD_GOLD,
    PINK,
    PLUM,
    RED,
    SUIT_COLOURS,
    SUITS,
    TEAL,
    TURQUOISE,
    bloom,
    boteh,
    jewel,
    petal,
    pip,
    rosette,
    sword,
    twinkle,
)
from portraits import AUBURN, BLACK, CHESTNUT, FAIR, GREY, OLIVE, WHEAT, Look, portrait
from svg import (
    around,
    at,
    box,
    circle,
    dark,
    document,
    light,
    line,
    linear,
    lit,
    mirrored,
    path,
    scallop,
    scatter,
    star,
)

SUIT_ORDER = "spades diamonds hearts clubs".split()
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()


def _pairs(*rows, spread=34):
    return [(x, y) for y in rows for x in (-spread, spread)]


# The pips' scale and places; they keep clear of the strip that a fanned hand shows.
PIPS = {
    "2": (0.8, [(0, -88), (0, 88)]),
    "3": (0.74, [(0, -104), (0, 0), (0, 104)]),
    "4": (0.57, _pairs(-96, 96)),
    "5": (0.57, _pairs(-100, 100) + [(0, 0)]),
    "6": (0.55, _pairs(-106, 0, 106)),
    "7": (0.52, _pairs(-112, 0, 112) + [(0, -56)]),
    "8": (0.52, _pairs(-112, 0, 112) + [(0, -56), (0, 56)]),
    "9": (0.45, _pairs(-126, -45, 45, 126) + [(0, 0)]),
    "10": (0.43, _pairs(-126, -42, 42, 126, spread=31) + [(0, -84), (0, 84)]),
}

# Robe, lining and the king's, queen's and jack's hair.
COURTS = {
    "hearts": (RED, TEAL, CHESTNUT, BLACK, CHESTNUT),
    "spades": ("#234C92", RED, GREY, BLACK, BLACK),
    "diamonds": ("#DB6428", PLUM, AUBURN, CHESTNUT, AUBURN),
    "clubs": ("#1D7A5A", LAPIS, BLACK, CHESTNUT, BLACK),
}

# A court card's picture fills all that the two indexes leave.
_PANEL = (
    "M-56-154Q-56-164-46-164H102Q112-164 112-154V24Q112 34 102 34H66Q56 34 56 44V154"
    "Q56 164 46 164H-102Q-112 164-112 154V-24Q-112-34-102-34H-66Q-56-34-56-44Z"
)


def _card(index, *picture):
    return document(
        250, 350, box(0, 0, 248, 348, 19, linear("#FFFEF9", "#F7F0DE"), "#A99F88", 2), *picture, around(2, index)
    )


def _index(rank, suit):
    return at(-94, -131, line(GLYPHS[rank], SUIT_COLOURS[suit], 9.5 if rank == "10" else 10.5)) + at(
        -94, -71, pip(suit), scale=0.45
    )


def _pips(rank, suit):
    scale, places = PIPS[rank]
    return scatter([(x, y, scale, 180 * (y > 0)) for x, y in places], pip(suit))


def _ace(suit):
    robe, colour = COURTS[suit][0], SUIT_COLOURS[suit]
    pendant = line("M0-84V-104", OLD_GOLD, 2) + petal(98, 146, 28, GILT, OLD_GOLD, 1.2) + petal(108, 135, 13, robe)
    return "".join(
        [
            around(2, pendant),
            at(0, 0, around(16, petal(60, 92, 17, robe)), turn=11.25),
            around(16, petal(56, 94, 20, GILT, OLD_GOLD, 1)),
            circle(0, 0, 72, "#FFFDF5", OLD_GOLD, 2.5),
            around(32, circle(0, -66, 1.4, OLD_GOLD)),
            at(0, 2 if suit == "hearts" else -3, path(SUITS[suit], lit(colour)), scale=1.06),
            at(0, -2, rosette(17, GOLD, IVORY)),
        ]
    )


def _attribute(rank):
    if rank == "J":
        return at(0, -12, sword(), scale=0.95)
    if rank == "Q":
        return (
            line("M0 40V-30", GREEN, 4)
            + scatter([(0, 8, 1, 40), (0, -2, 1, -42)], petal(0, 26, 13, GREEN))
            + at(0, -40, bloom(PINK), scale=0.68)
        )
    return (
        line("M0 44V-40", OLD_GOLD, 8)
        + line("M0 44V-40", GOLD, 5)
        + at(0, -48, path(star(8, 19), GILT, OLD_GOLD, 1.5), jewel(0, 0, 8, RED))
    )


def _court(rank, suit):
    robe, lining, king, queen, jack = COURTS[suit]
    look = {
        "K": Look(WHEAT, king, "bob", "longbeard moustache crown", robe),
        "Q": Look(FAIR, queen, "long", "lashes mole drops tiara", robe, "lips"),
        "J": Look(OLIVE if suit == "clubs" else WHEAT, jack, "short", "moustache turban", robe),
    }[rank]
    veil = path("M-36-44C-70-20-58 30-76 84H76C58 30 70-20 36-44Z", light(robe, 0.55), robe, 1.2) if rank == "Q" else ""
    clothes = "".join(
        [
            path("M-98 108C-92 72-50 62-16 52H16C46 60 76 70 82 108Z", lit(robe), dark(robe), 1.5),
            path("M-24 54L-14 108H14L24 54Z", lining),
            mirrored(line("M24 56L15 105", GOLD, 7)),
            scatter([(-42, 83, 0.7, -15), (-70, 91, 0.5, -30), (42, 83, 0.7, 15)], boteh(lining, GOLD)),
            jewel(0, 85, 6, TURQUOISE),
        ]
    )
    hand = (
        path("M-32 58Q-22 40-9 34L8 42Q8 52 2 58Z", lit(robe), dark(robe), 1.2)
        + line("M-10 36L7 44", GOLD, 4)
        + box(0, 31, 19, 18, 7, look.skin, dark(look.skin), 1)
        + line("M1 28H8M1 34H8", dark(look.skin), 1)
    )
    half = at(7, -83, veil, portrait(look, clothes), scale=0.79) + at(82, -62, _attribute(rank), hand)
    return "".join(
        [
            path(_PANEL, light(robe, 0.86), GOLD, 2.5),
            around(2, at(7, -96, path(scallop(16, 56, 1.13), light(GOLD, 0.55), GOLD, 1))),
            around(2, half),
            box(0, 0, 222, 15, 2, GILT, OLD_GOLD, 1.2),
            scatter([(x, 0) for x in range(-98, 99, 14)], path(star(2, 5, 1), lining)),
            path(star(8, 24), IVORY, OLD_GOLD, 2),
            at(0, 0, pip(suit), scale=0.26),
        ]
    )


def _joker(colour, cloth):
    collar = at(
        0,
        36,
        scatter(
            [(0, 0, 1, 180 + turn) for turn in (-66, 66, -33, 33, 0)],
            petal(0, 62, 30, IVORY, OLD_GOLD, 1.5),
            circle(0, -62, 5, GILT, OLD_GOLD, 1),
        ),
    )
    coat = path("M-72 126C-76 70-40 60-16 52H16C40 60 76 70 72 126Q0 146-72 126Z", lit(cloth), GOLD, 2) + mirrored(
        scatter([(18, 118), (48, 110)], path(star(2, 13, 0.7), GOLD))
    )
    look = Look(WHEAT, BLACK, "short", "goatee moustache fool", cloth, "grin")
    index = scatter([(-93, -132, 0.9), (-93, -86, 0.55)], path(star(5, 28, 0.48), colour, colour, 3))
    return _card(
        index,
        path(star(8, 100), light(cloth, 0.8), GOLD, 2.5),
        at(0, -16, portrait(look, coat + collar), scale=0.88),
        twinkle(74, -128, 15, GOLD),
        twinkle(98, -100, 8, colour),
        twinkle(-74, 128, 15, GOLD),
        twinkle(-98, 100, 8, colour),
    )


def pictures():
    for number, suit in enumerate(SUIT_ORDER):
        for offset, rank in enumerate(RANKS):
            middle = (
                _pips(rank, suit)
                if rank in PIPS
                else at(0, 0, _ace(suit), scale=0.88)
                if rank == "A"
                else _court(rank, suit)
            )
            yield f"cards/faces/card_list_{13 * number + offset}", _card(_index(rank, suit), middle)
        yield f"suits/{suit}", document(128, 128, at(0, 0, pip(suit), scale=1.15))
        yield f"suits/{suit}-badge", document(
            128, 128, circle(0, 0, 61, IVORY, GOLD, 5), at(0, 0, pip(suit), scale=0.76)
        )
    yield "cards/faces/card_list_53", _joker(INK, "#2C3550")
    yield "cards/faces/card_list_52", _joker(SUIT_COLOURS["hearts"], RED)
    yield "cards/outline", document(250, 350, box(0, 0, 242, 342, 16, "none", "#FFC933", 8))
    yield "cards/shadow", document(
        270, 370, *(box(0, 0, 270 - 4 * i, 370 - 4 * i, 30 - 2 * i, "#000000", opacity=0.05) for i in range(6))
    )
