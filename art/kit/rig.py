"""Jointed figures: bones, pictures on them and animations, saved as a skeleton and its atlas.

Bones use the engine's coordinates: y up, rotation in degrees clockwise. A picture is a Drawing
(y down as ever) whose origin is the joint that it hangs on.
"""

import json
import math

from kit.drawing import Drawing
from kit.output import pack, save

DENSITY = 2  # atlas pixels per game pixel: turned limbs stay sharp
REST = {"rotate": (0,), "move": (0, 0), "scale": (1, 1)}
EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "hold": lambda t: 0,
}


def _sample(keys, time):
    """Keys are [time, value..., ease]; a key's ease leads to the next key."""
    if time <= keys[0][0]:
        return keys[0][1:-1]
    for a, b in zip(keys, keys[1:]):
        if time < b[0]:
            t = EASES[a[-1]]((time - a[0]) / (b[0] - a[0]))
            return [x + (y - x) * t for x, y in zip(a[1:-1], b[1:-1])]
    return keys[-1][1:-1]


def reach(dx, dy, upper, lower, bend):
    """Rotations of a two-bone limb that hangs straight down at rest, so that its tip is at
    (dx, dy) from its root. With bend 1 the joint points to +x like a knee, with -1 away."""
    distance = min(max(math.hypot(dx, dy), abs(upper - lower) + 0.01), upper + lower - 0.01)
    at_root = math.acos((upper**2 + distance**2 - lower**2) / (2 * upper * distance))
    at_joint = math.acos((upper**2 + lower**2 - distance**2) / (2 * upper * lower))
    return math.degrees(math.atan2(-dx, -dy) - bend * at_root), math.degrees(bend * (math.pi - at_joint))


class Animation:
    def __init__(self, duration):
        self.duration, self.bones, self.slots = duration, {}, {}

    def key(self, bone, channel, time, *value, ease="smooth"):
        """Keys are relative to the rest pose: "rotate" and "move" add, "scale" multiplies."""
        keys = self.bones.setdefault(bone, {}).setdefault(channel, [])
        keys.append([round(time, 4), *(round(v, 2) for v in value), ease])
        keys.sort(key=lambda key: key[0])

    def show(self, slot, time, picture):
        """From this time on the slot shows the picture, or nothing for None."""
        self.slots.setdefault(slot, []).append([round(time, 4), picture])


class Rig:
    def __init__(self):
        self.bones, self.slots, self.pictures, self.animations = [], [], {}, {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0):
        self.bones.append({"name": name, "parent": parent, "x": x, "y": y, "rotation": rotation})

    def slot(self, name, bone, picture=None):
        """Slots are drawn in the order they are added, back to front."""
        self.slots.append({"name": name, "bone": bone, "picture": picture})

    def animation(self, name, duration):
        self.animations[name] = Animation(duration)
        return self.animations[name]

    def pose(self, name, time):
        """The figure at one moment, as a drawing with its origin at the feet."""
        animation, transforms = self.animations[name], {None: ""}
        for bone in self.bones:
            channels = animation.bones.get(bone["name"], {})
            (turn,), (dx, dy), (sx, sy) = (
                _sample(channels[channel], time) if channel in channels else rest for channel, rest in REST.items()
            )
            transforms[bone["name"]] = (
                f'{transforms[bone["parent"]]} translate({bone["x"] + dx},{-bone["y"] - dy})'
                f' rotate({bone["rotation"] + turn}) scale({sx},{sy})'
            )
        figure = Drawing(480, 340, origin=(240, 310))
        for slot in self.slots:
            shown = [slot["picture"]] + [p for t, p in animation.slots.get(slot["name"], []) if t <= time]
            if shown[-1]:
                figure.raw(f'<g transform="{transforms[slot["bone"]]}">')
                figure.place(self.pictures[shown[-1]])
                figure.raw("</g>")
        return figure

    def save(self, path):
        """Writes path.json, path.atlas and path.png."""
        images, pivots = {}, {}
        for name, drawing in self.pictures.items():
            image = drawing.render(DENSITY)
            left, top, right, bottom = image.getbbox()
            images[name] = image.crop((left - 1, top - 1, right + 1, bottom + 1))
            pivots[name] = {
                "pivotX": drawing.origin[0] * DENSITY - left + 1,
                "pivotY": drawing.origin[1] * DENSITY - top + 1,
            }
        sheet, rects = pack(images)
        save(sheet, path.with_suffix(".png"))
        pictures = {name: rects[name] | pivots[name] for name in images}
        atlas = {"image": path.with_suffix(".png").name, "density": DENSITY, "pictures": pictures}
        path.with_suffix(".atlas").write_text(json.dumps(atlas, indent=1) + "\n")
        animations = {name: vars(animation) for name, animation in self.animations.items()}
        skeleton = {"bones": self.bones, "slots": self.slots, "animations": animations}
        path.with_suffix(".json").write_text(json.dumps(skeleton, separators=(",", ":")) + "\n")
