"""Everything that grows."""

import math

from kit.drawing import blob, ellipse, polygon, star
from kit.palette import BONE, BRASS, DARK_WOOD, GREEN, INK, ORANGE, RED, TEAL, WOOD, mix
from places.canvas import DEEP_LEAF, DRY_LEAF, LEAF, OLD_WOOD, SHADOW, limb, normals, spline, steps, trail

BARK = DARK_WOOD.toward(WOOD.base, 0.45)
CACTUS = GREEN.toward(TEAL.base, 0.45)


def _ink(material):
    return mix(material.shade, INK, 0.65)


def _arc(angle, length, droop):
    """The spine of a leaf that sets out `angle` degrees from upright and bends under its weight."""
    dx, dy = math.sin(math.radians(angle)) * length, -math.cos(math.radians(angle)) * length
    return [(dx * t, dy * t + droop * length * t**2.4) for t in steps(0, 1, 0.05)]


def frond(c, angle, length, width, material=LEAF, droop=0.35, cut=0.55):
    """One leaf. `cut` is how deeply its edge is feathered, from 0 for a smooth blade."""
    spine, sides = _arc(angle, length, droop), ([], [])
    for i, ((x, y), (nx, ny)) in enumerate(zip(spine, normals(spine))):
        reach = width / 2 * math.sin(math.pi * (i / 20) ** 0.85) * (1 - cut * (i % 2 == 0))
        sweep = reach * cut * 1.3 * (i % 2)
        for side, sign in zip(sides, (1, -1)):
            side.append((x + sign * nx * reach - ny * sweep, y + sign * ny * reach + nx * sweep))
    outline = polygon(*sides[0], *reversed(sides[1]))
    c.line(outline, _ink(material), 3.2)
    c.fill(outline, material.base)
    c.fill(polygon(*spine, *reversed(sides[angle > 0])), mix(material.base, material.shade, 0.65))
    c.line(trail(spine[:-2]), material.light, 1.4)


def _rosette(c, angles, length, width, material, **leaf):
    for i, angle in enumerate(sorted(angles, key=abs)):
        tone = material.toward(material.shade, 0.45) if i % 3 == 0 else material
        frond(c, angle + c.roll(7), length * c.roll(0.85, 1.1), width, tone, **leaf)


def fern(c, material=LEAF):
    _rosette(c, (-62, -42, -22, -4, 16, 38, 60), 80, 22, material)


def broadleaf(c, material=LEAF):
    _rosette(c, (-50, -28, -8, 12, 32, 54), 112, 36, material, droop=0.28, cut=0.06)


def agave(c):
    _rosette(c, (-72, -52, -33, -14, 4, 22, 42, 66), 54, 13, TEAL.toward(DRY_LEAF.base, 0.35), droop=0, cut=0)


def grass(c, material=LEAF):
    points = [(-13, 1)]
    for x in (-11, -5, 0, 6, 11):
        points += [(x * 1.7 + c.roll(3), -c.roll(15, 27) + abs(x) * 0.7), (x + 3, -5)]
    c.shape(c.hewn(*points, (13, 1), wobble=1), material, 1.4, 4, 0, _ink(material))


def flowers(c, material=RED):
    for x in (-13, 1, 14):
        top = -c.roll(22, 42)
        c.line(f"M{x / 3},0Q{x / 2},{top / 2} {x},{top}", DEEP_LEAF.shade, 2)
        c.shape(c.puff(x, top, 5.5, 5, 6), material, 1.3, 2, 1)
        c.fill(ellipse(x, top, 2.2), BRASS.light)
    c.put(grass, 0, scale=0.8)


def mushrooms(c, material=ORANGE):
    for x, height, radius in ((0, 34, 22), (22, 17, 13), (-18, 12, 9)):
        c.shape(limb((x, 0, radius * 0.6), (x + 2, -height / 2, radius * 0.4), (x, -height, 7)), BONE, 1.8, 3, 0)
        with c.group(x, -height, radius / 20, c.roll(12)):
            with c.solid("M-20,2C-19,-20 19,-20 20,2Q0,8 -20,2Z", material):
                c.fill(ellipse(-8, -6, 4, 3) + ellipse(6, -9, 3, 2) + ellipse(11, -1, 3, 2.4), BONE.base)


def foliage(c, rx=60, ry=38, material=LEAF):
    """A mass of leaves, centred on the origin."""
    with c.solid(c.puff(0, 0, rx, ry), material, 2, ry * 0.42, 0, _ink(material)):
        c.fill(c.puff(-rx * 0.2, -ry * 0.5, rx * 0.66, ry * 0.5, 17), mix(material.base, material.light, 0.6))
        for _ in range(int(rx * ry / 300)):
            x, y = c.roll(rx * 0.8), c.roll(ry * 0.7)
            c.line(f"M{x},{y}q3,6 8,1q4,5 8,-1", material.shade if y < ry * 0.3 else material.base, 1.6)


def bush(c, material=LEAF):
    c.put(foliage, c.roll(14), -42, rx=44, ry=32, material=material.toward(material.shade, 0.4))
    c.put(foliage, -34, -18, rx=36, ry=24, material=material)
    c.put(foliage, 28, -16, rx=42, ry=23, material=material)


def crown(c, material=LEAF):
    """A treetop about 360 wide, centred on the origin."""
    dark = material.toward(DEEP_LEAF.shade, 0.5)
    for x, y, rx, tone in (
        (-62, 26, 78, dark), (78, 24, 74, dark), (0, -44, 92, material), (-104, -6, 68, material),
        (106, -10, 66, material), (4, 8, 70, material),
    ):
        c.put(foliage, x + c.roll(12), y + c.roll(9), rx=rx, ry=rx * 0.54, material=tone)


def _timber(c, limbs, material):
    """Trunk, roots and boughs as one body, with bark running along each."""
    for joints in limbs:
        c.line(limb(*joints), INK, 4.4)
    for joints in limbs:
        with c.solid(limb(*joints), material, 0, joints[1][2] * 0.36, 4):
            samples = spline(joints)
            for _ in range(int(joints[0][2] / 4)):
                start, across = c.dice.randrange(len(samples) - 3), c.roll(0.4)
                c.groove(trail([(x + w * across, y) for x, y, w in samples[start : start + 4]]), material)


def tree(c, material=LEAF):
    lean = c.roll(18)
    _timber(c, (
        ((lean, -120, 20), (-44, -180, 15), (-84, -240, 9)), ((lean, -140, 20), (50, -186, 14), (80, -246, 8)),
        ((0, 4, 66), (2, -30, 40), (lean, -130, 32), (0, -250, 20)),
    ), BARK)
    c.put(crown, 0, -272, material=material)


def giant_tree(c, material=BARK):
    """A buttressed trunk that runs out of the top of the map."""
    lean = c.roll(30)
    _timber(c, (
        ((lean, -290, 44), (lean - 80, -370, 30), (lean - 190, -430, 16)),
        ((lean, -330, 40), (lean + 90, -400, 28), (lean + 170, -470, 16)),
        ((-14, -120, 30), (-52, -40, 36), (-92, -8, 22), (-132, 4, 4)),
        ((14, -130, 30), (50, -46, 38), (96, -10, 22), (140, 4, 4)),
        ((0, 6, 124), (0, -70, 96), (lean * 0.7, -220, 80), (lean, -370, 76), (0, -560, 70)),
    ), material)
    creeper = [(lean * min(1, -y / 320) + 36 * (-1) ** i, y) for i, y in enumerate(steps(-30, -430, 66))]
    _leafy(c, spline(creeper, 4), LEAF)


def dead_tree(c):
    _timber(c, (
        ((2, -80, 16), (-38, -116, 12), (-48, -160, 7), (-78, -184, 1)),
        ((-40, -120, 8), (-66, -126, 6), (-92, -120, 1)),
        ((8, -120, 14), (46, -146, 10), (62, -190, 6), (88, -204, 1)),
        ((0, 4, 50), (-4, -30, 28), (10, -110, 21), (-4, -180, 12), (12, -232, 1)),
    ), OLD_WOOD)


def palm(c, height=270, lean=40, material=LEAF):
    joints = ((0, 4, 32), (lean * 0.15, -height * 0.35, 21), (lean * 0.55, -height * 0.72, 17), (lean, -height, 15))
    with c.solid(limb(*joints), WOOD.toward(OLD_WOOD.light, 0.5), shade=7, light=3):
        for x, y, width in spline(joints):
            c.groove(f"M{x - width},{y - 3}q{width},10 {2 * width},0", WOOD)
    with c.group(lean, -height):
        _rosette(c, (-105, -76, -48, -20, 12, 42, 72, 102), 128, 36, material, droop=0.45)
        for x, y in ((-9, 8), (9, 9), (0, 16)):
            c.shape(ellipse(x, y, 8, 9), BARK)


def cycad(c):
    with c.solid(blob((-22, 3), (-27, -30), (-14, -64), (14, -64), (27, -30), (22, 3)), BARK, shade=9):
        for y in range(-80, 20, 13):
            c.groove(f"M-30,{y}l60,30M30,{y}l-60,30", BARK)
    with c.group(0, -58):
        _rosette(c, (-88, -62, -38, -12, 14, 40, 64, 90), 88, 22, LEAF, droop=0.25, cut=0.7)


def cactus(c):
    for path, width in (
        (f"M0,-62h-22q-16,0 -16,-18v{-c.roll(20, 48)}", 19), (f"M0,-84h20q16,0 16,-18v{-c.roll(16, 36)}", 18),
        ("M0,-10Q-3,-90 1,-162", 29),
    ):
        c.cord(path, CACTUS.shade, width)
        with c.group(-2, -1):
            c.line(path, CACTUS.base, width * 0.66)
        with c.group(-width / 4, -2):
            c.line(path, CACTUS.light, 2)
    for y in steps(-20, -160, 16):
        c.line(f"M{c.roll(12)},{y}m-3,-4l3,4l3,-4", BONE.base, 1.1)
    c.shape(star(4, -177, 9, 4.5, 6), RED, 1.4, 2, 1)
    c.put(grass, -6, 5, material=DRY_LEAF)


def _leafy(c, stem, material):
    c.line(trail(stem), _ink(material), 5)
    c.line(trail(stem), material.shade, 2.6)
    for i, (x, y) in enumerate(stem[1:]):
        with c.group(round(x, 1), round(y, 1), c.roll(0.8, 1.2), (-1) ** i * c.roll(30, 70)):
            c.shape("M0,0C-11,3 -7,14 0,20C7,14 11,3 0,0Z", c.vary(material), 1.3, 3, 0, _ink(material))


def vine(c, length=130, material=LEAF):
    """Hangs from the origin."""
    _leafy(c, spline([(c.roll(8), y) for y in steps(0, length, 46)], 3), material)


def liana(c, span=300, drop=80, material=LEAF):
    """Slung from the origin to a point `span` to the right."""
    _leafy(c, [(span * t, 4 * drop * t * (1 - t)) for t in steps(0, 1, 18 / span)], material)


def moss(c, width=60, material=LEAF):
    """A cushion that drips over a ledge at the origin."""
    drips = [(x, c.roll(9, 22) if i % 2 else 4) for i, x in enumerate(steps(width / 2, -width / 2, 8))]
    outline = blob((-width / 2, -3), (-width / 5, -8), (width / 4, -7), *drips)
    c.shape(outline, material, 1.5, 3, 3, _ink(material))


def footing(c, width=60):
    """The shadow that seats a thing on the ground."""
    c.fill(ellipse(width * 0.08, 2, width * 0.6, 6), SHADOW)
