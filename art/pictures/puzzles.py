"""The pictures of the picture puzzle, scenes of the canyon war painted from the game's models, and the tile
sets that cut each picture's grids into pieces.

Every picture gets a tile set for each grid side of the catalogue: a seeded partition of the grid into
pieces of two to five cells, each listed from its top left cell on. The tutorial's puzzle is cut only on the
grid of ten, and only where its picture is still covered.
"""

import random

from kit.colour import ACID, GROUND, ORANGE, WHITE, lighter, mix
from kit.painter import Sprite
from kit.planet import AIR, draw_planet
from kit.sky import add_stars, sparkle
from kit.svg import Picture, box, circle, ellipse, fill, group, polygon
from kit.worlds import DESERT, ICE, LAVA
from models import buildings, scenery, swarm, troops

SIZE = 960
HORIZON = 520
DOTS_LIST = (6, 8, 10, 12, 14, 16)  # The catalogue's grid sides, by index.
TUTORIAL_SIDE = 10
TUTORIAL_EMPTY = (34, 35, 36, 43, 44, 45, 54, 55)
RIM = {"rim": GROUND, "rim_width": 3}


class Text:
    """A text file among the assets."""

    def __init__(self, text, note):
        self.text, self.note = text, note

    def encode(self):
        return self.text.encode()

    def describe(self):
        return self.note


# --- Pieces of the puzzle

def neighbours(cell, side):
    row, column = divmod(cell, side)
    if row > 0:
        yield cell - side
    if row < side - 1:
        yield cell + side
    if column > 0:
        yield cell - 1
    if column < side - 1:
        yield cell + 1


def cut(side, cells, seed, sizes=(3, 4, 4, 4, 5)):
    """Pieces that cover `cells` of a grid exactly, each joined edge to edge."""
    chance = random.Random(seed)
    free = set(cells)
    pieces = []
    for start in chance.sample(sorted(free), len(free)):
        if start not in free:
            continue
        piece, size = [start], chance.choice(sizes)
        free.discard(start)
        while len(piece) < size:
            edge = sorted({n for c in piece for n in neighbours(c, side) if n in free})
            if not edge:
                break
            grown = chance.choice(edge)
            piece.append(grown)
            free.discard(grown)
        pieces.append(piece)
    # A single cell joins the smallest piece beside it, so that none is that small.
    for single in [p for p in pieces if len(p) == 1]:
        hosts = [p for p in pieces if p is not single
                 and any(n in p for n in neighbours(single[0], side))]
        if hosts:
            min(hosts, key=len).append(single[0])
            pieces.remove(single)
    return sorted(sorted(piece) for piece in pieces)


def tile_sets(puzzle_id):
    sets = []
    for index, side in enumerate(DOTS_LIST):
        if puzzle_id == 0:
            pieces = cut(side, TUTORIAL_EMPTY, "tutorial", (2, 3, 3)) if side == TUTORIAL_SIDE else []
        else:
            pieces = cut(side, range(side * side), f"{puzzle_id} {side}")
        sets.append(pieces)
    return sets


def describe_puzzle(puzzle_id, set_id, sets):
    lines = ["# Written by art/pictures/puzzles.py.", "class: PuzzleConfig", f"id: {puzzle_id}",
             f"setId: {set_id}", f"texture: puzzles/{puzzle_id}.png", "tiles:"]
    for pieces in sets:
        entries = ", ".join(f"{{id: {number}, cells: [{', '.join(map(str, piece))}]}}"
                            for number, piece in enumerate(pieces, 1))
        lines.append(f"  - tileDataList: [{entries}]")
    return "\n".join(lines) + "\n"


# --- Pictures

def land(picture, world, chance):
    """Sky, a far ridge, a nearer one and the canyon floor with its road."""
    zenith, middle, horizon = world.sky
    picture.add(fill(box(0, 0, SIZE, HORIZON + 40), picture.linear(zenith, middle, horizon)))
    if world is not DESERT:
        add_stars(picture, 140, f"{world.name} stars", HORIZON - 120)
    for depth, (colour, height) in enumerate(((mix(world.strata[0], horizon, 0.45), 150),
                                               (world.strata[0], 80))):
        points, x = [(0, HORIZON + 40)], 0
        while x < SIZE:
            points.append((x, HORIZON - chance.uniform(0.3, 1) * height + depth * 40))
            x += chance.uniform(50, 120)
        points += [(SIZE, HORIZON - chance.uniform(0.3, 1) * height + depth * 40), (SIZE, HORIZON + 40)]
        picture.add(fill(polygon(points), colour))
    picture.add(fill(box(0, HORIZON, SIZE, SIZE - HORIZON), picture.linear(world.strata[1], world.ground)))
    road = polygon([(SIZE * 0.44, HORIZON), (SIZE * 0.56, HORIZON), (SIZE * 0.86, SIZE), (SIZE * 0.14, SIZE)])
    picture.add(fill(road, picture.linear(world.ground, world.road)), fill(road, WHITE, opacity=0.06))
    for step in range(6):
        y = HORIZON + (SIZE - HORIZON) * (step + 0.5) / 6
        width = 4 + 10 * step / 5
        picture.add(fill(box(SIZE / 2 - width / 2, y, width, 14 + 10 * step), lighter(world.road, 0.35),
                         opacity=0.5))


def glow_at(picture, x, y, radius, colour, opacity=0.5):
    return fill(circle(x, y, radius), picture.glow(colour, opacity))


def painted(model, clip=None, time=0, yaw=60, pitch=14):
    if hasattr(model, "posed"):
        return Sprite(model.posed(clip, time), yaw, pitch, model.team_colour)
    return Sprite(model, yaw, pitch)


def illustration(world, seed, subjects, sky=()):
    """`subjects` are (sprite, x, feet y, pixels to a unit); those further up the picture stand behind."""
    picture = Picture(SIZE, note="square; the puzzle's picture")
    chance = random.Random(seed)
    land(picture, world, chance)
    picture.add(*(part(picture) if callable(part) else part for part in sky))
    shadows = [fill(ellipse(x, y, scale * 1.2, scale * 0.3), GROUND, opacity=0.28)
               for _, x, y, scale in subjects]
    picture.add(*shadows)
    for sprite, x, y, scale in sorted(subjects, key=lambda subject: subject[2]):
        picture.add(sprite.draw(x, y, scale, **RIM))
    picture.add(fill(box(0, 0, SIZE, SIZE), picture.radial((0.6, GROUND, 0), (1, GROUND, 0.45))))
    return picture


def rocks(world, seed, places):
    chance = random.Random(seed)
    made = []
    for kind, x, y, scale in places:
        if kind == "cliff":
            shape = scenery.cliff(world, chance, chance.uniform(2, 3), chance.uniform(3, 5))
        elif kind == "crystals":
            shape = scenery.crystals(world.crystal, chance, chance.uniform(2.5, 3.5))
        elif kind == "growth":
            shape = scenery.growth(world, chance)
        else:
            shape = scenery.wreck(world)
        made.append((painted(shape, yaw=chance.uniform(0, 360)), x, y, scale))
    return made


def moon(world, x, y, radius):
    return lambda picture: group(fill(circle(x, y, radius * 2.2), picture.glow(AIR[world], 0.3)),
                                 draw_planet(picture, world, x, y, radius, depth=2))


def sun(colour, x, y, radius):
    return lambda picture: group(glow_at(picture, x, y, radius * 4, colour, 0.6),
                                 fill(circle(x, y, radius), lighter(colour, 0.5)))


def scenes():
    """(id, set, world, subjects, sky) of every puzzle."""
    soldier, flamer, biter, spitter = troops.soldier(), troops.flamer(), swarm.biter(), swarm.spitter()
    hive, bunker, turret = swarm.hive(), buildings.bunker(), buildings.turret()
    return [
        (0, 0, DESERT, [(painted(bunker, "Idle", 0.2), 480, 700, 70),
                        (painted(soldier, "Idle", 0.3, yaw=40), 300, 860, 95),
                        *rocks(DESERT, 0, [("cliff", 120, 620, 60), ("cliff", 850, 640, 70)])],
         [sun("#FFD18A", 700, 300, 46)]),
        (10101, 1, DESERT, [(painted(bunker, "Idle", 0.5, yaw=35), 470, 690, 72),
                            (painted(soldier, "Attack", 0.3, yaw=20), 250, 880, 100),
                            (painted(soldier, "Idle", 0.6, yaw=-20), 700, 860, 92),
                            *rocks(DESERT, 1, [("cliff", 110, 600, 70), ("crystals", 880, 700, 40),
                                               ("growth", 820, 560, 40)])],
         [sun("#FFB15E", 260, 330, 52), moon(DESERT, 770, 170, 60)]),
        (10201, 1, DESERT, [(painted(flamer, "Attack", 0.5, yaw=30), 330, 900, 150),
                            (painted(biter, "Walk", 0.2, yaw=-130), 650, 640, 70),
                            (painted(biter, "Walk", 0.6, yaw=-150), 780, 700, 75),
                            *rocks(DESERT, 2, [("crystals", 860, 860, 55), ("cliff", 130, 580, 60)])],
         [sun("#FF8A5C", 680, 380, 40)]),
        (10301, 1, DESERT, [(painted(hive, "Idle", 0.3, yaw=-30), 480, 640, 70),
                            (painted(spitter, "Attack", 0.4, yaw=-120), 250, 800, 80),
                            (painted(scenery.wreck(DESERT), yaw=200), 760, 880, 60),
                            *rocks(DESERT, 3, [("crystals", 120, 900, 45), ("cliff", 860, 600, 60)])],
         [moon(DESERT, 200, 200, 80)]),
        (10401, 1, DESERT, [(painted(troops.transport(), "Walk", 0.3, yaw=20), 470, 820, 90),
                            (painted(troops.worker(), "Work", 0.5, yaw=-40), 760, 900, 95),
                            (painted(turret, "Idle", 0.4, yaw=120), 200, 680, 70),
                            *rocks(DESERT, 4, [("growth", 860, 640, 45), ("cliff", 620, 560, 50)])],
         [sun("#FFD18A", 820, 260, 36), moon(DESERT, 160, 170, 46)]),
        (10501, 2, ICE, [(painted(turret, "Attack", 0.2, yaw=40), 480, 720, 95),
                         (painted(soldier, "Idle", 0.2, yaw=60), 260, 880, 100),
                         (painted(soldier, "Attack", 0.6, yaw=-10), 720, 900, 100),
                         *rocks(ICE, 5, [("crystals", 120, 660, 55), ("cliff", 840, 620, 70)])],
         [moon(ICE, 720, 200, 70)]),
        (10601, 2, ICE, [(painted(hive, "StartAttack", 0.5, yaw=20), 470, 650, 75),
                         (painted(biter, "Attack", 0.4, yaw=-100), 250, 860, 95),
                         (painted(biter, "Walk", 0.3, yaw=-60), 700, 820, 85),
                         *rocks(ICE, 6, [("crystals", 850, 620, 50), ("growth", 120, 620, 45)])],
         [lambda picture: glow_at(picture, 470, 540, 220, ACID, 0.35)]),
        (10701, 2, ICE, [(painted(buildings.headquarters(), "Idle", 0.3, yaw=30), 450, 700, 70),
                         (painted(buildings.generator(), "Idle", 0.5, yaw=-20), 760, 820, 70),
                         (painted(buildings.rally_flag(), "Idle", 0.2), 220, 860, 70),
                         *rocks(ICE, 7, [("cliff", 100, 620, 65), ("crystals", 880, 640, 40)])],
         [moon(ICE, 200, 190, 60), lambda picture: group(sparkle(760, 140, 16), sparkle(620, 260, 10))]),
        (10801, 2, ICE, [(painted(scenery.wreck(ICE), yaw=140), 460, 720, 75),
                         (painted(troops.medic(), "Work", 0.4, yaw=30), 280, 880, 100),
                         (painted(soldier, "Idle", 0.8, yaw=-40), 700, 900, 100),
                         *rocks(ICE, 8, [("growth", 840, 640, 50), ("growth", 130, 640, 45)])],
         [moon(ICE, 760, 210, 54)]),
        (10901, 3, LAVA, [(painted(bunker, "Idle", 0.4, yaw=10), 470, 680, 70),
                          (painted(flamer, "Attack", 0.2, yaw=50), 260, 880, 110),
                          (painted(flamer, "Attack", 0.7, yaw=-30), 700, 880, 105),
                          (painted(biter, "Walk", 0.5, yaw=180), 470, 560, 45),
                          *rocks(LAVA, 9, [("cliff", 100, 640, 60), ("crystals", 860, 640, 45)])],
         [lambda picture: glow_at(picture, 480, HORIZON, 420, ORANGE, 0.4)]),
        (11001, 3, LAVA, [(painted(hive, "Idle", 0.7, yaw=40), 480, 650, 70),
                          (painted(spitter, "Attack", 0.5, yaw=-150), 230, 840, 95),
                          (painted(spitter, "Walk", 0.3, yaw=-40), 730, 860, 95),
                          *rocks(LAVA, 10, [("growth", 860, 640, 45), ("cliff", 120, 600, 55)])],
         [moon(LAVA, 780, 190, 64)]),
        (11101, 3, LAVA, [(painted(buildings.barracks(), yaw=30), 440, 700, 70),
                          (painted(buildings.depot(), yaw=-30), 760, 820, 75),
                          (painted(troops.worker(), "Work", 0.2, yaw=50), 230, 880, 100),
                          *rocks(LAVA, 11, [("crystals", 110, 640, 45), ("cliff", 880, 600, 55)])],
         [sun("#FF8A3C", 220, 300, 40)]),
        (11201, 3, LAVA, [(painted(soldier, "Attack", 0.5, yaw=25, pitch=8), 480, 930, 230),
                          (painted(biter, "Walk", 0.2, yaw=-160), 200, 620, 55),
                          (painted(spitter, "Walk", 0.4, yaw=-130), 800, 640, 60),
                          *rocks(LAVA, 12, [("crystals", 880, 900, 60), ("growth", 100, 880, 50)])],
         [moon(LAVA, 200, 180, 50), lambda picture: glow_at(picture, 700, 300, 200, "#FF5A2A", 0.3)]),
    ]


def assets():
    for puzzle_id, set_id, world, subjects, sky in scenes():
        yield f"pictures/puzzles/{puzzle_id}.png", illustration(world, puzzle_id, subjects, sky)
        yield (f"data/puzzles/Puzzle{puzzle_id}.yaml",
               Text(describe_puzzle(puzzle_id, set_id, tile_sets(puzzle_id)), "a puzzle and its tile sets"))
