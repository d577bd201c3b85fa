"""Cuts a painted strip into tiles and saves it as a map for Tiled."""

import xml.etree.ElementTree as xml
from typing import NamedTuple

import numpy
from PIL import Image

from places.canvas import MAP_HEIGHT

TILE = 64
CELL = TILE + 2  # a tile with a one-pixel rim of its neighbours, so that filtering shows no seams
COLUMNS = 31  # as many cells as fit in 2048 pixels


class Marker(NamedTuple):
    """A rectangle object, in the game's coordinates: y is its lower edge and runs up."""

    group: str
    name: str
    x: float
    y: float
    width: float
    height: float
    properties: dict = {}


def flatten(air, planes):
    """Lays (canvas, depth) planes over each other, the farthest first; at depth 1 only the air's colour is left."""
    strip = Image.new("RGBA", (planes[0][0].width, MAP_HEIGHT))
    for canvas, depth in planes:
        image = canvas.render()
        veiled = Image.blend(image, Image.new("RGBA", image.size, air), depth)
        veiled.putalpha(image.getchannel("A"))
        strip.alpha_composite(veiled)
    return strip


def _reduce(strip):
    """The strip in 256 colours, which is a quarter of the bytes: (palette indices, RGBA palette)."""
    reduced = strip.quantize(256, Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)
    palette = numpy.array(reduced.getpalette("RGBA"), numpy.uint8).reshape(-1, 4)
    palette[palette[:, 3] > 247, 3] = 255
    return numpy.asarray(reduced), palette


def _cut(pixels, palette):
    """The distinct cells, and rows of tile numbers that count them from 1; 0 is an empty tile."""
    rimmed, numbers, cells, rows = numpy.pad(pixels, 1, "edge"), {}, [], []
    for top in range(0, pixels.shape[0], TILE):
        rows.append([])
        for left in range(0, pixels.shape[1], TILE):
            cell = rimmed[top : top + CELL, left : left + CELL]
            if palette[cell, 3].any() and cell.tobytes() not in numbers:
                cells.append(cell)
                numbers[cell.tobytes()] = len(cells)
            rows[-1].append(numbers.get(cell.tobytes(), 0))
    return cells, rows


def _add(parent, tag, **attributes):
    return xml.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def _add_tileset(document, cells, palette, first, path):
    rows = -(-len(cells) // COLUMNS)
    sheet = numpy.zeros((rows * CELL, COLUMNS * CELL), numpy.uint8)
    for i, cell in enumerate(cells):
        top, left = (n * CELL for n in divmod(i, COLUMNS))
        sheet[top : top + CELL, left : left + CELL] = cell
    image = Image.fromarray(sheet)
    image.putpalette(palette.tobytes(), "RGBA")
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
    tileset = _add(
        document, "tileset", firstgid=first, name=path.stem, tilewidth=TILE, tileheight=TILE,
        spacing=2, margin=1, tilecount=rows * COLUMNS, columns=COLUMNS,
    )
    _add(tileset, "image", source=f"{path.parent.name}/{path.name}", width=image.width, height=image.height)


def _add_markers(document, markers):
    groups = {}
    for number, marker in enumerate(markers, 1):
        if marker.group not in groups:
            groups[marker.group] = _add(document, "objectgroup", id=len(groups) + 2, name=marker.group)
        element = _add(
            groups[marker.group], "object", id=number, name=marker.name,
            x=marker.x, y=MAP_HEIGHT - marker.y - marker.height, width=marker.width, height=marker.height,
        )
        if marker.properties:
            properties = _add(element, "properties")
            for name, value in marker.properties.items():
                _add(properties, "property", name=name, value=value)
    document.set("nextlayerid", str(len(groups) + 2))
    document.set("nextobjectid", str(len(markers) + 1))


def save_map(path, strip, markers=()):
    """Writes the map, and its tilesets in the folder "tiles" beside it."""
    pixels, palette = _reduce(strip)
    cells, rows = _cut(pixels, palette)
    size = {"width": str(len(rows[0])), "height": str(len(rows))}
    document = xml.Element(
        "map", version="1.8", orientation="orthogonal", renderorder="right-down", **size,
        tilewidth=str(TILE), tileheight=str(TILE), infinite="0",
    )
    for page, start in enumerate(range(0, len(cells), COLUMNS**2)):
        picture = path.parent / "tiles" / f"{path.stem}_{'abc'[page]}.png"
        _add_tileset(document, cells[start : start + COLUMNS**2], palette, start + 1, picture)
    data = _add(_add(document, "layer", id=1, name="scenery", **size), "data", encoding="csv")
    data.text = "\n" + ",\n".join(",".join(map(str, row)) for row in rows) + "\n"
    _add_markers(document, markers)
    xml.indent(document, " ")
    path.write_bytes(xml.tostring(document, "UTF-8", xml_declaration=True) + b"\n")
