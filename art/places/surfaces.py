"""Building materials: timber, masonry, roofing and the marks left on them."""

import math

from kit.drawing import box, ellipse, polygon
from kit.palette import BONE, DARK_WOOD, INK, IRON, STONE, WOOD, mix
from places.canvas import OLD_WOOD, SHADOW, STRAW, limb, steps, tint


def beam(c, x0, y0, x1, y1, thickness=12, material=WOOD, nails=False):
    """A length of timber between two points."""
    length, angle = math.hypot(x1 - x0, y1 - y0), math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(angle), math.sin(angle)

    def at(along, across):
        return round(x0 + ux * along - uy * across, 1), round(y0 + uy * along + ux * across, 1)

    half = thickness / 2
    outline = c.hewn(at(0, -half), at(length, -half), at(length, half), at(0, half), wobble=min(1.3, half / 4))
    with c.solid(outline, c.vary(material), shade=thickness * 0.3):
        for _ in range(int(length * thickness / 600)):
            start, across = c.roll(0, length * 0.85), c.roll(half * 0.5)
            c.groove(polygon(at(start, across), at(start + c.roll(14, 40), across + c.roll(1))), material, 1.1)
    if nails:
        for along in (7, length - 7):
            c.fill(ellipse(*at(along, 0), 1.7), INK)


def trestle(c, foot, head, height):
    """A tapering braced tower."""
    tiers = steps(0, 1, 80 / height)
    for low, high in zip(tiers, tiers[1:]):
        below, above = (foot + (head - foot) * t for t in (low, high))
        for side in (-1, 1):
            beam(c, side * below, -low * height, -side * above, -high * height, 6, DARK_WOOD.toward(WOOD.base, 0.4))
        beam(c, -above - 8, -high * height, above + 8, -high * height, 8, OLD_WOOD)
    for side in (-1, 1):
        beam(c, side * foot, 3, side * head, -height, 12, OLD_WOOD)


def boards(c, x, y, width, height, material=WOOD, size=22):
    """Upright planking over a rectangle; meant for the inside of a solid."""
    edges = steps(x, x + width, size)
    for left, right in zip(edges, edges[1:]):
        c.fill(box(left, y, right - left, height), c.vary(material, 0.36).base)
        c.line(f"M{left + 2.5},{y}v{height}", tint(material.light, 0.55), 2)
        c.groove(f"M{left},{y}q{c.roll(2)},{height / 2} 0,{height}", material, 1.8)
        for _ in range(int(height / 70)):
            gx, gy = c.roll(left + 6, right - 5), c.roll(y, y + height)
            c.line(f"M{gx},{gy}q{c.roll(3)},14 0,{c.roll(18, 40)}", material.shade, 1.1)
        if c.roll(0, 1) < 0.3:
            c.line(ellipse((left + right) / 2, c.roll(y, y + height), 2.5, 4.5), material.shade, 1.3)


def siding(c, x, y, width, height, material, size=19):
    """Lapped boards whose paint is coming off."""
    for top in steps(y, y + height, size):
        c.fill(box(x, top, width, size + 1), c.vary(material, 0.26).base)
        c.fill(box(x, top, width, 4), tint(material.shade, 0.6))
        c.groove(f"M{x},{top}q{width / 2},{c.roll(2.5)} {width},0", material)
        joint = c.roll(x, x + width)
        c.groove(f"M{joint},{top}v{size}m5,-7h.1m-10,0h.1", material)
        if c.roll(0, 1) < 0.6:
            c.fill(c.lump(c.roll(x, x + width), top + 11, c.roll(8, 24), 3.5), mix(material.base, WOOD.base, 0.6))


def masonry(c, x, y, width, height, material=STONE, size=(46, 26)):
    """Courses of uneven blocks."""
    c.fill(box(x, y, width, height), mix(material.shade, INK, 0.25))
    courses = steps(y, y + height, size[1])
    for top, bottom in zip(courses, courses[1:]):
        left = x - c.roll(0, size[0])
        while left < x + width:
            length = size[0] * c.roll(0.7, 1.4)
            c.shape(c.cobble(left + 1, top + 1, length - 2, bottom - top - 2), c.vary(material, 0.45), 0, 3.5, 2)
            if c.roll(0, 1) < 0.25:
                c.line(f"M{left + length / 2},{top + 1}l-3,6l5,4l-2,5", material.shade, 1.3)
            left += length


def shingles(c, x, y, width, height, material, size=24):
    """Rows of round-ended tiles, laid from the eaves up."""
    for row, top in enumerate(steps(y + height - size * 0.8, y - size, size * 0.66)):
        for left in steps(x - size + row % 2 * size / 2, x + width + row % 2 * size / 2, size):
            tile = box(left, top - 8, size, size + 8 + c.roll(2), size * 0.36)
            c.shape(tile, c.vary(material, 0.5), 1.5, 4, 0, mix(material.shade, INK, 0.5))


def thatch(c, top_width, width, height, material=STRAW, tiers=3):
    """A straw roof with its eaves on y = 0."""
    for tier in range(tiers):
        low, high = tier / tiers, min(1, (tier + 1.25) / tiers)
        lower, upper = ((width + (top_width - width) * share) / 2 for share in (low, high))
        fringe = [
            (x, -height * low + 12 * (1 - (x / lower) ** 2) + (c.roll(2, 9) if i % 2 else -3))
            for i, x in enumerate(steps(lower + 6, -lower - 6, 7))
        ]
        with c.solid(polygon((-upper, -height * high), (upper, -height * high), *fringe), material, shade=9):
            c.fill(box(-width, -height * high, 2 * width, height / tiers * 0.62), SHADOW if high < 1 else "none")
            for x in steps(-lower, lower, 8):
                straw = f"M{x},{-height * low + c.roll(-8, 6)}l{-x / lower * 11},{-c.roll(12, 22)}"
                c.line(straw, c.dice.choice((material.light, material.shade)), 1.5)


def lashing(c, width=14):
    """Turns of rope around a joint."""
    for y in (-4, 0, 4):
        c.cord(f"M{-width / 2},{y + 1.5}L{width / 2},{y - 1.5}", STRAW.light, 2.2)


def claw_marks(c):
    """Three gashes, about 60 long."""
    for x, length in ((-15, 48), (0, 62), (15, 50)):
        gash = limb((x + 12, -length / 2, 0), (x + 3, -4, 7), (x - 12, length / 2, 0))
        c.line(gash, tint(BONE.light, 0.4), 3)
        c.fill(gash, DARK_WOOD.shade)


def crack(c, length=50, colour=tint(INK, 0.5)):
    x, path = 0, "M0,0"
    for i, y in enumerate(steps(9, length, 10)):
        x += c.roll(8)
        path += f"L{x},{y}" + (f"l{c.roll(16)},8M{x},{y}" if i % 3 == 1 else "")
    c.line(path, colour, 1.6)


def rivets(c, points, material=IRON):
    for x, y in points:
        c.fill(ellipse(x, y, 2.6), mix(material.shade, INK, 0.4))
        c.fill(ellipse(x - 0.5, y - 0.6, 1.5), material.light)


def lettering(c, words, y, size, colour=BONE.light, x=0):
    """A sign-writer's words, shadowed instead of outlined so that they stay in the background."""
    c.text(words, x + 1, y + 1.5, size, tint(INK, 0.55))
    c.text(words, x, y, size, colour)


def signboard(c, words, width=120, size=26, material=DARK_WOOD, colour=BONE.base):
    """A painted board, centred on the origin."""
    half, height = width / 2, size * 1.55
    c.fill(box(-half + 3, -height / 2 + 5, width, height, 4), SHADOW)
    with c.solid(c.cobble(-half, -height / 2, width, height), material):
        c.line(box(-half + 5, -height / 2 + 5, width - 10, height - 10, 4), tint(colour, 0.45), 1.3)
    lettering(c, words, size * 0.36, size, colour)
