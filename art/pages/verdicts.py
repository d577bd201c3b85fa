"""How a level ends: the trail cleared, or the hunter fallen."""

from dinosaurs import figures as dinosaurs
from dinosaurs.motion import BITE_TIME
from hunter import figure as hunter
from hunter.face import hat
from interface import widgets
from interface.lettering import lettering
from kit.catalogue import picture
from kit.drawing import polygon, star
from kit.palette import BONE, BRASS, GREEN, INK, ORANGE, RED, STONE, WOOD
from pages.jungle import fern, glow
from pages.menu import WORDS, headline
from props.loot import coin_pile, footprint, sparkle

MOUND = "M-224,36C-214,12 -150,12 -96,8C-60,-18 50,-18 92,8C160,10 226,10 240,36C120,56 -110,56 -224,36Z"


@picture("img/game/level_complete.png")
def level_complete():
    d = widgets.centred(560, 220)
    glow(d, 0, 0, 278, 108, ORANGE.base, 0.7)
    for x, y, radius, turn in ((-62, -68, 23, -16), (62, -68, 23, 16), (0, -74, 31, 0)):
        with d.group(x, y, rotate=turn):
            with d.solid(star(0, 0, radius, radius * 0.52, 5), BRASS, shade=0, light=0):
                for tip in range(5):
                    with d.group(rotate=tip * 72):
                        facet = polygon((0, 0), (0, -radius), (radius * 0.31, -radius * 0.42))
                        d.fill(facet, BRASS.shade if tip in (1, 2) else BRASS.light)
    d.place(hunter.head(), -212, -4, scale=1.1, rotate=-6)
    d.place(coin_pile(), 214, 8, scale=1.1)
    headline(d, WORDS["complete"][0], -2, 26, 62)
    widgets.banner(d, -190, 48, 380, 54)
    lettering(d, WORDS["complete"][1], 0, 80, 24, spacing=2.5)
    for x, y, size in ((-128, -62, 11), (122, -72, 13), (160, -48, 7), (-104, -86, 6)):
        sparkle(d, x, y, size)
    return d


def _grave(d):
    """A headstone with a footprint for an epitaph and the hunter's hat on top; the origin is at its foot."""
    for x in (-62, 58):
        fern(d, x, 0, 62, GREEN.shade, GREEN.base)
    with d.solid("M-48,4L-52,-70C-50,-122 46,-124 50,-72L44,-62L50,-56L48,4Z", STONE, 3.5, shade=9, light=4):
        d.line("M-52,-44L-38,-40L-34,-28M-38,-40L-30,-46M48,-24L36,-20L34,-10", INK, 2, 0.6)
        with d.group(-2, -52, 0.95):
            footprint(d, STONE.toward(INK, 0.4).shade)
    d.place(hat(), -6, -96, scale=0.95, rotate=-12)
    d.shape(MOUND, WOOD.toward(INK, 0.2), shade=9, light=4)


@picture("img/game/game_died.png")
def game_over():
    d = widgets.centred(520, 300)
    glow(d, 0, 10, 258, 140, INK, 0.85)
    d.place(dinosaurs.rig("blue").pose("attack", BITE_TIME / 2), 146, 14, scale=0.64)
    d.place(dinosaurs.rig("brown").pose("attack", BITE_TIME / 2), -140, 14, scale=0.62, mirror=True)
    with d.group(-6, -2, 0.96):
        _grave(d)
    headline(d, WORDS["died"][0], -4, 76, 76, (RED.light, RED.base, RED.shade), side=RED.toward(INK, 0.5).shade)
    widgets.plank(d, -124, 102, 248, 40, seed=4)
    lettering(d, WORDS["died"][1], 0, 131, 25, BONE, spacing=3)
    return d
