"""How the hunter stands and moves, as whole-body poses over time.

Places are measured from between his feet with y up; angles are degrees clockwise, all against the ground.
"""

import math
from typing import NamedTuple

from hunter.body import ANKLE
from kit.rig import EASES

FLASH_WIDTH = 72
FLASH_TIME = 0.1  # seconds in which the game folds the muzzle flash away after each shot
RUN_SPEED = 300  # pixels per second
BURST = 0.13  # seconds between the shots of an automatic gun
SWING_TIME = 0.32  # a rule of play: short enough for the hook to hold off dinosaurs on both sides
STRIDE_TIME = 4 * BURST  # two steps; whole bursts, so that firing on the run loops
PLANTED = 0.32  # the share of a stride for which a foot is on the ground


class Pose(NamedTuple):
    hips: tuple
    lean: float
    near_hand: tuple  # x, y, angle; the weapon goes with it
    far_hand: tuple
    near_foot: tuple = (-21, ANKLE, 0)  # the ankle
    far_foot: tuple = (19, ANKLE, 0)
    head: float = 0
    hat: tuple = (0, 0)  # lift and tilt, against the head
    scarf: tuple = (-40, -60)  # its two lengths; 0 streams straight back


class Hold(NamedTuple):
    """How one gun is carried. The three points are in the gun's own drawing."""

    scale: float
    grip: tuple
    support: tuple | None  # where the far hand goes, if it is needed
    muzzle: tuple
    flash_standing: tuple  # the factors by which the game places the muzzle flash
    flash_running: tuple
    hip_height: float
    lean: float
    kick: float  # pixels of recoil


HOLDS = (
    Hold(0.54, (-33, 9), None, (55, -17), (0.8, 0.5), (0.8, 0.5), 55.5, 2, 8),
    Hold(0.72, (-37, 1), (20, 5), (83, -13), (0.9, 0.34), (0.9, 0.34), 53, 8, 15),
    Hold(0.7, (-37, 4), (31, 3), (75, -19), (0.9, 0.48), (0.92, 0.52), 55.5, -1, 5),
    Hold(0.68, (-80, -7), (23, -38), (84, -2), (0.74, 0.3), (0.82, 0.35), 54, 0, 7),
)


def turned(x, y, angle):
    sin, cos = math.sin(math.radians(angle)), math.cos(math.radians(angle))
    return x * cos + y * sin, y * cos - x * sin


def _wave(phase):
    return math.sin(2 * math.pi * phase)


def _blend(a, b, amount):
    if isinstance(a, tuple):
        parts = [_blend(x, y, amount) for x, y in zip(a, b)]
        return Pose(*parts) if isinstance(a, Pose) else tuple(parts)
    return a + (b - a) * amount


def _between(keys, time):
    """Keys are (time, value, ease); a key's ease leads to the next key."""
    for (start, a, ease), (end, b, _) in zip(keys, keys[1:]):
        if time < end:
            return _blend(a, b, EASES[ease]((time - start) / (end - start)))
    return keys[-1][1]


def _hands(hold, flash, dx=0, dy=0, angle=0, slide=0, pinned=0):
    """Both hands on a gun whose muzzle meets the flash, then shifted, and turned about its grip.

    As far as `pinned` (0 to 1), the muzzle stays on the flash instead: the gun only turns, about its muzzle.
    """

    def from_grip(point):
        return (point[0] - hold.grip[0]) * hold.scale, (hold.grip[1] - point[1]) * hold.scale

    along, up = from_grip(hold.muzzle)
    muzzle = 60 + FLASH_WIDTH * (flash[0] - 0.5), 190 * flash[1]
    free = muzzle[0] - along + dx, muzzle[1] - up + dy
    held = tuple(m - t for m, t in zip(muzzle, turned(along, up, angle)))
    x, y = _blend(free, held, pinned)
    if not hold.support:
        return (x, y, angle), (29 + dx / 2, 54 + dy, 55)
    along, up = from_grip(hold.support)
    along, up = turned(along - slide, up, angle)
    return (x, y, angle), (x + along, y + up, angle)


def standing(hold, phase):
    """One breath."""
    breath, late = _wave(phase), _wave(phase - 0.15)
    return Pose(
        (0, hold.hip_height + 1.0 * breath),
        hold.lean - 1.2 * breath,
        *_hands(hold, hold.flash_standing, dy=1.6 * late, angle=2 - 1.5 * late),
        head=-1.6 * late,
        scarf=(-22 + 7 * _wave(phase * 2), -30 + 16 * _wave(phase * 2 - 0.2)),
    )


def _running_foot(phase):
    """Planted, the foot passes under him at exactly his speed; then it kicks up behind and reaches ahead."""
    half = RUN_SPEED * STRIDE_TIME * PLANTED / 2
    keys = (
        (0, (half - 3, ANKLE + 1, -10), "linear"),
        (PLANTED * 0.25, (half / 2 - 3, ANKLE, 0), "linear"),
        (PLANTED * 0.6, (-half * 0.2 - 3, ANKLE, 0), "linear"),
        (PLANTED, (-half + 1, ANKLE + 11, 42), "linear"),
        (0.44, (-39, 38, 100), "linear"),
        (0.56, (-28, 44, 115), "linear"),
        (0.7, (2, 35, 50), "linear"),
        (0.82, (29, 34, -5), "linear"),
        (0.91, (36, 26, -28), "linear"),
        (1, (half - 3, ANKLE + 1, -10), "linear"),
    )
    return _between(keys, phase % 1)


def running(hold, phase, firing=False):
    bounce, late = _wave(2 * phase - 0.55), _wave(2 * phase - 0.7)
    if firing:
        shot = phase * STRIDE_TIME / BURST
        kick, pinned = _burst_kick(shot), _pinned(shot % 1 * BURST)
        hands = _hands(hold, hold.flash_running, dx=-hold.kick * kick, angle=-kick, pinned=pinned)
    else:
        hands = _hands(hold, hold.flash_running, dx=3 * _wave(phase), dy=3 * late, angle=-4 + 3 * bounce)
    if not hold.support:
        pump = _wave(phase + 0.35)
        hands = hands[0], (8 + 32 * pump, 58 + 8 * pump**2, 40 - 50 * pump)
    return Pose(
        (0, 55 + 3.5 * bounce),
        hold.lean + 5 + 1.5 * late,
        *hands,
        near_foot=_running_foot(phase),
        far_foot=_running_foot(phase + 0.5),
        head=-1 - 2 * late,
        hat=(1 + 1.2 * late, -2 - 2 * late),
        scarf=(8 + 11 * _wave(2 * phase), 6 + 26 * _wave(2 * phase - 0.25)),
    )


def _burst_kick(phase):
    return _between(((0, 0, "out"), (0.25, 1, "smooth"), (1, 0, "linear")), phase % 1)


def _pinned(seconds):
    """The muzzle stays on the flash while the flash is seen, and is let go as it folds away."""
    return _between(((0, 1, "linear"), (FLASH_TIME * 0.7, 1, "smooth"), (FLASH_TIME * 1.3, 0, "linear")), seconds)


def _recoiling(hold, kick, climb, seconds, slide=0):
    """Standing, thrown back by `kick` (0 to 1), with the barrel `climb` degrees up, `seconds` after the shot."""
    push = hold.kick * kick
    hands = _hands(hold, hold.flash_standing, -push, climb * 0.25, -climb, slide, _pinned(seconds))
    return Pose(
        (-push * 0.3, hold.hip_height),
        hold.lean - push * 0.55,
        *hands,
        head=-push * 0.35,
        hat=(push * 0.3, -push * 0.4),
        scarf=(-22 + push * 1.5, -30 + push * 3),
    )


def bursting(hold, phase, length):
    kick = _burst_kick(phase)
    return _recoiling(hold, kick, 1.5 * kick, phase * length)


def pistol_shot(hold, phase, length):
    keys = ((0, (0, 0), "out"), (0.2, (0.6, 3), "out"), (0.5, (1, 26), "smooth"), (1, (0, 2), "linear"))
    return _recoiling(hold, *_between(keys, phase), phase * length)


def shotgun_shot(hold, phase, length):
    """The blast, then the pump worked back and forth."""
    keys = (
        (0, (0, 0, 0), "out"),
        (0.12, (0.8, 2, 0), "out"),
        (0.32, (1, 19, 0), "smooth"),
        (0.55, (0.4, 12, 0), "out"),
        (0.75, (0.3, 9, 14), "smooth"),
        (1, (0, 0, 0), "linear"),
    )
    kick, climb, slide = _between(keys, phase)
    return _recoiling(hold, kick, climb, phase * length, slide)


def swinging(phase):
    """A long wind-up over the shoulder and a lunging blow; the game deals the damage as it ends."""
    ready = Pose((0, 54), 3, (10, 66, -20), (28, 66, 20))
    drawn = Pose((-5, 54), -8, (-46, 74, -125), (36, 84, -10), far_foot=(18, 17, -10), head=-3)
    wound = Pose((-10, 55), -17, (-64, 112, -150), (32, 98, -40), far_foot=(22, 28, -20), head=-7, hat=(1, -4))
    over = Pose((4, 55), 4, (8, 140, -85), (20, 72, 20), (-21, 14, 10), (34, 20, -15), 2, (3, -8), (-10, -40))
    level = Pose((15, 48), 20, (66, 96, -25), (0, 66, 70), (-20, 18, 25), (42, ANKLE, 0), 7, (4, -10), (20, 10))
    struck = Pose((19, 43), 29, (68, 60, 6), (-12, 70, 110), (-19, 22, 35), (42, ANKLE, 0), 11, (1, 4), (35, 55))
    settled = Pose((12, 48), 18, (50, 60, 0), (4, 60, 80), (-20, 16, 14), (38, ANKLE, 0), 5, (0, 0), (5, 20))
    keys = (
        (0, ready, "linear"),
        (0.2, drawn, "out"),
        (0.48, wound, "in"),
        (0.6, over, "linear"),
        (0.68, level, "out"),
        (0.8, struck, "smooth"),
        (1, settled, "linear"),
    )
    return _between(keys, phase)


def falling(phase):
    """Knocked off his feet, he lands on his back and bounces once."""
    struck = Pose((0, 54), -8, (16, 74, 0), (34, 84, 0), head=-10)
    flung = Pose((-14, 80), -48, (-14, 130, -80), (10, 138, -70), (12, 48, -20), (28, 72, -60), -55, scarf=(-60, -90))
    landed = Pose((-20, 23), -72, (-36, 60, -70), (-34, 78, -80), (14, 48, -80), (8, 60, -100), -66, scarf=(10, 40))
    bounced = Pose((-25, 32), -68, (-30, 56, -40), (-30, 76, -50), (14, 56, -70), (6, 66, -90), -50, scarf=(-20, -10))
    down = Pose((-28, 17), -62, (-26, 18, 0), (-26, 52, 0), (17, 20, -70), (12, 38, -70), -60, scarf=(-25, 0))
    still = Pose((-28, 15), -62, (-34, 6, 20), (-12, 28, 20), (11, 11, -65), (22, 13, -50), -76, scarf=(-45, -10))
    keys = (
        (0, struck, "out"),
        (0.24, flung, "in"),
        (0.48, landed, "out"),
        (0.6, bounced, "in"),
        (0.72, down, "out"),
        (0.88, still, "linear"),
    )
    return _between(keys, phase)
