"""Writes a Model as a glTF 2.0 binary."""

import json
import struct

from kit.colour import linear
from kit.shapes import MATERIALS

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTICES, INDICES = 34962, 34963
UNLIT = "KHR_materials_unlit"
KEY_INTERVALS = 24  # Divides evenly among lists of 2, 3, 4, 5, 7, 9 or 13 keys, so that no key is missed.


class _Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []

    def accessor(self, rows, component=FLOAT, target=None, bounded=False):
        width = len(rows[0])
        layout = struct.Struct(f"<{width}{'f' if component == FLOAT else 'H'}")
        packed = b"".join(layout.pack(*row) for row in rows)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)}
        self.views.append(view | ({"target": target} if target else {}))
        self.data += packed + bytes(-len(packed) % 4)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows),
                    "type": "SCALAR" if width == 1 else f"VEC{width}"}
        if bounded:
            columns = list(zip(*layout.iter_unpack(packed)))  # As stored: the bounds must be exact.
            accessor |= {"min": list(map(min, columns)), "max": list(map(max, columns))}
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def materials_of(model):
    used = {face.paint.material for limb in model.limbs.values() for face in limb.shape.faces}
    return [name for name in MATERIALS if name in used]


def _material(name, team_colour):
    tint = linear(team_colour) if name == "Team" else (1, 1, 1)
    surface = {"baseColorFactor": [*tint, 1], "metallicFactor": 0, "roughnessFactor": 1}
    material = {"name": name, "pbrMetallicRoughness": surface}
    return material | ({"extensions": {UNLIT: {}}} if name == "Glow" else {})


def _primitive(buffer, faces, material):
    positions, normals, colours, indices = [], [], [], []
    for face in faces:
        first, count = len(positions), len(face.points)
        positions += face.points
        normals += [face.normal()] * count
        colours += [(*linear(face.paint.colour), 1)] * count
        indices += [(first + corner,) for i in range(1, count - 1) for corner in (0, i, i + 1)]
    attributes = {"POSITION": buffer.accessor(positions, target=VERTICES, bounded=True),
                  "NORMAL": buffer.accessor(normals, target=VERTICES),
                  "COLOR_0": buffer.accessor(colours, target=VERTICES)}
    return {"attributes": attributes, "indices": buffer.accessor(indices, UNSIGNED_SHORT, INDICES),
            "material": material}


def _nodes_and_meshes(buffer, model, materials):
    nodes, meshes = [], []
    for name in model.limbs:
        node = {"name": name, "translation": model.local_pose(name).translation}
        children = [index for index, limb in enumerate(model.limbs.values()) if limb.parent == name]
        if children:
            node["children"] = children
        faces = model.local_shape(name).faces
        if faces:
            groups = ([face for face in faces if face.paint.material == material] for material in materials)
            node["mesh"] = len(meshes)
            meshes.append({"name": name, "primitives": [_primitive(buffer, group, index)
                                                        for index, group in enumerate(groups) if group]})
        nodes.append(node)
    return nodes, meshes


def _tracks(model):
    """Maps (node, property) to its keys in each clip.

    What one clip moves, every clip sets, so that no pose is left over from the clip before.
    """
    tracks = {}
    for node, name in enumerate(model.limbs):
        poses = {clip: [model.local_pose(name, clip, i / KEY_INTERVALS) for i in range(KEY_INTERVALS + 1)]
                 for clip in model.clips}
        for path, rest in model.local_pose(name)._asdict().items():
            keys = {clip: [getattr(pose, path) for pose in series] for clip, series in poses.items()}
            if any(key != rest for series in keys.values() for key in series):
                tracks[node, path] = keys
    return tracks


def _animation(buffer, name, seconds, tracks):
    samplers, channels, inputs = [], [], {}
    for (node, path), clips in tracks.items():
        keys = clips[name] if len(set(clips[name])) > 1 else clips[name][:2]
        if len(keys) not in inputs:
            times = [(seconds * i / (len(keys) - 1),) for i in range(len(keys))]
            inputs[len(keys)] = buffer.accessor(times, bounded=True)
        channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
        samplers.append({"input": inputs[len(keys)], "output": buffer.accessor(keys),
                         "interpolation": "LINEAR"})
    return {"name": name, "samplers": samplers, "channels": channels}


def _chunk(kind, data, padding):
    data += padding * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


def encode(model):
    buffer = _Buffer()
    materials = materials_of(model)
    nodes, meshes = _nodes_and_meshes(buffer, model, materials)
    tracks = _tracks(model)
    animations = [_animation(buffer, name, clip.seconds, tracks) for name, clip in model.clips.items()]
    document = {
        "asset": {"version": "2.0", "generator": "Warloom art build"},
        "extensionsUsed": [UNLIT] if "Glow" in materials else [],
        "scene": 0, "scenes": [{"nodes": [0]}], "nodes": nodes, "meshes": meshes,
        "materials": [_material(name, model.team_colour) for name in materials],
        "animations": animations,
        "accessors": buffer.accessors, "bufferViews": buffer.views,
        "buffers": [{"byteLength": len(buffer.data)}],
    }
    text = json.dumps({key: value for key, value in document.items() if value != []}, separators=(",", ":"))
    body = _chunk(b"JSON", text.encode(), b" ") + _chunk(b"BIN\0", bytes(buffer.data), b"\0")
    return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
