"""Vectors as tuples (x, y, z) and rotations as quaternions (x, y, z, w)."""

import math

ZERO = (0.0, 0.0, 0.0)


def add(a, b):
    return a[0] + b[0], a[1] + b[1], a[2] + b[2]


def subtract(a, b):
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def times(a, factor):
    return a[0] * factor, a[1] * factor, a[2] * factor


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(a):
    return times(a, 1 / math.sqrt(dot(a, a)))


def between(a, b, share):
    return add(a, times(subtract(b, a), share))


def rotation(pitch=0, yaw=0, roll=0):
    """Degrees about x, y and z, applied as roll, pitch, yaw. Positive pitch tips the nose (+z) down."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(half), math.cos(half))
                                    for half in (math.radians(a) / 2 for a in (pitch, yaw, roll)))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def rotate(quaternion, point):
    twice = times(cross(quaternion, point), 2)
    return add(add(point, times(twice, quaternion[3])), cross(quaternion, twice))
