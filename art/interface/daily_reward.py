"""The seven cells of the daily reward. The game writes the day and the amount on them in white."""

from functools import partial

from interface.dialogs import banner_title
from interface.lettering import WORDS, sentence
from interface.widgets import drop_shadow, rivet
from kit.catalogue import frame
from kit.drawing import Drawing, box, ellipse
from kit.palette import BONE, BRASS, INK, RED, TEAL, WOOD
from props.loot import ammo_box, cartridge, coin, coin_pile, sparkle

frame("everyday_title.png")(partial(banner_title, "everyday_title", 80, 12))


@frame("everyday_info.png")
def rule():
    d = Drawing(420, 44, origin=(210, 0))
    sentence(d, WORDS["everyday_info"], 0, 24, 18)
    return d


def cell(today):
    d = Drawing(102, 128)
    rim, cloth = (BRASS, RED.toward(INK, 0.15)) if today else (BONE.toward(WOOD.light, 0.35), TEAL.toward(INK, 0.4))
    card, face = box(3, 3, 96, 119, 12), box(9, 8.5, 84, 108, 7)
    drop_shadow(d, card, 2)
    d.shape(card, rim, outline=2.8, shade=2.5)
    with d.solid(face, cloth, outline=2, shade=0, light=0):
        glow = BRASS.light if today else TEAL.base
        d.fill(ellipse(51, 64, 52, 42), d.gradient((0, glow, 0.95), (1, glow, 0), radial=True))
        band = RED.toward(INK, 0.3) if today else TEAL.toward(INK, 0.68)
        for top in (0, 92):
            d.shape(box(0, top, 102, 33), band, outline=1.6, shade=0, light=0)
    for x in (8, 94):
        rivet(d, x, 33, 3)
    if today:
        sparkle(d, 92, 10, 10)
        sparkle(d, 10, 84, 7)
    return d


frame("everyday_selected.png")(partial(cell, True))
frame("everyday_unselected.png")(partial(cell, False))


def reward(prop, token):
    """The amount is written at (0.75, 0.15) of this picture: under the prize, beside its token."""
    d = Drawing(76, 104)
    d.place(prop(), 38, 36, scale=0.68)
    d.place(token(), 12, 88, scale=0.23)
    return d


frame("every_gold_icon_gold1.png")(partial(reward, coin_pile, coin))
frame("every_shell.png")(partial(reward, partial(ammo_box, 0), partial(cartridge, 0)))
