"""What the builder makes. The drawing modules enter their work here as they are imported."""

import tomllib
from pathlib import Path

with open(Path(__file__).parent.parent / "captions.toml", "rb") as table:
    CAPTIONS = tomllib.load(table)

FRAMES = {}  # frame name -> function returning a Drawing or an image
PICTURES = {}  # path under the asset root -> the same
JOBS = {}  # name -> function that writes files under the asset root it is given


def _enter(table, name):
    def decorator(function):
        if name in table:
            raise ValueError(f"{name} is made twice")
        table[name] = function
        return function

    return decorator


def frame(name):
    """Enters a sprite-sheet frame; sheets.py says which sheets carry it."""
    return _enter(FRAMES, name)


def picture(path):
    """Enters a picture that is a file of its own."""
    return _enter(PICTURES, path)


def job(name):
    """Enters anything else: a skeleton, a map, a sound, a data file."""
    return _enter(JOBS, name)
