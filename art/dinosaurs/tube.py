"""A curved, swelling and tapering form: a spine, a limb, a horn, a brush stroke."""

import math

from kit.drawing import polygon


def _spread(start, end, count):
    return [start + (end - start) * i / count for i in range(count + 1)]


class Tube:
    """Runs smoothly through (x, y, radius) nodes.

    A place on it is (u, v): u counts nodes, and v goes across from -1 to 1, which is from the top
    to the bottom of a tube that runs to the right.
    """

    def __init__(self, *nodes):
        self.nodes, self.end = nodes, len(nodes) - 1
        before = tuple(2 * a - b for a, b in zip(nodes[0], nodes[1]))
        after = tuple(2 * a - b for a, b in zip(nodes[-1], nodes[-2]))
        self._padded = (before, *nodes, after)

    def node(self, u):
        """The centre and radius at u; beyond its ends the tube runs straight on."""
        i = min(max(math.floor(u), 0), self.end - 1)
        t, spans = u - i, list(zip(*self._padded[i : i + 4]))
        if not 0 <= t <= 1:
            return [b + (c - b) * t for _, b, c, _ in spans]
        return [
            b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2 for a, b, c, d in spans
        ]

    def _frame(self, u):
        """The heading at u, and the angle from it at which the surface touches the node's circle."""
        dx, dy, dr = (b - a for a, b in zip(self.node(u - 0.01), self.node(u + 0.01)))
        return math.atan2(dy, dx), math.acos(max(-0.9, min(0.9, -dr / math.hypot(dx, dy))))

    def heading(self, u):
        return math.degrees(self._frame(u)[0])

    def at(self, u, v=0):
        (x, y, radius), (heading, touch) = self.node(u), self._frame(u)
        along, across = radius * math.cos(touch) * min(v * v, 1), radius * math.sin(touch) * v
        return (
            x + along * math.cos(heading) - across * math.sin(heading),
            y + along * math.sin(heading) + across * math.cos(heading),
        )

    def side(self, v, start, end):
        return [self.at(u, v) for u in _spread(start, end, math.ceil(abs(end - start) * 10))]

    def band(self, v0, v1):
        """A lengthwise stripe, long enough to cover the rounded ends."""
        return polygon(*self.side(v0, -1, self.end + 1), *self.side(v1, self.end + 1, -1))

    def outline(self, start=0, end=None, cut=False):
        """The stretch between two places, rounded at both, or `cut` square at its end."""
        end = self.end if end is None else end
        tip = [] if cut else self._cap(end, False)
        return polygon(*self.side(-1, start, end), *tip, *self.side(1, end, start), *self._cap(start, True))

    def open_outline(self, start, end, inked_start):
        """The line around a stretch, left open at its end, and at its start unless that is inked."""
        def through(points):
            return polygon(*points)[:-1]

        if inked_start:
            return through(self.side(1, end, start) + self._cap(start, True) + self.side(-1, start, end))
        return through(self.side(1, start, end)) + through(self.side(-1, start, end))

    def _cap(self, u, backward):
        (x, y, radius), (heading, touch) = self.node(u), self._frame(u)
        turns = _spread(touch, 2 * math.pi - touch, 16) if backward else _spread(-touch, touch, 16)
        return [(x + radius * math.cos(heading + turn), y + radius * math.sin(heading + turn)) for turn in turns]


def stroke(width, *points):
    """A brush stroke through three or more points, pointed at both ends."""
    last = len(points) - 1
    swell = (0.15 + width / 2 * math.sin(math.pi * i / last) for i in range(last + 1))
    return Tube(*((x, y, radius) for (x, y), radius in zip(points, swell))).outline()


def spike(width, root, middle, tip):
    """A horn, tooth or claw."""
    return Tube((*root, width / 2), (*middle, width * 0.36), (*tip, 0.2)).outline()
