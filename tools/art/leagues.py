"""The leagues' emblems and the banners of their buttons, each in colour and in the grey of a locked league."""

import re

from gifts import tea
from motifs import (
    BLUE,
    BRONZE,
    BROWN,
    GILT,
    GOLD,
    IVORY,
    LAPIS,
    ORANGE,
    PLUM,
    RED,
    SILVER,
    TEAL,
    WHITE,
    crown,
    petal,
    sword,
    twinkle,
)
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
    radial,
    scatter,
    star,
)

# The others are entered from the main menu, and have no button.
LISTED = (1, 2, 3, 6)


def _cypress():
    return (
        line("M0 30V50M-20 51H20", BRONZE, 6)
        + path("M0 40C-44 34-22-16-6-38Q2-50 14-54C6-38 50 30 0 40Z", lit("#6CCB7C"), IVORY, 2)
        + line("M0 34V-24", "#1C6A42", 2.5)
        + mirrored(line("M0 28L15 15M0 13L13 0M0-2L9-12", "#1C6A42", 2.5))
    )


def _target():
    rings = "".join(circle(0, 0, 48 - 10 * i, RED if i % 2 == 0 else IVORY) for i in range(5))
    return rings + at(0, 0, line("M0 0V-56", BROWN, 5), mirrored(path("M1-44L10-52V-68L1-60Z", GILT)), turn=45)


def _sunrise():
    return (
        at(
            0,
            12,
            scatter([(0, 0, 1, turn) for turn in range(-75, 76, 25)], petal(32, 62, 10, GOLD)),
            circle(0, 0, 28, linear("#FFE668", ORANGE)),
        )
        + path("M-52 36L-28 16L-18 24L4 2L30 28L38 22L52 36A63 63 0 0 1-52 36Z", lit("#3B2C78"))
        + path("M4 2L17 15L8 13L3 19L-2 13L-9 15Z", WHITE)
    )


def _gem(colour):
    return (
        path("M-26-34H26L48-8L0 48L-48-8Z", lit(colour), WHITE, 2.5)
        + path("M-18-8L0-34L18-8L0 48Z", light(colour, 0.4))
        + line("M-48-8H48M-26-34L-18-8L0 48L18-8L26-34M-18-8L0-34L18-8", WHITE, 1.5)
        + twinkle(32, -32, 16)
    )


def _emblem(metal, enamel, charge):
    shine, edge = linear(light(metal, 0.55), metal, dark(metal, 0.2)), dark(metal, 0.45)
    ribbon = path("M10 70L62 56L82 112L56 106L40 124Z", lit(enamel), metal, 3)
    return mirrored(ribbon) + at(
        0,
        -8,
        at(0, 0, path(star(8, 104), dark(metal, 0.25), edge, 2), turn=22.5),
        path(star(8, 116), shine, edge, 3),
        around(8, petal(82, 106, 11, enamel)),
        circle(0, 0, 76, radial(light(enamel, 0.15), dark(enamel, 0.3)), edge, 4),
        circle(0, 0, 70, "none", light(metal), 1.5),
        at(0, 0, charge, scale=1.04),
    )


def _banner(metal, enamel, charge, side):
    """984 x 400, with the emblem on the left (side -1) or on the right (1)."""
    tiles = [(x, y) for x in range(-420, 421, 105) for y in (-126, -42, 42, 126)]
    tile = path(star(8, 40), "none", light(enamel, 0.6), 2) + circle(0, 0, 5, light(enamel, 0.6))
    rays = around(16, petal(110, 178, 20, light(metal, 0.4)))
    shine = linear(light(metal, 0.6), metal, dark(metal, 0.3))
    return (
        box(0, 0, 976, 392, 44, linear(light(enamel, 0.06), dark(enamel, 0.25), dark(enamel, 0.6)), shine, 8)
        + at(0, 0, scatter(tiles, tile), opacity=0.09)
        + box(0, 0, 946, 362, 30, "none", metal, 2, opacity=0.55)
        + at(
            side * 308,
            0,
            circle(0, 0, 180, radial(*[light(metal, 0.3)] * 3, opacities=(0.9, 0.5, 0))),
            at(0, 0, rays, turn=11.25, opacity=0.3),
            at(0, 8, _emblem(metal, enamel, charge), scale=1.2),
            twinkle(-118, -128, 18) + twinkle(128, -96, 12) + twinkle(-140, 92, 10),
        )
    )


def _greyed(picture, floor=30):
    def grey(match):
        red, green, blue = bytes.fromhex(match[1])
        level = round(floor + 0.2 * red + 0.38 * green + 0.07 * blue)
        return f'"#{level:02X}{level + 4:02X}{level + 14:02X}"'

    return re.sub(r'"#([0-9A-F]{6})"', grey, picture)


def pictures():
    emblems = [
        (BRONZE, "#17785F", _cypress()),
        (SILVER, BLUE, mirrored(at(-3, 6, sword(), turn=32, scale=0.92))),
        (GOLD, "#9A2438", at(0, 0, crown(), scale=0.92)),
        ("#7ADDD0", TEAL, at(0, -3, tea(), scale=0.9)),
        ("#B9CF96", "#4A7340", _target()),
        ("#D9BEF5", PLUM, _sunrise()),
        (GOLD, "#3A1024", _gem("#E8284C")),
        ("#DDF3FF", LAPIS, _gem("#58C8F5")),
    ]
    for number, emblem in enumerate(emblems, 1):
        picture = document(256, 256, _emblem(*emblem))
        yield f"leagues/{number}", picture
        yield f"leagues/{number}-locked", _greyed(picture)
        for language, side in (("en", -1), ("fa", 1)) if number in LISTED else ():
            banner = document(984, 400, _banner(*emblem, side))
            yield f"leagues/banners/{number}-{language}", banner
            yield f"leagues/banners/{number}-locked-{language}", _greyed(banner, floor=12)
