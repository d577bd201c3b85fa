"""Writes signals as MP3 files."""

import subprocess
import tempfile
import wave

from sound.synth import RATE


def save_mp3(signal, path, kilobits):
    """Takes one channel, or two as columns.

    The encoder notes its padding in the file's first frame, by which the player starts effects at once and joins
    loops without a gap. That note needs a file to seek in and a frame of 64 kilobits or more.
    """
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as recording:
            recording.setnchannels(signal.ndim)
            recording.setsampwidth(2)
            recording.setframerate(RATE)
            recording.writeframes((signal * 32767).round().astype("<i2").tobytes())
        options = ["--quiet", "--noreplaygain", "-b", str(kilobits), "--resample", str(RATE / 1000)]
        subprocess.run(["lame", *options, source.name, path], check=True)
