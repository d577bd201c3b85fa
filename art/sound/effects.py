"""The sound effects, each layered from a transient, a body and a tail."""

import numpy as np

from kit.catalogue import job
from sound.mp3 import save_mp3
from sound.synth import (
    RATE, band, burst, curve, drive, gain, gate, highpass, layer, limit, loudness, lowpass, noise, resonate,
    reverb, ring, thump, unit, voice, wander,
)

# The game plays the music at 0.4, which puts its loudest beats near -12 dB. The shots, the bites and
# the roars peak 6 to 10 dB above those, up to this ceiling, so that with the music they still fit
# under full scale; the buttons' clicks stay below them. The speaker limits whatever piles up beyond.
CEILING = gain(-3)

# Modes of struck things: pitch ratio, strength, share of the ringing time.
STEEL = [(1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.6, 0.6), (2.83, 0.4, 0.45), (3.91, 0.25, 0.3)]
WOOD = [(1, 1, 1), (1.72, 0.7, 0.7), (2.61, 0.55, 0.5), (4.3, 0.35, 0.3)]
COIN = [(1, 1, 1), (2, 0.3, 0.6), (2.76, 0.3, 0.4), (5.4, 0.12, 0.2)]


def effect(name, level):
    """Enters an effect whose loudest tenth of a second is `level` decibels, before it is held under the ceiling."""
    path = f"sfx/effects/{name}.mp3"

    def enter(design):
        job(path)(lambda root: save_mp3(master(design(), level), root / path, kilobits=96))
        return design

    return enter


def master(signal, level):
    signal = highpass(signal, 35)
    signal = limit(signal * gain(level) / loudness(signal, 0.1), CEILING)
    signal = signal[: np.flatnonzero(np.abs(signal) > gain(-58))[-1]]
    return signal * gate(len(signal) / RATE, 0.0002, 0.01)


def clack(pitch, seconds, seed):
    """Two steel parts meeting."""
    return unit(layer((0, burst(pitch, 9000, 0.02, seed)), (0, 0.6 * ring(pitch, seconds, STEEL))))


def knock(pitch, seconds, seed):
    """A blow on wood."""
    return unit(layer((0, 0.7 * burst(pitch, pitch * 8, seconds / 3, seed)), (0, ring(pitch, seconds, WOOD))))


def whoosh(seconds, centres, swell, seed):
    """Rushing air, or a sliding part, whose pitch and strength follow the given curves."""
    air = resonate(noise(seconds, seed), curve(seconds, *centres), 3.5)
    return unit(lowpass(air, 6000) * curve(seconds, *swell) * gate(seconds, 0.003, 0.02))


# Guns. The automatic ones repeat every 0.13 s, so their bodies are over by then.


@effect("shouqiang", level=-14.5)
def pistol():
    """A dry, bright crack."""
    shot = layer(
        (0, burst(1800, 9000, 0.025, 1)),
        (0, burst(550, 2800, 0.15, 2)),
        (0, 0.6 * thump(480, 150, 0.1)),
    )
    return reverb(layer((0, drive(shot, 3)), (0.07, 0.13 * clack(2300, 0.05, 3))), 0.45, 0.28)


@effect("penzi", level=-12.5)
def shotgun():
    """A wide boom that rolls away, then the pump."""
    shot = layer(
        (0, burst(900, 8000, 0.09, 4)),
        (0, 1.2 * burst(180, 1700, 0.36, 5)),
        (0, 0.7 * burst(60, 380, 0.55, 6)),
        (0, 0.8 * thump(210, 55, 0.3)),
    )
    pump = layer(
        (0, 0.35 * whoosh(0.05, (1200, 2200), (1, 0.6), 7)),
        (0.03, 0.8 * clack(950, 0.06, 8)),
        (0.12, clack(1300, 0.07, 9)),
    )
    return reverb(layer((0, drive(shot, 3.5)), (0.24, 0.36 * pump)), 0.8, 0.3)


@effect("chongfengqiang", level=-15.5)
def submachine_gun():
    """A light, tinny snap."""
    shot = layer(
        (0, burst(3000, 10000, 0.02, 10)),
        (0, burst(1300, 5000, 0.075, 11)),
        (0, 0.55 * thump(900, 260, 0.06)),
        (0, 0.25 * ring(1250, 0.08, STEEL)),
    )
    return reverb(layer((0, drive(shot, 2.5)), (0.045, 0.16 * clack(3100, 0.035, 12))), 0.2, 0.2)


@effect("jiguanqiang", level=-13.5)
def machine_gun():
    """A deep hammer blow with a rattle of belt links."""
    shot = layer(
        (0, 0.7 * burst(1200, 6000, 0.025, 13)),
        (0, 1.2 * burst(220, 1300, 0.14, 14)),
        (0, 0.6 * thump(260, 75, 0.14)),
        (0, 0.35 * ring(410, 0.12, STEEL)),
    )
    links = layer((0, clack(1500, 0.04, 15)), (0.022, 0.6 * clack(1900, 0.04, 16)))
    return reverb(layer((0, drive(shot, 4)), (0.065, 0.16 * links)), 0.3, 0.2)


@effect("nobullet", level=-27.5)
def empty_gun():
    """The hammer falls on nothing, and the trigger springs back."""
    return layer((0, clack(1700, 0.06, 17)), (0, 0.5 * knock(620, 0.05, 18)), (0.09, 0.55 * clack(2500, 0.04, 19)))


@effect("switchgun", level=-26)
def switch_gun():
    """The bolt is drawn back and slams home."""
    action = layer(
        (0, 0.7 * clack(1400, 0.06, 20)),
        (0.01, 0.35 * whoosh(0.11, (1300, 3200), (0.6, 1, 0.5), 21)),
        (0.16, clack(1050, 0.12, 22)),
        (0.16, 0.6 * thump(340, 170, 0.07)),
    )
    return reverb(action, 0.2, 0.15)


# The hook


@effect("coldsteel_swap", level=-19)
def hook_swing():
    air = whoosh(0.3, (450, 800, 1900, 900, 400), (0.25, 0.55, 1, 0.4, 0), 23)
    return layer((0, air), (0.1, 0.05 * ring(2600, 0.25, STEEL)))


@effect("jinzhanwuqi", level=-22)
def hook_drawn():
    """Steel scrapes out of the belt and sings."""
    scrape = whoosh(0.16, (2200, 3200, 5200), (0.6, 1, 0.5), 24)
    return reverb(layer((0, scrape), (0.1, 0.8 * ring(1850, 0.6, STEEL))), 0.4, 0.2)


@effect("dino_hit_by_cold_steel", level=-17)
def hook_hit():
    """A slice, a meaty thud and a wet tear."""
    tear = whoosh(0.2, (2400, 900, 450), (1, 0.5, 0), 25) * (0.6 + 0.4 * wander(0.2, 160, 26))
    blow = layer(
        (0, 0.7 * burst(2000, 8000, 0.04, 27)),
        (0, 0.55 * thump(280, 90, 0.17)),
        (0, 0.8 * burst(200, 1100, 0.11, 28)),
        (0.02, 0.6 * tear),
        (0, 0.12 * ring(2100, 0.25, STEEL)),
    )
    return reverb(drive(blow, 2), 0.25, 0.15)


# The hunter


@effect("rolehurt", level=-11)
def hunter_hurt():
    """Teeth snap and he grunts."""
    grunt = voice(0.26, (165, 205, 175, 135, 100), "aaou", rasp=0.2, seed=30) * gate(0.26, 0.012, 0.17)
    return reverb(layer((0, 0.5 * knock(330, 0.06, 29)), (0.01, drive(grunt, 1.6))), 0.25, 0.12)


@effect("roledie", level=-12)
def hunter_dies():
    """A long falling cry, then he and his gun hit the road."""
    cry = voice(0.9, (210, 310, 300, 275, 240, 195, 145, 95), "eaaaaou", rasp=0.14, seed=33) * gate(0.9, 0.015, 0.45)
    fall = layer((0, thump(150, 55, 0.25)), (0, 0.6 * burst(120, 900, 0.2, 36)), (0.09, 0.3 * clack(1100, 0.1, 37)))
    return reverb(layer((0, drive(cry, 1.8)), (0.82, 0.8 * fall)), 0.7, 0.22)


# Dinosaurs. One enters about every second, so the roars are short and dark, and peak a little under the guns.


def roar(seconds, pitches, vowels, size, rasp, seed):
    """Two throats a little out of tune with each other, over a rumble in the chest."""
    throat = voice(seconds, pitches, vowels, size, rasp, breath=0.12, seed=seed)
    overtone = voice(seconds, np.multiply(pitches, 1.48), vowels, size * 0.8, rasp, breath=0.2, seed=seed + 3)
    chest = unit(band(noise(seconds, seed + 6), 70, 450 / size))
    body = drive(throat + 0.35 * overtone + 0.2 * chest, 2.2)
    return lowpass(body, 5000 / size) * gate(seconds, 0.025, seconds * 0.55)


@effect("dino_show1", level=-12)
def snarl():
    return reverb(roar(0.6, (105, 165, 175, 140, 90), "oaaou", size=1.3, rasp=0.8, seed=40), 0.5, 0.25)


@effect("dino_show2", level=-11)
def screech():
    yelp = roar(0.13, (330, 520, 440), "ea", size=0.95, rasp=0.3, seed=50)
    call = roar(0.42, (380, 640, 600, 490, 310), "eeao", size=0.9, rasp=0.4, seed=60)
    return reverb(lowpass(layer((0, 0.7 * yelp), (0.13, call)), 3500), 0.5, 0.25)


@effect("dino_show3", level=-13)
def bellow():
    body = roar(1.1, (58, 92, 104, 98, 80, 50), "oaaaou", size=1.8, rasp=1, seed=70)
    trumpet = roar(0.85, (170, 250, 262, 235, 160), "oaao", size=1.25, rasp=0.35, seed=80)
    return reverb(layer((0, 0.6 * thump(110, 45, 0.3)), (0, body), (0.08, 0.4 * trumpet)), 0.9, 0.3)


@effect("dinodead", level=-14)
def dinosaur_dies():
    """A yelp that sinks to a groan, and a heavy fall."""
    groan = roar(0.58, (340, 290, 190, 120, 65), "eaouu", size=1.25, rasp=0.4, seed=90)
    fall = layer((0, thump(130, 48, 0.3)), (0, 0.6 * burst(100, 700, 0.28, 97)))
    return reverb(layer((0, groan), (0.47, fall)), 0.45, 0.2)


# Doors and menus


def creak(seconds, rates, seed):
    """A dry hinge sticks and slips `rates` times a second, and each slip rings the boards."""
    turns = np.cumsum(curve(seconds, *rates) * (1 + 0.12 * wander(seconds, 35, seed))) / RATE
    slips = np.diff(np.floor(turns), prepend=0) * (0.7 + 0.3 * wander(seconds, 25, seed + 1))
    boards = sum(resonate(slips, curve(seconds, pitch, pitch * 1.15), 16) for pitch in (480, 930, 1480, 2350))
    return unit(lowpass(boards, 4500)) * gate(seconds, 0.04, 0.15)


@effect("opendoor", level=-21)
def door_opens():
    door = layer(
        (0, 0.6 * clack(900, 0.07, 100)),
        (0.04, 0.6 * knock(240, 0.1, 101)),
        (0.08, creak(0.62, (45, 90, 230, 310, 270, 390, 170), 102)),
    )
    return reverb(door, 0.4, 0.22)


@effect("closedoor", level=-20)
def door_closes():
    door = layer(
        (0, knock(215, 0.22, 104)),
        (0, 0.7 * burst(300, 1600, 0.12, 103)),
        (0, 0.45 * thump(140, 65, 0.2)),
        (0.05, 0.35 * clack(1150, 0.06, 105)),
        (0.1, 0.2 * knock(210, 0.1, 106)),
    )
    return reverb(drive(door, 1.5), 0.4, 0.25)


@effect("button_click", level=-25.5)
def button_click():
    """Two quick taps on a wood block, the second higher."""
    return layer((0, knock(587, 0.07, 107)), (0.035, 0.8 * knock(880, 0.1, 108)))


@effect("buy", level=-20)
def coins_paid():
    """Coins tumble on the counter and the last ones ring."""
    tumble = [(0.035 * i, 0.45 * clack(pitch, 0.09, 110 + i)) for i, pitch in enumerate((2900, 3500, 2600, 3900))]
    chime = [(0.1 + 0.07 * i, 0.7 * ring(pitch, 0.55, COIN)) for i, pitch in enumerate((1175, 1480, 1760))]
    return reverb(layer(*tumble, *chime), 0.5, 0.2)
