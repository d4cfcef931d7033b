"""A small SVG writer whose pictures encode themselves as PNG."""

import math
import os
import subprocess

SINGLE_THREAD = {"RAYON_NUM_THREADS": "1"}  # The build already runs one script on each core.


def _text(value):
    return f"{value:.5g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become hyphens; a trailing one is dropped (`in_`)."""
    text = "".join(f' {key.rstrip("_").replace("_", "-")}="{_text(value)}"'
                   for key, value in attributes.items())
    return f"<{name}{text}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def placed(x, y, *children, scale=1, turn=0):
    return group(*children, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.4f})")


def fill(outline, paint, **attributes):
    return tag("path", d=outline, fill=paint, **attributes)


def stroke(outline, paint, width, cap="round", **attributes):
    return tag("path", d=outline, fill="none", stroke=paint, stroke_width=width, stroke_linecap=cap,
               stroke_linejoin="round", **attributes)


# Outlines: path data, which may be joined with +.

def polyline(points):
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def ellipse(x, y, across, down):
    arc = f"a{across:.2f},{down:.2f} 0 1 0 "
    return f"M{x - across:.2f},{y:.2f}{arc}{2 * across:.2f},0{arc}{-2 * across:.2f},0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    arc = f"a{radius},{radius} 0 0 1 "
    w, h, r = width - 2 * radius, height - 2 * radius, radius
    return f"M{x + r},{y}h{w}{arc}{r},{r}v{h}{arc}{-r},{r}h{-w}{arc}{-r},{-r}v{-h}{arc}{r},{-r}Z"


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radii, repeats, turn=0):
    """A polygon whose corners take the radii in turn: one radius gives a regular polygon, two a star."""
    count = len(radii) * repeats
    return polygon(polar(x, y, radii[i % len(radii)], turn + 360 * i / count) for i in range(count))


class Picture:
    """One PNG. `view` is the size of the drawing's own coordinates, where they are not pixels."""

    def __init__(self, width, height=None, note="", view=None):
        self.width, self.height = width, height or width
        self.view = view or (self.width, self.height)
        self.note = note
        self._definitions = {}
        self._elements = []

    def add(self, *elements):
        self._elements += elements
        return self

    def define(self, name, *children, **attributes):
        """Adds a gradient, filter, mask or clip path, once, and returns the reference to it."""
        key = tag(name, *children, **attributes)
        if key not in self._definitions:
            identifier = f"d{len(self._definitions)}"
            self._definitions[key] = identifier, tag(name, *children, id=identifier, **attributes)
        return f"url(#{self._definitions[key][0]})"

    def linear(self, *stops, to=(0, 1)):
        """Runs downwards by default. Stops are evenly spaced colours, or (offset, colour, opacity)."""
        return self.define("linearGradient", *self._stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        return self.define("radialGradient", *self._stops(stops), cx=centre[0], cy=centre[1], r=radius)

    def glow(self, colour, opacity=1):
        """A round paint that fades out with no visible edge."""
        return self.radial(*((i / 8, colour, opacity * (1 - (i / 8) ** 2) ** 3) for i in range(9)))

    def clip(self, outline):
        return self.define("clipPath", tag("path", d=outline))

    def filter(self, *steps):
        return self.define("filter", *steps, filterUnits="userSpaceOnUse", x=0, y=0, width=self.view[0],
                           height=self.view[1], color_interpolation_filters="sRGB")

    def blur(self, deviation):
        return self.filter(tag("feGaussianBlur", stdDeviation=deviation))

    def roughen(self, frequency, amount, seed=1):
        """A filter that makes edges ragged."""
        noise = tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed)
        return self.filter(noise, tag("feDisplacementMap", in_="SourceGraphic", scale=amount,
                                      xChannelSelector="R", yChannelSelector="G"))

    def markup(self):
        definitions = tag("defs", *(text for _, text in self._definitions.values()))
        return tag("svg", definitions, *self._elements, xmlns="http://www.w3.org/2000/svg", width=self.width,
                   height=self.height, viewBox=f"0 0 {self.view[0]} {self.view[1]}")

    def encode(self):
        command = [os.environ.get("RSVG_CONVERT", "rsvg-convert"), "--format=png"]
        return subprocess.run(command, input=self.markup().encode(), stdout=subprocess.PIPE, check=True,
                              env=os.environ | SINGLE_THREAD).stdout

    def describe(self):
        return f"{self.width} x {self.height}" + (f"; {self.note}" if self.note else "")

    @staticmethod
    def _stops(stops):
        for index, stop in enumerate(stops):
            offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop
            yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
