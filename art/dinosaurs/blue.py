"""The blue hunter: a horned, bull-necked brawler with an underbite."""

from dinosaurs.anatomy import Gait, Species, arm, crease, hide, horn, mouth, scales, stripe, teeth
from dinosaurs.tube import Tube
from kit.drawing import ellipse
from kit.palette import BLUE, BONE, BRASS, INK, ORANGE, mix

MARKING = mix(BLUE.shade, INK, 0.18)
BELLY = BONE.toward(BRASS.light, 0.3)
SPINE = Tube(
    (-54, -134, 23), (-33, -110, 32), (-8, -94, 41), (24, -90, 37),
    (60, -89, 24), (92, -90, 15.5), (120, -99, 9), (144, -122, 1),
)


def skull(d):
    horn(d, 14, (-34, -36), (-42, -52), (-38, -68), BONE.toward(MARKING, 0.25))
    for y, length in ((-24, 17), (-9, 19)):
        horn(d, 13, (14, y), (14 + length * 0.6, y - 3), (16 + length, y - 10), ORANGE)
    teeth(d, ((-68, 5, 11), (-57, 6, 14), (-46, 5, 11), (-36, 5, 12), (-26, 5, 9)))
    outline = (
        "M14,14C25,4 25,-22 10,-34C-2,-44 -26,-46 -40,-36C-47,-32 -52,-31 -57,-33C-70,-38 -81,-28 -81,-14"
        "C-81,-6 -80,1 -75,4C-62,9 -50,3 -38,5C-27,7 -18,5 -11,-1C-11,12 3,22 14,14Z"
    )
    with hide(d, outline, BLUE):
        for x, y in ((-51, -35), (-1, -42), (12, -33)):
            crease(d, 8, (x - 2, y - 10), (x, y + 2), (x - 4, y + 15), colour=MARKING)
        scales(d, 0, -6, 3.2, BLUE.shade, 0.8)
        scales(d, -55, -10, 2.2, BLUE.light)
    crease(d, 3, (-19, -6), (-11, -4), (-6, 3))
    with d.group(-70, -20, rotate=-30):
        d.fill(ellipse(0, 0, 4.6, 2.8), INK)
    crease(d, 2, (-75, -25), (-68, -28), (-61, -23), opacity=0.7)
    horn(d, 17, (-13, -39), (-14, -57), (3, -73))
    crease(d, 1.6, (-21, -48), (-14, -47), (-7, -49), colour=BONE.shade)
    crease(d, 1.6, (-19, -55), (-14, -53), (-8, -54), colour=BONE.shade)


def jaw(d):
    mouth(d, "M6,8L-20,-34L-44,-33Q-40,-4 -70,9Z", Tube((-8, 8, 7), (-32, 3, 6), (-50, 3, 5), (-62, -1, 2.5)))
    teeth(d, ((-72, 10, -12), (-61, 11, -10), (-50, 11, -10), (-40, 11, -8)))
    teeth(d, ((-85, 9, -21),))
    outline = "M12,2C-10,2 -26,11 -46,10C-62,10 -76,9 -88,5C-95,12 -91,29 -78,33C-56,38 -18,38 2,29C14,23 18,12 12,2Z"
    with hide(d, outline, BLUE):
        d.fill("M-98,18C-70,28 -30,28 18,17V44H-98Z", BELLY.base)
        for x in (-66, -50, -34, -18):
            crease(d, 1.6, (x, 25), (x + 2, 30), (x + 1, 38), colour=BELLY.shade)


def draw_arm(d, skin):
    arm(d, skin, Tube((-24, -90, 9.5), (-31, -73, 7), (-44, -70, 6), (-53, -72, 6)), claw=14, fingers=3)


def ridge(d, start, end):
    for u, height in ((1.2, 16), (2.1, 21), (2.8, 23), (3.5, 20), (4.1, 17),
                      (4.66, 14), (5.22, 11), (5.72, 9), (6.3, 7)):
        if start <= u < end:
            with d.group(*SPINE.at(u, -0.95), rotate=SPINE.heading(u)):
                horn(d, height * 0.95, (0, 2), (1, -height * 0.5), (height * 0.4, -height), ORANGE, line=2.4)


def markings(d):
    for u, width in ((0.8, 11), (1.6, 14), (2.25, 15), (2.9, 15), (3.55, 14), (4.3, 12), (4.85, 10), (5.45, 9),
                     (6.3, 7)):
        stripe(d, SPINE, u, width, 0.85, MARKING)
    for u in (1.2, 3.8):
        scales(d, *SPINE.at(u, -0.1), 2.6, BLUE.light, 0.8)


SPECIES = Species(
    skin=BLUE, belly=BELLY, marking=MARKING, iris=BRASS, spine=SPINE,
    leg=((20, -84, 24), (0, -50, 12), (22, -25, 7.5), (13, -9, 8)), toe=19,
    shoulder=(-24, -90), hinge=(0, 8), eye=(-30, -20, 9.5),
    gait=Gait(speed=180, cycle=0.8, stance=0.52, lift=19, bounce=3.5, lean=-2),
    lunge={"x": -30, "y": -4, "tilt": -7, "neck": -12, "head": 20},
    slump={"y": -53, "tilt": -9, "neck": -34, "head": 33, "tail": 25},
    draw_skull=skull, draw_jaw=jaw, draw_arm=draw_arm, draw_ridge=ridge, draw_markings=markings,
)
