"""The synthesiser's building blocks. A signal is a numpy array of samples; times are seconds, pitches hertz."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(signal):
    """The signal scaled to a peak of 1, so that layers can be mixed by plain proportions."""
    return signal / np.abs(signal).max()


# Envelopes


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def gate(seconds, attack, release):
    """Rises, holds and falls to nothing, with rounded corners."""
    t = clock(seconds)
    return np.sin(np.pi / 2 * np.clip(t / attack, 0, 1) * np.clip((seconds - t) / release, 0, 1)) ** 2


def decay(seconds, attack=0.001):
    """A struck envelope that has died away when the time is up."""
    return np.exp(-5 * clock(seconds) / seconds) * gate(seconds, attack, seconds / 5)


def drop(seconds, start, end, lag):
    """Falls from start towards end, most of the way within lag."""
    return end + (start - end) * np.exp(-clock(seconds) / lag)


def wander(seconds, speed, seed):
    """Drifts between -1 and 1, turning about `speed` times a second."""
    return curve(seconds, *np.random.default_rng(seed).uniform(-1, 1, int(seconds * speed) + 2))


# Sources. A pitch is an array with a value for every sample.


def noise(seconds, seed):
    return np.random.default_rng(seed).uniform(-1, 1, samples(seconds))


def sine(pitch):
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE)


def saw(pitch, phase=0.5):
    """A sawtooth whose jump is rounded off over two samples, which keeps aliasing out of high notes."""
    step = pitch / RATE
    turn = (phase + np.cumsum(step)) % 1
    after, before = np.clip(1 - turn / step, 0, 1), np.clip(1 - (1 - turn) / step, 0, 1)
    return 2 * turn - 1 + after**2 - before**2


def ring(pitch, seconds, modes):
    """A struck object. Each mode is (pitch ratio, strength, share of the time that it rings)."""
    partials = [
        (0, strength * np.sin(2 * np.pi * pitch * ratio * clock(seconds * share)) * decay(seconds * share))
        for ratio, strength, share in modes
        if pitch * ratio < RATE / 2
    ]
    return unit(layer(*partials))


def thump(start, end, seconds):
    """A falling sine: the weight of a drum, a shot or a blow."""
    return sine(drop(seconds, start, end, seconds / 8)) * decay(seconds)


def burst(low, high, seconds, seed, attack=0.001):
    """A puff of noise between two pitches."""
    return unit(band(noise(seconds, seed), low, high) * decay(seconds, attack))


# Filters


def _fft_size(length):
    return 1 << length.bit_length()


def _filter(signal, response):
    size = _fft_size(len(signal) + samples(0.05))
    return np.fft.irfft(np.fft.rfft(signal, size) * response(1j * np.fft.rfftfreq(size, 1 / RATE)))[: len(signal)]


def _two_pole(s):
    return 1 / (1 + 1.414 * s + s * s)


def lowpass(signal, cutoff):
    return _filter(signal, lambda s: _two_pole(s / cutoff))


def highpass(signal, cutoff):
    return _filter(signal, lambda s: (s / cutoff) ** 2 * _two_pole(s / cutoff))


def band(signal, low, high):
    return lowpass(highpass(signal, low), high)


def resonate(signal, centre, sharpness):
    """A band-pass filter whose centre may move."""
    warps = np.tan(np.pi * np.broadcast_to(centre, len(signal)) / RATE)
    out, speed, position = [], 0.0, 0.0
    for sample, warp in zip(signal.tolist(), warps.tolist()):
        passed = (speed + warp * (sample - position)) / (1 + warp * (warp + 1 / sharpness))
        speed = 2 * passed - speed
        position += 2 * warp * passed
        out.append(passed)
    return np.array(out) / sharpness


def brighten(signal, dull, bright, amount):
    """Opens a low-pass filter from one cutoff to the other as amount goes from 0 to 1."""
    return lowpass(signal, dull) * (1 - amount) + lowpass(signal, bright) * amount


def drive(signal, amount):
    return unit(np.tanh(amount * unit(signal)))


# Voices

VOWELS = {"a": (760, 1180, 2550), "e": (560, 1700, 2500), "o": (480, 830, 2450), "u": (330, 740, 2300)}


def voice(seconds, pitches, vowels, size=1.0, rasp=0.2, breath=0.15, seed=0):
    """A throat that glides through the pitches and vowels. Size is 1 for a man; rasp, 0 to 1, makes it growl."""
    pitch = curve(seconds, *pitches) * (1 + (0.015 + 0.055 * rasp) * wander(seconds, 110, seed))
    flutter = sine(32 + 9 * wander(seconds, 9, seed + 1))
    cords = (saw(pitch) + 0.7 * rasp * saw(pitch / 2)) * (1 + 0.6 * rasp * flutter)
    source = cords + 3 * breath * noise(seconds, seed + 2) * (1 + 0.5 * cords)
    formants = zip(*(VOWELS[vowel] for vowel in vowels))
    mouth = sum(
        strength * resonate(source, curve(seconds, *path) / size, sharpness)
        for path, strength, sharpness in zip(formants, (1, -0.9, 0.45), (5, 7, 9))
    )
    return unit(mouth + 0.15 * lowpass(cords, 320 / size))


# Mixing


def layer(*layers):
    """Sums (start time, signal) pairs."""
    mix = np.zeros(max(samples(start) + len(signal) for start, signal in layers))
    for start, signal in layers:
        mix[samples(start) : samples(start) + len(signal)] += signal
    return mix


def echoes(signal, seconds, seed=0):
    """The reverberation alone, as strong as the signal; its highs die first."""
    room = layer(
        (0.015, band(noise(seconds, seed), 180, 1800) * decay(seconds, 0.01)),
        (0.015, 0.4 * band(noise(seconds / 2, seed + 100), 1800, 6000) * decay(seconds / 2, 0.01)),
    )
    length = len(signal) + len(room)
    size = _fft_size(length)
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length]
    return wet * np.sqrt(np.sum(signal**2) / np.sum(wet**2))


def reverb(signal, seconds, amount):
    return layer((0, signal), (0, amount * echoes(signal, seconds)))


def loudness(signal, window):
    """The RMS of the loudest stretch of `window` seconds, with the bass discounted as the ear does."""
    heard = _filter(signal, lambda s: s / (s + 120) * (1 + s / 1500) / (1 + s / 2200))
    span = samples(window)
    energy = np.cumsum(np.pad(heard, span) ** 2)
    return np.sqrt((energy[span:] - energy[:-span]).max() / span)


def limit(signal, ceiling):
    """Leaves the signal alone up to 60% of the ceiling and bends the peaks in under it."""
    knee = 0.6 * ceiling
    over = signal - np.clip(signal, -knee, knee)
    return signal - over + (ceiling - knee) * np.tanh(over / (ceiling - knee))
