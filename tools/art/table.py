"""What lies on the table besides the cards, and the tokens of the wallet."""

from motifs import (
    BLUE,
    GILT,
    GOLD,
    INK,
    IVORY,
    LAPIS,
    OLD_GOLD,
    PLUM,
    RED,
    SILVER,
    TEAL,
    TURQUOISE,
    WHITE,
    crown,
    lettering,
    petal,
    rosette,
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
    scallop,
    star,
)

CHIPS = {"5": TEAL, "10": BLUE, "15": PLUM, "20": RED}
PERSIAN_DIGITS = str.maketrans("0125", "۰۱۲۵")

# The metal, the colour set against it, and how many rays: each tier is richer than the last.
TIERS = {"bronze": ("#F29B52", "#FFD2A0", 8), "silver": ("#DDEBFA", "#7FD4FF", 12), "gold": ("#FFD24D", "#FFF6C8", 16)}


def _chip(colour, label):
    return (
        circle(0, 0, 61, lit(colour), dark(colour, 0.45), 3)
        + around(8, box(0, -54, 18, 11, 2, IVORY))
        + circle(0, 0, 45, dark(colour, 0.35), GOLD, 3)
        + (at(0, 0, lettering(label, WHITE, 11), scale=0.85 if len(label) < 3 else 0.65) if label else "")
    )


def _glow(radius, colour):
    return circle(0, 0, radius, radial(colour, colour, colour, opacities=("0.9", "0.3", "0")))


def _effects():
    for tier, (metal, flash, rays) in TIERS.items():
        yield f"effects/{tier}-spark", document(
            64, 64, _glow(30, metal), path(star(4 if tier == "bronze" else 8, 29, 0.32), metal), twinkle(0, 0, 14)
        )
        yield f"effects/{tier}-ring", document(
            256,
            256,
            circle(0, 0, 102, "none", metal, 20, opacity=0.22),
            circle(0, 0, 102, "none", metal, 7),
            circle(0, 0, 102, "none", flash, 2),
            around(rays // 2, twinkle(0, -102, 22, flash)),
            around(2 * rays, circle(0, -84, 2.5, metal)),
        )
        yield f"effects/{tier}-burst", document(
            256,
            256,
            _glow(126, metal),
            around(rays, petal(24, 126, 15, metal)),
            at(0, 0, around(rays, petal(30, 92, 9, flash), circle(0, -106, 3.5, flash)), turn=180 / rays),
            circle(0, 0, 36, flash),
            _glow(64, WHITE),
        )
    yield "particles/spark", document(64, 64, _glow(30, "#FFE9A0"), twinkle(0, 0, 30, "#FFFBEA"))
    yield "particles/glow", document(256, 256, _glow(128, WHITE))


def _medallion():
    return (
        path(scallop(16, 290, 1.16), "#000000", opacity=0.12)
        + at(
            0,
            0,
            line(scallop(16, 290, 1.16), GOLD, 4),
            around(16, petal(296, 354, 22, GOLD)),
            circle(0, 0, 272, "none", GOLD, 2),
            around(48, circle(0, -260, 3, GOLD)),
            opacity=0.3,
        )
        + at(
            0,
            0,
            line(star(8, 246), GOLD, 3),
            at(0, 0, line(star(8, 186), GOLD, 2), turn=22.5),
            around(8, at(0, -192, rosette(20, GOLD, GOLD))),
            around(16, petal(36, 128, 28, "none", GOLD, 2)),
            rosette(32, GOLD, GOLD),
            opacity=0.16,
        )
    )


def _finger():
    hand = (
        "M-32-72C-32-91-4-91-4-72V-24C0-36 20-34 21-18C28-28 44-24 45-10C54-18 68-12 68 2V28Q68 52 54 68H-18"
        "Q-40 46-64 12C-74-6-54-16-44-4L-32 10Z"
    )
    return (
        at(4, 5, path(hand, "#000000", opacity=0.25))
        + path(hand, linear(WHITE, "#E6E0D2"), INK, 4)
        + line("M-4-24V0M21-18V4M45-10V8", INK, 3.5)
        + box(18, 79, 86, 24, 8, lit(TURQUOISE), INK, 4)
    )


def _coin():
    return (
        circle(0, 3, 58, OLD_GOLD)
        + circle(0, -2, 57, GILT, "#C58A22", 2)
        + circle(0, -2, 45, linear("#D1932A", "#F7D470"), "#FFEBA8", 2)
        + at(0, -2, path(star(8, 37), GILT, OLD_GOLD, 2), rosette(22, OLD_GOLD, "#FFEBA8"))
        + twinkle(-36, -38, 14)
    )


def _ticket():
    stub = "M-56-32H56V-11A11 11 0 0 0 56 11V32H-56V11A11 11 0 0 0-56-11Z"
    return at(
        0,
        0,
        path(stub, lit(TURQUOISE), "#0C6B68", 3),
        box(0, 0, 76, 48, 5, "none", IVORY, 2.5),
        path(star(5, 19, 0.5), GILT, "#0C6B68", 1.5),
        mirrored(twinkle(28, 0, 7, IVORY)),
        turn=-18,
    )


def _trophy(metal):
    shine, edge = linear(light(metal, 0.55), metal, dark(metal, 0.15)), dark(metal, 0.4)
    handle = "M32-40H51C54-14 40-4 24-1"
    return (
        mirrored(line(handle, edge, 10), line(handle, metal, 6))
        + path("M-7 10Q-6 32-20 40H20Q6 32 7 10Z", shine, edge, 2)
        + path("M-36-52H36C36-10 24 16 0 16C-24 16-36-10-36-52Z", shine, edge, 2)
        + box(0, -53, 80, 9, 4, shine, edge, 2)
        + at(0, -21, path(star(8, 18), edge), rosette(11, light(metal, 0.6), metal))
        + line("M-27-41Q-26-18-19-6", WHITE, 4, opacity=0.6)
        + box(0, 49, 64, 19, 4, lit(LAPIS), edge, 2)
        + box(0, 49, 32, 7, 2, metal)
    )


def pictures():
    for value, colour in CHIPS.items():
        yield f"table/chip-{value}", document(128, 128, _chip(colour, f"+{value}"))
        yield f"table/chip-{value}-fa", document(128, 128, _chip(colour, f"+{value}".translate(PERSIAN_DIGITS)))
    yield "table/crown", document(128, 128, at(0, 6, crown(), scale=1.05))
    yield "table/finger", document(160, 200, _finger())
    yield "table/medallion", document(720, 720, _medallion())
    yield from _effects()
    items = {
        "coin": _coin(),
        "ticket": _ticket(),
        "trophy": _trophy(GOLD),
        "trophy-silver": _trophy(SILVER),
        "vip": at(0, -26, crown(), scale=0.72)
        + box(0, 28, 116, 58, 16, lit(PLUM), GOLD, 5)
        + at(0, 28, lettering("VIP", "#FFE9A0", 13), scale=0.66),
        "xp": at(
            0,
            5,
            path(star(5, 62, 0.62), lit("#2FA8E8"), "#CFF2FF", 5),
            at(0, 1, lettering("XP", WHITE, 13), scale=0.56),
        ),
    }
    for name, item in items.items():
        yield f"items/{name}", document(128, 128, item)
