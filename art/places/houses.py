"""The three houses that the hunter can raid, with the lights and leaves of their doors.

A house's picture shows its door shut; the same leaves are laid over it while the door moves.
"""

from functools import partial

from kit.catalogue import frame, picture
from kit.drawing import box, ellipse, polygon
from kit.palette import BONE, BRASS, DARK_WOOD, INK, IRON, ORANGE, RED, SAND, STEEL, STONE, TEAL, WOOD
from places import bones, plants, props
from places.canvas import CLAY, GLOOM, SHADOW, WORDS, Canvas, steps, tint
from places.surfaces import beam, boards, claw_marks, crack, masonry, rivets, shingles, siding, signboard

WIDTH, HEIGHT = 480, 400  # the roofs stay below 304 above the doorsill, inside a screen 432 high
APRON = 16  # how far a picture reaches below its doorsill
DOOR_HEIGHT = 164
DOOR_WIDTHS = {1: 110, 2: 176, 3: 110}  # by kind of house: the cabin, the inn, the depot
LEAF_WIDTH = DOOR_WIDTHS[1] // 2  # of the depot's double door
INN_LEAF = DOOR_WIDTHS[2] // 2
# The doorway that a tap and the hunter's stand are measured against: the door with its posts and lintel, and
# beside them as far as a hunter still seems to stand before the door. The game hangs the leaves of a moving door
# at the doorway's edges. The inn's swing open beyond them, so its door is wide enough for its posts to reach them,
# and the open leaves fold back against the posts.
# It reaches as far below the sill as above the door, so that its middle, where the room's light is laid, is the
# door's.
DOORWAY_WIDTH = 200
DOORWAY_MARGIN = 18  # below the sill, and above the door


def plank_leaf(c):
    with c.solid(box(0, 0, DOOR_WIDTHS[1], DOOR_HEIGHT), RED, 3):
        boards(c, 0, 0, DOOR_WIDTHS[1], DOOR_HEIGHT, RED.toward(WOOD.base, 0.3))
        beam(c, 12, 128, 98, 36, 15, WOOD)
        for y in (30, 134):
            beam(c, 4, y, 106, y, 17, WOOD, nails=True)
            c.shape(f"M112,{y - 6}h-40l-12,6l12,6h40Z", IRON, 1.6, 2, 1.5)
            rivets(c, ((78, y), (100, y)), STEEL)
    c.shape(ellipse(18, 80, 6), IRON, 1.6, 2, 1)
    c.cord(ellipse(18, 90, 8.5), BRASS.base, 3)


def panelled_leaf(c):
    paint, w = RED.toward(DARK_WOOD.base, 0.2), INN_LEAF
    with c.solid(box(0, 0, w, DOOR_HEIGHT), paint, 3):
        with c.solid(f"M12,76V34Q12,12 {w / 2},12T{w - 12},34V76Z", paint.toward(INK, 0.2), 1.8, -3, 0):
            for y in range(22, 76, 8):
                c.line(f"M8,{y}h{w - 16}", paint.light, 2.4)
        for x in (12, w / 2 + 4):
            c.shape(box(x, 102, w / 2 - 16, 42, 3), paint, 1.8, -3, -2)
            c.shape(polygon((x + 14, 111), (x + 23, 123), (x + 14, 135), (x + 5, 123)), BRASS, 1.4, 2, 1)
        c.shape(box(0, 152, w, 12), BRASS, 1.6, 3, 1.5)
    c.shape(ellipse(w - 11, 90, 5.5), BRASS, 1.6, 2, 1.5)


def iron_leaf(c):
    plate = STEEL.toward(TEAL.shade, 0.4)
    with c.solid(box(0, 0, LEAF_WIDTH, DOOR_HEIGHT), plate, 3, 5, 3):
        with c.solid(box(-2, 126, 60, 22), BRASS, 1.6, 2, 1):
            for x in (-12, 10, 32):
                c.fill(f"M{x},148l16,-22h11l-16,22Z", IRON.shade)
        c.shape(box(13, 28, 30, 11, 4), IRON, 1.8, -3, 0)
        c.groove("M0,56h55", plate, 2)
        rivets(c, [(x, y) for x in (7, 48) for y in (8, 28, 48, 66, 116, 156)], STEEL)
    c.cord("M45,78h-7v26h7", BRASS.base, 3.5)


def _door(c, leaf, double, width=DOOR_WIDTHS[1]):
    with c.own_dice():
        c.put(leaf, -width / 2, -DOOR_HEIGHT)
    if double:
        c.put(leaf, width / 2, -DOOR_HEIGHT, mirror=True)


def window(c, lit, shutter=TEAL, width=56, height=62):
    """Centred on the origin: aglow with its shutters wide, or shuttered and barred."""
    x, y = -width / 2, -height / 2
    if lit:
        c.put(props.glow, 0, radius=width)
    c.shape(box(x - 5, y - 5, width + 10, height + 10, 2), DARK_WOOD)
    if lit:
        with c.solid(box(x, y, width, height), BRASS.toward(BRASS.light, 0.6), 2, 10, 0):
            c.fill(ellipse(0, 6, width * 0.3), BONE.light)
            for side in (-1, 1):
                c.shape(f"M0,{y}Q{side * 8},0 {side * -x},8V{y}Z", ORANGE, 1.2, 3, 0, ORANGE.shade)
            c.line(f"M0,{y}v{height}M{x},2h{width}", DARK_WOOD.base, 3.5)
    with c.own_dice():
        for left in (x - 23, -x + 5) if lit else (x, 0):
            span = 18 if lit else width / 2
            with c.solid(c.slab(left, y - 1, span, height + 2, 0.8), shutter, shade=3):
                for slat in steps(y + 9, -y - 8, 8):
                    c.groove(f"M{left + 4},{slat}h{span - 8}", shutter)
        if not lit:
            beam(c, x - 10, 10, -x + 10, -8, 11, WOOD, nails=True)
    beam(c, x - 11, -y + 7, -x + 11, -y + 7, 9, WOOD)


def _smoke(c):
    for x, y, radius in ((24, -38, 15), (9, -22, 11), (0, -7, 7)):
        c.shape(c.puff(x, y, radius * 1.2, radius, 12), BONE.toward(STEEL.light, 0.5), 0, 4, 0)


def cabin(c, lit):
    """A trapper's log cabin under a shingled gable."""
    with c.solid(c.slab(104, -270, 42, 70), STONE):
        masonry(c, 100, -272, 50, 72, STONE, (24, 17))
    c.shape(c.cobble(98, -280, 54, 14), STONE)
    with c.solid(polygon((-172, -190), (-172, -208), (0, -278), (172, -208), (172, -190)), WOOD):
        boards(c, -174, -278, 348, 90, WOOD.toward(SAND.base, 0.3))
        c.line("M-190,-176L0,-262L190,-176", SHADOW, 44)
    for y in steps(-14, -188, 25):
        with c.solid(box(-178 + c.roll(4), y - 13, 356, 27, 12), c.vary(WOOD), shade=8, light=4):
            for _ in range(5):
                c.groove(f"M{c.roll(160)},{y + c.roll(5)}q16,{c.roll(3)} {c.roll(24, 50)},0", WOOD, 1.2)
        for x in (-168, 168):
            with c.solid(c.lump(x, y, 14, 13), SAND, shade=3):
                c.line(f"M{x},{y}a2,2 0 1 1 4,0a6,6 0 1 1 -12,0", SAND.shade, 1.4)
    for side in (-1, 1):
        roof = f"M0,-300Q{side * 90},-250 {side * 204},-214L{side * 220},-184Q{side * 100},-218 0,-264Z"
        with c.solid(roof, TEAL, 3):
            shingles(c, min(0, side * 224), -302, 224, 124, TEAL.toward(plants.LEAF.shade, 0.3), 21)
        c.cord(f"M{side * 220},-184Q{side * 100},-218 0,-264", WOOD.light, 7)
        beam(c, side * 63, 0, side * 63, -172, 17, DARK_WOOD)
        c.put(window, side * 114, -104, lit=lit, width=40, height=54)
    beam(c, -80, -174, 80, -174, 20, DARK_WOOD, nails=True)
    c.put(bones.trophy, 0, -222, 0.6)
    c.put(props.lantern, -204, -186, lit=lit)
    c.put(props.barrel, 196, 5, 0.9)
    c.put(plants.flowers, -112, 5)
    c.put(plants.fern, -176, 6, 0.65)
    _door(c, plank_leaf, False)
    if lit:
        with c.own_dice():
            c.put(_smoke, 126, -280, 0.7)


def inn(c, lit):
    """A painted inn with a curly false front and a striped awning."""
    paint = BRASS.toward(SAND.base, 0.55)
    # The false front ends just over its sign, so that all of it, crest and studs, stays below the purse of a screen
    # 432 high as it passes.
    top = "-230H-132Q-124,-240 -96,-240H96Q124,-240 132,-230"
    with c.solid(f"M-176,0V{top}H176V0Z", paint, 3):
        siding(c, -180, -244, 360, 246, paint)
        boards(c, -180, -46, 360, 48, TEAL.toward(TEAL.shade, 0.4), 18)
        c.fill(box(-180, -176, 360, 24), SHADOW)
    c.cord(f"M-184,{top}H184", TEAL.base, 10)
    beam(c, -178, -47, 178, -47, 8, TEAL)
    for side in (-1, 1):
        c.shape(ellipse(side * 132, -230, 6), BRASS if lit else IRON, 2, -2, 0)
    # The door takes the whole front between the corner boards once its leaves swing out, and the sign all of it
    # above the awning.
    c.put(signboard, 0, -224, rotate=-1, words=WORDS["inn"], width=200, size=22, colour=BRASS.light)
    for side in (-1, 1):
        beam(c, side * 172, 0, side * 172, -228, 14, TEAL)
        beam(c, side * 93, 0, side * 93, -170, 12, BONE)
    beam(c, -99, -171, 99, -171, 14, BONE)
    c.put(props.wanted_poster, -147, -104, 0.8, -4)
    edges = steps(-1, 1, 2 / 13)
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        stripe = f"M{a * 180},-210H{b * 180}L{b * 210},-186v8Q{(a + b) * 105},-164 {a * 210},-178v-8Z"
        with c.solid(stripe, BONE if i % 2 else RED, 2, 0, 0):
            c.fill(box(-220, -186, 440, 30), SHADOW)
    beam(c, -186, -212, 186, -212, 9, DARK_WOOD)
    c.row(props.lantern, -196, 196, y=-176, lit=lit)
    c.put(plants.broadleaf, -192, -36, 0.5)
    c.put(props.pot, -192, 6, 0.8)
    c.put(props.sack, 186, 6)
    c.put(props.barrel, 146, 5, 0.6)
    _door(c, panelled_leaf, True, DOOR_WIDTHS[2])


def depot(c, lit):
    """A stone storehouse with a tiled roof and a lookout."""
    stone = STONE.toward(SAND.light, 0.4)
    with c.solid(c.slab(-50, -282, 100, 48), BONE, shade=10):
        c.put(crack, 34, -272, length=24)
    c.put(window, 0, -262, 0.55, lit=lit, shutter=STEEL, height=40)
    for roof, area in (
        ("M-68,-276Q-34,-288 -18,-302H18Q34,-288 68,-276Z", (-70, -304, 140, 30)),
        ("M-216,-204Q-172,-222 -150,-252H150Q172,-222 216,-204Z", (-218, -254, 436, 52)),
    ):
        with c.solid(roof, CLAY, 3):
            shingles(c, *area, RED.toward(CLAY.base, 0.5), 20)
    with c.solid(c.hewn((-190, 2), (-174, -204), (174, -204), (190, 2)), stone, 3):
        masonry(c, -192, -206, 384, 210, stone)
        c.fill(box(-190, -206, 380, 22), SHADOW)
    beam(c, -218, -203, 218, -203, 11, DARK_WOOD)
    for side in (-1, 1):
        for i, y in enumerate(steps(-33, -164, 33)):
            length = 30 - i % 2 * 9
            c.shape(c.cobble(side * (54 + length / 2) - length / 2, y, length, 33), BONE.toward(stone.base, 0.4))
        c.put(window, side * 130, -112, lit=lit, shutter=STEEL, width=36, height=46)
    beam(c, -88, -172, 88, -172, 17, IRON)
    rivets(c, [(x, -172) for x in steps(-78, 78, 26)], STEEL)
    c.put(signboard, 0, -212, words=WORDS["depot"], width=130, size=28, material=TEAL.toward(INK, 0.3))
    c.put(claw_marks, -132, -38, 0.8)
    c.put(plants.vine, -178, -198, length=110)
    c.put(props.lantern, 204, -198, lit=lit)
    c.put(props.crate, 190, 6, 0.9)
    c.put(props.crate, 140, 8, 0.6, material=TEAL)
    c.put(plants.grass, -186, 6, 1.3)
    _door(c, iron_leaf, True)


def house(build, lit, door_width):
    """The whole picture. A closed house is dimmed and cooled as if by dusk."""
    c = Canvas(WIDTH, HEIGHT, (WIDTH / 2, HEIGHT - APRON))
    c.fill(ellipse(0, 3, 228, 11), SHADOW)
    if not lit:
        c.raw('<filter id="dusk" color-interpolation-filters="sRGB"><feColorMatrix values="'
              '.56 .16 .04 0 0  .08 .64 .05 0 0  .08 .14 .62 0 .03  0 0 0 1 0"/></filter>')
    c.raw("<g>" if lit else '<g filter="url(#dusk)">')
    build(c, lit)
    c.shape(c.cobble(-door_width / 2 - 17, 0, door_width + 34, 11), STONE, shade=3)
    c.raw("</g>")
    return c


def light(furniture, lit, width):
    """The room behind the door: lamplit, or dark once it has been raided."""
    half = width / 2
    c = Canvas(width, DOOR_HEIGHT, (half, DOOR_HEIGHT))
    opening = box(-half, -DOOR_HEIGHT, width, DOOR_HEIGHT)
    centre, rim = (BONE.light, ORANGE.light) if lit else (IRON.shade, GLOOM)
    c.fill(opening, c.gradient((0, centre), (1, rim), radial=True))
    c.fill(box(-half, -30, width, 30), BRASS.base if lit else IRON.shade)
    # Floorboards running back into the room.
    spread = width / DOOR_WIDTHS[1]
    planks = "".join(f"M{x * spread:g},-30l{lean * spread:g},30" for x, lean in ((-34, -18), (-11, -6), (11, 6),
                                                                                  (34, 18)))
    c.line(f"{planks}M{-half:g},-30h{width}", tint(INK, 0.3), 1.5)
    if lit:
        c.put(furniture, 0, -24, 0.8)
    c.put(props.lantern, 0, -DOOR_HEIGHT, lit=lit)
    c.fill(opening, tint(BRASS.light, 0.45) if lit else tint(GLOOM, 0.75))
    c.line(opening, INK, 3)
    return c


def leaf_frame(leaf, width, mirror, kind, outside):
    """A leaf with clear room on its `outside` ("left" or "right"), so that hung at the doorway's edge it lies over
    the leaf drawn on the house."""
    room = (DOORWAY_WIDTH - DOOR_WIDTHS[kind]) // 2
    c = Canvas(width + room, DOOR_HEIGHT, (room if outside == "left" else 0, 0))
    c.put(leaf, width if mirror else 0, mirror=mirror)
    return c


for kind, (build, furniture) in enumerate(((cabin, props.sack), (inn, props.barrel), (depot, props.strongbox)), 1):
    picture(f"map/door/door_open{kind}.png")(partial(house, build, True, DOOR_WIDTHS[kind]))
    picture(f"map/door/door_closed{kind}.png")(partial(house, build, False, DOOR_WIDTHS[kind]))
    frame(f"door{kind}_yellow.png")(partial(light, furniture, True, DOOR_WIDTHS[kind]))
    frame(f"door{kind}_black.png")(partial(light, furniture, False, DOOR_WIDTHS[kind]))

frame("door1_right.png")(partial(leaf_frame, plank_leaf, DOOR_WIDTHS[1], False, 1, "right"))
for kind, leaf in ((2, panelled_leaf), (3, iron_leaf)):
    frame(f"door{kind}_left.png")(partial(leaf_frame, leaf, DOOR_WIDTHS[kind] // 2, False, kind, "left"))
    frame(f"door{kind}_right.png")(partial(leaf_frame, leaf, DOOR_WIDTHS[kind] // 2, True, kind, "right"))
