"""Contact sheets: every generated sprite of a group on one image, for a quick visual check."""
import os

from raster import Canvas


def _canvas_from(w, h, data):
    c = Canvas(w, h)
    for k in range(w * h):
        a = data[k * 4 + 3] / 255.0
        if a:
            c.r[k] = data[k * 4] / 255.0 * a
            c.g[k] = data[k * 4 + 1] / 255.0 * a
            c.b[k] = data[k * 4 + 2] / 255.0 * a
            c.a[k] = a
    return c


def _group_of(rel):
    parts = rel.split('/')
    if parts[0] == 'Sprites' and len(parts) > 2:
        if parts[1] == 'Characters' and len(parts) > 3:
            return parts[1] + '_' + parts[2]
        return parts[1]
    return parts[0]


def write_sheets(items, out_dir, cell=150, columns=12):
    groups = {}
    for it in items:
        groups.setdefault(_group_of(it[0]), []).append(it)
        if it[0].startswith('Sprites/Characters/') and it[0].endswith('_idle'):
            groups.setdefault('Characters_overview', []).append(it)
    paths = []
    for name, its in sorted(groups.items()):
        big = name in ('BG',)
        cw = 520 if big else cell
        cols = 3 if big else columns
        rows = (len(its) + cols - 1) // cols
        W, H = cols * cw, rows * cw
        sheet = Canvas(W, H)
        for y in range(H):
            for x in range(W):
                k = y * W + x
                v = 0.80 if ((x // 12) + (y // 12)) % 2 else 0.88
                sheet.r[k] = sheet.g[k] = v
                sheet.b[k] = v + 0.04
                sheet.a[k] = 1.0
        for i, (rel, w, h, data) in enumerate(its):
            img = _canvas_from(w, h, data)
            s = min(1.0, (cw - 8) / float(max(w, h)))
            if s < 1.0:
                img = img.resized(max(1, int(w * s)), max(1, int(h * s)))
            cx, cy = (i % cols) * cw, (i // cols) * cw
            sheet.draw(img, cx + (cw - img.w) // 2, cy + (cw - img.h) // 2)
        path = os.path.join(out_dir, 'sheet_%s.png' % name)
        sheet.save_png(path)
        paths.append(path)
    return paths


def write_scene(path):
    """A mock level frame (20 x 11.25 units) built from the generated art, to judge readability in context."""
    import backgrounds
    import cannon
    import characters
    import pieces
    W, H = 2000, 1125
    c = Canvas(W, H)
    theme = backgrounds.THEMES[0]
    from common import rng
    r = rng('bg', 0)
    c.draw(backgrounds.sky(theme, r), 0, 0)
    c.draw(backgrounds.far_layer(theme, r), 0, H - 600 - 170)
    c.draw(backgrounds.near_layer(theme, r), 0, H - 500 - 90)
    ground_y = 980
    fill = backgrounds.ground_fill(theme, r)
    edge = backgrounds.ground_edge(theme, r)
    for x in range(0, W, fill.w):
        for y in range(ground_y, H, fill.h):
            c.draw(fill, x, y)
        c.draw(edge, x, ground_y - 24)
    # launcher with two queued animals behind it
    c.draw(cannon.draw_base(), 200, ground_y - 88)
    c.draw(cannon.draw_barrel(3), 170, ground_y - 160)
    c.draw(cannon.draw_wheel(3), 230, ground_y - 100)
    for i, name in enumerate(('Hog', 'Panda')):
        img = characters.draw_animal(name, 'normal', 'idle')
        c.draw(img, 120 - i * 130 + 40, ground_y - img.h + 10)
    fly = characters.draw_animal('Rabbit', 'summer', 'attack')
    c.draw(fly, 700, 380)
    # a structure: stone footing, wood frame, glass top
    def put(mat, shape, stage, x, y):
        img = pieces.draw_piece(mat, shape, stage)
        c.draw(img, x, y - img.h)
    gx = 1150
    put('Stone', 'plank4', 0, gx, ground_y)
    put('Stone', 'plank4', 1, gx + 400, ground_y)
    for i, (mat, st) in enumerate((('Stone', 0), ('Wood', 0), ('Glass', 0))):
        put(mat, 'block', st, gx, ground_y - 25 - i * 100)
        put(mat, 'block', 2 if mat == 'Wood' else st, gx + 700, ground_y - 25 - i * 100)
    put('Wood', 'plank4', 0, gx, ground_y - 325)
    put('Wood', 'plank4', 1, gx + 400, ground_y - 325)
    put('Glass', 'triangle', 0, gx + 350, ground_y - 350)
    put('Stone', 'circle', 0, gx + 480, ground_y - 350)
    put('Glass', 'block', 1, gx + 200, ground_y - 25)
    put('Wood', 'triangle_right', 0, gx + 600, ground_y - 25)
    en = characters.draw_enemy('green', 'idle')
    c.draw(en, gx + 380, ground_y - 25 - en.h + 4)
    en2 = characters.draw_enemy('helmet', 'alert')
    c.draw(en2, gx + 120, ground_y - 350 - en2.h + 4)
    chief = characters.draw_enemy('chief', 'hurt1')
    c.draw(chief, gx + 600, ground_y - 350 - chief.h + 4)
    fr = characters.draw_friend('b', 'idle')
    cage = pieces.draw_cage(1)
    c.draw(fr, gx + 480 + 8, ground_y - 25 - 100 + 12)
    c.draw(cage, gx + 480, ground_y - 25 - 100)
    c.scaled(2).save_png(path)
    return path
