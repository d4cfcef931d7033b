"""Rocks, crystals, wrecks and whole roadsides for each world."""

import math
import random

from kit.colour import AMBER, BONE, GUNMETAL, PLATE, RUBBER, STEEL, darker, lighter, mix
from kit.model import prop
from kit.shapes import block, crag, glow, join, lathe, tower, tube
from kit.worlds import DESERT, ICE, LAVA, WORLDS

STRIP_LENGTH = 40
STRIP_WIDTH = 12


def weathered(shape, world):
    """Covers the faces that look up with the world's sand, snow or ash."""
    def paint(face):
        return world.cap if face.normal()[1] > 0.8 and face.paint.material == "Body" else face.paint
    return shape.repainted(paint).above_ground()


def boulder(world, chance, radius):
    height = radius * chance.uniform(0.9, 1.3)
    profile = [(radius * 0.9, 0), (radius, height * 0.4), (radius * 0.55, height)]
    return weathered(crag(profile, chance.choice(world.strata[1:]), chance, 5, 0.25), world)


def cliff(world, chance, radius, height):
    """A mesa in the desert, a peak on the ice, a bundle of basalt columns in the lava."""
    dark, middle, light = world.strata
    if world is LAVA:
        def column(share):
            top = height * share
            return lathe([(radius * 0.4, 0), (radius * 0.4, top - 0.15), (radius * 0.33, top)],
                         [chance.choice(world.strata), light], 6, mix(light, world.cap, chance.random()))
        ring = join(column(chance.uniform(0.3, 0.85)).at(z=radius * 0.7).turned(yaw=60 * i) for i in range(6))
        return (column(1) + ring).turned(yaw=chance.uniform(0, 60)).above_ground()
    if world is ICE:
        levels = ((1.1, 0), (0.98, 0.24), (0.72, 0.36), (0.56, 0.7), (0.3, 0.95), (0, 1.3))
        paints = [middle, light, light, world.cap, world.cap]
    else:
        levels = ((1.1, 0), (0.92, 0.25), (0.9, 0.48), (0.76, 0.53), (0.72, 0.75), (0.75, 0.92), (0.62, 1))
        paints = [dark, middle, light, dark, middle, light]
    return weathered(crag([(radius * r, height * y) for r, y in levels], paints, chance, 7), world)


def crystals(colour, chance, size, count=5):
    def shard(height):
        prism = lathe([(height * 0.12, -0.2), (height * 0.19, height * 0.7), (0, height)],
                      [colour, glow(lighter(colour, 0.3))], 5)
        return prism.turned(yaw=chance.uniform(0, 72))
    leaning = (shard(size * chance.uniform(0.45, 0.75)).turned(pitch=chance.uniform(22, 42)).at(z=size * 0.14)
               .turned(yaw=360 * i / (count - 1) + chance.uniform(-20, 20)) for i in range(count - 1))
    return (shard(size).turned(roll=chance.uniform(-10, 10)) + join(leaning)).above_ground()


def growth(world, chance):
    """What else stands in a world: a cactus, a snowy fir or a glowing vent."""
    if world is DESERT:
        arm = tube([(0, 0.7, 0), (0.55, 0.8, 0), (0.6, 1.45, 0)], (0.16, 0.18, 0.13), "#5F9A55", 5)
        trunk = lathe([(0.22, 0), (0.28, 1.6), (0.12, 1.95)], "#4F8A4E", 6, top="#FF8FB8")
        shape = trunk + arm + arm.flipped().at(y=-0.3)
    elif world is ICE:
        shape = join(lathe([(r, y), (r * 0.7, y + 0.35), (0, y + 1.1)], ["#2C6A78", world.cap], 6)
                     for r, y in ((0.9, 0.15), (0.7, 0.85), (0.48, 1.5)))
    else:
        shape = crag([(1, 0), (0.55, 0.8), (0.4, 0.7)], [world.strata[1], glow("#E2451A")], chance, 6,
                     top=glow("#FFC23D"))
    return shape.scaled(chance.uniform(0.8, 1.2)).turned(yaw=chance.uniform(0, 360)).above_ground()


def wreck(world):
    """A lander that came down nose first."""
    plate, steel = mix(PLATE, world.strata[1], 0.3), mix(STEEL, world.strata[0], 0.3)
    hull = tube([(0, 0, z) for z in (-1.7, -1.3, -0.6, -0.3, 1.2, 2.3)], (0.6, 0.9, 0.95, 0.95, 0.9, 0.35),
                [steel, plate, "#C9622F", plate, steel], 6)
    engine = tube([(1.05, 0, z) for z in (-0.3, -1.5, -2)], (0.3, 0.42, 0.48), [steel, GUNMETAL], 6, RUBBER)
    wing = tower([(0, 0.18, 1.9), (1.3, 0.12, 1, -0.6), (1.7, 0.1, 0.7, -0.8)], [plate, "#C9622F"])
    canopy = tower([(0.7, 0.8, 1.1, 0.7), (1.1, 0.5, 0.6, 0.55)], RUBBER)
    ship = hull + engine.paired() + canopy + wing.scaled(0.75).at(0, 0.7,
                                                                  -0.8) + wing.turned(roll=-80).at(0.8)
    debris = (wing.turned(roll=72, yaw=40).at(-1.1, 0.02, 1) + block(0.6, 0.5, 0.6, AMBER, cut=0.2).at(1.7, 0,
                                                                                                       1.6)
              + boulder(world, random.Random(2), 0.8).at(0.1, 0, 2))
    return (ship.turned(pitch=17, roll=14).at(y=0.6) + debris).above_ground()


def ribcage():
    rib = tube([(1.2, -0.1, 0), (1.35, 0.9, 0), (0.9, 1.7, 0), (0.2, 2, 0)], (0.2, 0.17, 0.12, 0),
               BONE).paired()
    return join(rib.scaled(size).at(z=i * 0.8 - 1.6) for i, size in enumerate((0.6, 0.85, 1, 0.9, 0.7)))


def beacon(world):
    return lathe([(0.3, 0), (0.16, 0.25), (0.12, 1), (0.2, 1.05), (0.2, 1.3), (0.1, 1.42)],
                 [GUNMETAL, STEEL, GUNMETAL, glow(lighter(world.crystal, 0.3)), GUNMETAL], 4).above_ground()


def roadside(world, number):
    """A ridge with low things on both flanks, so that it serves on either side of the lane."""
    chance = random.Random(f"{world.name} {number}")
    pieces, taken = [], []

    def put(shape, x, z, radius):
        pieces.append(shape.at(x, 0, z))
        taken.append((x, z, radius))

    def scatter(count, radius, make, nearest):
        for _ in range(count):
            for _attempt in range(30):
                x = chance.choice((-1, 1)) * chance.uniform(nearest, STRIP_WIDTH / 2 - radius)
                z = chance.uniform(-1, 1) * (STRIP_LENGTH / 2 - radius)
                if all(math.hypot(x - a, z - b) > (radius + r) * 0.85 for a, b, r in taken):
                    put(make(), x, z, radius)
                    break

    landmarks = {1: (wreck(world), 5), 2: (crystals(world.crystal, chance, 3.6, 7), 2), 3: (ribcage(), 6)}
    landmark, clearing = landmarks[number]
    for slot in range(9):
        z = STRIP_LENGTH * ((slot + 0.5) / 9 - 0.5)
        if slot == clearing:
            put(landmark.turned(yaw=150), -3.2, z, 2.8)
            put(landmark.scaled(0.9).turned(yaw=-20), 3.2, z, 2.6)
        else:
            low = abs(slot - clearing) == 1  # So that the landmark is not hidden.
            radius = 1.9 if low else chance.uniform(2.6, 3.4)
            height = radius * chance.uniform(1.1, 1.7)
            put(cliff(world, chance, radius, height), chance.uniform(-0.8, 0.8), z, radius)
    for z in (-15, -5, 5, 15):
        put(beacon(world).at(STRIP_WIDTH / 2 - 0.3).paired(), 0, z, 0)
        taken += [(side * STRIP_WIDTH / 2, z, 0.8) for side in (-1, 1)]
    scatter(7, 1.4, lambda: cliff(world, chance, 1.4, chance.uniform(1.4, 2.4)), 3)
    scatter(6, 0.9, lambda: crystals(world.crystal, chance, chance.uniform(1.4, 2.2), 4), 3)
    scatter(7, 0.8, lambda: growth(world, chance), 3)
    scatter(12, 0.8, lambda: boulder(world, chance, chance.uniform(0.6, 1)), 2.5)
    scatter(22, 0.35, lambda: boulder(world, chance, chance.uniform(0.22, 0.42)), 3.5)
    return join(pieces)


def props(world):
    chance = random.Random(world.name)
    rubble = boulder(world, chance, 0.5).at(1.1, 0, 0.6) + boulder(world, chance, 0.35).at(-0.9, 0, 0.9)
    bed = crag([(1.1, 0), (0.8, 0.25)], darker(world.strata[1], 0.1), chance).above_ground()
    return {
        "rock_1": boulder(world, chance, 1) + rubble,
        "rock_2": cliff(world, chance, 1.5, 2.6) + rubble.scaled(1.4),
        "rock_3": cliff(world, chance, 3, 4.5),
        "crystal_1": crystals(world.crystal, chance, 1.6, 4) + bed.scaled(0.7),
        "crystal_2": crystals(world.crystal, chance, 3, 7) + bed,
        "growth": growth(world, chance),
        "wreck": wreck(world),
    }


def assets():
    note = f"repeat every {STRIP_LENGTH} along z; centre {STRIP_WIDTH // 2} from the road's edge"
    for world in WORLDS:
        for name, shape in props(world).items():
            yield f"models/{world.name}_{name}.glb", prop(shape)
        for number in (1, 2, 3):
            yield f"models/{world.name}_roadside_{number}.glb", prop(roadside(world, number), note)
