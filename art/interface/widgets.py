"""The family of wood, bone and brass that every panel and button belongs to.

Each function draws into the drawing it is given; rectangles are (x, y, width, height), y down.
"""

import math
import random

from kit.drawing import Drawing, blob, box, ellipse, polygon
from kit.palette import BONE, BRASS, DARK_WOOD, INK, RED, TEAL, WHITE, WOOD, mix

FRAME = 22  # thickness of a panel's timber frame
BOARDS = DARK_WOOD.toward(INK, 0.08)
SOCKET = DARK_WOOD.toward(INK, 0.62)


def centred(width, height):
    """An empty drawing with its origin in the middle."""
    return Drawing(width, height, origin=(width / 2, height / 2))


def drop_shadow(d, path, depth=3, opacity=0.4):
    with d.group(depth * 0.4, depth, opacity=opacity):
        d.fill(path, INK)
        d.line(path, INK, 3)


def rivet(d, x, y, radius=3.2, material=BRASS):
    d.shape(ellipse(x, y, radius), material, outline=1.3, shade=radius * 0.5, light=0)
    d.fill(ellipse(x - radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE, 0.9)


def grain(d, x, y, width, height, material, seed=0):
    """Wood grain running along the rectangle, with a knot now and then. Draw it inside a clip."""
    dice = random.Random(seed)
    for i in range(int(width * height / 520) + 2):
        length, sway = dice.uniform(30, 120), dice.uniform(-2.6, 2.6)
        start = f"M{x + dice.uniform(-30, width - 10):.1f},{y + dice.uniform(3, height - 3):.1f}"
        streak = f"{start}q{length / 4:.1f},{sway:.1f} {length / 2:.1f},0t{length / 2:.1f},0"
        d.line(streak, material.shade if i % 3 else material.light, dice.uniform(0.9, 1.7), 0.6 if i % 3 else 0.4)
    if width > 200:
        with d.group(x + width * dice.uniform(0.1, 0.9), y + height * dice.uniform(0.4, 0.6), min(1, height / 36)):
            d.fill(ellipse(0, 0, 16, 7), material.base)
            d.line("M-36,1Q-16,0 -9,-5Q0,-10 10,-5Q17,0 34,0M-26,4Q-14,4 -8,7Q1,10 10,6Q16,3 26,4", material.shade, 1.3)
            d.fill(ellipse(0, 0.5, 6, 3.2), material.shade)


def _hewn(x, y, width, height, dice):
    """The outline of a sawn board: nearly a rectangle, with split ends and a nick in each edge."""
    right, bottom, wobble = x + width, y + height, lambda: dice.uniform(-1.2, 1.2)
    top_nick, bottom_nick = (x + width * dice.uniform(0.14, 0.3), x + width * dice.uniform(0.68, 0.86))
    nick, split = min(3.5, height / 16), min(9, height / 7)
    left_split, right_split = (y + height * dice.uniform(0.3, 0.7) for _ in range(2))
    return polygon(
        (x + 3, y + wobble()), (top_nick - 4, y), (top_nick + 1, y + nick), (top_nick + 3, y),
        (right - 4, y + wobble()), (right, y + 4),
        (right - 1, right_split - 3), (right - split, right_split), (right, right_split + 2),
        (right - 1, bottom - 3), (right - 5, bottom + wobble()),
        (bottom_nick + 4, bottom), (bottom_nick - 1, bottom - nick), (bottom_nick - 3, bottom),
        (x + 4, bottom + wobble()), (x, bottom - 4),
        (x + 1, left_split + 3), (x + split, left_split), (x, left_split - 2), (x + 1, y + 3),
    )


def plank(d, x, y, width, height, material=WOOD, seed=0, nails=True):
    """A sawn board, nailed up at both ends."""
    path = _hewn(x, y, width, height, random.Random(seed))
    drop_shadow(d, path)
    with d.solid(path, material, shade=min(6, height / 5), light=3):
        grain(d, x, y, width, height, material, seed)
    if nails:
        for across in (x + 15, x + width - 15):
            for down in (y + 12, y + height - 13) if height > 48 else (y + height / 2 - 1,):
                rivet(d, across, down)


def fang(d, x, y, scale=1, rotate=0, mirror=False):
    """A curved tooth, 40 long, standing on its root at (x, y) and leaning to the right."""
    with d.group(x, y, scale, rotate, mirror):
        with d.solid("M-12,0C-15,-18 -5,-35 13,-41C10,-28 11,-14 12,0Q0,5 -12,0Z", BONE, 2.4 / scale**0.6, 6, 3):
            d.line("M-12,-8Q-5,-4 2,-5M-11,-15Q-7,-12 -3,-12", BONE.shade, 1.3)


def bone(d, x, y, width, height, material=BONE):
    """A broad marrow bone with two knuckles at either end."""
    knuckle, right, bottom, middle = height * 0.28, x + width, y + height, y + height / 2
    waist, neck = height * 0.09, knuckle * 1.9
    arc = f"A{knuckle},{knuckle} 0 1 1"
    path = (
        f"M{x + neck},{y + waist}Q{x + width / 2},{y + waist * 1.5} {right - neck},{y + waist}"
        f"{arc} {right - knuckle * 0.55},{middle}{arc} {right - neck},{bottom - waist}"
        f"Q{x + width / 2},{bottom - waist * 1.5} {x + neck},{bottom - waist}"
        f"{arc} {x + knuckle * 0.55},{middle}{arc} {x + neck},{y + waist}Z"
    )
    drop_shadow(d, path)
    with d.solid(path, material, shade=5, light=3):
        d.line(f"M{x + knuckle * 0.5},{middle}h9M{right - knuckle * 0.5},{middle}h-9", material.shade, 2.5)
        d.line(f"M{right - neck - 5},{y + waist}l-3,6l3,4M{x + neck + 6},{bottom - waist}l3,-8l-3,-3", material.shade)


def socket(d, path, material=SOCKET):
    """A hollow: the light catches its lower right rim."""
    with d.clip(path):
        d.fill(path, material.shade)
        with d.group(1.5, 3.5):
            d.fill(path, material.base)
    d.line(path, INK, 2)


def gauge(d, x, y, width, height, radius=None):
    """A brass-rimmed window for a number or a bar."""
    radius = height * 0.36 if radius is None else radius
    rim = box(x, y, width, height, radius)
    drop_shadow(d, rim, 2)
    d.shape(rim, BRASS, outline=2.5, shade=2, light=1.8)
    socket(d, box(x + 4.5, y + 4.5, width - 9, height - 9, radius - 4))


def button(d, x, y, width, height, material):
    """An enamelled key in a brass rim."""
    rim, face = box(x, y, width, height, 15), box(x + 5, y + 4.5, width - 10, height - 10.5, 11)
    drop_shadow(d, rim)
    d.shape(rim, BRASS, shade=3, light=2)
    with d.solid(face, material, outline=1.8, shade=5, light=2.5):
        d.fill(box(x + 9, y + 9, width - 18, height * 0.36, 8), material.light, 0.5)
        d.line(f"M{x + 12},{y + 16}q1,-5 7,-5h9m6,0h3", WHITE, 2.4, 0.85)
    for across in (x + 3.5, x + width - 3.5):
        rivet(d, across, y + height / 2, 3.6)


def medallion(d, x, y, radius, material, studs=8, opacity=1):
    """A round enamel face in a studded brass ring; `opacity` is the face's."""
    inner = radius - max(5, radius * 0.17)
    face = ellipse(x, y, inner)
    with d.group(opacity=opacity):
        drop_shadow(d, ellipse(x, y, radius), 2.5)
        with d.solid(face, material, outline=0, shade=radius * 0.16, light=0):
            d.fill(ellipse(x - inner * 0.14, y - inner * 0.5, inner * 0.8, inner * 0.52), material.light, 0.45)
    polish = d.gradient((0.15, BRASS.light), (0.45, BRASS.base), (0.9, BRASS.shade), to=(0.7, 1))
    d.line(ellipse(x, y, (radius + inner) / 2), polish, radius - inner)
    d.line(ellipse(x, y, radius), INK, 2.8)
    d.line(face, INK, 1.8)
    for i in range(studs):
        angle, reach = math.tau * (i + 0.5) / studs, (radius + inner) / 2 - 0.2
        stud = ellipse(x + reach * math.cos(angle), y + reach * math.sin(angle), radius / 28)
        d.fill(stud, mix(BRASS.shade, INK, 0.5))


def banner(d, x, y, width, height, material=RED):
    """A stitched, brass-hemmed banner with swallow tails folded behind it."""
    tail, sag = height * 0.85, height * 0.17
    half, cloth = width / 2 - tail * 0.7, height - sag
    for mirror in (False, True):
        with d.group(x + width / 2, y, mirror=mirror):
            end, fold = width / 2, half - tail * 0.35
            path = blob(
                *[(fold, sag + 3)] * 2, (half + 8, sag + 4), *[(end, sag + 1)] * 2,
                *[(end - tail * 0.32, sag + cloth * 0.52)] * 2,
                *[(end - 2, height - 2)] * 2, (half + 6, height), *[(fold, height)] * 2,
            )
            drop_shadow(d, path, 2)
            d.shape(path, material.toward(INK, 0.22), outline=2.6, shade=3, light=0)
            d.shape(polygon((fold, height), (half, cloth + 1), (fold, cloth - 4)), material.toward(INK, 0.6), 2, 0, 0)
    with d.group(x + width / 2, y):
        path = f"M{-half},3Q0,-3 {half},3Q{half + 3},{cloth / 2} {half},{cloth + 2}Q0,{cloth - 3} {-half},{cloth + 2}"
        path += f"Q{-half - 3},{cloth / 2} {-half},3Z"
        drop_shadow(d, path)
        with d.solid(path, material, shade=4, light=3):
            dusk = mix(material.shade, INK, 0.2)
            d.fill(path, d.gradient((0, dusk, 0.7), (0.22, dusk, 0), (0.5, material.light, 0.4), (0.78, dusk, 0),
                                    (1, dusk, 0.8), to=(1, 0)))
            for mirror in (False, True):
                with d.group(mirror=mirror):
                    for down, reach in ((0.36, 0.3), (0.66, 0.2)):
                        d.fill(f"M{half},{cloth * down}l{-half * reach},1l{half * reach},5Z", material.shade, 0.75)
                    for down in (9, cloth - 5):
                        stitches(d, f"M{half - 13},{down}l{-half * 0.3},-1.6", BRASS.light)
                    d.shape(box(half - 7, -2, 12, cloth + 8), BRASS, outline=1.5, shade=0, light=0)


def stitches(d, path, colour=BONE.shade):
    d.raw('<g stroke-dasharray="5 5">')
    d.line(path, colour, 1.5, 0.85)
    d.raw("</g>")


def claw_marks(d, x, y, scale=1, rotate=0, material=BOARDS):
    """Three gouges."""
    with d.group(x, y, scale, rotate):
        for across, down, length in ((-15, 5, 52), (0, -3, 68), (15, 4, 54)):
            gouge = f"M{across},{down - length / 2}q13,{length / 2} 0,{length}q3,{-length / 2} 0,{-length}Z"
            with d.group(1.2, 1.2):
                d.fill(gouge, material.light)
            d.fill(gouge, mix(material.shade, INK, 0.6))


def _corner_bracket(d):
    """Brass strap over a panel's upper left joint, whose outer corner is the origin."""
    path = "M-2,8Q-2,-2 8,-2H40Q45,6 56,10Q45,14 40,22H26Q22,22 22,26V40Q14,45 10,56Q6,45 -2,40Z"
    drop_shadow(d, path, 1.5)
    with d.solid(path, BRASS, shade=4.5, light=3.5):
        d.line("M-2,30L30,-2", BRASS.light, 6, 0.6)
        d.line("M4,33L33,4", BRASS.light, 2, 0.6)
    for x, y, radius in ((10.5, 10.5, 5), (37, 10, 3.2), (10, 37, 3.2)):
        rivet(d, x, y, radius)


def _lashing(d, x, y):
    """Turns of rope round an upright timber, with a tooth hung from them."""
    d.line(f"M{x - 5},{y}L{x},{y + 24}L{x + 5},{y}", INK, 1.8)
    d.shape(ellipse(x, y + 19, 4), TEAL, outline=1.5, shade=2, light=0)
    fang(d, x + 1, y + 26, 0.68, 188, mirror=True)
    for turn in (-7, 0, 7):
        with d.group(x, y + turn, rotate=-7):
            with d.solid(box(-FRAME / 2 - 2, -3.5, FRAME + 4, 7, 3.5), BONE.toward(WOOD.light, 0.45), 1.8, 2, 0):
                d.line("M-7,-3l3,6M-1,-3l3,6M5,-3l3,6", WOOD.shade, 1, 0.7)


def boards(d, x, y, width, height, material=BOARDS):
    """A wall of dark boards, darker toward its edges."""
    count = max(1, round(height / 54))
    each = height / count
    with d.clip(box(x, y, width, height)):
        for i in range(count):
            tone, top = material.toward(INK, 0.07 * (i % 2)), y + i * each
            d.fill(box(x, top, width, each + 1), tone.base)
            grain(d, x, top, width, each, tone.toward(tone.base, 0.3), seed=i + 20)
            d.line(f"M{x},{top + 2}h{width}", tone.light, 1.5, 0.55)
            d.line(f"M{x},{top}h{width}", INK, 2.2, 0.7)
        for spread in (44, 28, 14):
            d.line(box(x + 2, y + 4, width, height), INK, spread, 0.14)


def panel(d, x, y, width, height, trophies=True):
    """Dark boards in a timber frame, strapped with brass and, unless it is to stretch, hung with trophies."""
    drop_shadow(d, box(x + 2, y + 2, width - 4, height - 4, 8), 4)
    boards(d, x + FRAME - 4, y + FRAME - 4, width - 2 * FRAME + 8, height - 2 * FRAME + 8)
    if trophies:
        claw_marks(d, x + 64, y + height * 0.3, 0.95, 18)
        claw_marks(d, x + width - 68, y + height * 0.72, 0.8, -28)
    for side, left in enumerate((x, x + width - FRAME)):
        with d.group(left, y + height - 4, rotate=-90):
            path = box(0, 0, height - 8, FRAME)
            with d.solid(path, WOOD, shade=4, light=3):
                grain(d, 0, 0, height, FRAME, WOOD, side + 5)
        if trophies:
            _lashing(d, left + FRAME / 2, y + height * 0.42)
    plank(d, x + 2, y, width - 4, FRAME, seed=3, nails=False)
    plank(d, x + 2, y + height - FRAME, width - 4, FRAME, seed=8, nails=False)
    for across, down, rotate in ((x, y, 0), (x + width, y, 90), (x + width, y + height, 180), (x, y + height, 270)):
        with d.group(across, down, rotate=rotate):
            _corner_bracket(d)
