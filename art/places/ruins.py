"""The old temple builders' stonework, shared by the harbour and the arena."""

from kit.drawing import box, ellipse
from kit.palette import BONE, BRASS, IRON, SAND, STONE, TEAL, mix
from places import plants, props
from places.canvas import GLOOM, SHADOW, steps
from places.surfaces import crack, masonry

LIMESTONE = STONE.toward(SAND.light, 0.4)
JADE = STONE.toward(TEAL.base, 0.4)


def frieze(c, x, y, width, material):
    """A carved band of hooks, 24 high."""
    with c.solid(c.slab(x, y, width, 24), material):
        for left in steps(x + 6, x + width - 22, 24):
            c.groove(f"M{left},{y + 19}v-13h16v11h-9v-5", material, 2)


def column(c, drums=5, whole=True, material=LIMESTONE):
    c.shape(c.cobble(-38, -20, 76, 24), material)
    top = -20 - drums * 46
    for y in steps(-66, top, 46):
        x = c.roll(2.5)
        snapped = f"M{x - 26},{y + 46}v-54l18,14l12,-6l22,28v18Z"
        drum = c.cobble(x - 27, y, 54, 46) if whole or y > top else snapped
        with c.solid(drum, c.vary(material), shade=11, light=3):
            c.groove("".join(f"M{x + flute},{y + 5}v36" for flute in (-15, -4, 8)), material, 1.4)
    if whole:
        frieze(c, -39, top - 24, 78, material)
    c.put(plants.moss, -10, -18, width=44)


def arch(c):
    c.row(column, -100, 100)
    frieze(c, -156, -298, 312, JADE)
    for x, width, y in ((-146, 110, -332), (-36, 96, -332), (60, 56, -332), (-110, 100, -362)):
        c.shape(c.cobble(x, y, width, 34), c.vary(LIMESTONE), shade=6)
    c.put(plants.moss, -66, -360, width=90)
    c.put(plants.fern, 84, -330, 0.6)
    for x, length in ((-52, 70), (-24, 110), (140, 150)):
        c.put(plants.vine, x, -280, length=length)


def wall(c, width=300, height=130, material=LIMESTONE):
    """Tumbled down toward the right."""
    edge, y = [], -height
    for x in steps(0, width - 46, 46):
        edge += [(x, y), (x + 46, y)]
        y = min(-26, y + 26 * c.dice.choice((-1, 0, 1, 1, 1)))
    with c.solid(c.hewn((0, 2), *edge, (width, 2)), material):
        masonry(c, -2, -height - 78, width + 4, height + 80, material)
    for x, y in edge[::6]:
        c.put(plants.moss, x + 23, y + 2, width=46)


def idol(c, material=JADE.toward(LIMESTONE.base, 0.55)):
    """A dinosaur god's head on a plinth, facing left."""
    c.shape(c.cobble(-92, -30, 184, 33), LIMESTONE, shade=6)
    frieze(c, -78, -54, 156, LIMESTONE)
    for x, y, angle in ((10, -226, -5), (44, -216, 30), (66, -184, 62), (74, -146, 80), (74, -106, 92)):
        with c.group(x, y, rotate=angle):
            c.shape("M-19,12L-10,-24H8L19,12Z", JADE)
    c.fill("M-92,-160H20v60H-84Z", mix(material.shade, GLOOM, 0.4))
    for x in steps(-90, -20, 22):
        c.shape(f"M{x},-152l8,24l10,-24ZM{x + 12},-102l7,-18l8,18Z", material, 1.8, 3, 0)
    head = ("M-36,-54L-30,-78H-84Q-98,-84 -96,-106H-10Q14,-126 -10,-148H-104Q-116,-190 -92,-200H-70L-62,-192H-40"
            "Q-30,-232 12,-230Q76,-224 78,-150L72,-54Z")
    with c.solid(head, material, 2.6, 14, 5):
        c.groove("M22,-128a14,14 0 1 1 14,14a7,7 0 1 1 6,-10M-100,-160H-4Q30,-150 16,-104M-84,-178a6,6 0 1 1 6,6"
                 "M-20,-70h80M40,-196l14,10l-6,14", material, 2.6)
        c.groove("M-30,-88H80M34,-88V-54M20,-152H80M52,-152v64", material)
        c.put(crack, -56, -194, 0.6)
    c.shape("M-22,-188L22,-202Q24,-172 0,-172Q-16,-174 -22,-188Z", material, shade=-6, light=0)
    c.cord("M-28,-190L28,-208", material.light, 6)
    c.put(plants.moss, 46, -54, width=56)
    c.put(plants.moss, -82, -199, width=40)
    c.put(plants.vine, 50, -214, length=110)


def pyramid(c):
    for tier in range(5):
        half, y = 250 - tier * 42, -tier * 48
        with c.solid(c.hewn((-half, y), (-half + 14, y - 48), (half - 14, y - 48), (half, y)), LIMESTONE):
            masonry(c, -half, y - 48, 2 * half, 48, LIMESTONE, (56, 24))
            c.fill(box(half - 60, y - 50, 70, 52), SHADOW)
        frieze(c, -half + 8, y - 56, 2 * half - 16, JADE)
        c.put(plants.foliage, c.dice.choice((-1, 1)) * (half - 34), y - 56, rx=38, ry=20)
    with c.solid("M-62,2L-34,-248H34L62,2Z", LIMESTONE.toward(BONE.base, 0.4), shade=8):
        c.groove("".join(f"M-62,{y}h124" for y in range(-240, 0, 12)), LIMESTONE)
    c.shape(c.slab(-50, -310, 100, 62), LIMESTONE, shade=12)
    c.shape(ellipse(0, -278, 19), BRASS)
    frieze(c, -62, -332, 124, JADE)


def brazier(c):
    plants.footing(c, 56)
    c.shape(c.cobble(-26, -16, 52, 19), LIMESTONE)
    c.shape(c.slab(-15, -84, 30, 68), LIMESTONE, shade=8)
    c.put(props.flame, 0, -104, 1.15)
    with c.solid("M-38,-110H38Q32,-80 0,-80T-38,-110Z", IRON, shade=7):
        c.line("M-40,-103h80", BRASS.base, 3)
