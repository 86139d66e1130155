"""The faces that a player can pull at the table."""

from motifs import INK, RED, SUITS, WHITE, crown, twinkle
from svg import at, box, circle, document, ellipse, line, linear, lit, mirrored, path, scatter, star

PEN = "#5A2C12"
YELLOW, FURIOUS, QUEASY = ("#FFE668", "#F7A823"), ("#F0483C", "#F9A03A"), ("#C4E070", "#6FB23E")


def _stroke(d):
    return line(d, PEN, 5)


def _drop(x, y, scale=1, turn=0):
    return at(
        x,
        y,
        path("M0-14C12 2 10 12 0 12C-10 12-12 2 0-14Z", linear("#A6E4FF", "#2F9CE8"), "#1F74B8", 1.2),
        scale=scale,
        turn=turn,
    )


def _heart(x, y, scale, turn=0):
    return at(x, y, path(SUITS["hearts"], lit("#EE2E4C")), scale=scale, turn=turn)


EYE = ellipse(19, -10, 6, 9, PEN) + circle(18, -14, 2, WHITE)
EYES, HAPPY, SHUT = mirrored(EYE), mirrored(_stroke("M10-7Q20-22 30-7")), mirrored(_stroke("M10-9Q20 1 30-9"))
WIDE = mirrored(circle(20, -11, 13, WHITE, PEN, 2), circle(19, -10, 5, PEN))
SQUEEZED = mirrored(_stroke("M30-20L12-11L30-4"))
WINK = EYE + _stroke("M-30-8Q-20-17-10-8")
WORRIED, CROSS = mirrored(line("M10-32Q20-25 32-24", PEN, 4)), mirrored(_stroke("M8-17L32-28"))
CHEEKS = mirrored(ellipse(33, 9, 10, 7, "#F4573F", opacity=0.45))
SMILE, FROWN = _stroke("M-23 17Q0 40 23 17"), _stroke("M-18 31Q0 14 18 31")
LAUGH = (
    path("M-30 9Q0 14 30 9C28 52-28 52-30 9Z", PEN)
    + path("M-25 13Q0 17 25 13L23 20Q0 24-23 20Z", WHITE)
    + path("M-14 36Q0 25 14 36Q0 44-14 36Z", "#F0616B")
)
GASP = ellipse(0, 27, 11, 14, PEN)


def _face(*features, skin=YELLOW):
    return (
        circle(0, 0, 54, linear(*skin), "#B86F14", 2)
        + ellipse(-12, -39, 22, 8, WHITE, opacity=0.35)
        + "".join(features)
    )


def _thumb():
    return (
        path(
            "M-28-4Q-8-20-6-50C14-58 18-32 12-14H42C56-14 56 4 46 5C55 9 52 22 43 22C50 27 46 38 38 38C42 46 36 53 28 53H-4"
            "Q-18 52-28 46Z",
            linear(*YELLOW),
            "#B86F14",
            2.5,
        )
        + line("M46 5H26M43 22H26M38 38H24", "#B86F14", 2.5)
        + box(-40, 22, 24, 62, 6, lit("#2B66B8"))
    )


def pictures():
    drawings = [
        _face(EYES, SMILE),
        _face(HAPPY, LAUGH),
        _face(SQUEEZED, LAUGH, mirrored(_drop(47, 8, 1.15, -35))),
        _face(WINK, _stroke("M-20 21Q6 38 25 14")),
        _face(_heart(-22, -12, 0.36, -12), _heart(22, -12, 0.36, 12), LAUGH),
        _face(
            mirrored(path("M3-22H44Q44 6 23 6Q5 6 3-22Z", linear(INK, "#44587C"), INK, 3), line("M0-18H50", INK, 5)),
            line("M-32-7L-24-15M14-7L22-15", WHITE, 3, opacity=0.6),
            _stroke("M-16 26Q8 36 23 19"),
        ),
        _face(WINK, path("M-13 22V36C-13 54 13 54 13 36V22Z", lit("#F0616B"), PEN, 2), _stroke("M-24 17Q0 29 24 17")),
        _face(WINK, CHEEKS, _stroke("M-4 14Q14 18 1 25Q14 31-4 36"), _heart(40, 28, 0.34, 15)),
        _face(HAPPY, CHEEKS, _stroke("M-14 20Q0 33 14 20")),
        _face(scatter([(-22, -12), (22, -12)], path(star(5, 19, 0.5), lit(RED), "#8E1A26", 1.5)), LAUGH),
        _face(EYES, line("M-31-25H-11M10-30Q21-39 32-29", PEN, 4), _stroke("M-14 26L16 19")),
        _face(WIDE, GASP, mirrored(line("M11-32Q21-39 31-31", PEN, 4))),
        _face(EYES, WORRIED, FROWN, _drop(27, 12, 0.8)),
        _face(mirrored(box(27, 20, 13, 54, 6, linear("#A6E4FF", "#2F9CE8"))), SHUT, WORRIED, GASP),
        _face(at(0, 5, EYES), CROSS, FROWN, skin=FURIOUS),
        _face(
            WIDE,
            box(0, 24, 56, 20, 10, WHITE, PEN, 3),
            line("M-27 24H27M-14 15V33M0 15V33M14 15V33", PEN, 1.8),
            _drop(42, -30),
        ),
        _face(
            SHUT, ellipse(0, 26, 7, 8, PEN), scatter([(32, -32), (51, -51, 0.7)], line("M-8-9H8L-8 9H8", "#58B8FF", 5))
        ),
        _face(mirrored(circle(20, -10, 13, WHITE, PEN, 2), circle(20, -17, 5.5, PEN)), _stroke("M-16 26H16")),
        _face(SQUEEZED, _stroke("M-24 26Q-16 16-8 26T8 26T24 26"), skin=QUEASY),
        _face(
            EYES,
            line("M-31-27Q-21-35-10-27M10-24H31", PEN, 4),
            _stroke("M-8 32Q3 37 12 31"),
            mirrored(path("M0 10C16 0 24 20 42 6C42 30 12 30 0 19Z", INK)),
        ),
        at(0, 13, _face(HAPPY, CHEEKS, SMILE), scale=0.88) + at(6, -35, crown(), scale=0.54, turn=8),
        _face(
            EYES,
            path("M-26 14Q0 20 26 14C20 42-20 42-26 14Z", WHITE, PEN, 3),
            CROSS,
            twinkle(26, 22, 12),
            mirrored(path("M24-46Q42-48 48-61Q56-42 42-31Z", lit(RED))),
        ),
        _thumb(),
        _heart(0, 3, 1.15) + twinkle(-26, -22, 13),
    ]
    for number, drawing in enumerate(drawings, 1):
        yield f"emoji/{number}", document(128, 128, drawing)
