"""The starry sky behind the menu and the illustrations."""

import random

from kit.colour import GROUND, WHITE
from kit.svg import box, circle, ellipse, fill, placed, star


def sparkle(x, y, radius, colour=WHITE, **attributes):
    return fill(star(x, y, (radius, radius * 0.22), 4), colour, **attributes)


def add_stars(picture, count, seed, depth=None):
    """Scatters stars over the picture, from its top down to `depth`."""
    chance = random.Random(seed)
    for index in range(count):
        x, y = chance.uniform(0, picture.view[0]), chance.uniform(0, depth or picture.view[1])
        colour = chance.choice((WHITE, WHITE, "#A9DCFF", "#FFE2B8"))
        if index % 28 == 0:
            picture.add(fill(circle(x, y, 22), picture.glow(colour, 0.3)),
                        sparkle(x, y, chance.uniform(7, 13), colour))
        else:
            picture.add(fill(circle(x, y, chance.uniform(0.8, 2.3)), colour,
                             opacity=chance.uniform(0.2, 0.9)))


def add_space(picture, seed, clouds=("#2C6BD8", "#7B3FA0", "#1FA3C8")):
    """Fills the picture with night, a band of nebula from corner to corner, and stars."""
    width, height = picture.view
    chance = random.Random(seed)
    picture.add(fill(box(0, 0, width, height), picture.linear(GROUND, "#121F3F", GROUND)))
    for index in range(12):
        along, size = index / 11, chance.uniform(0.3, 0.55) * min(width, height)
        cloud = fill(ellipse(0, 0, size * 1.3, size * 0.75), picture.glow(clouds[index % len(clouds)], 0.24))
        picture.add(placed(width * along, height * (0.75 - 0.55 * along + chance.uniform(-0.12, 0.12)), cloud,
                           turn=chance.uniform(-60, -20)))
    add_stars(picture, width * height // 5000, seed)
    return picture
