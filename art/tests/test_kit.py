"""Checks what the shared modules write, as a reader of the files would."""

import io
import json
import math
import random
import re
import struct
import unittest
import wave

from kit import shapes, synth, vector
from kit.painter import Sprite
from models import buildings, markers, resources, swarm, troops
from pictures import puzzles
from sounds import effects, music


class Glb:
    def __init__(self, data):
        self.header = struct.unpack_from("<4sII", data)
        length, = struct.unpack_from("<I", data, 12)
        self.json = json.loads(data[20:20 + length])
        self.binary = data[28 + length:]

    def rows(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}[accessor["type"]]
        layout = f"<{width}" + {5126: "f", 5123: "H"}[accessor["componentType"]]
        rows = list(struct.iter_unpack(layout, self.binary[view["byteOffset"]:][:view["byteLength"]]))
        assert len(rows) == accessor["count"] and view["byteOffset"] % 4 == 0
        return rows


class ModelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        scripts = (troops, swarm, buildings, markers, resources)
        cls.files = {name: model.encode() for script in scripts for name, model in script.assets()}

    def test_meshes_are_valid_and_wound_as_their_normals_point(self):
        for name, data in self.files.items():
            with self.subTest(name):
                glb = Glb(data)
                self.assertEqual(glb.header, (b"glTF", 2, len(data)))
                self.assertEqual(glb.json["buffers"][0]["byteLength"], len(glb.binary))
                for mesh in glb.json["meshes"]:
                    for primitive in mesh["primitives"]:
                        self.check_primitive(glb, primitive)

    def check_primitive(self, glb, primitive):
        points, normals = (glb.rows(primitive["attributes"][key]) for key in ("POSITION", "NORMAL"))
        bounds = glb.json["accessors"][primitive["attributes"]["POSITION"]]
        self.assertEqual(bounds["max"], [max(axis) for axis in zip(*points)])
        indices = [row[0] for row in glb.rows(primitive["indices"])]
        for a, b, c in zip(*[iter(indices)] * 3):
            area = vector.cross(vector.subtract(points[b], points[a]), vector.subtract(points[c], points[a]))
            self.assertAlmostEqual(vector.dot(vector.unit(area), normals[a]), 1, places=3)

    def test_clips_set_the_same_channels_and_loops_close(self):
        for name, data in self.files.items():
            glb = Glb(data)
            for clip in glb.json.get("animations", []):
                with self.subTest(name, clip=clip["name"]):
                    self.assertTrue(clip["channels"])
                    self.assertEqual(clip["channels"], glb.json["animations"][0]["channels"])
                    for sampler in clip["samplers"]:
                        times, keys = glb.rows(sampler["input"]), glb.rows(sampler["output"])
                        self.assertEqual(len(times), len(keys))
                        self.assertEqual(times, sorted(set(times)))
                        if clip["name"] in ("Idle", "Walk", "Attack", "Work", "Cheer"):
                            # After a whole turn a quaternion comes back negated.
                            ends = [keys[-1]] + ([[-v for v in keys[-1]]] if len(keys[0]) == 4 else [])
                            self.assertLess(min(math.dist(keys[0], end) for end in ends), 1e-5)

    def test_solids_face_outwards_also_when_mirrored(self):
        grey = "#808080"
        solids = {"block": shapes.block(1, 2, 3, grey, 0.5, 0.3), "ball": shapes.ball(1, grey),
                  "tube along z": shapes.tube([(0, 0, 0), (0, 0, 1), (0, 1, 2)], (0.3, 0.3, 0), grey),
                  "tube along x": shapes.tube([(0, 0, 0), (-1, 0, 0)], 0.3, grey),
                  "crag": shapes.crag([(1, 0), (0.5, 1)], grey, random.Random(1))}
        for name, solid in solids.items():
            for shape in (solid, solid.at(2).flipped()):
                volume = sum(vector.dot(f.points[0], vector.cross(f.points[i], f.points[i + 1]))
                             for f in shape.faces for i in range(1, len(f.points) - 1))
                self.assertGreater(volume, 0, name)

    def test_the_painter_cuts_faces_that_cross(self):
        red, blue = (shapes.decal(2, 2, shapes.glow(colour)) for colour in ("#FF0000", "#0000FF"))
        markup = Sprite(red.turned(yaw=30) + blue.turned(yaw=-30), pitch=0).draw(0, 0, 100)
        first, middle, last = re.findall(r'fill="(#\w+)"', markup)
        self.assertEqual(first, last)
        self.assertNotEqual(first, middle)


class SoundTest(unittest.TestCase):
    def test_no_sound_clips_or_clicks(self):
        for name, sound in (*effects.assets(), *music.assets()):
            with self.subTest(name), wave.open(io.BytesIO(sound.encode())) as file:
                self.assertEqual((file.getnchannels(), file.getsampwidth()), (1, 2))
                samples = struct.unpack(f"<{file.getnframes()}h", file.readframes(file.getnframes()))
                self.assertTrue(3000 < max(map(abs, samples)) < 30000)
                if sound.loop:
                    nearby = max(abs(a - b) for a, b in zip(samples[-200:], samples[-199:]))
                    self.assertLessEqual(abs(samples[0] - samples[-1]), 1.5 * nearby)
                else:
                    self.assertEqual((samples[0], samples[-1]), (0, 0))

    def test_a_note_has_its_pitch(self):
        signal = synth.tone(1, synth.hertz("Bb3"))
        self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(signal, signal[1:])), 233, delta=1)


class PuzzleTilesTest(unittest.TestCase):
    def test_every_tile_set_covers_its_grid_once_with_joined_pieces(self):
        for puzzle_id in (0, 10101, 11201):
            for side, pieces in zip(puzzles.DOTS_LIST, puzzles.tile_sets(puzzle_id)):
                cells = sorted(cell for piece in pieces for cell in piece)
                if puzzle_id == 0:
                    expected = sorted(puzzles.TUTORIAL_EMPTY) if side == puzzles.TUTORIAL_SIDE else []
                else:
                    expected = list(range(side * side))
                self.assertEqual(cells, expected, (puzzle_id, side))
                for piece in pieces:
                    self.assertEqual(piece, sorted(piece), "listed from the anchor on")
                    self.assertTrue(2 <= len(piece) <= 6 or puzzle_id == 0, piece)
                    joined, waiting = {piece[0]}, set(piece[1:])
                    while waiting:
                        step = {c for c in waiting if any(n in joined for n in puzzles.neighbours(c, side))}
                        self.assertTrue(step, f"{piece} falls apart")
                        joined |= step
                        waiting -= step

    def test_the_cut_is_the_same_every_time(self):
        self.assertEqual(puzzles.tile_sets(10501), puzzles.tile_sets(10501))
