"""The hunter's head, in three-quarter view with its origin at the neck, and his hat."""

from kit.drawing import Drawing, ellipse
from kit.palette import BONE, BRASS, DARK_WOOD, INK, LEATHER, ORANGE, RED, SKIN, TEAL, WHITE

HAIR = DARK_WOOD.toward(RED.shade, 0.15)
FELT = LEATHER.toward(ORANGE.light, 0.22)
CREASE = SKIN.toward(INK, 0.35).shade
THROAT = RED.toward(INK, 0.6).shade
HAT_SEAT = (2, -55)  # where the hat's origin rests on the head

EYES = ((7, -34, 7.4), (24.5, -34, 5.6))  # near and far: centre and half width
COCKED = ("M-4,-43L-2,-48Q8,-46 16,-42L15,-37Q6,-41 -4,-43Z", "M19,-41L20,-46Q28,-50 35,-47L34,-43Q27,-45 19,-41Z")
KNITTED = ("M-4,-42L-1,-48Q9,-45 17,-39L15,-34Q6,-40 -4,-42Z", "M18,-35L19,-40Q27,-46 33,-47L35,-42Q26,-40 18,-35Z")
RAISED = ("M-4,-40L-3,-45Q7,-45 13,-50L15,-45Q6,-40 -4,-40Z", "M20,-46L22,-51Q28,-47 35,-46L34,-42Q26,-42 20,-46Z")
MOODS = {"calm": COCKED, "blink": COCKED, "fierce": KNITTED, "shout": KNITTED, "hurt": RAISED, "out": RAISED}  # brows


def face(mood):
    d = Drawing(110, 100, origin=(55, 85))
    mane = "M-10,-62C-28,-62 -35,-48 -33,-36L-39,-28L-32,-27L-36,-16L-27,-18L-26,-8L-12,-12Z"
    d.shape(mane, HAIR, outline=2.6)
    skull = (
        "M-22,-50C-14,-66 22,-66 30,-50C33,-43 32,-37 32,-31C35,-24 37,-15 36,-8"
        "C36,2 29,6 19,6C6,6 -8,3 -16,-6C-22,-14 -26,-36 -22,-50Z"
    )
    with d.solid(skull, SKIN, outline=2.8, shade=3.5, light=0):
        d.fill("M-16,-24Q-9,-12 -3,-17Q4,-23 16,-19L38,-19V10H-22Z", HAIR.base, 0.2)
        d.fill("M-26,-66H36V-44Q10,-48 -26,-40Z", SKIN.shade, 0.8)
        d.line("M-7,-8l.5,2M-3,-4l.5,2M2,-1.5l.4,2M8,0v2M27,0v2M31,-3v2", CREASE, 0.9, 0.7)
        d.line("M-4,-29l6,7M-4,-24.5l3.5,-3M-1,-22l3,-2.5", RED.toward(SKIN.base, 0.4).shade, 1.1)
        d.line("M20,2v4", CREASE, 1.3)
    fringe = (
        "M-25,-34C-32,-58 -14,-68 2,-66L6,-72L11,-66Q19,-70 27,-66L25,-62Q34,-58 33,-50Q28,-54 22,-53"
        "Q10,-48 2,-52Q-2,-45 -8,-44Q-9,-33 -6,-21L-13,-19L-17,-32Z"
    )
    d.shape(fringe, HAIR, outline=2.2, shade=2.5)
    d.shape("M-15,-30C-20,-39 -30,-35 -28,-25C-27,-18 -21,-14 -15,-18Z", SKIN, outline=2.2, shade=2.5, light=1.5)
    d.line("M-23,-29q5,-1 4,6", CREASE, 1.5)
    _eyes(d, mood)
    _mouth(d, mood)
    nose = "M19,-28C24,-27 34,-29 36,-23C37,-17 25,-16 18,-19"
    d.fill(nose + "Z", SKIN.base)
    d.fill(ellipse(28, -22.5, 7.5, 4.5), RED.light, 0.35)
    d.line(nose, INK, 1.9)
    d.fill(ellipse(29, -24.3, 2.6, 1.2), WHITE, 0.7)
    return d


def _eyes(d, mood):
    for (x, y, half), inward in zip(EYES, (1, -1)):
        if mood == "out":
            d.line(f"M{x - 4},{y - 5}l8,9m0,-9l-8,9", INK, 2.6)
        elif mood == "hurt" and inward == 1:
            d.line(f"M{x - 6},{y - 5}l11,5l-12,3", INK, 2.6)
        elif mood == "blink":
            d.line(f"M{x - half},{y}q{half},4 {2 * half},0", INK, 2.4)
        else:
            with d.solid(ellipse(x, y, half, 7.8), BONE.toward(WHITE, 0.8), outline=1.7, shade=0, light=0):
                look = x + half * 0.33
                if mood != "hurt":
                    d.fill(ellipse(look, y + 0.6, half * 0.56, 5), TEAL.shade)
                d.fill(ellipse(look + 0.3, y + 0.6, half * 0.33, 2 if mood == "hurt" else 3.3), INK)
                d.fill(ellipse(look - 1.3, y - 1.2, 1.4), WHITE)
    for brow in MOODS[mood]:
        d.shape(brow, HAIR.toward(INK, 0.35), outline=1.4, shade=0, light=1)


def _mouth(d, mood):
    if mood in ("calm", "blink"):
        with d.solid("M0,-17Q14,-11 29,-14Q25,-4 15,-5Q4,-6 0,-17Z", BONE.toward(WHITE, 0.7), 1.9, 2, 0):
            d.line("M15,-13v8M22,-13v7", BONE.shade, 1)
            d.shape("M5,-16L10,-14V-4H5Z", BRASS, outline=0.8, shade=0, light=0)
        d.line("M-3,-15q1,-4 5,-4.5", INK, 1.7)
    elif mood == "fierce":
        with d.solid("M1,-17Q14,-13 29,-14Q31,-9 28,-5Q14,-5 2,-4Q-3,-10 1,-17Z", BONE.toward(WHITE, 0.7), 1.9, 0, 0):
            d.fill("M5,-17H10V-10H5Z", BRASS.base)
            d.line("M-1,-10.5Q14,-8.5 30,-9.5M5,-16v12M10,-15v11M16,-14v10M23,-14v10", CREASE, 1)
    else:
        gape = {
            "shout": "M1,-18Q14,-13 29,-15Q30,-3 22,1Q2,4 1,-18Z",
            "hurt": "M2,-3Q1,-17 14,-15Q28,-16 28,-5Q26,0 20,-3Q10,-4 6,0Q3,1 2,-3Z",
            "out": "M6,-10Q15,-16 26,-11Q26,-3 16,-3Q7,-3 6,-10Z",
        }[mood]
        with d.clip(gape):
            d.fill(gape, THROAT)
            d.fill(ellipse(13, 1, 9, 6), RED.light)
            d.fill("M0,-20H32V-11Q14,-9 0,-13Z", WHITE)
        d.line(gape, INK, 1.9)
        if mood == "out":
            d.shape("M10,-7H20Q22,5 15,5Q8,5 10,-7Z", RED.toward(SKIN.light, 0.3), outline=1.6, shade=2, light=0)


def hat():
    """A slouch hat with a band of trophy fangs and a plume; its origin is where it sits."""
    d = Drawing(130, 70, origin=(65, 48))
    with d.solid("M-19,-6C-36,-9 -45,-20 -46,-33C-31,-32 -20,-22 -16,-9Z", RED, outline=2.2, shade=3):
        d.fill("M-50,-20L-34,-22L-34,-36H-50Z", BRASS.base)
        d.line("M-18,-7Q-29,-21 -42,-29M-31,-20l-7,1M-27,-16l0,-8", RED.toward(INK, 0.4).shade, 1.1)
    crown = "M-27,2C-28,-10 -24,-24 -17,-28C-10,-31 -4,-25 2,-26C9,-27 14,-32 20,-28C26,-23 28,-10 28,0Z"
    with d.solid(crown, FELT, outline=2.8, shade=5, light=3):
        d.line("M3,-25q5,4 5,9M-12,-25q5,3 10,2", FELT.shade, 1.8)
        d.shape("M-30,-9Q0,-8 30,-14V4H-30Z", DARK_WOOD.toward(INK, 0.3), outline=1.6, shade=0, light=0)
    brim = (
        "M-49,1C-44,-4 -36,1 -26,0C-6,-1 14,-4 28,-5C38,-6 46,-6 53,-10C55,-1 44,3 30,3"
        "C12,3 -8,8 -26,11C-38,12 -48,9 -49,1Z"
    )
    with d.solid(brim, FELT, outline=2.8, shade=3.5, light=2):
        d.line("M-38,3l1,5M-34,3l1,5", FELT.shade, 1.2)
    for x, y in ((-15, -7), (-5, -8), (5, -9), (15, -10.5)):
        d.shape(f"M{x - 3},{y + 5}q-1,-7 2,-12q5,5 4,11.5Z", BONE, outline=1.3, shade=1.5, light=0)
    return d
