"""Sound synthesis. A signal is a list of samples; a Sound levels one and encodes it as WAV."""

import functools
import io
import itertools
import math
import random
import struct
import wave

RATE = 22050
EDGE_SECONDS = 0.002  # Effects fade in and out this fast, so that they do not click.

# Timbres, as the strengths of the harmonics.
SINE = (1,)
SOFT = (1, 0.25, 0.08)
BELL = (1, 0.1, 0.3, 0, 0.08)
REED = (1, 0, 0.33, 0, 0.18)
BRASS = (1, 0.6, 0.4, 0.22, 0.12)

_TABLE_SIZE = 4096
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def samples_in(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The pitch of a note such as "A4" or "Bb2"."""
    step = _SEMITONES[note[0]] + {"#": 1, "b": -1}.get(note[1], 0)
    return 440 * 2 ** (step / 12 + int(note[-1]) - 4)


def _glide(start, end, count):
    ratio = (end or start) / start
    return [start * ratio ** (i / count) for i in range(count)] if ratio != 1 else [start] * count


@functools.lru_cache(maxsize=None)
def _cycle(timbre):
    return [sum(strength * math.sin(math.tau * n * i / _TABLE_SIZE) for n, strength in enumerate(timbre, 1))
            for i in range(_TABLE_SIZE)]


def tone(seconds, start, end=None, timbre=SINE):
    """A pitch in hertz that may glide to another."""
    cycle, step = _cycle(timbre), _TABLE_SIZE / RATE
    phases = itertools.accumulate(_glide(start, end, samples_in(seconds)))
    return [cycle[int(phase * step) % _TABLE_SIZE] for phase in phases]


def noise(seconds, start, end=None, resonance=1, seed=0):
    """Noise in a band whose centre may glide. The filter is stable up to about 4500 Hz."""
    chance, low, band, signal = random.Random(seed), 0, 0, []
    for centre in _glide(start, end, samples_in(seconds)):
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - band / resonance)
        signal.append(band)
    return levelled(signal, 1)


def struck(signal, decay=5, attack=0.003):
    """Rises in `attack` seconds and dies away to nothing; a greater `decay` is drier."""
    count, rise = len(signal), samples_in(attack)
    return [s * min(1, i / rise) * math.exp(-decay * i / count) * (1 - i / count)
            for i, s in enumerate(signal)]


def swelled(signal):
    return [s * math.sin(math.pi * i / len(signal)) for i, s in enumerate(signal)]


def trembling(signal, rate, depth=0.5):
    return [s * (1 - depth * (0.5 + 0.5 * math.sin(math.tau * rate * i / RATE)))
            for i, s in enumerate(signal)]


def mix(*parts):
    """Adds up parts, each (start in seconds, gain, signal)."""
    total = [0.0] * max(samples_in(start) + len(signal) for start, _, signal in parts)
    for start, gain, signal in parts:
        span = slice(samples_in(start), samples_in(start) + len(signal))
        total[span] = [old + gain * new for old, new in zip(total[span], signal)]
    return total


def echoed(signal, delay, gain=0.3, repeats=2):
    return mix(*((delay * i, gain ** i, signal) for i in range(repeats + 1)))


def levelled(signal, peak):
    gain = peak / max(map(abs, signal))
    return [s * gain for s in signal]


def looped(signal, seconds):
    """Folds what rings on past the end back onto the start."""
    count = samples_in(seconds)
    return mix((0, 0, [0.0] * count), *((0, 1, signal[i:i + count]) for i in range(0, len(signal), count)))


class Sound:
    """`peak` is the loudest sample, below 1. Sounds that play in crowds get a low one."""

    def __init__(self, signal, peak, loop=False):
        if not 0 < peak < 1:
            raise ValueError("A sound's peak must lie between 0 and 1")
        if not loop:
            edge, last = samples_in(EDGE_SECONDS), len(signal) - 1
            signal = [s * min(1, i / edge, (last - i) / edge) for i, s in enumerate(signal)]
        self.signal, self.peak, self.loop = levelled(signal, peak), peak, loop

    def encode(self):
        output = io.BytesIO()
        with wave.open(output, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(self.signal)}h", *(round(s * 32767) for s in self.signal)))
        return output.getvalue()

    def describe(self):
        seconds = len(self.signal) / RATE
        return f"{seconds:.2f} s; peak {self.peak}" + ("; a seamless loop" if self.loop else "")
