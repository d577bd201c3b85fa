"""The second map: a village on stilts under the canopy."""

from kit.catalogue import job
from kit.drawing import box, ellipse, polygon
from kit.palette import BLUE, BONE, BRASS, DARK_WOOD, HAZE, INK, IRON, ORANGE, PLUM, RED, SAND, STONE, TEAL, WHITE, WOOD
from kit.palette import mix
from places import bones, plants, props
from places.canvas import DEEP_LEAF, DRY_LEAF, GLOOM, LEAF, SHADOW, SKY, STRAW, WORDS, limb, sag, steps, tint, trail
from places.street import Street, dirt_road, puddle, timber_post
from places.surfaces import beam, boards, claw_marks, crack, lashing, thatch

MIST = mix(HAZE, TEAL.light, 0.55)
LOAM = WOOD.toward(SAND.base, 0.55)
WATER = BLUE.toward(TEAL.light, 0.5)
CANE = DRY_LEAF.toward(STRAW.base, 0.55)
WET_ROCK = STONE.toward(TEAL.shade, 0.4)


def hut(c, paint=RED):
    """A round hut with its floor on y = 0; it has only a window toward the street."""
    with c.solid(c.slab(-82, -104, 164, 104), CANE):
        boards(c, -84, -106, 168, 108, CANE, 12)
        c.fill(box(-84, -34, 168, 22), paint.toward(CANE.base, 0.3).base)
        c.line(trail([(x, -23 + 6 * (-1) ** i) for i, x in enumerate(steps(-84, 84, 11))]), BONE.base, 2.6)
        c.fill(box(-84, -104, 168, 30) + box(56, -74, 30, 80), SHADOW)
    c.fill(ellipse(-14, -56, 17), GLOOM)
    c.cord(ellipse(-14, -56, 18) + "M-20,-72v32M-8,-72v32", WOOD.base, 3.5)
    for side in (-1, 1):
        beam(c, -side * 8, -190, side * 24, -238, 6, DARK_WOOD)
    with c.group(0, -104):
        thatch(c, 22, 232, 104)
    c.put(lashing, 0, -207, width=28)
    beam(c, -108, 2, 108, 2, 13)


def stilt_hut(c, height=130, paint=RED):
    """Its ladder has been bitten off short."""
    beam(c, -74, -14, 74, -height + 10, 7, DARK_WOOD)
    beam(c, 74, -14, -74, -height + 10, 7, DARK_WOOD)
    for x in (-76, 76):
        beam(c, x * 1.08, 4, x, -height, 15)
        c.put(lashing, x, -height + 22, width=18)
    c.put(hut, 0, -height, paint=paint)
    for y in (14, 34):
        c.cord(f"M22,{y - height}l30,{c.roll(4)}", WOOD.light, 4)
    c.cord(f"M22,{-height}v62M52,{-height}v44", STRAW.base, 2.5)


def rope_bridge(c, span):
    deck, rail = sag(0, 0, span, 0, 34, int(span / 17)), sag(0, -46, span, -46, 30, int(span / 17))
    for (x, y), (_, top) in list(zip(deck, rail))[::2]:
        c.line(f"M{x},{y}V{top}", STRAW.shade, 2)
    c.cord(trail(rail), STRAW.base, 3)
    c.cord(trail(deck), STRAW.shade, 2)
    for x, y in deck:
        if c.roll(0, 1) > 0.14:
            c.shape(c.slab(x - 7, y - 4, 14, 9, 1), c.vary(WOOD), 1.6, 3)


def mask(c, paint):
    """One carved face of a totem, 60 high, standing on the origin."""
    with c.solid(box(-30, -62, 60, 62, 9), WOOD, shade=9, light=3):
        c.fill("M-32,-56H32V-32L0,-25L-32,-32Z", paint.base)
        c.shape(box(-21, -20, 42, 15, 6), IRON.toward(GLOOM, 0.8), 1.6, 0, 0)
        c.fill(trail([(x, -20 + i % 2 * 10) for i, x in enumerate(steps(-19, 19, 4.75))]), BONE.base)
        for side in (-1, 1):
            c.shape(f"M{side * 4},-38L{side * 25},-49Q{side * 24},-28 {side * 4},-38Z", BONE, 1.6, 0, 0)
            c.fill(ellipse(side * 16, -40, 3), INK)
    c.shape("M0,-44l7,19h-14Z", WOOD, 1.6, 3)


def totem(c):
    plants.footing(c, 70)
    paints = c.dice.sample((RED, TEAL, BRASS, PLUM), 3)
    for mirror in (False, True):
        with c.group(0, -150, mirror=mirror):
            with c.solid("M26,-20Q60,-22 92,-46Q90,-22 74,-12Q72,4 56,6Q48,20 26,18Z", paints[0]):
                c.line("M30,-6Q56,-6 76,-14M30,6h26", BONE.base, 3)
    for i, paint in enumerate(paints):
        c.put(mask, c.roll(2), 3 - i * 61, paint=paint)
    c.put(bones.trophy, 0, -204, 0.6)


def cooking_fire(c):
    for side in (-1, 1):
        beam(c, side * 62, 4, -side * 10, -148, 7, DARK_WOOD)
    c.put(lashing, 0, -128)
    c.line("M0,-124v24l-28,18M0,-100l28,18", INK, 2)
    c.row(props.flame, -12, 12, y=-4)
    c.shape("M-30,-80C-52,-50 -30,-30 0,-30S52,-50 30,-80Z", IRON, shade=9, light=3)
    c.put(bones.bone, 12, -90, 0.8, -55)
    c.shape(box(-36, -85, 72, 9, 4), IRON)
    for x in steps(-36, 36, 18):
        c.shape(c.lump(x, 0, 11, 8), STONE)


def hide_rack(c):
    """A striped skin, stretched to dry."""
    for x, y in ((-52, -128), (52, -128), (-56, -32), (56, -32), (-42, -80), (42, -80)):
        c.line(f"M{x},{y}L{66 if x > 0 else -66},{y * 1.04}", STRAW.light, 2)
    skin = "M-52,-128Q-20,-112 0,-134Q20,-112 52,-128Q30,-100 44,-80Q30,-56 56,-32Q14,-48 0,-14Q-14,-48 -56,-32"
    with c.solid(skin + "Q-30,-56 -44,-80Q-30,-100 -52,-128Z", PLUM.toward(BONE.shade, 0.6), shade=6):
        for y in steps(-112, -50, 20):
            c.fill(f"M-28,{y + 8}Q0,{y - 12} 28,{y + 8}Q0,{y} -28,{y + 8}Z", PLUM.base)
    for x in (-68, 68):
        beam(c, x, 4, x, -158, 9)
    beam(c, -82, -144, 82, -142, 8)
    c.row(lashing, -68, 68, y=-143)


def drums(c):
    for x, scale, paint in ((0, 1, RED), (48, 0.7, TEAL)):
        with c.group(x, 3, scale):
            with c.solid("M-18,0Q-10,-18 -24,-36Q-32,-52 -27,-70H27Q32,-52 24,-36Q10,-18 18,0Z", paint, shade=8):
                c.line(trail([(x, -64 + i % 2 * 28) for i, x in enumerate(steps(-27, 27, 8))]), BONE.base, 1.8)
            c.shape(box(-30, -76, 60, 14, 6), BONE)


def bamboo(c):
    for x in (-26, 20, -6, 36):
        with c.group(x, 4, rotate=x / 5 + c.roll(3)):
            height = c.roll(220, 340)
            for y in steps(0, -height, 44):
                c.shape(f"M-6,{y}q2,-22 0,-44h12q-2,22 0,44Z", LEAF.toward(DRY_LEAF.light, 0.4), 1.6, 3.5)
                if y < -90:
                    with c.group(0, y - 44):
                        for angle in (c.roll(40, 80), -c.roll(40, 80)):
                            plants.frond(c, angle, 46, 9, cut=0)


def fallen_log(c):
    plants.footing(c, 220)
    with c.solid("M-110,2Q-122,-30 -108,-62Q0,-52 96,-58l20,10l-14,9l22,10l-18,8l12,12L100,2Z", plants.BARK, shade=14):
        for _ in range(9):
            c.groove(f"M{c.roll(-90, 60)},{-c.roll(8, 50)}q24,{c.roll(5)} 52,0", plants.BARK)
    c.shape(ellipse(-108, -30, 19, 32), SAND)
    c.fill(ellipse(-107, -29, 11, 22), GLOOM)
    c.put(plants.moss, -20, -54, width=110)
    c.put(plants.mushrooms, 56, -55, 0.8)


def corpse_flower(c):
    petal = RED.toward(PLUM.base, 0.3)
    for x, y, rx, ry in ((-24, -44, 26, 22), (24, -44, 26, 22), (-40, -20, 28, 17), (40, -20, 28, 17), (0, -9, 32, 14)):
        with c.solid(c.lump(x, y, rx, ry), petal, shade=6):
            for _ in range(6):
                c.fill(ellipse(x + c.roll(rx * 0.7), y + c.roll(ry * 0.6), 2.8, 2), BONE.base)
    c.shape(ellipse(0, -30, 21, 14), ORANGE)
    c.fill(ellipse(0, -32, 12, 7), GLOOM)


def waterfall(c):
    c.put(plants.crown, 0, -372, material=DEEP_LEAF)
    for y, reach in ((-270, 90), (-210, 150), (-140, 170), (-70, 220), (0, 250)):
        for x in steps(-reach, reach, 100):
            with c.group(x + c.roll(16), y + c.roll(14), c.roll(1.5, 2.1), c.roll(14)):
                c.shape(c.cobble(-38, -50, 76, 58), c.vary(WET_ROCK, 0.5), 1.2, 9, 4)
                c.put(c.dice.choice((plants.moss, plants.grass, crack)), 0, -48, 0.7)
    c.row(plants.fern, -200, 130, y=-190)
    with c.solid("M-44,-356Q0,-366 44,-356Q62,-300 70,0H-70Q-62,-300 -44,-356Z", WATER, shade=14, light=8):
        for _ in range(30):
            c.line(f"M{c.roll(54)},{-c.roll(30, 350)}v{c.roll(24, 70)}", c.dice.choice((WHITE, WATER.light)), 3)
    c.shape(ellipse(0, -4, 230, 26), WATER, shade=0, light=5)
    c.shape(c.puff(0, -354, 44, 8, 14), WATER.toward(WHITE, 0.7), 0, 3)
    for x in (-70, 66, -24, 24):
        c.shape(c.puff(x, -26, 38, 20, 18), BONE.toward(WHITE, 0.7).toward(WATER.light, 0.2), 0, 7)


def sunbeam(c):
    c.fill(polygon((0, SKY), (46, SKY), (310, 0), (190, 0)), tint(BONE.light, 0.16))


def far_trunk(c):
    width = c.roll(14, 40)
    c.shape(limb((0, 0, width * 1.4), (c.roll(20), -220, width), (c.roll(40), SKY, width)), DEEP_LEAF, 0, 0, 5)


def canopy(c, y, material, gaps):
    """The forest's roof, open to the sky around each x in `gaps`."""
    for x in steps(0, c.width, 130):
        if all(abs(x - gap) > 250 for gap in gaps):
            c.put(plants.vine, x + c.roll(50), y, length=c.roll(50, 150), material=material)
            c.put(plants.foliage, x + 50, y - 62, rx=110, ry=56, material=material.toward(material.shade, 0.5))
            c.put(plants.foliage, x, y + c.roll(22), rx=c.roll(76, 100), ry=46, material=material)


def forest(s):
    clearings = (660, 4150, 6420)
    for span in ((-40, 360), (1020, 3800), (4500, 6100), (6800, s.width + 60)):
        s.far.fill(box(span[0], SKY, span[1] - span[0], -SKY), DEEP_LEAF.shade)
        for x in span:
            for y in steps(SKY, -40, 60):
                s.far.put(plants.foliage, x + s.far.roll(24), y, rx=74, ry=48, material=DEEP_LEAF)
        for x in steps(*span, 110):
            s.far.put(far_trunk, x + s.far.roll(30))
        for x in steps(*span, 330):
            s.far.put(plants.tree, x + s.far.roll(50), 20, s.far.roll(0.7, 1.2), material=DEEP_LEAF)
    canopy(s.far, -440, DEEP_LEAF, clearings)
    s.far.scatter(plants.bush, 110, (-30, -6), (1.2, 1.8), material=DEEP_LEAF)
    s.middle.put(waterfall, 2760, -8)
    s.middle.row(plants.giant_tree, 250, 1150, 1700, 2260, 3250, 3720, 4700, 5400, 5900, 6900)
    s.middle.put(rope_bridge, 1230, -214, span=400)
    s.middle.put(rope_bridge, 4780, -226, span=540)
    for x, y, paint in ((1150, -214, TEAL), (1700, -214, PLUM), (4700, -226, BRASS), (5400, -226, RED)):
        for side in (-1, 1):
            beam(s.middle, x, y + 70, x + side * 74, y, 9, DARK_WOOD)
        s.middle.put(hut, x, y, 0.8, paint=paint)
    for x in (860, 3960, 4380, 6160, 6640):
        s.middle.put(plants.palm, x, height=s.middle.roll(230, 310), lean=s.middle.roll(60))
    canopy(s.middle, -474, DEEP_LEAF, clearings)
    for span in ((0, 2480), (3040, s.width)):
        s.middle.scatter(plants.broadleaf, 210, scale=(0.9, 1.4), span=span, material=DEEP_LEAF)
        s.middle.scatter(plants.bush, 190, (0, 6), span=span)
    s.middle.scatter(sunbeam, 640, scale=(1, 1.05))


def village(c):
    for x, length in ((780, 150), (1900, 280), (4330, 260), (5720, 300)):
        c.put(props.palisade, x, -3, length=length, height=130)
    for x in (30, 2330, 3830, 6060):
        c.put(plants.giant_tree, x)
        c.put(claw_marks, x, -130)
        c.put(plants.liana, x + 30, -440, span=330, drop=90)
        for dx, y in ((-170, -450), (150, -486), (-30, -500), (350, -470)):
            c.put(plants.foliage, x + dx, y, rx=110, ry=52, material=LEAF.toward(DEEP_LEAF.base, 0.5))
    for x, height, paint in ((1590, 110, RED), (3130, 96, TEAL), (4460, 140, PLUM), (5560, 104, BRASS)):
        c.put(stilt_hut, x, height=height, paint=paint)
    for x, piece in (
        (560, fallen_log), (750, totem), (950, props.torch), (1480, props.pot), (1600, drums), (1800, cooking_fire),
        (1990, hide_rack), (2130, props.torch), (2480, corpse_flower), (2600, props.rocks), (2940, plants.cycad),
        (3130, props.pot), (3720, totem), (4270, props.torch), (4460, bones.nest), (4660, totem), (5320, hide_rack),
        (5560, drums), (5790, cooking_fire), (6620, bamboo),
        (200, plants.cycad), (2200, bamboo),
    ):
        c.put(piece, x)
    c.put(bones.skeleton, 4060, 4, 0.72)
    c.put(props.signpost, 370, words=WORDS["village"])


@job("map/1_2")
def jungle(root):
    s = Street("jungle", air=MIST, depths=(0.66, 0.42, 0.16))
    forest(s)
    dirt_road(s.near, LOAM, LEAF)
    s.near.scatter(puddle, 900, (64, 104), water=WATER.toward(LOAM.base, 0.35))
    village(s.near)
    s.near.scatter(plants.fern, 290, (3, 7), (0.5, 0.9))
    s.near.scatter(plants.grass, 80, (3, 10), (0.7, 1.3))
    s.near.scatter(plants.mushrooms, 700, (6, 10), (0.6, 0.9))
    s.near.scatter(plants.flowers, 480, (5, 9), material=PLUM.toward(RED.light, 0.4))
    s.near.scatter(plants.fern, 520, (142, 152), (0.6, 0.85), material=DEEP_LEAF)
    s.houses((1220, 1), (3440, 3), (5000, 2), (6340, 1), (7060, 3))
    s.way_out(timber_post)
    s.save(root / "map/1_2.tmx")
