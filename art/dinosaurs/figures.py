"""Joins each species' pieces into a skeleton."""

from functools import cache, partial

from dinosaurs import anatomy, blue, brown, green
from dinosaurs.anatomy import HEAD, NECK, SHADOW, TAIL, canvas
from dinosaurs.motion import animate
from kit.catalogue import frame, job
from kit.drawing import Drawing
from kit.palette import mix
from kit.rig import Rig

SPECIES = {"blue": blue.SPECIES, "brown": brown.SPECIES, "green": green.SPECIES}
BACK_TO_FRONT = (
    "far_arm", "far_foot", "far_shin", "far_thigh", "tail2", "tail1", "tail0", "neck", "body",
    "near_foot", "near_shin", "near_thigh", "near_arm", "jaw", "head",
)


def _drawn(draw, *arguments):
    d = canvas()
    draw(d, *arguments)
    return d


def _moved(drawing, x, y):
    d = canvas()
    d.place(drawing, x, y)
    return d


def _pieces(species):
    """Each bone's name, parent, joint and picture, as the animal stands; parents come first."""
    spine, (hip, knee, ankle, _) = species.spine, species.leg
    x, y = spine.at(HEAD)
    yield "body", None, hip[:2], anatomy.trunk(species, NECK, TAIL[0])
    yield "neck", "body", spine.at(NECK), anatomy.trunk(species, HEAD, NECK)
    yield "head", "neck", (x, y), _moved(_drawn(species.draw_skull), x, y)
    yield "jaw", "head", (x + species.hinge[0], y + species.hinge[1]), _moved(_drawn(species.draw_jaw), x, y)
    for i, (parent, start) in enumerate(zip(("body", "tail0", "tail1"), TAIL)):
        yield f"tail{i}", parent, spine.at(start), anatomy.trunk(species, start, start + 1)
    for side, gloom in (("near", 0), ("far", 0.36)):
        skin, marking = species.skin.toward(SHADOW, gloom), mix(species.marking, SHADOW, gloom)
        yield f"{side}_thigh", "body", hip[:2], anatomy.thigh(species, skin, marking)
        yield f"{side}_shin", f"{side}_thigh", knee[:2], anatomy.shin(species, skin)
        yield f"{side}_foot", f"{side}_shin", ankle[:2], anatomy.foot(species, skin)
        yield f"{side}_arm", "body", species.shoulder, _moved(_drawn(species.draw_arm, skin), -22 * gloom, -8 * gloom)


@cache
def rig(kind):
    """The "blue", "brown" or "green" dinosaur with its four animations."""
    species, figure, joints = SPECIES[kind], Rig(), {None: (0, 0)}
    for name, parent, (x, y), drawing in _pieces(species):
        joints[name] = x, y
        figure.bone(name, parent, round(x - joints[parent][0], 2), round(joints[parent][1] - y, 2))
        figure.pictures[name] = _moved(drawing, -x, -y)
    for name in BACK_TO_FRONT:
        figure.slot(name, name, name)
    for mood in ("glare", "wince", "dead"):
        figure.pictures[f"eye_{mood}"] = anatomy.eye(species, mood)
    figure.slot("eye", "head", "eye_glare")
    animate(figure, species)
    return figure


def head(kind, gape=22):
    """A snarling head alone, with its origin at the back of the skull."""
    species, d = SPECIES[kind], canvas()
    x, y = species.hinge
    with d.group(x, y, rotate=-gape):
        d.place(_drawn(species.draw_jaw), -x, -y)
    species.draw_skull(d)
    d.place(anatomy.eye(species, "glare"))
    return d


@frame("small_dino_head_img.png")
def kill_counter_icon():
    d = Drawing(64, 58)
    d.place(head("green", gape=16), 44, 31, scale=0.345, rotate=8)
    return d


def _save(kind, root):
    rig(kind).save(root / f"anim/dinos/dino{kind}")


for _kind in SPECIES:
    job(f"anim/dinos/dino{_kind}")(partial(_save, _kind))
