"""The main menu's buttons, and the switches of the settings and the pause screen."""

from functools import partial

from interface import symbols
from interface.lettering import WORDS, bilingual, lettering, plain
from interface.widgets import bone, centred, drop_shadow, fang, gauge, medallion, panel, plank, rivet
from kit.catalogue import frame, picture
from kit.drawing import Drawing, box, ellipse, star
from kit.palette import BLUE, BONE, BRASS, DARK_WOOD, GREEN, INK, ORANGE, PLUM, RED, SAND, SKIN, STONE, TEAL
from props.loot import gift_box, sparkle


def start_button(caption, paint):
    """A painted board between two tusks."""
    d = centred(306, 70)
    plank(d, -122, -32, 244, 62, paint, seed=4, nails=False)
    for mirror in (False, True):
        with d.group(mirror=mirror):
            fang(d, 114, 6, 0.95, 40)
            strap = box(102, -33, 20, 64, 5)
            drop_shadow(d, strap, 1.5)
            d.shape(strap, BRASS, outline=2.6, shade=3)
            for down in (-22, -1, 20):
                rivet(d, 112, down, 3.6)
    bilingual(d, WORDS[caption], 0, 0, 32)
    return d


frame("start_game.png")(partial(start_button, "start_game", ORANGE.toward(RED.base, 0.35)))
frame("resume_game.png")(partial(start_button, "resume_game", GREEN))


def name_tag(d, words, y, half_width=29):
    plank(d, -half_width, y - 11, 2 * half_width, 22, DARK_WOOD, seed=1, nails=False)
    lettering(d, words, 0, y + 6.5, 18)


def round_button(caption, emblem, enamel, height=88):
    d = centred(80, height)
    medallion(d, 0, -7, 35, enamel)
    d.place(emblem(), 0, -10, scale=0.68)
    name_tag(d, WORDS[caption], 28)
    return d


frame("about_button.png")(partial(round_button, "about", symbols.information, PLUM))
frame("help_button.png")(partial(round_button, "help", symbols.question_mark, BLUE))
frame("setting_button.png")(partial(round_button, "settings", symbols.cogwheel, TEAL))
# The menu stands this one at half its height and the others at 0.7 of theirs: the margin lines them up.
frame("entry_task_img.png")(partial(round_button, "tasks", symbols.task_scroll, ORANGE, height=124))


@frame("remind.png")
def reminder():
    d = centred(28, 28)
    d.shape(ellipse(0, 0, 12), RED, outline=2.4, shade=3)
    d.place(symbols.exclamation_mark(), scale=0.3)
    return d


@frame("xiaolibao_img.png")
def small_gift_button():
    d = centred(92, 98)
    d.shape(star(0, -5, 42, 33, 12), BRASS, outline=2.5, shade=3)
    d.fill(ellipse(0, -5, 30), BRASS.light)
    d.place(gift_box(), 0, -9, scale=0.62, rotate=-8)
    sparkle(d, 30, -32, 9)
    name_tag(d, WORDS["small_gift"], 32, half_width=38)
    return d


def bone_button(caption, material):
    d = centred(164, 68)
    bone(d, -78, -32, 156, 62, material)
    chinese, english = WORDS[caption]
    plain(d, chinese, 0, 2, 24, INK, 0.3, spacing=1.5)
    plain(d, english, 0, 16, 11, DARK_WOOD.base, 0.2, spacing=1.5)
    return d


frame("back_text.png")(partial(bone_button, "back", BONE))
# The pause screen tints this one yellow, which turns sand to brass.
frame("menu_text.png")(partial(bone_button, "menu", SAND.toward(SKIN.light, 0.6)))


def switch_caption(caption, emblem):
    d = centred(210, 72)
    plank(d, -84, -31, 184, 60, seed=6)
    medallion(d, -70, -1, 32, DARK_WOOD)
    d.place(emblem(), -71, -1, scale=0.66)
    bilingual(d, WORDS[caption], 24, -1, 30)
    return d


frame("music_text.png")(partial(switch_caption, "music", symbols.music_notes))
frame("music_effect_text.png")(partial(switch_caption, "effects", symbols.loudspeaker))


def switch(on):
    d = centred(156, 68)
    side = 1 if on else -1
    gauge(d, -70, -25, 140, 48)
    if on:
        d.shape(box(-64, -19, 110, 36, 12), GREEN, outline=0, shade=5, light=3)
    lettering(d, WORDS["on" if on else "off"], -side * 25, 8.5, 27, BONE if on else STONE)
    medallion(d, side * 44, -1, 29, BONE)
    d.place(symbols.tick() if on else symbols.cross(RED), side * 44, -1, scale=0.55)
    return d


frame("open_text.png")(partial(switch, True))
frame("close_text.png")(partial(switch, False))


@frame("suspend_text.png")
def pause_title():
    d = Drawing(340, 78, origin=(170, 38))
    for mirror in (False, True):
        with d.group(mirror=mirror):
            fang(d, 126, -4, 0.9, 52)
            fang(d, 126, 16, 0.62, 74)
    plank(d, -134, -35, 268, 69, seed=11)
    bilingual(d, WORDS["paused"], 0, 0, 36, BRASS)
    return d


# The pause screen stretches it behind its title, switches and bones, keeping these margins as drawn.
PAUSE_BOARD_SIZE, PAUSE_BOARD_MARGIN = (860, 440), 72


@picture("img/game/pause_board.png")
def pause_board():
    width, height = PAUSE_BOARD_SIZE
    d = Drawing(width, height)
    panel(d, 4, 4, width - 8, height - 10, trophies=False)
    return d
