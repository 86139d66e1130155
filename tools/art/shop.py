"""The shop's pack pictures: coin piles that grow with the pack, ticket bundles and the two XP boosters."""

from motifs import GILT, GOLD, IVORY, twinkle
from svg import at, box, circle, document, ellipse, linear, path, scatter, star

EDGE = "#A8721B"
TURQUOISE = "#2EC4B6"
RED = "#C8323C"


def _coin_pile(stacks):
    chip = path("M-40 0V13A40 15 0 0 0 40 13V0Z", "#DDA030", EDGE, 2) + ellipse(0, 0, 40, 15, "#FCE28F", EDGE, 2)
    face = circle(0, 0, 38, GILT, EDGE, 3) + path(star(8, 26), "#FFF1C2", EDGE, 2) + circle(0, 0, 9, GOLD, EDGE, 2)
    return (
        scatter([(x, y - 14 * i) for x, y, count in stacks for i in range(count)], chip)
        + at(8, 58, face)
        + twinkle(66, -40, 18)
    )


def _ticket(colour):
    notch = "M-70-38H70A12 12 0 0 0 70-14V14A12 12 0 0 0 70 38H-70A12 12 0 0 0-70 14V-14A12 12 0 0 0-70-38Z"
    return path(notch, linear(colour, "#0E6763"), IVORY, 4) + path(star(8, 20), GILT, EDGE, 2)


def _tickets(count):
    return scatter([(-8 * (count - i), 30 - 22 * i, 1) for i in range(count)], at(0, 0, _ticket(TURQUOISE), turn=-12))


def _booster(rays, colour):
    burst = path(star(rays, 86, 0.55), linear("#FFF1C2", colour), EDGE, 3)
    bolt = path("M10-58L-30 8H-2L-14 58L32-14H4Z", linear(IVORY, GOLD), EDGE, 3)
    return circle(0, 0, 92, colour, opacity=0.18) + burst + bolt + twinkle(70, -66, 14)


def pictures():
    for index, stacks in enumerate([[(0, 40, 5)], [(0, 40, 8), (-52, 66, 4)], [(0, 40, 9), (-52, 66, 6), (54, 66, 5)]]):
        yield f"shop/coins{index}", document(200, 200, _coin_pile(stacks))
    for index, count in enumerate([2, 4]):
        yield f"shop/tickets{index}", document(200, 200, _tickets(count))
    yield "shop/xp1", document(200, 200, _booster(8, TURQUOISE))
    yield "shop/xp2", document(200, 200, _booster(12, RED))
