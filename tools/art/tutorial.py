"""The pictures of the tutorial pages that the stand-in serves. They hold no words, so both languages share them."""

import re

import avatars
import backs
import faces
import table
from motifs import GILT, GOLD, INK, IVORY, OLD_GOLD, RED, TURQUOISE, lettering, twinkle
from svg import at, box, circle, document, line, lit, path, radial, scatter, star

WIDTH, HEIGHT = 900, 640
_SHIPPED = {name: picture for module in (avatars, backs, faces, table) for name, picture in module.pictures()}


def _art(name):
    """A shipped picture about the origin."""
    return re.search(r'^<g transform="[^"]*"(.*)$', _SHIPPED[name], re.MULTILINE).expand(r"<g\1")


def _card(name, x, y, scale=0.5, turn=0, marked=False):
    """Named as in "10 hearts", "red joker" or "back"."""
    rank, _, suit = name.partition(" ")
    if name == "back":
        art = "pack1/card_list_56"
    elif suit == "joker":
        art = f"faces/card_list_{52 if rank == 'red' else 53}"
    else:
        art = f"faces/card_list_{13 * faces.SUIT_ORDER.index(suit) + faces.RANKS.index(rank)}"
    halo = box(0, 0, 290, 390, 40, GOLD, opacity=0.35) + box(0, 0, 268, 368, 28, "#FFC933")
    shadow = box(0, 8, 258, 356, 24, "#000000", opacity=0.28)
    return at(x, y, halo if marked else shadow, scatter([(0, 0)], _art(f"cards/{art}")), scale=scale, turn=turn)


def _pile(x, y, count=4, scale=0.4, step=22):
    offsets = [i - (count - 1) / 2 for i in range(count)]
    return "".join(_card("back", x + i * step, y + i * i * 1.5, scale, i * 6) for i in offsets)


def _player(avatar, x, y, ring=GOLD, hakem=False):
    face = circle(0, 5, 74, "#000000", opacity=0.3) + circle(0, 0, 72, lit(ring))
    face += at(0, 0, _art(f"avatars/{avatar}"), scale=0.5)
    return at(x, y, face, at(0, -88, _art("table/crown"), scale=0.7) if hakem else "")


def _arrow(x, y, turn=0, length=70):
    shape = f"M{-length / 2:g}-11H{length / 2 - 26:g}V-28L{length / 2 + 8:g} 0L{length / 2 - 26:g} 28V11H{-length / 2:g}Z"
    return at(x, y, path(shape, GILT, OLD_GOLD, 2), turn=turn)


def _glow(x, y, radius):
    return circle(x, y, radius, radial("#FFE9A0", "#FFE9A0", opacities=(0.7, 0)))


def _bid(x, y, amount=None, best=False):
    """Without an amount, a pass."""
    fill = GOLD if best else IVORY if amount else RED
    said = at(0, 0, lettering(str(amount), INK), scale=0.8) if amount else line("M-16-16L16 16M16-16L-16 16", IVORY, 10)
    bubble = path("M-16-36L0-58L16-36Z", fill) + box(0, 0, 156, 80, 28, fill) + said
    return at(x, y, bubble, scale=1.15 if best else 1)


def _tick(x, y):
    return at(x, y, circle(0, 0, 32, lit("#3CC47C"), IVORY, 4), line("M-14 1L-4 12L15-11", IVORY, 8))


def _teams():
    return (
        line("M0-220V220", TURQUOISE, 10, stroke_dasharray="1 22")
        + line("M-330 0H330", "#FF8A8A", 10, stroke_dasharray="1 22")
        + _pile(0, 0, scale=0.46, step=34)
        + _player(2, 0, 216, TURQUOISE)
        + _player(5, 0, -216, TURQUOISE)
        + _player(9, -330, 0, RED)
        + _player(12, 330, 0, RED)
    )


def _bidding():
    bids = [(9, -312, 100), (5, -108, None), (12, 96, 110)]
    return (
        "".join(_player(avatar, x, -50) + _bid(x, 100, amount) for avatar, x, amount in bids)
        + _glow(304, -20, 140)
        + _player(2, 304, -50, hakem=True)
        + _bid(304, 108, 125, best=True)
        + _arrow(0, 226, length=640)
    )


def _discards():
    hand = ["A spades", "K spades", "Q spades", "9 spades", "A hearts", "K hearts"]
    discards = ["4 clubs", "7 clubs", "3 diamonds", "5 diamonds"]
    return (
        _pile(-290, -180)
        + _arrow(-262, -32, 75)
        + _player(2, 0, -140, hakem=True)
        + _pile(290, -180, step=5)
        + _arrow(262, -48, -75)
        + "".join(
            _card(name, (i - 4.5) * 66, 160 + (i - 4.5) ** 2 - 48 * (name in discards), 0.54, (i - 4.5) * 2, name in discards)
            for i, name in enumerate(hand + discards)
        )
    )


def _tarvo():
    others = zip(("hearts", "diamonds", "clubs"), (-92, 0, 92))
    return (
        _player(2, -320, 10, hakem=True)
        + _card("A spades", -90, 0, 0.9, -5, marked=True)
        + _arrow(96, 0)
        + _glow(280, -20, 160)
        + at(280, -20, path(star(8, 128), GILT, OLD_GOLD, 3), at(0, 0, _art("suits/spades-badge"), scale=1.4))
        + twinkle(372, -140, 24)
        + "".join(at(280 + x, 180, _art(f"suits/{suit}-badge"), scale=0.58) for suit, x in others)
    )


def _trick(x, cards, winner):
    places = [(0, 140, 0), (116, 0, 6), (0, -140, 0), (-116, 0, -6)]
    order = sorted(range(4), key=lambda i: i == winner)
    laid = "".join(_card(cards[i], *places[i][:2], 0.54, places[i][2], i == winner) for i in order)
    return at(x, 20, laid, _tick(places[winner][0] + 62, places[winner][1] - 90))


def _tricks():
    return (
        line("M0-250V250", GOLD, 3, opacity=0.5)
        + _trick(-220, ["9 hearts", "J hearts", "A hearts", "4 hearts"], 2)
        + _trick(220, ["K hearts", "6 hearts", "3 spades", "A hearts"], 2)
        + at(370, -240, path(star(8, 52), GILT, OLD_GOLD, 2), at(0, 0, _art("suits/spades-badge"), scale=0.58))
    )


def _scoring():
    def chip(points, x, y):
        return at(x + 74, y + 66, _art(f"table/chip-{points}"), scale=0.88)

    cards = [
        ("A hearts", 10, -290, -150),
        ("10 spades", 10, -20, -150),
        ("5 diamonds", 5, 250, -150),
        ("black joker", 15, -20, 136),
        ("red joker", 20, 250, 136),
    ]
    return (
        "".join(_card(name, x, y, 0.64) + chip(points, x, y) for name, points, x, y in cards)
        + _pile(-290, 136, scale=0.6, step=12)
        + chip(5, -290, 136)
    )


def pictures():
    felt = (
        box(0, 0, WIDTH - 6, HEIGHT - 6, 36, radial("#1B8A6D", "#0D4A3B"), GOLD, 6)
        + box(0, 0, WIDTH - 32, HEIGHT - 32, 24, "none", GOLD, 2, opacity=0.35)
        + at(0, 0, _art("table/medallion"), scale=0.8)
    )
    for scene in (_teams, _bidding, _discards, _tarvo, _tricks, _scoring):
        yield f"tutorial/{scene.__name__[1:]}", document(WIDTH, HEIGHT, felt, scene())
