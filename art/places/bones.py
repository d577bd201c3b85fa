"""What the dinosaurs leave behind."""

from kit.drawing import blob, box, ellipse
from kit.palette import BONE, TEAL
from places.canvas import GLOOM, STRAW, limb, spline, steps
from places.plants import footing


def bone(c):
    outline = "M-16,-3H16C18,-12 30,-8 25,0C30,8 18,12 16,3H-16C-18,12 -30,8 -25,0C-30,-8 -18,-12 -16,-3Z"
    c.shape(outline, BONE, 1.7, 2.5)


def tusk(c, material=BONE):
    """150 high, curving to the right."""
    with c.solid(limb((0, 2, 30), (-10, -56, 26), (4, -112, 16), (36, -150, 0)), material, shade=8, light=3):
        c.groove("M-22,-18q18,5 36,0M-26,-30q12,4 22,2M-24,-66q9,3 16,2", material, 1.2)


def skull(c, material=BONE):
    """A meat-eater's, 150 long, in profile and facing left."""
    c.fill("M-62,-34L58,-44L52,-10L-54,-10Z", GLOOM)
    for x in steps(-56, 14, 14):
        c.shape(f"M{x},-11l4,-12l6,12Z", material, 1.4, 2, 0)
    c.shape("M-64,-14Q-10,-10 30,-17L54,-34Q74,-28 66,-10Q54,3 10,1L-52,1Q-66,-2 -64,-14Z", material)
    for i, x in enumerate(steps(-68, 16, 14)):
        c.shape(f"M{x},-38q1,{12 + i % 2 * 5} 8,{17 + i % 2 * 5}l4,{-17 - i % 2 * 5}Z", material, 1.4, 2, 0)
    cranium = ("M-72,-36Q-82,-60 -62,-69Q-30,-72 -6,-84Q6,-98 24,-96L32,-101L40,-93Q70,-90 76,-58Q76,-34 58,-28"
               "Q44,-26 34,-37Q-20,-30 -72,-36Z")
    with c.solid(cranium, material, shade=7, light=3):
        c.fill("M10,-80Q24,-84 38,-76Q38,-58 26,-50Q12,-60 10,-80Z" + ellipse(-60, -57, 7, 4), GLOOM)
        c.fill("M-34,-52Q-22,-68 -2,-70Q6,-56 4,-48Q-14,-46 -34,-52Z", GLOOM)
        c.fill("M50,-76Q66,-68 62,-46Q50,-50 50,-76Z", GLOOM)
        c.groove("M6,-86q18,-6 36,4M-40,-70l4,8l-5,5M-56,-42h.1m12,0h.1m12,1h.1m12,0h.1", material, 1.8)


def trophy(c, material=BONE):
    """A horned skull from the front, centred on the origin and about 110 wide."""
    with c.solid(c.puff(0, -16, 44, 34, 19), material.toward(material.shade, 0.45), shade=6):
        c.groove("M0,-20v-26M-10,-18l-16,-22M10,-18l16,-22M-16,-10l-22,-10M16,-10l22,-10", material)
    for side in (-1, 1):
        c.shape(limb((side * 14, -12, 15), (side * 42, -28, 11), (side * 56, -62, 0)), material, 2, 3)
    with c.solid(blob((0, -24), (22, -15), (29, 10), (15, 22), (0, 52), (0, 52), (-15, 22), (-29, 10), (-22, -15)),
                 material, shade=6):
        c.fill("M-21,-4l15,7q-2,9 -9,8q-7,-3 -6,-15ZM21,-4l-15,7q2,9 9,8q7,-3 6,-15Z", GLOOM)
        c.fill(ellipse(-5, 30, 2, 4) + ellipse(5, 30, 2, 4), GLOOM)
    c.shape("M-6,23Q-3,12 0,5Q3,12 6,23Z", material, 1.5, 2, 0)


def skeleton(c, material=BONE):
    """A carcass picked clean, about 480 long, its head to the left."""
    spine = spline(((-130, -52, 15), (-60, -122, 19), (30, -128, 19), (130, -62, 15), (200, -16, 10), (280, -8, 5)), 5)
    for tone, shift in ((material.toward(GLOOM, 0.35), 16), (material, 0)):
        for x, y, _ in spine[4:15:2]:
            rib = limb((x, y, 10), (x - 22 + shift * 2, y * 0.62, 13), (x - 18 + shift * 2, y * 0.25, 10),
                       (x + shift, 2, 2))
            c.shape(rib, tone)
    for x, y, size in reversed(spine):
        with c.group(round(x), round(y), size / 17, x / 6 if x < 170 else 10):
            c.shape("M-5,-6L1,-27L7,-6Z", material, 2, 3, 0)
            c.shape(box(-11, -9, 22, 18, 6), material)
    c.put(skull, -186, 2, material=material)


def nest(c):
    footing(c, 100)
    shell = BONE.toward(TEAL.light, 0.3)
    for x, lean in ((-22, -14), (4, 3)):
        with c.group(x, -12, rotate=lean):
            with c.solid("M0,-44C20,-40 24,2 0,2C-24,2 -20,-40 0,-44Z", shell, shade=6):
                for _ in range(6):
                    c.fill(c.lump(c.roll(12), -c.roll(8, 38), 3, 2.4), TEAL.base)
    c.shape("M14,-30l7,6l5,-9l6,9l9,-6C44,-2 12,-2 14,-30Z", shell)
    c.shape("M-50,-20Q0,-8 52,-20Q50,4 0,4Q-48,4 -50,-20Z", STRAW, shade=7)
    for _ in range(22):
        c.line(f"M{c.roll(-54, 30)},{c.roll(-15, -2)}q12,5 24,{c.roll(7)}", c.dice.choice(STRAW), 1.8)
