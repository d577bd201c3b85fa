"""The special levels' map: a fighting pit walled with stone and bone."""

from kit.catalogue import job
from kit.drawing import box
from kit.palette import BRASS, DARK_WOOD, HAZE, INK, IRON, PLUM, RED, SAND, STONE, TEAL, mix
from places import bones, plants, props, ruins
from places.canvas import CLAY, GLOOM, SHADOW, WORDS, steps
from places.street import Street, dirt_road
from places.surfaces import beam, claw_marks, masonry, rivets, signboard, thatch, trestle

WIDTH = 2432
PIT_WALL = STONE.toward(PLUM.base, 0.14).toward(CLAY.base, 0.16)


def lookout(c):
    trestle(c, 58, 44, 250)
    for x in (-46, 46):
        beam(c, x, -250, x, -340, 8)
    c.put(props.fence, -52, -250, 0.5, length=208)
    beam(c, -66, -250, 66, -250, 12, DARK_WOOD)
    with c.group(0, -338):
        thatch(c, 14, 164, 60, tiers=2)


def beast_gate(c):
    """A portcullis with something waiting behind it."""
    with c.solid(c.slab(-150, -236, 300, 238), ruins.LIMESTONE):
        masonry(c, -152, -238, 304, 242, ruins.LIMESTONE, (54, 30))
    ruins.frieze(c, -164, -256, 328, ruins.JADE)
    mouth = "M-92,2V-100Q-92,-176 0,-176T92,-100V2Z"
    c.cord(mouth[:-1], ruins.JADE.base, 20)
    with c.clip(mouth):
        c.fill(mouth, GLOOM)
        for side in (-1, 1):
            c.fill(f"M{side * 18},-88L{side * 44},-102Q{side * 44},-78 {side * 18},-88Z", BRASS.base)
            c.line(f"M{side * 33},-95v9", INK, 3)
        bars = (-80, -55, -11, 11, 55, 80)
        c.cord("".join(f"M{x},-180V4" for x in bars) + "M-96,-126h192M-96,-50h192", IRON.light, 5)
        rivets(c, [(x, y) for x in bars for y in (-126, -50)], BRASS)
    c.put(bones.trophy, 0, -300, 1.5)
    c.put(signboard, 0, -204, words=WORDS["arena"], width=170, size=32, material=RED.toward(INK, 0.25),
          colour=BRASS.light)
    for side in (-1, 1):
        c.put(bones.tusk, side * 160, 2, 1.7, mirror=side > 0)
        c.put(ruins.brazier, side * 232, 2)


def pit(c):
    with c.solid(box(-10, -130, WIDTH + 20, 130), PIT_WALL):
        masonry(c, -10, -130, WIDTH + 20, 130, PIT_WALL, (66, 32))
        c.fill(box(0, -130, WIDTH, 16), SHADOW)
    ruins.frieze(c, -10, -150, WIDTH + 20, PIT_WALL)
    c.scatter(claw_marks, 260, (-84, -44), (0.8, 1.2))
    for x in steps(40, WIDTH - 40, 98):
        c.put(bones.tusk, x, -150, 0.3, mirror=x > WIDTH / 2)
    for x, cloth in ((200, RED), (860, TEAL), (1572, TEAL), (2232, RED)):
        c.put(props.banner, x, -146, material=cloth)


@job("map/speicalLevelMap")
def arena(root):
    s = Street("arena", WIDTH, air=mix(HAZE, PLUM.light, 0.6))
    s.tint_sky(PLUM.shade, RED.base, 0.55)
    s.far.scatter(plants.palm, 300, (-50, -20), (0.8, 1))
    s.middle.put(props.palisade, 0, -90, length=WIDTH, height=110)
    s.middle.row(lookout, 210, 880, 1552, 2222, y=-40)
    for x, span in ((260, 570), (930, 570), (1602, 570)):
        s.middle.put(props.bunting, x, -376, span=span, materials=(RED, BRASS))
    c = s.near
    pit(c)
    dirt_road(c, SAND.toward(CLAY.base, 0.14), SAND.toward(PIT_WALL.shade, 0.5))
    c.put(beast_gate, WIDTH / 2)
    for mirror, x in ((True, 60), (False, WIDTH - 60)):
        c.put(ruins.idol, x, 2, 1.15, mirror=mirror)
    c.put(bones.skull, 850, 6, 0.6)
    c.put(bones.skull, 1600, 6, 0.5, mirror=True)
    c.row(props.torch, 270, WIDTH - 270)
    c.scatter(bones.bone, 300, (10, 120), (0.5, 0.8), rotate=14)
    s.houses((540, 3), (WIDTH - 540, 1))
    s.save(root / "map/speicalLevelMap.tmx")
