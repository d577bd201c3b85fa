"""Cartoon hits: the spark of a bullet, the gash of the hook, and the drops it throws."""

import math

from dinosaurs.tube import Tube, stroke
from kit.catalogue import frame
from kit.drawing import Drawing, blob, ellipse, star
from kit.palette import BRASS, INK, RED, WHITE, mix

CLOT = mix(RED.shade, INK, 0.5)


def _centred(width, height):
    return Drawing(width, height, origin=(width / 2, height / 2))


def _splash(d, radius, jets):
    """A burst with a jet, and a drop flying off it, for each share of the radius in `jets`."""
    def polar(turn, distance):
        angle = 2 * math.pi * turn / len(jets) + 0.3
        return radius * distance * math.cos(angle), radius * distance * math.sin(angle) * 0.86

    rim = []
    for i, length in enumerate(jets):
        bulb = length * 0.68
        rim += [polar(i - 0.48, 0.36), polar(i - 0.17, bulb * 0.8), polar(i - 0.12, bulb), polar(i + 0.14, bulb),
                polar(i + 0.19, bulb * 0.78)]
        if length > 0.75:
            drop = Tube((*polar(i, length * 0.76), 0.5), (*polar(i + 0.03, length * 0.91), radius * 0.055))
            d.shape(drop.outline(), RED, outline=1.6, shade=2, light=1, ink=CLOT)
    d.shape(blob(*rim), RED, outline=2.2, shade=4, light=2.5, ink=CLOT)


def _gash(d, length, angle):
    with d.group(rotate=angle):
        arc = (-length / 2, length * 0.06), (0, -length * 0.04), (length / 2, length * 0.06)
        d.line(stroke(length * 0.08, *arc), CLOT, 3)
        d.fill(stroke(length * 0.08, *arc), WHITE)


@frame("blood.png")
def drop():
    """Point down: it flies up belly first, and has turned over by the time it falls."""
    d = _centred(22, 32)
    d.shape("M0,14C-2,7 -8,1 -8,-6A8,8 0 0 1 8,-6C8,1 2,7 0,14Z", RED, outline=2, shade=3, light=0, ink=CLOT)
    d.fill(ellipse(-2.5, -7, 2, 3), WHITE, 0.8)
    return d


@frame("blood_ground.png")
def puddle():
    """Upside down, because the drop that becomes it has made half a turn."""
    d = _centred(68, 24)
    with d.group(rotate=180):
        pool = blob((-24, 0), (-15, -5), (-4, -5), (6, -8), (17, -5), (15, -1), (24, 3), (12, 7), (1, 5), (-10, 8),
                    (-16, 4))
        for path in (pool, ellipse(-29, 5, 3.5, 2), ellipse(28, -4, 4, 2.2)):
            d.shape(path, RED.toward(CLOT, 0.25), outline=1.6, shade=2.5, light=0, ink=CLOT)
        d.fill(stroke(2.4, (-15, -1), (-7, -2), (4, -3.5)), RED.light)
    return d


@frame("blood_gun.png")
def bullet_spark():
    d = _centred(88, 80)
    _splash(d, 42, (1, 0.7, 0.9, 0.65, 1, 0.8, 0.95))
    with d.group(rotate=14):
        d.fill(star(0, 0, 22, 7, 6), BRASS.light)
        d.fill(star(0, 0, 13, 5, 6), WHITE)
    return d


@frame("blood_coldsteel_small.png")
def small_gash():
    d = _centred(112, 100)
    _splash(d, 52, (0.9, 1, 0.65, 0.85, 0.7, 1, 0.7, 0.9))
    _gash(d, 112, -38)
    return d


@frame("blood_coldsteel_big.png")
def big_gash():
    d = _centred(164, 144)
    _splash(d, 78, (1, 0.7, 0.9, 0.6, 1, 0.8, 0.65, 1, 0.72, 0.92))
    _gash(d, 160, -36)
    _gash(d, 120, 42)
    return d
