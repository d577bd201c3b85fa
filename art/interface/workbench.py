"""Loose pictures for the development scenes."""

from functools import partial

from interface import symbols
from interface.controls import walk_button
from interface.lettering import WORDS, bilingual
from interface.status import health_bar, health_gauge
from interface.widgets import centred, medallion, plank
from kit.catalogue import picture
from kit.palette import BRASS, INK, RED, TEAL


def quit_button(enamel):
    d = centred(48, 48)
    medallion(d, 0, -1, 20, enamel, studs=0)
    d.place(symbols.cross(), 0, -1, scale=0.4)
    return d


@picture("HelloWorld.png")
def workbench_sign():
    d = centred(240, 220)
    medallion(d, 0, -26, 80, TEAL, studs=12)
    d.place(symbols.skull(), 0, -30, scale=1.55)
    plank(d, -112, 36, 224, 66)
    bilingual(d, WORDS["workbench"], 0, 69, 32, BRASS)
    return d


picture("CloseNormal.png")(partial(quit_button, RED))
picture("CloseSelected.png")(partial(quit_button, RED.toward(INK, 0.4)))
picture("img/left_arrow.png")(partial(walk_button, True))
picture("img/right_arrow.png")(partial(walk_button, False))
picture("img/game/ui/blood_bg.png")(health_gauge)
picture("img/game/ui/blood_forground.png")(health_bar)
