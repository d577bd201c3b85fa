"""Things worth having: ammunition, gold and health. Each is about 100 x 100, its origin at its centre."""

from contextlib import contextmanager

from kit.drawing import Drawing, box, ellipse, polygon
from kit.palette import (
    BLUE, BONE, BRASS, DARK_WOOD, GREEN, INK, IRON, KHAKI, LEATHER, ORANGE, RED, STEEL, TEAL, WHITE, WOOD, Material,
)

GOLD = Material("#fff3a6", "#ffcb32", "#dc8d17")
GOLD_INK = "#6b3a10"
COPPER = ORANGE.toward(LEATHER.base, 0.35)
AMMO_COLOURS = (ORANGE, RED, BLUE, GREEN)  # by gun


def _canvas():
    return Drawing(104, 104, origin=(52, 52))


def sparkle(d, x, y, size, colour=WHITE):
    with d.group(x, y, size):
        d.fill("M0,-1Q0,0 1,0Q0,0 0,1Q0,0 -1,0Q0,0 0,-1Z", colour)


@contextmanager
def shining(d):
    """What is drawn inside the block gets a pale rim, which lifts dark steel off dark wood."""
    d.raw(
        '<filter id="rim" x="-20%" y="-30%" width="140%" height="160%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="1.6"/>'
        '<feColorMatrix values="0 0 0 0 1  0 0 0 0 .92  0 0 0 0 .6  0 0 0 6 0"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter><g filter="url(#rim)">'
    )
    yield
    d.raw("</g>")


def _turned(d, path, material, half_width):
    """An upright piece of lathe work: a bright streak down the left, shadow down the right."""
    with d.solid(path, material, shade=0, light=0):
        d.fill(box(half_width * 0.35, -52, 30, 104), material.shade)
        d.fill(box(-half_width * 0.62, -52, half_width * 0.42, 104), material.light)


def cartridge(index):
    """One upright round: stubby pistol, red shotgun, slim blue-tipped, long green-tipped."""
    d = _canvas()
    if index == 0:
        _turned(d, "M-16,-4C-17,-44 17,-44 16,-4Z", COPPER, 16)
        _turned(d, box(-18, -7, 36, 39, 2), BRASS, 18)
        d.line("M-17,1H17", BRASS.shade, 1.6)
        _turned(d, box(-21, 29, 42, 9, 3), BRASS, 18)
    elif index == 1:
        _turned(d, box(-19, -42, 38, 64, 7), RED, 19)
        d.line("M-11,-41v7M-4,-41v7M4,-41v7M11,-41v7M-18,-32H18", RED.toward(INK, 0.4).shade, 1.8)
        for x, y in ((-5, -6), (5, -6), (0, -15)):
            d.fill(ellipse(x, y, 3.8), BONE.light)
        _turned(d, box(-20, 14, 40, 24, 2), BRASS, 19)
        _turned(d, box(-23, 35, 46, 8, 3), BRASS, 19)
    elif index == 2:
        _turned(d, "M-11,-12Q-12,-33 0,-45Q12,-33 11,-12Z", BLUE, 11)
        _turned(d, box(-13, -15, 26, 53, 2), STEEL, 13)
        _turned(d, box(-13, -4, 26, 8), BLUE, 13)
        _turned(d, box(-15, 36, 30, 8, 3), STEEL, 13)
    else:
        _turned(d, "M-9,-18Q-9,-37 0,-49Q9,-37 9,-18Z", GREEN, 10)
        _turned(d, "M-10,-23H10V-14L16,-6V42H-16V-6L-10,-14Z", BRASS, 14)
        _turned(d, box(-19, 10, 38, 13, 3), IRON, 15)
        _turned(d, box(-18, 41, 36, 8, 3), BRASS, 14)
    return d


def ammo_box(index):
    """An open box in the gun's colour, bristling with its rounds."""
    d, paint, round_ = _canvas(), AMMO_COLOURS[index], cartridge(index)
    d.shape(polygon((-44, -2), (-34, -13), (46, -13), (34, -2)), paint.toward(INK, 0.7), shade=0, light=0)
    for x, y, turn in ((30, -18, 12), (-28, -17, -10), (11, -22, 4), (-9, -20, -3)):
        d.place(round_, x, y, scale=0.58, rotate=turn)
    d.shape(polygon((33, -2), (46, -13), (46, 31), (33, 45)), paint.toward(INK, 0.35), shade=0, light=0)
    with d.solid(box(-45, -3, 79, 48, 3), paint, shade=6):
        d.shape(box(-48, -6, 85, 12), paint.toward(WHITE, 0.2), outline=2, shade=3)
        for x, flip in ((-45, 1), (34, -1)):
            d.shape(polygon((x, 30), (x + 15 * flip, 45), (x, 45)), STEEL, outline=2, shade=0)
    d.shape(box(-29, 12, 47, 23, 5), BONE, outline=2, shade=2, light=0)
    d.place(round_, -5.5, 23.5, scale=0.38, rotate=90)
    return d


def footprint(d, colour):
    """The three-toed track that is struck on every coin; about 50 across."""
    d.fill(
        "M0,-30L4,-20Q8,-10 5,3Q11,-8 19,-11L26,-17L23,-6Q20,5 10,14Q9,27 0,27"
        "Q-9,27 -10,14Q-20,5 -23,-6L-26,-17L-19,-11Q-11,-8 -5,3Q-8,-10 -4,-20Z",
        colour,
    )


def coin():
    d = _canvas()
    d.shape(ellipse(3, 2, 44, 45), GOLD.toward(GOLD_INK, 0.4), outline=4, shade=0, light=0)
    d.shape(ellipse(-2, 0, 43, 45), GOLD, outline=4, shade=4, light=5)
    with d.solid(ellipse(-2, 0, 32, 34), Material(GOLD.shade, GOLD.base, GOLD.light), 2, 3, 4, GOLD.shade):
        for offset, colour in ((2, GOLD.light), (0, BRASS.shade)):
            with d.group(offset - 2, offset, scale=0.92):
                footprint(d, colour)
    sparkle(d, -27, -28, 15)
    return d


def flat_coin(d, x, y, turn=0):
    """A coin lying down, 28 across."""
    with d.group(x, y, rotate=turn):
        d.fill("M-14,0v4a14,6.5 0 0 0 28,0v-4Z", GOLD.shade)
        d.line("M-14,0v4a14,6.5 0 0 0 28,0v-4", GOLD_INK, 1.8)
        d.shape(ellipse(0, 0, 14, 6.5), GOLD, outline=1.6, shade=0, light=2, ink=GOLD_INK)
        d.line(ellipse(0, 0.3, 8, 3), GOLD.shade, 1.3)


def gem(d, x, y, material, scale=1, turn=0):
    with d.group(x, y, scale, turn):
        with d.solid(polygon((-6, -8), (6, -8), (11, -2), (0, 10), (-11, -2)), material, 2, 0, 0):
            d.fill(polygon((-6, -8), (3, -8), (-4, -2), (0, 10), (-11, -2)), material.light)
            d.fill(polygon((4, -2), (11, -2), (0, 10)), material.shade)
            d.line("M-11,-2H11", WHITE, 0.9, 0.7)


def _heap(d, x, y, rows):
    """Loose coins piled `rows` high on the point (x, y)."""
    half = rows * 9 + 2
    d.shape(f"M{x - half},{y + 3}Q{x},{y - rows * 17} {x + half},{y + 3}Z", GOLD.toward(GOLD_INK, 0.25), outline=2)
    for row in range(rows):
        for i in range(row + 1):
            wobble = (row * 5 + i * 7) % 5 - 2
            across = (i - row / 2) * 19
            flat_coin(d, x + across + wobble, y - (rows - 1 - row) * 9 + wobble * 0.7, across * 0.4 + wobble * 8)


def coin_pile():
    d = _canvas()
    for x, y, count in ((-2, 16, 9), (-31, 24, 6), (30, 24, 7)):
        with d.group(x, y, scale=1.2):
            for i in range(count):
                flat_coin(d, (i * 3) % 4 * 0.7 - 1, -5 * i)
    _heap(d, 0, 36, 4)
    d.place(coin(), 17, 24, scale=0.46, rotate=12)
    sparkle(d, -16, -33, 10)
    return d


def gold_sack():
    d = _canvas()
    d.shape("M-14,-14L-30,-36Q0,-46 30,-36L14,-14Z", KHAKI.toward(INK, 0.4))
    with d.group(0, -31, scale=0.76):
        _heap(d, 0, 0, 3)
    d.shape("M-15,-12Q-22,-26 -33,-33Q-22,-36 -15,-29Q-6,-33 1,-27Q9,-33 17,-29Q24,-36 33,-33Q22,-26 15,-12Z", KHAKI)
    with d.solid("M-15,-15C-38,-4 -48,22 -41,37C-34,50 34,50 41,37C48,22 38,-4 15,-15Z", KHAKI, shade=9, light=4):
        d.line("M-10,-12q-9,6 -13,14M11,-12q8,5 12,13M-35,36q5,4 11,4", KHAKI.shade, 2)
    d.place(coin(), -1, 19, scale=0.44)
    for cord in ("M13,-13q13,0 17,11", "M-17,-15Q0,-9 17,-15"):
        d.line(cord, INK, 9)
        d.line(cord, RED.base, 4.4)
    flat_coin(d, 35, 41)
    flat_coin(d, 33, 35, -8)
    sparkle(d, 17, -43, 8)
    return d


def gold_chest():
    d = _canvas()
    with d.solid("M-39,0L-44,-34Q-42,-48 -28,-48H28Q42,-48 44,-34L39,0Z", BRASS, shade=3):
        d.shape("M-33,0L-37,-33Q-36,-41 -27,-41H27Q36,-41 37,-33L33,0Z", RED.toward(INK, 0.35), 2, 0, 0)
        d.fill(ellipse(0, -8, 44, 38), d.gradient((0.3, GOLD.light, 0.95), (1, GOLD.base, 0), radial=True))
    _heap(d, 0, 0, 4)
    gem(d, -21, -12, TEAL, 0.9, -20)
    gem(d, 17, -17, RED, 0.85, 18)
    with d.solid("M-45,5H45L41,47H-41Z", WOOD, shade=5):
        d.line("M-45,22H45M-45,34H45", DARK_WOOD.shade, 1.8)
        d.line("M-24,28h10M14,17h10M12,40h12", WOOD.shade, 1.4)
        for x in (-47, 32):
            d.shape(box(x, 3, 15, 46), BRASS, outline=2, shade=3)
    d.shape(box(-48, 3, 96, 10, 3), BRASS, shade=3)
    for x in (-37, 37):
        for y in (21, 31, 41):
            d.fill(ellipse(x, y, 1.7), GOLD_INK)
    d.shape("M-11,7H11V22Q11,30 0,34Q-11,30 -11,22Z", GOLD, outline=2.4, shade=3)
    d.fill(ellipse(0, 17, 3.6) + "M-1.5,18L-3,26H3L1.5,18Z", INK)
    sparkle(d, -8, -29, 10)
    sparkle(d, 33, -6, 7)
    return d


def heart():
    d = _canvas()
    outline = "M0,-23C10,-48 47,-42 47,-12C47,14 16,32 0,45C-16,32 -47,14 -47,-12C-47,-42 -10,-48 0,-23Z"
    with d.solid(outline, RED, outline=4, shade=10, light=4):
        d.line("M-35,-12Q-35,-26 -22,-28", WHITE, 6, 0.85)
        d.fill(ellipse(-33, -1, 2.8), WHITE, 0.85)
        d.line("M14,-24q5,-6 12,-5", RED.light, 4)
    return d


def medkit():
    """A canvas field satchel with a heart on its flap and a tonic in its pocket."""
    d = _canvas()
    handle = "M-19,-22C-20,-44 14,-44 13,-22"
    d.line(handle, INK, 11)
    d.line(handle, LEATHER.light, 5)
    with d.group(31, -28, rotate=14):
        d.shape(box(-4, -18, 8, 9, 2), WOOD, outline=2.4, shade=2)
        d.shape("M-5,-11H5V-6Q10,-4 10,2V14H-10V2Q-10,-4 -5,-6Z", GREEN, outline=2.6)
        d.line("M-5,0v5", WHITE, 2, 0.8)
    with d.solid("M-44,-16H44Q51,14 45,34Q43,42 34,42H-34Q-43,42 -45,34Q-51,14 -44,-16Z", BONE, shade=7):
        d.shape(box(-52, 31, 104, 14), LEATHER, outline=2, shade=0)
    with d.solid("M-46,-14Q-46,-24 -36,-24H36Q46,-24 46,-14V0Q0,14 -46,0Z", RED, shade=4, light=3):
        d.line("".join(f"M{x},-17h4" for x in range(-38, 38, 8)), RED.light, 1.4)
    for x in (-37, 28):
        d.shape(box(x, -25, 9, 48, 3), LEATHER, outline=2.2, shade=2, light=1)
        d.shape(box(x - 2, 4, 13, 10, 2), BRASS, outline=2, shade=2, light=1)
        d.line(f"M{x + 4.5},7v4", INK, 2)
    d.shape(ellipse(0, 8, 21), BONE.toward(WHITE, 0.6), outline=2.6, shade=3)
    d.place(heart(), 0, 9, scale=0.33)
    return d


def gift_box():
    d = _canvas()
    with d.solid(box(-36, -8, 72, 55, 4), RED, shade=7):
        for x, y in ((-24, 17), (23, 18), (-20, 35), (21, 35)):
            sparkle(d, x, y, 6, RED.light)
        d.shape(box(-8, -10, 16, 60), GOLD, outline=2, shade=3)
        d.fill(box(-36, 0, 72, 8), INK, 0.3)
    with d.solid(box(-43, -18, 86, 20, 4), RED, light=3):
        d.shape(box(-10, -22, 20, 28), GOLD, outline=2, shade=3)
    for mirror in (False, True):
        with d.group(0, -20, mirror=mirror):
            d.shape("M2,0Q16,0 30,9L22,10L22,18Q12,8 0,5Z", GOLD, outline=2.4, shade=2)
            d.shape("M2,-2C8,-26 32,-34 34,-16C35,-2 16,2 2,1Z", GOLD)
            d.fill("M7,-3Q16,-15 25,-13Q22,-4 7,-3Z", GOLD_INK)
    d.shape(box(-8, -29, 16, 15, 6), GOLD, shade=3)
    return d
