"""The number strips: cells of equal width from '0' on, in numerals of our own."""

from functools import partial

from kit.catalogue import picture
from kit.drawing import Drawing
from kit.palette import BONE, BRASS, INK, ORANGE, mix

# Centre lines in a box of 10 by 16.
NUMERALS = (
    "M5,0C1,0 0,3 0,8C0,13 1,16 5,16C9,16 10,13 10,8C10,3 9,0 5,0Z",
    "M1.5,3.5L6,0V16",
    "M0.4,3.2C1,-1 9.6,-1.4 9.6,4C9.6,8 3,10.5 0.4,16H10",
    "M0.6,1.8C3,-1 9.4,-0.8 9.2,4C9,6.5 7,7.4 4.5,7.6C12,7.5 11.5,16 5,16Q1.8,16 0.2,14",
    "M7.6,16V0H6.6L-0.2,11.4H10.4",
    "M9.2,0H1.6L0.8,7.2C5,5 10,6.4 10,11C10,17 2.5,17 0.3,14.2",
    "M8.4,0.5C2,-1.5 0,4 0,10C0,18 10,17.5 10,11.2C10,5.5 2,5.5 0.2,10",
    "M0,0H10Q5,7 3.6,16",
    "M5,7.4C-1,6.5 -0.5,0 5,0C10.5,0 11,6.5 5,7.4C-2,8.5 -1.4,16 5,16C11.4,16 12,8.5 5,7.4Z",
    "M1.6,15.5C8,17.5 10,12 10,6C10,-2 0,-1.5 0,4.8C0,10.5 8,10.5 9.8,6",
)
TIMES = "M1,5L9,14M9,5L1,14"

# file -> cell width, cell height, material, glyphs
STRIPS = {
    "game_gold_num": (20, 27, BRASS, NUMERALS),
    "bullet_nums": (24, 31, BONE, NUMERALS),
    "timer_num": (28, 39, ORANGE, NUMERALS),
    "life_num": (22, 30, BONE, (*NUMERALS, TIMES)),
    "game_level_num": (35, 52, BRASS, NUMERALS),
}


def glyph(path, width, height, material):
    """One numeral that fills its cell but for a clear edge, so that filtering never reaches a neighbour."""
    d = Drawing(width, height)
    scale = (width - 1.6) / 18.8
    stretch = (height - 2) / 24.6
    top, bottom = material.light, mix(material.base, material.shade, 0.6)
    face = d.gradient((0.2, top), (0.55, material.base), (1, bottom))
    d.raw(f'<g transform="translate({width / 2},{height / 2}) scale({scale},{stretch}) skewX(-6) translate(-5,-8.5)">')
    for drop in (1, 0):
        with d.group(0, drop):
            d.line(path, INK, 7.6)
    d.line(path, face, 4.4)
    d.raw("</g>")
    return d


def strip(width, height, material, glyphs):
    d = Drawing(width * len(glyphs), height)
    for i, path in enumerate(glyphs):
        d.place(glyph(path, width, height, material), i * width)
    return d


for name, layout in STRIPS.items():
    picture(f"img/nums/{name}.png")(partial(strip, *layout))
