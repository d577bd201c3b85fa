"""Small emblems for buttons and signs. Each is about 60 across, with its origin in the middle."""

import math

from interface.widgets import centred, rivet
from kit.drawing import blob, box, ellipse, polygon
from kit.palette import BONE, BRASS, GREEN, INK, LEATHER, RED, SAND, STEEL, WHITE


def piping(d, path, material, width, outline=2.6):
    """A stroke with the look of a bent rod: inked, shaded below and lit above."""
    d.line(path, INK, width + 2 * outline)
    d.line(path, material.shade, width)
    for share, tone in ((0.72, material.base), (0.26, material.light)):
        lift = width * (1 - share) * 0.3
        with d.group(-lift * 0.8, -lift):
            d.line(path, tone, width * share)


def _piped(path, material, width):
    d = centred(64, 64)
    piping(d, path, material, width, 3.4)
    return d


def tick(material=GREEN):
    return _piped("M-19,2L-6,16L20,-17", material, 12)


def cross(material=BONE):
    return _piped("M-15,-15L15,15M15,-15L-15,15", material, 12)


def plus():
    return _piped("M-18,0H18M0,-18V18", BONE, 13)


def question_mark():
    return _piped("M-12,-11C-12,-27 14,-27 13,-11C12,-3 0,-3 0,6M0,23v0.1", BONE, 10)


def exclamation_mark():
    return _piped("M0,-21V3M0,22v0.1", BONE, 12)


def information():
    return _piped("M1,-22v0.1M-8,-4H1V21M-9,22H11", BONE, 10)


def pause_bars():
    return _piped("M-11,-16V16M11,-16V16", BONE, 12)


def arrowhead(material=BONE):
    """A knapped point, aiming right."""
    d = centred(64, 64)
    outline = "M29,0Q17,-17 -2,-28Q-6,-29 -5,-24L-3,-11H-25Q-28,0 -25,11H-3L-5,24Q-6,29 -2,28Q17,17 29,0Z"
    with d.solid(outline, material, shade=0, light=0):
        d.fill("M30,0L2,-1L-5,-30L18,-22Z", material.light)
        d.fill("M30,0L3,14L-6,32L18,24ZM-28,6H1L-3,13H-28Z", material.shade)
        d.line("M9,-21l-2,6M17,-14l-2,4", material.shade, 1.4)
    for across in (-17, -12):
        d.shape(box(across - 2.5, -13, 5, 26, 2.5), RED, outline=1.6, shade=0, light=0)
    return d


def cogwheel():
    d = centred(64, 64)
    profile = ((-0.2, 21), (-0.13, 29), (0.13, 29), (0.2, 21))
    turns = [(math.tau * tooth / 8 + turn * 1.25, radius) for tooth in range(8) for turn, radius in profile]
    d.shape(polygon(*((radius * math.cos(turn), radius * math.sin(turn)) for turn, radius in turns)), BONE)
    d.line(ellipse(0, 0, 14), BONE.shade)
    rivet(d, 0, 0, 8)
    d.line(ellipse(0, 0, 8), INK, 2.5)
    return d


def task_scroll():
    d = centred(64, 64)
    with d.solid("M-21,-22H21Q18,0 22,24H-20Q-24,0 -21,-22Z", BONE):
        for down in (-9, 2, 13):
            d.line(f"M-2,{down}H13", LEATHER.base, 2.6)
        d.line("M-16,-9l3,3l6,-7M-16,2l3,3l6,-7", GREEN.shade, 2.8)
        d.line(box(-15, 10, 6, 6, 1), RED.base, 2)
    for down in (-28, 20):
        d.shape(box(-26, down, 52, 10, 5), SAND, outline=2.6, shade=3)
    return d


def padlock():
    d = centred(64, 64)
    piping(d, "M-12,-2V-12A12,12 0 0 1 12,-12V-2", STEEL, 7, 3)
    with d.solid(box(-22, -5, 44, 33, 8), STEEL, outline=3.5):
        d.fill(polygon((0, 6), (-4, 20), (4, 20)), INK)
        d.fill(ellipse(0, 8, 5), INK)
    return d


def music_notes():
    d = centred(64, 64)
    d.shape("M-11,-19L24,-28V13A11,9 -20 1 1 17,7V-13L-4,-8V19A11,9 -20 1 1 -11,13Z", BRASS)
    return d


def loudspeaker():
    d = centred(64, 64)
    d.shape("M-12,-10L5,-24Q10,0 5,24L-12,10Z", BRASS)
    d.shape(box(-27, -11, 16, 22, 4), BRASS)
    piping(d, "M16,-9Q20,0 16,9M23,-19Q33,0 23,19", BONE, 3.5, 2.2)
    return d


def sight(material=BONE):
    """A gun sight of bent rod: a ring with four prongs pointing in, and a red bead at its heart."""
    d = centred(64, 64)
    piping(d, ellipse(0, 0, 20) + "M0,-31V-11M0,31V11M-31,0H-11M31,0H11", material, 7, 2.8)
    d.shape(ellipse(0, 0, 5.5), RED, outline=2.2, shade=1.5, light=1.2)
    return d


def hourglass():
    d = centred(64, 64)
    with d.solid("M-16,-24H16C17,-8 4,-5 4,0C4,5 17,8 16,24H-16C-17,8 -4,5 -4,0C-4,-5 -17,-8 -16,-24Z", STEEL, 2.6):
        d.fill("M-14,-12H14L1,1V12L16,24H-16L-1,12V1Z", BRASS.base)
    for down in (-30, 22):
        d.shape(box(-22, down, 44, 8, 4), BRASS, outline=2.6, shade=2.5)
    return d


def skull():
    """A meat-eater's skull in profile, facing left."""
    d = centred(80, 64)
    with d.group(24, 8, rotate=-15):
        for across in (-49, -41, -33, -25):
            d.shape(polygon((across - 3.5, 3), (across, -7), (across + 3.5, 3)), BONE, 1.8, 0, 0)
        d.shape(blob((-55, 1), (-30, 2), (-10, -2), (6, -6), (7, 7), (-12, 13), (-48, 9)), BONE, 2.6, 3.5)
    for across, length in ((-29, 9), (-21, 13), (-12, 11), (-4, 9), (4, 7)):
        d.shape(f"M{across - 4},1q0,{length * 0.7} 5,{length}l3,{-length}Z", BONE, 1.8, 0, 0)
    cranium = blob((-34, 1), (-34, -12), (-24, -17), (-6, -20), (3, -27), (11, -24), (26, -23), (35, -9), (30, 7),
                   (18, 8), (6, 3), (-14, 4))
    with d.solid(cranium, BONE, 2.8):
        d.fill("M3,-15L19,-19Q21,-8 13,-6Q5,-6 3,-15Z" + ellipse(-26, -10, 3.4, 2.2), INK)
        d.fill(blob((-16, -7), (-4, -13), (1, -5), (-6, -3)) + ellipse(26, -7, 2.6, 6), BONE.toward(INK, 0.4).shade)
    return d
