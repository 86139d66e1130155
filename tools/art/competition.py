"""The competition screen: the medals of the first three ranks, and the rules picture in each language."""

from motifs import BRONZE, GILT, GOLD, IVORY, LAPIS, NIGHT, SILVER, TURQUOISE, twinkle
from svg import at, box, circle, dark, document, light, line, linear, path, scatter, star

# The rules picture's width to its height, which the screen keeps.
RULES_WIDTH, RULES_HEIGHT = 730, 815


def _medal(colour, rank):
    ribbon = path("M-34-96L-8-30H8L34-96H14L0-58L-14-96Z", linear(TURQUOISE, dark(TURQUOISE, 0.4)))
    disc = circle(0, 20, 62, linear(light(colour, 0.45), colour, dark(colour, 0.3)), dark(colour, 0.45), 6)
    inner = path(star(8, 40), light(colour, 0.25), dark(colour, 0.35), 3)
    # Dots instead of a numeral: one, two or three, so that no lettering is needed.
    dots = scatter([((i - (rank - 1) / 2) * 22, 20) for i in range(rank)], circle(0, 0, 8, dark(colour, 0.45)))
    return ribbon + disc + at(0, 20, inner) + dots


def _podium(mirror):
    steps = [(-190, 2, SILVER, 150), (0, 1, GOLD, 210), (190, 3, BRONZE, 110)]
    if mirror:
        steps = [(-x, rank, colour, height) for x, rank, colour, height in steps]
    blocks = "".join(
        box(x, 250 - height / 2, 170, height, 14, linear(light(LAPIS, 0.25), LAPIS), GOLD, 4)
        + at(x, 250 - height - 90, _medal(colour, rank), scale=0.75)
        for x, rank, colour, height in steps
    )
    return blocks + box(0, 258, 620, 16, 8, GILT)


def _timeline(mirror):
    """From the start, through the play, to the end: an arrow in the direction of reading."""
    sign = -1 if mirror else 1
    arrow = line(f"M{-240 * sign} 0H{240 * sign}", IVORY, 10) + path(
        f"M{250 * sign} 0L{214 * sign}-24V24Z", IVORY
    )
    clock = circle(0, 0, 34, NIGHT, TURQUOISE, 7) + line("M0-18V0L14 10", TURQUOISE, 6)
    flag = line("M0 30V-40", IVORY, 6) + path("M0-40L46-26L0-12Z", GOLD)
    return arrow + at(-250 * sign, 0, clock) + at(0, -4, circle(0, 0, 18, GOLD)) + at(250 * sign, -20, flag)


def _coins():
    chip = path("M-30 0V10A30 11 0 0 0 30 10V0Z", "#DDA030", "#A8721B", 2) + path(
        "M-30 0A30 11 0 1 0 30 0A30 11 0 1 0-30 0Z", "#FCE28F", "#A8721B", 2
    )
    return scatter([(x, -12 * i) for x, count in ((-40, 4), (0, 6), (40, 3)) for i in range(count)], chip)


def _rules(mirror):
    sign = -1 if mirror else 1
    frame = box(0, 0, RULES_WIDTH - 16, RULES_HEIGHT - 16, 36, linear(LAPIS, NIGHT), GOLD, 6)
    return (
        frame
        + at(0, -300, _timeline(mirror))
        + at(0, 40, _podium(mirror))
        + at(250 * sign, -150, _coins())
        + twinkle(-260 * sign, -170, 20)
        + twinkle(120 * sign, -190, 12)
    )


def pictures():
    for rank, colour in ((1, GOLD), (2, SILVER), (3, BRONZE)):
        yield f"competition/medal{rank}", document(200, 240, at(0, 10, _medal(colour, rank)))
    yield "competition/rules_en", document(RULES_WIDTH, RULES_HEIGHT, _rules(False))
    yield "competition/rules_fa", document(RULES_WIDTH, RULES_HEIGHT, _rules(True))
