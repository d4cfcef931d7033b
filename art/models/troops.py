"""The colony's infantry and its transport, and the rival's red copies."""

import math
from typing import NamedTuple

from kit.colour import AMBER, CYAN, GREEN, GUNMETAL, ORANGE, PLATE, RED, RUBBER, STEEL
from kit.model import Model, Motion, wave
from kit.shapes import block, decal, glow, lathe, team, tile, tower, tube


class Livery(NamedTuple):
    plate: str
    steel: str
    lamp: str
    team: str


COLONY = Livery(PLATE, STEEL, "#8FE6FF", CYAN)
RIVAL = Livery("#C9B4B2", "#7D5560", "#FFC46B", "#FF3B40")

HIP = 0.68
SHOULDER = 1.2
DARK_TEAM = team("#B4B4B4")


def leg(armour, width=0.26):
    boot = tower([(0, width, 0.44, 0.06), (0.16, width, 0.3)], GUNMETAL)
    shin = tower([(0.16, width * 0.85, 0.24), (0.44, width * 1.1, 0.34, 0.03),
                  (HIP + 0.05, width * 0.8, 0.22)],
                 [armour, RUBBER])
    return boot + shin


def chest(paint, width=0.68, depth=0.48):
    return tower([(HIP - 0.04, width * 0.72, depth * 0.72), (0.84, width * 0.72, depth * 0.75),
                  (1.18, width, depth), (1.36, width * 0.8, depth * 0.75)], [GUNMETAL, paint, paint])


def helmet(paint, visor):
    shell = tower([(1.34, 0.42, 0.44), (1.66, 0.54, 0.56), (1.84, 0.36, 0.38, -0.02)], paint, cut=0.45)
    mask = tower([(1.4, 0.3, 0.24, 0.14), (1.69, 0.5, 0.26, 0.17)], RUBBER)
    return shell + mask + block(0.36, 0.09, 0.1, glow(visor), 1.1).at(0, 1.55, 0.26)


def pauldron(paint, x, size=1):
    pad = tower([(-0.16, 0.3, 0.42), (0.06, 0.32, 0.46), (0.15, 0.2, 0.3)], paint)
    return pad.scaled(size).turned(roll=-22).at(x, SHOULDER + 0.06)


def arm(paint, x, hand, thickness=0.12):
    return tube([(x, SHOULDER - 0.05, 0), (x * 1.05, 0.94, 0.14), hand], thickness, [RUBBER, paint])


def trooper(livery, torso, arms, muzzle, legs, stance=0.19, stride=0.6):
    """The rig and the clips that all infantry share."""
    model = Model(team_colour=livery.team)
    model.limb("Torso", torso, (0, HIP, 0)).limb("Arms", arms, (0, SHOULDER, 0), "Torso")
    model.marker("Muzzle", muzzle, "Arms")
    model.limb("LegL", legs.at(stance), (stance, HIP, 0)).limb("LegR", legs.at(-stance), (-stance, HIP, 0))
    model.clip("Idle", 2, Torso=Motion(y=wave(0.015, cycles=2), yaw=wave(7)),
               Arms=Motion(pitch=wave(3, about=14)))
    model.clip("Walk", stride, Root=Motion(y=wave(0.04, 0.25, 2, 0.03)),
               Torso=Motion(pitch=8, yaw=wave(7), roll=wave(3)), Arms=Motion(pitch=wave(4, cycles=2)),
               LegL=Motion(pitch=wave(40)), LegR=Motion(pitch=wave(-40)))
    # A won battle: the weapon thrust up twice with a hop, the body leaning back into it.
    model.clip("Cheer", 1.2, Root=Motion(y=lambda time: 0.12 * abs(math.sin(math.tau * time))),
               Torso=Motion(pitch=wave(4, 0.25, 2, -8), yaw=wave(9)),
               Arms=Motion(pitch=wave(18, 0.25, 2, -62)),
               LegL=Motion(pitch=wave(6, 0.25, 2, -4)), LegR=Motion(pitch=wave(6, 0.25, 2, 4)))
    model.clip("Death", 1, Torso=Motion(pitch=[0, -22, -10, 4, 8], yaw=[0, 25, 15]),
               Root=Motion(pitch=[0, -14, -48, -90, -82, -88, -88], y=[0, 0.2, 0.3, 0.26, 0.34, 0.28, 0.28],
                           z=[0, 0.2, 0.5]),
               Arms=Motion(pitch=[0, -60, -20, 55, 60]),
               LegL=Motion(pitch=[0, -20, -45, 0, 8], roll=[0, 20]), LegR=Motion(pitch=[0, 15, -25, -10, 8]))
    return model


def braced(model, name, seconds, torso, arms):
    return model.clip(name, seconds, Torso=torso, Arms=arms, LegL=Motion(pitch=-18), LegR=Motion(pitch=18))


def soldier(livery=COLONY):
    pack = (tower([(0.86, 0.4, 0.2), (1.3, 0.5, 0.28), (1.38, 0.4, 0.18)],
                  [livery.steel, DARK_TEAM]).at(z=-0.33)
            + decal(0.28, 0.1, glow(livery.lamp)).turned(yaw=180).at(0, 1.2, -0.475)
            + tube([(0.19, 1.3, -0.38), (0.23, 1.9, -0.46)], (0.035, 0.015), RUBBER, 3))
    crest = tower([(1.62, 0.16, 0.6, -0.02), (1.89, 0.14, 0.4, -0.03)], team())
    torso = (chest(livery.plate) + helmet(livery.plate, livery.lamp) + crest + pack
             + pauldron(team(), 0.43).paired() + block(0.3, 0.18, 0.1, team()).at(0, 1.02, 0.21))
    rifle = (block(0.15, 0.22, 0.72, GUNMETAL, top=livery.plate).at(0, -0.1, 0.5)
             + block(0.09, 0.2, 0.13, RUBBER).at(0, -0.28, 0.56)
             + tube([(0, 0.03, 0.85), (0, 0.03, 1.22)], 0.065, RUBBER, top=glow(livery.lamp))
             + tile(0.06, 0.4, glow(livery.lamp)).at(0, 0.125, 0.6)).at(-0.2, 1.03)
    arms = rifle + arm(livery.plate, -0.42, (-0.22, 0.95, 0.4)) + arm(livery.plate, 0.42, (-0.16, 0.95, 0.68))
    model = trooper(livery, torso, arms, (-0.2, 1.06, 1.24), leg(livery.plate))
    return braced(model, "Attack", 0.4, Motion(pitch=[2, -6, -2, 1, 2]),
                  Motion(z=[0, -0.16, -0.07, -0.02, 0], pitch=[-2, -8, -4, -2, -2]))


def flamer(livery=COLONY):
    heat = glow("#FFD45E")
    tank = lathe([(0.21, 0.72), (0.21, 1.3), (0.21, 1.44), (0.21, 1.7), (0.09, 1.86)],
                 [ORANGE, RUBBER, ORANGE, ORANGE], 6, top=heat).at(0.23, 0, -0.47)
    head = (tower([(1.32, 0.5, 0.5), (1.62, 0.5, 0.52), (1.76, 0.3, 0.32)], [GUNMETAL, livery.plate],
                  cut=0.45)
            + block(0.36, 0.09, 0.1, heat).at(0, 1.5, 0.24)
            + tube([(0, 1.39, 0.2), (0, 1.35, 0.38)], 0.12, ORANGE, top=RUBBER)).at(z=0.06)
    torso = (chest(livery.plate, 0.94, 0.64) + head + tank.paired() + pauldron(team(), 0.55, 1.25).paired()
             + tower([(0.86, 0.34, 0.1, 0.22), (1.19, 0.56, 0.1, 0.3)], ORANGE))
    torch = tube([(0, 0.92, 0.3), (0, 0.92, 0.72), (0, 0.92, 0.92), (0, 0.92, 1.16)],
                 (0.17, 0.17, 0.11, 0.22),
                 [ORANGE, RUBBER, GUNMETAL], 6, top=heat)
    arms = torch + arm(livery.steel, 0.56, (0.12, 0.9, 0.52), 0.16).paired()
    model = trooper(livery, torso, arms, (0, 0.92, 1.2), leg(ORANGE, 0.34), stance=0.25, stride=0.72)
    return braced(model, "Attack", 0.8, Motion(pitch=7, yaw=wave(11)),
                  Motion(pitch=-7, z=wave(0.025, cycles=6)))


def worker():
    hat = lathe([(0.37, 1.58), (0.29, 1.64), (0.26, 1.78), (0.12, 1.87)], AMBER)
    head = (block(0.42, 0.28, 0.42, GUNMETAL).at(y=1.32) + hat
            + decal(0.32, 0.12, glow(COLONY.lamp)).at(0, 1.47, 0.215)
            + block(0.14, 0.12, 0.1, glow("#FFF6CF")).at(0, 1.66, 0.27))
    hopper = tower([(0.8, 0.44, 0.26, -0.36), (1.42, 0.64, 0.42, -0.46)], AMBER, top=RUBBER)
    torso = chest(team()) + head + hopper + pauldron(team(), 0.41, 0.75).paired()
    drill = tube([(-0.3, 0.96, z) for z in (0.25, 0.6, 0.66, 1.15)], (0.15, 0.17, 0.2, 0),
                 [AMBER, RUBBER, PLATE], 6)
    claw = tube([(0.4, 0.93, 0.42), (0.48, 0.93, 0.6), (0.38, 0.93, 0.76)], (0.11, 0.09, 0), AMBER)
    arms = drill + claw + arm(STEEL, -0.42, (-0.3, 0.95, 0.4)) + arm(STEEL, 0.42, (0.4, 0.93, 0.46))
    model = trooper(COLONY, torso, arms, (-0.3, 0.96, 1.15), leg(STEEL))
    braced(model, "Attack", 0.6, Motion(yaw=[0, -20, 25, 8, 0]), Motion(z=[0, -0.12, 0.22, 0.08, 0]))
    return braced(model, "Work", 0.8, Motion(pitch=wave(5, about=18)),
                  Motion(pitch=8, z=wave(0.06, cycles=6)))


def medic():
    healing = glow(GREEN)
    sign = tile(0.34, 0.11, healing) + tile(0.11, 0.34, healing)
    pack = (block(0.62, 0.66, 0.4, PLATE, cut=0.3).at(0, 0.8, -0.42) + sign.at(0, 1.47, -0.44)
            + sign.turned(pitch=-90).at(0, 1.14, -0.63))
    coat = tower([(0.42, 0.72, 0.54), (0.52, 0.66, 0.5), (0.84, 0.46, 0.34)], [team(), PLATE])
    torso = (chest(PLATE, 0.6) + helmet(PLATE, GREEN) + sign.scaled(0.75).at(0, 1.85, -0.02) + pack + coat
             + pauldron(team(), 0.38, 0.8).paired() + sign.scaled(0.7).turned(pitch=99).at(0, 1.05, 0.235))
    wand = tube([(-0.3, 0.98, z) for z in (0.3, 0.72, 0.8, 0.98)], (0.08, 0.08, 0.15, 0),
                [STEEL, PLATE, healing], 5)
    arms = wand + arm(PLATE, -0.38, (-0.3, 0.96, 0.42), 0.1) + arm(PLATE, 0.38, (0.32, 0.92, 0.4), 0.1)
    model = trooper(COLONY, torso, arms, (-0.3, 0.98, 1), leg(PLATE, 0.22), stance=0.16)
    braced(model, "Attack", 0.6, Motion(yaw=[0, 14, 0]), Motion(z=[0, 0.16, 0]))
    return braced(model, "Work", 1.2, Motion(pitch=8), Motion(pitch=wave(8, about=-6), yaw=wave(12, 0.25)))


def transport():
    hull = (tower([(0.35, 1.4, 2.7), (0.9, 1.8, 3.3), (1.05, 1.8, 3.2), (1.6, 1.4, 2.2, -0.35)],
                  [GUNMETAL, team(), PLATE], cut=0.25)
            + decal(1.1, 0.5, glow(COLONY.lamp)).turned(pitch=-57).at(0, 1.36, 1.15)
            + decal(0.26, 0.13, glow("#FFF6CF")).at(0.46, 0.95, 1.66).paired()
            + decal(0.26, 0.1, glow(RED)).turned(yaw=180).at(0.46, 0.95, -1.66).paired()
            + block(0.9, 0.14, 0.95, team(), 0.85).at(0, 1.6, -0.8)
            + lathe([(0.32, 1.6), (0.27, 1.76)], GUNMETAL, top=STEEL).at(0, 0, 0.25)
            + block(0.16, 0.36, 1.2, STEEL).at(0.84, 1.06, -0.5).paired()
            + tube([(0.55, 1.5, -1.3), (0.58, 2.4, -1.45)], (0.04, 0.02), RUBBER, 3))
    wheel = lathe([(0.42, 0.7), (0.42, 1.02), (0.22, 1.08)], RUBBER, top=STEEL).turned(roll=-90).paired()
    model = Model().limb("Hull", hull, (0, 0.5, 0)).marker("Muzzle", (0, 1.7, 0.7), "Hull")
    axles = {"AxleFront": 1.02, "AxleMiddle": 0, "AxleRear": -1.02}
    for name, z in axles.items():
        model.limb(name, wheel.at(0, 0.4, z), (0, 0.4, z))
    model.clip("Idle", 0.5, Hull=Motion(y=wave(0.008, cycles=2)))
    model.clip("Walk", 0.8, Hull=Motion(y=wave(0.025, cycles=2), pitch=wave(1.2)),
               **{name: Motion(pitch=[0, 360]) for name in axles})
    model.clip("Attack", 0.4, Hull=Motion(pitch=[0, -2, 0]))
    return model.clip("Death", 1, Hull=Motion(y=[0, 0.7, 0.5, -0.25, -0.2], roll=[0, 20, 14],
                                              pitch=[0, -10, 5]),
                      AxleFront=Motion(z=[0, 0.9, 1], yaw=[0, 35]), AxleRear=Motion(z=[0, -0.7, -0.8]))


def scientist():
    """Seen only in the dialogs: a long white coat over the colony's suit, a wide visor and a tablet."""
    visor = glow("#C9A8FF")
    head = (lathe([(0.2, 1.34), (0.27, 1.48), (0.27, 1.66), (0.16, 1.82)], PLATE, 8)
            + block(0.44, 0.13, 0.12, visor, 1.05).at(0, 1.52, 0.2)
            + tube([(0.22, 1.66, -0.04), (0.25, 1.88, -0.08)], (0.025, 0.012), RUBBER, 3)
            + block(0.07, 0.07, 0.07, glow(GREEN)).at(0.25, 1.88, -0.08))
    coat = tower([(0.3, 0.78, 0.58), (0.62, 0.7, 0.54), (0.9, 0.62, 0.46)], PLATE)
    torso = (chest(PLATE, 0.62, 0.46) + head + coat + pauldron(team(), 0.36, 0.6).paired()
             + block(0.5, 0.3, 0.04, team()).at(0, 0.96, 0.22))
    tablet = (block(0.44, 0.32, 0.04, GUNMETAL).at(-0.06, 0.84, 0.5)
              + decal(0.36, 0.24, glow(COLONY.lamp)).at(-0.06, 1.0, 0.522))
    arms = tablet + arm(PLATE, -0.37, (-0.24, 0.94, 0.46), 0.11) + arm(PLATE, 0.37, (0.06, 0.96, 0.5), 0.11)
    model = trooper(COLONY, torso, arms, (-0.1, 1.02, 0.6), leg(STEEL, 0.22), stance=0.15)
    return braced(model, "Attack", 0.6, Motion(yaw=[0, 10, 0]), Motion(pitch=[0, -10, 0]))


def pilot():
    """Seen only in the dialogs: the transport's driver in a flight suit, with a helmet and its amber visor."""
    visor = glow(AMBER)
    head = (lathe([(0.22, 1.34), (0.3, 1.5), (0.3, 1.68), (0.18, 1.86)], team(), 8)
            + tower([(1.47, 0.4, 0.2, 0.2), (1.66, 0.46, 0.2, 0.21)], visor)
            + block(0.1, 0.24, 0.22, GUNMETAL).at(0.3, 1.44).paired())
    harness = (block(0.12, 0.5, 0.04, RUBBER).at(0.16, 0.82, 0.21).paired()
               + block(0.34, 0.1, 0.04, AMBER).at(0, 1.08, 0.22))
    torso = (chest(ORANGE, 0.64, 0.46) + head + harness + pauldron(GUNMETAL, 0.38, 0.65).paired()
             + tower([(0.9, 0.42, 0.14, -0.28), (1.3, 0.46, 0.16, -0.3)], GUNMETAL))
    arms = arm(ORANGE, -0.38, (-0.36, 0.8, 0.22), 0.12) + arm(ORANGE, 0.38, (0.36, 0.8, 0.22), 0.12)
    model = trooper(COLONY, torso, arms, (0, 0.9, 0.4), leg(ORANGE, 0.26))
    return braced(model, "Attack", 0.6, Motion(yaw=[0, 8, 0]), Motion(pitch=[0, -8, 0]))


def assets():
    models = {"soldier": soldier(), "flamer": flamer(), "rival_soldier": soldier(RIVAL),
              "rival_flamer": flamer(RIVAL), "worker": worker(), "medic": medic(), "transport": transport()}
    for name, model in models.items():
        yield f"models/{name}.glb", model


def people():
    """Those who only speak in the dialogs, and so have a portrait but no model of their own."""
    yield "scientist", scientist()
    yield "pilot", pilot()
