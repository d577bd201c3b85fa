"""A vector canvas that gives every shape the house style: ink outline and three-tone shading.

Coordinates are SVG's: pixels, y down. Shapes are SVG path strings.
"""

import io
import itertools
import math
import subprocess
from contextlib import contextmanager
from xml.sax.saxutils import escape

from PIL import Image

from kit.palette import INK

DISPLAY_FONT = "Smiley Sans"
BODY_FONT = "WenQuanYi Micro Hei"

_ids = itertools.count()


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{cx - rx},{cy}a{rx},{ry} 0 1 0 {2 * rx},0a{rx},{ry} 0 1 0 {-2 * rx},0Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r},{r} 0 0 1"
    return (
        f"M{x + r},{y}h{across}{arc} {r},{r}v{down}{arc} {-r},{r}"
        f"h{-across}{arc} {-r},{-r}v{-down}{arc} {r},{-r}Z"
    )


def polygon(*points):
    return "M" + "L".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z"


def blob(*points):
    """A smooth closed curve through the points. Give a point twice to make it a corner."""
    path = f"M{points[0][0]:.2f},{points[0][1]:.2f}"
    for i in range(len(points)):
        a, b, c, d = (points[(i + k) % len(points)] for k in (-1, 0, 1, 2))
        if b == c:
            continue
        leave = b if a == b else (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arrive = c if c == d else (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        path += "C" + " ".join(f"{x:.2f},{y:.2f}" for x, y in (leave, arrive, c))
    return path + "Z"


def star(cx, cy, outer, inner, tips):
    corners = []
    for i in range(2 * tips):
        radius, angle = (inner if i % 2 else outer), math.pi * i / tips
        corners.append((cx + radius * math.sin(angle), cy - radius * math.cos(angle)))
    return polygon(*corners)


class Drawing:
    """A picture of a fixed size. `origin` is where (0, 0) lies, from the top left corner."""

    def __init__(self, width, height, origin=(0, 0)):
        self.width, self.height, self.origin = width, height, origin
        self._svg = []

    def raw(self, svg):
        self._svg.append(svg)

    def fill(self, path, colour, opacity=1):
        self.raw(f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>')

    def line(self, path, colour=INK, width=2, opacity=1):
        self.raw(
            f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'opacity="{opacity}" stroke-linecap="round" stroke-linejoin="round"/>'
        )

    def shape(self, path, material, outline=3, shade=4, light=2, ink=INK):
        """A solid: `shade` pixels of shadow at the lower right, `light` at the upper left."""
        with self.solid(path, material, outline, shade, light, ink):
            pass

    @contextmanager
    def solid(self, path, material, outline=3, shade=4, light=2, ink=INK):
        """As shape(); what is drawn inside the block lies on the surface, under the outline."""
        with self.clip(path):
            self.fill(path, material.base)
            for tone, dx, dy in ((material.light, light * 0.7, light), (material.shade, -shade * 0.7, -shade)):
                if dy:
                    self.raw(
                        f'<path d="M-9999,-9999H9999V9999H-9999Z{path}" fill="{tone}" '
                        f'fill-rule="evenodd" transform="translate({dx},{dy})"/>'
                    )
            yield
        if outline:
            self.line(path, ink, outline)

    def gradient(self, *stops, radial=False, to=(0, 1)):
        """A paint for fill(), from (offset, colour[, opacity]) stops; top to bottom by default."""
        name = f"g{next(_ids)}"
        body = "".join(
            f'<stop offset="{s[0]}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>'
            for s in stops
        )
        if radial:
            self.raw(f'<radialGradient id="{name}">{body}</radialGradient>')
        else:
            self.raw(f'<linearGradient id="{name}" x2="{to[0]}" y2="{to[1]}">{body}</linearGradient>')
        return f"url(#{name})"

    def text(self, words, x, y, size, colour, outline=0, ink=INK, anchor="middle", font=DISPLAY_FONT):
        """Lettering with its baseline at y; `outline` is the ink's width outside the letters."""
        start = f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" text-anchor="{anchor}"'
        if outline:
            self.raw(
                f'{start} fill="{ink}" stroke="{ink}" stroke-width="{2 * outline}" '
                f'stroke-linejoin="round">{escape(words)}</text>'
            )
        self.raw(f'{start} fill="{colour}">{escape(words)}</text>')

    @contextmanager
    def group(self, x=0, y=0, scale=1, rotate=0, mirror=False, opacity=1):
        across = -scale if mirror else scale
        self.raw(f'<g transform="translate({x},{y}) rotate({rotate}) scale({across},{scale})" opacity="{opacity}">')
        yield
        self.raw("</g>")

    @contextmanager
    def clip(self, path):
        name = f"c{next(_ids)}"
        self.raw(f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">')
        yield
        self.raw("</g>")

    def place(self, other, x=0, y=0, **transform):
        """Draws another drawing with its origin at (x, y); takes the options of group()."""
        with self.group(x, y, **transform):
            self._svg += other._svg

    def render(self, density=1):
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(self.width * density)}" '
            f'height="{round(self.height * density)}" '
            f'viewBox="{-self.origin[0]} {-self.origin[1]} {self.width} {self.height}">'
            f'{"".join(self._svg)}</svg>'
        )
        png = subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), stdout=subprocess.PIPE, check=True)
        return Image.open(io.BytesIO(png.stdout)).convert("RGBA")
