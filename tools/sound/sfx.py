"""Sound effects and animal voices."""
import math

from synth import (SR, osc, fm, noise, lowpass, highpass, bandpass, env_exp, env_adsr, gain, drive, mix,
                   fade, normalise, rng, midi)


def _thump(freq0, freq1, seconds, decay):
    return env_exp(osc(lambda t: freq1 + (freq0 - freq1) * math.exp(-t * 25), seconds), decay)


def _burst(r, seconds, centre, q, decay):
    return env_exp(bandpass(noise(seconds, r), centre, q), decay)


def _pings(r, count, spread, lo, hi, decay):
    parts = []
    for _ in range(count):
        f = r.uniform(lo, hi)
        parts.append((env_exp(fm(f, 2.76, 1.5, decay * 4, 8.0), decay), r.uniform(0, spread), r.uniform(0.25, 0.6)))
    return parts


def finish(x, out=0.02):
    return normalise(fade(highpass(x, 25), 0.001, out))  # no DC offset, no click at either end


# ---------------------------------------------------------------- materials

def wood_crack():
    r = rng('wood_crack')
    return finish(mix(0.35, [
        (_burst(r, 0.2, 1400, 1.5, 0.03), 0.0, 1.0),
        (_thump(320, 170, 0.25, 0.05), 0.0, 0.8),
        (_burst(r, 0.1, 2600, 3.0, 0.015), 0.05, 0.5),
        (_burst(r, 0.1, 1900, 3.0, 0.015), 0.11, 0.35),
    ]))


def wood_break():
    r = rng('wood_break')
    parts = [(_thump(260, 110, 0.5, 0.09), 0.0, 1.0), (_burst(r, 0.4, 900, 1.2, 0.08), 0.0, 0.9)]
    for k in range(7):
        parts.append((_burst(r, 0.12, r.uniform(1200, 3000), 2.5, 0.02), 0.03 + k * 0.055 + r.uniform(0, 0.02), r.uniform(0.3, 0.7)))
    return finish(mix(0.7, parts), 0.05)


def stone_crack():
    r = rng('stone_crack')
    return finish(mix(0.4, [
        (drive(_burst(r, 0.3, 700, 0.9, 0.05), 2.0), 0.0, 1.0),
        (_thump(140, 70, 0.3, 0.07), 0.0, 0.9),
        (_burst(r, 0.15, 2200, 2.0, 0.02), 0.03, 0.3),
    ]))


def stone_break():
    r = rng('stone_break')
    parts = [(_thump(120, 45, 0.9, 0.18), 0.0, 1.0),
             (lowpass(env_exp(noise(0.9, r), 0.22), 900), 0.0, 1.4)]
    for k in range(9):
        parts.append((drive(_burst(r, 0.15, r.uniform(400, 1500), 1.5, 0.035), 2.0), 0.02 + k * 0.07 + r.uniform(0, 0.03),
                      r.uniform(0.3, 0.6)))
    return finish(mix(1.0, parts), 0.08)


def glass_crack():
    r = rng('glass_crack')
    parts = [(env_exp(highpass(noise(0.1, r), 3000), 0.012), 0.0, 0.7)] + _pings(r, 3, 0.06, 3000, 5200, 0.05)
    return finish(mix(0.35, parts))


def glass_break():
    r = rng('glass_break')
    parts = [(env_exp(highpass(noise(0.5, r), 2500), 0.08), 0.0, 1.0),
             (_thump(400, 200, 0.15, 0.03), 0.0, 0.4)] + _pings(r, 22, 0.45, 2200, 6500, 0.06)
    return finish(mix(0.9, parts), 0.08)


# ---------------------------------------------------------------- game events

def explosion():
    r = rng('explosion')
    boom = lowpass(env_exp(noise(1.6, r), 0.35), lambda t: 200 + 2400 * math.exp(-t * 6))
    return finish(mix(1.6, [
        (drive(boom, 2.5), 0.0, 1.0),
        (_thump(110, 32, 1.4, 0.35), 0.0, 1.0),
        (lowpass(env_exp(noise(1.2, r), 0.5), 300), 0.1, 0.6),
    ]), 0.2)


def launch():
    r = rng('launch')
    whoosh = env_adsr(bandpass(noise(0.45, r), 900, 0.8), 0.03, 0.1, 0.5, 0.3)
    return finish(mix(0.5, [(_thump(180, 55, 0.35, 0.08), 0.0, 1.0), (whoosh, 0.02, 0.7),
                            (drive(env_exp(lowpass(noise(0.2, r), 1200), 0.04), 2.0), 0.0, 0.6)]))


def hit():
    r = rng('hit')
    squeak = env_exp(osc(lambda t: 700 - 900 * t, 0.18, 'tri'), 0.05)
    return finish(mix(0.3, [(_thump(200, 80, 0.25, 0.06), 0.0, 1.0), (lowpass(env_exp(noise(0.15, r), 0.03), 1500), 0.0, 0.6),
                            (squeak, 0.01, 0.25)]))


def click():
    r = rng('click')
    return finish(mix(0.06, [(env_exp(osc(1600, 0.05), 0.012), 0.0, 1.0), (env_exp(highpass(noise(0.02, r), 2000), 0.003), 0.0, 0.5)]), 0.005)


def coin():
    a = env_exp(osc(midi(83), 0.1, 'square'), 0.05)
    b = env_exp(osc(midi(88), 0.4, 'square'), 0.12)
    return finish(lowpass(mix(0.45, [(a, 0.0, 0.6), (b, 0.07, 0.6), (env_exp(fm(midi(100), 1.5, 1.0, 0.3, 6), 0.08), 0.07, 0.3)]), 6000))


def star(step):
    base = midi(84 + (0, 4, 7)[step])
    r = rng('star%d' % step)
    parts = [(env_exp(fm(base, 3.5, 2.0, 0.9, 5.0), 0.25), 0.0, 1.0), (env_exp(fm(base * 2, 1.0, 0.5, 0.6), 0.12), 0.0, 0.3)]
    parts += _pings(r, 5, 0.3, base * 2, base * 3, 0.06)
    return finish(mix(1.0, parts), 0.1)


def lose():
    parts = []
    notes = [(62, 0.0, 0.35), (61, 0.38, 0.35), (60, 0.76, 0.35), (59, 1.14, 0.9)]
    for i, (n, t, d) in enumerate(notes):
        f0 = midi(n)
        vib = (lambda f0: (lambda t: f0 * (1 + 0.025 * math.sin(2 * math.pi * 6 * t) * min(1, t * 3))))(f0) if i == 3 else f0
        tone = lowpass(osc(vib, d, 'saw'), 1400)
        parts.append((env_adsr(tone, 0.03, 0.1, 0.7, 0.12), t, 0.6))
    return finish(mix(2.2, parts), 0.2)


def win():
    parts = []
    seq = [(72, 0.0), (76, 0.12), (79, 0.24), (84, 0.36)]
    for n, t in seq:
        parts.append((env_exp(osc(midi(n), 0.4, 'square'), 0.15), t, 0.35))
    for n in (72, 76, 79, 84):
        parts.append((env_adsr(lowpass(osc(midi(n), 1.2, 'saw'), 3000), 0.02, 0.2, 0.6, 0.5), 0.5, 0.25))
        parts.append((env_adsr(osc(midi(n - 12), 1.2, 'tri'), 0.02, 0.2, 0.7, 0.5), 0.5, 0.3))
    r = rng('win')
    parts += _pings(r, 8, 1.0, 2000, 4000, 0.08)
    return finish(mix(1.9, parts), 0.3)


def rain():
    r = rng('rain')
    bed = env_adsr(lowpass(highpass(noise(2.6, r), 500), 5000), 0.3, 0.2, 0.8, 0.8)
    parts = [(bed, 0.0, 0.35)]
    for _ in range(40):  # plops of falling bananas
        f = r.uniform(500, 1100)
        parts.append((env_exp(osc(lambda t, f=f: f * (1 + 2.5 * t), 0.08), 0.025), r.uniform(0.05, 2.4), r.uniform(0.2, 0.5)))
    return finish(mix(2.7, parts), 0.3)


def quake():
    r = rng('quake')
    rumble = lowpass(noise(2.3, r), 120)
    rumble = [v * (0.6 + 0.4 * math.sin(2 * math.pi * 7 * i / SR)) for i, v in enumerate(rumble)]
    rumble = env_adsr(drive(gain(rumble, 6.0), 1.5), 0.15, 0.2, 0.9, 0.6)
    parts = [(rumble, 0.0, 1.0)]
    for k in range(10):
        parts.append((drive(_burst(r, 0.12, r.uniform(300, 900), 1.5, 0.03), 2.0), r.uniform(0.1, 1.9), r.uniform(0.15, 0.35)))
    return finish(mix(2.3, parts), 0.3)


def snow():
    r = rng('snow')
    puff = env_adsr(bandpass(noise(0.8, r), 3500, 0.7), 0.02, 0.15, 0.4, 0.5)
    parts = [(puff, 0.0, 0.8), (_thump(240, 120, 0.2, 0.04), 0.0, 0.5)] + _pings(r, 12, 0.6, 2500, 5000, 0.08)
    return finish(mix(1.0, parts), 0.2)


def potion():
    r = rng('potion')
    sweep = env_adsr(osc(lambda t: 300 + 1200 * t * t, 0.7, 'tri'), 0.02, 0.1, 0.7, 0.3)
    parts = [(sweep, 0.0, 0.5)]
    for _ in range(10):  # bubbles
        f = r.uniform(400, 900)
        parts.append((env_exp(osc(lambda t, f=f: f * (1 + 6 * t), 0.07), 0.02), r.uniform(0, 0.6), r.uniform(0.2, 0.4)))
    parts += _pings(r, 4, 0.5, 1800, 3200, 0.08)
    return finish(mix(0.8, parts), 0.15)


def slam():
    r = rng('slam')
    down = env_adsr(bandpass(noise(0.35, r), 700, 0.7), 0.1, 0.05, 0.8, 0.05)
    return finish(mix(0.8, [(down, 0.0, 0.6), (_thump(120, 40, 0.5, 0.12), 0.3, 1.0),
                            (drive(env_exp(lowpass(noise(0.4, r), 700), 0.1), 2.0), 0.3, 0.8)]), 0.1)


def skill():
    r = rng('skill')
    sweep = env_exp(fm(600, 2.0, 1.5, 0.4, 4.0), 0.15)
    return finish(mix(0.5, [(sweep, 0.0, 0.6)] + _pings(r, 6, 0.2, 1500, 3500, 0.06)), 0.1)


def spin():
    parts = []
    t = 0.0
    gap = 0.05
    while t < 2.6:
        parts.append((env_exp(osc(2200, 0.03, 'tri'), 0.006), t, 0.7))
        t += gap
        gap *= 1.06
    return finish(mix(2.8, parts), 0.05)


# ---------------------------------------------------------------- voices

def _voice(pitch, seconds, formants, shape='saw', vibrato=0.0, breath=0.0, name='v'):
    src = osc(lambda t: pitch(t) * (1 + vibrato * math.sin(2 * math.pi * 7 * t)), seconds, shape)
    out = [0.0] * len(src)
    for f, q, g in formants:
        band = bandpass(src, f, q)
        for i, v in enumerate(band):
            out[i] += v * g
    if breath:
        r = rng('breath' + name)
        b = bandpass(noise(seconds, r), 2500, 1.0)
        out = [a + v * breath for a, v in zip(out, b)]
    return env_adsr(out, 0.02, 0.05, 0.85, min(0.12, seconds * 0.4))


def voice(name):
    if name == 'Monkey':  # "oo-ah!"
        x = _voice(lambda t: 380 + 420 * min(1, max(0, (t - 0.1) * 5)) * (1 - max(0, t - 0.3) * 2), 0.5,
                   [(500, 4, 1.0), (900, 4, 0.6)], name=name)
    elif name == 'Hog':  # "oink"
        x = _voice(lambda t: 180 + 120 * math.sin(math.pi * min(1, t / 0.3)), 0.32, [(400, 3, 1.0), (1200, 5, 0.5)],
                   'pulse', breath=0.15, name=name)
        x = drive(gain(normalise(x), 1.5), 2.0)
    elif name == 'Rabbit':  # a bright squeak
        x = _voice(lambda t: 900 + 700 * t / 0.25, 0.25, [(1800, 3, 1.0), (3000, 4, 0.4)], 'tri', name=name)
    elif name == 'Boom':  # a cheeky "hehe" and a fizz
        r = rng('boomfizz')
        he = _voice(lambda t: 520, 0.12, [(700, 3, 1.0), (1800, 4, 0.5)], breath=0.3, name=name)
        fizz = env_adsr(highpass(noise(0.5, r), 4000), 0.05, 0.1, 0.5, 0.2)
        x = mix(0.6, [(he, 0.0, 1.0), (he, 0.16, 0.9), (fizz, 0.1, 0.25)])
    elif name == 'Bigboi':  # a little trumpet
        x = _voice(lambda t: 330 + 180 * min(1, t * 6), 0.6, [(800, 2, 1.0), (1600, 3, 0.7), (2600, 4, 0.3)],
                   vibrato=0.02, name=name)
    elif name == 'Gorillaaa':  # a low "hoo"
        x = _voice(lambda t: 120 - 20 * t, 0.45, [(300, 3, 1.0), (700, 4, 0.4)], breath=0.1, name=name)
        x = drive(gain(normalise(x), 1.4), 1.8)
    elif name == 'Slothhh':  # a slow "heyyy"
        x = _voice(lambda t: 240 - 50 * t, 0.8, [(600, 3, 1.0), (1900, 4, 0.5)], 'tri', vibrato=0.01, name=name)
    elif name == 'Panda':  # a soft "mew"
        x = _voice(lambda t: 520 + 120 * math.sin(math.pi * min(1, t / 0.3)), 0.32, [(800, 3, 1.0), (1400, 4, 0.4)], 'tri',
                   name=name)
    else:  # Pandaver2: a double chirp
        c1 = _voice(lambda t: 800 + 600 * t / 0.12, 0.12, [(1600, 3, 1.0)], 'tri', name=name)
        x = mix(0.34, [(c1, 0.0, 1.0), (c1, 0.17, 1.0)])
    return finish(x, 0.03)


SFX = {
    'Structure/wood_crack': wood_crack, 'Structure/wood_break': wood_break,
    'Structure/stone_crack': stone_crack, 'Structure/stone_break': stone_break,
    'Structure/glass_crack': glass_crack, 'Structure/glass_break': glass_break,
    'SFX/explosion': explosion, 'SFX/launch': launch, 'SFX/hit': hit, 'SFX/click': click, 'SFX/coin': coin,
    'SFX/star_1': lambda: star(0), 'SFX/star_2': lambda: star(1), 'SFX/star_3': lambda: star(2),
    'SFX/lose': lose, 'SFX/win': win, 'SFX/rain': rain, 'SFX/quake': quake, 'SFX/snow': snow,
    'SFX/potion': potion, 'SFX/slam': slam, 'SFX/skill': skill, 'SFX/spin': spin,
}

ANIMALS = ['Monkey', 'Hog', 'Rabbit', 'Boom', 'Bigboi', 'Gorillaaa', 'Slothhh', 'Panda', 'Pandaver2']
