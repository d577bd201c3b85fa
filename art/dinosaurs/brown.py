"""The brown runner: lean, feathered and grinning, with a sickle on each foot."""

from dinosaurs.anatomy import Gait, Species, arm, crease, hide, mouth, scales, stripe, teeth
from dinosaurs.tube import Tube
from kit.palette import BONE, DARK_WOOD, GREEN, INK, ORANGE, RED, SAND, WOOD

SKIN = WOOD.toward(ORANGE.base, 0.3)
BELLY = SAND.toward(BONE.light, 0.4)
MARKING = DARK_WOOD.base
SPINE = Tube(
    (-62, -136, 11), (-39, -99, 16), (-13, -82, 25), (18, -85, 22),
    (50, -91, 13.5), (80, -95, 9), (106, -100, 6), (128, -107, 3),
)


def feather(d, x, y, angle, length, material=RED):
    """Points right at angle 0."""
    with d.group(x, y, rotate=angle, scale=length / 40):
        vane = "M0,-3C12,-9 28,-9 41,-6C36,-1 33,1 27,3L23,2L22,5C14,7 6,6 0,3Z"
        d.line(vane, INK, 160 / length)
        with d.solid(vane, material, outline=0, shade=3, light=2):
            d.fill("M31,-12L27,-4L32,6H46V-12Z", BONE.base)
            crease(d, 1.6, (0, 0), (14, -1), (30, -4), colour=material.shade)


def skull(d):
    for x, y, angle, length in ((6, -2, 14, 28), (4, -9, -8, 38), (-2, -15, -28, 44), (-11, -18, -48, 38),
                                (-20, -19, -66, 26)):
        feather(d, x, y, angle, length)
    teeth(d, ((-69, 4, 8), (-61, 5, 11), (-52, 5, 8), (-44, 5, 9), (-35, 5, 8), (-26, 4, 7), (-18, 2, 6)))
    outline = (
        "M9,9C18,1 15,-15 3,-22C-8,-28 -24,-27 -34,-19C-43,-14 -52,-13 -60,-15C-70,-17 -79,-8 -78,2"
        "C-76,5 -68,4 -58,5C-40,6 -20,6 -7,-3C-7,8 2,14 9,9Z"
    )
    with hide(d, outline, SKIN, shade=4):
        d.fill("M-40,-12C-28,-22 -6,-22 18,-16L6,-11L18,-6C0,-3 -24,-2 -40,-12Z", MARKING)
        for x in (-55, -47):
            crease(d, 4.5, (x + 1, -22), (x, -13), (x - 3, -4), colour=MARKING)
        scales(d, 1, 1, 1.8, SKIN.shade)
    crease(d, 2.6, (-13, -6), (-6, -5), (-2, 1))
    crease(d, 3.6, (-72, -5), (-68, -8), (-62, -8))


def jaw(d):
    mouth(d, "M4,5L-12,-21L-29,-19Q-28,0 -56,7Z", Tube((-6, 5, 4), (-26, 3, 3.5), (-44, 3, 3), (-58, -2, 1)))
    teeth(d, ((-65, 8, -9), (-56, 9, -7), (-47, 9, -8), (-38, 9, -7), (-29, 9, -6)))
    with hide(d, "M8,0C-8,2 -24,9 -44,8L-71,7C-74,12 -68,17 -60,17C-42,19 -14,24 2,17C10,13 12,6 8,0Z", SKIN, 3, 2):
        d.fill("M-78,11C-50,14 -20,16 14,8V30H-78Z", BELLY.base)


def draw_arm(d, skin):
    for x, y, angle, length in ((-43, -64, 66, 17), (-36, -63, 50, 21), (-29, -65, 28, 22)):
        feather(d, x, y, angle, length, RED if skin == SKIN else RED.toward(INK, 0.3))
    arm(d, skin, Tube((-24, -85, 7), (-28, -67, 4.8), (-43, -65, 4), (-56, -69, 4.2)), claw=16, fingers=3)


def ridge(d, start, end):
    for u, length in ((3.4, 17), (3, 21), (2.6, 23), (2.2, 22), (1.7, 18), (0.6, 16)):
        if start <= u < end:
            feather(d, *SPINE.at(u, -0.8), SPINE.heading(u) - 42, length)
    if end == SPINE.end:
        for u, angle, length in ((6.1, -38, 24), (6.1, 42, 24), (6.5, -30, 32), (6.5, 36, 32), (6.8, -12, 36),
                                 (6.8, 20, 36), (7, 4, 38)):
            feather(d, *SPINE.at(u), SPINE.heading(u) + angle, length)


def markings(d):
    for u in (0.35, 0.7, 1.4, 1.85, 2.25, 2.65, 3.1, 3.55, 4.25, 4.65, 5.25, 5.65, 6.3):
        stripe(d, SPINE, u, 8.5 if 1 < u < 4 else 7, 1.05, MARKING)


SPECIES = Species(
    skin=SKIN, belly=BELLY, marking=MARKING, iris=GREEN.toward("#f4ff7a", 0.65), spine=SPINE,
    leg=((16, -84, 17), (-5, -55, 7.5), (21, -31, 4.6), (11, -7, 5.5)), toe=17, sickle=True,
    shoulder=(-24, -85), hinge=(0, 5), eye=(-22, -11, 7.5),
    gait=Gait(speed=120, cycle=1.5, stance=0.42, lift=26, bounce=-4, lean=-5),
    lunge={"x": -22, "y": -2, "tilt": -4, "neck": -18, "head": 22},
    slump={"y": -59, "tilt": -5, "neck": -64, "head": 65, "tail": 17},
    draw_skull=skull, draw_jaw=jaw, draw_arm=draw_arm, draw_ridge=ridge, draw_markings=markings,
)
