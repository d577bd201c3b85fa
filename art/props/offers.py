"""The illustrations of the gift packs: the goods in a glow, their amounts on ribbons below."""

from functools import partial

from hunter.figure import head
from kit.catalogue import CAPTIONS, frame
from kit.drawing import Drawing, box, ellipse, star
from kit.palette import BLUE, BONE, BRASS, INK, ORANGE, RED, TEAL, WHITE
from props.guns import GUN_NAMES, gun
from props.loot import (
    GOLD, ammo_box, cartridge, coin, coin_pile, flat_coin, gem, gold_chest, gold_sack, heart, shining, sparkle,
)

WORDS = CAPTIONS["offers"]


def _pack_canvas():
    return Drawing(420, 170, origin=(210, 85))


def _small_canvas():
    return Drawing(260, 150, origin=(130, 75))


def _glow(d, x, y, across, down):
    paint = d.gradient((0, GOLD.light, 0.85), (0.55, ORANGE.light, 0.4), (1, ORANGE.base, 0), radial=True)
    d.fill(ellipse(x, y, across, down), paint)


def _sparkles(d, *stars):
    for x, y, size in stars:
        sparkle(d, x, y, size, BONE.light)


def _ribbon(d, x, y, width, caption, cloth=RED, size=1):
    """A swallow-tailed banner; the caption is what is given, then how much of it in larger gold letters."""
    half, (what, amount) = width / size / 2 - 14, caption
    with d.group(x, y, size):
        for mirror in (False, True):
            with d.group(mirror=mirror):
                d.shape(f"M{half - 10},-10h24l-7,15l7,15h-24Z", cloth.toward(INK, 0.3))
        d.shape(f"M{-half},-15Q0,-21 {half},-15V16Q0,11 {-half},16Z", cloth, shade=3)
        what_width, amount_width = _width(what, 22), _width(amount, 30)
        split = (what_width - amount_width) / 2
        d.text(what, split - 2, 6, 22, BONE.light, outline=2.2, anchor="end")
        d.text(amount, split + 2, 8, 30, GOLD.base, outline=3, anchor="start")


def _width(words, size):
    """Near enough, for the display font."""
    return size * sum(0.8 if letter > "\u2fff" else 0.5 for letter in words)


def _plus(d, x, y):
    with d.group(x, y):
        d.shape("M-5,-15H5V-5H15V5H5V15H-5V5H-15V-5H-5Z", GOLD, shade=3)


def _stopwatch(d, x, y):
    """Endless fire: a watch whose dial shows the sign for infinity, in a burst of flame."""
    with d.group(x, y):
        d.shape(star(0, 0, 60, 44, 12), ORANGE, outline=2.4, shade=0, light=3)
        for turn in (-40, 0, 40):
            with d.group(rotate=turn):
                d.shape(box(-4, -50, 8, 14), BRASS, outline=2.4, shade=2)
                d.shape(box(-7, -51, 14, 7, 2) if turn else box(-11, -57, 22, 11, 4), RED, outline=2.4, shade=2)
        d.shape(ellipse(0, 0, 41), BRASS, light=3)
        d.shape(ellipse(0, 0, 32), BONE, outline=2.2, shade=0, light=0)
        for turn in range(0, 360, 30):
            with d.group(rotate=turn):
                d.line("M0,-29v3.5", BONE.toward(INK, 0.4).shade, 2)
        loop = "M0,0C8,-15 21,-11 21,0C21,11 8,15 0,0C-8,-15 -21,-11 -21,0C-21,11 -8,15 0,0Z"
        d.line(loop, INK, 9.5)
        d.line(loop, RED.base, 5)


def _winged_heart(d, x, y, scale, turn=0):
    with d.group(x, y, scale, turn):
        for mirror in (False, True):
            wing = "M34,-12Q52,-44 86,-44Q88,-30 76,-24Q84,-12 68,-6Q72,6 56,8Q52,18 32,14Z"
            with d.group(mirror=mirror), d.solid(wing, BONE.toward(WHITE, 0.6), outline=3.5, shade=5):
                d.line("M76,-24q-10,4 -20,4M68,-6q-8,2 -16,0M56,8q-6,0 -10,-3", BONE.shade, 2.5)
        d.place(heart())


def bullet_pack(index):
    d = _pack_canvas()
    _glow(d, -88, -12, 120, 72)
    _glow(d, 122, -14, 84, 70)
    with shining(d):
        d.place(gun(index), -62, -34, scale=(1.1, 1, 0.94, 0.86)[index], rotate=-8)
    d.place(ammo_box(index), -158, 6, scale=0.86, rotate=-6)
    for x, y, turn in ((-104, 24, -10), (-82, 23, -2), (-60, 23, 6), (-37, 25, 18)):
        d.place(cartridge(index), x, y, scale=0.52, rotate=turn)
    _plus(d, 36, -8)
    _stopwatch(d, 122, -15)
    _ribbon(d, -96, 60, 220, WORDS["bullets"][index])
    _ribbon(d, 114, 60, 186, WORDS["endless_fire"], TEAL)
    _sparkles(d, (-176, -58, 10), (44, -66, 7), (190, -60, 9), (-4, 10, 6))
    return d


@frame("week_gift_content.png")
def weekly_pack():
    d = _pack_canvas()
    _glow(d, -90, -12, 120, 72)
    _glow(d, 126, -14, 84, 70)
    for index, x, y, turn in ((0, -124, -36, -7), (3, -56, -36, 7), (1, -158, 12, -5), (2, -24, 12, 5)):
        d.place(ammo_box(index), x, y, scale=0.8, rotate=turn)
    for index in range(4):
        d.place(cartridge(index), -116 + 17 * index, 26, scale=0.5, rotate=8 * index - 12)
    _plus(d, 42, -14)
    d.place(gold_sack(), 140, -14, scale=1.22)
    d.place(coin_pile(), 92, 16, scale=0.7)
    _ribbon(d, -90, 60, 232, WORDS["weekly_bullets"])
    _ribbon(d, 120, 60, 174, WORDS["weekly_gold"], TEAL)
    _sparkles(d, (-184, -52, 10), (4, -62, 8), (194, -56, 9), (82, -50, 7))
    return d


@frame("gold_gift_content.png")
def gold_pack():
    d = _pack_canvas()
    _glow(d, 0, -8, 208, 76)
    d.place(gold_sack(), -100, -4, scale=1.08, rotate=-8)
    d.place(gold_sack(), 102, -4, scale=1.08, rotate=8)
    d.place(coin_pile(), -156, 16, scale=0.84)
    d.place(coin_pile(), 156, 16, scale=0.84, mirror=True)
    d.place(gold_chest(), 0, -16, scale=1.34)
    for x, y, scale, turn in ((-150, -52, 0.28, -20), (152, -56, 0.32, 18), (186, -30, 0.2, 40), (-186, -30, 0.2, 9)):
        d.place(coin(), x, y, scale=scale, rotate=turn)
    gem(d, -68, 32, BLUE, 1.3, -18)
    gem(d, 70, 32, RED, 1.3, 14)
    _ribbon(d, 0, 56, 270, WORDS["gold"], size=1.25)
    _sparkles(d, (-80, -68, 10), (84, -70, 8), (-122, -66, 5), (194, -62, 6))
    return d


@frame("resurrection_gift_content.png")
def resurrection_pack():
    d = _pack_canvas()
    _glow(d, -112, -12, 96, 72)
    _glow(d, 108, -12, 100, 72)
    d.shape(star(-112, -10, 71, 56, 14), GOLD, outline=2.4, shade=0, light=3)
    d.place(head(), -112, -12, scale=1.08)
    _plus(d, -10, -10)
    # The pack brings two lives and the revival spends one: the heart is the one that is left.
    _winged_heart(d, 108, -10, 0.9, -6)
    _ribbon(d, -108, 60, 190, WORDS["revival"], TEAL)
    _ribbon(d, 106, 60, 190, WORDS["life_left"])
    _sparkles(d, (-190, -54, 10), (-34, -62, 7), (44, -58, 9), (186, 12, 8))
    return d


@frame("small_gift_gold_icon.png")
def small_gold():
    d = _small_canvas()
    _glow(d, 0, -10, 128, 64)
    d.place(gold_sack(), -28, -15, scale=1.05, rotate=-5)
    d.place(coin_pile(), 42, -4, scale=0.9)
    for x, y, turn in ((-84, 26, 0), (-86, 20, -8)):
        flat_coin(d, x, y, turn)
    _ribbon(d, 0, 51, 190, WORDS["small_gold"])
    _sparkles(d, (-90, -36, 10), (86, -46, 8))
    return d


@frame("small_gift_bullet_icon.png")
def small_bullets():
    d = _small_canvas()
    _glow(d, 0, -10, 128, 64)
    for index, x, y, turn in ((0, -86, 2, -8), (3, 86, 2, 8), (2, 30, -6, 3), (1, -30, -6, -3)):
        d.place(ammo_box(index), x, y, scale=0.76 if y > 0 else 0.88, rotate=turn)
    _ribbon(d, 0, 51, 226, WORDS["small_bullets"])
    _sparkles(d, (-104, -56, 9), (4, -64, 7), (108, -58, 8))
    return d


@frame("small_gift_resurrection_icon.png")
def small_life():
    d = _small_canvas()
    _glow(d, 0, -10, 128, 64)
    _winged_heart(d, 0, -9, 1.05)
    halo = ellipse(0, -61, 26, 6)
    d.line(halo, INK, 9)
    d.line(halo, GOLD.light, 4.5)
    _ribbon(d, 0, 51, 180, WORDS["one_life"], TEAL)
    _sparkles(d, (-94, 4, 10), (98, 0, 8))
    return d


for number, name in enumerate(GUN_NAMES):
    frame(f"bullet_gift_content_{name}.png")(partial(bullet_pack, number))
