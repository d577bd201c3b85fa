"""What the dinosaurs share: how hide, teeth, eyes and limbs are drawn, and what describes a species.

Bodies are drawn standing, facing left, with the feet at the origin; heads around their own joint.
Where two pieces meet, the one behind ends in the joint's inked circle and the one in front has no
line across it, so the joint can turn without opening a gap or showing a seam.
"""

from contextlib import contextmanager
from dataclasses import dataclass
from typing import Callable

from dinosaurs.tube import Tube, spike, stroke
from kit.drawing import Drawing, ellipse
from kit.palette import BONE, INK, PLUM, RED, WHITE, Material, mix

LINE = 2.8
SHADOW = mix(PLUM.shade, INK, 0.45)
GULLET = mix(RED.shade, INK, 0.45)
TONGUE = RED.toward("#ff9fb0", 0.45)

# Places on a spine, which runs from the head to the tip of the tail.
HEAD, NECK, TAIL = 0, 1, (4, 5, 6)


@dataclass(frozen=True)
class Gait:
    speed: float  # pixels per second of the animation, before the game scales its time
    cycle: float  # seconds for two steps
    stance: float  # share of the cycle that a foot is down
    lift: float
    bounce: float
    lean: float


@dataclass(frozen=True)
class Species:
    skin: Material
    belly: Material
    marking: str
    spine: Tube
    leg: tuple  # hip, knee, ankle and ball of the foot, each (x, y, radius)
    toe: float  # length
    shoulder: tuple
    hinge: tuple  # of the jaw, from the head's joint
    eye: tuple  # x, y, radius
    iris: Material
    gait: Gait
    lunge: dict  # the pose at the far end of a bite
    slump: dict  # the pose of the corpse
    draw_skull: Callable
    draw_jaw: Callable
    draw_arm: Callable  # takes the skin to use
    draw_ridge: Callable  # what stands on the back between two places of the spine
    draw_markings: Callable
    sickle: bool = False


def canvas():
    return Drawing(520, 400, origin=(240, 300))


def _shadow_on(skin):
    return mix(skin.shade, SHADOW, 0.4)


@contextmanager
def hide(d, path, skin, shade=6, light=3):
    """An inked mass of flesh. Markings drawn inside the block take its light and shadow too."""
    d.line(path, INK, 2 * LINE)
    d.fill(path, skin.base)
    with d.clip(path):
        yield
        for colour, opacity, offset in ((skin.light, 0.8, light), (_shadow_on(skin), 0.36, -shade)):
            with d.group(offset * 0.6, offset):
                d.raw(f'<path d="M-999,-999H999V999H-999Z{path}" fill="{colour}" opacity="{opacity}" '
                      'fill-rule="evenodd"/>')


@contextmanager
def segment(d, tube, skin, start=0, end=None, inked_start=True, cut=False, lit_side=-1):
    """A stretch of a tube that lies over the next one, shaded lengthwise so that the two run on."""
    end = tube.end if end is None else end
    outline = tube.outline(start, end, cut)
    d.raw(f'<path d="{tube.open_outline(start, end, inked_start)}" fill="none" stroke="{INK}" '
          f'stroke-width="{2 * LINE}" stroke-linejoin="round"/>')  # square ends: round ones would nick the next piece
    d.fill(outline, skin.base)
    with d.clip(outline):
        yield
        d.fill(tube.band(lit_side * 0.76, lit_side * 1.1), skin.light, 0.62)
        d.fill(tube.band(-lit_side * 0.6, -lit_side * 1.1), _shadow_on(skin), 0.36)


def crease(d, width, *points, colour=INK, opacity=1):
    d.fill(stroke(width, *points), colour, opacity)


def horn(d, width, root, middle, tip, material=BONE, line=LINE * 0.7):
    path = spike(width, root, middle, tip)
    d.line(path, INK, 2 * line)
    d.shape(path, material, outline=0, shade=width * 0.36, light=width * 0.14)


def teeth(d, row):
    """Each tooth is (x, y, length); it points down for a positive length and curves to the throat."""
    for x, y, length in row:
        size = abs(length)
        horn(d, 3 + size * 0.3, (x, y), (x - size * 0.04, y + length * 0.5), (x + size * 0.14, y + length),
             Material(WHITE, BONE.light, BONE.shade), line=1.4)


def scales(d, x, y, size, colour, opacity=1):
    """A patch of pebbly scales."""
    for dx, dy, radius in ((0, 0, 1), (2.3, -0.7, 0.75), (1.5, 1.4, 0.65), (-1.7, 1.2, 0.55), (3.7, 0.9, 0.45)):
        d.fill(ellipse(x + dx * size, y + dy * size, radius * size, radius * size * 0.8), colour, opacity)


def scar(d, start, middle, end, colour):
    crease(d, 5, start, middle, end, opacity=0.55)
    crease(d, 2.8, start, middle, end, colour=colour)


def stripe(d, tube, u, width, depth, colour, side=-1):
    """A tiger stripe that tapers from one side of a tube; `depth` is 1 at its middle."""
    places = ((u, 1.15), (u + 0.07, 1.1 - depth / 2), (u + 0.02, 1 - depth))
    d.fill(spike(width, *(tube.at(along, side * across) for along, across in places)), colour)


def mouth(d, throat, tongue):
    """The inside of the mouth, which the skull hides until the jaw drops."""
    d.line(throat, INK, 3)
    d.fill(throat, GULLET)
    d.shape(tongue.outline(), TONGUE, outline=1.8, shade=3, light=2)


def trunk(species, start, end):
    """One piece of the neck, body or tail."""
    d, spine = canvas(), species.spine
    species.draw_ridge(d, start, end)
    if end in (NECK, spine.end):  # no piece lies behind these ends
        d.line(ellipse(*spine.node(end)), INK, 2 * LINE)
    cut = end in TAIL
    with segment(d, spine, species.skin, start, end, inked_start=start != NECK, cut=cut):
        species.draw_markings(d)
    with d.clip(spine.outline(start, end, cut)):
        d.fill(spine.band(0.3, 1.1), species.belly.base)
        d.fill(spine.band(0.72, 1.1), species.belly.shade)
        for u in (i * 0.25 for i in range(-2, 27)):
            plate = spine.at(u, 0.3), spine.at(u + 0.03, 0.68), spine.at(u, 1.3)
            crease(d, 1.7, *plate, colour=mix(species.belly.shade, INK, 0.25))
        d.fill(spine.band(0.26, 0.32), species.skin.shade)
    return d


def _between(a, b, amount, swell=1):
    x, y, radius = (p + (q - p) * amount for p, q in zip(a, b))
    return x, y, radius * swell


def thigh(species, skin, marking):
    d, (hip, knee, _, _) = canvas(), species.leg
    tube = Tube(hip, _between(hip, knee, 0.5, 1.12), knee)
    x, y, r = hip
    with segment(d, tube, skin, lit_side=1):
        for i, (dx, dy) in enumerate(((0.75, -0.6), (0.95, -0.05), (0.75, 0.5))):
            root = (x + dx * r * 1.2, y + dy * r * 1.1)
            middle, tip = (root[0] - r * 0.5, root[1] - r * 0.08), (root[0] - r * (1.1 - 0.1 * i), root[1] + r * 0.08)
            d.fill(spike(r * 0.36, root, middle, tip), marking)
        scales(d, x - r * 0.6, y + r * 0.1, r * 0.1, skin.light, 0.8)
        crease(d, 2, tube.at(1, -0.25), tube.at(1.5, -0.2), tube.at(2, 0.1), colour=SHADOW, opacity=0.45)
    return d


def shin(species, skin):
    d, (_, knee, ankle, _) = canvas(), species.leg
    with segment(d, Tube(knee, _between(knee, ankle, 0.45, 1.08), ankle), skin, lit_side=1):
        pass
    return d


def foot(species, skin):
    d, (_, _, ankle, ball) = canvas(), species.leg
    x, y, r = ball

    def toe(length, rise):
        tip = (x - length, -r * 0.72 - rise)
        horn(d, r * 1.15, tip, (tip[0] - r * 1.0, tip[1] - r * 0.05), (tip[0] - r * 1.75, tip[1] + r * 0.65))
        tube = Tube((*tip, r * 0.68), (x - length / 2, y - rise * 0.7, r * 0.82), (x, y, r * 0.9))
        with segment(d, tube, skin):
            for u in (0.35, 0.8):
                crease(d, 1.5, tube.at(u, -1.1), tube.at(u + 0.1, -0.5), tube.at(u + 0.05, 0.1), opacity=0.6)

    horn(d, r * 0.8, (x + r, y - r * 0.5), (x + r * 1.8, y - r * 0.3), (x + r * 2.3, y + r * 0.5))
    toe(species.toe, 2.5)
    shank = Tube(ankle, _between(ankle, ball, 0.5, 0.95), ball)
    d.line(shank.outline(), INK, 2 * LINE)
    with segment(d, shank, skin, lit_side=1):
        for u in (0.7, 1.1, 1.5):
            crease(d, 1.5, shank.at(u, 1.1), shank.at(u + 0.1, 0.5), shank.at(u + 0.05, -0.1), opacity=0.5)
    if species.sickle:
        horn(d, 7, (x - 9, y - 4), (x - 14, y - 15), (x - 26, y - 15))
    toe(species.toe * 0.5, -1)
    return d


def arm(d, skin, tube, claw, fingers):
    """An arm that grows out of the chest without a line, and its hooked fingers."""
    x, y, _ = tube.nodes[-1]
    for i in range(fingers):
        with d.group(x, y, rotate=22 - i * 36):
            horn(d, claw * 0.38, (-2, 0), (-claw * 0.7, 1), (-claw, claw * 0.55), line=1.6)
    with segment(d, Tube(*reversed(tube.nodes)), skin):
        pass


def eye(species, mood):
    """The eye under its brow: "glare", "wince" or "dead"."""
    d, (x, y, radius) = canvas(), species.eye
    with d.group(x, y, scale=radius / 10):
        d.fill("M-15,0C-10,-12 12,-16 16,-6C19,8 6,15 -3,13C-10,12 -15,7 -15,0Z", species.marking, 0.85)
        if mood == "dead":
            d.fill(ellipse(0, 0, 11, 10), BONE.base)
            d.line("M-7,-7L7,7M7,-7L-7,7", INK, 4.4)
            return d
        if mood == "wince":
            d.shape(ellipse(1, 1, 13, 10), species.skin, outline=0, shade=0, light=0)
            d.line("M10,0L-9,3L8,9", INK, 3.6)
        else:
            white = "M-11,0L11,-9C15,3 7,10 -1,9C-7,9 -10,5 -11,0Z"
            with d.solid(white, species.iris, outline=2.6, shade=3, light=0):
                d.fill(ellipse(-2.5, 1.5, 2.5, 6.5), INK)
                d.fill(ellipse(2.5, 0, 2), WHITE)
        brow = "M-17,2C-15,-8 2,-18 16,-17C20,-15 18,-10 13,-9C4,-7 -6,-2 -17,2Z"
        d.shape(brow, species.skin, outline=0, shade=2.5, light=3)
        crease(d, 4.6, (-18, 3), (-2, -3.5), (18, -11))
        crease(d, 2, (-13, -6), (1, -15), (17, -17), opacity=0.7)
    return d
