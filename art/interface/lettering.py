"""The house lettering: inked display type with a lit face and a small English line under it."""

import functools
import subprocess

from PIL import ImageFont

from kit.catalogue import CAPTIONS
from kit.drawing import DISPLAY_FONT
from kit.palette import BONE, BRASS, INK, mix

WORDS = CAPTIONS["interface"]
ANCHORS = {"start": 0, "middle": 0.5, "end": 1}
MEASURING_SIZE = 200
STRETCH = 1.2  # the display font is condensed; widened, it matches the stout outlines


@functools.cache
def _display_font():
    path = subprocess.run(["fc-match", "-f", "%{file}", DISPLAY_FONT], stdout=subprocess.PIPE, check=True).stdout
    return ImageFont.truetype(path.decode(), MEASURING_SIZE)


def text_width(words, size):
    return _display_font().getlength(words) * size / MEASURING_SIZE * STRETCH


def plain(d, words, x, y, size, colour, weight=0, anchor="middle", spacing=0):
    """Flat letters with their baseline at y, fattened by `weight` pixels all round."""
    # Anchored here, because the renderer mismeasures stretched text.
    x -= ANCHORS[anchor] * (text_width(words, size) + spacing * STRETCH * (len(words) - 1))
    d.raw(f'<g letter-spacing="{spacing}" transform="translate({x},{y}) scale({STRETCH},1)">')
    d.text(words, 0, 0, size, colour, weight, ink=colour, anchor="start")
    d.raw("</g>")


def lettering(d, words, x, y, size, material=BONE, anchor="middle", spacing=None):
    """Raised letters with their baseline at y: ink outline, a lip below, a face lit from above."""
    outline, spacing = 1.1 + size / 17, size / 24 if spacing is None else spacing
    face = d.gradient((0.3, material.light), (0.62, material.base), (1, mix(material.base, material.shade, 0.7)))
    plain(d, words, x + size / 60, y + size / 18, size, INK, outline, anchor, spacing)
    plain(d, words, x, y, size, INK, outline, anchor, spacing)
    plain(d, words, x, y, size, face, max(0, size - 16) / 60, anchor, spacing)


def english(d, words, x, y, size, colour=BONE.light, outline=1.6, anchor="middle"):
    plain(d, words, x, y, size, INK, outline, anchor, size / 10)
    plain(d, words, x, y, size, colour, 0.1, anchor, size / 10)


def bilingual(d, caption, x, y, size, material=BONE):
    """A (Chinese, English) caption, the pair centred on (x, y)."""
    small = max(11, round(size * 0.36))
    baseline = y + size * 0.36 - small * 0.58
    lettering(d, caption[0], x, baseline, size, material)
    english(d, caption[1], x, baseline + size * 0.17 + small, small)


def sentence(d, words, x, y, size, anchor="middle"):
    """A line of lettering in which whatever stands between asterisks is picked out in brass."""
    pieces = words.split("*")
    widths = [text_width(piece.strip(), size) + size / 4 if piece.strip() else 0 for piece in pieces]
    if anchor == "middle":
        x -= (sum(widths) - size / 4) / 2
    for i, (piece, width) in enumerate(zip(pieces, widths)):
        lettering(d, piece.strip(), x, y, size, BRASS if i % 2 else BONE, "start", 0)
        x += width
