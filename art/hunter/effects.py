"""What goes with the hunter: his shadow, the muzzle flash, spent cases and the sweep of a swing."""

from hunter.poses import FLASH_WIDTH
from kit.catalogue import frame
from kit.drawing import Drawing, box, ellipse
from kit.palette import BLUE, BRASS, INK, ORANGE, RED, WHITE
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
    inner = 150 - 62 * strength
    paint = d.gradient((0, BLUE.light, 0), (0.55, BLUE.light, 0.6), (0.9, WHITE, 1), to=(1, 0))
    with d.group(opacity=0.35 + 0.6 * strength):
        d.fill(f"M-80,-105C60,-140 170,-20 70,92C{inner - 50},0 {inner - 70},-90 -80,-105Z", paint)
        d.fill("M-30,-111C80,-112 160,-10 70,92C135,-10 70,-100 -30,-111Z", WHITE)
        d.line("M-10,-80Q50,-62 62,-6M20,-44Q44,-14 42,30M78,-98Q120,-62 126,-14", WHITE, 2.5, 0.8)
    return d
