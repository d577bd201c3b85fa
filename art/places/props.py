"""What people leave lying about, in any of the places."""

import math

from kit.drawing import blob, box, ellipse, polygon
from kit.palette import BONE, BRASS, DARK_WOOD, INK, IRON, KHAKI, ORANGE, RED, STONE, TEAL, WOOD, mix
from places.canvas import CLAY, OLD_WOOD, SHADOW, STRAW, WORDS, sag, steps, tint, trail
from places.plants import footing
from places.surfaces import beam, boards, lashing, lettering, rivets


def barrel(c, material=WOOD):
    footing(c, 54)
    with c.solid("M-21,0Q-33,-33 -21,-66H21Q33,-33 21,0Q0,5 -21,0Z", material, shade=12, light=4):
        for x in (-13, -4, 5, 14):
            c.groove(f"M{x},2Q{x * 1.6},-33 {x},-66", material)
        for y in (-18, -53):
            c.shape(f"M-32,{y}q32,7 64,0v7q-32,7 -64,0Z", IRON, 1.4, 2, 1.5)
    c.shape(ellipse(0, -66, 21, 4.5), material, shade=-3, light=0)


def crate(c, material=WOOD, stencil=None):
    footing(c, 62)
    with c.solid(c.slab(-29, -56, 58, 56), material):
        boards(c, -30, -58, 60, 60, material.toward(material.shade, 0.4), 15)
    if stencil:
        lettering(c, stencil, -21, 19)
    else:
        beam(c, -24, -6, 24, -50, 9, material)
    for ends in ((-25, 0, -25, -56), (25, 0, 25, -56), (-30, -52, 30, -52), (-30, -4, 30, -4)):
        beam(c, *ends, 9, material, nails=ends[1] == ends[3])


def sack(c):
    footing(c, 48)
    c.shape("M-6,-46l-9,-14l10,3l6,-6l5,7l9,-2l-8,12Z", KHAKI, shade=3)
    with c.solid(blob((-22, 0), (-25, -22), (-7, -47), (7, -47), (24, -24), (23, 0), (0, 3)), KHAKI, shade=9):
        c.groove("M-4,-44l-6,14M4,-44l4,11", KHAKI)
        c.shape(c.slab(-10, -22, 15, 13), CLAY, 1.2, 0, 0)
    c.cord("M-8,-46h16", WOOD.base, 2.5)


def stores(c):
    """A stack of supplies."""
    c.put(crate, 0)
    c.put(crate, 8, -56, 0.8, c.roll(4), material=OLD_WOOD)
    c.put(barrel, 58, 1)
    c.put(sack, -42, 4)


def pot(c, material=CLAY):
    footing(c, 44)
    with c.solid("M-13,0C-36,-20 -28,-42 -11,-47L-15,-57H15L11,-47C28,-42 36,-20 13,0Z", material, shade=9, light=3):
        c.line(trail([(x, -26 + 4 * (-1) ** i) for i, x in enumerate(steps(-30, 30, 6))]), BONE.base, 2)
        c.groove("M-30,-37q30,6 60,0M-30,-17q30,6 60,0", material)
    c.shape(box(-17, -61, 34, 7, 3), material, shade=2)


def wheel(c, radius=36, material=WOOD):
    """Centred on the origin."""
    for spoke in range(5):
        dx, dy = (radius * turn(spoke * math.pi / 5 + 0.2) for turn in (math.cos, math.sin))
        c.cord(f"M{dx:.1f},{dy:.1f}L{-dx:.1f},{-dy:.1f}", material.base, 3)
    c.cord(ellipse(0, 0, radius), material.shade, 7)
    c.line(ellipse(-0.5, -0.8, radius - 1), material.light, 2.4)
    c.shape(ellipse(0, 0, radius * 0.22), IRON, shade=2)


def glow(c, radius=46):
    for share in (1, 0.68):
        c.fill(ellipse(0, 0, radius * share), tint(BRASS.light, 0.16))


def lantern(c, lit=True):
    """Hangs from the origin."""
    if lit:
        c.put(glow, 0, 28, radius=36)
    c.line("M0,0v8" + ellipse(0, 9, 3.5), INK, 2)
    c.shape("M-9,19h18l3,12l-4,10h-16l-4,-10Z", BRASS.toward(BONE.light, 0.3) if lit else IRON, 2, 3, 2)
    if lit:
        c.fill("M0,23q8,11 0,15q-8,-4 0,-15Z", BONE.light)
    c.shape("M-13,20l9,-8h8l9,8Z" + box(-10, 40, 20, 5, 1), IRON, 1.8, 1.5, 1.5)


def lamp_post(c):
    footing(c, 30)
    beam(c, 2, -160, 34, -192, 7, DARK_WOOD)
    beam(c, 0, 2, 2, -212, 13, DARK_WOOD)
    beam(c, -12, -194, 58, -197, 10, DARK_WOOD, nails=True)
    c.put(lantern, 47, -192)


def flame(c):
    c.put(glow, 0, -20)
    c.shape("M0,2C-22,0 -20,-20 -13,-32Q-10,-24 -6,-24Q-9,-42 5,-56Q4,-40 13,-30L17,-37C24,-16 20,1 0,2Z",
            ORANGE, 1.8, 3, 0, RED.shade)
    c.fill("M0,0C-12,-2 -10,-14 -5,-19L-2,-14L3,-30C6,-18 16,-4 0,0Z", BRASS.light)


def torch(c):
    beam(c, 0, 2, 0, -140, 9, DARK_WOOD)
    c.put(flame, 0, -152, 0.75)
    with c.solid("M-15,-155h30l-9,26h-12Z", STRAW):
        c.groove("M-9,-155l11,26M9,-155l-11,26M-14,-147h28", STRAW)


def fence(c, length=260, material=OLD_WOOD):
    """Pickets from the origin to the right, some of them snapped or gone."""
    for y in (-22, -56):
        beam(c, -8, y, length + 8, y + c.roll(4), 8, material.toward(material.shade, 0.5))
    for x in steps(0, length, 23):
        fate = c.roll(0, 1)
        if fate < 0.1:
            continue
        tip = ((-8, -38), (-3, -31), (0, -46), (4, -35), (8, -41)) if fate < 0.25 else ((-8, -72), (0, -84), (8, -72))
        with c.group(x, 2, c.roll(0.94, 1.06), c.roll(4)):
            c.shape(c.hewn((-8, 0), *tip, (8, 0), wobble=1), c.vary(material), 2)
            c.groove(f"M0,-23h.1M{c.roll(3)},-4v-12", material, 2)


def palisade(c, length=300, height=150, material=WOOD):
    """Sharpened logs from the origin to the right."""
    for x in steps(0, length, 25):
        top = -height * c.roll(0.88, 1.1)
        with c.group(x, 3, rotate=c.roll(2)):
            log = c.hewn((-13, 0), (-13, top + 28), (0, top), (13, top + 28), (13, 0))
            with c.solid(log, c.vary(material), shade=9, light=3):
                c.fill(f"M-15,{top - 2}h30v30l-8,5l-7,-5l-8,5l-7,-5Z", tint(STRAW.light, 0.65))
                c.groove(f"M{c.roll(6)},{top * c.roll(0.4, 0.7)}q3,16 0,40", material)
    beam(c, -16, -height * 0.5, length + 16, -height * 0.5 + c.roll(5), 11, DARK_WOOD)
    for x in steps(12, length - 12, 75):
        c.put(lashing, x, -height * 0.5, rotate=80)


def signpost(c, words):
    footing(c, 30)
    beam(c, 0, 2, 3, -128, 11, OLD_WOOD)
    with c.group(2, -100, rotate=c.roll(6)):
        board = c.hewn((-54, -19), (44, -19), (66, 0), (44, 19), (-54, 19), (-47, 6), (-55, 1), (-48, -8))
        with c.solid(board, WOOD):
            c.groove("M-50,-9h30M10,12h32", WOOD, 1.1)
        lettering(c, words, 8, 22, x=2)


def wanted_poster(c):
    """Centred on the origin."""
    c.shape("M-22,-29h44v48l-9,10h-35l2,-20l-3,-5Z", BONE, 1.6, 2, 0)
    c.text(WORDS["wanted"], 0, -15, 13, RED.shade)
    c.fill("M13,15Q16,-9 2,-9L-14,-6Q-18,-2 -15,2l3,3l2,-3l3,3l2,-3L0,5L-12,9Q-6,13 2,10L1,15Z", DARK_WOOD.base)
    c.fill(ellipse(3, -4, 1.7), BONE.base)
    c.line("M-14,20h26M-12,24h18", BONE.shade, 2)


def bunting(c, span=300, rise=0, materials=(RED, BONE, TEAL, BRASS)):
    """A string of pennants from the origin to the right."""
    points = sag(0, 0, span, -rise, span * 0.11, int(span / 27))
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        if c.roll(0, 1) > 0.12:
            flag = polygon((x0 + 3, y0), (x1 - 3, y1), ((x0 + x1) / 2 + c.roll(4), (y0 + y1) / 2 + 25))
            c.shape(flag, materials[i % len(materials)], 1.5, 3, 0)
    c.line(trail(points), INK, 1.8)


def banner(c, material=RED):
    """A ragged flag with the three-toed print, hanging from the origin."""
    with c.solid("M-27,0H27Q23,50 29,108L17,94L9,116L-2,96L-14,110L-19,92L-28,104Q-23,50 -27,0Z", material, shade=8):
        c.line("M-30,14h60", BRASS.base, 4)
        c.put(footprint, 0, 52, 0.75, -90, colour=BONE.base)
    beam(c, -36, 0, 36, 0, 7, DARK_WOOD)


def footprint(c, colour=SHADOW):
    """A dinosaur's, pointing right."""
    c.fill("M-24,0Q-24,-10 -10,-12Q2,-22 20,-24Q12,-13 2,-6Q18,-8 32,0Q18,8 2,6Q12,13 20,24Q2,22 -10,12Q-24,10 -24,0Z",
           colour)


def rock(c, material=STONE):
    """A faceted boulder about 90 wide."""
    footing(c, 90)
    peak, shoulder = (c.roll(-18, 0), -c.roll(48, 62)), (c.roll(18, 30), -c.roll(40, 52))
    left, knot = (-c.roll(32, 40), -c.roll(26, 38)), (c.roll(2, 14), -c.roll(24, 32))
    with c.solid(c.hewn((-46, 2), left, peak, shoulder, (44, -16), (46, 2)), material, shade=3):
        c.fill(polygon(left, peak, shoulder, knot, (-18, -24)), mix(material.base, material.light, 0.75))
        c.fill(polygon(shoulder, (60, -20), (50, 6), (16, 6), knot), material.shade)
        c.groove("M-20,2l4,-10l-4,-7m4,7l8,-3", material, 1.3)


def rocks(c, material=STONE):
    for x, y, scale in ((0, 0, 1), (52, 3, 0.55), (-44, 5, 0.38)):
        c.put(rock, x, y, scale, material=material)


def strongbox(c):
    footing(c, 64)
    with c.solid("M-32,0v-32q0,-18 14,-18h36q14,0 14,18v32Z", DARK_WOOD, shade=7):
        c.line("M-32,-29h64", INK, 2)
        for x in (-24, 16):
            c.shape(box(x, -54, 8, 58), BRASS, 1.4, 2, 1)
            rivets(c, ((x + 4, -10), (x + 4, -38)), BRASS)
    c.shape(box(-6, -35, 12, 15, 3), BRASS, 1.5, 2, 1)
