"""The seven card backs: a field of tiles in a border, and a medallion whose middle is left for the trick number."""

from motifs import GILT, GOLD, GREEN, IVORY, LAPIS, NIGHT, OLD_GOLD, PINK, RED, TURQUOISE, bloom, boteh, petal, rosette
from svg import around, at, box, circle, dark, document, light, path, radial, scallop, scatter, star


def _back(field, border, disc, tile, joint, medallion):
    """A tile is 50 across; a joint lies where four meet, and the border hides the outer ones' overhang."""
    tiles = scatter([(0, y) for y in range(-125, 126, 50)], scatter([(x, 0) for x in range(-75, 76, 50)], tile))
    joints = scatter([(0, y) for y in range(-150, 151, 50)], scatter([(x, 0) for x in range(-100, 101, 50)], joint))
    beads = [(108, y) for y in range(-140, 141, 20)] + [(x, 158) for x in range(-90, 91, 20)]
    return document(
        250,
        350,
        box(0, 0, 248, 348, 19, IVORY, "#A99F88", 2),
        box(0, 0, 204, 304, 0, radial(light(field, 0.1), dark(field, 0.12))),
        tiles,
        joints,
        box(0, 0, 216, 316, 5, "none", border, 17),
        box(0, 0, 200, 300, 0, "none", GOLD, 2),
        around(2, scatter(beads, path(star(2, 4.5, 1), GOLD))),
        medallion,
        circle(0, 0, 44, disc, GOLD, 3),
        path(star(8, 39), "none", GOLD, 1.5, opacity=0.4),
        at(0, 0, rosette(26, GOLD, disc), opacity=0.22),
    )


def _pendants(fill, trim):
    return around(2, petal(70, 134, 42, fill, GOLD, 2.5), at(0, -103, rosette(12, trim, GOLD)))


def _isfahan():
    return _back(
        "#1D4684",
        NIGHT,
        LAPIS,
        path(star(8, 25), LAPIS, GOLD, 1.3) + rosette(13, TURQUOISE, IVORY),
        path(star(4, 12, 0.4), IVORY),
        path(star(8, 92), NIGHT, GOLD, 3)
        + at(0, 0, path(star(8, 68), TURQUOISE, IVORY, 1.5), turn=22.5)
        + around(8, petal(48, 84, 16, GILT)),
    )


def _kashan():
    return _back(
        "#A01F30",
        NIGHT,
        "#701424",
        at(0, 0, boteh(LAPIS, GOLD), turn=20, scale=0.95),
        rosette(8, IVORY, GOLD, 4),
        _pendants(NIGHT, IVORY)
        + path(scallop(16, 74, 1.17), NIGHT, GOLD, 3)
        + around(16, petal(44, 74, 13, IVORY), circle(0, -60, 3, RED)),
    )


def _neyshabur():
    return _back(
        "#1CAFA8",
        "#0C5566",
        "#0C5566",
        circle(0, 0, 25, "none", IVORY, 1.6) + around(4, petal(3, 21, 12, LAPIS)) + circle(0, 0, 3, GOLD),
        path(star(4, 9, 0.5), GOLD),
        path(star(12, 90, 0.78), IVORY, LAPIS, 3)
        + around(12, petal(40, 82, 20, LAPIS), circle(0, -62, 3.4, TURQUOISE)),
    )


def _shiraz():
    sprig = around(2, at(0, 0, petal(4, 26, 13, GREEN), turn=45)) + at(0, 0, bloom("#D8416F"), scale=0.45)
    return _back(
        "#FBD5DC",
        "#8E2450",
        "#FFF1EC",
        sprig,
        rosette(8, "#3A6FC0", GOLD, 6),
        path(scallop(8, 72, 1.42), "#8E2450", GOLD, 3)
        + at(0, 0, around(8, at(0, -63, bloom(PINK), scale=0.55)), turn=22.5)
        + around(8, petal(46, 70, 10, "#7FCB8F")),
    )


def _yazd():
    steps = "M-5-25H5V-15H15V-5H25V5H15V15H5V25H-5V15H-15V5H-25V-5H-15V-15H-5Z"
    return _back(
        "#E4B877",
        "#7C3F1D",
        "#7C3F1D",
        path(steps, "#B4652E") + box(0, 0, 10, 10, 0, IVORY),
        box(0, 0, 14, 14, 0, "#168F92"),
        path(star(2, 128, 0.72), "#7C3F1D", IVORY, 3)
        + path(star(2, 108, 0.72), "#168F92", GOLD, 2)
        + around(2, at(0, -70, path(steps, IVORY), scale=0.62)),
    )


def _tabriz():
    ogee = "M0-25C4-12 25-14 25 0C25 14 4 12 0 25C-4 12-25 14-25 0C-25-14-4-12 0-25Z"
    return _back(
        "#15704F",
        "#08382A",
        "#08382A",
        path(ogee, "#0C523A", GOLD, 1.3) + rosette(10, IVORY, RED, 6),
        circle(0, 0, 4.5, GOLD),
        _pendants("#8F1F2E", IVORY)
        + path(scallop(4, 62, 1.9), "#8F1F2E", GOLD, 3)
        + at(0, 0, around(4, at(0, -60, rosette(12, IVORY, GOLD))), turn=45)
        + around(4, petal(40, 88, 24, GILT, OLD_GOLD, 1)),
    )


def _persepolis():
    return _back(
        "#1B1A22",
        "#0C0B10",
        "#0C0B10",
        circle(0, 0, 21, "none", OLD_GOLD, 1.4) + rosette(18, "#C99A38", "#1B1A22", 12),
        path(star(4, 9, 0.4), GOLD),
        circle(0, 0, 88, "#0C0B10", GOLD, 2.5)
        + path(star(24, 84, 0.7), OLD_GOLD)
        + around(12, petal(38, 82, 24, GILT, "#0C0B10", 2)),
    )


def pictures():
    for number, design in enumerate([_isfahan, _kashan, _neyshabur, _shiraz, _yazd, _tabriz, _persepolis], 1):
        yield f"cards/pack{number}/card_list_56", design()
