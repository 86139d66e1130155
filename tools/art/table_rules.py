"""Icons of a friend table's rules: card set, shuffle, speed, silence, privacy and VIP, and the closed eye of a live
table that nobody watches, drawn as the other icons are, white strokes on a 48-unit square that the controls tint."""

import math

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">\n'
STROKE = 'fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"'


def _icon(*paths, filled=()):
    body = "".join(f'<path d="{d}" fill="#fff"/>\n' for d in filled)
    body += "".join(f'<path d="{d}" {STROKE}/>\n' for d in paths)
    return HEAD + body + "</svg>\n"


def _gauge(needle_angle):
    """A speedometer whose needle points further right for a faster mode."""
    a = math.radians(needle_angle)
    x, y = 24 + 13 * math.cos(a), 30 - 13 * math.sin(a)
    return _icon("M7 34a17 17 0 1 1 34 0", f"M24 30L{x:.1f} {y:.1f}", filled=("M21 30a3 3 0 1 0 6 0a3 3 0 1 0 -6 0Z",))


def pictures():
    yield "icons/joker", _icon("M22 7l20 5l-7 30l-20-5ZM15 11L4 15l7 22", "M25 20l3 4l4-2l-2 6l-6-1Z")
    yield "icons/shuffle", _icon("M6 14h8c8 0 12 20 20 20h8M6 34h8c3 0 5-3 7-6M27 20c2-3 4-6 7-6h8M37 9l5 5l-5 5M37 29l5 5l-5 5")
    yield "icons/random", _icon("M6 17h30M30 11l6 6l-6 6M42 31h-30M18 25l-6 6l6 6")
    for level, angle in ((1, 150), (2, 90), (3, 30)):
        yield f"icons/speed_{level}", _gauge(angle)
    yield "icons/speak", _icon("M8 10h32q4 0 4 4v16q0 4 -4 4h-18l-9 7v-7h-5q-4 0 -4 -4v-16q0 -4 4 -4ZM14 22h20")
    yield "icons/silent", _icon("M8 10h32q4 0 4 4v16q0 4 -4 4h-18l-9 7v-7h-5q-4 0 -4 -4v-16q0 -4 4 -4ZM6 6l36 36")
    yield "icons/public", _icon("M4 24a20 20 0 1 0 40 0a20 20 0 1 0 -40 0ZM4 24h40M24 4c-10 10-10 30 0 40M24 4c10 10 10 30 0 40")
    yield "icons/private", _icon("M13 21h22q4 0 4 4v13q0 4 -4 4h-22q-4 0 -4 -4v-13q0 -4 4 -4ZM15 21v-6c0-12 18-12 18 0v6",
                                 filled=("M21 31a3 3 0 1 0 6 0a3 3 0 1 0 -6 0Z",))
    yield "icons/eye_off", _icon("M3 24C13 6 35 6 45 24C35 42 13 42 3 24ZM18 24a6 6 0 1 0 12 0a6 6 0 1 0 -12 0ZM8 40L40 8")
    yield "icons/vip", _icon("M6 16l9 8l9-14l9 14l9-8l-4 22h-28Z", "M10 42h28")
