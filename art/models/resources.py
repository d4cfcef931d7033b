"""What lies about on a skirmish map: fields to gather from, a chest, and rock to walk round."""

import random

from kit.colour import AMBER, CYAN, GUNMETAL, ORANGE, PLATE, RUBBER, STEEL
from kit.model import Model, Motion, prop
from kit.shapes import ball, block, crag, glow, join, lathe, team, tile, tower, tube
from kit.worlds import DESERT
from models.buildings import LAMP, foundation
from models.scenery import boulder, cliff, crystals

SLATE = "#6C667C"


def ore_field():
    chance = random.Random(5)

    def lump(radius):
        rock = crag([(radius, 0), (radius * 0.95, radius * 0.6), (radius * 0.5, radius * 1.2)], SLATE, chance)
        nugget = ball(radius * 0.36, [ORANGE, AMBER, glow("#FFD45E")], 4, 3)
        veins = nugget.turned(pitch=40).at(0, radius * 0.75, radius * 0.68).around(3, chance.uniform(0, 120))
        return rock + veins + nugget.at(y=radius * 1.2)
    lumps = ((1, -0.1, -0.3), (0.65, 1.1, 0.5), (0.6, -1.1, 0.6), (0.4, 0.1, 1.15))
    return prop(join(lump(radius).at(x, 0, z) for radius, x, z in lumps).above_ground())


def crystal_field():
    chance = random.Random(6)
    clusters = ((2.4, 0, -0.3), (1.5, 1, 0.5), (1.3, -1, 0.6))
    bed = crag([(1.8, 0), (1.45, 0.22)], SLATE, chance, 8, 0.12).above_ground()
    return prop(bed + join(crystals(CYAN, chance, size).at(x, 0, z) for size, x, z in clusters))


def farm():
    rows = (-1.15, 0, 1.15)
    beds = join(block(0.95, 0.22, 3.2, PLATE, top="#4A3226").at(x, 0.25) for x in rows)
    post = lathe([(0.16, 0.25), (0.12, 0.9), (0.16, 0.92), (0.1, 1.15)], [team(), GUNMETAL, LAMP], 4)
    model = Model("show one of the `Crops` nodes at a time")
    model.limb("Beds", foundation(4.3, 4.3) + beds + post.at(z=2.45).around(4, 45))
    leaf = tube([(0, 0, 0), (0, 0.4, 0.18), (0, 0.55, 0.5)], (0.04, 0.15, 0), "#58B84A", 3).around(3)
    ear = lathe([(0.03, 0.1), (0.04, 0.6), (0.17, 0.78), (0, 1.2)], ["#58B84A", AMBER, "#FFD45E"], 4)
    for stage, plant in enumerate((leaf.scaled(0.5), leaf, leaf + ear), 1):
        model.limb(f"Crops{stage}", join(plant.at(x, 0.47, z) for x in rows
                                         for z in (-1.15, -0.4, 0.4, 1.15)))
    return model


def chest():
    straps = block(0.2, 0.72, 1.08, AMBER).at(0.55).paired()
    hoard = tile(1.3, 0.8, RUBBER).at(y=0.73) + lathe([(0.42, 0.73), (0.15, 0.9)], glow("#FFD45E"),
                                                      6).scaled(1.4, 1, 0.9)
    lid = (tower([(0.74, 1.6, 1.05), (0.98, 1.6, 1), (1.2, 1.5, 0.55)], "#3D74C4")
           + tower([(0.73, 0.2, 1.12), (1, 0.2, 1.07), (1.24, 0.2, 0.6)], AMBER).at(0.55).paired()
           + block(0.3, 0.34, 0.1, STEEL).at(0, 0.58, 0.55) + block(0.14, 0.14, 0.05, LAMP).at(0, 0.68, 0.6))
    model = Model().limb("Box", block(1.55, 0.7, 1, "#2F5BA0") + straps + hoard).limb("Lid", lid,
                                                                                      (0, 0.74, -0.52))
    return model.clip("Idle", 1).clip("Open", 0.6, Lid=Motion(pitch=[0, -70, -120, -102, -108]))


def big_rock():
    chance = random.Random(8)
    shape = (cliff(DESERT, chance, 2.8, 4.2) + cliff(DESERT, chance, 1.8, 2.6).at(2, 0, 1.2)
             + cliff(DESERT, chance, 1.6, 1.9).at(-2.1, 0, 1) + boulder(DESERT, chance,
                                                                        0.8).at(z=3).around(3))
    return prop(shape, "blocks a circle of radius 3.5")


def assets():
    for make in (ore_field, crystal_field, farm, chest, big_rock):
        yield f"models/{make.__name__}.glb", make()
