"""How the dinosaurs move. A pose is a few numbers; baking turns it into keys with the feet planted.

x and y shift the hips (y up). Positive tilt, neck and head rear up, jaw opens, tail droops, arm
rises. A foot is shifted from where it stands by near_x, near_y and tipped on its toes by near_tip.
"""

import math
from collections import defaultdict

from kit.rig import EASES, reach

KEYS_PER_SECOND = 40
TAIL_LAG = 0.04  # seconds by which each piece of the tail follows the one before
STANCE = {"near_x": 14, "far_x": -26}

# These two lengths, in seconds, are rules of play; tests/playthrough holds the balance that rests on them.
# A bite leaves time to see it coming, turn and strike, yet catches a hunter who runs through, which takes 1.2 s.
BITE_TIME = 0.9
HIT_TIME = 0.35


def _turned(x, y, degrees):
    """Clockwise, with y up."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return x * cos + y * sin, y * cos - x * sin


def _leg_turns(species, pose, side):
    """The rotations of thigh, shin and foot that put the foot where the pose wants it."""
    hip, knee, ankle, ball = ((x, -y) for x, y, _ in species.leg)
    toes, tip = ball[0] - species.toe, pose[f"{side}_tip"]
    heel = _turned(ankle[0] - toes, ankle[1], -tip)
    target = _turned(
        toes + heel[0] + pose[f"{side}_x"] - hip[0] - pose["x"],
        heel[1] + pose[f"{side}_y"] - hip[1] - pose["y"],
        -pose["tilt"],
    )
    lengths = math.dist(hip, knee), math.dist(knee, ankle)
    standing = reach(ankle[0] - hip[0], ankle[1] - hip[1], *lengths, -1)
    thigh, shin = (now - rest for now, rest in zip(reach(*target, *lengths, -1), standing))
    return thigh, shin, -tip - pose["tilt"] - thigh - shin


def _bake(rig, species, name, duration, pose_at, rate=KEYS_PER_SECOND):
    animation, count = rig.animation(name, duration), round(duration * rate)
    for i in range(count + 1):
        time = duration * i / count
        pose = defaultdict(float, pose_at(time))
        turns = {"body": pose["tilt"], "neck": pose["neck"], "head": pose["head"], "jaw": -pose["jaw"]}
        turns |= {"near_arm": pose["arm"], "far_arm": 14 + pose["arm"] - 2 * pose["arm_swing"]}
        for piece in range(3):
            turns[f"tail{piece}"] = pose_at(time - piece * TAIL_LAG).get("tail", 0) * (1 - pose["limp"] * piece * 0.55)
        for side in ("near", "far"):
            turns |= zip((f"{side}_thigh", f"{side}_shin", f"{side}_foot"), _leg_turns(species, pose, side))
        animation.key("body", "move", time, pose["x"], pose["y"], ease="linear")
        for bone, turn in turns.items():
            animation.key(bone, "rotate", time, turn, ease="linear")
    return animation


def _timeline(*keys):
    """A pose for any time from (time, pose, ease to the next) keys; feet stay in the stance unless posed."""
    def pose_at(time):
        time = min(max(time, 0), keys[-1][0])
        (start, a, ease), (end, b, _) = next(pair for pair in zip(keys, keys[1:]) if time <= pair[1][0])
        a, b, t = STANCE | a, STANCE | b, EASES[ease]((time - start) / (end - start))
        return {name: a.get(name, 0) * (1 - t) + b.get(name, 0) * t for name in a | b}

    return pose_at


def _step(gait, phase):
    """A foot's x, y and tip: on the ground it travels back exactly as fast as the animal walks."""
    travel = gait.speed * gait.cycle * gait.stance
    if phase < gait.stance:
        t = phase / gait.stance
        return travel * (t - 0.5), 0, 28 * max(0, (t - 0.6) / 0.4) ** 2
    t = (phase - gait.stance) / (1 - gait.stance)
    x = travel * (0.5 - EASES["smooth"](t)) + travel * 0.12 * math.sin(2 * math.pi * t)
    return x, gait.lift * math.sin(math.pi * t), 28 * (1 - t) + 34 * math.sin(2 * math.pi * t) * (1 - 0.6 * t)


def _walk(gait, time):
    phase = time / gait.cycle % 1

    def wave(beats, delay=0):
        return math.cos(2 * math.pi * beats * (phase - gait.stance / 2 - delay))

    pose = {
        "y": gait.bounce * wave(2) - 3, "tilt": gait.lean + 1.5 * wave(2, 0.08),
        "neck": gait.lean + 3 * wave(2, 0.16), "head": -2 * gait.lean - 3.5 * wave(2, 0.1),
        "jaw": 11 + 7 * wave(1, 0.2), "tail": 1 + 3 * wave(2, 0.1) + 3 * wave(1),
        "arm": 13 * wave(1, 0.25), "arm_swing": 13 * wave(1, 0.25),
    }
    for side, offset in (("near", 0), ("far", 0.5)):
        pose |= zip((f"{side}_x", f"{side}_y", f"{side}_tip"), _step(gait, (phase + offset) % 1))
    return pose


def _attack(lunge):
    """The bite lands as the animation ends, and the next one starts from the same pose."""
    clenched = {name: value * 0.55 for name, value in lunge.items()}
    coiled = {"x": 13, "y": -5, "tilt": 8, "neck": 9, "head": 6, "jaw": 32, "tail": -8, "arm": 22}
    gaping = lunge | {"head": lunge["head"] + 17, "jaw": 48, "tail": 3, "arm": 20, "near_tip": 24}
    shut = lunge | {"head": lunge["head"] - 4, "tail": 5, "arm": -15, "near_tip": 24}
    return _timeline(
        (0, clenched, "smooth"), (BITE_TIME * 0.47, coiled, "smooth"),
        (BITE_TIME - 0.225, coiled | {"x": 16, "head": 11, "jaw": 44}, "in"),
        (BITE_TIME - 0.1, gaping, "in"), (BITE_TIME - 0.05, shut, "in"), (BITE_TIME, clenched, "linear"),
    )


def _hit():
    """Starts already flinching, since rapid fire only ever shows the first frames."""
    flinch = {"x": 7, "y": -2, "tilt": 3, "neck": 5, "head": 5, "jaw": 18, "tail": -5, "arm": -10}
    recoil = {"x": 13, "y": -4, "tilt": 7, "neck": 10, "head": 9, "jaw": 32, "tail": -10, "arm": -24}
    return _timeline((0, flinch, "out"), (0.075, recoil, "smooth"), (HIT_TIME, {"y": -3, "jaw": 10}, "linear"))


def _die(species):
    howl = {"x": 14, "y": 3, "tilt": 17, "neck": 12, "head": 16, "jaw": 46, "tail": -13, "arm": 65, "far_y": 12}
    kick = -1.17 * species.leg[0][1]
    flat = species.slump | {
        "jaw": 9, "arm": -20, "limp": 1, "near_x": kick, "near_y": 14, "near_tip": 150,
        "far_x": kick, "far_y": 30, "far_tip": 170,
    }
    landing = flat | {"neck": flat["neck"] * 0.6, "head": flat["head"] * 0.9, "jaw": 24, "tail": -8}
    falling = {"y": -8, "tilt": 2, "jaw": 36, "tail": -12, "arm": 50, "near_x": 44, "near_y": 18, "near_tip": 60,
               "far_x": 30, "far_y": 24, "far_tip": 50}
    bounce = flat | {"y": flat["y"] + 8, "jaw": 3, "tail": 0, "near_y": 34, "far_y": 52}
    return _timeline(
        (0, {"x": 6, "tilt": 4, "head": 6, "jaw": 20}, "out"), (0.2, howl, "in"), (0.375, falling, "linear"),
        (0.5, landing, "out"), (0.6, bounce, "in"), (0.7, flat, "linear"), (0.8, flat, "linear"),
    )


def animate(rig, species):
    gait = species.gait
    _bake(rig, species, "walk", gait.cycle, lambda time: _walk(gait, time), rate=32 / gait.cycle)
    _bake(rig, species, "attack", BITE_TIME, _attack(species.lunge))
    hit = _bake(rig, species, "hit", HIT_TIME, _hit())
    hit.show("eye", 0, "eye_wince")
    hit.show("eye", HIT_TIME - 0.05, "eye_glare")
    die = _bake(rig, species, "die", 0.8, _die(species))
    die.show("eye", 0, "eye_wince")
    die.show("eye", 0.5, "eye_dead")
