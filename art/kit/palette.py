"""The game's whole palette. A material is three tones, lit from the upper left."""

from typing import NamedTuple


def mix(a, b, amount):
    """The colour `amount` (0 to 1) of the way from a to b."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in channels)


class Material(NamedTuple):
    light: str
    base: str
    shade: str

    def toward(self, colour, amount):
        """The same material seen through haze or in shadow."""
        return Material(*(mix(tone, colour, amount) for tone in self))


INK = "#2b1a14"
WHITE = "#ffffff"
HAZE = "#cfe4e6"

WOOD = Material("#c98d52", "#a4683a", "#7a4728")
DARK_WOOD = Material("#7d5234", "#5d3a25", "#43281b")
BONE = Material("#fffaea", "#f1e2bd", "#cdb588")
BRASS = Material("#ffe58a", "#eeb53a", "#b97a1e")
STEEL = Material("#cfdae0", "#93a3b0", "#5f6d7e")
IRON = Material("#6c7684", "#49505e", "#31353f")
STONE = Material("#c4bcae", "#9d958a", "#736c68")
SAND = Material("#f3d9a0", "#dfb877", "#b98d55")
KHAKI = Material("#e3cf94", "#c4a968", "#957b45")
LEATHER = Material("#b7733f", "#8d4f2b", "#63341e")
SKIN = Material("#ffd9ae", "#f2b480", "#cf8558")
RED = Material("#f47a5c", "#d6412f", "#9a2723")
ORANGE = Material("#ffc163", "#f58e2b", "#c25d1a")
BLUE = Material("#86c9ee", "#4596d1", "#2c62a0")
TEAL = Material("#7fd0bd", "#3f9f94", "#2a6d6e")
GREEN = Material("#a5d45e", "#62a53c", "#3a7133")
PLUM = Material("#a986bd", "#775591", "#503868")
