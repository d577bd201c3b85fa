"""The band. A pitched instrument takes a pitch and the note's length; a drum takes nothing."""

import numpy as np

from sound.synth import (
    band, brighten, burst, clock, curve, decay, drive, drop, gate, highpass, layer, lowpass, noise, ring, saw, sine,
    thump, unit,
)


def sung(pitch, seconds, scoop, vibrato):
    """A player's pitch: it slides up into the note, and starts to waver once the note is held."""
    t = clock(seconds)
    waver = vibrato * np.clip((t - 0.15) / 0.3, 0, 1) * np.sin(2 * np.pi * 5.4 * t)
    return pitch * (drop(seconds, 1 - scoop, 1, 0.02) + waver)


def pan_flute(pitch, seconds):
    seconds += 0.06
    line = sung(pitch, seconds, scoop=0.025, vibrato=0.007)
    pipe = sum(strength * sine(line * n) for n, strength in ((1, 1), (2, 0.12), (3, 0.22), (5, 0.04)))
    breath = unit(band(noise(seconds, round(pitch)), pitch, pitch * 3)) * drop(seconds, 0.9, 0.14, 0.035)
    return (pipe + breath) * gate(seconds, 0.022, 0.09) * drop(seconds, 1, 0.7, 0.25)


def horn(pitch, seconds):
    seconds += 0.04
    line = sung(pitch, seconds, scoop=0.03, vibrato=0.005)
    lips = saw(line) + 0.45 * saw(line * 1.004) + 0.35 * saw(line * 0.995)
    blare = gate(seconds, 0.045, 0.08) * drop(seconds, 1, 0.5, 0.18)
    return lowpass(brighten(lips, pitch * 2, pitch * 9, blare), 5000) * gate(seconds, 0.014, 0.07)


def reed(pitch, seconds):
    seconds += 0.03
    line = sung(pitch, seconds, scoop=0.05, vibrato=0.009)
    pulse = saw(line) - saw(line, phase=0.85)
    return lowpass(pulse, 2800) * gate(seconds, 0.01, 0.06) * drop(seconds, 1, 0.7, 0.15)


def marimba(pitch, _seconds):
    bar = ring(pitch, 0.6, [(1, 1, 1), (4, 0.4, 0.3), (9.9, 0.1, 0.1)])
    return layer((0, bar), (0, 0.15 * burst(600, 3000, 0.015, 1)))


def strings(pitch, seconds):
    seconds += 0.2
    line = sung(pitch, seconds, scoop=0, vibrato=0.003)
    desks = sum(saw(line * detune, phase=pitch * detune % 1) for detune in (0.994, 0.999, 1.003, 1.007))
    return band(desks, 160, 2200) * gate(seconds, 0.14, 0.28)


def guitar(pitch, seconds):
    """An overdriven root and fifth; short notes are palm-muted."""
    cutoff = 1700 if seconds < 0.15 else 3200
    seconds += 0.02
    line = sung(pitch, seconds, scoop=-0.008, vibrato=0)
    chord = (saw(line) + saw(line * 1.498, 0.2) + 0.6 * saw(line * 2.004, 0.8)) * drop(seconds, 1, 0.3, 0.1)
    return lowpass(band(drive(lowpass(chord, 2000), 7), 140, cutoff), 4500) * gate(seconds, 0.003, 0.04)


def bass(pitch, seconds):
    """Plucked, with enough overtones to be heard on a phone."""
    line = sung(pitch, seconds, scoop=0, vibrato=0)
    string = brighten(saw(line), 380, 1500, drop(seconds, 1, 0.1, 0.07)) + 0.45 * sine(line)
    return drive(string, 1.5) * drop(seconds, 1, 0.55, 0.2) * gate(seconds, 0.004, 0.03)


def kick():
    return drive(layer((0, thump(170, 52, 0.22)), (0, 0.25 * burst(1200, 5000, 0.015, 2))), 1.8)


def snare():
    return drive(layer((0, burst(1100, 8000, 0.2, 3)), (0, 0.8 * thump(290, 185, 0.11))), 1.6)


def _hand_drum(pitch, seconds, slap):
    skin = ring(pitch, seconds, [(1.59, 1, 0.5), (2.14, 0.6, 0.35), (2.65, 0.4, 0.2)])
    hand = burst(400, 3500, 0.03, round(pitch))
    return layer((0, thump(pitch * 1.35, pitch, seconds)), (0, 0.35 * skin), (0, slap * hand))


def war_drum():
    return drive(_hand_drum(73, 0.45, slap=0.7), 1.8)


def tom():
    return drive(_hand_drum(123, 0.3, slap=0.4), 1.4)


def low_conga():
    return _hand_drum(196, 0.22, slap=0.3)


def high_conga():
    return _hand_drum(294, 0.15, slap=0.55)


def shaker():
    return burst(4500, 10000, 0.08, 4, attack=0.012)


def hi_hat():
    return layer((0, burst(7000, 13000, 0.06, 5)), (0, 0.2 * ring(5400, 0.05, [(1, 1, 1), (1.41, 1, 1), (1.8, 1, 1)])))


def cymbal():
    modes = [(ratio, 1, 1) for ratio in np.random.default_rng(6).uniform(1, 4, 40)]
    return layer((0, burst(3500, 11000, 1.8, 7)), (0, 0.5 * highpass(ring(2600, 1.6, modes), 3000)))


def bird():
    """Three whistles from somewhere in the canopy."""
    calls = [sine(top * curve(0.16, 0.7, 1, 0.9, 0.6)) * decay(0.16, 0.04) for top in (2900, 2700, 2400)]
    return layer(*zip((0, 0.15, 0.3), calls))
