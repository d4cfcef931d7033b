"""A model: rigid limbs in a tree, and clips that move them."""

import math
from dataclasses import dataclass
from typing import NamedTuple

from kit import gltf, vector
from kit.colour import CYAN
from kit.shapes import Shape, join

ROOT = "Root"


def wave(size, phase=0, cycles=1, about=0):
    """A curve that loops."""
    return lambda time: about + size * math.sin(math.tau * (time * cycles + phase))


def _value(curve, time):
    if callable(curve):
        return curve(time)
    if not isinstance(curve, list):
        return curve
    position = time * (len(curve) - 1)
    index = min(int(position), len(curve) - 2)
    return curve[index] + (curve[index + 1] - curve[index]) * (position - index)


class Pose(NamedTuple):
    translation: tuple
    rotation: tuple
    scale: tuple


@dataclass
class Motion:
    """How a limb leaves its rest pose.

    Each field is a number, a list of evenly spaced keys, or a function of the clip's time from 0 to 1.
    Angles are in degrees; `height` scales y on top of `size`.
    """

    x: object = 0
    y: object = 0
    z: object = 0
    pitch: object = 0
    yaw: object = 0
    roll: object = 0
    size: object = 1
    height: object = 1

    def pose(self, time):
        x, y, z, pitch, yaw, roll, size, height = (_value(curve, time) for curve in vars(self).values())
        return Pose((x, y, z), vector.rotation(pitch, yaw, roll), (size, size * height, size))


class Limb(NamedTuple):
    shape: Shape
    pivot: tuple
    parent: str


class Clip(NamedTuple):
    seconds: float
    motions: dict


class Model:
    """Shapes and pivots are all given in the model's own space, whatever their parent."""

    def __init__(self, note="", team_colour=CYAN):
        self.note = note
        self.team_colour = team_colour
        self.limbs = {ROOT: Limb(Shape(), vector.ZERO, None)}
        self.clips = {}

    def limb(self, name, shape, pivot=vector.ZERO, parent=ROOT):
        if name in self.limbs or parent not in self.limbs:
            raise ValueError(f"The limb {name} needs a new name and a parent that was added before it")
        self.limbs[name] = Limb(shape, pivot, parent)
        return self

    def marker(self, name, position, parent=ROOT):
        return self.limb(name, Shape(), position, parent)

    def clip(self, name, seconds, **motions):
        unknown = sorted(motions.keys() - self.limbs.keys())
        if unknown:
            raise ValueError(f"The clip {name} moves {unknown}: add those limbs first")
        self.clips[name] = Clip(seconds, motions)
        return self

    def local_pose(self, name, clip=None, time=0):
        """A limb's pose relative to its parent."""
        limb = self.limbs[name]
        rest = vector.subtract(limb.pivot, self.limbs[limb.parent].pivot) if limb.parent else limb.pivot
        pose = (self.clips[clip].motions if clip else {}).get(name, Motion()).pose(time)
        return pose._replace(translation=vector.add(rest, pose.translation))

    def local_shape(self, name):
        return self.limbs[name].shape.at(*vector.times(self.limbs[name].pivot, -1))

    def posed(self, clip=None, time=0, name=ROOT):
        """The whole model as one shape, at a time from 0 to 1 in a clip."""
        children = (self.posed(clip, time, child)
                    for child, limb in self.limbs.items() if limb.parent == name)
        translation, rotation, scale = self.local_pose(name, clip, time)
        shape = (self.local_shape(name) + join(children)).scaled(*scale)
        return shape.mapped(lambda point: vector.add(translation, vector.rotate(rotation, point)))

    def encode(self):
        return gltf.encode(self)

    def describe(self):
        shape = self.posed()
        size = " x ".join(f"{high - low:.1f}" for low, high in zip(*shape.bounds()))
        parts = [size, f"{shape.triangle_count()} triangles",
                 "materials " + ", ".join(gltf.materials_of(self))]
        if len(self.limbs) > 2:
            parts.append("nodes " + ", ".join(self._path(name) for name in self.limbs if name != ROOT))
        if self.clips:
            parts.append("clips " + ", ".join(f"{name} {clip.seconds:g} s"
                                              for name, clip in self.clips.items()))
        return "; ".join(parts + ([self.note] if self.note else []))

    def _path(self, name):
        parent = self.limbs[name].parent
        return name if parent == ROOT else f"{self._path(parent)}/{name}"


def prop(shape, note=""):
    """A model of one piece."""
    return Model(note).limb("Mesh", shape)
