"""The leaderboard's medals for the first three places."""

from motifs import IVORY
from svg import box, circle, document, linear, path, radial, star

# Face, rim and ribbon of each place.
METALS = {
    1: ("#FFE9A0", "#E2A92C", "#B07A17"),
    2: ("#F4F7FB", "#B9C4D3", "#7D8BA0"),
    3: ("#F7C9A0", "#C8773C", "#8E4E22"),
}


def _medal(face, rim, deep):
    ribbon = path("M-34-56L-12 0H12L34-56H14L0-22L-14-56Z", linear("#2EC4B6", "#16345E"), deep, 2)
    return (
        ribbon
        + circle(0, 18, 40, radial(face, rim), deep, 4)
        + circle(0, 18, 31, "none", IVORY, 2, opacity="0.6")
        + path(star(8, 12), IVORY, opacity="0.35", transform="translate(-22 -2)")
        + box(0, -54, 72, 10, 5, rim, deep, 2)
    )


def pictures():
    for place, (face, rim, deep) in METALS.items():
        yield f"leaderboard/medal-{place}", document(120, 120, _medal(face, rim, deep))
