"""Particle sprites: white on a clear ground, for the game to tint."""

import random

from kit.colour import WHITE
from kit.svg import Picture, circle, ellipse, fill, group, polar, polygon, star, stroke

SIZE = 128
MIDDLE = SIZE // 2


def _halo(picture, radius=MIDDLE, opacity=1):
    return fill(circle(MIDDLE, MIDDLE, radius), picture.glow(WHITE, opacity))


def _disc(picture, *stops):
    return fill(circle(MIDDLE, MIDDLE, MIDDLE - 1),
                picture.radial(*((at, WHITE, alpha) for at, alpha in stops)))


def soft_dot(picture):
    return _halo(picture)


def spark(picture):
    return _halo(picture, 40, 0.8) + fill(star(MIDDLE, MIDDLE, (62, 10), 4), WHITE, filter=picture.blur(0.8))


def streak(picture):
    return fill(ellipse(MIDDLE, MIDDLE, 14, 63), picture.glow(WHITE)) + fill(ellipse(MIDDLE, MIDDLE, 3, 44),
                                                                             WHITE)


def flame(picture):
    tongue = ("M66,8C70,30 86,36 88,52Q95,46 94,36C116,70 104,116 64,116C26,116 14,80 34,46Q37,57 43,60"
              "C40,38 54,26 66,8Z")
    return (fill(tongue, picture.linear((0, WHITE, 0.35), (0.7, WHITE, 0.85)), filter=picture.blur(3))
            + fill(circle(MIDDLE, 84, 42), picture.glow(WHITE)))


def smoke(picture):
    chance = random.Random(2)
    puffs = (fill(circle(*polar(MIDDLE, MIDDLE, chance.uniform(20, 28), 45 * i), chance.uniform(24, 32)),
                  picture.radial((0.3, WHITE, 0.7), (1, WHITE, 0))) for i in range(8))
    return group(*puffs, _halo(picture, 50, 0.9), filter=picture.roughen(0.06, 12))


def flash(picture):
    return _halo(picture) + fill(star(MIDDLE, MIDDLE, (62, 17, 40, 17), 5), WHITE, filter=picture.blur(1.2))


def ring(picture):
    return _disc(picture, (0.5, 0), (0.8, 0.3), (0.9, 1), (1, 0))


def splat(picture):
    chance = random.Random(4)
    parts = [fill(circle(MIDDLE, MIDDLE, 27), WHITE)]
    for angle in range(0, 360, 40):
        x, y = polar(MIDDLE, MIDDLE, chance.uniform(26, 44), angle + chance.uniform(-10, 10))
        parts += [stroke(f"M{MIDDLE},{MIDDLE}L{x:.1f},{y:.1f}", WHITE, chance.uniform(9, 17)),
                  fill(circle(*polar(MIDDLE, MIDDLE, chance.uniform(44, 54), angle + 20),
                              chance.uniform(2, 5)), WHITE)]
    return group(*parts, filter=picture.roughen(0.05, 9))


def shard(_picture):
    return fill(polygon([(60, 14), (106, 52), (88, 108), (36, 98), (22, 54)]), WHITE)


def blob_shadow(picture):
    return _disc(picture, (0.35, 1), (0.55, 0.8), (0.85, 0.15), (1, 0))


def assets():
    for draw in (soft_dot, spark, streak, flame, smoke, flash, ring, splat, shard, blob_shadow):
        picture = Picture(SIZE, note="white, to tint (the shadow black)")
        yield f"pictures/effects/{draw.__name__}.png", picture.add(draw(picture))
