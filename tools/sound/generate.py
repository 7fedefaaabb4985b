#!/usr/bin/env python3
"""Generates the game's sound clips as WAV (16-bit mono 22050 Hz) under assets/Resources/Audio/.

  python3 tools/sound/generate.py            # everything
  python3 tools/sound/generate.py --only sfx # sfx, voices or music (comma separated)

Output is deterministic: every clip draws from its own fixed-seed random source.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import sfx  # noqa: E402
from synth import SR, write_wav  # noqa: E402


def clips(group):
    if group == 'sfx':
        return list(sfx.SFX.items())
    if group == 'voices':
        return [('Voice/' + a, (lambda a=a: sfx.voice(a))) for a in sfx.ANIMALS]
    return list(music.MUSIC.items())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, '..', '..', 'assets', 'Resources', 'Audio'))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--out', default=default_out, help='audio root (default: assets/Resources/Audio)')
    ap.add_argument('--only', default='sfx,voices,music')
    args = ap.parse_args()
    total = 0
    for group in args.only.split(','):
        if group not in ('sfx', 'voices', 'music'):
            ap.error('unknown group: ' + group)
        t = time.time()
        for rel, fn in clips(group):
            path = os.path.join(args.out, rel + '.wav')
            os.makedirs(os.path.dirname(path), exist_ok=True)
            samples = fn()
            write_wav(path, samples)
            total += os.path.getsize(path)
            print('  %-26s %6.2f s' % (rel, len(samples) / float(SR)))
        print('%-7s %.1f s' % (group, time.time() - t))
    print('total %.2f MB' % (total / 1e6))


if __name__ == '__main__':
    main()
