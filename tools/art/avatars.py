"""The 36 people that a player can appear as."""

from motifs import (
    BLUE,
    BROWN,
    GOLD,
    GREEN,
    INK,
    IVORY,
    LAPIS,
    ORANGE,
    PINK,
    PLUM,
    RED,
    TEAL,
    TURQUOISE,
    WHITE,
    jewel,
    rosette,
)
from portraits import AUBURN, BLACK, CHESTNUT, DEEP, FAIR, GREY, HONEY, OLIVE, TAN, WHEAT, Look, portrait
from svg import at, circle, dark, document, light, line, linear, lit, mirrored, path, scatter, star

SKY, MINT, LILAC, CORAL, SAND, SLATE = "#5AAEE8", "#68CC9E", "#A98AE0", "#F0806C", "#EBC97E", "#4A5570"

TRIMS = {
    "plain": lambda c: line("M-18 56Q0 80 18 56", light(c, 0.45), 5),
    "beads": lambda c: mirrored(scatter([(20, 61), (16, 69), (9, 75)], circle(0, 0, 3.4, IVORY)))
    + jewel(0, 80, 5.5, TURQUOISE),
    "collar": lambda c: mirrored(path("M15 51L0 68L14 80L27 58Z", light(c, 0.75)))
    + scatter([(0, 82), (0, 96)], circle(0, 0, 2.2, IVORY)),
    "suit": lambda c: path("M-20 55L0 108L20 55Z", WHITE)
    + path("M0 66L6 72L3 77L6 92L0 107L-6 92L-3 77L-6 72Z", RED)
    + mirrored(path("M19 54L31 62L26 76L29 80L0 109Z", dark(c))),
    "vest": lambda c: path("M-20 55L-14 109H14L20 55Z", IVORY)
    + mirrored(line("M21 58L15 106", GOLD, 4), at(38, 81, rosette(10, GOLD, IVORY))),
    "hood": lambda c: path("M-18 46Q-42 50-36 64Q-16 82 0 78Q16 82 36 64Q42 50 18 46Z", dark(c, 0.2))
    + mirrored(line("M10 79V97", IVORY, 2.5)),
    "stripes": lambda c: line("M-48 74Q0 88 48 74M-50 89Q0 102 50 89", IVORY, 5),
}

# Ground, cloth, trim and head, by avatar code.
PEOPLE = [
    (TURQUOISE, PLUM, "beads", Look(WHEAT, BLACK, "long", "lashes hoops", mouth="lips")),
    (ORANGE, LAPIS, "collar", Look(WHEAT, BLACK, "quiff", "stubble", mouth="grin")),
    (SAND, TEAL, "plain", Look(FAIR, CHESTNUT, "covered", "lashes scarf", RED, "lips")),
    (SKY, BROWN, "vest", Look(OLIVE, BLACK, "short", "moustache felt", "#4A3428")),
    (PINK, LAPIS, "stripes", Look(FAIR, BLACK, "bob", "lashes glasses", PLUM, "beam")),
    (MINT, RED, "hood", Look(TAN, BLACK, "curls", mouth="grin")),
    (LILAC, GREEN, "vest", Look(OLIVE, CHESTNUT, "braids", "lashes coins", RED, "lips")),
    (CORAL, SLATE, "suit", Look(WHEAT, GREY, "bald", "wrinkles moustache glasses", BROWN)),
    (GOLD, TEAL, "beads", Look(DEEP, BLACK, "mane", "lashes hoops band", ORANGE, "grin")),
    (BLUE, GOLD, "plain", Look(FAIR, CHESTNUT, "short", "beard moustache")),
    (MINT, PLUM, "plain", Look(WHEAT, GREY, "covered", "lashes wrinkles scarf glasses", "#8C6BC8")),
    (RED, INK, "suit", Look(OLIVE, BLACK, "short", "stubble moustache fedora", "#2C3040")),
    (SKY, ORANGE, "collar", Look(FAIR, AUBURN, "waves", "lashes freckles flower", PINK, "beam")),
    (LILAC, GREEN, "stripes", Look(FAIR, AUBURN, "fringe", "freckles", mouth="grin")),
    (CORAL, LAPIS, "beads", Look(TAN, BLACK, "bun", "lashes drops", mouth="lips")),
    (TEAL, RED, "vest", Look(TAN, GREY, "short", "longbeard wrinkles moustache turban", IVORY)),
    (PLUM, GOLD, "plain", Look(OLIVE, BLACK, "covered", "lashes mole scarf", TURQUOISE, "beam")),
    (GOLD, BLUE, "hood", Look(WHEAT, CHESTNUT, "short", "cap", RED, "grin")),
    (GREEN, IVORY, "collar", Look(FAIR, HONEY, "waves", "lashes beret", RED, "lips")),
    (PINK, INK, "collar", Look(OLIVE, BLACK, "quiff", "beard shades")),
    (ORANGE, PLUM, "hood", Look(WHEAT, CHESTNUT, "bob", "lashes headphones", TURQUOISE, "beam")),
    (SAND, GREEN, "vest", Look(WHEAT, BLACK, "short", "goatee moustache skullcap", RED)),
    (BLUE, RED, "plain", Look(FAIR, HONEY, "braids", "lashes freckles beanie", PINK, "grin")),
    (TURQUOISE, ORANGE, "collar", Look(DEEP, BLACK, "short", "goatee glasses", GOLD, "grin")),
    (RED, IVORY, "beads", Look(OLIVE, CHESTNUT, "long", "hoops shades", mouth="lips")),
    (MINT, RED, "vest", Look(FAIR, CHESTNUT, "short", "moustache fur", "#4B4652")),
    (SKY, LAPIS, "plain", Look(TAN, BLACK, "covered", "lashes scarf coins", ORANGE, "lips")),
    (PLUM, TURQUOISE, "plain", Look(OLIVE, BLACK, "fringe", "headphones", RED)),
    (TEAL, PINK, "beads", Look(FAIR, GREY, "bun", "lashes wrinkles drops glasses", RED, "lips")),
    (ORANGE, TEAL, "stripes", Look(TAN, BLACK, "bald", "beard moustache", mouth="grin")),
    (LILAC, GOLD, "collar", Look(WHEAT, AUBURN, "mane", "lashes glasses", GREEN, "beam")),
    (SKY, RED, "collar", Look(FAIR, GREY, "short", "beard wrinkles moustache beret", LAPIS)),
    (GOLD, GREEN, "hood", Look(TAN, BLACK, "waves", "lashes cap", BLUE, "beam")),
    (GREEN, SLATE, "hood", Look(WHEAT, HONEY, "short", "stubble beanie", ORANGE)),
    (LAPIS, RED, "vest", Look(FAIR, CHESTNUT, "long", "lashes mole drops tiara", RED, "lips")),
    (RED, BLUE, "vest", Look(OLIVE, BLACK, "bob", "longbeard moustache crown", PLUM)),
]

# The shoulders end on the disc's own arc, as nothing can be clipped.
_SHOULDERS = "M-66 85C-58 64-34 60-16 54H16C34 60 58 64 66 85A100 100 0 0 1-66 85Z"


def pictures():
    for code, (ground, cloth, trim, look) in enumerate(PEOPLE):
        figure = portrait(look, path(_SHOULDERS, lit(cloth)) + TRIMS[trim](cloth))
        drop = 14 if "crown" in look.wears else 0  # the crown needs headroom, so the king sits further back
        yield f"avatars/{code}", document(
            256,
            256,
            circle(0, 0, 128, linear(light(ground, 0.2), dark(ground, 0.12))),
            path(star(8, 122), WHITE, opacity=0.16),
            at(0, drop - 12.8, figure, scale=1.28 - drop / 110),
        )
