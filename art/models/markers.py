"""Projectiles, and marks on the ground. The marks are white, for the game to tint."""

from kit.colour import ACID, WHITE
from kit.model import Model, Motion, prop
from kit.shapes import ball, band, glow, sheet, tube

LIFT = 0.05  # Keeps a mark clear of the road.


def tracer():
    streak = tube([(0, 0, z) for z in (-1, -0.3, 0.2, 0.4)], (0, 0.07, 0.1, 0),
                  [glow("#FFB531"), glow("#FFE9A0"), glow(WHITE)])
    return prop(streak, "flies along +z, centred on its path")


def acid_glob():
    drop = tube([(0, 0, z) for z in (-0.7, -0.2, 0.05, 0.22, 0.3)], (0, 0.19, 0.27, 0.18, 0),
                [glow("#5DB329"), glow("#86DD38"), glow(ACID), glow("#E4FFAE")], 6)
    spray = ball(0.09, glow(ACID), 4, 2)
    return prop(drop + spray.at(0.16, 0.08, -0.7) + spray.at(-0.12, -0.05, -0.95), "as the tracer")


def selection_ring():
    ring = band(0.88, 1, glow(WHITE), 32) + band(0.76, 0.88, glow(WHITE), 3, 34).around(4, 45)
    return prop(ring.at(y=LIFT), "radius 1: scale it to the unit")


def territory_ring():
    edge = band(0.99, 1, glow(WHITE), 120)
    ticks = band(0.972, 0.99, glow(WHITE), 1, 1.1).around(90)
    return prop((edge + ticks).at(y=LIFT), "radius 1: scale it to the territory")


def order_mark():
    arrow = sheet(((0, LIFT, 0.5), (-0.32, LIFT, 1.1), (0.32, LIFT, 1.1)), glow(WHITE))
    model = Model().limb("Ring", band(1.2, 1.32, glow(WHITE)).at(y=LIFT)).limb("Arrows", arrow.around(4, 45))
    return model.clip("Idle", 0.8, Ring=Motion(size=[0.6, 1, 1.1, 0.9, 0.6]),
                      Arrows=Motion(size=[1.4, 0.7, 1.4]))


def assets():
    for make in (tracer, acid_glob, selection_ring, territory_ring, order_mark):
        yield f"models/{make.__name__}.glb", make()
