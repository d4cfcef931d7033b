"""Draws a world as a globe, for the menu and for the skies of illustrations."""

import math
import random

from kit.colour import GROUND
from kit.painter import Sprite, split
from kit.shapes import Face, Paint, Shape, glow
from kit.svg import circle, fill, placed
from kit.vector import add, dot, times, unit
from kit.worlds import DESERT, ICE, LAVA

# For each world, from the lowest ground to the highest: (height up to which it lies, paint).
TERRAIN = {
    DESERT: ((-0.85, "#1F9FA8"), (-0.7, "#4CCDBB"), (-0.42, "#F2CC8C"), (-0.05, "#E2A160"), (0.3, "#C9713F"),
             (0.62, "#A24A2D"),
             (9, "#E8B078")),
    ICE: ((-0.5, "#1E5BB0"), (-0.2, "#2F8BDB"), (0, "#7FD0F5"), (0.45, "#B5D6F2"), (9, "#E4F1FB")),
    LAVA: ((-0.5, "#3E3644"), (-0.34, "#6B2C2C"), (-0.27, glow("#E2451A")), (-0.17, glow("#FFC23D")),
           (-0.09, glow("#F2601C")), (0.06, "#6B2C2C"), (0.45, "#4B4252"), (0.75,
                                                                            "#786B77"), (9, glow("#FF8A1F"))),
}
AIR = {DESERT: "#FFA45C", ICE: "#6FD4FF", LAVA: "#FF5A2A"}


def _sphere(depth):
    """The triangles of a subdivided icosahedron."""
    top, bottom = (0, 1, 0), (0, -1, 0)
    belt = [unit((math.sin(math.tau * i / 10), 0.5 - i % 2, math.cos(math.tau * i / 10))) for i in range(10)]
    triangles = []
    for i in range(0, 10, 2):
        a, b, c, d = (belt[(i + k) % 10] for k in range(4))
        triangles += [(top, a, c), (a, b, c), (c, b, d), (b, bottom, d)]
    for _ in range(depth):
        halved = [(a, b, c, *(unit(add(p, q)) for p, q in ((a, b), (b, c), (c, a)))) for a, b, c in triangles]
        triangles = [t for a, b, c, ab, bc, ca in halved
                     for t in ((a, ab, ca), (ab, b, bc), (ca, bc, c), (ab, bc, ca))]
    return triangles


def _contoured(corners, heights, terrain):
    """Cuts a facet along the contour lines, so that coasts are not saw-toothed."""
    levels = [(level, 0, 0) for level in heights]  # As points, to be cut along with the corners.
    for top, paint in terrain:
        distances = [level[0] - top for level in levels]
        below, corners = split(corners, distances)
        _, levels = split(levels, distances)
        if below:
            yield Face(tuple(below), Paint(paint) if isinstance(paint, str) else paint)


def globe(world, depth):
    """A faceted planet of radius 1 with seas and highlands: only the half that faces +z."""
    chance = random.Random(f"{world.name} globe")
    waves = [(times(unit([chance.gauss(0, 1) for _ in range(3)]), frequency), chance.uniform(0, math.tau))
             for frequency in (3, 3.5, 4, 5, 6, 7, 9, 11, 14, 19)]

    def height(point):
        return sum(math.sin(dot(point, wave) + phase) / (3 + 0.35 * i)
                   for i, (wave, phase) in enumerate(waves))

    faces = []
    for corners in _sphere(depth):
        if max(z for _, _, z in corners) > -0.1:
            heights = [height(point) for point in corners]
            raised = [times(point, 1 + 0.06 * max(-0.2, level)) for point, level in zip(corners, heights)]
            faces += _contoured(raised, heights, TERRAIN[world])
    return Shape(faces)


def draw_planet(picture, world, x, y, radius, depth=3):
    """The globe in its atmosphere, with night falling at the lower right."""
    air = AIR[world]
    halo = picture.radial((0.7, air, 0.75), (0.79, air, 0.3), (0.89, air, 0.08), (1, air, 0))
    night = picture.radial((0.45, GROUND, 0), (0.8, "#150F3A", 0.45), (1, GROUND, 0.75), centre=(0.34, 0.3),
                           radius=0.78)
    haze = picture.radial((0.76, air, 0), (0.95, air, 0.5), (1, air, 0))
    surface = Sprite(globe(world, depth), pitch=0, tangled=False).draw(0, 0, radius)
    return placed(x, y, fill(circle(0, 0, radius * 1.36), halo), surface,
                  fill(circle(0, 0, radius * 1.02), night),
                  fill(circle(0, 0, radius * 1.06), haze))
