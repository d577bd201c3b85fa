"""The first map: a frontier town, boarded up and overrun."""

from kit.catalogue import job
from kit.drawing import box, ellipse, polygon
from kit.palette import BLUE, BONE, BRASS, DARK_WOOD, INK, IRON, PLUM, RED, SAND, STEEL, STONE, TEAL, WOOD
from places import bones, plants, props
from places.canvas import CLAY, DRY_LEAF, GLOOM, OLD_WOOD, SHADOW, STRAW, WORDS, sag, steps, trail
from places.street import START, Street, dirt_road, ridge, timber_post
from places.surfaces import beam, boards, claw_marks, crack, masonry, shingles, siding, signboard, trestle

PRAIRIE = DRY_LEAF.toward(plants.LEAF.base, 0.25)
CHARRED = DARK_WOOD.toward(IRON.base, 0.5)
SKYLINES = {  # none higher than 300, so that a screen 432 high shows the stores whole
    "stepped": "V-254H-84V-276H-42V-298H42V-276H84V-254H130",
    "gabled": "V-254H-96L0,-298L96,-254H130",
    "arched": "V-264H-80Q0,-334 80,-264H130",
    "bitten": "V-300H-10l12,22l14,-8l8,30l18,-6l10,28l22,-10l12,24l16,-8L130,-206",
}


def boarded_window(c, width=70, height=70):
    """Centred on the origin."""
    x, y = width / 2, height / 2
    c.shape(box(-x - 6, -y - 6, width + 12, height + 12), BONE.toward(OLD_WOOD.base, 0.5))
    c.fill(box(-x, -y, width, height), GLOOM)
    c.fill(polygon((-x, -y), (4, -y), (-x + 14, -y + 12), (-x, 6)) + polygon((x, y), (x, -6), (x - 12, y - 10), (0, y)),
           STEEL.base)
    for level in steps(-y + 18, y - 18, 30):
        beam(c, -x - 12, level + c.roll(11), x + 12, level + c.roll(11), 14, OLD_WOOD.toward(SAND.base, 0.3), True)


def shopfront(c, words, paint, skyline):
    """An abandoned store, with no door to tempt the player."""
    paint = paint.toward(STONE.light, 0.42)
    front = f"M-130,0{SKYLINES[skyline]}V0Z"
    with c.solid(front, paint):
        siding(c, -132, -340, 264, 342, paint)
        c.fill(box(-132, -160, 264, 36), SHADOW)
    if skyline != "bitten":
        c.cord(f"M-130,-250{SKYLINES[skyline]}v12", BONE.shade, 7)
    c.put(signboard, -40 if skyline == "bitten" else 0, -228, rotate=c.roll(9), words=words, width=140, size=28,
          material=OLD_WOOD.toward(INK, 0.3))
    c.row(boarded_window, -58, 58, y=-90)
    droop = c.roll(6, 26)
    with c.solid(c.hewn((-134, -184), (134, -184), (152, -152 + droop), (-152, -152)), STEEL.toward(CLAY.base, 0.4)):
        for _ in range(4):
            c.fill(c.lump(c.roll(130), -c.roll(150, 176), 26, 9), CLAY.shade)
        for x in steps(-130, 130, 12):
            c.groove(f"M{x},-186l{x * 0.2},60", STEEL, 1.2)
    beam(c, -138, 2, -140, -152, 11, OLD_WOOD)
    beam(c, 150, 2, 138, -152 + droop, 11, OLD_WOOD)
    c.put(claw_marks, c.roll(70), -26, 0.75, 20)
    beam(c, -152, -2, 158, -2, 11, OLD_WOOD)


def bank(c):
    """Brick, with something boarded up inside."""
    brick = CLAY.toward(STONE.base, 0.3)
    with c.solid(c.slab(-160, -232, 320, 234), brick):
        masonry(c, -162, -234, 324, 238, brick, (34, 17))
    c.shape(c.hewn((-176, -246), (0, -298), (176, -246)), BONE.toward(STONE.base, 0.4), shade=8, light=6)
    c.shape(c.slab(-176, -248, 352, 18), BONE.toward(STONE.base, 0.4))
    c.shape(ellipse(0, -268, 13), BRASS.toward(STONE.base, 0.3))
    c.shape(box(-5, -273, 10, 10), DARK_WOOD, 1.5, 0, 0)
    c.put(signboard, 0, -202, rotate=5, words=WORDS["bank"], material=TEAL.toward(INK, 0.4))
    for x in (-146, 146):
        with c.solid(c.slab(x - 13, -230, 26, 232), BONE.toward(STONE.base, 0.4), shade=7):
            c.put(crack, x, -c.roll(90, 200))
    c.put(boarded_window, -78, -104, width=56, height=84)
    hole = c.hewn((10, -40), (0, -96), (22, -104), (20, -140), (58, -138), (70, -164), (98, -136), (120, -130),
                  (112, -90), (124, -40))
    c.shape(hole, IRON.toward(GLOOM, 0.6), shade=-10, light=0)
    for x in (46, 80):
        c.fill(f"M{x - 9},-110q9,{x / 10 - 12} 18,0q-9,9 -18,0Z", BRASS.base)
        c.line(f"M{x},-113v7", INK, 2.4)
    beam(c, -8, -74, 130, -84, 14, OLD_WOOD, True)
    beam(c, 6, -136, 128, -126, 14, OLD_WOOD, True)
    for y, xs in ((-56, (40, 78)), (-38, (14, 52, 92, 116)), (-19, (-14, 24, 62, 98, 130))):
        for x in xs:
            with c.group(x, y + 10, rotate=c.roll(22)):
                c.shape(c.cobble(-20, -11, 40, 22), c.vary(brick))


def burnt_house(c):
    with c.solid(c.hewn((70, 0), (74, -226), (94, -240), (100, -222), (118, -228), (124, 0)), STONE):
        masonry(c, 66, -244, 62, 246, STONE.toward(IRON.base, 0.25), (28, 19))
    for ends in ((-130, 0, -126, -170), (-40, 0, -44, -226), (-150, -156, -24, -244), (-126, -140, 10, -128),
                 (-30, -150, 70, -6), (40, 0, 46, -120)):
        beam(c, *ends, 14, CHARRED)
    stumps = [(x, -c.roll(40, 86) + x * 0.22 - i % 2 * 18) for i, x in enumerate(steps(-138, 50, 11))]
    with c.solid(polygon((-138, 2), *stumps, (50, 2)), OLD_WOOD):
        boards(c, -140, -150, 192, 152, OLD_WOOD)
        c.fill(polygon((-140, -160), *((x, y + 24) for x, y in stumps), (54, -160)), CHARRED.shade)
    c.put(plants.vine, -44, -216, length=100)


def water_tower(c):
    trestle(c, 72, 50, 190)
    with c.solid("M-66,-196Q-74,-250 -64,-304H64Q74,-250 66,-196Z", WOOD):
        boards(c, -74, -306, 148, 112, WOOD.toward(OLD_WOOD.base, 0.5), 16)
        for y in (-216, -290):
            c.shape(f"M-76,{y}q76,10 152,0v8q-76,10 -152,0Z", IRON, 1.4, 2, 1)
        c.fill("M36,-310q10,60 0,120h50v-120Z", SHADOW)
        c.put(claw_marks, -8, -246, 0.9)
    with c.solid("M-82,-300Q-30,-322 0,-354Q30,-322 82,-300Q0,-288 -82,-300Z", CLAY):
        shingles(c, -84, -356, 168, 66, CLAY, 18)
    beam(c, -84, -194, 84, -194, 11, OLD_WOOD)
    c.cord("M60,-212h34q12,0 12,14v14", STEEL.shade, 9)
    c.shape("M106,-172q9,14 0,15q-9,-1 0,-15Z", BLUE, 1.2, 2, 1)


def windmill(c):
    trestle(c, 46, 9, 270)
    c.shape("M0,-284h60l34,-22l-8,26l8,26l-34,-22H0Z", RED)
    for angle in range(0, 330, 30):
        with c.group(0, -280, rotate=angle):
            c.shape("M-3,-14L-12,-62H11L3,-14Z", STEEL.toward(BONE.base, 0.5), 1.8, 3, 0)
    c.line(ellipse(0, -280, 40), IRON.base, 2.5)
    c.shape(ellipse(0, -280, 12), RED)


def wagon(c):
    """A covered wagon down on one axle."""
    plants.footing(c, 210)
    with c.group(0, -34, rotate=7):
        c.cord("M58,-40Q52,-140 76,-136Q98,-136 92,-40", WOOD.light, 4)
        cover = ("M-96,-40Q-122,-100 -108,-146Q-80,-130 -52,-140Q-24,-128 6,-140L40,-132L24,-112L48,-102L26,-84L58,-70"
                 "L44,-40Z")
        with c.solid(cover, BONE, shade=10, light=4):
            c.groove("M-52,-140q-8,50 0,100M6,-140q-4,50 0,100M-88,-120q0,40 8,70", BONE)
            c.put(claw_marks, -24, -92, 0.85)
        for y in (-6, -21, -36):
            beam(c, -100 + y / 4, y, 100 - y / 4, y, 16, TEAL.toward(OLD_WOOD.base, 0.55))
        for x in (-84, 0, 84):
            beam(c, x, 2, x, -46, 8, DARK_WOOD, True)
    beam(c, -100, -44, -178, 2, 8)
    c.put(props.wheel, -56, -35)
    c.put(props.wheel, 138, -22, 0.7, 20)
    c.put(props.sack, 92, 6, 0.9, 14)


def well(c):
    for x in (-42, 42):
        beam(c, x, -40, x, -140, 10)
    beam(c, -52, -106, 56, -106, 8, DARK_WOOD)
    c.cord("M0,-106v22M56,-106v16h12", STRAW.light, 2)
    c.put(props.barrel, 0, -60, 0.4)
    with c.solid(c.hewn((-70, -128), (-46, -170), (46, -170), (70, -128)), CLAY):
        shingles(c, -72, -172, 144, 46, CLAY, 18)
    with c.solid(c.slab(-52, -50, 104, 53), STONE):
        masonry(c, -54, -52, 108, 56, STONE, (28, 18))
    c.put(plants.moss, -22, -48, width=50)


def hay(c):
    for x, y in ((-34, 2), (36, 3), (-4, -38)):
        with c.solid(box(x - 36, y - 42, 72, 42, 9), STRAW.toward(BRASS.base, 0.3), shade=8, light=4):
            for _ in range(14):
                c.line(f"M{x + c.roll(-36, 20)},{y - c.roll(4, 38)}l16,{c.roll(3)}", c.dice.choice(STRAW), 1.4)
            c.line(f"M{x - 17},{y}v-42M{x + 17},{y}v-42", DARK_WOOD.base, 2)


def grave(c):
    with c.group(rotate=c.roll(10)):
        with c.solid("M-21,4V-40Q-21,-62 0,-62T21,-40V4Z", STONE, shade=6):
            c.groove("M-10,-38h20M-11,-28h22M-7,-18h14", STONE, 2.2)
            c.put(crack, 8, -62, 0.5)
    c.put(plants.flowers, 20, 5, 0.7, material=BRASS)


def notice_board(c):
    for x in (-52, 52):
        beam(c, x, 3, x, -146, 10, OLD_WOOD)
    with c.solid(c.slab(-62, -136, 124, 82), WOOD):
        boards(c, -64, -138, 128, 86)
    c.put(props.wanted_poster, -27, -96, rotate=-5)
    c.put(props.wanted_poster, 28, -93, 0.92, 7)
    beam(c, -74, -142, 74, -144, 11, CLAY)


def telegraph(c, count, gap=430):
    """A line of poles from the origin to the right; the last span is down."""
    for i in range(count):
        x = i * gap
        for y in (-300, -276):
            end = (x + gap, y, 44) if i < count - 1 else (x + 150, -4, 70)
            c.line(trail(sag(x, y, *end)), IRON.shade, 1.5)
        beam(c, x, 4, x, -316, 11, OLD_WOOD)
        for y in (-294, -270):
            beam(c, x - 32, y, x + 32, y + c.roll(4), 7, OLD_WOOD)
            c.cord(f"M{x - 24},{y - 5}v-5M{x + 24},{y - 5}v-5", TEAL.light, 4)


def farmhouse(c, steeple=False):
    """Seen from afar."""
    wall = c.dice.choice((BONE, SAND, CLAY))
    if steeple:
        c.shape(c.slab(-62, -200, 44, 120), BONE, shade=10)
        c.shape(c.hewn((-70, -198), (-40, -270), (-10, -198)), TEAL, shade=10)
        c.shape(ellipse(-40, -172, 12), BRASS)
        c.line("M-40,-180v8l6,3")
    with c.solid(c.hewn((-84, 0), (-84, -74), (-40, -122), (4, -74), (96, -74), (96, 0)), wall):
        c.fill(box(4, -80, 100, 80), SHADOW)
    c.shape(c.hewn((-40, -124), (66, -124), (106, -70), (4, -70)), c.dice.choice((RED, TEAL, DARK_WOOD)), shade=7)
    for x in (-66, -30, 24, 60):
        c.fill(box(x, -54, 16, 24), DARK_WOOD.base)


def outskirts(s):
    s.far.shape(ridge(s.far, 40, 96, 330), PRAIRIE, shade=0, light=8)
    s.far.scatter(plants.tree, 520, (-36, -20), (0.36, 0.52))
    for x in (180, 1420, 1960, 2900, 3330, 4480, 5120, 5960):
        s.far.put(farmhouse, x, -34, s.far.roll(0.7, 0.9), steeple=x in (1420, 4480))
    s.middle.shape(ridge(s.middle, 14, 44, 240), PRAIRIE, shade=0, light=6)
    s.middle.put(telegraph, 1250, count=6)
    s.middle.put(telegraph, 4700, count=4)
    s.middle.row(windmill, 470, 5250, y=-8)
    for x, scale in ((40, 1.15), (1280, 1), (2330, 1.2), (3560, 1.1), (4960, 0.95), (5900, 1.2), (6960, 1.05)):
        s.middle.put(plants.tree, x, -6, scale)
    s.middle.scatter(plants.bush, 330, (-8, 0), (0.7, 1.1))


def main_street(c):
    for x, length in ((-10, 330), (640, 190), (2900, 200), (4130, 250), (5150, 260), (6180, 420)):
        c.put(props.fence, x, -2, length=length)
    c.put(props.bunting, 1640, -256, span=420, rise=10)
    c.put(props.bunting, 4700, -262, span=330, rise=-60)
    for x, name, paint, skyline in (
        (1520, "store", TEAL, "stepped"), (2130, "barber", PLUM, "arched"), (3240, "post_office", BLUE, "bitten"),
        (4620, "sheriff", SAND, "gabled"),
    ):
        c.put(shopfront, x, words=WORDS[name], paint=paint, skyline=skyline)
    for x, piece in (
        (620, wagon), (1320, props.stores), (1750, well), (1850, props.lamp_post), (1930, hay),
        (2316, props.barrel), (2990, water_tower), (3450, notice_board), (4290, plants.cycad),
        (4400, props.stores), (4830, hay), (5030, bank), (6030, burnt_house),
        (6250, grave), (6330, grave), (6420, plants.dead_tree), (6490, grave), (6610, plants.cactus),
    ):
        c.put(piece, x)
    c.put(props.signpost, 380, words=WORDS["town"])
    c.put(props.signpost, 5880, 2, words=WORDS["danger"])
    c.put(bones.skull, 3080, 6, 0.6)
    c.put(bones.nest, 5990, 6, 0.8)


@job("map/1_1")
def town(root):
    s = Street("town")
    outskirts(s)
    dirt_road(s.near, SAND, PRAIRIE)
    main_street(s.near)
    s.near.scatter(plants.grass, 95, (2, 9), (0.6, 1.2), material=PRAIRIE)
    s.near.scatter(plants.fern, 620, (3, 6), (0.5, 0.8))
    s.near.scatter(plants.flowers, 540, (4, 8), (0.6, 0.9))
    s.houses((1040, 1), (2610, 2), (3880, 3), (5590, 2), (7040, 1))
    s.way_out(timber_post)
    s.markers.append(START._replace(group="Role", name="role_star"))
    s.save(root / "map/1_1.tmx")
