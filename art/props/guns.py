"""The hunter's weapons. Each points right and has its origin at its centre."""

from kit.drawing import Drawing, box, ellipse
from kit.palette import BONE, BRASS, DARK_WOOD, GREEN, INK, IRON, LEATHER, RED, STEEL, WHITE, WOOD

GUN_NAMES = ("shouqiang", "penzi", "chongfengqiang", "jiguanqiang")
BLUED = IRON.toward(STEEL.base, 0.25)
OLIVE = GREEN.toward(DARK_WOOD.base, 0.35)


def gun(index):
    """0 pistol (116 wide), 1 shotgun, 2 submachine gun, 3 machine gun (about 170 wide)."""
    return (_revolver, _shotgun, _submachine_gun, _machine_gun)[index]()


def _canvas(width, height):
    return Drawing(width, height, origin=(width / 2, height / 2))


def _rivets(d, *points, radius=2):
    for x, y in points:
        d.shape(ellipse(x, y, radius), BRASS, outline=1.2, shade=1, light=0)


def _glint(d, path, width=1.8):
    d.line(path, WHITE, width, 0.75)


def _trigger(d, x, y):
    """A trigger in its brass guard, hanging from (x, y)."""
    guard = f"M{x - 9},{y}c-2,17 22,18 21,0"
    d.line(guard, INK, 6.5)
    d.line(guard, BRASS.base, 2.2)
    d.line(f"M{x + 1},{y}q-3,5 1,8", INK, 3)


def _revolver():
    d = _canvas(116, 76)
    d.shape("M-22,-16L-31,-20L-39,-29Q-33,-33 -29,-28L-17,-24Z", BLUED, shade=2)
    d.shape("M39,-23L45,-33H51V-23Z", BRASS, shade=2)
    _trigger(d, -8, 5)
    with d.solid("M-24,-9C-40,-9 -49,8 -53,29Q-41,37 -26,32C-27,21 -22,13 -15,8Z", BONE, shade=5):
        d.shape("M-58,22Q-42,31 -22,26V40H-58Z", BRASS, outline=2, shade=0)
        d.line("M-42,10l-3,9M-32,16l-2,6", BONE.shade, 1.5)
    _rivets(d, (-34, 6), radius=3.2)
    d.shape("M10,-11H44Q44,-1 36,-1H10Z", BLUED, shade=3)
    d.shape(box(8, -25, 44, 16, 2), STEEL, shade=5, light=3)
    d.shape(box(47, -27, 8, 20, 3), STEEL, shade=3)
    with d.solid("M-31,-9Q-27,-13 -24,-22Q-22,-27 -15,-27H15L18,-5L11,7H-17Q-21,-4 -31,-4Z", STEEL):
        d.line("M-24,-9q4,-1 4,-6", STEEL.shade, 1.5)
    with d.solid(box(-15, -23, 26, 25, 6), BRASS, outline=2.6, shade=5, light=3):
        for y in (-18.5, -12.5, -6.5):
            d.fill(box(-5, y, 18, 3.8, 2), BRASS.toward(INK, 0.45).shade)
    _glint(d, "M22,-20H36M40,-20h2")
    return d


def _shotgun():
    d = _canvas(172, 60)
    _trigger(d, -21, 4)
    with d.solid("M-28,-15C-40,-14 -45,-7 -52,-8L-79,-9Q-84,8 -80,25L-52,11Q-45,14 -41,12Q-38,4 -26,4Z", WOOD):
        d.line("M-52,-2q6,1 12,-4M-50,5q5,0 9,-3", WOOD.shade, 1.4)
        d.shape("M-90,-14H-76Q-79,8 -75,28H-90Z", IRON, outline=2, shade=0)
        d.shape("M-72,-12H-54V20H-72Z", LEATHER.toward(INK, 0.25), outline=1.8, shade=0)
    for x in (-71, -62):
        with d.solid(box(x, -5, 8, 19, 2), RED, outline=1.8, shade=2, light=1):
            d.fill(box(x, -5, 8, 5), BRASS.base)
    d.shape(ellipse(71, -22, 3), BRASS, outline=2, shade=1, light=0)
    d.shape(box(0, -8, 74, 10, 4), BLUED, shade=3)
    d.shape(box(0, -19, 78, 12, 2), BLUED, shade=3, light=3)
    d.shape("M72,-19Q78,-19 83,-23V-3Q78,-7 72,-7Z", STEEL, shade=3)
    d.shape(box(59, -21, 7, 25, 2), BRASS, outline=2.4, shade=2)
    with d.solid("M10,-8H48Q53,0 48,9Q29,12 10,9Q6,0 10,-8Z", WOOD):
        d.line("".join(f"M{x},-4v10" for x in range(16, 46, 7)), DARK_WOOD.shade, 2)
    with d.solid("M-32,-13Q-29,-21 -19,-21H4V5H-30Z", STEEL, shade=5, light=3):
        d.shape(box(-18, -15, 17, 7, 3), RED, outline=2, shade=2, light=0)
    _rivets(d, (-24, -3), (-3, -1))
    _glint(d, "M11,-15H40M45,-15h4")
    return d


def _submachine_gun():
    d = _canvas(156, 84)
    strut = "M-42,-22H-70V2L-42,-12"
    d.line(strut, INK, 8.5)
    d.line(strut, STEEL.base, 3.2)
    d.shape(box(-75, -27, 9, 34, 4), LEATHER, shade=3)
    _trigger(d, -20, -7)
    d.shape("M-41,-9H-25L-31,19Q-39,23 -48,17Z", WOOD)
    d.shape("M27,-12H44Q42,-3 39,0Q41,5 37,8Q38,15 31,16Q24,16 24,10Z", WOOD)
    d.shape("M63,-24L67,-34H71V-24Z", BLUED, shade=2)
    d.shape(box(48, -23, 18, 8), STEEL, shade=3)
    with d.solid(box(61, -26, 14, 14, 3), BRASS, shade=4):
        d.line("M66,-26v6M70,-26v6", INK, 1.6)
    with d.solid(box(14, -27, 39, 16, 4), STEEL, shade=5):
        d.line("".join(f"M{x},-27v16" for x in range(24, 51, 5)), INK, 1.8)
    d.shape("M-38,-28V-36H-31L-25,-28Z", BLUED, shade=2)
    d.shape(ellipse(-4, -32, 4.5), STEEL, outline=2.4, shade=2)
    with d.solid("M-46,-22Q-46,-30 -38,-30H19V-7H-46Z", BLUED, shade=5, light=3):
        d.line("M-20,-21H10", INK, 3)
    _rivets(d, (-38, -15), (-28, -15))
    d.shape(ellipse(2, 11, 22), BLUED, shade=4, light=3)
    d.shape(ellipse(2, 11, 14.5), STEEL, outline=2, shade=3)
    d.line("M2,-1v24M-10,11h24M-6.5,2.5l17,17M10.5,2.5l-17,17", STEEL.shade, 1.8)
    _rivets(d, (2, 11), radius=5)
    _glint(d, "M-38,-25.5h12M-15,4q3,-8 11,-10")
    return d


def _machine_gun():
    d = _canvas(176, 92)
    for handle in ("M-58,-14L-72,-22Q-82,-22 -81,-10L-79,4Q-76,10 -58,8", "M-2,-20L7,-38H39L44,-16"):
        d.line(handle, INK, 9)
        d.line(handle, STEEL.base, 3.6)
    d.shape(box(9, -43, 28, 11, 5), WOOD, shade=3)
    d.shape(box(-86, -19, 12, 25, 5), RED, shade=3)
    for y in (-17, 3, -7):
        d.shape(box(10, y, 74, 10, 2), STEEL, outline=2.6, shade=3.5)
    for x, width in ((40, 8), (66, 12)):
        d.shape(box(x, -20, width, 36, 3), BRASS, shade=3)
    _rivets(d, (72, -12), (72, -2), (72, 8), radius=1.6)
    with d.solid("M-10,-22H14Q24,-20 24,-2Q24,16 14,18H-10Z", BLUED, shade=6, light=3):
        d.line("M3,-12h12M3,-3h14M3,6h12", INK, 3.4)
    with d.solid("M-64,-12Q-63,-24 -50,-24H-4V20H-54Q-64,20 -64,10Z", OLIVE, shade=6, light=3):
        d.fill("M-36,-8Q-20,-6 -4,-16V12Q-24,12 -36,-8Z", RED.shade)
        d.fill("M-35,-8L-29,1L-25,-8L-19,1L-15,-11L-9,-1L-4,-16L-22,-9Z", BONE.light)
        d.shape("M-42,-19L-30,-16Q-39,-8 -42,-19Z", BRASS, outline=1.4, shade=0, light=0)
        d.line("M-36,-8Q-20,-6 -4,-16M-4,12Q-24,12 -36,-8", INK, 2)
    _rivets(d, (-56, -15), (-56, 12))
    d.shape(box(-52, -3, 24, 9, 2), IRON, outline=2, shade=0, light=0)
    for x, y, turn in ((-52, 37, 38), (-45, 30, 26), (-41, 22, 13), (-40, 14, 4), (-40, 6, 0)):
        with d.group(x, y, rotate=turn), d.solid("M-11,-4H5Q11,-3 14,0Q11,3 5,4H-11Z", BRASS, 2, 2.5, 1.5):
            d.fill(box(-5, -4, 5, 8), IRON.base)
    _glint(d, "M28,-13.5h7M52,-13.5h9M-50,-19h20")
    return d


def hook():
    """A barbed steel hook on a bound haft."""
    d = _canvas(160, 92)
    d.line(ellipse(-69, -17, 7), INK, 7.5)
    d.line(ellipse(-69, -17, 7), BRASS.base, 2.6)
    d.shape("M-3,-16Q-9,2 -22,9L-12,9L-13,17Q2,6 3,-16Z", RED, outline=2.4, shade=3)
    d.shape(box(-62, -23, 74, 12, 4), WOOD)
    with d.solid(box(-62, -24.5, 38, 15, 5), LEATHER):
        d.line("".join(f"M{x},-25l-5,16" for x in range(-53, -20, 7)), INK, 1.5)
    blade = (
        "M6,-24Q16,-24 22,-30L22,-42L33,-35Q39,-37 45,-36L53,-44L56,-32C74,-23 82,0 71,20"
        "C62,37 40,44 14,34Q27,32 35,26L29,16L45,19C59,10 60,-8 48,-15C36,-21 26,-10 6,-10Z"
    )
    with d.solid(blade, STEEL, shade=5, light=3):
        d.line("M14,-17C28,-20 38,-31 54,-23C74,-10 70,26 32,33", STEEL.shade, 1.6)
        d.line("M50,-15C62,-6 61,11 46,20", WHITE, 5, 0.8)
    d.shape(box(2, -27, 10, 20, 3), BRASS, shade=3)
    d.shape(box(-7, -25, 9, 16, 3), RED, outline=2.4, shade=3)
    _glint(d, "M36,-31q7,-2 13,0")
    return d


def club():
    """A knotted branch with fangs driven through its head."""
    d = _canvas(160, 84)
    for x, y, turn in ((30, -15, -14), (55, -19, 14), (42, 18, 176)):
        with d.group(x, y, rotate=turn):
            d.shape("M-7,4Q-7,-9 2,-18Q3,-8 7,4Z", BONE, outline=2.6, shade=3)
    branch = (
        "M-66,-6C-30,-5 -14,-9 0,-12L2,-21L12,-22L15,-15C34,-21 56,-27 68,-19C80,-10 79,13 66,20"
        "C50,27 24,18 4,13C-16,8 -36,6 -66,7Q-76,12 -76,0Q-76,-11 -66,-6Z"
    )
    with d.solid(branch, WOOD, shade=7, light=3):
        d.line("M-14,-1Q10,-3 30,-10M4,6Q24,6 36,11M56,-14q8,-1 12,4M60,10l9,-2", WOOD.shade, 1.8)
        d.shape(ellipse(46, -1, 8, 6), DARK_WOOD, outline=1.6, shade=0)
        d.line("M43,-1q3,-3 6,0", WOOD.light, 1.5)
    with d.solid(box(-64, -8, 36, 16, 4), BONE, outline=2.6):
        d.line("".join(f"M{x},-8l-4,16" for x in range(-55, -25, 7)), INK, 1.3)
    return d
