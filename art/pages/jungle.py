"""The volcano and the jungle at sundown, which the menu and the help pages stand in."""

import math
import random

from dinosaurs.tube import Tube, stroke
from kit.drawing import Drawing, blob, box, ellipse, polygon
from kit.palette import BRASS, GREEN, INK, ORANGE, PLUM, RED, STONE, TEAL, WOOD, mix

WIDTH, HEIGHT = 960, 640
DUSK = mix(PLUM.shade, "#1c1230", 0.55)
GLOW = mix(ORANGE.base, RED.light, 0.4)
CRATER = (480, 262)


def glow(d, x, y, rx, ry, colour, opacity):
    d.fill(ellipse(x, y, rx, ry), d.gradient((0, colour, opacity), (1, colour, 0), radial=True))


def frond(d, x, y, length, angle, colour, rim=None, droop=0.3):
    """A fern or palm leaf, upright at angle 0 and arching the way it leans."""
    with d.group(x, y, length / 100, angle, mirror=angle < 0):
        stem = Tube((0, 0, 1.3), (droop * 12, -38, 1.1), (droop * 55, -72, 0.8), (droop * 125, -94 + droop * 22, 0.2))
        leaves = stem.outline()
        for i in range(12):
            u, size = 0.4 + i * 0.21, 22 * math.sin(0.75 + i * 0.19)
            (sx, sy), heading = stem.at(u), math.radians(stem.heading(u))
            for side in (-1, 1):
                middle, tip = ((sx + size * share * math.cos(heading + side * turn),
                                sy + size * share * math.sin(heading + side * turn))
                               for share, turn in ((0.5, 1.2), (1, 0.92)))
                leaves += stroke(size * 0.3, (sx, sy), middle, tip)
        if rim:
            with d.group(-0.7, -1):
                d.fill(leaves, rim)
        d.fill(leaves, colour)


def fern(d, x, y, size, colour, rim=None):
    for angle, length in ((-62, 0.75), (58, 0.8), (-34, 0.92), (30, 0.95), (-6, 1)):
        frond(d, x, y, size * length, angle, colour, rim)


def palm(d, x, y, height, lean, colour, rim=None):
    top = (x + lean, y - height)
    d.fill(Tube((x, y, height / 26), (x + lean * 0.3, y - height / 2, height / 38), (*top, height / 50)).outline(),
           colour)
    for angle in (-112, -76, -42, -10, 22, 54, 84, 116):
        frond(d, *top, height * 0.46, angle, colour, rim, droop=0.45)


def _billows(d, puffs, colour, lit, light_from):
    """Round masses that catch the light along one edge."""
    path = "".join(ellipse(*puff) for puff in puffs)
    d.fill(path, lit)
    with d.clip(path), d.group(-light_from[0], -light_from[1]):
        d.fill(path, colour)


def _sky(d, dice):
    d.fill(box(0, 0, WIDTH, HEIGHT), d.gradient(
        (0, DUSK), (0.2, mix(PLUM.shade, RED.shade, 0.45)), (0.38, RED.base), (0.52, ORANGE.base), (0.66, BRASS.light)))
    with d.group(*CRATER):
        for i in range(18):
            with d.group(rotate=i * 20 + 4):
                d.fill(polygon((0, 0), (700, -52), (700, 52)), BRASS.light, 0.06)
    glow(d, *CRATER, 340, 230, BRASS.light, 0.65)
    for x, y, length in ((110, 168, 330), (30, 196, 200), (850, 120, 300), (720, 240, 260), (250, 292, 240)):
        d.fill(stroke(15, (x - length / 2, y), (x, y - 5), (x + length / 2, y + 1)), RED.light, 0.55)
    for shade, spread, top in ((0.15, 1.25, -20), (0.5, 0.8, -45)):
        puffs = []
        for i in range(70):
            rise = (i / 69) ** 0.6
            width = (14 + 330 * rise**3.2) * spread
            puffs.append((CRATER[0] + dice.uniform(-width, width), 240 + (top + 45 - 240) * rise,
                          dice.uniform(16, 26) + 26 * rise))
        smoke = mix(mix(PLUM.shade, RED.shade, 0.4), DUSK, shade)
        _billows(d, puffs, smoke, mix(smoke, GLOW, 0.55), (0, 8))


def _flyer(d, x, y, scale, rotate):
    with d.group(x, y, scale, rotate):
        d.fill("M0,0Q-14,-18 -28,-22Q-46,-18 -62,-4Q-36,-10 -28,-2Q-14,-2 -6,8L-12,18L2,11Q14,2 28,2Q38,-8 62,-8"
               "Q44,-20 28,-20Q18,-16 10,-4L13,-9L32,-11L14,-16L-2,-21L7,-11Z", DUSK, 0.85)


def _volcano(d):
    far = mix(PLUM.base, GLOW, 0.55)
    d.fill("M0,330L50,296L84,312L140,262L176,292L200,284L250,340L286,322L400,400H560L650,326L690,346L760,290"
           "L800,306L868,250L920,296L960,280V480H0Z", far)
    rock = PLUM.toward(RED.shade, 0.35).toward(DUSK, 0.2)
    cone = ("M130,470C250,430 330,386 372,338L388,330L428,264L446,270L462,262L486,272L508,262L534,266L566,322"
            "L584,332C630,390 720,436 840,470Z")
    glow(d, CRATER[0], 250, 110, 80, BRASS.light, 1)
    for dx, height in ((-44, 44), (-24, 66), (0, 84), (22, 62), (46, 48)):
        jet = (480 + dx * 0.4, 290), (480 + dx * 0.8, 270 - height / 2), (480 + dx * 1.5, 270 - height)
        d.fill(stroke(24, *jet), ORANGE.base)
        d.fill(stroke(11, *jet), BRASS.light)
    with d.solid(cone, rock, outline=0, shade=0, light=4):
        d.fill("M508,262L520,330L548,356L560,420L620,470H860L560,240Z", rock.shade)
        d.fill("M440,280L412,350L380,372L330,460L400,400L428,362Z M474,300L462,390L430,470L486,400Z", rock.shade)
        for course in (((440, 262, 10), (420, 312, 5), (376, 360, 6), (340, 400, 4), (262, 440, 1)),
                       ((484, 262, 16), (480, 310, 7), (500, 356, 8), (478, 400, 6), (490, 460, 2)),
                       ((526, 260, 9), (544, 312, 5), (580, 356, 6), (610, 402, 4), (680, 440, 1))):
            lava = Tube(*course)
            d.line(lava.outline(), RED.base, 7, 0.6)
            d.fill(lava.outline(), ORANGE.base)
            d.fill(lava.band(-0.45, 0.2), BRASS.light)
    d.fill(box(0, 340, WIDTH, 140), d.gradient((0, GLOW, 0), (1, ORANGE.light, 0.85)))


def _forest(d, dice):
    for y, depth, height in ((452, 0.42, 62), (492, 0.8, 104)):
        colour = mix(GLOW, mix(TEAL.shade, DUSK, 0.45), depth)
        for x in (20, 95, 215, 320, 650, 745, 850, 935):
            palm(d, x + dice.uniform(-30, 30), y, height * dice.uniform(0.9, 1.4), dice.uniform(-22, 22), colour)
        crowns = [(x, y + dice.uniform(-9, 9), dice.uniform(14, 28)) for x in range(-10, WIDTH + 20, 21)]
        _billows(d, crowns, colour, mix(colour, BRASS.light, 0.25), (0, -3))
        d.fill(box(0, y + 4, WIDTH, 90), colour)


def _trail(d, dice):
    earth = WOOD.toward(RED.shade, 0.25).toward(DUSK, 0.2)
    ground = "M-10,512C120,496 260,516 420,508S760,494 970,510V650H-10Z"
    with d.solid(ground, earth, outline=0, shade=0, light=5):
        glow(d, 480, 520, 380, 70, ORANGE.light, 0.55)
        for _ in range(46):
            x, y, length = dice.uniform(0, WIDTH), dice.uniform(522, 636), dice.uniform(14, 60)
            d.fill(stroke(3.5, (x - length, y), (x, y - 1.5), (x + length, y)), earth.shade, 0.7)
        for _ in range(26):
            x, y, r = dice.uniform(0, WIDTH), dice.uniform(525, 636), dice.uniform(3, 8)
            pebble = blob((x - r, y), (x - r * 0.4, y - r * 0.8), (x + r * 0.7, y - r * 0.6), (x + r * 1.2, y))
            d.shape(pebble, earth, outline=1.2, shade=2, light=2, ink=earth.shade)
    for x in (10, 330, 410, 590, 930):
        fern(d, x, 514, dice.uniform(44, 66), mix(TEAL.shade, DUSK, 0.4), mix(GREEN.base, GLOW, 0.5))


def crag(d):
    """The outcrop at the left, whose top is at y = 505."""
    rock = STONE.toward(PLUM.shade, 0.5)
    outline = "M-10,492L60,486L130,496L246,494L306,508L296,534L268,552L280,590L250,650H-10Z"
    with d.solid(outline, rock, outline=4, shade=10, light=0):
        d.fill("M-10,480H310V508L240,524L150,520L96,528L-10,516Z", mix(rock.light, GLOW, 0.4))
        d.fill("M240,524L306,508L290,650H200L222,570Z M96,528L116,580L84,650H60L92,578Z", rock.shade)
        d.line("M-10,516L96,528L150,520L240,524L304,509M96,528L116,580L100,612M116,580L156,590M240,524L222,570"
               "L232,600", INK, 2.5, 0.75)


def landscape():
    d, dice = Drawing(WIDTH, HEIGHT), random.Random(7)
    _sky(d, dice)
    for flyer in ((214, 152, 0.62, -14), (140, 196, 0.4, -4), (772, 96, 0.46, 12)):
        _flyer(d, *flyer)
    _volcano(d)
    _forest(d, dice)
    _trail(d, dice)
    return d


def foreground():
    """Dark leaves round the edges, and embers in the air."""
    d, dice = Drawing(WIDTH, HEIGHT), random.Random(3)
    for _ in range(44):
        x, y, r = dice.gauss(480, 250), dice.uniform(60, 500), dice.uniform(1, 2.4)
        d.fill(stroke(r * 1.8, (x - r, y + r * 2), (x, y), (x + r * 1.5, y - r * 2)), BRASS.light, 0.8)
    d.fill(box(0, 540, WIDTH, 100), d.gradient((0, DUSK, 0), (1, DUSK, 0.7)))
    leaf, rim = mix(TEAL.shade, "#0c1418", 0.72), mix(TEAL.shade, GREEN.base, 0.25)
    for x, y, size in ((10, 665, 175), (170, 690, 130), (950, 670, 165), (800, 705, 120), (330, 690, 90)):
        fern(d, x, y, size, leaf, rim)
    for mirror in (False, True):
        with d.group(WIDTH if mirror else 0, mirror=mirror):
            for x, y, length, angle in ((-20, 20, 200, 128), (-10, 0, 230, 88), (30, -30, 190, 112),
                                        (-30, 70, 150, 140)):
                frond(d, x, y, length * (0.85 if mirror else 1), angle, leaf, rim, droop=0.22)
    return d
