"""Draws shapes as SVG polygons, back to front, for portraits and illustrations."""

from kit.colour import CYAN, channels, from_channels, multiply
from kit.svg import fill, group, placed, polygon, stroke
from kit.vector import between, dot, unit

SUN = unit((-0.5, 0.62, 0.7))  # In the viewer's space: from the upper left, over the shoulder.
SUNLIGHT = (0.66, 0.61, 0.5)
AMBIENT = (0.54, 0.57, 0.68)
ON_PLANE = 1e-5


def _shade(face, normal, team_colour):
    colour, material = face.paint
    if material == "Glow":
        return colour
    if material == "Team":
        colour = multiply(colour, team_colour)
    sun = max(0, dot(normal, SUN))
    return from_channels(c * (sky + light * sun)
                         for c, sky, light in zip(channels(colour), AMBIENT, SUNLIGHT))


def split(points, distances):
    """The parts of a polygon where `distances`, one for each corner, are negative and where they are not."""
    behind, front = [], []
    for i, (point, distance) in enumerate(zip(points, distances)):
        before = distances[i - 1]
        if (before < 0) != (distance < 0):
            crossing = between(points[i - 1], point, before / (before - distance))
            behind.append(crossing)
            front.append(crossing)
        (behind if distance < 0 else front).append(point)
    return behind, front


def _depth(item):
    return sum(z for _, _, z in item[0]) / len(item[0])


def _back_to_front(polygons):
    """Orders (points, normal, colour) that all face the viewer.

    Limbs run through each other, so sorting by depth is not enough: this partitions space by one
    polygon's plane after another, and cuts those that cross it.
    """
    ordered, pending = [], [(polygons, False)]
    while pending:
        batch, coplanar = pending.pop()
        if coplanar or len(batch) < 2:
            ordered += batch
            continue
        corners, (nx, ny, nz), _ = batch[len(batch) // 2]
        offset = dot(corners[0], (nx, ny, nz))
        behind, level, front = [], [], []
        for item in batch:
            distances = [x * nx + y * ny + z * nz - offset for x, y, z in item[0]]
            is_behind, is_front = min(distances) < -ON_PLANE, max(distances) > ON_PLANE
            if is_behind and is_front:
                for side, part in zip((behind, front), split(item[0], distances)):
                    side.append((part, *item[1:]))
            else:
                (behind if is_behind else front if is_front else level).append(item)
        pending += [(front, False), (level, True), (behind, False)]
    return ordered


class Sprite:
    """A shape seen without perspective. At yaw 0 it faces the viewer, who looks down by `pitch` degrees.

    A shape whose faces never run through each other is drawn much faster if it is not called `tangled`.
    """

    def __init__(self, shape, yaw=0, pitch=20, team_colour=CYAN, tangled=True):
        view = shape.turned(yaw=yaw).turned(pitch=pitch)
        faces = ((face, face.normal()) for face in view.faces)
        visible = [(face.points, normal, _shade(face, normal, team_colour))
                   for face, normal in faces if normal[2] > 1e-3]
        ordered = _back_to_front(visible) if tangled else sorted(visible, key=_depth)
        self._polygons = [(polygon((100 * x, -100 * y) for x, y, _ in points), colour)
                          for points, _, colour in ordered]
        self._silhouette = "".join(polygon((100 * x, -100 * y) for x, y, _ in item[0]) for item in visible)
        self.low, self.high = view.bounds()

    def draw(self, x, y, scale, rim=None, rim_width=3):
        """Markup with the shape's origin at (x, y) and `scale` pixels to a unit."""
        pixel = 100 / scale
        outline = stroke(self._silhouette, rim, 2 * rim_width * pixel) if rim else ""
        # The hairline closes the seams that smoothing would leave between neighbouring polygons.
        faces = group(*(fill(path, colour, stroke=colour) for path, colour in self._polygons),
                      stroke_width=0.8 * pixel, stroke_linejoin="bevel")
        return placed(x, y, outline, faces, scale=scale / 100)

    def fitted(self, x, y, size, **style):
        """The same, as large as fits into a square centred on (x, y)."""
        scale = size / max(self.high[0] - self.low[0], self.high[1] - self.low[1])
        middle = between(self.low, self.high, 0.5)
        return self.draw(x - middle[0] * scale, y + middle[1] * scale, scale, **style)
