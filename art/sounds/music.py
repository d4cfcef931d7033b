"""The two loops: a calm one for the menu and a pulsing one for battle. Both are eight bars long."""

import functools

from kit.synth import BELL, BRASS, SOFT, Sound, echoed, hertz, looped, mix, noise, struck, swelled, tone

PEAK = 0.3


@functools.lru_cache(maxsize=None)
def pluck(note, seconds, timbre=SOFT):
    return struck(tone(seconds, hertz(note), timbre=timbre), 3, 0.008)


@functools.lru_cache(maxsize=None)
def pad(chord, seconds):
    return swelled(mix(*((0, 1, tone(seconds, hertz(note), timbre=SOFT)) for note in chord.split())))


def line(notes, step, gain, ring, timbre, start=0):
    """Parts for a row of evenly spaced notes, in which "." is a rest."""
    return [(start + i * step, gain, pluck(note, ring, timbre))
            for i, note in enumerate(notes.split()) if note != "."]


def menu():
    beat = 0.75
    bars = [("D3", "F3 A3 E4"), ("Bb2", "F3 A3 D4"), ("F3", "A3 C4 G4"), ("C3", "G3 C4 E4")] * 2
    tune = ("A4 . . D5 E5 . F5 .   D5 . . . . . A4 .   C5 . . F5 G5 . A5 .   G5 . . . E5 . . . "
            "F5 . . E5 D5 . A5 .   F5 . . . D5 . . .   C5 . . A4 C5 . F5 .   E5 . . . . . . .")
    parts = line(tune, beat / 2, 0.5, 1.6, BELL)
    for index, (bass, chord) in enumerate(bars):
        start = index * 4 * beat
        parts += [(start, 0.16, pad(chord, 5 * beat)), (start, 0.55, pluck(bass, 4 * beat))]
        parts += line(f". {chord} . {chord}", beat / 2, 0.17, 0.7, SOFT, start)
    return looped(echoed(mix(*parts), beat * 0.75), 32 * beat)


def battle():
    beat = 0.52
    bars = [("A2", "A3 C4 E4"), ("A2", "A3 C4 E4"), ("F2", "A3 C4 F4"), ("G2", "G3 B3 D4"),
            ("A2", "A3 C4 E4"), ("C3", "G3 C4 E4"), ("D3", "A3 D4 F4"), ("E2", "G#3 B3 E4")]
    tune = ("A4 . . E5 . . D5 .   C5 . B4 . A4 . . .   C5 . . F5 . . E5 .   D5 . . . B4 . . . "
            "A4 . . E5 . . A5 .   G5 . E5 . C5 . . .   D5 . . F5 . . D5 .   E5 . . . B4 . G#4 .")
    kick, snare = struck(tone(0.22, 150, 45), 3), struck(noise(0.16, 2200, 1200))
    tick = struck(noise(0.04, 4400, resonance=2))
    parts = [(0, 0.3, echoed(mix(*line(tune, beat / 2, 1, 0.8, SOFT)), beat * 0.75))]
    for index, (bass, chord) in enumerate(bars):
        start = index * 4 * beat
        parts += [(start, 0.11, pad(chord, 5 * beat))]
        parts += line("x . x x . x x x".replace("x", bass), beat / 2, 0.34, 0.3, BRASS, start)
        parts += [(start + at * beat, 0.7, kick) for at in (0, 1.5, 2)]
        parts += [(start + at * beat, 0.3, snare) for at in ((1, 3, 3.5, 3.75) if index % 4 == 3 else (1, 3))]
        parts += [(start + (at + 0.5) * beat, 0.12, tick) for at in range(4)]
    return looped(mix(*parts), 32 * beat)


def assets():
    yield "sounds/music_menu.wav", Sound(menu(), PEAK, loop=True)
    yield "sounds/music_battle.wav", Sound(battle(), PEAK, loop=True)
