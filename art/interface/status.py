"""The status display along the top of a level. Each piece is placed from its neighbour's size."""

from functools import partial

from interface import symbols
from interface.digits import TIMES, glyph
from interface.widgets import centred, drop_shadow, gauge, grain, medallion, rivet
from kit.catalogue import frame
from kit.drawing import Drawing, box
from kit.palette import BONE, BRASS, GREEN, INK, ORANGE, RED, SAND, TEAL, WHITE, WOOD
from props.guns import GUN_NAMES, gun
from props.loot import AMMO_COLOURS, coin, heart


def weapon_button(index):
    """The gun in hand, on a plaque in its ammunition's colour."""
    d = Drawing(112, 96)
    plaque = box(5, 5, 99, 83, 16)
    drop_shadow(d, plaque)
    with d.solid(plaque, WOOD, shade=4, light=2.5):
        grain(d, 5, 5, 99, 83, WOOD)
    window, colour = box(13, 13, 83, 66, 10), AMMO_COLOURS[index]
    d.fill(window, d.gradient((0.2, BONE.light), (0.7, SAND.toward(colour.light, 0.6).light), (1, colour.light),
                              radial=True))
    d.line(window, INK, 2.4)
    for x in (12, 97):
        for y in (12, 80):
            rivet(d, x, y, 3.8)
    weapon = gun(index)
    d.place(weapon, 55, 45, scale=min(0.7, 102 / weapon.width), rotate=-18)
    medallion(d, 88, 78, 14, TEAL, studs=0)
    for turn in (0, 180):
        with d.group(88, 78, rotate=turn):
            d.line("M-5,-2.8H4", WHITE, 2)
            d.fill("M2,-6.6L7,-2.8L2,1Z", WHITE)
    return d


for number, name in enumerate(GUN_NAMES):
    frame(f"{name}_with_bg.png")(partial(weapon_button, number))


@frame("blood_bg.png")
def health_gauge():
    d = Drawing(240, 38)
    gauge(d, 2, 4, 216, 29)
    d.place(heart(), 221, 19, scale=0.34, rotate=8)
    return d


@frame("blood_forground.png")
def health_bar():
    """Starts at the gauge's left edge and ends with its own last pixel, so that the percentage reads true."""
    d = Drawing(204, 38)
    with d.solid(box(7, 9.5, 197, 18, 5), RED, outline=0, shade=5, light=0):
        d.fill(box(10, 11.5, 191, 5, 2.5), RED.light)
        for tenth in range(1, 10):
            d.line(f"M{tenth * 20.4 + 2},9l-3,20", RED.toward(INK, 0.3).shade, 1.3, 0.6)
        d.line("M13,14h20m6,0h4", WHITE, 2, 0.8)
    return d


@frame("bullet_num_bg.png")
def bullet_gauge():
    d = Drawing(170, 44)
    gauge(d, 2, 2, 156, 39)
    return d


@frame("add_bullet.png")
def add_bullets():
    d = centred(50, 50)
    medallion(d, 0, -1, 21, GREEN, studs=0)
    d.place(symbols.plus(), 0, -1, scale=0.46)
    return d


@frame("cheng.png")
def bullet_times():
    d = Drawing(28, 24)
    d.place(glyph(TIMES, 17, 22, BRASS), 5, 0)
    return d


@frame("X.png")
def gift_times():
    return glyph(TIMES, 28, 36, BRASS)


@frame("unlimited.png")
def unlimited():
    d = Drawing(84, 34, origin=(34, 17))
    symbols.piping(d, "M0,0C8,-13 25,-12 25,0C25,12 8,13 0,0C-8,-13 -25,-12 -25,0C-25,12 -8,13 0,0Z", ORANGE, 6, 2)
    return d


@frame("entry_gold_bg.png")
def purse():
    """Clear on the left: there the menu lays its portrait over it, and a level keeps its count-down."""
    d = Drawing(296, 48)
    gauge(d, 60, 4, 222, 39)
    medallion(d, 277, 23, 16.5, GREEN, studs=0)
    d.place(symbols.plus(), 277, 23, scale=0.35)
    return d


@frame("money.png")
def purse_coin():
    d = centred(36, 36)
    d.place(coin(), -0.5, -0.5, scale=0.33)
    return d


@frame("game_pause.png")
def pause_button():
    d = centred(62, 62)
    medallion(d, -1, -1, 27, TEAL)
    d.place(symbols.pause_bars(), -1, -1, scale=0.56)
    return d


@frame("counter_plate.png")
def counter_plate():
    """A special level's counter stands on it, stretched to the counter's size between its corners."""
    d = Drawing(64, 48)
    gauge(d, 2, 3, 58, 41, radius=12)
    return d


BANNER_RAIL_TIMBER = 30  # the rest of the rail's height is teeth


@frame("banner_rail.png")
def banner_rail():
    """The timber along an edge of the band behind a level's title and verdict, its teeth toward the band, so
    that the two rails frame the title like jaws. It is stretched to the window."""
    d = Drawing(960, 56)
    for i, x in enumerate(range(20, 960, 44)):
        with d.group(x, 22, scale=0.62 if i % 2 else 0.5):
            with d.solid("M-11,0C-10,14 -4,30 2,40C5,28 9,14 11,0Z", BONE, 3.2, 5, 2):
                d.line("M-5,4Q-3,16 1,26", BONE.shade, 2, 0.7)
    with d.solid(box(-8, 5, 976, 20), WOOD, outline=2.4, shade=4, light=2.5):
        grain(d, -8, 5, 976, 20, WOOD, seed=31)
    d.line("M-8,3H968", BRASS.base, 2.6)
    d.line("M-8,27H968", BRASS.shade, 2.6)
    for x in range(32, 960, 108):
        rivet(d, x, 15, 3.4)
    return d
