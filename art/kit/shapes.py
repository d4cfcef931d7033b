"""Flat-shaded solids. Shapes are immutable: join them with +, and move copies with their methods.

A paint is a colour (lit), `team(colour)` or `glow(colour)`. Where a primitive has several bands, a list
gives one paint for each.
"""

import math
from typing import NamedTuple

from kit import vector
from kit.vector import add, cross, dot, subtract, times, unit

MATERIALS = ("Body", "Team", "Glow")


class Paint(NamedTuple):
    colour: str
    material: str = "Body"


def team(colour="#F2F2F2"):
    return Paint(colour, "Team")


def glow(colour):
    return Paint(colour, "Glow")


def _paint(paint):
    return Paint(paint) if isinstance(paint, str) else paint


class Face(NamedTuple):
    """A flat convex polygon, anticlockwise from outside."""

    points: tuple
    paint: Paint

    def normal(self):
        first, second, third = self.points[:3]
        return unit(cross(subtract(second, first), subtract(third, first)))


class Shape:
    def __init__(self, faces=()):
        self.faces = tuple(faces)

    def __add__(self, other):
        return Shape(self.faces + other.faces)

    def mapped(self, move):
        return Shape(Face(tuple(map(move, face.points)), face.paint) for face in self.faces)

    def at(self, x=0, y=0, z=0):
        return self.mapped(lambda p: (p[0] + x, p[1] + y, p[2] + z))

    def turned(self, pitch=0, yaw=0, roll=0):
        quaternion = vector.rotation(pitch, yaw, roll)
        return self.mapped(lambda p: vector.rotate(quaternion, p))

    def scaled(self, x, y=None, z=None):
        y, z = y or x, z or x
        return self.mapped(lambda p: (p[0] * x, p[1] * y, p[2] * z))

    def flipped(self):
        """The mirror image across x = 0."""
        return Shape(Face(tuple((-x, y, z) for x, y, z in reversed(f.points)), f.paint) for f in self.faces)

    def paired(self):
        return self + self.flipped()

    def around(self, count, start=0):
        """Copies spaced evenly round the y axis."""
        return join(self.turned(yaw=start + 360 * i / count) for i in range(count))

    def repainted(self, choose):
        return Shape(Face(face.points, _paint(choose(face))) for face in self.faces)

    def above_ground(self):
        """Without the faces that nobody can see: those wholly at or below y = 0."""
        return Shape(face for face in self.faces if any(point[1] > 1e-6 for point in face.points))

    def bounds(self):
        axes = list(zip(*(point for face in self.faces for point in face.points)))
        return tuple(map(min, axes)), tuple(map(max, axes))

    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)


def join(shapes):
    return Shape(face for shape in shapes for face in shape.faces)


def sheet(points, paint):
    """One side of a polygon. Repeated points are dropped; a warped or dented one becomes triangles."""
    points = tuple(p for i, p in enumerate(points) if math.dist(p, points[i - 1]) > 1e-6)
    if len(points) < 3:
        return Shape()
    face = Face(points, _paint(paint))
    normal = face.normal()
    edges = [subtract(point, points[i - 1]) for i, point in enumerate(points)]
    flat = all(abs(dot(normal, edge)) < 1e-6 for edge in edges)
    if flat and all(dot(normal, cross(edges[i - 1], edge)) > 0 for i, edge in enumerate(edges)):
        return Shape([face])
    if len(points) == 4:
        return Shape(Face((points[0], *points[i:i + 2]), face.paint) for i in (1, 2))
    middle = tuple(sum(axis) / len(points) for axis in zip(*points))
    return Shape(Face((middle, points[i - 1], point), face.paint) for i, point in enumerate(points))


def loft(rings, paint, top=None):
    """A closed skin over rings of equally many points, each anticlockwise as seen from the last ring."""
    paints = paint if isinstance(paint, list) else [paint] * (len(rings) - 1)
    sides = (sheet((low[i - 1], low[i], high[i], high[i - 1]), band)
             for low, high, band in zip(rings, rings[1:], paints) for i in range(len(low)))
    return join(sides) + sheet(rings[0][::-1], paints[0]) + sheet(rings[-1], top or paints[-1])


def tower(levels, paint, cut=0, top=None):
    """Stacked rectangles, each (y, width, depth) or (y, width, depth, z); `cut` bevels the upright edges."""
    def ring(y, width, depth, z=0):
        w, d = width / 2, depth / 2
        c = cut * min(w, d)
        corners = ((w - c, d), (w, d - c), (w, c - d), (w - c, -d), (c - w, -d), (-w, c - d), (-w, d - c),
                   (c - w, d))
        return [(x, y, z + along) for x, along in corners]
    return loft([ring(*level) for level in levels], paint, top)


def block(width, height, depth, paint, taper=1, cut=0, top=None):
    """A box standing on the origin."""
    return tower([(0, width, depth), (height, width * taper, depth * taper)], paint, cut, top)


def _ring(radius, y, sides):
    angles = (math.tau * (i + 0.5) / sides for i in range(sides))
    return [(radius * math.sin(angle), y, radius * math.cos(angle)) for angle in angles]


def lathe(profile, paint, sides=8, top=None):
    """A profile of (radius, y), from the bottom up, turned round the y axis with a flat side to the front."""
    return loft([_ring(radius, y, sides) for radius, y in profile], paint, top)


def ball(radius, paint, sides=6, bands=4):
    angles = (math.pi * i / bands for i in range(bands + 1))
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], paint, sides)


def tube(path, radii, paint, sides=4, top=None):
    """A bent rod through the points of `path`; a last radius of 0 makes a horn."""
    radii = radii if isinstance(radii, (list, tuple)) else [radii] * len(path)
    rings, side = [], None
    for index, (centre, radius) in enumerate(zip(path, radii)):
        ahead = unit(subtract(path[min(index + 1, len(path) - 1)], path[max(index - 1, 0)]))
        side = side or ((1, 0, 0) if abs(ahead[0]) < 0.8 else (0, 0, 1))
        side = unit(subtract(side, times(ahead, dot(side, ahead))))
        other = cross(side, ahead)
        rings.append([add(centre, add(times(side, x), times(other, z)))
                      for x, _, z in _ring(radius, 0, sides)])
    return loft(rings, paint, top)


def band(inner, outer, paint, sides=24, arc=360):
    """A flat ring, or a part of one, that faces up."""
    def point(radius, i):
        angle = math.radians(arc * (i / sides - 0.5))
        return radius * math.sin(angle), 0, radius * math.cos(angle)
    return join(sheet((point(inner, i), point(outer, i), point(outer, i + 1), point(inner, i + 1)), paint)
                for i in range(sides))


def decal(width, height, paint):
    """A rectangle centred on the origin that faces +z: a window or a lamp, set just off a wall."""
    w, h = width / 2, height / 2
    return sheet(((-w, -h, 0), (w, -h, 0), (w, h, 0), (-w, h, 0)), paint)


def tile(width, depth, paint):
    """The same, facing up."""
    return decal(width, depth, paint).turned(pitch=-90)


def crag(profile, paint, chance, sides=6, roughness=0.2, top=None):
    """A lathe made irregular by the random generator `chance`."""
    bulges = [1 + chance.uniform(-roughness, roughness) for _ in range(sides)]
    lean = chance.uniform(-roughness, roughness) * 0.6
    rings = []
    for radius, y in profile:
        widths = [bulge + chance.uniform(-roughness, roughness) * 0.35 for bulge in bulges]
        rings.append([(x * w, y + (lean * x if y > 0 else 0), z * w)
                      for (x, _, z), w in zip(_ring(radius, y, sides), widths)])
    return loft(rings, paint, top).turned(yaw=chance.uniform(0, 360))
