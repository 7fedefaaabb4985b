"""Two music loops: a light home tune and a bouncier level tune. Both loop seamlessly:
note tails that run past the end are folded back onto the start."""
import math

from synth import (osc, fm, noise, lowpass, highpass, bandpass, env_exp, env_adsr, mix_loop, normalise, rng, midi)


# ---------------------------------------------------------------- instruments

def marimba(note, seconds):
    return env_exp(fm(midi(note), 4.0, 1.8, seconds + 0.4, 9.0), 0.22)


def lead(note, seconds):
    tone = lowpass(osc(midi(note), seconds + 0.05, 'square'), 2600)
    return env_adsr(tone, 0.01, 0.08, 0.55, 0.05)


def bass(note, seconds):
    return env_adsr(osc(midi(note), seconds, 'tri'), 0.005, 0.05, 0.7, 0.04)


def pad(note, seconds):
    tone = lowpass(osc(midi(note), seconds + 0.3, 'saw'), 900)
    return env_adsr(tone, 0.25, 0.3, 0.6, 0.3)


def _kick():
    return env_exp(osc(lambda t: 45 + 110 * math.exp(-t * 30), 0.3), 0.09)


def _snare(r):
    return [a + b for a, b in zip(env_exp(bandpass(noise(0.18, r), 1900, 0.9), 0.05),
                                  env_exp(osc(190, 0.18, 'tri'), 0.03))]


def _hat(r):
    return env_exp(highpass(noise(0.05, r), 6000), 0.012)


CHORD_TONES = {'C': (60, 64, 67), 'Am': (57, 60, 64), 'F': (53, 57, 60), 'G': (55, 59, 62), 'Dm': (50, 53, 57)}
ROOTS = {'C': 48, 'Am': 45, 'F': 41, 'G': 43, 'Dm': 38}


def render(bpm, chords, melody, lead_voice, drums, bass_pattern, gains):
    beat = 60.0 / bpm
    bars = len(chords)
    length = bars * 4 * beat
    parts = []
    for start, beats, note in melody:
        parts.append((lead_voice(note, beats * beat), start * beat, gains['lead']))
    for b, ch in enumerate(chords):
        for n in CHORD_TONES[ch]:
            parts.append((pad(n, 4 * beat), b * 4 * beat, gains['pad']))
        for step, octave, beats in bass_pattern:
            parts.append((bass(ROOTS[ch] + octave, beats * beat * 0.9), (b * 4 + step) * beat, gains['bass']))
    r = rng('drums%d' % bpm)
    kick, snare, hat = _kick(), _snare(r), _hat(r)
    for b in range(bars):
        for step, kind, g in drums:
            sound = {'k': kick, 's': snare, 'h': hat}[kind]
            parts.append((sound, (b * 4 + step) * beat, g))
    return normalise(mix_loop(length, parts), 0.8)


def home():
    chords = ['C', 'Am', 'F', 'G', 'C', 'Am', 'F', 'G']
    melody = [(0, 1, 76), (1, 1, 79), (2, 2, 84), (4, 1, 83), (5, 1, 81), (6, 2, 76),
              (8, 1, 77), (9, 1, 81), (10, 1, 84), (11, 1, 81), (12, 3, 79), (15, 1, 74),
              (16, .5, 76), (16.5, .5, 77), (17, 1, 79), (18, 1, 84), (19, 1, 79),
              (20, 1, 81), (21, 1, 84), (22, 2, 88), (24, 1, 86), (25, 1, 84), (26, 1, 81), (27, 1, 77),
              (28, 2, 79), (30, 1, 83), (31, 1, 86)]
    drums = [(0, 'k', 0.8), (2, 'k', 0.6), (1, 's', 0.25), (3, 's', 0.25)] + \
        [(i * 0.5, 'h', 0.12 if i % 2 else 0.2) for i in range(8)]
    bass_pattern = [(0, 0, 1.5), (1.5, 7, 0.5), (2, 12, 1.0), (3, 7, 1.0)]
    return render(96, chords, melody, marimba, drums, bass_pattern, dict(lead=0.55, pad=0.08, bass=0.45))


def level():
    chords = ['Am', 'F', 'C', 'G'] * 3
    riff = [(0, .5, 69), (.5, .5, 72), (1, 1, 76), (2, .5, 74), (2.5, .5, 72), (3, 1, 76),
            (4, 1, 77), (5, .5, 76), (5.5, .5, 74), (6, 1, 72), (7, 1, 69),
            (8, .5, 67), (8.5, .5, 72), (9, 1, 76), (10, 1, 79), (11, 1, 76),
            (12, 1, 74), (13, .5, 71), (13.5, .5, 74), (14, 2, 79)]
    melody = list(riff)
    melody += [(s + 16, d, n) for s, d, n in riff]
    melody += [(s + 16, d, n - 4 if n > 70 else n - 3) for s, d, n in riff]   # a harmony line the second time
    melody += [(s + 32, d, n + 12 if s < 8 else n) for s, d, n in riff]       # the last round climbs an octave
    drums = [(0, 'k', 0.9), (1.5, 'k', 0.5), (2, 'k', 0.8), (1, 's', 0.45), (3, 's', 0.45)] + \
        [(i * 0.5, 'h', 0.15 if i % 2 else 0.25) for i in range(8)]
    bass_pattern = [(i * 0.5, 12 if i % 2 else 0, 0.5) for i in range(8)]
    return render(120, chords, melody, lead, drums, bass_pattern, dict(lead=0.28, pad=0.07, bass=0.5))


MUSIC = {'Music/home': home, 'Music/level': level}
