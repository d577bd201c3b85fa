"""The hunter's skeleton: his pieces hung on bones, and his poses baked into animations."""

from functools import cache, partial

from hunter import body, poses
from hunter.effects import sweep
from hunter.face import HAT_SEAT, MOODS, face, hat
from hunter.poses import BURST, HOLDS, STRIDE_TIME, SWING_TIME, turned
from kit.catalogue import job
from kit.drawing import Drawing
from kit.rig import Rig, reach
from props.guns import GUN_NAMES, club, gun, hook

NECK = (2, 52)  # on the torso, like the shoulders
SHOULDERS = {"far": (12, 38), "near": (-11, 38)}
HIP_JOINTS = {"far": (6, 0), "near": (-6, 0)}
HIP_HEIGHT = body.THIGH + body.SHIN + body.ANKLE  # at rest, with straight legs


def head(mood="calm"):
    """Face, hat and scarf, about 110 x 110, with the origin at the centre."""
    d = Drawing(116, 116, origin=(58, 58))
    d.place(body.scarf(), -2, 36)
    d.place(face(mood), -2, 33)
    d.place(hat(), HAT_SEAT[0] - 2, HAT_SEAT[1] + 33)
    return d


def _held(weapon, grip, scale):
    d = Drawing(260, 120, origin=(100, 60))
    d.place(weapon, -grip[0] * scale, -grip[1] * scale, scale=scale)
    return d


def _draw_pieces(figure):
    pictures = figure.pictures
    pictures.update(torso=body.torso(), pack=body.pack(), fist=body.fist(), hat=hat(), scarf=body.scarf())
    pictures.update(scarf_tail=body.scarf_tail(tip=False), scarf_tip=body.scarf_tail(tip=True))
    pictures.update(hook=_held(hook(), (-46, -17), 0.85), club=_held(club(), (-48, 0), 0.8))
    pictures.update(sweep=sweep(1), sweep_fading=sweep(0.55), sweep_faint=sweep(0.15))
    pictures.update({mood: face(mood) for mood in MOODS})
    for index, (name, hold) in enumerate(zip(GUN_NAMES, HOLDS)):
        pictures[name] = _held(gun(index), hold.grip, hold.scale)
    for side in SHOULDERS:
        for limb in (body.thigh, body.shin, body.boot, body.upper_arm, body.forearm):
            pictures[f"{side}_{limb.__name__}"] = limb(far=side == "far")


def _join_bones(figure):
    """No pose keys "waist" or "neck": they are kept for the flinch, which so adds to any other animation."""
    figure.bone("hips", y=HIP_HEIGHT)
    figure.bone("waist", "hips")
    figure.bone("torso", "waist")
    figure.bone("neck", "torso", *NECK)
    figure.bone("head", "neck")
    figure.bone("hat", "head", HAT_SEAT[0], -HAT_SEAT[1])
    figure.bone("scarf", "torso", NECK[0], NECK[1] - 3)
    figure.bone("scarf_tail", "scarf", -16, 3)
    figure.bone("scarf_tip", "scarf_tail", -20, 0)
    for side in SHOULDERS:
        figure.bone(f"{side}_thigh", "hips", *HIP_JOINTS[side])
        figure.bone(f"{side}_shin", f"{side}_thigh", 0, -body.THIGH)
        figure.bone(f"{side}_boot", f"{side}_shin", 0, -body.SHIN)
        figure.bone(f"{side}_upper_arm", "torso", *SHOULDERS[side])
        figure.bone(f"{side}_forearm", f"{side}_upper_arm", 0, -body.UPPER_ARM)
        figure.bone(f"{side}_hand", f"{side}_forearm", 0, -body.FOREARM)
    figure.bone("lost_hat")
    figure.bone("sweep")


def _hang_pieces(figure):
    def hang(*names):
        for name in names:
            figure.slot(name, name, name)

    figure.slot("sweep", "sweep")
    hang("far_forearm", "far_upper_arm")
    figure.slot("free_hand", "far_hand")
    hang("far_boot", "far_shin", "far_thigh")
    figure.slot("pack", "torso", "pack")
    hang("scarf_tail", "scarf_tip", "near_boot", "near_shin", "near_thigh", "torso", "scarf")
    figure.slot("weapon", "near_hand", GUN_NAMES[0])
    figure.slot("supporting_hand", "far_hand")
    hang("near_forearm", "near_upper_arm")
    figure.slot("near_hand", "near_hand", "fist")
    figure.slot("face", "head", "calm")
    hang("hat")
    figure.slot("lost_hat", "lost_hat")


def _rotations(pose):
    """Every posed bone's rotation against its parent."""
    turns = {
        "torso": pose.lean,
        "head": pose.head - pose.lean,
        "hat": pose.hat[1],
        "scarf_tail": pose.scarf[0] - pose.lean,
        "scarf_tip": pose.scarf[1] - pose.scarf[0],
    }
    for side, hand, foot in (("far", pose.far_hand, pose.far_foot), ("near", pose.near_hand, pose.near_foot)):
        dx, dy = foot[0] - pose.hips[0] - HIP_JOINTS[side][0], foot[1] - pose.hips[1]
        thigh, shin = reach(dx, dy, body.THIGH, body.SHIN, 1)
        turns |= {f"{side}_thigh": thigh, f"{side}_shin": shin, f"{side}_boot": foot[2] - thigh - shin}
        x, y = turned(hand[0] - pose.hips[0], hand[1] - pose.hips[1], -pose.lean)
        upper, fore = reach(x - SHOULDERS[side][0], y - SHOULDERS[side][1], body.UPPER_ARM, body.FOREARM, -1)
        wrist = hand[2] - pose.lean - upper - fore
        turns |= {f"{side}_upper_arm": upper, f"{side}_forearm": fore, f"{side}_hand": wrist}
    return turns


def _bake(figure, name, duration, pose_at, weapon, mood, steps, two_handed=False):
    """Keys the poses that `pose_at` gives for the phases 0 to 1."""
    animation, previous = figure.animation(name, duration), {}
    for step in range(steps + 1):
        pose, time = pose_at(step / steps), duration * step / steps
        animation.key("hips", "move", time, pose.hips[0], pose.hips[1] - HIP_HEIGHT, ease="linear")
        animation.key("hat", "move", time, 0, pose.hat[0], ease="linear")
        for bone, angle in _rotations(pose).items():
            angle += 360 * round((previous.get(bone, angle) - angle) / 360)  # the short way round
            animation.key(bone, "rotate", time, angle, ease="linear")
            previous[bone] = angle
    animation.show("weapon", 0, weapon)
    animation.show("face", 0, mood)
    animation.show("supporting_hand" if two_handed else "free_hand", 0, "fist")
    return animation


def _animate_gun(figure, index):
    hold, suffix = HOLDS[index], "With" + GUN_NAMES[index].capitalize()

    def bake(action, duration, motion, mood, steps):
        pose_at, two_handed = partial(motion, hold), bool(hold.support)
        return _bake(figure, action + suffix, duration, pose_at, GUN_NAMES[index], mood, steps, two_handed)

    stand = bake("stand", 2, poses.standing, "calm", steps=16)
    stand.show("face", 1.5, "blink")
    stand.show("face", 1.62, "calm")
    bake("run", STRIDE_TIME, poses.running, "calm", steps=24)
    bake("runAttack", STRIDE_TIME, partial(poses.running, firing=True), "fierce", steps=32)
    shots = ((0.2, poses.pistol_shot), (0.4, poses.shotgun_shot), (BURST, poses.bursting), (BURST, poses.bursting))
    length, shot = shots[index]
    bake("standAttack", length, partial(shot, length=length), "shout" if index == 3 else "fierce", steps=12)

    # Laid over an animation that shows no weapon, such as his fall, it puts this gun in his hand.
    figure.animation("hold" + suffix, 1).show("weapon", 0, GUN_NAMES[index])

    flinch = figure.animation("damaged" + suffix, 0.25)
    for bone, angle in (("waist", -16 + 2 * index), ("neck", -12)):
        for time, share in ((0, 0), (0.05, 1), (0.18, -0.15), (0.25, 0)):
            flinch.key(bone, "rotate", time, angle * share)
    flinch.show("face", 0, "hurt")


def _animate_swing(figure, name, weapon):
    swing = _bake(figure, name, SWING_TIME, poses.swinging, weapon, "fierce", steps=25)
    swing.show("face", 0.52 * SWING_TIME, "shout")
    for phase, picture in ((0.62, "sweep"), (0.88, "sweep_fading"), (0.96, "sweep_faint")):
        swing.show("sweep", phase * SWING_TIME, picture)
    for phase, x, turn in ((0.62, 30, -22), (0.72, 62, 0), (1, 175, 8)):
        swing.key("sweep", "move", phase * SWING_TIME, x, 98, ease="linear")
        swing.key("sweep", "rotate", phase * SWING_TIME, turn, ease="linear")


def _animate_death(figure):
    death = _bake(figure, "roleDead", 1, poses.falling, None, "hurt", steps=25)
    death.show("face", 0.48, "out")
    death.show("hat", 0, None)
    death.show("lost_hat", 0, "hat")
    tumble = (
        (0, -12, 160, -10, "out"),
        (0.34, -62, 232, -160, "in"),
        (0.82, -162, 11, -362, "out"),
        (0.91, -167, 19, -348, "in"),
        (1, -170, 10, -356, "hold"),
    )
    for time, x, y, turn, ease in tumble:
        death.key("lost_hat", "move", time, x, y, ease=ease)
        death.key("lost_hat", "rotate", time, turn, ease="linear")


@cache
def rig():
    figure = Rig()
    _draw_pieces(figure)
    _join_bones(figure)
    _hang_pieces(figure)
    for index in range(len(HOLDS)):
        _animate_gun(figure, index)
    _animate_swing(figure, "attackWithGouzi", "hook")
    _animate_swing(figure, "attackWithMubang", "club")
    _animate_death(figure)
    return figure


@job("anim/role/Role")
def skeleton(root):
    rig().save(root / "anim/role/Role")
