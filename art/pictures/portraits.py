"""A portrait of every unit, building and resource, painted from its model, and of those who only speak."""

from pathlib import PurePosixPath

from kit.colour import GROUND, WHITE
from kit.painter import Sprite
from kit.svg import Picture, box, fill, group
from models import buildings, resources, swarm, troops

SIZE = 320
RIM = {"rim": GROUND, "rim_width": 5}
SUBJECTS_LEFT_OUT = {"spike", "spike_cluster", "big_rock"}


def portrait(model, pitch):
    """Infantry is shown from the knees up, fading out below; everything else whole."""
    picture = Picture(SIZE, note="clear ground; looks to the right")
    sprite = Sprite(model.posed(), 44 if "Muzzle" in model.limbs else 34, pitch, model.team_colour)
    if "LegL" not in model.limbs:
        return picture.add(sprite.fitted(SIZE / 2, SIZE / 2, SIZE - 20, **RIM))
    scale = min(190, (SIZE - 20) / (sprite.high[0] - sprite.low[0]))
    figure = sprite.draw((SIZE - (sprite.low[0] + sprite.high[0]) * scale) / 2, 12 + sprite.high[1] * scale,
                         scale,
                         **RIM)
    fade = fill(box(0, 0, SIZE, SIZE), picture.linear((0.86, WHITE, 1), (1, WHITE, 0)))
    return picture.add(group(figure, mask=picture.define("mask", fade)))


def assets():
    for script, pitch in ((troops, 12), (swarm, 20), (buildings, 26), (resources, 30)):
        for path, model in script.assets():
            name = PurePosixPath(path).stem
            if name not in SUBJECTS_LEFT_OUT:
                yield f"pictures/portraits/{name}.png", portrait(model, pitch)
    for name, model in troops.people():
        yield f"pictures/portraits/{name}.png", portrait(model, 12)
