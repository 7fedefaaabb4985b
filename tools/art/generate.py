#!/usr/bin/env python3
"""Generates the game's sprite set as PNG files under assets/Resources/.

  python3 tools/art/generate.py                 # everything, into assets/Resources
  python3 tools/art/generate.py --only pieces   # one or more groups (comma separated)
  python3 tools/art/generate.py --sheet /tmp/sheets   # also write contact sheets and a mock level frame

Output is deterministic: every sprite draws from its own fixed-seed random source.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import pieces  # noqa: E402
import characters  # noqa: E402
import cannon  # noqa: E402
import effects  # noqa: E402
import ui  # noqa: E402
import backgrounds  # noqa: E402
import comic  # noqa: E402
import sheet  # noqa: E402

GROUPS = [
    ('pieces', pieces.generate),
    ('characters', characters.generate),
    ('cannon', cannon.generate),
    ('effects', effects.generate),
    ('ui', ui.generate),
    ('backgrounds', backgrounds.generate),
    ('comic', comic.generate),  # composed from the groups above, so last
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, '..', '..', 'assets', 'Resources'))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--out', default=default_out, help='resource root (default: assets/Resources)')
    ap.add_argument('--only', default='', help='comma separated groups: ' + ', '.join(g for g, _ in GROUPS))
    ap.add_argument('--sheet', default='', help='directory for contact sheets (not part of the assets)')
    args = ap.parse_args()
    only = set(s for s in args.only.split(',') if s) or None
    unknown = (only or set()) - set(g for g, _ in GROUPS)
    if unknown:
        ap.error('unknown group(s): ' + ', '.join(sorted(unknown)))
    common.configure(args.out, only)
    for name, fn in GROUPS:
        if common.wants(name):
            t = time.time()
            before = len(common.written())
            fn()
            print('%-12s %4d files  %5.1f s' % (name, len(common.written()) - before, time.time() - t))
    print('total %d files, %.2f MB' % (len(common.written()), common.bytes_total() / 1e6))
    if args.sheet:
        os.makedirs(args.sheet, exist_ok=True)
        for path in sheet.write_sheets(common.written(), args.sheet):
            print('sheet', path)
        print('scene', sheet.write_scene(os.path.join(args.sheet, 'scene.png')))


if __name__ == '__main__':
    main()
