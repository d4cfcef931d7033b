"""A portrait of every unit, building and resource, painted from its model."""

from pathlib import PurePosixPath

from kit.colour import GROUND
from kit.painter import Sprite
from kit.svg import Picture
from models import buildings, resources, swarm, troops

SIZE = 320
SUBJECTS_LEFT_OUT = {"spike", "spike_cluster", "big_rock"}


def assets():
    for script, pitch in ((troops, 12), (swarm, 20), (buildings, 26), (resources, 30)):
        for path, model in script.assets():
            name = PurePosixPath(path).stem
            if name not in SUBJECTS_LEFT_OUT:
                sprite = Sprite(model.posed(), 34, pitch, model.team_colour)
                picture = Picture(SIZE, note="clear ground; looks to the right")
                picture.add(sprite.fitted(SIZE / 2, SIZE / 2, SIZE - 20, rim=GROUND, rim_width=5))
                yield f"pictures/portraits/{name}.png", picture
