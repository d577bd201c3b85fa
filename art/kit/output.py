"""Writes pictures and sprite sheets in the forms that the engine reads."""

import plistlib

from PIL import Image

from kit.drawing import Drawing

GAP = 2  # clear pixels around a frame, so that filtering never reaches a neighbour


def as_image(art):
    return art.render() if isinstance(art, Drawing) else art.convert("RGBA")


def save(art, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image = as_image(art)
    opaque = image.getextrema()[3][0] == 255
    (image.convert("RGB") if opaque else image).save(path)


def pack(images):
    """Shelves the named images in one picture; returns it and each one's rectangle."""
    area = sum((i.width + GAP) * (i.height + GAP) for i in images.values())
    width = max(max(i.width for i in images.values()) + 2 * GAP, int(area**0.5 * 1.1))
    rects, x, y, shelf = {}, GAP, GAP, 0
    for name, image in sorted(images.items(), key=lambda item: (-item[1].height, item[0])):
        if x + image.width + GAP > width:
            x, y, shelf = GAP, y + shelf + GAP, 0
        rects[name] = {"x": x, "y": y, "width": image.width, "height": image.height}
        x, shelf = x + image.width + GAP, max(shelf, image.height)
    sheet = Image.new("RGBA", (width, y + shelf + GAP))
    for name, rect in rects.items():
        sheet.paste(images[name], (rect["x"], rect["y"]))
    return sheet, rects


def save_sheet(images, path):
    sheet, rects = pack(images)
    save(sheet, path.with_suffix(".png"))
    path.write_bytes(plistlib.dumps({"image": path.with_suffix(".png").name, "frames": rects}))
