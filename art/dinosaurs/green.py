"""The green tyrant: old, scarred and armoured, and mostly jaws."""

from dinosaurs.anatomy import TONGUE, Gait, Species, arm, crease, hide, horn, mouth, scales, scar, stripe, teeth
from dinosaurs.tube import Tube
from kit.drawing import ellipse
from kit.palette import BRASS, GREEN, INK, KHAKI, ORANGE, PLUM, RED, TEAL, Material, mix

SKIN = GREEN.toward(TEAL.shade, 0.1)
BELLY = KHAKI.toward(BRASS.light, 0.5)
MARKING = mix(GREEN.shade, "#12332e", 0.42)
ARMOUR = PLUM.toward(INK, 0.15)
SPINE = Tube(
    (-36, -182, 33), (-16, -148, 45), (8, -116, 60), (48, -108, 51),
    (94, -100, 34), (134, -90, 22), (170, -89, 12.5), (206, -108, 1),
)


def plate(d, size):
    """A jagged slab of back armour, standing on the origin."""
    with d.group(scale=size / 30):
        outline = "M-15,6L-15,-10L-8,-15L-5,-24L7,-32L9,-20L15,-13L16,6Z"
        d.line(outline, INK, 150 / size)
        with d.solid(outline, ARMOUR, outline=0, shade=0, light=3):
            d.fill("M7,-32L2,-14L4,6H20V-32Z", ARMOUR.shade)


def skull(d):
    for x, y, angle, size in ((-6, -48, 10, 17), (13, -39, 42, 22), (26, -20, 72, 22)):
        with d.group(x, y, rotate=angle):
            plate(d, size)
    for x, y, size in ((-97, -43, 12), (-83, -43, 15), (-69, -42, 11)):
        horn(d, size, (x, y), (x, y - size * 0.5), (x + 4, y - size), ARMOUR)
    teeth(d, ((-108, 6, 14), (-96, 9, 23), (-82, 10, 16), (-69, 9, 21), (-56, 8, 15), (-44, 8, 15), (-32, 8, 11)))
    outline = (
        "M21,20C36,6 34,-26 16,-42C4,-53 -18,-55 -30,-57C-42,-60 -52,-52 -58,-44C-70,-41 -82,-43 -94,-45"
        "C-110,-46 -119,-32 -119,-16C-119,-8 -119,0 -114,5C-100,13 -82,10 -66,8C-48,7 -30,12 -15,3"
        "C-15,22 6,32 21,20Z"
    )
    with hide(d, outline, SKIN, shade=8, light=4):
        d.fill("M-124,-36Q-106,-38 -98,-33L-90,-37L-82,-30L-73,-35L-64,-29L-50,-40L-12,-38L-4,-26L3,-34L14,-18"
               "L19,-25L38,-6V-70H-124Z", MARKING)
        scales(d, 2, 2, 4.4, SKIN.shade, 0.9)
        scales(d, -88, -12, 3, SKIN.light, 0.9)
        crease(d, 2, (-112, -2), (-92, 2), (-70, -1), (-48, -1), opacity=0.35)
        scar(d, (-72, -32), (-64, -16), (-62, 2), TONGUE.light)
        scar(d, (-62, -32), (-55, -19), (-53, -4), TONGUE.light)
    crease(d, 3.6, (-25, -3), (-15, -1), (-9, 8))
    crease(d, 2.2, (-46, -12), (-33, -9), (-20, -15), opacity=0.6)
    with d.group(-106, -24, rotate=-35):
        d.fill(ellipse(0, 0, 6.5, 3.6), INK)
    crease(d, 2, (-112, -15), (-103, -16), (-96, -24), opacity=0.6)
    horn(d, 14, (-28, -51), (-23, -62), (-11, -70), ARMOUR)


def jaw(d):
    tongue = Tube((-10, 12, 10), (-42, 6, 9), (-70, 7, 7), (-88, 1, 3))
    mouth(d, "M8,12L-24,-46L-58,-42Q-54,-2 -96,14Z", tongue)
    teeth(d, ((-103, 15, -19), (-89, 17, -15), (-76, 17, -17), (-62, 16, -13), (-49, 16, -12)))
    outline = (
        "M18,4C-8,4 -34,16 -60,15C-78,16 -96,16 -110,12C-116,22 -111,37 -98,40C-80,43 -64,41 -48,47"
        "C-26,55 0,50 13,37C23,27 25,14 18,4Z"
    )
    for x, y in ((-92, 37), (-76, 38), (-34, 47), (-16, 46)):
        horn(d, 10, (x, y), (x + 2, y + 7), (x + 7, y + 12), BELLY)
    with hide(d, outline, SKIN, shade=8):
        d.fill("M-120,28C-96,35 -70,31 -48,36C-26,42 0,37 26,22V60H-120Z", BELLY.base)
        scales(d, -24, 27, 3, SKIN.shade, 0.9)


def draw_arm(d, skin):
    arm(d, skin, Tube((-26, -110, 10), (-37, -95, 7), (-49, -93, 5.5), (-58, -97, 5.5)), claw=14, fingers=2)


def ridge(d, start, end):
    for u, size in ((1.3, 24), (2.15, 31), (2.85, 34), (3.55, 29), (4.1, 24),
                    (4.64, 20), (5.2, 16), (5.7, 13), (6.3, 11)):
        if start <= u < end:
            with d.group(*SPINE.at(u, -0.97), rotate=SPINE.heading(u)):
                plate(d, size)


def markings(d):
    for i in range(15):
        u = 0.45 + i * 0.43
        stripe(d, SPINE, u, 6 + SPINE.node(u)[2] * 0.28, 0.55 + 0.3 * (i % 2), MARKING)
    for u in (1, 1.7, 3.8, 4.6):
        scales(d, *SPINE.at(u, -0.03), 3.2, SKIN.light, 0.8)


SPECIES = Species(
    skin=SKIN, belly=BELLY, marking=MARKING, iris=Material(BRASS.light, ORANGE.base, RED.base), spine=SPINE,
    leg=((42, -104, 34), (17, -61, 17), (43, -31, 11.5), (33, -12, 11.5)), toe=26,
    shoulder=(-26, -110), hinge=(2, 12), eye=(-36, -28, 10.5),
    gait=Gait(speed=200, cycle=0.8, stance=0.58, lift=22, bounce=5, lean=-1),
    lunge={"x": -20, "y": -6, "tilt": -9, "neck": -10, "head": 10},
    slump={"y": -54, "tilt": -17, "neck": -42, "head": 47, "tail": 29},
    draw_skull=skull, draw_jaw=jaw, draw_arm=draw_arm, draw_ridge=ridge, draw_markings=markings,
)
