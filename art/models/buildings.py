"""The colony's buildings. The battle camera sees them from behind, so every side is finished."""

from kit.colour import AMBER, GUNMETAL, PLATE, RED, RUBBER, STEEL
from kit.model import Model, Motion, wave
from kit.shapes import ball, block, decal, glow, join, lathe, team, tile, tower, tube
from models.troops import COLONY, DARK_TEAM, RIVAL

LAMP = glow(COLONY.lamp)


def foundation(width, depth):
    slab = tower([(0, width, depth), (0.25, width - 0.25, depth - 0.25)], GUNMETAL, cut=0.25, top="#5D6B85")
    return slab.above_ground()


def hazard_stripe(width, depth):
    count = round(width / 0.3)
    return join(tile(width / count, depth, (AMBER, RUBBER)[i % 2]).at(((i + 0.5) / count - 0.5) * width)
                for i in range(count))


def vent(width, depth):
    slats = join(tile(width * 0.75, depth * 0.12, RUBBER).at(0, 0.165, depth * z) for z in (-0.25, 0, 0.25))
    return block(width, 0.15, depth, STEEL, 0.92) + slats


def mast(height):
    pole = tube([(0, 0, 0), (0, height, 0)], (0.09, 0.04), GUNMETAL)
    return pole + ball(0.12, glow(RED), 4, 2).at(y=height)


def dish(livery=COLONY):
    bowl = lathe([(0.15, -0.1), (0.7, 0.08), (1.05, 0.42), (0.9, 0.4), (0.55, 0.2), (0, 0.12)],
                 [livery.steel, livery.plate, team(), livery.plate, livery.steel], 10)
    feed = tube([(0, 0.1, 0), (0, 0.85, 0)], 0.06, GUNMETAL) + ball(0.14, glow(livery.lamp), 4, 2).at(y=0.9)
    return lathe([(0.36, 0), (0.2, 0.2), (0.16, 0.7)], GUNMETAL,
                 6) + (bowl + feed).turned(pitch=42).at(y=0.75)


def gate(width, height, livery=COLONY):
    """A porch with a lit door, whose front is at z = 0."""
    return (tower([(0, width + 0.7, 1.4), (height, width + 0.5, 1.4), (height + 0.3, width, 1.2)],
                  [livery.steel, team()]).at(z=-0.7)
            + decal(width, height - 0.3, RUBBER).at(0, height / 2 - 0.1, 0.02)
            + decal(0.06, height - 0.3, glow(livery.lamp)).at(0, height / 2 - 0.1, 0.04)
            + decal(width, 0.12, glow(livery.lamp)).at(0, height - 0.13, 0.02))


def bunker(livery=COLONY):
    lamp = glow(livery.lamp)
    keep = lathe([(2.65, 0.25), (2.35, 1.3), (2.15, 1.32), (2.15, 1.75), (2.45, 1.78), (2.3, 2.1),
                  (1.75, 2.5),
                  (1.35, 2.5), (1.2, 2.85)],
                 [livery.plate, GUNMETAL, RUBBER, GUNMETAL, team(), livery.plate, livery.steel, GUNMETAL],
                 top=livery.steel)
    slits = decal(1.2, 0.2, lamp).at(0, 1.5, 2).around(8)
    buttress = (tower([(0, 1, 1.5, 2.6), (0.9, 0.9, 1.3, 2.5), (2.2, 0.7, 0.7, 2), (2.55, 0.6, 0.5, 1.75)],
                      [GUNMETAL, livery.steel, livery.plate])
                + decal(0.4, 0.7, DARK_TEAM).turned(pitch=-31.6).at(0, 1.56, 2.77))
    apron = hazard_stripe(1.5, 0.3).at(0, 0.27, 2.9)
    guns = tube([(0.9, 1.52, 1.9), (0.9, 1.52, 3)], 0.13, GUNMETAL, 6, top=lamp).paired()
    hall = (foundation(6.2, 6.4) + keep + slits + buttress.around(4, 45) + guns
            + (gate(1.1, 1.15, livery).at(0, 0.1, 2.72) + apron).around(2)
            + vent(0.5, 0.9).turned(roll=-36).at(1.85, 2.3).paired() + mast(1.7).at(1.25, 2.5, -1.25))
    model = Model(team_colour=livery.team).limb("Hall", hall.above_ground())
    model.limb("Dish", dish(livery).at(y=2.85), (0, 2.85, 0), "Hall").marker("Muzzle", (0, 1.52, 3), "Hall")
    model.clip("Idle", 6, Dish=Motion(yaw=[0, 360]))
    return model.clip("Death", 1.6, Hall=Motion(y=[0, 0.15, -0.5, -1.1, -1.2], roll=[0, 3, -4, 5, -2, 8, 7]),
                      Dish=Motion(y=[0, 1.6, 1.3, -0.3, -0.4], x=[0, 1.4, 2], roll=[0, -60, -100]))


def headquarters(upgraded=False):
    hall = tower([(0.25, 5, 4.6), (1.5, 4.6, 4.2), (1.8, 4.6, 4.2), (2.15, 3.9, 3.5)], [PLATE, team(), PLATE],
                 cut=0.35, top=STEEL)
    rise = 1.1 if upgraded else 0
    bridge = tower([(2.15, 2.1, 2.1), (2.7 + rise, 1.9, 1.9), (2.9 + rise, 2.3, 2.3), (3.3 + rise, 2.5, 2.5),
                    (3.4 + rise, 2.7, 2.7), (3.7 + rise, 2, 2)],
                   [PLATE, GUNMETAL, LAMP, GUNMETAL, team()], cut=0.45, top=PLATE)
    silo = lathe([(0.72, 0.25), (0.66, 1.5 + rise), (0.56, 1.52 + rise), (0.56, 1.72 + rise),
                  (0.7, 1.74 + rise),
                  (0.4, 2.15 + rise)], [STEEL, RUBBER, LAMP, RUBBER,
                                        AMBER if upgraded else team()], 6, top=PLATE)
    shape = (foundation(6.2, 6.2) + hall + bridge + silo.at(z=2.95).around(4, 45)
             + (gate(1.5, 1.35).at(0, 0.2, 2.7) + hazard_stripe(2.1, 0.25).at(0, 0.27, 2.85)).around(2)
             + join(decal(0.5, 0.3, LAMP).turned(pitch=-9).at(x, 1.05, 2.39)
                    for x in (-0.8, 0, 0.8)).around(2, 90)
             + vent(0.6, 1.4).at(1.5, 2.15).paired() + mast(1.3).at(0.8, 3.6 + rise, -0.8))
    if upgraded:
        shape += tower([(2.15, 0.5, 1, 1.2), (3.7, 0.3, 0.3, 0.95)], AMBER).around(4)
    model = Model().limb("Hall", shape).limb("Dish", dish().scaled(0.75).at(y=3.7 + rise), (0, 3.7 + rise, 0))
    return model.clip("Idle", 6, Dish=Motion(yaw=[0, 360]))


def depot():
    pod = tube([(0, 0.85, z) for z in (-1.35, -1.1, -0.7, -0.3, 0.3, 0.7, 1.1, 1.35)],
               [0.5] + [0.74] * 6 + [0.5],
               [STEEL, PLATE, team(), PLATE, team(), PLATE, STEEL], 8)
    portholes = decal(0.44, 0.3, LAMP).at(0, 0.92, 1.36).around(2) + tile(0.3, 0.4, LAMP).at(y=1.55)
    crates = block(0.6, 0.5, 0.6, AMBER, cut=0.2).at(0, 1.35, -0.6) + block(0.5, 1.15, 1.9,
                                                                            GUNMETAL).at(y=0.25)
    shape = foundation(3.5, 3.3) + (pod + portholes).at(0.8).paired() + crates + mast(1).at(0, 1.4, 0.6)
    return Model().limb("Hall", shape)


def barracks():
    hall = tower([(0.25, 4, 3.8), (1.5, 3.8, 3.8), (1.8, 3.6, 3.8), (2.5, 2.3, 3.6)], [PLATE, team(), PLATE],
                 top=STEEL)
    rib = tower([(0.25, 4.35, 0.35), (1.75, 4, 0.35), (2.65, 2.4, 0.35)], GUNMETAL)
    porch = (block(0.35, 1.6, 0.6, STEEL).at(0.95, 0.25, 2.1).paired()
             + block(2.4, 0.35, 0.75, team(), 0.9).at(0, 1.85, 2.1) + decal(1.6, 1.6, RUBBER).at(0, 1.05,
                                                                                                 1.92)
             + decal(1.2, 0.12, LAMP).at(0, 1.6, 1.94))
    windows = join(decal(0.7, 0.3, LAMP).at(x, 1.1, 1.97) for x in (-0.75, 0.75)).around(2, 90)
    chevrons = join(tile(0.7, 0.2, AMBER).turned(yaw=35).at(0.24, 2.52, z).paired() for z in (0.55, 0.95))
    shape = (foundation(4.8, 5.2) + hall + join(rib.at(z=z)
                                                for z in (-1.5, 0, 1.5)) + porch + windows + chevrons
             + vent(1.4, 0.9).at(0, 2.5, -0.75) + mast(1.2).at(1, 2.6, -1.5)
             + join(decal(0.7, 0.3, LAMP).at(x, 1.1, 1.92) for x in (-1, 0, 1)).turned(yaw=180))
    door = (block(1.55, 1.6, 0.1, GUNMETAL) + hazard_stripe(1.5, 0.3).turned(pitch=90).at(0, 0.4, 0.06)
            + decal(0.8, 0.16, LAMP).at(0, 1.15, 0.06))
    model = Model("`Door` rests at (0, 0.25, 2.3) and opens as a ramp by turning 95 degrees about x")
    return model.limb("Hall", shape).limb("Door", door.at(0, 0.25, 2.3), (0, 0.25, 2.3))


def generator():
    core = lathe([(1.15, 0.25), (1, 0.8), (0.6, 0.95), (0.6, 1.35), (0.8, 1.4), (0.8, 1.55), (0.6, 1.6),
                  (0.6, 2),
                  (0.95, 2.1), (0.85, 2.4), (0.25, 2.55)],
                 [PLATE, STEEL, LAMP, GUNMETAL, GUNMETAL, STEEL, LAMP, GUNMETAL, team(), PLATE])
    pylon = tower([(0.25, 0.55, 0.8, 1.35), (1.2, 0.45, 0.5, 1.25), (2.2, 0.3, 0.3, 0.95)], [team(), PLATE])
    blade = (block(0.42, 0.06, 1.2, PLATE) + block(0.42, 0.06, 0.3, team()).at(z=0.75)).turned(roll=18)
    rotor = blade.at(0, 2.75, 0.75).around(3) + lathe([(0.25, 2.55), (0.3, 2.9), (0, 3.15)],
                                                      [GUNMETAL, AMBER], 6)
    model = Model().limb("Hall", foundation(3.3, 3.3) + core + pylon.around(4, 45))
    return model.limb("Rotor", rotor, (0, 2.55, 0)).clip("Idle", 2, Rotor=Motion(yaw=[0, 360]))


def turret():
    stand = lathe([(1, 0.25), (0.7, 0.9), (0.55, 0.92), (0.55, 1.08), (0.7, 1.1), (0.6, 1.3)],
                  [PLATE, STEEL, LAMP, GUNMETAL, GUNMETAL])
    feet = tower([(0.25, 0.4, 0.7, 1), (0.8, 0.3, 0.2, 0.7)], DARK_TEAM).around(4, 45)
    head = (tower([(1.3, 1, 1.1), (1.75, 1.25, 1.5), (2.1, 0.85, 0.9, -0.15)], [PLATE, team()], 0.3, PLATE)
            + block(0.3, 0.5, 0.8, GUNMETAL).at(0.72, 1.45, -0.1).paired()
            + block(0.36, 0.16, 0.3, LAMP).at(0, 1.95, 0.35))
    barrel = tube([(0.26, 1.68, z) for z in (0.5, 1.4, 1.42, 1.7)], (0.11, 0.1, 0.15, 0.15),
                  [STEEL, RUBBER, GUNMETAL], 6, top=RUBBER)
    model = Model("no clip moves `Head`: aim it").limb("Hall", foundation(2.4, 2.4) + stand + feet)
    model.limb("Head", head, (0, 1.3, 0)).limb("Barrels", barrel.paired(), (0, 1.68, 0.5), "Head")
    model.marker("Muzzle", (0, 1.68, 1.72), "Barrels").clip("Idle", 1)
    return model.clip("Attack", 0.4, Barrels=Motion(z=[0, -0.3, -0.15, -0.05, 0]))


def scaffold():
    """What stands on a site while it is built: a lit slab, poles at the corners and at mid-sides, planks at
    two heights and crossed braces; 1 by 1 across, so that it is scaled to each building's footprint."""
    slab = foundation(1.04, 1.04).scaled(1, 0.4, 1) + hazard_stripe(0.9, 0.05).at(0, 0.105, 0.5)
    corners = [(x, z) for x in (-0.5, 0.5) for z in (-0.5, 0.5)] + [(0, -0.5), (0, 0.5), (-0.5, 0), (0.5, 0)]
    poles = join(tube([(x, 0, z), (x, 1.25, z)], 0.022, AMBER) for x, z in corners)
    wood = "#B98B52"
    planks = join(block(1.04, 0.035, 0.09, wood).at(0, y, 0.5) + block(1.04, 0.035, 0.09, wood).at(0, y, -0.5)
                  + block(0.09, 0.035, 1.04, wood).at(0.5, y) + block(0.09, 0.035, 1.04, wood).at(-0.5, y)
                  for y in (0.55, 1.1))
    brace = (tube([(-0.5, 0.1, 0.5), (0, 1.05, 0.5)], 0.012, STEEL)
             + tube([(0.5, 0.1, 0.5), (0, 1.05, 0.5)], 0.012, STEEL))
    lamps = join(ball(0.035, LAMP, 4, 2).at(x, 1.27, z) for x, z in corners[:4])
    return Model("scale it to the footprint; its height grows with the y scale").limb(
        "Mesh", slab + poles + planks + brace.around(4) + lamps)


def rally_flag():
    cloth = tube([(0, 0, 0), (0.5, 0, 0.5), (1.2, -0.05, -0.3)], (0.5, 0.36, 0), team()).scaled(1, 1, 0.15)
    pole = (lathe([(0.38, 0), (0.26, 0.16), (0.06, 0.2), (0.05, 2.3)], [GUNMETAL, STEEL, PLATE], 6)
            + ball(0.13, LAMP, 4, 2).at(y=2.38))
    model = Model().limb("Pole", pole).limb("Flag", cloth.at(y=1.85), (0, 1.85, 0))
    return model.clip("Idle", 1.6, Flag=Motion(yaw=wave(14)))


def assets():
    models = {"bunker": bunker(), "rival_bunker": bunker(RIVAL), "headquarters": headquarters(),
              "headquarters_upgraded": headquarters(True), "depot": depot(), "barracks": barracks(),
              "generator": generator(), "turret": turret(), "rally_flag": rally_flag(),
              "scaffold": scaffold()}
    for name, model in models.items():
        yield f"models/{name}.glb", model
