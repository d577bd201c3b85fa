"""Reads scores and mixes them into seamless stereo loops.

Time is counted in steps, sixteen to the bar. A section has one chord per bar and, for each player, a line made by
tune(), figure() or beat(). A line is a function from the chords to (step, length, note, strength) tuples.
"""

import functools
import re
from typing import Callable, NamedTuple

import numpy as np

from sound.synth import echoes, gain, limit, loudness, samples

BAR = 16
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
STROKES = {"X": 1, "x": 0.65, "o": 0.35}
TAIL = 2  # seconds that a note may ring past the end
LEVEL = gain(-18.5)  # RMS of every finished loop, under the effects (see effects.py)
PEAK = gain(-3)  # so that a loud effect over the loudest beat does not clip


class Player(NamedTuple):
    instrument: Callable
    level: float  # decibels against the lead, at the loudest
    pan: float = 0  # -1 left to 1 right
    reverb: float = 0.2


def _pitch_class(name):
    return LETTERS[name[0]] + name.count("#") - name.count("b")


def _note(name):
    """Semitones above C0."""
    return _pitch_class(name) + 12 * int(name[-1])


def _accent(step):
    return 0.85 if step % 4 else 1


def tune(text, octave=0, strength=1):
    """A melody of "note:steps" words with "|" between the bars; "r" is a rest."""

    def line(chords):
        for index, (bar, _) in enumerate(zip(text.split("|"), chords, strict=True)):
            step = 0
            for name, length in (word.split(":") for word in bar.split()):
                if name != "r":
                    yield index * BAR + step, int(length), _note(name) + 12 * octave, strength * _accent(step)
                step += int(length)
            if step != BAR:
                raise ValueError(f"the bar '{bar.strip()}' has {step} steps")

    return line


def figure(pattern, lowest, strength=1):
    """An accompaniment, a character per step, that follows the chords from the note `lowest` up.

    1, 3, 5 and 8 are the chord's root, third, fifth and octave, and C is all of it; "-" holds and "." rests.
    """
    floor = _note(lowest)

    def line(chords):
        for index, chord in enumerate(chords):
            root = floor + (_pitch_class(chord) - floor) % 12
            tones = {"1": [root], "3": [root + (3 if chord.endswith("m") else 4)], "5": [root + 7], "8": [root + 12]}
            tones["C"] = [floor + (tones[degree][0] - floor) % 12 for degree in "135"]
            for match in re.finditer(r"[1358C]-*", pattern):
                for note in tones[match[0][0]]:
                    yield index * BAR + match.start(), len(match[0]), note, strength * _accent(match.start())

    return line


def beat(pattern="", first=None, last=None):
    """A bar of drumming, a character per step: X hard, x medium, o soft. The first and last bars may differ."""

    def line(chords):
        for index in range(len(chords)):
            bar = {0: first, len(chords) - 1: last}.get(index) or pattern
            yield from ((index * BAR + step, 0, None, STROKES[hit]) for step, hit in enumerate(bar) if hit != ".")

    return line


def section(chords, **lines):
    return chords.split(), lines


@functools.cache
def _sound(instrument, note, seconds):
    return instrument() if note is None else instrument(440 * 2 ** ((note - _note("A4")) / 12), seconds)


def _track(name, player, sections, step_time, length):
    """All that one player plays, at that player's level."""
    track = np.zeros(length + samples(TAIL))
    touch = np.random.default_rng(list(name.encode()))
    origin = 0
    for chords, lines in sections:
        for step, steps, note, strength in lines[name](chords) if name in lines else ():
            sound = _sound(player.instrument, note, steps * step_time)
            start = samples((origin + step) * step_time)
            track[start : start + len(sound)] += sound * strength * touch.uniform(0.9, 1)
        origin += len(chords) * BAR
    return track * gain(player.level) / loudness(track, 0.4)


def _wrap(signal, length):
    """Lays whatever rings past the end over the beginning."""
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def perform(tempo, band, sections):
    step_time = 60 / tempo / 4
    length = samples(sum(len(chords) for chords, _ in sections) * BAR * step_time)
    mix, send = np.zeros((length, 2)), np.zeros(length)
    for name, player in band.items():
        track = _wrap(_track(name, player, sections, step_time, length), length)
        mix += np.outer(track, np.sqrt([1 - player.pan, 1 + player.pan]))
        send += track * player.reverb
    mix += np.column_stack([_wrap(echoes(send, 1.5, seed=side), length) for side in (1, 2)])
    return limit(mix * LEVEL / np.sqrt(np.mean(mix**2)), PEAK)
