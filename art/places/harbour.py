"""The fourth map: a wrecked harbour that runs up to an old temple."""

from kit.catalogue import job
from kit.drawing import box, ellipse
from kit.palette import BLUE, BONE, BRASS, DARK_WOOD, HAZE, INK, IRON, ORANGE, PLUM, RED, SAND, STEEL, STONE, TEAL
from kit.palette import WHITE, WOOD, mix
from places import bones, plants, props, ruins
from places.canvas import DEEP_LEAF, GLOOM, OLD_WOOD, SHADOW, STRAW, WORDS, limb, sag, steps, tint, trail
from places.street import Street, paved_road, puddle, ridge
from places.surfaces import beam, claw_marks, lashing, siding

SEA = BLUE.toward(TEAL.base, 0.4)
QUAY = STONE.toward(SAND.light, 0.3)
HORIZON = -142
SHORE = 4400  # where the quay ends and the temple grounds begin


def wave(c):
    c.line("M-26,0q9,0 13,-5q5,5 13,5q9,0 13,-5q5,5 13,5", tint(WHITE, 0.75), 2.2)


def surf(c, width):
    for x in steps(-width / 2, width / 2, 30):
        c.fill(c.puff(x, c.roll(2), 22, 6, 12), mix(WHITE, SEA.light, 0.25))


def sea(c):
    c.fill(box(0, HORIZON, c.width, -HORIZON), mix(SEA.light, ORANGE.light, 0.3))
    for depth, tone in ((126, mix(SEA.light, SEA.base, 0.5)), (96, SEA.base), (48, mix(SEA.base, SEA.shade, 0.45))):
        c.fill(ridge(c, depth - 5, depth + 5, 70), tone)
    c.scatter(wave, 90, (-132, -96), (0.4, 0.7))
    c.scatter(wave, 120, (-86, -20), (0.8, 1.3))


def lighthouse(c):
    with c.solid("M-44,-40L-27,-230H27L44,-40Z", BONE, shade=14):
        for y in (-96, -172):
            c.fill(f"M-50,{y}l100,-18v36l-100,18Z", RED.base)
        c.fill("M14,-232L22,-40H50V-232Z", SHADOW)
        c.fill(box(-9, -204, 11, 20, 5) + box(-11, -134, 12, 20, 5), GLOOM)
    c.put(props.glow, 0, -254)
    c.shape(box(-20, -272, 40, 38), BRASS)
    c.line("M-7,-272v38M7,-272v38M-36,-250h72M-36,-250v16M36,-250v16")
    c.shape(box(-40, -236, 80, 9, 2), IRON)
    c.shape("M-30,-270Q-8,-282 0,-304Q8,-282 30,-270Z", RED)
    for x, scale in ((-56, 1.1), (60, 1), (0, 1.2), (-116, 0.5), (120, 0.6)):
        c.put(props.rock, x, 0, scale)
    surf(c, 270)


def wreck(c):
    """A ship aground and listing."""
    with c.clip(box(-400, -520, 800, 520)), c.group(0, 14, rotate=-8):
        c.line("M-20,-370L-210,-150M-20,-370L300,-160M-20,-290L-90,-90M-20,-290L-60,-90", INK, 1.6)
        beam(c, -20, -60, -20, -384, 14, DARK_WOOD)
        beam(c, 110, -60, 118, -196, 12, DARK_WOOD)
        beam(c, 190, -110, 306, -162, 9, DARK_WOOD)
        sail = ("M-112,-320H76Q100,-250 84,-176L60,-204L48,-166L22,-222L2,-180L-24,-196L-44,-160L-60,-214L-96,-180"
                "Q-88,-250 -112,-320Z")
        with c.solid(sail, BONE, shade=12):
            c.groove("M-60,-320q14,50 8,110M-10,-320q14,50 8,120M38,-320q14,50 10,110", BONE)
            c.put(claw_marks, 12, -268, 1.1)
        beam(c, -126, -322, 92, -322, 9, DARK_WOOD)
        c.shape("M-14,-384q30,-8 62,4l-18,8l16,12q-30,-8 -60,0Z", RED)
        with c.solid("M-226,-156H-130V-104Q40,-76 222,-128Q206,-20 140,30H-190Q-222,-50 -226,-156Z", WOOD):
            siding(c, -230, -160, 460, 192, WOOD.toward(DARK_WOOD.base, 0.4), 17)
            c.cord("M-230,-92Q20,-52 226,-112", BRASS.shade, 5)
            c.fill("M20,30L6,-20L34,-26L26,-52L84,-44L104,-60L110,-24L136,30Z", GLOOM)
            c.cord("M48,-46q-4,30 4,70M76,-44q-2,30 2,70M102,-44q0,30 -2,70", WOOD.base, 6)
        for x, y in ((-196, -126), (-160, -126), (-140, -50), (-86, -44), (-32, -42)):
            c.shape(ellipse(x, y, 9), IRON.toward(GLOOM, 0.6), 3, 0, 0, BRASS.shade)
    surf(c, 400)


def sea_serpent(c):
    skin = TEAL.toward(STEEL.shade, 0.5)
    c.shape("M20,0Q60,-52 112,0ZM132,0Q154,-28 180,0Z", skin, shade=7)
    c.shape(limb((0, 0, 26), (8, -46, 18), (-2, -88, 15), (-22, -102, 20), (-52, -96, 9)), skin, shade=6)
    c.fill(ellipse(-26, -105, 2), INK)
    c.put(surf, 80, width=200)


def bollards(c, count):
    """Posts and chain from the origin to the right."""
    for i in range(count - 1):
        c.cord(trail(sag(i * 130, -46, i * 130 + 130, -46, c.roll(14, 30))), STRAW.base, 4)
    for x in range(0, count * 130, 130):
        with c.solid(c.slab(x - 13, -66, 26, 66), OLD_WOOD, shade=8):
            c.groove(f"M{x - 4},-30v24M{x + 3},-64v10", OLD_WOOD)
        c.shape(ellipse(x, -66, 13, 4), SAND, 1.8, 0, 0)
        c.put(lashing, x, -46, width=27)


def crane(c):
    c.line("M0,-290L190,-262V-160M0,-290L-60,-40", INK, 2)
    beam(c, 0, -70, 194, -268, 15)
    for side in (-1, 1):
        beam(c, side * 60, 0, 0, -100, 11, OLD_WOOD)
    beam(c, 0, 2, 0, -300, 22, DARK_WOOD, True)
    beam(c, -74, -4, 74, -4, 14, DARK_WOOD, True)
    c.put(props.wheel, 0, -66, radius=25, material=IRON)
    c.shape(ellipse(190, -262, 11), BRASS)
    c.line("M190,-196l-28,36M190,-196l28,36", INK, 2)
    c.put(props.crate, 190, -104, rotate=4)


def anchor(c):
    plants.footing(c, 110)
    with c.group(0, 0, rotate=14):
        c.cord(ellipse(0, -138, 11), IRON.light, 5)
        c.shape("M-6,-126h12V-22Q34,-22 44,-44L34,-46L58,-70L62,-36L54,-40Q40,-4 0,4Q-40,-4 -54,-40L-62,-36L-58,-70"
                "L-34,-46L-44,-44Q-34,-22 -6,-22Z", IRON.toward(STEEL.base, 0.3))
        beam(c, -38, -108, 38, -108, 12, WOOD, True)
        c.put(plants.moss, -20, -18, width=30)


def fish(c):
    """Hung by the tail from the origin."""
    with c.solid("M-8,0L0,5L8,0L3,14Q17,38 0,58Q-17,38 -3,14Z", STEEL.toward(BLUE.base, 0.3), 1.8):
        c.groove("M-9,42q9,-5 18,0", STEEL)
        c.fill(ellipse(-2, 48, 1.8), INK)


def net_rack(c):
    net = "M-92,-140Q-40,-124 14,-140Q26,-70 8,-24Q-24,-50 -46,-16Q-72,-44 -94,-34Z"
    with c.clip(net):
        c.line("".join(f"M{x},-150l140,140M{x + 140},-150l-140,140" for x in range(-240, 30, 15)), DARK_WOOD.base, 1.4)
    c.cord(net, STRAW.base, 1.6)
    for x, y in ((-90, -36), (-46, -18), (8, -26)):
        c.shape(ellipse(x, y, 7), ORANGE, 1.8, 3)
    c.row(fish, 38, 60, 80, y=-138)
    for x in (-100, 100):
        beam(c, x, 3, x, -156, 10, OLD_WOOD)
    beam(c, -114, -143, 114, -141, 8, OLD_WOOD)


def rowing_boat(c):
    """Hauled out, with a bite gone from its side."""
    plants.footing(c, 190)
    beam(c, -40, -40, -96, -112, 6)
    c.shape("M-88,-108l-22,-36l14,-9l18,38Z", WOOD)
    hull = "M-112,-66Q-50,-50 6,-52l6,14l9,-6l7,16l10,-8l10,10l6,-16l9,4l4,-18L104,-60L94,0H-60Q-100,-14 -112,-66Z"
    with c.solid(hull, BONE):
        siding(c, -114, -68, 220, 70, TEAL.toward(BONE.base, 0.35), 14)
        c.line("M-112,-62Q0,-36 104,-56", RED.base, 9)


def lifebuoy(c):
    beam(c, 0, 3, 0, -130, 12, OLD_WOOD)
    c.cord(ellipse(0, -84, 21), BONE.base, 12)
    for angle in range(45, 360, 90):
        with c.group(0, -84, rotate=angle):
            c.fill("M-9,-25.5Q0,-29 9,-25.5L5,-14Q0,-16 -5,-14Z", RED.base)


def bay(s):
    s.far.put(ruins.pyramid, 6380, -90, 0.8)
    s.far.scatter(plants.tree, 170, (-40, 0), (0.5, 0.7), (SHORE + 300, s.width + 100))
    s.far.scatter(plants.bush, 90, (-90, -50), (1, 1.5), (SHORE + 260, s.width + 100))
    c = s.middle
    sea(c)
    c.put(lighthouse, 400, -84, 0.95)
    c.put(wreck, 1780, -44)
    c.put(sea_serpent, 3130, -88, 1)
    for x, drums in ((4060, 2), (4160, 3), (4290, 4)):
        c.put(ruins.column, x, -44, 0.7, c.roll(9), drums=drums, whole=drums == 4)
        c.put(surf, x, -44, width=50)
    c.shape(ridge(c, 50, 70, 200, (SHORE, s.width + 200)), SAND, shade=0, light=6)
    for y, material in ((-96, DEEP_LEAF), (-50, DEEP_LEAF), (-4, plants.LEAF)):
        for x in steps(SHORE + 200 - y, s.width + 40, 110):
            c.put(plants.bush, x + c.roll(20), y + c.roll(8), c.roll(1, 1.3), material=material)
    c.put(ruins.pyramid, 5180, -8, 1.15)
    for x in (4450, 4600, 4800, 5600, 5960, 6480, 6700, 6990):
        c.put(plants.palm, x, -30, height=c.roll(220, 320), lean=c.roll(-70, 40))


def quay(c):
    for x, count in ((20, 6), (1300, 8), (2880, 4), (3960, 3)):
        c.put(bollards, x, -4, count=count)
    for x, width in ((4330, 190), (5400, 300)):
        c.put(ruins.wall, x, -4, width=width)
    for x, drums in ((4880, 2), (6600, 3)):
        c.put(ruins.column, x, drums=drums, whole=False)
    for x, piece in (
        (60, props.stores), (560, anchor), (1330, crane), (1590, props.barrel),
        (2040, rowing_boat), (2220, lifebuoy), (2920, net_rack), (3300, props.pot), (160, props.lamp_post),
        (3900, crane), (4250, props.stores), (4660, ruins.arch), (4660, bones.nest), (5560, ruins.idol),
        (4990, ruins.brazier), (5370, ruins.brazier), (6230, ruins.brazier),
        (5180, props.pot), (4440, plants.cycad),
    ):
        c.put(piece, x)
    c.put(bones.skeleton, 6450, 4, 0.7)
    c.put(props.signpost, 330, words=WORDS["harbour"])
    c.put(plants.palm, 770, lean=70, height=370)
    c.put(plants.palm, 2290, lean=-40, height=350)


@job("map/1_4")
def harbour(root):
    s = Street("harbour", air=mix(HAZE, RED.light, 0.3), depths=(0.52, 0.3, 0.12))
    s.tint_sky(mix(PLUM.base, RED.base, 0.3), mix(RED.light, ORANGE.light, 0.2), 0.44)
    bay(s)
    paved_road(s.near, QUAY)
    s.near.scatter(puddle, 760, (50, 104), span=(0, SHORE), water=SEA.toward(QUAY.light, 0.5))
    quay(s.near)
    s.near.scatter(plants.grass, 330, (30, 126), (0.4, 0.7))
    s.near.scatter(plants.grass, 90, (0, 8), span=(SHORE, s.width))
    s.near.scatter(plants.fern, 330, (2, 6), (0.5, 0.8), (SHORE, s.width))
    s.houses((1050, 2), (2540, 3), (3590, 1), (5920, 3), (7050, 2))
    s.way_out(ruins.column, height=274)  # to the top of its frieze
    s.save(root / "map/1_4.tmx")
