"""The three packs of gifts, each from the cheapest to the dearest."""

from motifs import (
    BLUE,
    BROWN,
    GILT,
    GOLD,
    GREEN,
    IVORY,
    LAPIS,
    OLD_GOLD,
    ORANGE,
    PINK,
    PLUM,
    RED,
    TURQUOISE,
    WHITE,
    bloom,
    jewel,
    petal,
    rosette,
    twinkle,
)
from svg import at, box, circle, dark, document, ellipse, light, line, linear, lit, mirrored, path, scatter

GLASS, PISTACHIO, LEAF = "#DFF3FA", "#93C24A", "#45AE62"


def _saucer(y, radius=50):
    return ellipse(0, y, radius, 12, linear(WHITE, "#D5DCE8"), BLUE, 2.5) + ellipse(
        0, y - 1, radius - 12, 7, "none", GOLD, 1.5
    )


def _steam(y):
    return scatter([(-10, y), (8, y - 3)], line("M0 0C-9-8 9-12 1-21", WHITE, 3.5, opacity=0.75))


def _wire(d, width):
    return line(d, OLD_GOLD, width + 3) + line(d, GOLD, width)


def tea():
    return (
        _saucer(46)
        + path(
            "M-26-30C-24-8-15-4-16 6C-30 28-24 46 0 46C24 46 30 28 16 6C15-4 24-8 26-30Z",
            GLASS,
            WHITE,
            2,
            fill_opacity=0.55,
        )
        + path(
            "M-21-18C-18-6-12-3-13 7C-26 28-20 42 0 42C20 42 26 28 13 7C12-3 18-6 21-18Z", linear("#E8822A", "#96200F")
        )
        + ellipse(0, -18, 21, 3.5, "#F5AC52")
        + ellipse(0, -30, 26, 4.5, "none", GOLD, 3)
        + line("M-10 14Q-17 26-12 34", WHITE, 3, opacity=0.55)
        + _steam(-36)
        + at(37, 39, box(0, 0, 14, 14, 3, WHITE, "#B8C0CE", 1.2), turn=15)
    )


def _sherbet():
    return (
        path("M-29-36L-22 52Q0 60 22 52L29-36Z", GLASS, WHITE, 2, fill_opacity=0.5)
        + path("M-25-22L-19 49Q0 55 19 49L25-22Z", linear("#FF9BB0", "#C81E48"))
        + line("M2 36L14-48L32-57", TURQUOISE, 5)
        + scatter([(-9, -8, 1, 18), (7, 12, 1, -14)], box(0, 0, 17, 17, 4, WHITE, opacity=0.55))
        + at(-29, -34, circle(0, 0, 17, "#FFF6C0", "#F5C72E", 4), rosette(14, "#F9D84A", "#FFF6C0"))
    )


def _coffee():
    return (
        _saucer(43, 54)
        + _wire("M32-4C60-12 56 26 24 24", 4)
        + path("M-37-14C-37 22-24 42 0 42C24 42 37 22 37-14Z", lit(BLUE), GOLD, 2)
        + ellipse(0, -14, 37, 10, IVORY, GOLD, 2.5)
        + ellipse(0, -13, 30, 6.5, "#5A3018")
        + scatter([(0, 18), (-22, 10, 0.55), (22, 10, 0.55)], rosette(14, IVORY, GOLD))
        + _steam(-28)
    )


def _ice_cream():
    scoops = [(-21, -8, "#F9D65C"), (21, -8, "#B4DA84"), (0, -30, "#FBB4C6")]
    return (
        "".join(circle(x, y, 23, lit(colour)) for x, y, colour in scoops)
        + jewel(0, -53, 7, RED)
        + scatter(
            [(-26, -14, 1, 30), (-16, -6), (-30, -3, 1, 80), (4, -36, 1, 50), (-8, -28)], box(0, 0, 5, 3, 1, GREEN)
        )
        + path("M-48 4H48Q44 34 7 38V48L24 57H-24L-7 48V38Q-44 34-48 4Z", lit(TURQUOISE), GOLD, 2.5)
        + scatter([(0, 20), (-24, 16, 0.7), (24, 16, 0.7)], rosette(10, IVORY, GOLD))
    )


def _teapot():
    return (
        line("M32-10C66-22 64 30 30 30", BLUE, 8)
        + path("M-30 30C-54 26-46-2-60-16L-50-19C-40-8-42 4-30 4Z", lit(BLUE), GOLD, 1.5)
        + box(0, 46, 44, 9, 3, GILT)
        + ellipse(0, 11, 40, 35, lit(BLUE), GOLD, 1.5)
        + path("M-22-19Q0-48 22-19Z", lit(BLUE), GOLD, 2.5)
        + circle(0, -37, 6, GILT)
        + ellipse(0, 13, 22, 21, IVORY, GOLD, 3)
        + at(0, 13, bloom(RED), scale=0.52)
    )


def _samovar():
    return (
        mirrored(_wire("M28-10C50-18 50 14 28 10", 3))
        + path("M-9 32Q-8 48-26 52V59H26V52Q8 48 9 32Z", GILT, OLD_GOLD, 2)
        + path("M-27-20C-42 8-26 38 0 38C26 38 42 8 27-20Z", GILT, OLD_GOLD, 2)
        + box(0, -21, 62, 8, 4, GILT, OLD_GOLD, 2)
        + box(0, -29, 26, 8, 2, GILT, OLD_GOLD, 1.5)
        + at(0, -45, _teapot(), scale=0.36)
        + line("M-29-8Q0-1 29-8", BLUE, 7)
        + line("M-23 6Q-21 18-14 25", WHITE, 3, opacity=0.6)
        + line("M0 14V31M-7 13H7", BROWN, 4)
        + jewel(0, 21, 5, TURQUOISE)
    )


def _pistachios():
    nut = ellipse(0, -5, 11, 19, linear(PISTACHIO, "#9A4A6A")) + mirrored(
        path("M0 22C22 18 22-12 11-23Q9 2 0 12Z", lit("#EBCD9A"), "#A67C42", 1.5)
    )
    return (
        scatter([(0, -28), (-31, -8, 1, -35), (31, -8, 1, 35), (0, 2, 1, 8)], nut)
        + path("M-56 12H56Q50 46 20 49V55H-20V49Q-50 46-56 12Z", lit(BLUE), GOLD, 2.5)
        + scatter([(0, 31), (-29, 27, 0.7), (29, 27, 0.7)], rosette(12, IVORY, GOLD))
    )


def _watermelon():
    seeds = [(-30, -6, 1, 50), (-17, 10, 1, 25), (0, 17), (17, 10, 1, -25), (30, -6, 1, -50), (-9, -7), (9, -7)]
    return at(
        0,
        0,
        path("M-58-22A58 58 0 0 0 58-22Z", lit(GREEN)),
        path("M-52-22A52 52 0 0 0 52-22Z", "#E8F5C8"),
        path("M-47-22A47 47 0 0 0 47-22Z", linear("#FF6A6A", "#E02B44")),
        scatter(seeds, petal(0, 11, 6, "#35161A")),
        turn=-18,
    )


def _pomegranate():
    seeds = [(x, y) for y, row in ((-12, (-6, 4)), (-3, (-13, -3, 8)), (6, (-11, 0, 12)), (14, (-4, 6))) for x in row]
    return at(
        -8,
        0,
        at(4, -34, petal(0, 42, 18, LEAF), turn=62),
        path("M-9-32L-16-54L-6-48L0-58L6-48L16-54L9-32Z", lit(RED), dark(RED), 1.5),
        ellipse(0, 7, 47, 44, lit("#D4263C"), dark(RED), 1.5),
        line("M-35 0Q-31-19-15-26", WHITE, 5, opacity=0.45),
    ) + at(
        32,
        30,
        circle(0, 0, 25, "#FBE4C8", "#A81C30", 5),
        scatter(seeds, circle(0, 0, 5, lit("#D8143C")), circle(-1.5, -1.5, 1.2, WHITE)),
    )


def _baklava():
    piece = (
        path("M-28 0V18L0 31L28 18V0Z", lit("#D08A2E"), BROWN, 1.2)
        + line("M-27 9L0 22L27 9", "#6E9A32", 4)
        + path("M-28 0L0-14L28 0L0 13Z", linear("#FBDC8A", "#EAA83E"), BROWN, 1.2)
        + scatter([(-6, 0), (1, -4), (6, 1), (0, 3)], circle(0, 0, 2.8, "#5E9A2E"))
    )
    return ellipse(0, 27, 60, 27, lit(TURQUOISE), GOLD, 3) + scatter(
        [(-26, 10, 0.95), (26, 10, 0.95), (0, -20, 1.05)], piece
    )


def _kebab():
    skewer = line("M0-58V58", "#C3CEDC", 4) + scatter(
        [(0, y) for y in range(-33, 34, 13)], ellipse(0, 0, 11, 9, lit("#94502A"), "#4A2410", 1.2)
    )
    return (
        circle(0, 0, 54, IVORY, BLUE, 4)
        + at(0, 0, box(0, 0, 68, 76, 14, "#EFCB8C"), scatter([(-14, 0), (12, 0)], skewer), turn=40)
        + jewel(31, 27, 12, RED)
        + at(-31, -25, rosette(16, LEAF, GREEN, 5))
    )


def _cake():
    def tier(y, half):
        icing = f"M{-half} {y - 16}H{half}V{y - 6}" + f"q{-half / 5:g} 14 {-half * 2 / 5:g} 0" * 5 + "Z"
        return box(0, y, 2 * half, 32, 4, lit(PINK)) + path(icing, IVORY, IVORY, 3)

    candle = line("M0-20V-38", TURQUOISE, 5) + petal(41, 60, 11, linear("#FFE668", ORANGE))
    return (
        _saucer(47, 58)
        + tier(32, 45)
        + scatter([(-16, 2), (0, -2), (16, 2)], candle)
        + tier(-1, 30)
        + scatter([(x, 40) for x in range(-36, 37, 18)], circle(0, 0, 3, GOLD))
    )


def _stem(head):
    return at(
        0,
        0,
        line("M0-10V58", GREEN, 5),
        scatter([(0, 48, 1, 38), (0, 38, 1, -42)], petal(0, 48, 20, lit(LEAF))),
        head,
        turn=14,
    )


def _tulip():
    return _stem(
        petal(4, 60, 34, dark(RED, 0.1))
        + mirrored(path("M0 0C30 0 28-30 24-52C2-44-12-14 0 0Z", lit("#EE3A48"), dark(RED), 1.5))
    )


def _rose():
    return _stem(at(0, -25, bloom("#E02848"), scale=1.1))


def _goldfish():
    return (
        path("M-30-42C-72-12-58 54 0 54C58 54 72-12 30-42Z", GLASS, WHITE, 2.5, fill_opacity=0.4)
        + path("M-44-18Q-22-26 0-18T44-18C58 14 40 50 0 50C-40 50-58 14-44-18Z", linear("#8ADCF5", "#2F8FD8"))
        + ellipse(0, -43, 33, 6, "none", WHITE, 3)
        + path("M10 14Q24-6 36-2Q28 14 36 30Q22 32 10 14ZM-14 2Q-2-14 6 5Z", "#F0502A")
        + ellipse(-7, 14, 23, 15, lit("#FA7428"))
        + circle(-18, 10, 4.5, WHITE)
        + circle(-19, 10, 2.4, LAPIS)
        + scatter([(-35, 0), (-30, -10, 0.7)], circle(0, 0, 3.2, "none", WHITE, 1.5))
    )


def _bouquet():
    flowers = [(0, -39, PINK), (-28, -25, GOLD), (28, -25, "#B48CF0"), (-14, -8, RED), (15, -8, "#FFE4E8")]
    return (
        scatter([(0, 4, 1, turn) for turn in (-68, -24, 24, 68)], petal(16, 66, 24, LEAF))
        + path("M-42-8H42L8 38L17 58H-17L-8 38Z", linear(IVORY, "#E2C690"), OLD_GOLD, 1.5)
        + "".join(at(x, y, bloom(colour), scale=0.6) for x, y, colour in flowers)
        + mirrored(path("M0 36Q24 18 23 36Q22 48 0 36Z", lit(RED)))
        + circle(0, 36, 5, dark(RED, 0.15))
    )


def _ring():
    return (
        circle(0, 22, 32, "none", OLD_GOLD, 13)
        + circle(0, 22, 32, "none", GILT, 9)
        + at(0, -26, rosette(36, GILT, GOLD, 12), circle(0, 0, 24, GILT, OLD_GOLD, 1.5), jewel(0, 0, 20, TURQUOISE))
        + twinkle(42, -44, 13)
        + twinkle(-44, -10, 8)
    )


def _lamp():
    return (
        line("M-54-10C-64-30-34-28-42-44C-44-52-30-58-20-52", light(PLUM, 0.55), 7, opacity=0.85)
        + _wire("M32 8C66-12 66 34 28 30", 4)
        + path("M4 36Q2 48-14 52H34Q18 48 16 36Z", GILT, OLD_GOLD, 2)
        + path("M-58-4Q-36 10-18 4H38C44 30 28 41 8 41C-22 41-40 22-58-4Z", GILT, OLD_GOLD, 2)
        + path("M-10 4Q10-26 30 4Z", GILT, OLD_GOLD, 2)
        + jewel(10, -15, 5, RED)
        + jewel(10, 21, 7, TURQUOISE)
        + scatter([(-9, 19), (28, 19)], jewel(0, 0, 4, RED))
        + twinkle(16, -44, 12)
        + twinkle(42, -28, 7)
    )


PACKS = [
    [tea, _sherbet, _coffee, _ice_cream, _teapot, _samovar],
    [_pistachios, _watermelon, _pomegranate, _baklava, _kebab, _cake],
    [_tulip, _rose, _goldfish, _bouquet, _ring, _lamp],
]


def pictures():
    for category, pack in enumerate(PACKS):
        for number, gift in enumerate(pack, 1):
            yield f"gifts/{category}/{number}", document(128, 128, gift())
