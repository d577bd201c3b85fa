"""What every outdoor map is made of: planes of scenery, a road, houses and the way out."""

from kit.drawing import box, ellipse, polygon
from kit.palette import BONE, BRASS, DARK_WOOD, GREEN, HAZE, INK, SAND, STONE, WOOD, mix
from places import bones, houses, props
from places.canvas import KERB, SHADOW, SKY, WORDS, Canvas, spline, steps, tint, trail
from places.surfaces import beam, crack, lashing, lettering
from places.tilemap import Marker, flatten, save_map

LEVEL_WIDTH = 7680  # eight screens
GROUND = 110  # the line that the actors walk on
TIMBER_HEIGHT = 300  # of a timber post
WASH_BAND = 8  # the sky's wash is laid in flat bands, to spend few of the map's 256 colours
START = Marker("role", "role", 140, GROUND, 120, 190)


def finish_line(width):
    return Marker("complete", "complete", width - 200, GROUND - 10, 200, 260)


class Street:
    """Canvases from the sky to the signs. `depths` say how far `far`, `middle` and `near` fade into the air."""

    def __init__(self, seed, width=LEVEL_WIDTH, air=HAZE, depths=(0.6, 0.42, 0.17)):
        self.far, self.middle, self.near = (Canvas(width, seed=f"{seed} {plane}") for plane in range(3))
        self.sky, self.signs = Canvas(width), Canvas(width)
        self.width, self.air, self.depths, self.markers = width, air, depths, [START]

    def tint_sky(self, zenith, horizon, strength):
        """Gives the place its own hour of the day, by a wash over the distance that all maps share."""
        for y in range(SKY, 0, WASH_BAND):
            share = min(1, (y - SKY) / 400)
            colour = tint(mix(zenith, horizon, share), strength * (1 - share / 4))
            self.sky.fill(box(0, y, self.width, WASH_BAND), colour)

    def houses(self, *lots):
        """Marks (x, kind) lots; the game stands the houses on them."""
        for number, (x, kind) in enumerate(lots, 1):
            name = f"house_{number}"
            self.markers += [
                Marker("house", name, x - houses.WIDTH // 2, KERB - houses.APRON, houses.WIDTH, houses.HEIGHT,
                       {"house_img": f"house{kind}"}),
                Marker("doors", f"door_{number}", x - houses.DOORWAY_WIDTH // 2, KERB - houses.DOORWAY_MARGIN,
                       houses.DOORWAY_WIDTH, houses.DOOR_HEIGHT + 2 * houses.DOORWAY_MARGIN, {"belong": name}),
            ]

    def way_out(self, post, height=TIMBER_HEIGHT):
        """`height` is the post's own, which the gate brings down to its lintel."""
        self.signs.put(gate, self.width - 190, post=post, height=height)
        self.markers.append(finish_line(self.width))

    def save(self, path):
        planes = zip((self.sky, self.far, self.middle, self.near, self.signs), (0, *self.depths, 0))
        save_map(path, flatten(self.air, list(planes)), self.markers)


def ridge(c, low, high, step, span=None):
    """A rolling skyline between two heights, closed below the kerb."""
    left, right = span or (-step, c.width + step)
    crest = [(x, -c.roll(low, high)) for x in steps(left, right, step)]
    if span:
        crest = [(left - step / 2, 10), *crest, (right + step / 2, 10)]
    return polygon((crest[0][0], 40), *spline(crest, 10), (crest[-1][0], 40))


def _edge(c, y, stray, step):
    return spline([(x, y + c.roll(stray)) for x in steps(-step, c.width + step, step)])


def _pebble(c, material):
    c.fill(ellipse(2, 3, 8, 3), tint(material.shade, 0.7))
    c.shape(c.lump(0, 0, 6.5, 4.2), material, 1.2, 2.5, 1.5, mix(material.shade, INK, 0.4))


def _patch(c, colour):
    c.fill(c.lump(0, 0, c.roll(40, 110), c.roll(4, 9)), colour)


def _rut(c, material):
    length = c.roll(90, 260)
    c.fill(f"M0,0q{length / 2},{c.roll(-5, 0)} {length},0q{-length / 2},7 {-length},0Z", tint(material.shade, 0.6))


def tracks(c):
    """A line of prints across the road, heading left."""
    for i in range(5):
        c.raw(f'<g transform="translate({i * 74},{i % 2 * 17}) scale(-.8,.36)">')
        props.footprint(c)
        c.raw("</g>")


def puddle(c, water):
    with c.solid(c.lump(0, 0, 64, 11), water, 2, -3, 0, tint(INK, 0.3)):
        c.line("M-34,1h26m10,0h8M4,5h24", water.light, 2)


def dirt_road(c, soil, verge):
    """Packed earth below a strip of `verge`."""
    c.fill(box(0, -4, c.width, KERB + 4), soil.base)
    c.fill(polygon(*_edge(c, 14, 3, 90), *reversed(_edge(c, 58, 8, 130))), mix(soil.base, soil.light, 0.45))
    c.fill(polygon(*_edge(c, 106, 8, 110), (c.width, KERB), (0, KERB)), mix(soil.base, soil.shade, 0.45))
    c.scatter(_patch, 170, (30, 118), colour=tint(soil.shade, 0.25))
    for y in (44, 84):
        c.scatter(_rut, 260, (y - 4, y + 4), material=soil)
    c.scatter(_pebble, 85, (26, 124), (0.5, 1.25), material=soil.toward(STONE.base, 0.5))
    c.scatter(crack, 560, (50, 110), rotate=84, colour=tint(soil.shade, 0.9))
    c.scatter(tracks, 1250, (48, 84), (1, 1.1))
    c.scatter(bones.bone, 1500, (70, 116), (0.6, 0.8), rotate=-12)
    brink, back = _edge(c, 6, 4, 26), _edge(c, -9, 3, 70)
    c.line(trail([(x, y + 2) for x, y in brink]), tint(soil.shade, 0.7), 6)
    c.shape(polygon(*back, *reversed(brink)), verge, 1.6, 4, 3, mix(verge.shade, INK, 0.4))


def _sand_drift(c, stone):
    sand = SAND.toward(stone.base, 0.4)
    c.fill(c.lump(0, 0, 84, 11) + c.lump(c.roll(60), 8, 56, 8), sand.base)
    c.line("M-50,-2q20,-5 44,-2M6,5q18,-4 36,-1", sand.light, 2)
    for _ in range(2):
        c.put(_pebble, c.roll(60), c.roll(8), c.roll(0.6, 1.1), material=stone)


def paved_road(c, stone):
    """Flagstones seen at a slant, larger toward the viewer, with a few gone to sand."""
    c.fill(box(0, -8, c.width, KERB + 8), mix(stone.shade, stone.base, 0.35))
    for top, height in ((3, 12), (15, 15), (30, 18), (48, 22), (70, 27), (97, 33)):
        x = -c.roll(0, 60)
        while x < c.width + 60:
            width = (50 + height * 2.4) * c.roll(0.7, 1.35)
            c.raw(f'<g transform="translate({x},{top}) skewX(-42)">')
            c.shape(c.cobble(2, 1, width - 4, height - 2), c.vary(stone, 0.4), 0, 2, 1.5)
            c.raw("</g>")
            x += width
    c.scatter(crack, 240, (14, 96), (0.6, 1), rotate=70, colour=stone.shade)
    c.scatter(_sand_drift, 430, (40, 120), stone=stone)
    for x in steps(0, c.width, 74):
        c.shape(c.cobble(x, -11, 74, 14), c.vary(stone), 1.5, 6, 2, mix(stone.shade, INK, 0.5))


def timber_post(c):
    beam(c, 0, 4, 0, -TIMBER_HEIGHT, 28, WOOD)
    c.put(lashing, 0, -110, 1.3, width=22)
    c.put(props.rocks, 0, 5, 0.62)


def exit_sign(c):
    """A green arrow, centred on the origin."""
    arrow = c.hewn((-84, -31), (44, -31), (44, -46), (98, 0), (44, 46), (44, 31), (-84, 31), (-70, 0), wobble=1)
    c.line(arrow, INK, 11)
    c.shape(arrow, GREEN.toward(GREEN.shade, 0.25), 5, 7, 5, BRASS.light)
    c.text(WORDS["exit"], 0, 8, 36, BONE.light, 2)
    lettering(c, WORDS["exit_english"], 25, 15, BRASS.light)


LINTEL = -205  # clear above the hunter's hat


def gate(c, post, height):
    """The end of a level, which the camera brings to rest at the screen's right edge. On a screen 432 high all of
    it stays below the lives and the pause button, and its sign hangs on the left post, clear of the guide arrow."""
    c.fill(ellipse(0, 8, 150, 9), SHADOW)
    c.row(post, -125, 125, scale=-LINTEL / height)
    for side in (-1, 1):
        c.cord(f"M{side * 40 - 12},{LINTEL + 10}v30", BONE.shade, 3)
    beam(c, -168, LINTEL + 4, 168, LINTEL, 26, DARK_WOOD, nails=True)
    c.put(bones.trophy, 0, LINTEL - 6, 0.5)
    c.row(props.lantern, -156, 156, y=LINTEL + 12)
    c.put(exit_sign, -125, -140)
