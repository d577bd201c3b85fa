"""What every dialog is built from, and the words of the notices."""

import math
from functools import partial

from interface import symbols
from interface.lettering import WORDS, bilingual, english, lettering, plain, sentence, text_width
from interface.widgets import banner, button, centred, drop_shadow, medallion, panel
from kit.catalogue import frame, picture
from kit.drawing import Drawing, ellipse, polygon
from kit.palette import BLUE, BRASS, GREEN, INK, ORANGE, PLUM, RED, SAND, TEAL, WHITE
from props.loot import ammo_box, cartridge, footprint, heart, sparkle

PANEL_WIDTH, PANEL_HEIGHT = 640, 370


def panel_picture(width, height):
    d = Drawing(width, height)
    panel(d, 5, 4, width - 10, height - 9)
    return d


# The board of the notices and packs, narrower than the others: centred on a screen 960 wide, it stays between the
# menu's help and task buttons, which a screen 432 or 540 high brings up beside it.
NOTICE_WIDTH = 584
picture("img/dialog/dialog_bg.png")(partial(panel_picture, NOTICE_WIDTH, PANEL_HEIGHT))


@picture("img/dialog/dialog_light.png")
def sunburst():
    d = centred(580, 310)
    d.raw('<g transform="scale(1,0.535)">')
    turns = [math.tau * (i + 0.5) / 36 for i in range(36)]
    rim = [(290 * math.cos(turn), 290 * math.sin(turn)) for turn in turns]
    rays = "".join(polygon((0, 0), rim[i], rim[i + 1]) for i in range(0, 36, 2))
    d.fill(ellipse(0, 0, 290), d.gradient((0, BRASS.light, 0.6), (0.45, ORANGE.base, 0.26), (1, ORANGE.base, 0),
                                          radial=True))
    d.fill(rays, d.gradient((0, BRASS.light, 0.55), (1, BRASS.base, 0), radial=True))
    d.raw("</g>")
    return d


@frame("dialog_star.png")
def twinkle():
    d = centred(36, 36)
    d.fill(ellipse(0, 0, 15), d.gradient((0, BRASS.light, 0.9), (1, BRASS.base, 0), radial=True))
    with d.group(rotate=45):
        sparkle(d, 0, 0, 10, BRASS.light)
    sparkle(d, 0, 0, 17)
    return d


@frame("dialog_title_bg.png")
def title_banner():
    """The daily reward centres it on the panel's top edge; the margin above keeps it on a short screen."""
    d = Drawing(400, 80)
    banner(d, 3, 11, 394, 66)
    return d


def banner_title(caption, height, rise):
    """A title that lands on the banner's cloth when it is placed `rise` above the banner's middle."""
    d = centred(240, height)
    bilingual(d, WORDS[caption], 0, rise, 30, BRASS)
    return d


def title_with_banner(caption, cloth, width):
    d = centred(width, 70)
    banner(d, 3 - width / 2, -33, width - 6, 65, cloth)
    bilingual(d, WORDS[caption], 0, -4, 30, BRASS)
    return d


frame("dialog_title_text.png")(partial(title_with_banner, "notice", TEAL, 290))


def hide_strip(d, width):
    """A torn strip of dark hide for one line of words, centred on the origin."""
    half = width / 2 - 3
    end = [(half - 3, -16), (half, -12), (half - 9, -5), (half - 2, 0), (half - 10, 7), (half - 1, 14)]
    path = polygon(*end, *((-x, y) for x, y in reversed(end)))
    drop_shadow(d, path, 2)
    d.shape(path, SAND.toward(INK, 0.8), outline=2.2, shade=0, light=0)
    d.line(f"M{16 - half},-13H{half - 16}M{16 - half},11.5H{half - 16}", BRASS.shade, 1)


@frame("dialog_prompt_bg.png")
def prompt_strip():
    d = centred(390, 38)
    hide_strip(d, 390)
    return d


def key(material, width=156, height=64):
    d = Drawing(width, height)
    button(d, 5, 2, width - 10, height - 6, material)
    return d


# These two are pale enough for the black words of a question.
frame("blue_button_bg.png")(partial(key, BLUE.toward(BLUE.light, 0.3)))
frame("red_button_bg.png")(partial(key, RED.toward(RED.light, 0.45)))
frame("task_orange_button.png")(partial(key, ORANGE))
frame("buy_button.png")(partial(key, GREEN, 140, 54))
# Files of their own: the desktop host asks its questions whatever sheets are loaded.
picture("img/dialog/prompt_yes.png")(partial(key, GREEN.toward(GREEN.shade, 0.3), 200, 66))
picture("img/dialog/prompt_no.png")(partial(key, BLUE.toward(BLUE.shade, 0.3), 200, 66))


def key_caption(caption):
    """The Chinese word with the English one beside it."""
    d = centred(124, 40)
    chinese, words = WORDS[caption]
    split = (text_width(chinese, 26) - text_width(words, 13)) / 2
    lettering(d, chinese, split - 4, 7, 26, anchor="end")
    english(d, words, split + 2, 7, 13, anchor="start")
    return d


def answer(caption):
    """Plain white: the dialog tints it."""
    d = centred(100, 40)
    chinese, words = WORDS[caption]
    plain(d, chinese, -4, 8, 29, WHITE, 0.5, "end")
    plain(d, words, 3, 7, 16, WHITE, 0.35, "start", spacing=1)
    return d


frame("ok_text.png")(partial(key_caption, "ok"))
frame("dialog_reward_text.png")(partial(key_caption, "get"))
frame("yes_text.png")(partial(answer, "yes"))
frame("no_text.png")(partial(answer, "no"))


@frame("close_button.png")
def close_button():
    d = centred(60, 60)
    medallion(d, 0, -1, 26, RED)
    d.place(symbols.cross(), 0, -1, scale=0.54)
    return d


def _fresh_trail(d):
    for x, y, scale in ((-17, 15, 0.72), (15, -15, 0.72)):
        with d.group(x, y, scale, 20):
            with d.group(2, 3):
                footprint(d, INK)
            footprint(d, SAND.light)


def _broken_heart(d):
    crack = "L4,-24L-7,-10L7,2L-5,15L3,26L0,60"
    for side in (-1, 1):
        with d.group(side * 4, 3, 0.74, side * 9):
            with d.clip(f"M{side * 70},-60H0{crack}H{side * 70}Z"):
                d.place(heart())
            d.line("M2,-28L4,-24L-7,-10L7,2L-5,15L3,26L1,44", INK, 3.5)


def _one_gun_empty(d):
    d.place(cartridge(0), -6, -2, scale=0.8, rotate=20)
    d.place(symbols.cross(RED), 20, 20, scale=0.7)


def _all_guns_empty(d):
    d.place(ammo_box(0), -3, -4, scale=0.64)
    d.place(symbols.cross(RED), 22, 22, scale=0.7)


def notice(caption, illustrate, enamel, height):
    """A question in large letters over its details, beside an emblem."""
    d = centred(540, height)
    question, *details = WORDS[caption]
    left = 62 - text_width(question, 27) / 2
    medallion(d, left - 76, 0, 56, enamel)
    with d.group(left - 76):
        illustrate(d)
    top = 9 - 18 * len(details)
    lettering(d, question, left, top, 27, anchor="start", spacing=0)
    for i, line in enumerate(details):
        sentence(d, line, left, top + 40 + 32 * i, 22, "start")
    return d


frame("start_game_content.png")(partial(notice, "start_game_content", _fresh_trail, GREEN.toward(INK, 0.25), 180))
frame("life_content.png")(partial(notice, "life_content", _broken_heart, PLUM, 180))
frame("bullet_insufficient_content.png")(partial(notice, "bullet_insufficient_content", _one_gun_empty, BLUE, 124))
frame("bullet_all_insufficient_content.png")(
    partial(notice, "bullet_all_insufficient_content", _all_guns_empty, BLUE, 124)
)
