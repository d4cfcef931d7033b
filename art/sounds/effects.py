"""Short sounds for the interface and the field."""

from kit.synth import (BELL, BRASS, REED, SOFT, Sound, echoed, hertz, mix, noise, struck, swelled, tone,
                       trembling)

# Peaks. What a hundred units do at once must leave room for the rest.
CROWD = 0.2
CUE = 0.4
EVENT = 0.6


def melody(notes, step, ring, timbre=BELL, decay=4):
    """Notes one `step` apart, each sounding for `ring` seconds."""
    return mix(*((i * step, 1, struck(tone(ring, hertz(note), timbre=timbre), decay, 0.006))
                 for i, note in enumerate(notes.split())))


def thump(seconds, start, end):
    return struck(tone(seconds, start, end, SOFT), 4)


def clank(pitch):
    partials = ((0, 1 / ratio, struck(tone(0.2, pitch * ratio), 5 + ratio)) for ratio in (1, 2.32, 3.87))
    return mix(*partials, (0, 0.8, struck(noise(0.04, 3000))))


def explosion():
    return mix((0, 1, struck(noise(1.4, 700, 70), 3)), (0, 0.8, thump(0.7, 130, 35)),
               (0, 0.5, struck(noise(0.3, 3000, 600))), (0.15, 0.25,
                                                         trembling(struck(noise(0.9, 1600, 500)), 23, 1)))


def victory():
    return echoed(mix((0, 1, melody("G4 C5 E5 G5", 0.13, 0.3, BRASS, 2)),
                      (0.62, 1, melody("E5", 0, 0.2, BRASS, 2)),
                      (0.78, 0.6, melody("C4 G4 E5 G5 C6", 0.008, 1.4, BRASS, 1.5)),
                      (0.78, 0.9, thump(0.5, 130, 60))), 0.17, 0.22)


def defeat():
    return echoed(mix((0, 1, melody("E4 D4 C4", 0.34, 0.55, BRASS, 1.5)),
                      (1.05, 0.7, melody("A2 E3 A3 C4", 0.02, 1.5, SOFT, 1.5))), 0.22, 0.25)


def assets():
    sounds = {
        "tap": (CUE, mix((0, 1, thump(0.07, 900, 520)), (0, 0.25, struck(noise(0.02, 3500))))),
        "coin": (CUE, melody("A5 F#6", 0.06, 0.3, decay=5)),
        "purchase": (EVENT, echoed(melody("D5 F#5 A5 D6 F#6", 0.055, 0.4), 0.11)),
        "error": (CUE, melody("Eb4 A3", 0.12, 0.17, REED, 1.5)),
        "spawn": (CUE, mix((0, 0.6, swelled(tone(0.22, 240, 760, SOFT))),
                           (0, 0.3, swelled(noise(0.22, 600, 3000))),
                           (0.19, 0.8, thump(0.14, 220, 110)))),
        "select": (CUE, melody("E5 A5", 0.045, 0.1, SOFT)),
        "order": (CUE, melody("A5 E5 B5", 0.05, 0.1, REED)),
        "shot": (CROWD, mix((0, 1, struck(noise(0.14, 3200, 700), 6)), (0, 0.6, thump(0.09, 700, 120)))),
        "flame": (CROWD, mix((0, 1, trembling(struck(noise(0.8, 750, 320), 0.5, 0.08), 27, 0.35)),
                             (0, 0.2, swelled(noise(0.7, 3200, 2000, seed=1))))),
        "bite": (CROWD, mix((0, 0.6, struck(noise(0.05, 2600, 1500, 3))), (0.055, 0.7, thump(0.09, 300, 110)),
                            (0.055, 1, trembling(struck(noise(0.12, 1700, 600, 3)), 70, 0.8)))),
        "spit": (CROWD, mix((0, 1, struck(noise(0.26, 700, 3200, 4), 2, 0.03)),
                            (0, 0.6, trembling(thump(0.16, 230, 640), 45)))),
        "hit": (CROWD, mix((0, 1, thump(0.09, 330, 120)), (0, 0.7, struck(noise(0.06, 2000, 900))))),
        "death_colony": (0.28, mix((0, 0.5, trembling(struck(tone(0.4, 520, 120, REED), 2), 28)),
                                   (0.28, 0.5, clank(370)), (0.28, 0.8, thump(0.16, 170, 70)))),
        "death_swarm": (0.28, mix((0, 0.5, trembling(struck(tone(0.3, 1400, 380, BRASS), 2, 0.02), 55, 0.8)),
                                  (0.12, 1, trembling(struck(noise(0.3, 1500, 260, 4), 3), 32, 0.7)))),
        "explosion": (0.75, explosion()),
        "spikes": (CUE, mix((0, 0.7, trembling(swelled(noise(0.16, 160, 420)), 35)),
                            (0.1, 0.9, thump(0.25, 190, 60)),
                            (0.09, 1, struck(noise(0.3, 1400, 4200, 6), 4)))),
        "victory": (EVENT, victory()),
        "defeat": (EVENT, defeat()),
        "level_up": (EVENT, echoed(mix((0, 1, melody("F4 A4 C5 F5 G5 A5", 0.07, 0.35)),
                                       (0.45, 0.8, melody("F5 A5 C6", 0.01, 0.9))), 0.14)),
        "tile_place": (CUE, mix((0, 1, thump(0.08, 420, 240)), (0.03, 0.4, melody("G5", 0, 0.2)))),
        "place": (CUE, mix((0, 1, thump(0.2, 240, 60)), (0.02, 0.5, clank(310)),
                           (0, 0.3, struck(noise(0.12, 900, 300), 4)))),
        "build": (0.3, mix((0, 1, clank(520)), (0.22, 0.8, clank(560)))),
        "gather": (CROWD, mix((0, 1, clank(1250)),
                              (0.03, 0.5, trembling(struck(noise(0.2, 1800, 900)), 40, 1)))),
        "alert": (EVENT, melody("A5 F5 A5 F5", 0.17, 0.2, REED, 1)),
    }
    for name, (peak, signal) in sounds.items():
        yield f"sounds/{name}.wav", Sound(signal, peak)
