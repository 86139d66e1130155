"""The marks of a friend's state on a portrait: a gem in an eight-pointed star, lit for online, gilt with a spade for a
friend at a table, and dull for offline."""

from motifs import GILT, INK, IVORY, NIGHT, SUITS, TURQUOISE
from svg import at, circle, document, lit, path, star

GREY = "#7D8799"


def _mark(fill, *inside):
    return path(star(8, 22), IVORY) + path(star(8, 18.5), NIGHT) + circle(0, 0, 13, fill) + "".join(inside)


def pictures():
    yield "buddies/online", document(48, 48, _mark(lit(TURQUOISE), circle(-4, -5, 3.5, IVORY, opacity=0.7)))
    yield "buddies/in_game", document(48, 48, _mark(GILT, at(0, 1, path(SUITS["spades"], INK), scale=0.17)))
    yield "buddies/offline", document(48, 48, _mark(GREY))
