"""The game's palette, and arithmetic on colours written as "#RRGGBB" (sRGB)."""

import functools

WHITE = "#FFFFFF"
BLACK = "#000000"

# Interface
GROUND = "#0B1220"
PANEL = "#16233B"
LINE = "#2C4670"
MUTED = "#9FB4D6"
CYAN = "#4FC8FD"
AMBER = "#FFB531"
RED = "#FF5A5F"
GREEN = "#5FDB6B"
MAGENTA = "#F04FD8"

# Colony
PLATE = "#E6EDF5"
STEEL = "#8D9DB5"
GUNMETAL = "#48546B"
RUBBER = "#272E3F"
ORANGE = "#FF8324"

# Swarm
VIOLET = "#7B3FA0"
ORCHID = "#A863CF"
FLESH = "#46215F"
BONE = "#F0E2C4"
ACID = "#A6F24A"


@functools.lru_cache(maxsize=None)
def channels(colour):
    """Red, green and blue from 0 to 1."""
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{round(min(1, max(0, value)) * 255):02X}" for value in values)


def linear(colour):
    """The channels in linear light, as glTF stores them."""
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels(colour))


def mix(first, second, share):
    return from_channels(a + (b - a) * share for a, b in zip(channels(first), channels(second)))


def multiply(first, second):
    return from_channels(a * b for a, b in zip(channels(first), channels(second)))


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    return mix(colour, BLACK, share)
