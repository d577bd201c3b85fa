"""The hunter's likeness on the menu and beside his count of lives."""

from hunter import body
from hunter.figure import head
from kit.catalogue import frame
from kit.drawing import Drawing, ellipse
from kit.palette import BLUE, BONE, BRASS, GREEN, INK, TEAL


@frame("user_head.png")
def life_token():
    d = Drawing(52, 52, origin=(26, 26))
    d.shape(ellipse(0, 1.5, 22.5), BRASS, outline=2.2, shade=2, light=1.5)
    d.shape(ellipse(0, 1.5, 18), BLUE, outline=1.4, shade=0, light=0)
    d.place(head(), -1, 0.5, scale=0.44)
    return d


@frame("entry_role_img.png")
def medallion():
    """A brass porthole set with fangs; the hat breaks out over its rim."""
    d = Drawing(112, 112, origin=(56, 58))
    for turn in (-62, -42, 42, 62):
        with d.group(rotate=turn):
            d.shape("M-7,44Q-4,54 0,59Q4,54 7,44Z", BONE, outline=2.2, shade=2, light=0)
    d.shape(ellipse(0, 2, 49), BRASS, shade=3, light=3)
    for turn in range(15, 360, 30):
        with d.group(0, 2, rotate=turn):
            d.fill(ellipse(0, 44.5, 1.5), BRASS.toward(INK, 0.4).shade)
    window = ellipse(0, 2, 40)
    with d.clip(window):
        d.fill(window, d.gradient((0, BLUE.base), (0.7, BONE.light)))
        d.fill("M-42,22Q-32,2 -20,16Q20,30 30,10Q36,2 42,12V44H-42Z", GREEN.toward(TEAL.light, 0.4).base)
        d.place(body.torso(), -4, 84, scale=1.15)
    d.line(window, INK, 2.4)
    d.place(head(), -1, -6, scale=0.86)
    return d
