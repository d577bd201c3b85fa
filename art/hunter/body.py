"""The hunter from the neck down. Every piece has its origin at its joint, and limbs hang straight down."""

from kit.drawing import Drawing, box, ellipse
from kit.palette import BONE, BRASS, DARK_WOOD, INK, KHAKI, LEATHER, ORANGE, RED, SKIN, STEEL, TEAL

THIGH, SHIN, ANKLE = 24, 23, 12
UPPER_ARM, FOREARM = 24, 24
LINE = 2.5


def _canvas():
    return Drawing(140, 140, origin=(70, 70))


def _lit(material, far):
    """Limbs on the far side lie in the body's shadow."""
    return material.toward(INK, 0.18) if far else material


def torso():
    d = _canvas()
    shirt = "M-17,0C-18,-12 -24,-26 -22,-38C-20,-48 -8,-52 2,-52C14,-52 22,-46 24,-35C25,-24 19,-12 18,0Z"
    with d.solid(shirt, TEAL, LINE, shade=5):
        d.line("M11,-44Q14,-24 10,-4M-14,-10q5,3 10,2", TEAL.shade, 1.5)
        d.shape("M-24,-16L16,-52L26,-42L-18,-3Z", LEATHER, outline=1.8, shade=2, light=1)
        for i in range(4):
            with d.group(-9 + 6.4 * i, -18 - 5.8 * i, rotate=-40):
                d.shape("M-2.5,7V-4Q0,-11 2.5,-4V7Z", BRASS, outline=1.3, shade=1.5, light=0)
                d.fill(box(-3, -1, 6, 4), LEATHER.shade)
    d.shape("M-18,-3H19Q21,7 12,11H-10Q-21,8 -18,-3Z", KHAKI, LINE)
    d.shape("M-19,-8Q0,-5 20,-8V1Q0,4 -19,1Z", DARK_WOOD, outline=2, shade=2, light=1.5)
    d.shape(box(4, -9, 13, 13, 3), BRASS, outline=1.8, shade=2, light=1.5)
    d.fill(box(8, -5, 5, 5, 1), DARK_WOOD.shade)
    d.shape("M-24,-6H-11V6Q-17,11 -24,6Z", LEATHER, outline=2, shade=2.5)
    d.line("M-24,-1q6,5 13,0", INK, 1.4)
    d.fill(ellipse(-17.5, 1.5, 1.5), BRASS.light)
    return d


def pack():
    """A rucksack with a bedroll and a tin mug; hangs on the torso's joint."""
    d = _canvas()
    with d.solid("M-14,-44H-36Q-45,-30 -43,-13Q-41,-6 -32,-6H-14Z", KHAKI.toward(LEATHER.base, 0.45), LINE):
        d.shape("M-46,-46H-14V-28Q-32,-23 -46,-29Z", LEATHER, outline=1.8, shade=2)
        d.line("M-35,-28V-8", DARK_WOOD.base, 3.5)
        d.shape(box(-38, -23, 6, 6, 1), BRASS, outline=1.2, shade=0, light=0)
    d.shape("M-47,-19l8,2l-2,11l-10,-3Z", STEEL, outline=1.8, shade=2, light=1)
    with d.solid(ellipse(-33, -48, 11, 10), BONE, LINE, shade=3):
        d.line("M-33,-48q3,-1 2,2q-3,4 -7,-1q-1,-7 7,-6q7,3 4,11", BONE.toward(INK, 0.4).shade, 1.4)
    return d


def scarf():
    """The part that is wound round the neck."""
    d = _canvas()
    with d.solid("M-19,-8Q0,-2 21,-6Q25,2 19,8Q16,14 11,18Q-2,12 -12,8Q-23,3 -19,-8Z", RED, LINE, shade=3.5):
        d.line("M-14,0Q0,8 16,6M2,10l8,3", RED.shade, 1.5)
    return d


def scarf_tail(tip):
    """One of two lengths that stream to the left, 20 from joint to joint."""
    d = _canvas()
    edge = "M0,-5.5Q-12,-8 -25,-6L-18,-1L-26,6Q-12,7 0,5.5" if tip else "M-21,-5.5Q-10,-5 2,-3V3Q-10,5 -21,5.5"
    d.shape(edge + ("A5,5 0 0 0 0,-5.5Z" if tip else "Z"), RED, outline=0, shade=3, light=0)
    if tip:
        d.line("M-12,-6Q-10,0 -12,6", ORANGE.light, 2)
    d.line(edge, INK, 2.2)
    return d


def thigh(far):
    """Left open at the knee, where it lies over the shin."""
    d, cloth = _canvas(), _lit(KHAKI, far)
    edge = "M-8.5,22C-13,14 -13,4 -10,-3C-6,-11 7,-11 10,-3C13,6 12,15 9,23"
    d.shape(edge + "Q7,31 0,31Q-7,31 -8.5,22Z", cloth, outline=0, shade=3.5, light=2)
    d.line(edge, INK, LINE)
    if not far:
        d.shape("M-8,6H3V16Q-2,19 -8,16Z", cloth, outline=1.3, shade=2, light=0)
        d.line("M-8,10H3", INK, 1.2)
    return d


def shin(far):
    d, leather = _canvas(), _lit(LEATHER, far)
    d.shape("M-9,0A9,9 0 0 1 9,0Q10,6 7,11H-7Q-10,6 -9,0Z", _lit(KHAKI, far), LINE, shade=3)
    edge = "M-7,24L-8,10H8L7,24"
    d.shape(edge + "Q0,31 -7,24Z", leather, outline=0, shade=3)
    d.line(edge, INK, LINE)
    d.line("M3,17h4M3,21h4", BONE.base, 1.3)
    d.shape(box(-10, 7, 20, 7, 3), _lit(BONE, far), outline=2, shade=2, light=1)
    return d


def boot(far):
    d = _canvas()
    with d.solid("M-8,-3Q0,-7 7,-3Q10,0 15,-1C23,-1 25,5 24,9H-9Q-11,3 -8,-3Z", _lit(LEATHER, far), LINE, shade=2):
        d.line("M13,-1q-3,4 -2,9", INK, 1.3)
        d.line("M16,2q3,0 4,2", LEATHER.light, 1.8)
    d.shape("M-10,7.5H25V12H5L3,10.5H0V12H-10Z", DARK_WOOD, outline=2, shade=0, light=0)
    return d


def upper_arm(far):
    d = _canvas()
    d.shape("M-8,0A8.5,8.5 0 0 1 8,-2Q10,8 8,18H-8Q-10,8 -8,0Z", _lit(TEAL, far), LINE, shade=3.5)
    d.shape(box(-9.5, 14, 19, 8, 3.5), _lit(TEAL.toward(BONE.light, 0.45), far), outline=2.1, shade=2.5, light=1)
    return d


def forearm(far):
    d = _canvas()
    with d.solid("M-6.5,0A6.5,6.5 0 0 1 6.5,-1Q8.5,7 5.5,21H-5.5Q-8.5,7 -6.5,0Z", _lit(SKIN, far), LINE, shade=3):
        d.line("M-3,6l2,1M-2,10l2,1", SKIN.shade, 1)
    d.shape(box(-7, 14, 14, 6, 2), _lit(DARK_WOOD, far), outline=1.8, shade=0, light=1.5)
    return d


def fist():
    """A fingerless glove closed round a grip, knuckles to the right."""
    d = _canvas()
    with d.solid("M-8,-4Q-6,-9 1,-8Q9,-8 9,-2Q10,8 2,8Q-9,9 -8,-4Z", SKIN, outline=2.2, shade=2, light=1):
        d.shape("M-10,-10H0Q3,0 0,10H-10Z", LEATHER, outline=1.3, shade=2, light=0)
        d.line("M4,-2.5h5M4,2.5h5", INK, 1.2)
    return d
