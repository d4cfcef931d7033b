"""The planets of the world carousel: a globe with the colony and the hive on it, a ring and moons."""

import math
import random

from kit.colour import GROUND, lighter
from kit.painter import Sprite
from kit.planet import AIR, draw_planet
from kit.shapes import ball, crag
from kit.sky import sparkle
from kit.svg import Picture, circle, ellipse, fill, placed, polar, stroke
from kit.worlds import DESERT, ICE, LAVA
from models import buildings, scenery, swarm

SIZE = 768
MIDDLE = SIZE / 2
RADIUS = 236


def landmarks(world):
    """Oversized things that stand round the horizon, as on a toy globe."""
    chance = random.Random(world.name)

    def cliff():
        return scenery.cliff(world, chance, 2.2, 3.8)

    def crystals():
        return scenery.crystals(world.crystal, chance, 4)
    things = [(-72, cliff(), 10), (-60, crystals(), 11), (-5, cliff(), 11),
              (-14, scenery.growth(world, chance), 17),
              (7, cliff(), 15), (19, crystals(), 10), (128, cliff(), 11), (142, crystals(), 10),
              (200, crystals(), 11), (213, cliff(), 12), (226, scenery.growth(world, chance), 15),
              (-36, buildings.bunker().posed(), 20), (44, swarm.hive().posed(), 19)]
    return [placed(*polar(MIDDLE, MIDDLE, RADIUS * 0.95, angle), Sprite(shape, 20, 16).draw(0, 0, scale),
                   turn=angle)
            for angle, shape, scale in things]


def ring_half(world, front):
    """The near or far half of a belt of dust and stones."""
    chance = random.Random(f"{world.name} {front}")
    flatness, colour = 0.24, lighter(AIR[world], 0.45)
    parts = [stroke(f"M{-r},0A{r},{r * flatness} 0 0 {0 if front else 1} {r},0", colour, width, "butt",
                    opacity=opacity)
             for r, width, opacity in ((312, 5, 0.35), (336, 13, 0.4), (362, 3, 0.65))]
    for index in range(9):
        angle, distance = math.pi * (index + chance.uniform(0.2, 0.8)) / 9, chance.uniform(315, 360)
        stone = crag([(0.4, -0.8), (1, -0.2), (0.9, 0.4), (0.3, 0.9)], world.strata[2], chance, 5, 0.3)
        parts.append(Sprite(stone, tangled=False).draw(
            distance * math.cos(angle), distance * math.sin(angle) * flatness * (1 if front else -1),
            chance.uniform(5, 14)))
    return placed(MIDDLE, MIDDLE + 10, *parts, turn=-14)


def moon(picture, world, x, y, radius):
    rock = Sprite(ball(1, lighter(world.strata[2], 0.45), 9, 6).turned(roll=25), tangled=False)
    craters = fill(ellipse(-0.3, -0.2, 0.24, 0.2) + ellipse(0.35, 0.3, 0.18, 0.15), GROUND, opacity=0.18)
    return (fill(circle(x, y, radius * 2), picture.glow(AIR[world], 0.35)) + rock.draw(x, y, radius)
            + placed(x, y, craters, scale=radius))


def assets():
    for world, moons in ((DESERT, ((660, 620, 34),)), (ICE, ((96, 130, 28), (650, 640, 18))),
                         (LAVA, ((110, 650, 28),))):
        picture = Picture(SIZE, note="clear ground")
        picture.add(ring_half(world, False), draw_planet(picture, world, MIDDLE, MIDDLE, RADIUS),
                    *landmarks(world), ring_half(world, True), *(moon(picture, world, *place)
                                                                 for place in moons),
                    sparkle(690, 130, 15), sparkle(60, 290, 9), sparkle(520, 710, 10))
        yield f"pictures/planets/{world.name}.png", picture
