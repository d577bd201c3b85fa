"""The sky, the volcanoes and the far jungle behind every outdoor map."""

from kit.catalogue import job
from kit.drawing import box, ellipse, polygon
from kit.palette import BLUE, BONE, HAZE, ORANGE, PLUM, TEAL, WHITE, Material, mix
from places.canvas import MAP_HEIGHT, SKY, Canvas, limb, steps, tint
from places.street import LEVEL_WIDTH, ridge
from places.tilemap import save_map

ZENITH, HORIZON = mix(BLUE.light, BLUE.base, 0.12), mix(BONE.light, ORANGE.light, 0.2)
CLOUD = Material(WHITE, mix(WHITE, BONE.base, 0.25), mix(HAZE, BLUE.light, 0.2))
PEAK = BLUE.toward(PLUM.base, 0.55).toward(HAZE, 0.58)
RANGE = BLUE.toward(PLUM.light, 0.3).toward(HAZE, 0.76)
ASH = CLOUD.toward(PLUM.light, 0.3)


def sky(c):
    daylight = c.gradient((0, ZENITH), (0.36, mix(HAZE, BLUE.light, 0.2)), (0.6, HORIZON))
    c.fill(box(0, SKY, c.width, MAP_HEIGHT), daylight)
    for radius, opacity in ((96, 0.16), (68, 0.26), (44, 1)):
        c.fill(ellipse(170, -392, radius), tint(BONE.light, opacity))


def cloud(c):
    with c.clip(box(-260, -160, 520, 160)):
        left, right, height = -c.roll(40, 110), c.roll(40, 120), c.roll(22, 50)
        c.fill(c.puff(c.roll(30), -height * 0.7, 62, height, 38), CLOUD.base)
        for x in (left, right):
            c.fill(c.puff(x, -5, 64, c.roll(14, 30), 38), CLOUD.base)
        c.fill(c.puff(right / 3, 4, (right - left) / 2 + 30, 15, 30), mix(CLOUD.base, CLOUD.shade, 0.55))
    c.line(f"M{left - 84},-1H{right + 90}", mix(CLOUD.base, CLOUD.shade, 0.55), 6)


def mountain(c, material=RANGE):
    peak = (c.roll(40), -c.roll(250, 310))
    outline = c.hewn((-380, 0), (-190, -170), (-130, -186), peak, (110, -206), (170, -214), (400, 0), wobble=12)
    with c.solid(outline, material, 0, 0, 5):
        c.fill(polygon(peak, (10, -210), (50, -170), (20, -120), (90, 0), (420, 0), (300, -320)),
               mix(material.base, material.shade, 0.6))


def volcano(c, smoking=True):
    if smoking:
        for i in range(7, -1, -1):
            c.shape(c.puff(i**1.8 * 6, -312 - i * 25, 22 + i * 11, 15 + i * 5, 30), ASH, 0, 8 + i, 3)
    cone = "M-420,0C-200,-90 -96,-200 -52,-300l22,7l18,-9l24,10l20,-7l20,3C100,-190 220,-80 440,0Z"
    with c.solid(cone, PEAK, 0, 0, 6):
        c.fill("M14,-300l14,64l-12,26l44,62l-12,36L150,0H460V-310Z", PEAK.shade)
        for x in (-44, -22, 36):
            gully = limb((x, -280, 0), (x * 1.9, -200, 9), (x * 2.8 + 10, -150, 12), (x * 5, -70, 0))
            c.fill(gully, PEAK.shade if x < 0 else PEAK.base)
        if smoking:
            lava = mix(ORANGE.base, HAZE, 0.3)
            c.line("M-52,-298l22,7l18,-9l24,10l20,-7l20,3", lava, 13)
            for x, reach in ((-26, 96), (4, 150), (32, 70)):
                flow = ((x, -296, 13), (x * 1.2 - 7, -296 + reach * 0.35, 8), (x * 1.7 + 6, -296 + reach * 0.7, 7),
                        (x * 2 - 4, -296 + reach, 0))
                c.shape(limb(*flow), Material(BONE.base, lava, lava), 0, 0, 3)


def long_neck(c, colour):
    """A grazing giant in silhouette."""
    c.fill(limb((-190, -50, 0), (-110, -62, 16), (-30, -88, 62), (40, -96, 56), (84, -150, 22), (96, -214, 13),
                (114, -232, 14), (136, -228, 8)), colour)
    c.line("M-40,-80l-6,80M-16,-80l6,80M30,-80l-4,80M46,-90l10,90", colour, 19)


def flock(c):
    for x, y, scale in ((0, 0, 1), (64, 26, 0.7), (-50, 34, 0.55)):
        with c.group(x, y, scale, c.roll(16)):
            c.fill("M-38,-4L-18,-15L-3,-3L-2,-9L-10,-13L1,-12L14,-7L3,-6L4,-2L20,-17L42,-9Q18,-6 5,5L-2,10L-4,4"
                   "Q-18,-6 -38,-4Z", PEAK.shade)


def far_palm(c, colour):
    c.line("M0,0Q-2,-40 8,-72", colour, 4)
    for dx, dy in ((-30, 12), (-26, -6), (-8, -18), (16, -17), (30, -3), (28, 14)):
        c.fill(f"M8,-72q{dx * 0.6},{dy - 16} {dx},{dy}q{-dx * 0.5},{-dy * 0.5 - 4} {-dx},{-dy + 3}Z", colour)


def treeline(c, height, material):
    c.scatter(far_palm, 190, (-height - 4, -height + 24), (0.7, 1.1), colour=material.base)
    for x in steps(0, c.width, 64):
        c.shape(c.puff(x, -height + c.roll(0, 34), 50, 30, 22), material, 0, 0, 5)
    c.fill(box(0, -height + 34, c.width, height + 100), material.base)


@job("map/yuanjing")
def distance(root):
    c = Canvas(LEVEL_WIDTH, seed="distance")
    sky(c)
    c.scatter(cloud, 520, (-460, -350), (0.7, 1.2), (420, c.width))
    c.scatter(cloud, 620, (-300, -240), (0.4, 0.7))
    c.scatter(mountain, 520, (-30, 10), (0.75, 1.05))
    for x, scale, smoking in ((640, 1, True), (1900, 0.85, False), (2650, 1.05, True), (4150, 0.95, True),
                              (5300, 0.8, False), (6420, 1.08, True)):
        c.put(volcano, x, -10, scale, smoking=smoking)
    c.scatter(flock, 900, (-400, -270), (0.6, 1))
    hills = TEAL.toward(BLUE.light, 0.3).toward(HAZE, 0.68)
    c.shape(ridge(c, 90, 170, 260), hills, 0, 0, 6)
    for x, scale, mirror in ((330, 0.8, False), (1480, 0.9, True), (1680, 0.62, True), (3300, 0.9, False),
                             (4800, 0.85, True), (5900, 0.9, False)):
        c.put(long_neck, x, -50, scale, mirror=mirror, colour=mix(hills.shade, TEAL.shade, 0.12))
    treeline(c, 96, TEAL.toward(HAZE, 0.62))
    treeline(c, 44, TEAL.toward(HAZE, 0.48))
    c.fill(box(0, 0, c.width, MAP_HEIGHT), mix(TEAL.base, HAZE, 0.48))
    save_map(root / "map/yuanjing.tmx", c.render())
