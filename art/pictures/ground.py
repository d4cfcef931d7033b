"""Seamless ground and road tiles, quiet enough for units to stand out on them."""

import math
import random

from kit.colour import AMBER, BLACK, CYAN, WHITE, channels, darker, lighter, mix
from kit.svg import Picture, box, fill, group, polar, polygon, polyline, stroke, tag
from kit.worlds import DESERT, ICE, LAVA

SIZE = 512
WHOLE = box(0, 0, SIZE, SIZE)
MAGMA = "#F0561C"


def _nearer_part(cell, site, other):
    """The part of a convex cell that is nearer to `site` than to `other`."""
    sides = [math.dist(point, other) ** 2 - math.dist(point, site) ** 2 for point in cell]
    kept = []
    for i, (x, y) in enumerate(cell):
        if (sides[i - 1] < 0) != (sides[i] < 0):
            share = sides[i] / (sides[i] - sides[i - 1])
            kept.append((x + (cell[i - 1][0] - x) * share, y + (cell[i - 1][1] - y) * share))
        if sides[i] >= 0:
            kept.append((x, y))
    return kept


class Tile:
    """A surface built up in layers. Whatever crosses an edge comes back in at the opposite one."""

    def __init__(self, name, colour):
        self.picture = Picture(SIZE)
        self.chance = random.Random(name)
        self.colour = colour
        self._layers = [fill(WHOLE, colour)]

    def _wrapped(self, *elements, **attributes):
        shifts = (-SIZE, 0, SIZE)
        copies = (group(*elements, transform=f"translate({x} {y})") for x in shifts for y in shifts)
        self._layers.append(group(*copies, **attributes))
        return self

    def _anywhere(self):
        return self.chance.uniform(0, SIZE), self.chance.uniform(0, SIZE)

    def _wobble(self, size, cycles=(1, 2, 3, 5)):
        """A random smooth function with the period of the tile."""
        waves = [(n, self.chance.uniform(0, math.tau)) for n in cycles]
        return lambda t: size * sum(math.sin(math.tau * n * t / SIZE + phase)
                                    for n, phase in waves) / len(waves)

    def drifts(self, colour, opacity, count=12):
        """Ragged patches of sand, snow or ash, each in three layers for a soft edge."""
        layers = [""] * 3
        for _ in range(count):
            (x, y), size = self._anywhere(), self.chance.uniform(25, 70)
            edge = self._wobble(0.36, (1, 2, 2, 3, 3, 5, 8))
            for index, share in enumerate((1.2, 1, 0.75)):
                rim = (polar(0, 0, size * share * (1 + edge(SIZE * i / 60)), 6 * i) for i in range(60))
                layers[index] += polygon((x + a * 1.3, y + b * 0.7 - a * 0.2) for a, b in rim)
        each = 1 - (1 - opacity) ** (1 / len(layers))
        return self._wrapped(*(fill(layer, colour, fill_opacity=each) for layer in layers))

    def grain(self):
        """Noise too fine to show a seam. Coarser noise would: the renderer does not stitch it exactly."""
        noise = tag("feTurbulence", type="fractalNoise", baseFrequency=0.27)
        red, green, blue = channels(darker(self.colour, 0.6))
        tint = tag("feColorMatrix", values=f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 2.5 0 0 0 -1")
        self._layers.append(fill(WHOLE, BLACK, filter=self.picture.filter(noise, tint), opacity=0.09))

    def plates(self, count, variety, cracks):
        """Irregular slabs. `cracks` lists their outlines as (colour, width, opacity)."""
        step = SIZE / count
        jitter = {(i, j): (self.chance.uniform(0.1, 0.9), self.chance.uniform(0.1, 0.9))
                  for i in range(count) for j in range(count)}

        def site(i, j):
            x, y = jitter[i % count, j % count]
            return (i + x) * step, (j + y) * step
        faces, edges = [], ""
        for i, j in jitter:
            cell = [polar(*site(i, j), 2 * step, angle) for angle in (0, 90, 180, 270)]
            for other in (site(i + a, j + b) for a in range(-2, 3) for b in range(-2, 3) if a or b):
                cell = _nearer_part(cell, site(i, j), other)
            faces.append(fill(polygon(cell), self.chance.choice((WHITE, BLACK)),
                              fill_opacity=self.chance.uniform(0, variety)))
            edges += polygon(cell)
        self._wrapped(*faces)
        for colour, width, opacity in cracks:
            self._wrapped(stroke(edges, colour, width), opacity=opacity)
        return self

    def ripples(self, count, opacity):
        """Dunes or drifts: a lit crest above a shaded hollow, thinning to nothing at both ends."""
        elements = []
        for _ in range(count):
            (x, y), length, bend = self._anywhere(), self.chance.uniform(70, 170), self._wobble(14, (3, 5))
            crest = [(x + length * i / 12, y + bend(length * i / 12) - length * i / 50) for i in range(13)]
            for colour, depth in ((lighter(self.colour, 0.5), -4), (darker(self.colour, 0.35), 7)):
                edge = [(a, b + depth * math.sin(math.pi * i / 12)) for i, (a, b) in enumerate(crest)]
                elements.append(fill(polygon(crest + edge[::-1]), colour, fill_opacity=opacity))
        return self._wrapped(*elements)

    def pebbles(self, count, colour, largest=5):
        elements = []
        for _ in range(count):
            (x, y), radius = self._anywhere(), 1.2 + largest * self.chance.random() ** 3
            corners = [polar(x, y, radius * self.chance.uniform(0.7, 1.2), 72 * i) for i in range(5)]
            elements += [fill(polygon((a + 1, b + 1.5) for a, b in corners), BLACK, fill_opacity=0.18),
                         fill(polygon(corners), mix(self.colour, colour, self.chance.uniform(0.4, 1)))]
        return self._wrapped(*elements)

    def ruts(self, opacity):
        """Two pairs of vehicle tracks."""
        shade, tracks = darker(self.colour, 0.45), []
        for middle in (165, 347):
            bend = self._wobble(7, (1, 2))
            for x in (middle - 32, middle + 32):
                line = polyline((x + bend(y), y) for y in range(-16, SIZE + 17, 16))
                treads = "".join(f"M{x + bend(y) - 7:.1f},{y}l7,3l7,-3" for y in range(-8, SIZE + 9, 8))
                tracks += [stroke(line, shade, 30, stroke_opacity=0.25),
                           stroke(line, shade, 18, stroke_opacity=0.4),
                           stroke(treads, shade, 2.5)]
        self._layers.append(group(*tracks, opacity=opacity))
        return self

    def paving(self, marking):
        """The colony's prefabricated slabs, with edge lines and a dashed centre."""
        slabs = []
        for x in range(0, SIZE, 64):
            for y in range(x % 128 // 2, SIZE, 128):
                slabs += [fill(box(x, y, 64, 128), self.chance.choice((WHITE, BLACK)),
                               fill_opacity=self.chance.uniform(0, 0.05)),
                          stroke(f"M{x},{y + 128}V{y}h64", BLACK, 2, stroke_opacity=0.16),
                          stroke(f"M{x + 2},{y + 126}V{y + 2}h60", WHITE, 1.5, stroke_opacity=0.08)]
        dashes = "".join(box(252, y, 8, 64) for y in range(32, SIZE, 128))
        self._wrapped(*slabs)
        self._layers.append(fill(dashes + box(72, 0, 6, SIZE) + box(434, 0, 6, SIZE), marking, opacity=0.45))
        return self

    def ground(self):
        self.picture.note = "tiles both ways; about 16 units a tile"
        return self.picture.add(*self._layers)

    def road(self):
        """Fades out towards the left and right in ragged steps."""
        veils = []
        for step in range(6):
            left, right = (self._wobble(22, (1, 2, 3, 5, 8, 13)) for _ in range(2))
            margin, rows = 18 + 6 * step, range(-4, SIZE + 5, 4)
            outline = [(margin + left(y), y) for y in rows] + [(SIZE - margin + right(y), y)
                                                               for y in rows][::-1]
            veils.append(fill(polygon(outline), WHITE, fill_opacity=1 / (6 - step) ** 0.8))
        self.picture.note = "tiles from top to bottom; clear at the sides: lay it 17 units wide, blended"
        return self.picture.add(group(*self._layers, mask=self.picture.define("mask", *veils)))


def assets():
    clay, cinder = "#A5573A", "#372A2B"
    heat = [(MAGMA, 14, 0.12), (MAGMA, 4, 0.7), (AMBER, 1.2, 0.7)]
    tiles = {
        "desert_ground_1": Tile("dunes", DESERT.ground).drifts(DESERT.cap, 0.25).ripples(40, 0.24)
        .pebbles(90, DESERT.cap),
        "desert_ground_2": Tile("clay", clay).plates(9, 0.05, [("#5E2A1C", 2.5, 0.35)])
        .drifts(DESERT.ground, 0.9).pebbles(70, DESERT.cap),
        "ice_ground_1": Tile("snow", ICE.ground).drifts(ICE.cap, 0.4).ripples(30, 0.2).pebbles(60, WHITE, 3),
        "ice_ground_2": Tile("floes", "#7DB0D8").plates(6, 0.08, [(WHITE, 8, 0.1), (WHITE, 2, 0.4)])
        .drifts("#C3DCF0", 0.6),
        "lava_ground_1": Tile("crust", LAVA.ground).plates(8, 0.05, heat).drifts(LAVA.ground, 0.95, 38)
        .plates(11, 0.04, [(BLACK, 2, 0.25)]).pebbles(70, LAVA.cap),
        "lava_ground_2": Tile("cinder", cinder).plates(6, 0.06, heat).drifts(cinder, 0.92, 20)
        .pebbles(50, MAGMA, 2).pebbles(50, LAVA.cap),
        "desert_road_1": Tile("sand", DESERT.road).ruts(0.24).drifts("#DDB07C", 0.6)
        .pebbles(120, DESERT.strata[1], 3.5),
        "desert_road_2": Tile("slabs", "#A98E78").paving("#FFE9B8").drifts("#C49C72", 0.5)
        .pebbles(60, DESERT.strata[1], 3),
        "ice_road_1": Tile("slush", ICE.road).plates(6, 0.04, [(WHITE, 1.5, 0.13)]).ruts(0.28)
        .drifts(ICE.ground, 0.25).pebbles(70, ICE.ground, 3),
        "ice_road_2": Tile("deck", "#5B7091").paving(CYAN).drifts(ICE.ground, 0.3),
        "lava_road_1": Tile("ash", LAVA.road).plates(10, 0.04, [(BLACK, 2, 0.14)]).ruts(0.3)
        .drifts("#6C5F5E", 0.6).pebbles(80, LAVA.strata[0], 3),
        "lava_road_2": Tile("grid", "#5C5862").paving(AMBER).drifts(cinder, 0.3),
    }
    for name, tile in tiles.items():
        tile.grain()
        yield f"pictures/ground/{name}.png", tile.road() if "road" in name else tile.ground()
