"""The main menu's courtyard, and the small pictures of its dialogs."""

import math
import random

from motifs import GILT, GOLD, IVORY, twinkle
from svg import at, box, circle, document, ellipse, line, linear, mirrored, path, radial, scatter, star

TURQUOISE = "#2EC4B6"
LAMPLIGHT = "#FFD67A"
ARCH_HEIGHT = 2240

# The right half of the arch's band, from the jamb to the apex, with y measured from the top of the picture.
CURVES = [((472, 520), (472, 330), (400, 262), (250, 190)), ((250, 190), (150, 142), (50, 112), (0, 62))]


def _arch_outline():
    right = "".join("C" + " ".join(f"{x} {y}" for x, y in curve[1:]) for curve in CURVES)
    left = "".join("C" + " ".join(f"{-x} {y}" for x, y in curve[2::-1]) for curve in CURVES[::-1])
    return f"M472 {ARCH_HEIGHT}V520{right}{left}V{ARCH_HEIGHT}"


def _along_band(step):
    """Points an equal way apart on the right half, from the apex down."""
    points = [
        [sum(math.comb(3, k) * t**k * (1 - t) ** (3 - k) * curve[k][axis] for k in range(4)) for axis in (0, 1)]
        for curve in CURVES[::-1]
        for t in (1 - i / 400 for i in range(401))
    ] + [(472, y) for y in range(520, ARCH_HEIGHT)]
    found = [(0.0, 62.0)]
    for x, y in points:
        if math.dist((x, y), found[-1]) >= step:
            found.append((float(x), float(y)))
    return found


def _lantern():
    return (
        circle(0, 44, 120, radial(LAMPLIGHT, LAMPLIGHT, LAMPLIGHT, opacities=[0.5, 0.12, 0]))
        + line("M0-90V-8", GOLD, 3)
        + path("M-24 18L-30 48L-18 78H18L30 48L24 18Z", linear("#FFF3C4", "#F6A93B"), "#B9801F", 3)
        + line("M-9 18L-11 48L-7 78M9 18L11 48L7 78", "#B9801F", 2.5)
        + path("M-28 19Q-22 2-6-4L0-16L6-4Q22 2 28 19ZM-21 77H21Q14 90 4 92L0 104L-4 92Q-14 90-21 77Z", GILT)
    )


def _arch():
    outline = _arch_outline()
    dice = random.Random(8)
    sky = [(dice.randint(-420, 420), dice.randint(160, 1150), round(dice.uniform(0.4, 1.1), 1)) for _ in range(110)]
    sky = [place for place in sky if place[1] > 150 + abs(place[0]) * 0.62]
    tiles = _along_band(32)
    return at(
        0,
        -ARCH_HEIGHT / 2,
        path(outline, linear("#060F26", "#102E5C", "#1D6285", "#2A8C9A", "#2A8C9A")),
        at(0, 0, scatter(sky, circle(0, 0, 2.6, IVORY)), opacity=0.7),
        *(twinkle(x, y, r, "#FFF1C2") for x, y, r in [(-350, 430, 15), (372, 640, 12), (-378, 700, 10), (120, 215, 9)]),
        at(335, 415, path("M8-40A41 41 0 1 0 39 14A33 33 0 0 1 8-40Z", "#FFF1C2"), scale=0.8),
        line(outline, "#030914", 92, stroke_opacity=0.35),
        line(outline, GOLD, 68),
        line(outline, "#0A1C3C", 60),
        line(outline, "#17427C", 52),
        mirrored(
            scatter(tiles[::2], path(star(8, 22), TURQUOISE), path(star(8, 13), "#0A1C3C"), circle(0, 0, 6, GOLD)),
            scatter(tiles[1::2], path(star(4, 7, 0.6), IVORY)),
            at(462, 84, _lantern()),
        ),
    )


def _dome(x, y, scale, fill, wall):
    return at(
        x,
        y,
        line("M0-150V-182", GOLD, 4) + circle(0, -166, 6, GOLD),
        box(0, 90, 124, 200, 0, wall),
        path("M-62 0C-98-62-36-112 0-152C36-112 98-62 62 0Z", fill),
        line("M-70-34Q0-16 70-34M-54-78Q0-62 54-78", GOLD, 2.5, stroke_opacity=0.55),
        box(0, 3, 132, 8, 3, "#B98D33"),
        scatter([(offset, 42) for offset in (-38, 0, 38)], _window()),
        scale=scale,
    )


def _window():
    return path("M-8 15V-5Q-8-11 0-17Q8-11 8-5V15Z", LAMPLIGHT)


def _minaret(x, top, wall):
    return at(
        x,
        top,
        path(f"M-11 40H11L16 {-top}H-16Z", wall),
        path("M-21 62H21L12 82H-12Z", wall) + box(0, 60, 46, 6, 2, "#B98D33"),
        path("M-13 32C-20 16-6 8 0-4C6 8 20 16 13 32Z", "#2AA9A5"),
        box(0, 45, 9, 17, 4, LAMPLIGHT),
    )


def _city():
    """The shore is 500 below the top; the pool fills the rest."""
    far, near = "#0E3159", "#0B2245"
    dome = linear("#4FD8C8", "#177C88")
    ripples = "".join(f"M{x - w} {y}h{2 * w}" for x in (-350, -120, 120, 350) for y, w in ((16, 34), (34, 22), (54, 12)))
    return at(
        0,
        -200,
        path("M-440-150L-330-215L-230-160L-120-195L0-130L130-205L240-150L350-220L440-165V0H-440Z", far, opacity=0.75),
        mirrored(_minaret(408, -350, near), _dome(318, -138, 0.72, dome, near), _minaret(226, -205, near)),
        path("M-440-62H440V2H-440Z", near),
        scatter([(x, -28, 0.9) for x in range(-400, 401, 50)], _window()),
        box(0, 450, 880, 900, 0, linear("#12466B", "#0A2142", "#07142B", "#07142B")),
        line(ripples, LAMPLIGHT, 3, stroke_opacity=0.3),
        box(0, 0, 880, 4, 0, "#B98D33"),
    )


def _coins():
    edge = "#A8721B"
    chip = path("M-40 0V13A40 15 0 0 0 40 13V0Z", "#DDA030", edge, 2) + ellipse(0, 0, 40, 15, "#FCE28F", edge, 2)
    stacks = [(0, 40, 8), (-52, 66, 5), (54, 66, 3)]
    face = circle(0, 0, 38, GILT, edge, 3) + path(star(8, 26), "#FFF1C2", edge, 2) + circle(0, 0, 9, GOLD, edge, 2)
    return (
        scatter([(x, y - 14 * i) for x, y, count in stacks for i in range(count)], chip)
        + at(8, 58, face)
        + twinkle(66, -30, 18)
        + twinkle(-68, -44, 12)
    )


def _die(pips):
    """A die face about its centre, 80 wide, with pips at the given places of a three-by-three grid."""
    face = box(0, 0, 80, 80, 16, IVORY, "#B9A98A", 3)
    return face + scatter([((col - 1) * 24, (row - 1) * 24) for col, row in pips], circle(0, 0, 8, "#243447"))


def _promotion():
    """The icon of our other game: two dice on a turquoise tile."""
    tile = box(0, 0, 200, 200, 44, linear("#62E3D5", TURQUOISE, "#1A8F86"), IVORY, 6)
    shine = path("M-88-60Q-80-92-48-92H48Q80-92 88-60Z", "#FFFFFF", opacity="0.18")
    return (
        tile
        + shine
        + at(-34, 20, _die([(0, 0), (1, 1), (2, 2)]), turn=-12)
        + at(40, -22, _die([(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)]), turn=14)
        + twinkle(70, 62, 14)
    )


def pictures():
    yield "menu/arch", document(1080, ARCH_HEIGHT, _arch())
    yield "menu/city", document(880, 1400, _city())
    yield "menu/coins", document(200, 200, _coins())
    yield "menu/promotion", document(220, 220, _promotion())
    arrow = path("M-97 0L-17-62V-27H96L74 0L96 27H-17V62Z", linear("#62E3D5", "#1FA99E"), IVORY, 8)
    yield "menu/arrow", document(210, 140, arrow)
