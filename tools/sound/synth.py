"""Tiny synthesis toolkit: oscillators, noise, filters, envelopes, mixing, WAV output."""
import array
import math
import random
import sys
import wave

SR = 22050


def n_samples(seconds):
    return int(round(seconds * SR))


def silence(seconds):
    return [0.0] * n_samples(seconds)


# ---------------------------------------------------------------- sources

def osc(freq, seconds, shape='sine', phase=0.0):
    """Oscillator; freq is a number or a function of time in seconds."""
    n = n_samples(seconds)
    out = [0.0] * n
    ph = phase
    const = not callable(freq)
    f = freq
    for i in range(n):
        if not const:
            f = freq(i / SR)
        ph += f / SR
        p = ph - math.floor(ph)
        if shape == 'sine':
            v = math.sin(2 * math.pi * p)
        elif shape == 'square':
            v = 1.0 if p < 0.5 else -1.0
        elif shape == 'pulse':
            v = 1.0 if p < 0.25 else -1.0
        elif shape == 'tri':
            v = 4.0 * abs(p - 0.5) - 1.0
        else:  # saw
            v = 2.0 * p - 1.0
        out[i] = v
    return out


def fm(carrier, ratio, index, seconds, index_decay=0.0):
    """Two-operator FM; the modulation index decays exponentially (bell and pluck colours)."""
    n = n_samples(seconds)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        idx = index * math.exp(-index_decay * t)
        out[i] = math.sin(2 * math.pi * carrier * t + idx * math.sin(2 * math.pi * carrier * ratio * t))
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n_samples(seconds))]


# ---------------------------------------------------------------- filters

def lowpass(x, cutoff):
    """One-pole low-pass; cutoff is Hz or a function of time."""
    out = [0.0] * len(x)
    y = 0.0
    const = not callable(cutoff)
    a = 1.0 - math.exp(-2 * math.pi * cutoff / SR) if const else 0.0
    for i, v in enumerate(x):
        if not const:
            a = 1.0 - math.exp(-2 * math.pi * max(10.0, cutoff(i / SR)) / SR)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, centre, q=2.0):
    """RBJ biquad band-pass (constant peak gain)."""
    w = 2 * math.pi * centre / SR
    alpha = math.sin(w) / (2 * q)
    b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


# ---------------------------------------------------------------- envelopes and shaping

def env_exp(x, decay, attack=0.002):
    """Fast attack then exponential decay (decay = seconds to fall to about 1/e)."""
    out = [0.0] * len(x)
    na = max(1, n_samples(attack))
    for i, v in enumerate(x):
        t = i / SR
        a = min(1.0, i / na)
        out[i] = v * a * math.exp(-t / decay)
    return out


def env_adsr(x, a, d, s, r):
    n = len(x)
    na, nd, nr = n_samples(a), n_samples(d), n_samples(r)
    out = [0.0] * n
    for i, v in enumerate(x):
        if i < na:
            g = i / max(1, na)
        elif i < na + nd:
            g = 1.0 - (1.0 - s) * (i - na) / max(1, nd)
        else:
            g = s
        if i > n - nr:
            g *= max(0.0, (n - i) / max(1, nr))
        out[i] = v * g
    return out


def gain(x, g):
    return [v * g for v in x]


def drive(x, amount):
    """Soft saturation for grit."""
    k = math.tanh(amount)
    return [math.tanh(v * amount) / k for v in x]


def mix(length_seconds, parts):
    """parts: (signal, start seconds, gain). Longer parts are cut at the end."""
    out = [0.0] * n_samples(length_seconds)
    n = len(out)
    for sig, start, g in parts:
        o = n_samples(start)
        for i, v in enumerate(sig):
            j = o + i
            if j >= n:
                break
            if j >= 0:
                out[j] += v * g
    return out


def mix_loop(length_seconds, parts):
    """Like mix, but whatever runs past the end wraps to the start, so the result loops seamlessly."""
    out = [0.0] * n_samples(length_seconds)
    n = len(out)
    for sig, start, g in parts:
        o = n_samples(start)
        for i, v in enumerate(sig):
            out[(o + i) % n] += v * g
    return out


def fade(x, fade_in=0.002, fade_out=0.01):
    out = list(x)
    ni, no = n_samples(fade_in), n_samples(fade_out)
    for i in range(min(ni, len(out))):
        out[i] *= i / ni
    for i in range(min(no, len(out))):
        out[-1 - i] *= i / no
    return out


def normalise(x, peak=0.89):
    m = max((abs(v) for v in x), default=0.0)
    if m <= 0:
        return x
    return [v * peak / m for v in x]


def write_wav(path, x):
    data = array.array('h', (max(-32767, min(32767, int(v * 32767))) for v in x))
    if sys.byteorder == 'big':
        data.byteswap()  # WAV samples are little-endian
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def rng(name):
    return random.Random('sound|' + name)


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)
