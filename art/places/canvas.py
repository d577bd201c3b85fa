"""The canvas that scenery is painted on, and the hand-drawn curves it is made of.

A set piece is a function of a canvas. It stands on (0, 0) and, as y runs down, rises into negative y.
"""

import math
import random
from contextlib import contextmanager

from kit.catalogue import CAPTIONS
from kit.drawing import Drawing, blob, polygon
from kit.palette import BRASS, GREEN, INK, RED, SAND, STONE, TEAL, WOOD, mix

WORDS = CAPTIONS["places"]

MAP_HEIGHT = 640
KERB = 128  # height on the map of the street's far edge, where the scenery stands
SKY = KERB - MAP_HEIGHT  # the top of the map, on a canvas

LEAF = GREEN.toward(TEAL.base, 0.15)
DEEP_LEAF = GREEN.toward("#17524c", 0.55)
DRY_LEAF = GREEN.toward(SAND.base, 0.5)
OLD_WOOD = WOOD.toward(STONE.base, 0.4)
STRAW = SAND.toward(BRASS.shade, 0.3)
CLAY = RED.toward(WOOD.light, 0.55)
GLOOM = "#2f2630"


def tint(colour, opacity):
    """A see-through colour. On a strip this wide it renders far faster than an element's opacity."""
    return f"{colour}{round(opacity * 255):02x}"


SHADOW = tint(INK, 0.22)


def steps(start, end, step):
    """Evenly spaced values from start to end, both included, about `step` apart."""
    count = max(1, round(abs(end - start) / step))
    return [start + (end - start) * i / count for i in range(count + 1)]


def spline(points, detail=6):
    """Samples a smooth open curve through points of any dimension."""
    padded, samples = [points[0], *points, points[-1]], []
    for corners in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / detail for i in range(detail)):
            samples.append([
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*corners)
            ])
    return [*samples, list(points[-1])]


def trail(points):
    """An open path through the points."""
    return polygon(*(p[:2] for p in points))[:-1]


def normals(samples):
    for before, after in zip([samples[0], *samples], [*samples[1:], samples[-1]]):
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        yield math.sin(angle), -math.cos(angle)


def limb(*joints):
    """The outline of a trunk, tusk or rib through (x, y, thickness) joints."""
    samples = spline(joints)
    ribs = [(x, y, nx * w / 2, ny * w / 2) for (x, y, w), (nx, ny) in zip(samples, normals(samples))]
    return polygon(*((x + u, y + v) for x, y, u, v in ribs), *((x - u, y - v) for x, y, u, v in reversed(ribs)))


def sag(x0, y0, x1, y1, drop, count=12):
    """Points along a slack rope."""
    shares = (i / count for i in range(count + 1))
    return [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * drop * t * (1 - t)) for t in shares]


class Canvas(Drawing):
    """A drawing with dice of its own, so that no two planks are alike and every build is."""

    def __init__(self, width, height=MAP_HEIGHT, origin=(0, -SKY), seed=0):
        super().__init__(width, height, origin)
        self.dice = random.Random(seed)

    def roll(self, low, high=None):
        """A number between the two, or within `low` of zero."""
        return round(self.dice.uniform(-low, low) if high is None else self.dice.uniform(low, high), 2)

    def put(self, piece, x, y=0, scale=1, rotate=0, mirror=False, **options):
        with self.group(x, y, scale, rotate, mirror):
            piece(self, **options)

    @contextmanager
    def own_dice(self, seed=0):
        """What is drawn in the block comes out the same anywhere, and changes nothing drawn after it."""
        shared, self.dice = self.dice, random.Random(seed)
        yield
        self.dice = shared

    def row(self, piece, *xs, y=0, **options):
        for x in xs:
            self.put(piece, x, y, **options)

    def scatter(self, piece, gap, y=(0, 0), scale=(0.8, 1.2), span=None, **options):
        """Strews a piece along the canvas, or a span of it, `gap` apart on average."""
        x, end = span or (0, self.width)
        x += self.roll(0, gap / 2)
        while x < end:
            self.put(piece, round(x), self.roll(*y), self.roll(*scale), **options)
            x += gap * self.roll(0.5, 1.5)

    def solid(self, path, material, outline=2.2, shade=4, light=2, ink=INK):
        return super().solid(path, material, outline, shade, light, ink)

    def shape(self, path, material, outline=2.2, shade=4, light=2, ink=INK):
        super().shape(path, material, outline, shade, light, ink)

    def cord(self, path, colour, width=3):
        """An inked rope, stem or rod."""
        self.line(path, INK, width + 3)
        self.line(path, colour, width)

    def vary(self, material, amount=0.3):
        """The material a little lighter or darker."""
        share = self.dice.choice((-1, -0.5, 0, 0, 0.5, 1)) * amount
        return material.toward(material.light if share > 0 else material.shade, abs(share))

    def hewn(self, *corners, wobble=1.5):
        """A polygon cut by hand: its corners stray and its edges bow."""
        points = [(x + self.roll(wobble), y + self.roll(wobble)) for x, y in corners]
        path = f"M{points[0][0]:.1f},{points[0][1]:.1f}"
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            path += f"Q{(x0 + x1) / 2 + self.roll(wobble):.1f},{(y0 + y1) / 2 + self.roll(wobble):.1f}"
            path += f" {x1:.1f},{y1:.1f}"
        return path + "Z"

    def slab(self, x, y, width, height, wobble=1.5):
        return self.hewn((x, y), (x + width, y), (x + width, y + height), (x, y + height), wobble=wobble)

    def cobble(self, x, y, width, height):
        """A block with chipped corners."""
        a, b, c, d = (self.roll(0.08, 0.26) * min(width, height) for _ in range(4))
        right, low = x + width, y + height
        return self.hewn(
            (x, y + a), (x + a, y), (right - b, y), (right, y + b),
            (right, low - c), (right - c, low), (x + d, low), (x, low - d), wobble=0.8,
        )

    def _ring(self, cx, cy, rx, ry, count, stray):
        for i in range(count):
            angle, reach = math.tau * (i + self.roll(0.25)) / count, 1 + self.roll(stray)
            yield cx + rx * reach * math.cos(angle), cy + ry * reach * math.sin(angle)

    def lump(self, cx, cy, rx, ry):
        """An uneven oval."""
        return blob(*self._ring(cx, cy, rx, ry, 8, 0.16))

    def puff(self, cx, cy, rx, ry, lobe=24):
        """A scalloped oval, for foliage and smoke."""
        points = list(self._ring(cx, cy, rx, ry, max(6, round(math.pi * (rx + ry) / lobe)), 0.07))
        path = f"M{points[0][0]:.1f},{points[0][1]:.1f}"
        for a, b in zip(points, points[1:] + points[:1]):
            radius = math.dist(a, b) * 0.6
            path += f"A{radius:.1f},{radius:.1f} 0 0 1 {b[0]:.1f},{b[1]:.1f}"
        return path + "Z"

    def groove(self, path, material, width=1.5):
        """Grain, a joint or a crack: a line a little darker than the material's shadow."""
        self.line(path, mix(material.shade, INK, 0.2), width)
