"""The banner that goes with an invitation, and the marks of the experience boosters."""

from motifs import GILT, GOLD, INK, IVORY, LAPIS, NIGHT, RED, SUITS, TURQUOISE, WHITE, lettering, rosette, twinkle
from svg import at, box, circle, document, light, linear, lit, path, scatter, star

BOOSTER = "#2FA8E8"


def _card(suit, colour, turn):
    face = box(0, 0, 150, 210, 16, linear("#FFFDF6", IVORY), "#B98D33", 4)
    corner = at(-44, -66, path(SUITS[suit], colour), scale=0.7)
    # Turned about the foot of the fan, below the card.
    return at(0, 130, at(0, -130, face + corner + at(0, 12, path(SUITS[suit], colour), scale=1.8)), turn=turn)


def _banner():
    tiles = scatter(
        [(x, y) for x in range(-560, 561, 140) for y in range(-280, 281, 140)],
        path(star(8, 46), "none", light(LAPIS, 0.25), 3),
    )
    fan = "".join(
        _card(suit, colour, turn)
        for suit, colour, turn in (("spades", INK, -33), ("hearts", RED, -11), ("clubs", INK, 11), ("diamonds", RED, 33))
    )
    return (
        box(0, 0, 1200, 630, 0, linear(LAPIS, NIGHT))
        + tiles
        + box(0, 0, 1160, 590, 28, "none", GOLD, 8)
        + box(0, 0, 1128, 558, 20, "none", light(GOLD, 0.4), 2)
        + at(0, -10, path(star(8, 230), lit(TURQUOISE), GILT, 6), circle(0, 0, 150, NIGHT, GOLD, 4))
        + at(0, -20, fan, scale=0.72)
        + scatter([(-440, -200), (440, -200), (-440, 200), (440, 200)], rosette(56, GILT, TURQUOISE))
        + twinkle(-300, -180, 22)
        + twinkle(320, 170, 16)
        + twinkle(260, -210, 12, light(GOLD, 0.5))
    )


def _booster(times):
    return at(
        0,
        5,
        path(star(5, 62, 0.62), lit(BOOSTER), "#CFF2FF", 5),
        at(0, 1, lettering(f"X{times}", WHITE, 13), scale=0.56),
    )


def pictures():
    yield "share/banner", document(1200, 630, _banner())
    for times in (2, 3):
        yield f"items/xp{times}", document(128, 128, _booster(times))
