"""What goes with the hunter: his shadow, the muzzle flash, spent cases and the sweep of a swing."""

from hunter.poses import FLASH_WIDTH
from kit.catalogue import frame
from kit.drawing import Drawing, box, ellipse
from kit.palette import BONE, BRASS, INK, ORANGE, RED, WHITE
from props.loot import cartridge


@frame("shadow.png")
def shadow():
    d = Drawing(130, 30)
    d.fill(ellipse(65, 15, 65, 15), d.gradient((0, INK, 0.45), (0.65, INK, 0.36), (1, INK, 0), radial=True))
    return d


@frame("gun_effect.png")
def muzzle_flash():
    """The muzzle is at the middle of its left edge."""
    d = Drawing(FLASH_WIDTH, 60, origin=(0, 30))
    flame = (
        "M1,0Q7,-8 10,-23L18,-13L34,-27L33,-13L55,-17L47,-7L70,0"
        "L47,7L54,18L33,13L32,27L18,13L9,22Q7,8 1,0Z"
    )
    d.fill(flame, ORANGE.base)
    d.line(flame, RED.base, 1.8)
    for scale, colour in ((0.76, BRASS.light), (0.48, WHITE)):
        with d.group(1, 0, scale):
            d.fill(flame, colour)
    return d


@frame("penzi_shell.png")
def shotgun_case():
    d = Drawing(44, 26, origin=(22, 13))
    d.place(cartridge(1), scale=0.47, rotate=90)
    return d


@frame("other_shell.png")
def brass_case():
    d = Drawing(34, 20, origin=(17, 10))
    d.shape(box(-12, -6, 26, 12, 1), BRASS, light=3)
    d.shape(box(-15, -8, 6, 16, 2), BRASS, outline=2.6)
    d.fill(ellipse(13, 0, 2.5, 5), INK)
    return d


def sweep(strength):
    """The crescent of air that a swing throws forward, fainter as `strength` falls from 1."""
    d = Drawing(260, 260, origin=(110, 130))
    belly = 150 - 75 * strength
    paint = d.gradient((0, BONE.light, 0), (0.5, BRASS.light, 0.55), (0.9, WHITE, 1), to=(1, 0))
    with d.group(opacity=0.45 + 0.55 * strength):
        d.fill(f"M-80,-100C90,-150 175,10 40,94C{belly + 20},10 {belly - 20},-100 -80,-100Z", paint)
        d.fill("M-30,-108C110,-112 158,20 40,94C142,14 96,-102 -30,-108Z", WHITE)
        d.line("M0,-72Q56,-48 56,14M10,-42Q38,-18 34,24M84,-86Q122,-48 120,4", WHITE, 2.5, 0.8)
    return d
