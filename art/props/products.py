"""The wares on the shop's wall, and the small icons for bullets and gold."""

from functools import partial

from kit.catalogue import frame
from kit.drawing import Drawing
from props.guns import GUN_NAMES, gun, hook
from props.loot import cartridge, coin_pile, gold_sack, medkit, shining

WARES = {  # drawing, scale, tilt
    "shouqiang": (partial(gun, 0), 0.95, -8),
    "penzi": (partial(gun, 1), 0.72, -18),
    "chongfengqiang": (partial(gun, 2), 0.77, -10),
    "jiguanqiang": (partial(gun, 3), 0.69, -8),
    "gouzi": (hook, 0.74, -14),
    "blood": (medkit, 0.82, 0),
}


def ware(draw, scale, tilt):
    """Small enough to stay on its 140 x 96 card when the shop enlarges it 1.3 times under a finger."""
    d = Drawing(104, 72, origin=(52, 36))
    with shining(d):
        d.place(draw(), scale=scale * 0.8, rotate=tilt)
    return d


def bullet_icon(index):
    d = Drawing(60, 56, origin=(30, 28))
    for x, y, turn in ((-14, 2, -12), (14, 2, 12), (0, 0, 0)):
        d.place(cartridge(index), x, y, scale=0.47 if x else 0.53, rotate=turn)
    return d


def gold_icon(draw):
    d = Drawing(60, 56, origin=(30, 28))
    d.place(draw(), 0, 1, scale=0.53)
    return d


for name, recipe in WARES.items():
    frame(f"shop_{name}.png")(partial(ware, *recipe))
for number, name in enumerate(GUN_NAMES):
    frame(f"icon_{name}_shell.png")(partial(bullet_icon, number))
frame("buy_gold_icon_gold1.png")(partial(gold_icon, coin_pile))
frame("buy_gold_icon_gold2.png")(partial(gold_icon, gold_sack))
