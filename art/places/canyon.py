"""The third map: a mining camp in a red canyon full of fossils."""

from kit.catalogue import job
from kit.drawing import box, polygon
from kit.palette import BONE, BRASS, DARK_WOOD, HAZE, INK, IRON, KHAKI, ORANGE, PLUM, RED, SAND, STEEL, STONE, TEAL
from kit.palette import WOOD, mix
from places import bones, plants, props
from places.canvas import CLAY, DRY_LEAF, GLOOM, OLD_WOOD, WORDS, spline, steps, tint, trail
from places.street import Street, dirt_road, ridge, timber_post
from places.surfaces import beam, claw_marks, crack, rivets, signboard, trestle

DUST = mix(HAZE, ORANGE.light, 0.3)
SANDSTONE = CLAY.toward(ORANGE.base, 0.15)
OCHRE = SAND.toward(CLAY.base, 0.33)
RUST = IRON.toward(CLAY.shade, 0.4)
CRYSTAL = TEAL.toward(PLUM.light, 0.12)


def _flank(c, x, height, lean):
    """One side of a cliff from the foot up: scree, then ledges."""
    points = [(x - lean * 70, 8), (x - lean * 14, -height * 0.16)]
    for y in steps(-height * 0.3, -height + 16, 58):
        points += [(x + c.roll(6), y + 12), (x + lean * c.roll(-8, 20), y)]
        x += lean * c.roll(2, 12)
    return [*points, (x + lean * 16, -height)]


def cliff(c, width=400, height=300, material=SANDSTONE):
    """A banded butte, centred on the origin."""
    half = width / 2
    left, right = _flank(c, -half, height, 1), _flank(c, half, height, -1)
    top = [(x, -height + c.roll(9)) for x in steps(left[-1][0], right[-1][0], 70)[1:-1]]
    with c.solid(c.hewn(*left, *top, *reversed(right), wobble=3), material, shade=0, light=6):
        for i, y in enumerate(steps(-height + 30, -20, 44)):
            seam = spline([(x, y + c.roll(8)) for x in steps(-half - 90, half + 90, 110)])
            tone = (mix(material.base, SAND.light, 0.38), material.base, mix(material.base, material.shade, 0.5))[i % 3]
            c.fill(polygon(*seam, (half + 90, 10), (-half - 90, 10)), tone)
            c.line(trail(seam), tint(material.shade, 0.6), 1.5)
        shaded = [(x - min(60, width * 0.2) - c.roll(12), y) for x, y in right]
        c.fill(polygon(*shaded, (half, -height - 20), (half + 90, 8)), tint(PLUM.shade, 0.25))
        for _ in range(int(width * height / 11000)):
            x, y, drop = c.roll(half), -c.roll(70, height), c.roll(40, 90)
            c.fill(polygon((x, y), (x + c.roll(12, 26), y + 3), (x + 9, y + drop * 0.6), (x + 2, y + drop)),
                   tint(PLUM.shade, 0.18))
            c.groove(f"M{x - 14},{y - 2}L{x},{y}l2,{drop * 0.7}", material, 1.4)
    for x, y in top[::2]:
        c.put(plants.grass, x, y + 4, material=DRY_LEAF)


def hoodoo(c):
    c.put(cliff, 0, width=120, height=200)
    c.put(props.rock, 0, -196, 1.15, c.roll(8), material=SANDSTONE)


def viaduct(c, span, height=210):
    for x in steps(0, span, 130):
        c.put(trestle, x, foot=44, head=26, height=height)
    beam(c, -70, -height - 6, span + 70, -height - 6, 14, DARK_WOOD)
    for x in (0.3, 0.3 + 90 / span):
        c.put(ore_cart, span * x, -height - 12, 0.75)


def crystals(c):
    for x, lean, scale in ((-16, -30, 0.7), (18, 26, 0.8), (0, -3, 1.1), (30, 56, 0.45)):
        with c.group(x, 2, scale, lean):
            with c.solid("M-8,0L-12,-44L0,-60L12,-44L8,0Z", CRYSTAL, shade=0, light=0):
                c.fill("M-8,0L-12,-44L0,-60L-3,-42Z", mix(CRYSTAL.light, BONE.light, 0.5))
                c.fill("M8,0L12,-44L0,-60L4,-42Z", CRYSTAL.shade)
    c.put(props.rock, 2, 5, 0.36, material=SANDSTONE)


def ore_cart(c):
    for x, y, material in ((-28, -66, STONE), (26, -66, STONE), (-10, -76, BRASS), (12, -78, STONE), (4, -66, BRASS)):
        c.shape(c.cobble(x - 14, y - 12, 28, 24), material, 1.8, 6, 3)
    with c.solid("M-50,-62H50L39,-14H-39Z", RUST, shade=8):
        c.fill(c.lump(-18, -26, 20, 9), CLAY.shade)
        c.groove("M-17,-60l3,46M17,-60l-3,46", RUST, 2)
    c.shape(box(-55, -67, 110, 10, 3), STEEL.toward(RUST.base, 0.5))
    rivets(c, [(x, y) for x in (-33, 0, 33) for y in (-62, -48)], STEEL)
    for x in (-25, 25):
        c.put(props.wheel, x, -13, 0.6, radius=18, material=IRON)


def railway(c, length):
    for x in steps(0, length, 32):
        c.shape(c.hewn((x, -7), (x + 15, -7), (x + 10, 9), (x - 7, 9), wobble=1), c.vary(OLD_WOOD), 1.5, 3, 1)
    for y in (-5, 2):
        c.cord(f"M-10,{y}H{length}q24,0 36,{-18 - y * 2}", STEEL.shade, 2.6)


def locomotive(c):
    """A little tank engine, facing left."""
    paint = TEAL.toward(IRON.base, 0.4)
    c.shape("M-92,-112v-26l-15,-30l7,-12h44l7,12l-15,30v26Z", IRON, shade=9)
    c.shape("M-24,-114q0,-30 17,-30t17,30Z", BRASS, shade=6)
    with c.solid(box(-122, -118, 176, 68, 24), paint, shade=18, light=7):
        for x in (-96, -44, 18):
            c.shape(box(x, -120, 8, 72), BRASS, 1.4, 2, 1)
        c.put(claw_marks, -10, -86, 0.75, 15)
    with c.solid(c.slab(44, -164, 84, 116), RED.toward(RUST.base, 0.35), shade=8):
        c.shape(box(62, -148, 48, 42, 10), IRON.toward(GLOOM, 0.7), 2, 0, 0)
        c.line(box(56, -94, 60, 30, 4), BRASS.shade, 2)
    c.shape("M30,-160Q86,-190 142,-160Z", IRON)
    c.shape(box(-136, -104, 18, 26, 5), BRASS)
    with c.solid("M-118,-48L-160,-4H-108Z", RED.toward(RUST.base, 0.35)):
        c.groove("M-118,-44l-26,40M-115,-44l-12,40", RED, 2)
    c.shape(box(-126, -54, 260, 13, 3), IRON)
    for x, radius in ((-78, 18), (-4, 29), (76, 29)):
        c.put(props.wheel, x, -radius - 3, radius=radius, material=RED.toward(RUST.base, 0.35))
    c.cord("M-60,-38L4,-22H84", STEEL.base, 5)


def headframe(c):
    """The winding tower over a shaft."""
    beam(c, 170, 3, 20, -268, 14, OLD_WOOD)
    c.put(props.wheel, 0, -312, radius=46, material=RUST)
    trestle(c, 76, 38, 280)
    c.line("M-46,-312V-130M30,-348L196,-40", IRON.shade, 2.5)
    c.put(props.barrel, -46, -84, 0.7, material=RUST)
    beam(c, -60, -282, 60, -282, 14, DARK_WOOD, True)
    c.shape(box(160, -26, 76, 28, 3), DARK_WOOD)
    c.put(props.wheel, 198, -38, radius=25, material=IRON)


def caved_in_adit(c):
    """A tunnel mouth choked with rubble."""
    c.put(cliff, 0, width=400, height=290)
    c.fill(box(-76, -160, 152, 162), GLOOM)
    for x, y, scale in ((6, -84, 1), (-36, -44, 1.1), (42, -40, 1.1), (-48, 2, 1), (54, 3, 0.9), (2, 5, 1.1)):
        c.put(props.rock, x, y, scale, material=OCHRE.toward(STONE.shade, 0.5))
    for ends in ((-90, 4, -80, -166), (90, 4, 80, -166), (-110, -170, 110, -162)):
        beam(c, *ends, 21, WOOD, True)
    beam(c, -98, -140, 100, -52, 14, OLD_WOOD, True)
    beam(c, -100, -58, 98, -134, 14, OLD_WOOD, True)
    c.put(signboard, 0, -98, rotate=-6, words=WORDS["keep_out"], size=22, material=RED.toward(INK, 0.2))
    c.put(props.lantern, 116, -160, lit=False)


def fossil_dig(c):
    c.put(cliff, 0, width=660, height=330)
    c.shape(c.lump(6, -166, 286, 104), OCHRE, 1.6, -10, 0, SANDSTONE.shade)
    c.put(bones.skeleton, 0, -104, 0.94, -4, material=BONE.toward(OCHRE.base, 0.25))
    for x in (-250, -90, 110):
        beam(c, x, 4, x, -100, 9)
    beam(c, -250, -6, -90, -74, 6, OLD_WOOD)
    beam(c, -276, -78, 140, -78, 11)
    for y in steps(-14, -110, 22):
        beam(c, 176 + y / 5, y, 212 + y / 5, y, 5)
    for x in (178, 210):
        beam(c, x, 4, x - 26, -128, 7)
    c.put(props.pot, 40, -84, 0.5)


def tent(c, material=KHAKI):
    """Seen from the side, and slashed."""
    c.line("M-72,-128L-160,2M72,-128L160,2", INK, 1.6)
    for x in (-72, 72):
        beam(c, x, -100, x, -146, 7)
    with c.solid("M-74,-130Q0,-112 74,-130Q90,-60 124,2Q0,-6 -124,2Q-90,-60 -74,-130Z", material, shade=14, light=5):
        c.groove("M-26,-122q-4,60 -16,122M26,-122q4,60 16,122M-70,-120q8,24 24,36M-114,-20Q0,-28 114,-20", material)
        c.shape(c.slab(46, -66, 28, 26), CLAY, 1.4, 0, 0)
        c.put(claw_marks, -4, -70, 1.05)


def explosives(c):
    for x, y in ((-30, 0), (32, 1), (2, -56)):
        c.put(props.crate, x, y, material=RED.toward(WOOD.base, 0.4), stencil=WORDS["explosives"])
    c.cord("M96,-26v-28m-14,0h28", STEEL.base, 3.5)
    c.shape(box(80, -28, 32, 32, 2), DARK_WOOD)


def spoil_heap(c):
    """With a pick left in it."""
    beam(c, 6, -40, 38, -124, 7)
    c.shape("M-4,-122Q40,-146 78,-98Q40,-124 -4,-122Z", STEEL, shade=2)
    with c.solid("M-92,4Q-50,-14 -26,-50Q-4,-72 22,-52Q54,-12 96,4Z", STONE.toward(CLAY.base, 0.3), shade=12):
        for _ in range(20):
            c.shape(c.lump(c.roll(66), -c.roll(2, 50), 6, 4.5), c.dice.choice((STONE, STONE, BRASS)), 1.2, 2, 1)


def walls(s):
    s.far.shape(ridge(s.far, 96, 140, 260), OCHRE, shade=0, light=6)
    for x, width, height in (
        (150, 420, 390), (1120, 300, 280), (1500, 340, 400), (2080, 520, 330), (3050, 260, 300), (3560, 560, 420),
        (4640, 420, 350), (5200, 260, 270), (5760, 560, 410), (6900, 380, 340),
    ):
        s.far.put(cliff, x, -20, width=width, height=height)
    s.far.row(hoodoo, 850, 2480, 4330, 6220, y=-50)
    s.middle.shape(ridge(s.middle, 24, 70, 200), OCHRE, shade=0, light=6)
    s.middle.put(viaduct, 1400, span=520)
    s.middle.put(viaduct, 4960, span=520)
    for x, width, height in ((-40, 460, 470), (1220, 380, 226), (2110, 400, 226), (3300, 420, 470),
                             (4790, 380, 226), (5730, 520, 226), (7020, 420, 460)):
        s.middle.put(cliff, x, width=width, height=height)
    s.middle.row(hoodoo, 2820, 4020)
    s.middle.scatter(plants.cactus, 420, (-24, -6), (0.45, 0.75))
    s.middle.scatter(props.rocks, 380, (-8, 0), material=SANDSTONE)


def camp(c):
    c.put(caved_in_adit, 2000)
    c.put(fossil_dig, 3440)
    for span in ((1740, 1900), (2110, 2290), (3060, 3840)):
        c.scatter(props.rocks, 110, (6, 9), (0.35, 0.65), span, material=SANDSTONE)
    c.put(crack, 2150, -250, length=90)
    c.put(railway, 1330, 4, length=880)
    c.put(railway, 4500, 4, length=700)
    for x, piece in (
        (90, plants.cactus), (230, props.rocks), (560, tent), (720, props.stores), (1340, props.barrel),
        (1470, ore_cart), (1590, ore_cart), (1730, explosives), (2190, crystals), (2290, spoil_heap),
        (3010, plants.dead_tree), (3740, crystals), (3850, spoil_heap), (4700, locomotive), (4910, ore_cart),
        (5030, ore_cart), (5260, headframe), (4510, props.lamp_post), (6110, tent), (6280, explosives),
        (6480, plants.cactus), (6620, crystals), (5130, crystals),
    ):
        c.put(piece, x)
    c.put(props.signpost, 350, words=WORDS["mine"])
    c.put(bones.skull, 6530, 8, 0.7)
    c.put(bones.nest, 3050, 7, 0.8)


@job("map/1_3")
def canyon(root):
    s = Street("canyon", air=DUST, depths=(0.62, 0.42, 0.18))
    s.tint_sky(BONE.base, BRASS.light, 0.36)
    walls(s)
    dirt_road(s.near, OCHRE, OCHRE.toward(SANDSTONE.shade, 0.4))
    camp(s.near)
    s.near.scatter(plants.grass, 210, (6, 12), (0.6, 1.1), material=DRY_LEAF)
    s.near.scatter(plants.agave, 640, (8, 12), (0.5, 0.8))
    s.near.scatter(props.rocks, 620, (104, 122), (0.25, 0.42), material=SANDSTONE.toward(OCHRE.shade, 0.5))
    s.houses((1040, 3), (2690, 1), (4160, 2), (5750, 3), (7040, 2))
    s.way_out(timber_post)
    s.save(root / "map/1_3.tmx")
