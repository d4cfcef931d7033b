"""The colours of the three worlds, shared by their ground, scenery, planets and illustrations."""

from typing import NamedTuple


class World(NamedTuple):
    name: str
    strata: tuple  # Three bands of rock, dark to light.
    cap: str  # What lies on top of rock: sand, snow or ash.
    crystal: str
    ground: str
    road: str
    sky: tuple  # Zenith, middle and horizon.


DESERT = World("desert", ("#93452C", "#B45E38", "#CF8050"), "#D99A62", "#3FDDC4", "#B5663D", "#D2A06C",
               ("#35286B", "#D9635B", "#FFD18A"))
ICE = World("ice", ("#44699E", "#5C8FC4", "#86B9E2"), "#E4F1FB", "#7FEBFF", "#A9C8E2", "#6688AE",
            ("#0C1B45", "#2563A8", "#A5E6F5"))
LAVA = World("lava", ("#3A323F", "#4B4252", "#5F5365"), "#786B77", "#FF7A26", "#2D262D", "#5E5152",
             ("#170E24", "#6E1F33", "#FF8A3C"))
WORLDS = (DESERT, ICE, LAVA)
