"""The desktop's test native ad: its icon, and its picture in both orientations."""

from motifs import GILT, GOLD, IVORY, LAPIS, NIGHT, RED, TURQUOISE, WHITE, rosette, twinkle
from svg import at, box, circle, document, light, line, linear, lit, path, scatter, star


def _megaphone():
    """About 120 across, pointing right."""
    return (
        path("M-44-16L26-48V48L-44 16Z", linear(IVORY, "#EBDFC2"), "#A3946F", 4)
        + box(-52, 0, 24, 44, 6, lit(RED), "#6E141D", 3)
        + path("M-46 14L-30 14L-22 46H-38Z", RED, "#6E141D", 3)
        + line("M42-22Q58 0 42 22M52-36Q76 0 52 36", GOLD, 7)
    )


def _icon():
    return (
        box(0, 0, 200, 200, 44, linear(TURQUOISE, "#0E6763"))
        + path(star(8, 84), "none", light(TURQUOISE, 0.4), 4)
        + at(-6, 4, _megaphone(), scale=1.1)
    )


def _picture(width, height):
    tiles = scatter(
        [(x, y) for x in range(-width // 2, width // 2 + 1, 150) for y in range(-height // 2, height // 2 + 1, 150)],
        path(star(8, 50), "none", light(LAPIS, 0.25), 3),
    )
    radius = min(width, height) * 0.3
    corners = [(x * (width / 2 - 90), y * (height / 2 - 90)) for x in (-1, 1) for y in (-1, 1)]
    return (
        box(0, 0, width, height, 0, linear(LAPIS, NIGHT))
        + tiles
        + box(0, 0, width - 40, height - 40, 24, "none", GOLD, 6)
        + path(star(8, radius), lit(TURQUOISE), GILT, 6)
        + circle(0, 0, radius * 0.66, NIGHT, GOLD, 4)
        + at(0, 0, _megaphone(), scale=radius / 100)
        + scatter(corners, rosette(48, GILT, TURQUOISE))
        + twinkle(-radius * 1.3, -radius * 0.7, 20)
        + twinkle(radius * 1.25, radius * 0.6, 16, WHITE)
    )


def pictures():
    yield "ads/banner-icon", document(200, 200, _icon())
    yield "ads/banner-landscape", document(1200, 628, _picture(1200, 628))
    yield "ads/banner-portrait", document(628, 1200, _picture(628, 1200))
