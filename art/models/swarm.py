"""The swarm: its two fighters, the hive and the hive's spikes."""

import random

from kit.colour import ACID, BONE, FLESH, ORCHID, VIOLET
from kit.model import Model, Motion, wave
from kit.shapes import ball, crag, glow, join, lathe, tube

SLIME = glow(ACID)
DEEP_SLIME = glow("#6CC72E")


def thorn(base, tip, radius, paint=BONE):
    return tube([base, tip], (radius, 0), paint, 3)


def crawler(body, head, neck, legs, height, muzzle, stride):
    """The rig of a fighter. Its left legs are given; alternate legs swing together, as an insect's do."""
    model = Model().limb("Thorax", body, (0, height, 0)).limb("Head", head, neck, "Thorax")
    model.marker("Muzzle", muzzle, "Head")
    first = join(leg.flipped() if i % 2 else leg for i, leg in enumerate(legs))
    model.limb("LegsA", first, (0, height, 0)).limb("LegsB", first.flipped(), (0, height, 0))
    model.clip("Idle", 1.6, Thorax=Motion(size=wave(0.03, about=1)), Head=Motion(yaw=wave(10, 0.2)))

    def step(phase):
        lift = wave(0.14, phase + 0.25)
        return Motion(z=wave(0.2, phase), y=lambda time: max(0, lift(time)))
    model.clip("Walk", stride, Thorax=Motion(y=wave(0.04, cycles=2), yaw=wave(6), roll=wave(4, 0.25)),
               Head=Motion(yaw=wave(-8)), LegsA=step(0), LegsB=step(0.5))
    curl = Motion(size=[1, 1.1, 0.9, 0.72, 0.7], yaw=[0, 12, -12, 8, -5, 2, 0])
    return model.clip("Death", 0.9, Head=Motion(pitch=[0, -35, 20]), LegsA=curl, LegsB=curl,
                      Root=Motion(roll=[0, 70, 150, 172, 170], height=[1, 1, 0.7],
                                  y=[0, height * 1.6, height * 2, height * 1.25, height * 1.25]))


def biter():
    shell = tube([(0, 0.78, -0.85), (0, 0.68, -0.55), (0, 0.68, -0.2), (0, 0.66, -0.12), (0, 0.66, 0.1),
                  (0, 0.64, 0.35)], (0, 0.3, 0.43, 0.34, 0.42, 0.24), [VIOLET, ORCHID, SLIME, ORCHID,
                                                                       VIOLET], 6)
    spines = (thorn((0, 0.95, 0.1), (0, 1.45, -0.15), 0.13) + thorn((0, 0.95, -0.3), (0, 1.38, -0.66), 0.13)
              + thorn((0.25, 0.86, -0.36), (0.5, 1.08, -0.72), 0.1, FLESH).paired())
    skull = tube([(0, 0.66, 0.25), (0, 0.68, 0.52), (0, 0.56, 0.84)], (0.2, 0.33, 0.15), VIOLET, 6, top=FLESH)
    eye = ball(0.1, SLIME, 4, 2).at(0.17, 0.82, 0.66)
    pincer = tube([(0.2, 0.52, 0.58), (0.42, 0.48, 0.9), (0.08, 0.46, 1.24)], (0.1, 0.11, 0), BONE, 3)
    legs = [tube([(0.22, 0.56, z), (0.58, 0.72, z * 1.7), (0.68, 0, z * 2.3)], (0.1, 0.11, 0),
                 [FLESH, VIOLET], 3)
            for z in (0.2, -0.26)]
    model = crawler(shell + spines, skull + (eye + pincer).paired(), (0, 0.64, 0.3), legs, 0.62, (0, 0.55, 1),
                    0.36)
    return model.clip("Attack", 0.6, Thorax=Motion(z=[0, -0.16, 0.42, 0.15, 0], pitch=[0, -18, 10, 3, 0]),
                      Head=Motion(pitch=[0, -28, 18, 4, 0], size=[1, 1.2, 1.1, 1, 1]))


def spitter():
    sac = tube([(0, 1.3, -1.15), (0, 1.22, -0.9), (0, 1.1, -0.55), (0, 1.06, -0.38), (0, 0.98, -0.15),
                (0, 0.85, 0.15), (0, 0.85, 0.45)], (0.12, 0.48, 0.66, 0.68, 0.56, 0.52, 0.26),
               [ORCHID, SLIME, VIOLET, DEEP_SLIME, ORCHID, VIOLET], 7)
    spines = (thorn((0, 1.65, -0.42), (0, 2.15, -0.6), 0.15)
              + thorn((0.48, 1.42, -0.44), (0.88, 1.8, -0.66), 0.15).paired())
    neck = tube([(0, 0.9, 0.25), (0, 1.35, 0.42), (0, 1.62, 0.62), (0, 1.62, 0.92), (0, 1.64, 1.12)],
                (0.28, 0.22, 0.33, 0.15, 0.24), [FLESH, VIOLET, ORCHID, FLESH], 6, top=SLIME)
    face = ball(0.1, SLIME, 4, 2).at(0.2, 1.78, 0.7) + thorn((0.2, 1.65, 0.5), (0.62, 1.98, 0.25), 0.15,
                                                             ORCHID)
    legs = [tube([(0.3, 0.78, z), (0.76, 0.92, z * 1.5), (0.9, 0, z * 2)], (0.14, 0.15, 0), [FLESH, VIOLET],
                 3)
            for z in (0.3, -0.05, -0.4)]
    model = crawler(sac + spines, neck + face.paired(), (0, 0.95, 0.28), legs, 0.85, (0, 1.64, 1.15), 0.64)
    return model.clip("Attack", 1, Thorax=Motion(size=[1, 1.08, 1.14, 0.93, 0.97, 1, 1],
                                                 pitch=[0, -8, 3, 1, 0]),
                      Head=Motion(pitch=[0, -18, -32, 20, 10, 3, 0]))


def hive():
    chance = random.Random(3)
    root = tube([(0, 0.7, 1.7), (0.15, 0.5, 2.6), (-0.15, 0.14, 3.1), (0.1, 0.04, 3.6)], (0.6, 0.42, 0.24, 0),
                [VIOLET, ORCHID, FLESH], 5)
    egg = ball(0.42, [FLESH, DEEP_SLIME, SLIME, SLIME]).scaled(1, 1.25).at(0, 0.5, 2.55)
    mound = crag([(3.1, 0), (2.7, 0.25), (2.1, 0.8)], ["#351848", FLESH], chance, 12, 0.07)
    dome = lathe([(1.9, 0.5), (2.25, 1.3), (2.05, 1.9), (1.8, 1.95), (1.72, 2.2), (1.88, 2.25), (1.45, 3),
                  (1.2, 3.05), (1.12, 3.25), (1.28, 3.3), (0.95, 3.9), (0.7, 3.75)],
                 [FLESH, VIOLET, FLESH, SLIME, FLESH, VIOLET, FLESH, SLIME, FLESH, ORCHID,
                  FLESH], 10, DEEP_SLIME)
    rib = tube([(0, 0.6, 2.05), (0, 1.6, 2.2), (0, 2.7, 1.72), (0, 3.5, 1.15)], (0.34, 0.34, 0.26, 0.14),
               ORCHID)
    horn = tube([(0, 1.7, 2.1), (0, 2.4, 2.85), (0, 3.5, 2.9)], (0.34, 0.25, 0), [VIOLET, BONE], 5)
    lips = lathe([(1, -0.9), (0.92, 0), (0.74, 0.15), (0.55, -0.05)], [VIOLET, ORCHID, "#230F31"], top=SLIME)
    maw = (lips + thorn((0, 0.05, 0.72), (0, 0.45, 0.45), 0.14).around(7)).turned(pitch=68).at(0, 1.3, 2.45)
    fang = tube([(0, 3.6, 0.9), (0, 4.4, 1.2), (0, 5.2, 0.6)], (0.26, 0.2, 0), [VIOLET, BONE])
    eggs = join(egg.turned(yaw=60 * i) for i in range(1, 6))
    model = Model().limb("Mound", (mound + root.around(6, 30) + eggs).above_ground())
    model.limb("Dome", dome + (rib + horn).around(4, 45) + maw, (0, 0.5, -0.8))
    model.limb("Crown", fang.around(5, 36) + ball(0.58, SLIME, 7).at(y=4.1), (0, 3.6, 0), "Dome")
    model.marker("Muzzle", (0, 1.15, 2.8), "Dome")
    model.clip("Idle", 2.4, Dome=Motion(size=wave(0.02, about=1), height=wave(0.035, 0.3, about=1)),
               Crown=Motion(size=wave(0.07, 0.6, about=1), yaw=wave(8)))
    model.clip("StartAttack", 1, Crown=Motion(size=[1, 0.85, 1.4, 1.45, 1.1, 1, 1]),
               Dome=Motion(pitch=[0, 3, -18, -20, 4, -2, 0], height=[1, 0.88, 1.22, 1.25, 0.9, 1.03, 1]))
    return model.clip("Death", 1.6, Mound=Motion(height=[1, 1, 0.5]),
                      Crown=Motion(size=[1, 1.5, 0.5], roll=[0, 35]),
                      Dome=Motion(size=[1, 1.12, 1.18, 1.1, 1.05], height=[1, 1.1, 0.6, 0.26, 0.25],
                                  y=[0, 0, -0.4], roll=[0, 5, -6, 7, -5, 3, 4]))


def spike(thorns, seed):
    """Bursts out of the ground and sinks back. `thorns` lists (yaw, lean, height)."""
    horns = join(tube([(0, -0.1, 0.4 * lean), (0, 0.15 * height, 0.5 * lean), (0, 0.5 * height, 0.9 * lean),
                       (0, height, lean)], [radius * height for radius in (0.17, 0.15, 0.11, 0)],
                      [SLIME, VIOLET, BONE], 5).turned(yaw=yaw) for yaw, lean, height in thorns)
    crater = crag([(1.2, 0), (0.9, 0.22), (0.7, 0.1)], FLESH, random.Random(seed), 8, top=DEEP_SLIME)
    model = Model("play `Strike` once; it ends out of sight").limb("Crater", crater).limb("Thorns", horns)
    return model.clip("Strike", 1, Thorns=Motion(height=[0.05, 1.2, 1, 1, 1, 1, 0.8, 0.35, 0.02]),
                      Root=Motion(size=[0.5, 1, 1, 1, 1, 1, 1, 0.8, 0.01]))


def assets():
    models = {"biter": biter(), "spitter": spitter(), "hive": hive(),
              "spike": spike([(0, 0.2, 3.4), (70, 1, 1.5), (190, 1.1, 1.8), (290, 1, 1.3)], 1),
              "spike_cluster": spike([(72 * i, 1.2, 2 + i % 2 * 0.6) for i in range(5)], 2)}
    for name, model in models.items():
        yield f"models/{name}.glb", model
