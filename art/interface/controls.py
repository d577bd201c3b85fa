"""The thumb controls, shown at 0.8 of their size. Their faces let the street show through."""

from functools import partial

from interface import symbols
from interface.widgets import centred, medallion
from kit.catalogue import frame
from kit.palette import BLUE, DARK_WOOD, INK, RED, WHITE
from props.guns import hook

SEE_THROUGH = 0.78


def walk_button(leftward):
    d = centred(124, 118)
    medallion(d, 0, -1, 55, DARK_WOOD, opacity=SEE_THROUGH)
    d.place(symbols.arrowhead(), -2 if leftward else 2, -1, scale=1.25, mirror=leftward)
    return d


frame("control_left_arrow.png")(partial(walk_button, True))
frame("control_right_arrow.png")(partial(walk_button, False))


@frame("weapon_btn.png")
def fire_button():
    d = centred(130, 126)
    medallion(d, 0, -1, 59, RED.toward(INK, 0.12), studs=12, opacity=SEE_THROUGH)
    # One face whatever gun is in hand.
    d.place(symbols.sight(), 0, -1, scale=1.4)
    return d


@frame("cold_steel_btn.png")
def melee_button():
    d = centred(112, 110)
    medallion(d, 0, -1, 51, BLUE.toward(INK, 0.35), opacity=SEE_THROUGH)
    d.fill("M-30,-8Q-20,-38 14,-33Q-14,-28 -30,-8Z", WHITE, 0.7)
    d.place(hook(), -4, 1, scale=0.58, rotate=-42)
    return d
