"""The main menu's key art, the logo and the page about the game."""

from dinosaurs import figures as dinosaurs
from dinosaurs.anatomy import horn
from dinosaurs.tube import stroke
from hunter import figure as hunter
from hunter.effects import brass_case, muzzle_flash
from interface import widgets
from interface.lettering import english, lettering, plain
from kit.catalogue import CAPTIONS, picture
from kit.drawing import Drawing, ellipse
from kit.palette import BONE, BRASS, INK, ORANGE, RED, mix
from pages import jungle

WORDS = CAPTIONS["pages"]


def stand(d, figure, x, y, scale, shadow=70, **transform):
    """Places a posed figure with its shadow under its feet."""
    d.fill(ellipse(x + shadow * scale * 0.15, y - 2, shadow * scale, 9 * scale), INK, 0.32)
    d.place(figure, x, y, scale=scale, **transform)


def headline(d, words, x, y, size, face=(BRASS.light, BRASS.base, ORANGE.base), side=RED.shade):
    """Heavy letters cut from a thick slab; `face` runs from their top to their foot."""
    weight, depth, spacing = size / 38, round(size / 12), size / 26
    for colour, extra in ((INK, size / 17), (side, 0.6)):
        for step in range(depth + 1):
            plain(d, words, x + step * 0.35, y + step, size, colour, weight + extra, spacing=spacing)
    plain(d, words, x, y, size, BONE.light, weight, spacing=spacing)
    paint = d.gradient((0.25, face[0]), (0.52, face[1]), (0.56, mix(face[1], face[2], 0.6)), (0.9, face[2]))
    plain(d, words, x + 0.7, y + 1.3, size, paint, weight - 0.7, spacing=spacing)


@picture("img/entry/entry_bg.png")
def key_art():
    """The logo and the buttons cover the middle, and short screens see only y = 104 to 536."""
    d = jungle.landscape()
    stand(d, dinosaurs.rig("green").pose("attack", 0.45), 905, 548, 1.72, shadow=110)
    jungle.crag(d)
    jungle.glow(d, 320, 410, 150, 120, BRASS.light, 0.6)
    stand(d, hunter.rig().pose("standAttackWithJiguanqiang", 0), 158, 512, 1.5, shadow=44)
    d.place(muzzle_flash(), 272, 428, scale=1.45)
    for x, y, turn in ((112, 440, 30), (76, 420, 100), (52, 446, 170)):
        d.place(brass_case(), x, y, scale=1.2, rotate=turn)
    stand(d, dinosaurs.rig("blue").pose("attack", 0.45), 775, 596, 1.02)
    stand(d, dinosaurs.rig("brown").pose("walk", 0.62), 520, 592, 0.86)
    d.place(jungle.foreground())
    return d


@picture("img/entry/entry_logo.png")
def logo():
    """The name, caught between a pair of jaws."""
    d = widgets.centred(420, 170)
    for x, length in ((-62, 152), (-8, 176), (46, 150)):
        slash = (x + length * 0.3, -length * 0.46), (x - 6, -6), (x - length * 0.26, length * 0.42)
        d.line(stroke(34, *slash), INK, 6)
        d.shape(stroke(34, *slash), RED, outline=0, shade=7, light=4)
    for mirror in (False, True):
        with d.group(mirror=mirror):
            horn(d, 32, (140, 50), (186, 14), (190, -62), line=3.5)
            for x, size in ((120, 26), (96, 20)):
                horn(d, size * 0.6, (x, 50), (x + 2, 50 + size * 0.7), (x - 4, 52 + size * 1.1), line=2.5)
    headline(d, WORDS["name"][0], -4, 14, 74)
    widgets.bone(d, -128, 32, 256, 46)
    plain(d, WORDS["name"][1], 0, 65, 28, mix(RED.shade, INK, 0.45), weight=0.8, spacing=4.5)
    return d


@picture("img/entry/about.png")
def about():
    d = widgets.centred(620, 300)
    widgets.panel(d, -304, -145, 608, 286)
    d.place(logo(), 0, -66, scale=0.66)
    d.place(hunter.head(), -206, -62, scale=0.85)
    d.place(dinosaurs.head("blue"), 234, -58, scale=0.72)
    for y, (chinese, small) in zip((14, 56, 98), WORDS["about"]):
        lettering(d, chinese, 0, y, 19, spacing=1)
        english(d, small, 0, y + 15, 12, BRASS.light)
    return d
