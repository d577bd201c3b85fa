"""The gun shop between levels."""

from kit.catalogue import job
from kit.drawing import blob, box, ellipse, polygon
from kit.palette import BLUE, BONE, BRASS, DARK_WOOD, GREEN, HAZE, INK, IRON, LEATHER, RED, SAND, SKIN, STEEL, STONE
from kit.palette import TEAL, WOOD, mix
from places import bones, plants, props
from places.canvas import GLOOM, KERB, SHADOW, SKY, WORDS, Canvas, limb, steps, tint
from places.distance import cloud, volcano
from places.street import GROUND, exit_sign, finish_line
from places.surfaces import beam, boards, claw_marks, masonry, rivets, signboard
from places.tilemap import Marker, save_map
from props.loot import coin

WIDTH = 1792
PRODUCTS = ("shouqiang", "penzi", "chongfengqiang", "jiguanqiang", "lengbingqi", "blood")
FIRST_BAY, BAY = 372, 152
# Centres, on the canvas. On a screen 432 high the cards stay below the task button and the plates above the
# fire button, whichever wares the camera brings under them.
PRODUCT_Y, PLATE_Y = -118, -64
PLATE_HEIGHT = 24
LEVEL_PART = 56  # of a plate's width, for the level; the rest, past a notch, holds the price
RACK_TOP = -176  # with the sign on it, below the purse
PLASTER = SAND.toward(WOOD.light, 0.3)
WAINSCOT = TEAL.toward(WOOD.shade, 0.4)
BAIZE = TEAL.toward(BONE.base, 0.42)


def bare_brick(c):
    c.fill(c.lump(0, 0, 52, 26), mix(PLASTER.base, PLASTER.shade, 0.3))
    for x, y in ((-28, -13), (1, -13), (-14, 1)):
        c.fill(c.cobble(x, y, 27, 12), PLASTER.shade)


def room(c):
    c.fill(box(0, SKY, WIDTH, KERB - SKY), DARK_WOOD.base)
    boards(c, 0, SKY, WIDTH, 118, WOOD.toward(DARK_WOOD.base, 0.35), 38)
    c.fill(box(0, -400, WIDTH, 270), PLASTER.base)
    c.scatter(bare_brick, 190, (-370, -160))
    c.fill(box(0, -400, WIDTH, 24), SHADOW)
    boards(c, 0, -130, WIDTH, 90, WAINSCOT, 24)
    beam(c, -10, -132, WIDTH + 10, -132, 10)
    masonry(c, 0, -46, WIDTH, 46, STONE.toward(WOOD.shade, 0.4), (52, 23))
    beam(c, -10, -48, WIDTH + 10, -48, 10, DARK_WOOD)
    c.fill(box(0, SKY, WIDTH, 118), tint(GLOOM, 0.45))
    for x in (262, 1244, 1530):
        for side in (-1, 1):
            beam(c, x, -336, x + side * 70, -406, 15, DARK_WOOD)
            beam(c, x, -410, x + side * 150, SKY - 8, 17, DARK_WOOD)
        beam(c, x, 0, x, SKY - 4, 26, DARK_WOOD)
    beam(c, -10, -408, WIDTH + 10, -408, 30, DARK_WOOD)
    for x, piece in ((60, props.crate), (520, props.barrel), (580, props.sack), (760, props.strongbox),
                     (960, props.crate), (1016, props.pot), (1720, props.barrel)):
        c.put(piece, x, -424)
    rows = (0, 14, 32, 54, 78, 103, KERB)
    for top, bottom in zip(rows, rows[1:]):
        x = -c.roll(0, 200)
        while x < WIDTH:
            length, timber = c.roll(200, 340), c.vary(WOOD)
            with c.solid(box(x, top, length, bottom - top), timber, 1.6, 2, 2, DARK_WOOD.base):
                c.line(f"M{x + c.roll(20, 120)},{(top + bottom) / 2}q40,{c.roll(5)} 80,0", WOOD.shade, 1.1)
                c.groove(f"M{x + 8},{top + 6}h.1M{x + 8},{bottom - 6}h.1", WOOD, 2.6)
            x += length
    c.fill(box(0, 0, WIDTH, 8), SHADOW)


def rug(c):
    for y in steps(26, 84, 6):
        c.line(f"M{-392 - y * 0.6},{y}H{392 + y * 0.6}", BONE.shade, 2.4)
    with c.solid(polygon((-392, 22), (392, 22), (432, 88), (-432, 88)), RED.toward(DARK_WOOD.base, 0.35), shade=3):
        c.line(polygon((-382, 30), (382, 30), (412, 79), (-412, 79)), BRASS.shade, 3)
        for x in steps(-340, 340, 85):
            c.fill(polygon((x - 34, 55), (x, 38), (x + 34, 55), (x, 72)), SAND.shade)
            c.fill(polygon((x - 17, 55), (x, 47), (x + 17, 55), (x, 63)), TEAL.shade)


def stove(c):
    c.cord(f"M0,-120V-300q0,-24 24,-24h14q24,0 24,-24V{SKY}", IRON.base, 22)
    c.line("M-6,-130V-300M56,-350v-170", IRON.light, 3)
    for y in (-190, -270):
        c.shape(box(-15, y, 30, 8, 2), IRON, shade=2)
    c.cord("M-24,-20q-12,8 -10,24M24,-20q12,8 10,24", IRON.base, 6)
    c.shape("M-28,-14C-54,-40 -48,-90 -28,-112H28C48,-90 54,-40 28,-14Z", IRON, shade=12, light=4)
    c.shape(box(-48, -122, 92, 12, 4), IRON)
    with c.solid(box(-23, -84, 46, 48, 12), RED.toward(INK, 0.4), 3):
        c.put(props.flame, 0, -36, 0.85)
        c.line("M-12,-86v52M0,-86v52M12,-86v52", IRON.shade, 3)
    c.put(props.glow, 0, -58, radius=76)
    c.cord("M-40,-142q10,-22 22,0M-42,-130l-12,-14", BRASS.shade, 3)
    c.shape("M-45,-122q-2,-24 16,-24t16,24Z", BRASS)


def window(c):
    """A round-headed window on the jungle, centred on the origin."""
    pane = "M-44,44V-10a44,44 0 0 1 88,0V44Z"
    with c.solid(pane, BLUE.toward(HAZE, 0.7), 0, 0, 0):
        c.put(cloud, 10, -14, 0.25)
        c.put(plants.bush, -6, 62, 0.8, material=plants.LEAF.toward(HAZE, 0.4))
    c.cord("M0,-54v98M-44,0h88", WOOD.base, 3)
    c.cord(pane, WOOD.light, 7)
    beam(c, -58, 50, 58, 50, 10)


def coin_sign(c):
    """The coin of the purse in the status display."""
    c.place(coin(), -0.5, -0.5, scale=0.25)


def plate(c, width):
    c.shape(box(-width / 2, -PLATE_HEIGHT / 2, width, PLATE_HEIGHT, 6), BONE.toward(BONE.light, 0.5), 2, 2.5, 0)


def bay(c, product):
    """Paints one product's place on the rack; returns its markers, as (group, name, x, y, width, height). Its
    level and price share one plate, which hangs on the card's lower edge."""
    with c.solid(box(-70, PRODUCT_Y - 48, 140, 96, 9), BAIZE, 2.4, -6, 0):
        c.fill(ellipse(0, PRODUCT_Y, 58, 37), tint(BONE.light, 0.3))
        rivets(c, [(x, PRODUCT_Y + y) for x in (-61, 61) for y in (-38, 39)], BRASS)
    spots = [("weapons", product, 0, PRODUCT_Y, 140, 96)]  # the card, which a pressed ware stays on
    costs_gold = product != "jiguanqiang"
    if product == "blood":
        c.put(plate, 0, PLATE_Y, width=100)
        c.put(coin_sign, -34, PLATE_Y)
        return [*spots, ("prices", "blood_price", 12, PLATE_Y, 68, 24)]
    c.put(plate, 0, PLATE_Y, width=140)
    notch = LEVEL_PART - 70
    c.line(f"M{notch},{PLATE_Y - 8}v16", BONE.shade, 2)
    # The number is centred just after the letters, so that "Lv" and one or two digits read as one.
    c.text(WORDS["level"], notch - 32, PLATE_Y + 6, 17, RED.shade, anchor="end")
    spots.append(("levels", f"{product}_level", notch - 16, PLATE_Y, 28, 24))  # as wide as the number may be
    if costs_gold:
        c.put(coin_sign, notch + 14, PLATE_Y)
        return [*spots, ("prices", f"{product}_price", notch + 50, PLATE_Y, 52, 24)]
    return [*spots, ("prices", f"{product}_price", notch + 42, PLATE_Y, 72, 24)]


def rack(c):
    """The wall of products; returns the markers that the game fills it by."""
    left, width = FIRST_BAY - BAY / 2 - 8, BAY * len(PRODUCTS) + 16
    c.fill(box(left + 6, RACK_TOP + 10, width, -RACK_TOP - 54), SHADOW)
    with c.solid(box(left, RACK_TOP, width, -RACK_TOP - 52, 4), DARK_WOOD, 3):
        boards(c, left, RACK_TOP, width, -RACK_TOP - 52, WAINSCOT.toward(INK, 0.15), 29)
    for y in (RACK_TOP - 2, -50):
        beam(c, left - 10, y, left + width + 10, y, 13, WOOD, nails=True)
    markers = []
    for i, product in enumerate(PRODUCTS):
        centre = FIRST_BAY + i * BAY
        with c.group(centre):
            for group, name, x, y, w, h in bay(c, product):
                properties = {"product": product} if group == "weapons" else {}
                markers.append(Marker(group, name, centre + x - w // 2, KERB - y - h // 2, w, h, properties))
    return markers


def bottles(c):
    for x, material in zip((-30, -8, 14, 34), c.dice.sample((GREEN, RED, BLUE, BRASS, TEAL), 4)):
        with c.group(x, 0, c.roll(0.8, 1.1)):
            c.shape(box(-3, -42, 6, 8), WOOD, 1.4, 0, 0)
            with c.solid("M-9,0v-20q0,-6 5,-8v-8h8v8q5,2 5,8v20Z", material.toward(WOOD.shade, 0.25), 1.8):
                c.fill(box(-9, -16, 18, 9), BONE.base)


def shells(c):
    for x in steps(-28, 28, 14):
        with c.solid(box(x - 5.5, -28, 11, 28, 2), RED, 1.6, 3):
            c.shape(box(x - 7, -9, 14, 10), BRASS, 1.2, 3, 1)


def gunsmith(c):
    """The old shopkeeper from the waist up, with the origin on his counter."""
    with c.solid(blob((-46, 10), (-50, -36), (-28, -64), (28, -64), (50, -36), (46, 10)), BLUE.toward(STONE.base, 0.4),
                 2.6, 9):
        c.shape("M-22,-66l5,22h34l5,-22h7l-2,30l6,50h-66l6,-50l-2,-30Z", LEATHER)
        rivets(c, ((-20, -38), (20, -38)), BRASS)
    for side in (-1, 1):
        c.shape(limb((side * 46, -40, 22), (side * 54, -14, 23), (side * 18, -9, 17)), SKIN, 2.4)
        c.shape(c.lump(side * 46, -42, 15, 15), BLUE.toward(STONE.base, 0.4), 2.4)
        c.shape(ellipse(side * 12, -10, 12, 10), SKIN, 2.4, 3)
        c.shape(ellipse(side * 30, -94, 7, 9), SKIN, 2.2, 2)
    c.shape(blob((0, -130), (25, -119), (29, -88), (0, -62), (-29, -88), (-25, -119)), SKIN, 2.6, 6, 4)
    c.shape("M-30,-92Q-36,-58 -14,-50L-8,-42L0,-46L6,-40Q36,-56 30,-92Q18,-76 0,-80Q-18,-76 -30,-92Z", BONE, 2.2, 5)
    c.fill("M-10,-73q8,12 16,0Z", RED.shade)
    c.cord("M-27,-116q27,-8 54,0", LEATHER.base, 5)
    for side in (-1, 1):
        with c.group(-2, 0, mirror=side < 0):
            c.shape("M0,-86Q12,-90 20,-80L28,-84Q24,-68 0,-77Z", BONE, 1.8, 2, 0)
            c.fill(ellipse(11, -97, 2.6, 3.4), INK)
            c.cord("M6,-105q6,-4 13,1", BONE.light, 3)
            c.shape(ellipse(11, -122, 9), BRASS, 1.8, 2, 1)
            c.shape(ellipse(11, -122, 5.5), TEAL, 1.2, 2, 2)
    c.shape(ellipse(-3, -89, 8, 6.5), SKIN.toward(RED.light, 0.4), 1.8, 2, 2)


def counter(c):
    for y, goods in ((-236, (bottles, shells)), (-306, (shells, bottles))):
        for x, piece in zip((-56, 56), goods):
            c.put(piece, x, y - 4)
        beam(c, -112, y, 112, y, 10)
    c.put(gunsmith, -44, -88)
    with c.solid(c.slab(-112, -82, 224, 86), WOOD, 2.6):
        for x in (-100, -30, 40):
            c.shape(box(x, -66, 60, 54, 4), TEAL.toward(WOOD.shade, 0.35), 1.8, -4, -2)
    c.put(claw_marks, 70, -38, 0.7)
    beam(c, -122, -83, 122, -83, 14, WOOD.toward(SAND.base, 0.4))
    # The till stands clear of the exit sign, which hangs beside the doorway at the same height.
    with c.group(-24):
        c.shape(box(68, -152, 32, 20, 3), BONE)
        c.put(coin_sign, 84, -143, 0.7)
        with c.solid("M46,-90v-14q4,-28 22,-30h40v44Z", BRASS, shade=6):
            c.line("M46,-102h62", INK, 1.6)
            rivets(c, [(x - y / 2 - 54, y) for x in (62, 74, 86) for y in (-110, -121)], STEEL)


EXIT = WIDTH - 176  # the doorway, which the camera brings to rest near the screen's right edge


def way_out(c):
    """An open door with daylight falling through it, just over the hunter's hat. Its sign hangs on the wall to the
    left, pointing in: on a screen 432 high it stays below the task button and the purse as the camera passes, and
    once the camera rests it stands clear of the guide arrow."""
    c.fill(polygon((-76, 0), (76, 0), (50, 104), (-190, 104)), tint(BRASS.light, 0.3))
    with c.solid(box(-78, -154, 156, 154), BLUE.toward(HAZE, 0.8), 0, 0, 0):
        c.put(volcano, -6, -40, 0.3)
        c.row(plants.bush, -50, 60, y=-30, material=plants.LEAF.toward(HAZE, 0.45))
        c.fill(box(-80, -34, 160, 36), SAND.light)
        c.put(plants.fern, 66, -14, 0.8)
    for x in (-86, 86):
        beam(c, x, 3, x, -160, 20)
    beam(c, -106, -160, 106, -160, 22, nails=True)
    c.put(exit_sign, -85, -128, 0.66)


@job("map/shop")
def shop(root):
    c = Canvas(WIDTH, seed="shop")
    room(c)
    middle = FIRST_BAY + 2.5 * BAY
    c.put(rug, middle)
    c.put(window, 176, -226)
    c.put(stove, 66, 2)
    c.put(props.barrel, 200, 3)
    c.put(props.bunting, 276, -392, span=340)
    c.put(props.bunting, 890, -392, span=340)
    c.put(bones.skull, middle, -262, 0.7)
    for x, piece in ((340, bottles), (450, shells), (1050, shells), (1150, bottles)):
        c.put(piece, x, RACK_TOP - 16)
    c.put(bones.nest, 560, RACK_TOP - 18, 0.75)
    c.put(props.wanted_poster, 950, -286, 1.3, 5)
    for x in (400, 1100):
        c.line(f"M{x},-394v50", INK, 2)
        c.put(props.lantern, x, -348, 1.2)
    markers = rack(c)
    c.put(signboard, middle, RACK_TOP - 6, words=WORDS["gun_shop"], width=230, size=28, material=RED.toward(INK, 0.3),
          colour=BRASS.light)
    c.put(props.crate, 330, 6, 0.8)
    c.put(props.sack, 1180, 6, 0.85)
    c.put(counter, 1386)
    c.put(way_out, EXIT)
    # He walks a step in front of the rack, so that his hat stays under the wares.
    markers.append(Marker("role", "role", 140, GROUND - 22, 120, 190))
    markers += [finish_line(WIDTH), Marker("events", "showArrowArea", 1150, GROUND, WIDTH - 1150, 190)]
    save_map(root / "map/shop.tmx", c.render(), markers)
