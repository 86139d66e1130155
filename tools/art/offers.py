"""The server's special offers, as the stand-in sends them: a banner and an icon for each, without words, so that one
picture serves both languages."""

from motifs import GILT, GOLD, IVORY, LAPIS, NIGHT, RED, TURQUOISE, rosette, twinkle
from shop import _coin_pile, _tickets
from svg import around, at, box, circle, document, line, linear, path, radial, scatter, star

WIDTH, HEIGHT = 820, 533
EDGE = "#A8721B"


def _tiles():
    """The night's tilework behind every banner: eight-pointed stars in a lattice, faint."""
    cell = star(8, 34, 0.7)
    places = [(x, y) for x in range(-410, 411, 96) for y in range(-266, 267, 96)]
    return at(0, 0, scatter(places, path(cell, "none", TURQUOISE, 2.5)), opacity=0.18)


def _frame(glow):
    return (
        box(0, 0, WIDTH, HEIGHT, 28, linear(NIGHT, LAPIS))
        + _tiles()
        + circle(0, 10, 250, radial(glow, glow, glow, opacities=[0.55, 0.18, 0]))
        + box(0, 0, WIDTH - 28, HEIGHT - 28, 20, "none", GOLD, 5)
        + scatter([(x, y) for x in (-370, 370) for y in (-223, 223)], path(star(8, 22), GILT, EDGE, 2))
    )


def _ribbon(colour):
    """A sash across the top corner, the mark of an offer that ends."""
    return at(300, -190, path("M-90-20H90L70 0L90 20H-90L-70 0Z", colour, IVORY, 3), turn=32)


def _globe():
    """A web page: a globe of meridians under a turquoise sky."""
    rings = "M-120 0H120M0-120V120M-104-60H104M-104 60H104"
    return (
        circle(0, 0, 124, linear(TURQUOISE, "#0E6763"), IVORY, 6)
        + path("M0-120C-70-80-70 80 0 120C70 80 70-80 0-120Z", "none", IVORY, 5)
        + path(rings, "none", IVORY, 5)
        + twinkle(140, -110, 22)
    )


def _arch():
    """The shop: a tiled arch with a lamp."""
    outline = "M-120 150V-30C-120-110-60-150 0-170C60-150 120-110 120-30V150Z"
    return (
        path(outline, linear("#1D6285", "#0B1B33"), GOLD, 8)
        + path("M-80 150V-20C-80-80-40-108 0-122C40-108 80-80 80-20V150Z", linear("#2A8C9A", "#102E5C"))
        + at(0, -40, rosette(44, GOLD, RED))
        + line("M-150 150H150", GOLD, 8)
    )


def _subject(name):
    if name == "coins":
        return at(0, -10, _coin_pile([(0, 40, 9), (-52, 66, 6), (54, 66, 5)]), scale=1.9)
    if name == "tickets":
        return at(20, 0, _tickets(4), scale=1.9)
    if name == "web":
        return _globe()
    return _arch()


GLOWS = {"coins": "#FFD67A", "tickets": TURQUOISE, "web": "#62E3D5", "shop": GOLD, "league": "#FFD67A"}


def _banner(name):
    subject = _subject("coins" if name == "league" else name)
    extra = around(12, at(0, -215, path(star(4, 12), GILT))) if name == "league" else ""
    return _frame(GLOWS[name]) + extra + subject + _ribbon(RED if name != "web" else TURQUOISE)


def _icon(name):
    subject = _subject("coins" if name == "league" else name)
    scale = {"coins": 0.36, "league": 0.36, "tickets": 0.4, "web": 0.56, "shop": 0.48}[name]
    return circle(0, 0, 96, radial(GLOWS[name], GLOWS[name], opacities=[0.45, 0])) + at(0, 0, subject, scale=scale)


def pictures():
    for name in GLOWS:
        yield f"offers/{name}", document(WIDTH, HEIGHT, _banner(name))
        yield f"offers/{name}_icon", document(200, 200, _icon(name))
