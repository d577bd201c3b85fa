"""Words that announce something: level titles, the guide arrow, the loading screen and the toasts."""

from functools import partial

from interface import symbols
from interface.lettering import WORDS, bilingual, english, lettering, sentence
from interface.widgets import banner, centred, drop_shadow, grain, medallion, plank, rivet
from kit.catalogue import frame, picture
from kit.drawing import Drawing, polygon
from kit.palette import BLUE, BONE, BRASS, DARK_WOOD, GREEN, INK, ORANGE, PLUM, RED, TEAL
from props.loot import ammo_box, coin_pile, footprint, gift_box


@frame("LEVEL.png")
def level_title():
    """The level's number follows on the right, level with the middle."""
    d = centred(124, 108)
    chinese, words = WORDS["level"]
    lettering(d, chinese, 0, 19, 52)
    english(d, words, 0, 47, 19, BRASS.base, 2.5)
    return d


@frame("special_level.png")
def special_title():
    d = centred(540, 124)
    for mirror in (False, True):
        d.place(symbols.skull(), 208 * (-1 if mirror else 1), 2, scale=1.4, mirror=mirror)
    bilingual(d, WORDS["special_level"], 0, 0, 64, ORANGE)
    return d


@frame("right_button.png")
def guide_arrow():
    d = centred(124, 84)
    board = polygon((-57, -21), (14, -22), (11, -38), (58, -2), (12, 35), (14, 19), (-58, 19), (-50, 6), (-57, 0),
                    (-52, -9))
    drop_shadow(d, board)
    with d.solid(board, BRASS, outline=3.5, shade=5, light=3):
        grain(d, -60, -36, 120, 72, BRASS)
    rivet(d, 39, -2, material=BONE)
    lettering(d, WORDS["onward"], -11, 8, 27)
    return d


@frame("loading_title.png")
def loading_title():
    d = centred(460, 124)
    plank(d, -150, 20, 300, 37, DARK_WOOD, seed=2)
    sentence(d, WORDS["loading_hint"], 0, 48, 19)
    banner(d, -226, -56, 452, 92)
    bilingual(d, WORDS["loading_title"], 0, -17, 42, BRASS)
    return d


def mode_card(mode, emblem, scale, enamel):
    d = centred(380, 100)
    plank(d, -150, -43, 334, 84, DARK_WOOD, seed=9)
    medallion(d, -140, -1, 46, enamel)
    d.place(emblem(), -140, -2, scale=scale)
    chinese, words = WORDS[mode]
    lettering(d, chinese, -80, -4, 31, BRASS, "start")
    english(d, words, 58, -5, 14, anchor="start")
    sentence(d, WORDS[f"{mode}_rule"], -80, 26, 21, "start")
    return d


frame("gold_mode_text.png")(partial(mode_card, "gold_mode", coin_pile, 0.62, PLUM))
frame("hunt_mode_text.png")(partial(mode_card, "hunt_mode", symbols.skull, 0.92, RED))
frame("survie_mode_text.png")(partial(mode_card, "survie_mode", symbols.hourglass, 0.95, TEAL))


@frame("loading_text.png")
def loading_word():
    d = centred(230, 60)
    plank(d, -112, -28, 222, 53, DARK_WOOD, seed=5, nails=False)
    bilingual(d, WORDS["loading"], -52, -1, 26)
    for step, colour in enumerate((BONE.shade, BONE.base, BRASS.base)):
        with d.group(18 + step * 30, -7 if step % 2 else 4, 0.5, 90):
            with d.group(3, -1):
                footprint(d, INK)
            footprint(d, colour)
    return d


def toast(caption, emblem, scale, enamel):
    d = centred(280, 84)
    plank(d, -104, -33, 238, 64, enamel.toward(INK, 0.3), seed=7)
    medallion(d, -99, -1, 38, BONE)
    d.place(emblem(), -99, -2, scale=scale)
    bilingual(d, WORDS[caption], 25, -1, 32)
    return d


frame("pay_success.png")(partial(toast, "pay_success", symbols.tick, 0.85, GREEN))
frame("pay_faild.png")(partial(toast, "pay_faild", partial(symbols.cross, RED), 0.85, RED))
frame("bullet_num_max.png")(partial(toast, "bullet_num_max", partial(ammo_box, 0), 0.46, BLUE))
frame("rewarded_success.png")(partial(toast, "rewarded_success", gift_box, 0.48, GREEN))


@picture("img/task/task_complete_sprite.png")
def task_complete():
    """A board that slides in from the screen's edge, so its left end runs out of the picture. It hangs 36 below
    the picture's middle, where the game holds it, so that on a screen 432 high it passes under the gun."""
    d = Drawing(236, 144, origin=(0, 108))
    plank(d, -20, -28, 216, 55, GREEN.toward(INK, 0.3), seed=7, nails=False)
    bilingual(d, WORDS["task_complete"], 88, 0, 27, BRASS)
    medallion(d, 200, -1, 32, ORANGE)
    d.place(symbols.task_scroll(), 199, -2, scale=0.64)
    d.place(symbols.tick(), 215, 15, scale=0.55)
    return d
