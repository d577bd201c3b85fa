"""The task list: tabs, rows and reward icons. The game writes on the rows in white and yellow."""

from functools import partial

from interface import symbols
from interface.dialogs import NOTICE_WIDTH, PANEL_HEIGHT, key_caption
from interface.lettering import WORDS, bilingual, lettering
from interface.widgets import centred, grain, plank, rivet, socket
from kit.catalogue import frame, picture
from kit.drawing import Drawing, box
from kit.palette import BONE, BRASS, DARK_WOOD, INK, RED, SAND, STONE, TEAL
from props.guns import GUN_NAMES
from props.loot import ammo_box, cartridge, coin, coin_pile


@picture("img/task/black_box.png")
def list_shade():
    """Lies over the list, so that rows slip into shadow where they are cut off."""
    d = Drawing(NOTICE_WIDTH, PANEL_HEIGHT)
    for top, height, stops in ((27, 18, ((0.2, INK, 0.95), (1, INK, 0))), (333, 11, ((0, INK, 0), (1, INK, 0.8)))):
        d.fill(box(22, top, NOTICE_WIDTH - 44, height), d.gradient(*stops))
    return d


@picture("img/task/task_item_bg.png")
def row():
    """Low enough for a fourth row to peep in, which shows that the list scrolls; narrow enough that the list, which
    starts a little inside the board's left frame, ends before its right one."""
    d = Drawing(520, 78)
    plank(d, 2.5, 3, 514, 72, TEAL.toward(INK, 0.52), seed=18, nails=False)
    socket(d, box(71, 7, 274, 64, 9), TEAL.toward(INK, 0.7))
    return d


def tab(caption, selected):
    """Low enough that, standing on the board of a screen 432 high, it keeps clear of the top edge."""
    d = Drawing(164, 50, origin=(82, 50))
    top, material = (-48, RED) if selected else (-41, DARK_WOOD)
    path = f"M-78,-2L-73,{top + 11}Q-72,{top} -61,{top}H61Q72,{top} 73,{top + 11}L78,-2Z"
    with d.solid(path, material, shade=4, light=3):
        grain(d, -80, top, 160, -top, material, seed=2)
    for x in (-65, 65):
        rivet(d, x, -12)
    bilingual(d, WORDS[caption], 0, top / 2 - 1, 23 if selected else 19, BRASS if selected else SAND)
    return d


for name, caption in (("every_task", "daily_tasks"), ("task", "achievements")):
    frame(f"select_{name}_top.png")(partial(tab, caption, True))
    frame(f"unselect_{name}_top.png")(partial(tab, caption, False))


@frame("task_reward_text.png")
def reward_caption():
    d = centred(56, 20)
    lettering(d, WORDS["task_reward"], 0, 5.5, 15, BRASS)
    return d


frame("task_get_text.png")(partial(key_caption, "task_claim"))


@frame("task_not_compltet_text.png")
def still_open():
    d = centred(110, 40)
    lettering(d, WORDS["task_open"], 0, 7, 24)
    return d


@frame("task_compltet_text.png")
def claimed():
    d = centred(124, 40)
    d.place(symbols.tick(), -40, -1, scale=0.5)
    lettering(d, WORDS["task_claimed"], 15, 7, 23, STONE.toward(BONE.light, 0.65))
    return d


def icon(*props):
    """Props given as (function, x, y, scale, rotation); the reward's text starts to the right of the picture."""
    d = centred(76, 40)
    with d.group(scale=0.85):
        for prop, x, y, scale, rotate in props:
            d.place(prop(), x, y, scale=scale, rotate=rotate)
    return d


EVERY_ROUND = [(partial(cartridge, i), 14 * i - 21, 0, 0.43, 7 * i - 10) for i in range(len(GUN_NAMES))]

frame("task_gold_icon.png")(partial(icon, (coin_pile, 0, -1, 0.45, 0)))
frame("task_all_bullet_icon.png")(partial(icon, *EVERY_ROUND))
frame("task_bullet_and_gold_icon.png")(partial(icon, *EVERY_ROUND, (coin, -15, 7, 0.3, 0)))
for number, name in enumerate(GUN_NAMES):
    frame(f"task_{name}_bullet_icon.png")(partial(icon, (partial(ammo_box, number), 0, 0, 0.44, 0)))
