"""Heads for the avatars and the court cards. A face is 80 wide, with its eyes just above the origin."""

from dataclasses import dataclass

from motifs import GILT, GOLD, INK, IVORY, OLD_GOLD, RED, TURQUOISE, WHITE, bloom, crown, jewel, petal, rosette
from svg import at, box, circle, dark, ellipse, light, line, linear, lit, mirrored, mix, path, scallop, scatter

FAIR, WHEAT, OLIVE, TAN, DEEP = "#FBD9BC", "#F2C399", "#DDA777", "#BF8354", "#8F5A3A"
BLACK, CHESTNUT, AUBURN, HONEY, GREY = "#26202B", "#58351F", "#9A4223", "#CE9A48", "#DADAE0"


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    cut: str
    wears: str = ""  # keys of EXTRAS, in the order of drawing
    accent: str = RED  # the colour of whatever is worn
    mouth: str = "smile"


_PARTED = "M0-38Q-14-16-42-8C-52-72 52-72 42-8Q14-16 0-38Z"
_SWEPT = "M-42-4C-56-72 54-76 42-4Q36-24 20-36Q-4-16-36-18Z"
_LONG = "M-46-20C-46-72 46-72 46-20C46 14 64 34 54 56Q58 74 36 78H-36Q-58 74-54 56C-64 34-46 14-46-20Z"

# The hair behind the head, and the hair over the brow.
CUTS = {
    "bald": lambda c: ("", mirrored(path("M41 0Q47-20 36-34Q33-14 37 0Z", c))),
    "short": lambda c: ("", path("M-41-2C-56-74 56-74 41-2L34-16Q34-30 26-33Q0-26-26-33Q-34-30-34-16Z", c)),
    "quiff": lambda c: (
        "",
        path("M-41-2Q-50-36-36-48C-30-74 14-66 34-72Q38-60 34-52Q50-38 41-2L33-28Q2-24-24-35Q-36-26-35-14Z", c),
    ),
    "fringe": lambda c: ("", path("M-41-2C-60-76 60-76 41-2L33-26L24-22L19-33L4-23L2-33L-15-23L-15-32L-34-20Z", c)),
    "curls": lambda c: (
        at(0, -20, path(scallop(12, 51), c)),
        scatter([(-32, -32), (-18, -41), (0, -43), (18, -41), (32, -32)], circle(0, 0, 13, c)),
    ),
    "mane": lambda c: (at(0, -2, path(scallop(14, 64, 1.2), c)), path(_PARTED, c)),
    "long": lambda c: (path(_LONG, c), path(_PARTED, c)),
    "waves": lambda c: (path(_LONG, c), path(_SWEPT, c)),
    "bob": lambda c: (
        path("M-48-18C-48-72 48-72 48-18Q60 42 32 44H-32Q-60 42-48-18Z", c),
        path("M-42-4C-54-72 54-72 42-4L35-25Q0-30-35-25Z", c),
    ),
    "bun": lambda c: (circle(0, -63, 19, c), path(_SWEPT, c)),
    "braids": lambda c: (
        mirrored(scatter([(42, 14), (43, 29), (43, 44)], ellipse(0, 0, 10, 11, c)), ellipse(43, 57, 7, 8, c)),
        path(_PARTED, c),
    ),
    "covered": lambda c: ("", path("M-39-12C-44-64 44-64 39-12Q22-22 10-35Q-10-20-39-12Z", c)),
}

MOUTHS = {
    "smile": line("M-11 25Q0 34 11 25", "#8A3A32", 3),
    "grin": path("M-14 23Q0 26 14 23C11 40-11 40-14 23Z", "#7A2330")
    + path("M-12 24Q0 27 12 24L10 29Q0 31-10 29Z", WHITE),
    "lips": path("M-12 25Q-4 21 0 24Q4 21 12 25Q0 39-12 25Z", "#C93A4E")
    + line("M-10 25.5Q0 30 10 25.5", "#7A2330", 1.2),
    "beam": path("M-14 23Q0 25 14 23C10 39-10 39-14 23Z", WHITE, "#A8404A", 2),
}


def _scarf(colour):
    return (
        path(
            "M0-64C34-64 52-40 51-6C50 24 44 42 36 52Q44 66 30 76Q0 88-30 76Q-44 66-36 52C-44 42-50 24-51-6C-52-40-34-64 0-64Z"
            "M0-46Q-34-36-38-8C-37 24-20 46 0 46C20 46 37 24 38-8Q34-36 0-46Z",
            lit(colour),
            fill_rule="evenodd",
        )
        + line("M38 40Q14 64-28 62M28 60Q8 76-18 73", dark(colour), 2)
        + mirrored(scatter([(14, -53), (32, -41), (43, -20), (44, 4)], rosette(5, light(colour, 0.75), GOLD, 5)))
    )


def _turban(colour):
    edge = dark(colour)
    return (
        path("M-42-16C-66-44-40-78 0-78C40-78 66-44 42-16Q18-24 0-36Q-18-24-42-16Z", lit(colour), edge, 1.5)
        + line("M0-36Q24-58 38-64M0-36Q-26-46-49-42M8-45Q-14-62-38-63M20-58Q4-72-14-76M14-28Q36-38 49-46", edge, 1.8)
        + at(0, -46, petal(0, 42, 16, IVORY, OLD_GOLD, 1.2), turn=12)
        + circle(0, -43, 9, GILT)
        + jewel(0, -43, 6, TURQUOISE)
    )


def _fool(colour):
    horn = "M-6-30C0-66 30-88 62-70Q78-58 76-34Q62-54 48-46Q40-38 42-20Z"
    return (
        path("M-22-36Q-22-80 12-102Q6-72 24-36Z", lit(TURQUOISE), INK, 1.2)
        + mirrored(path(horn, lit(colour), INK, 1.2))
        + path("M-43-32Q0-50 43-32V-19Q0-36-43-19Z", GILT, OLD_GOLD, 1.5)
        + scatter([(-76, -29), (76, -29), (14, -103)], circle(0, 0, 7, GILT, OLD_GOLD, 1.5))
    )


_MOUSTACHE = "M0 17C10 11 16 22 27 15C25 28 8 28 0 22Z"
_JAW = "M-40-4Q-34 16-22 18Q0 10 22 18Q34 16 40-4C44 {0} 18 {1} 0 {2}C-18 {1} -44 {0} -40-4Z"

# Whiskers lie under the mouth, everything else over the face. Each takes the hair's colour.
BEARDS = {
    "stubble": lambda c: path(_JAW.format(24, 47, 46), c, opacity=0.25),
    "beard": lambda c: path(_JAW.format(36, 56, 56), lit(c)),
    "longbeard": lambda c: path(_JAW.format(44, 62, 78), lit(c))
    + mirrored(line("M7 44Q11 52 5 62M20 38Q24 46 17 54", mix(c, "#808090", 0.5), 1.6)),
    "goatee": lambda c: path("M-10 39Q0 36 10 39Q7 54 0 56Q-7 54-10 39Z", c),
}

EXTRAS = {
    "lashes": lambda k: mirrored(line("M24-6L29-10", INK, 2.2)),
    "moustache": lambda k: mirrored(path(_MOUSTACHE, dark(k.hair, 0.12))),
    "wrinkles": lambda k: mirrored(line("M29-3L34-5M29 1L33 3M12 6Q18 9 24 6", dark(k.skin, 0.22), 1.2)),
    "freckles": lambda k: mirrored(scatter([(18, 10), (24, 13), (28, 8)], circle(0, 0, 1.2, dark(k.skin, 0.35)))),
    "mole": lambda k: circle(21, 20, 1.7, INK),
    "glasses": lambda k: mirrored(
        circle(18, -3, 13.5, WHITE, dark(k.accent, 0.45), 2.6, fill_opacity=0.15),
        line("M0-6L4-5M32-5L40-8", dark(k.accent, 0.45), 2.6),
    ),
    "shades": lambda k: mirrored(
        path("M3-13H35Q36 9 19 9Q5 9 3-13Z", linear(INK, "#44587C"), INK, 2), line("M0-10H40", INK, 3)
    )
    + line("M-26-2L-20-8M12-2L18-8", WHITE, 2, opacity=0.6),
    "hoops": lambda k: mirrored(circle(42, 17, 7, "none", GOLD, 2.6)),
    "drops": lambda k: mirrored(line("M41 8V16", GOLD, 2), jewel(41, 19, 4.5, TURQUOISE)),
    "flower": lambda k: at(33, -38, at(0, 0, petal(0, 52, 22, "#3E9B58"), turn=130), bloom(k.accent), scale=0.55),
    "band": lambda k: line("M-41-24C-32-58 32-58 41-24", k.accent, 8),
    "scarf": lambda k: _scarf(k.accent),
    "coins": lambda k: line("M-40-27Q0-46 40-27", k.accent, 8)
    + scatter(
        [(-32, -24), (-19, -28), (-6.5, -30), (6.5, -30), (19, -28), (32, -24)], circle(0, 0, 4.4, GILT, OLD_GOLD, 0.8)
    ),
    "felt": lambda k: path("M-40-26C-48-86 48-86 40-26Q0-38-40-26Z", lit(k.accent))
    + line("M-39-35Q0-47 39-35", dark(k.accent), 2),
    "skullcap": lambda k: path("M-39-28C-38-76 38-76 39-28Q0-40-39-28Z", lit(k.accent))
    + scatter([(-27, -40), (-9, -44), (9, -44), (27, -40)], rosette(7, GOLD, IVORY, 4)),
    "fedora": lambda k: path("M-37-34L-31-70Q-14-78 0-71Q14-78 31-70L37-34Z", lit(k.accent))
    + box(0, -43, 72, 9, 2, IVORY)
    + path("M-60-33Q0-46 60-33Q54-22 0-27Q-54-22-60-33Z", dark(k.accent, 0.2)),
    "cap": lambda k: path("M-42-26C-44-80 44-80 42-26Z", lit(k.accent))
    + at(0, -51, rosette(10, IVORY, GOLD))
    + path("M-43-28Q0-46 43-28Q52-18 44-18Q0-32-44-18Q-52-18-43-28Z", dark(k.accent)),
    "beret": lambda k: path("M-40-28C-72-46-30-76 14-70C54-64 56-42 38-32Q0-42-40-28Z", lit(k.accent))
    + line("M2-70L4-77", k.accent, 4),
    "beanie": lambda k: circle(0, -73, 10, IVORY)
    + path("M-42-30C-42-82 42-82 42-30Z", lit(k.accent))
    + line("M-38-29Q0-40 38-29", light(k.accent, 0.45), 14),
    "fur": lambda k: path("M-42-24L-44-66Q0-82 44-66L42-24Q0-36-42-24Z", lit(k.accent))
    + scatter(
        [(x, y - (x % 28) / 3) for x in range(-28, 29, 14) for y in (-40, -57)],
        line("M-3 2A4 4 0 1 1 3 2", light(k.accent), 1.6),
    ),
    "headphones": lambda k: line("M-46-8C-54-80 54-80 46-8", IVORY, 6) + mirrored(box(46, 0, 16, 32, 8, lit(k.accent))),
    "turban": lambda k: _turban(k.accent),
    "crown": lambda k: ellipse(0, -50, 34, 22, lit(k.accent)) + at(0, -52, crown(), scale=0.88),
    "tiara": lambda k: scatter(
        [(0, -8, 1, turn) for turn in (-44, 44, -22, 22)] + [(0, -8, 1.14)],
        petal(26, 70, 19, GILT, OLD_GOLD, 1.2),
        jewel(0, -53, 3.6, k.accent),
    )
    + line("M-38-29Q0-56 38-29", OLD_GOLD, 9)
    + line("M-38-29Q0-56 38-29", GOLD, 6.5)
    + jewel(0, -38, 5.5, TURQUOISE),
    "fool": lambda k: _fool(k.accent),
}


def _eyes(look):
    return mirrored(
        ellipse(24, 14, 8, 5.5, "#F0605A", opacity=0.22),
        path("M9-2C11-12 23-12 26-3C22 4 13 4 9-2Z", WHITE),
        circle(17, -3.5, 5.2, "#38221A"),
        line("M9-3C12-12 23-11 26-4", INK, 2),
        line("M8-17Q18-23 28-16", dark(look.hair, 0.2), 2.6 if "lashes" in look.wears else 4),
    ) + scatter([(-15, -5.5), (19, -5.5)], circle(0, 0, 1.7, WHITE))


def portrait(look, clothes):
    """The head on its neck, with the clothes between the long hair and the chin."""
    behind, over = CUTS[look.cut](lit(look.hair))
    worn = look.wears.split()
    beard = "".join(BEARDS[name](look.hair) for name in worn if name in BEARDS)
    shade = mix(look.skin, "#8A3A22", 0.25)
    return "".join(
        [
            behind,
            clothes,
            path("M-15 30V56Q0 76 15 56V30Z", shade),
            mirrored(ellipse(40, 1, 7, 10, mix(look.skin, shade, 0.5))),
            path(
                "M-40-14C-40-62 40-62 40-14C40 22 24 46 0 46C-24 46-40 22-40-14Z",
                linear(light(look.skin, 0.12), look.skin),
            ),
            _eyes(look),
            beard,
            ellipse(0, 27, 13, 7, look.skin) if "beard" in look.wears else "",
            line("M-5 12Q0 17 5 12", dark(shade, 0.1), 2.4),
            MOUTHS[look.mouth],
            over,
            *(EXTRAS[name](look) for name in worn if name not in BEARDS),
        ]
    )
