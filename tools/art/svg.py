"""Shapes as strings of SVG Tiny 1.2, all that Qt draws: no clipping, masks, filters or text."""

import math
import re
import zlib

# Gradients and reused shapes by a hash of their content; a document takes those that it refers to.
_definitions = {}


def _text(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    listed = "".join(
        f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items() if value is not None
    )
    return f"<{tag}{listed}>{''.join(children)}</{tag}>" if children else f"<{tag}{listed}/>"


def _define(tag, *children, **attributes):
    name = f"d{zlib.crc32(element(tag, *children, **attributes).encode()):x}"
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return name


def _collect(markup, found):
    for name in re.findall(r"#(d[0-9a-f]+)", markup):
        if name in _definitions and name not in found:
            _collect(_definitions[name], found)
            found[name] = _definitions[name]
    return found


def document(width, height, *children):
    """A whole file, with the origin in the middle of the picture."""
    body = at(width / 2, height / 2, *children, stroke_linecap="round", stroke_linejoin="round")
    used = _collect(body, {}).values()
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        + (element("defs", *used) + "\n" if used else "")
        + body
        + "\n</svg>\n"
    )


def mix(colour, other, share):
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex().upper()


def light(colour, share=0.3):
    return mix(colour, "#FFFFFF", share)


def dark(colour, share=0.3):
    return mix(colour, "#140A1E", share)


def _stops(colours, opacities):
    return [
        element("stop", offset=i / (len(colours) - 1), stop_color=colour, stop_opacity=opacities and opacities[i])
        for i, colour in enumerate(colours)
    ]


def linear(*colours):
    """A paint that runs from top to bottom."""
    return f"url(#{_define('linearGradient', *_stops(colours, None), x1=0, y1=0, x2=0, y2=1)})"


def radial(*colours, opacities=None):
    return f"url(#{_define('radialGradient', *_stops(colours, opacities), cx=0.5, cy=0.5, r=0.5)})"


def lit(colour):
    """The colour as a body lit from above shows it."""
    return linear(light(colour, 0.22), colour, dark(colour, 0.2))


def path(d, fill, stroke=None, width=None, **more):
    return element("path", d=d, fill=fill, stroke=stroke, stroke_width=width, **more)


def line(d, colour, width, **more):
    return path(d, "none", colour, width, **more)


def circle(x, y, r, fill, stroke=None, width=None, **more):
    return element("circle", cx=x or None, cy=y or None, r=r, fill=fill, stroke=stroke, stroke_width=width, **more)


def ellipse(x, y, rx, ry, fill, stroke=None, width=None, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=width, **more)


def box(x, y, w, h, radius, fill, stroke=None, width=None, **more):
    """A rounded rectangle about its centre."""
    return element(
        "rect",
        x=x - w / 2,
        y=y - h / 2,
        width=w,
        height=h,
        rx=radius or None,
        fill=fill,
        stroke=stroke,
        stroke_width=width,
        **more,
    )


def _transform(x=0, y=0, scale=1, turn=0):
    steps = [
        (x or y) and f"translate({_text(x)} {_text(y)})",
        turn and f"rotate({_text(turn)})",
        scale != 1 and f"scale({_text(scale)})",
    ]
    return " ".join(filter(None, steps)) or None


def at(x, y, *children, scale=1, turn=0, **more):
    return element("g", *children, transform=_transform(x, y, scale, turn), **more)


def _copies(children, transforms):
    link = {"xlink:href": "#" + _define("g", *children)}
    return "".join(element("use", transform=transform, **link) for transform in transforms)


def scatter(places, *children):
    """Copies at each (x, y[, scale[, turn]])."""
    return _copies(children, [_transform(*place) for place in places])


def mirrored(*children):
    return _copies(children, [None, "scale(-1 1)"])


def around(count, *children):
    return scatter([(0, 0, 1, 360 * i / count) for i in range(count)], *children)


def _polar(radius, turns):
    return f"{radius * math.sin(turns * math.tau):.1f} {-radius * math.cos(turns * math.tau):.1f}"


def star(points, radius, depth=0.765):
    """Path data; the default depth makes eight points the star of two crossed squares."""
    return "M" + " ".join(_polar(radius * (depth if i % 2 else 1), i / points / 2) for i in range(2 * points)) + "Z"


def scallop(lobes, radius, bulge=1.25):
    """Path data of a disc with a lobed edge."""
    arcs = (f"Q{_polar(radius * bulge, (i + 0.5) / lobes)} {_polar(radius, (i + 1) / lobes)}" for i in range(lobes))
    return f"M{_polar(radius, 0)}{''.join(arcs)}Z"
