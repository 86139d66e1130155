"""The palette, and the ornaments and lettering that many pictures share."""

from svg import around, at, circle, dark, light, line, linear, lit, mirrored, path, scallop, scatter, star

NIGHT, LAPIS, TURQUOISE, GOLD = "#0B1B33", "#16345E", "#2EC4B6", "#E9B949"
IVORY, RED, INK, WHITE = "#FBF6E9", "#C8323C", "#1B2233", "#FFFFFF"
BLUE, GREEN, PLUM, PINK, ORANGE, TEAL = "#2B66B8", "#2F9460", "#7645A8", "#EE7FA2", "#EE8636", "#14858A"
BRONZE, SILVER, BROWN, OLD_GOLD = "#D0854A", "#C3CEDC", "#7A4A2A", "#A8741C"
GILT = linear("#FFE9A0", GOLD, "#CF922A")

# Each is about 100 across, in the order of the card ids.
SUITS = {
    "hearts": "M0 48C-12 30-48 8-48-20C-48-50-10-56 0-25C10-56 48-50 48-20C48 8 12 30 0 48Z",
    "spades": "M0-52C12-32 46-14 46 11C46 36 16 41 5 23Q7 42 19 50H-19Q-7 42-5 23C-16 41-46 36-46 11C-46-14-12-32 0-52Z",
    "diamonds": "M0-54Q18-24 43 0Q18 24 0 54Q-18 24-43 0Q-18-24 0-54Z",
    "clubs": "M-13-8A23.5 23.5 0 1 1 13-8A23.5 23.5 0 1 1 4 19Q6 42 19 50H-19Q-6 42-4 19A23.5 23.5 0 1 1-13-8Z",
}
SUIT_COLOURS = {"hearts": "#CC2233", "spades": INK, "diamonds": "#CC2233", "clubs": INK}

# Centre lines in a box of 32 x 52 about the origin, to be drawn with a round pen.
GLYPHS = {
    "0": "M0-26C21-26 21 26 0 26C-21 26-21-26 0-26Z",
    "1": "M-9-17L3-26V26",
    "2": "M-15-14C-13-31 16-30 15-11C14 1-6 11-15 26H16",
    "3": "M-14-19C-6-32 15-27 14-13Q13-2-2-2Q16-2 16 12C15 29-8 30-15 19",
    "4": "M9 26V-26L-17 12H18",
    "5": "M13-26H-11L-13-2C0-11 16-5 16 9C16 29-7 30-15 20",
    "6": "M11-24C-8-31-16-12-16 8C-16 32 16 32 16 9C16-10-11-11-16 6",
    "7": "M-16-26H16Q0-2-5 26",
    "8": "M0-3C-19-6-18-26 0-26C18-26 19-6 0-3C-22 1-21 26 0 26C21 26 22 1 0-3Z",
    "9": "M-11 24C8 31 16 12 16-8C16-32-16-32-16-9C-16 10 11 11 16-6",
    "10": "M-20-21L-15-26V26M9-26C23-26 23 26 9 26C-5 26-5-26 9-26Z",
    "J": "M-2-26H11V10C11 31-14 31-15 13",
    "Q": "M0-26C23-26 23 24 0 24C-23 24-23-26 0-26ZM3 11L18 29",
    "K": "M-14-26V26M15-26L-13 5M-3-5L17 26",
    "A": "M-18 26L0-26L18 26M-11 11H11",
    "+": "M-10 0H10M0-10V10",
    "V": "M-17-26L0 26L17-26",
    "I": "M0-26V26",
    "P": "M-13 26V-26H0C21-26 21 4 0 4H-13",
    "X": "M-15-26L15 26M15-26L-15 26",
    "۰": "M0-1L6 6L0 13L-6 6Z",
    "۱": "M-4-26Q4-4 3 26",
    "۲": "M-14-26Q-6-4-7 26M-11-16C-4-1 18-4 16-25",
    "۵": "M-3-26C10-14 19 2 18 14C17 29 3 28 0 19C-3 28-17 29-18 14C-18 2-10-10 0-21",
}
_NARROW = {"1": 31, "I": 22, "+": 32, "۰": 30, "۱": 24}


def lettering(text, colour, pen=10):
    """Centred on the origin, 52 high."""
    advances = [_NARROW.get(letter, 45) for letter in text]
    left = -sum(advances) / 2
    return "".join(
        at(left + sum(advances[:i]) + advances[i] / 2, 0, line(GLYPHS[letter], colour, pen))
        for i, letter in enumerate(text)
    )


def pip(suit):
    return path(SUITS[suit], SUIT_COLOURS[suit])


def petal(near, far, width, fill, stroke=None, pen=None):
    """A pointed leaf that reaches upwards, between two distances from the origin."""
    belly = -(near + far) / 2
    return path(f"M0 {-near:g}Q{width:g} {belly:g} 0 {-far:g}Q{-width:g} {belly:g} 0 {-near:g}Z", fill, stroke, pen)


def rosette(radius, colour, heart, petals=8):
    return around(petals, petal(0, radius, radius * 3.6 / petals, colour)) + circle(0, 0, radius * 0.25, heart)


def boteh(fill, trim):
    """The paisley drop, 40 high."""
    return path("M0 20C-19 19-18-4-4-10Q4-14 0-21C16-16 21 18 0 20Z", fill, trim, 1.5) + at(
        0, 7, rosette(8, trim, fill, 6)
    )


def twinkle(x, y, radius, colour=WHITE):
    return at(x, y, path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", colour), scale=radius / 10)


def jewel(x, y, radius, colour):
    return circle(x, y, radius, lit(colour), OLD_GOLD, 1) + circle(
        x - radius * 0.3, y - radius * 0.35, radius * 0.28, light(colour, 0.8)
    )


def bloom(colour):
    """A rose from above, 60 across."""
    edge = dark(colour)
    return (
        path(scallop(5, 23, 1.65), lit(colour), edge, 1.5)
        + at(0, 0, path(scallop(5, 15, 1.65), light(colour, 0.12), edge, 1.5), turn=36)
        + circle(0, 0, 11, colour, edge, 1.5)
        + line("M0 1C-5-3 3-8 6-1C7 6-4 9-8 2", edge, 1.8)
    )


def sword():
    """A shamshir that points up, 130 long."""
    return (
        path("M-5 32C-6-10-4-46 12-74C8-40 6-6 5 32Z", linear(WHITE, SILVER), "#66748C", 1.5)
        + line("M0 34V52", BROWN, 7)
        + path("M-15 29Q0 35 15 29L13 37H-13Z", GILT, OLD_GOLD, 1.2)
        + jewel(0, 55, 5, RED)
    )


def crown():
    """About 110 x 90."""
    return (
        path("M-42 30L-52-22Q-34-16-25 0Q-8-12 0-38Q8-12 25 0Q34-16 52-22L42 30Z", GILT, OLD_GOLD, 2.5)
        + scatter([(-52, -25), (0, -41), (52, -25)], circle(0, 0, 6.5, GILT, OLD_GOLD, 2))
        + path("M-44 25Q0 17 44 25V40Q0 33-44 40Z", GILT, OLD_GOLD, 2.5)
        + at(0, 4, path(star(2, 14, 0.7), lit(RED), OLD_GOLD, 1.5))
        + mirrored(jewel(31, 11, 5, TURQUOISE))
        + scatter([(-32, 30.5), (-16, 29), (0, 28.5), (16, 29), (32, 30.5)], circle(0, 0, 2.8, IVORY))
    )
