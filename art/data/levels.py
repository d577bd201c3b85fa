"""data/level.json: how many dinosaurs come in a wave on each of the first fifty levels."""

import json

from kit.catalogue import job

LAST_LEVEL = 50  # the game has its own rule for later levels, starting at a wave size of 9

# First level -> wave size from that level on. A wave of size N brings N - 1 dinosaurs, so 2 is the least.
# Level 1 sends them one at a time, so that a newcomer with the pistol can learn to turn and shoot.
# The later steps avoid levels 4, 6, 11 and 30, where the game itself quickens the waves or adds a new kind.
WAVE_SIZES = {1: 2, 2: 3, 8: 4, 17: 5, 26: 6, 36: 7, 46: 8}


def wave_size(level):
    return WAVE_SIZES[max(first for first in WAVE_SIZES if first <= level)]


@job("data/level.json")
def write_levels(root):
    rows = [json.dumps({"levelID": level, "oneWaveDinoNum": wave_size(level)}) for level in range(1, LAST_LEVEL + 1)]
    (root / "data").mkdir(parents=True, exist_ok=True)
    (root / "data/level.json").write_text("[\n  " + ",\n  ".join(rows) + "\n]\n")
