"""The main menu's key art, the logo and the page about the game."""

from dinosaurs import figures as dinosaurs
from dinosaurs.anatomy import hide, horn
from dinosaurs.motion import BITE_TIME
from dinosaurs.tube import Tube
from hunter import figure as hunter
from hunter.effects import brass_case, muzzle_flash
from interface import widgets
from interface.lettering import english, lettering, plain
from kit.catalogue import CAPTIONS, picture
from kit.drawing import ellipse
from kit.palette import BONE, BRASS, GREEN, INK, ORANGE, RED, mix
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


CRAG_RISE = 82  # lifts the outcrop so that the hunter stands clear above the corner buttons


@picture("img/entry/entry_bg.png")
def key_art():
    """The logo and the buttons cover the middle, and short screens see only y = 104 to 536: there the corner
    buttons take y = 440 to 536, so the hunter stands above them and the raptor runs whole between them."""
    d = jungle.landscape()
    stand(d, dinosaurs.rig("green").pose("attack", BITE_TIME - 0.15), 938, 560, 1.7, shadow=110)
    with d.group(0, -CRAG_RISE):
        jungle.crag(d)
    jungle.glow(d, 305, 342, 130, 100, BRASS.light, 0.6)
    stand(d, hunter.rig().pose("standAttackWithJiguanqiang", 0), 178, 424, 1.2, shadow=44)
    d.place(muzzle_flash(), 269, 357, scale=1.16)
    for x, y, turn in ((104, 312, 30), (87, 338, 100), (98, 376, 170)):
        d.place(brass_case(), x, y, scale=0.7, rotate=turn)
    stand(d, dinosaurs.rig("blue").pose("attack", BITE_TIME - 0.15), 786, 532, 0.96)
    stand(d, dinosaurs.rig("brown").pose("walk", 0.62), 350, 531, 0.72)  # its head clear of the start buttons
    d.place(jungle.foreground())
    return d


def logo():
    """The name, caught between a pair of jaws."""
    d = widgets.centred(420, 170)
    maw = "M-176,-30C-170,-62 -120,-72 0,-72S170,-62 176,-30C180,44 120,62 0,62S-180,44 -176,-30Z"
    d.line(maw, INK, 8)
    d.fill(maw, d.gradient((0.2, RED.shade), (1, mix(RED.shade, INK, 0.7)), radial=True))
    for mirror in (False, True):
        with d.group(mirror=mirror):
            for x, y, length in ((17, -68, 15), (50, -67, 16), (83, -65, 17), (116, -61, 19)):
                horn(d, 20, (x, y), (x, y + length * 0.5), (x - 3, y + length * 1.15), line=2.2)
            horn(d, 15, (186, -30), (192, -8), (188, 18), line=2.5)
            fang = "M140,-58C156,-20 164,24 150,74C184,44 196,-8 178,-50Z"
            with d.solid(fang, BONE, outline=4, shade=9, light=4):
                d.line("M150,-34q10,4 20,0M155,-22q6,3 11,1", BONE.shade, 2)
    lip = Tube((-202, -20, 3), (-172, -52, 9), (-100, -70, 8), (0, -73, 8), (100, -70, 8), (172, -52, 9), (202, -20, 3))
    with hide(d, lip.outline(), GREEN, shade=4):
        for i in range(1, 30):
            d.fill(ellipse(*lip.at(i / 5, 0.3 if i % 2 else -0.25), 3.6, 2.4), GREEN.shade, 0.8)
    headline(d, WORDS["name"][0], 0, 17, 66)
    widgets.bone(d, -124, 33, 248, 44)
    plain(d, WORDS["name"][1], 0, 64, 26, mix(RED.shade, INK, 0.45), weight=0.8, spacing=4.5)
    return d


@picture("img/entry/entry_logo.png")
def menu_logo():
    """Small enough to clear the purse and the buttons on the lowest screen."""
    d = widgets.centred(360, 146)
    d.place(logo(), scale=0.85)
    return d


@picture("img/entry/about.png")
def about():
    """Narrow enough to clear the back button on the lowest screen."""
    d = widgets.centred(450, 310)
    widgets.panel(d, -219, -150, 438, 300)
    d.place(logo(), 0, -66, scale=0.6)
    d.place(hunter.head(), -150, -58, scale=0.56)
    d.place(dinosaurs.head("blue"), 160, -56, scale=0.45)
    for y, (chinese, small) in zip((14, 56, 98), WORDS["about"]):
        lettering(d, chinese, 0, y, 19, spacing=1)
        english(d, small, 0, y + 15, 12, BRASS.light)
    return d
