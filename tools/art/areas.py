"""Tileable backdrop layers per area: far, mid, ground. Width 16 world units."""
import math, random
from core import *
from kit import grass_tufts

W = 1600

AREAS = {
    'Shelter': dict(far=['#b7cbbf', '#9dbaa6'], mid=['#6b9559', '#557f4b', '#44693f'], grass=['#93b957', '#76a047', '#5f8a3c'],
                    path='#b89466', soil=['#8d6443', '#71503a', '#573d2d'], stone='#a69c8c'),
    'River': dict(far=['#b1c9cf', '#93b3bb'], mid=['#5f9277', '#4d7e67', '#3e6a58'], grass=['#86b561', '#6a9c52', '#558245'],
                  path='#a08c6a', soil=['#7a6650', '#62513f', '#4a3e32'], stone='#a9a39a'),
    'Cave': dict(far=['#b4afc4', '#9791ad'], mid=['#4f6f66', '#41605a', '#344f4b'], grass=['#8f9f58', '#76884a', '#5e6e3e'],
                 path='#a39580', soil=['#857b6d', '#6b6258', '#524b45'], stone='#9a948c'),
    'Temple': dict(far=['#e3c3a0', '#cfa883'], mid=['#5a8c5c', '#4a7a50', '#3b6443'], grass=['#a4b85c', '#8aa24c', '#6f8a40'],
                   path='#dcc08a', soil=['#c9a06a', '#a98252', '#8a6841'], stone='#d2c2a2'),
}

def wave(x, terms):
    return sum(a * math.sin(2 * math.pi * k * x / W + p) for a, k, p in terms)

def ridge(base, terms, step=20, jag=None, seed=0):
    r = random.Random(seed)
    pts_ = []
    for i in range(0, W + step, step):
        y = base + wave(i, terms)
        if jag:
            y += jag * (r.random() - 0.5) if 0 < i < W else 0
        pts_.append((i, y))
    return pts_

def band(points, bottom, fill, op=None):
    pp = [(-2, points[0][1])] + points[1:-1] + [(W + 2, points[-1][1])]
    return poly(pp + [(W + 2, bottom), (-2, bottom)], fill=fill, op=op)

def wrap(fn, x, *a, **k):
    """Draw something at x and at x +- W so it tiles."""
    out = []
    for dx in (-W, 0, W):
        out += fn(x + dx, *a, **k)
    return out

# ---------------------------------------------------------------- far layers
def far_layer(name):
    c = AREAS[name]['far']
    H = 620
    body = []
    if name == 'Cave':
        # jagged peaks with snow
        p1 = ridge(-420, [(90, 2, 0.4), (60, 5, 1.2), (30, 11, 0.2)], step=40, jag=60, seed=1)
        body.append(band(p1, 0, c[0]))
        for (x, y) in p1:
            if y < -470:
                for dx in (-W, 0, W):
                    body.append(poly([(x + dx - 46, y + 52), (x + dx, y), (x + dx + 46, y + 52), (x + dx + 22, y + 40), (x + dx + 6, y + 58), (x + dx - 14, y + 42)], fill='#eceaf2'))
        p2 = ridge(-250, [(60, 3, 2.0), (40, 7, 0.5), (20, 13, 1.0)], step=40, jag=40, seed=2)
        body.append(band(p2, 0, c[1]))
    elif name == 'Temple':
        p1 = ridge(-300, [(40, 2, 0.4), (25, 5, 1.2)], step=40)
        # flat-topped mesas
        mes = []
        for (x, y) in p1:
            k = (x / W * 4) % 1
            yy = y - (150 if 0.15 < k < 0.55 else 0)
            mes.append((x, yy))
        body.append(band(mes, 0, c[0]))
        # a distant stepped pyramid
        for dx in (0,):
            px = 980
            steps = [(px - 220 + i * 36, -300 - i * 40) for i in range(6)]
            pp = []
            for i, (sx, sy) in enumerate(steps):
                pp += [(sx, sy + 40), (sx, sy)]
            pp += [(px, -540)]
            right = [(2 * px - x, y) for (x, y) in reversed(pp)]
            body.append(poly([(px - 220, 0)] + pp + right + [(px + 220, 0)], fill=mix(c[0], c[1], 0.4)))
            body.append(rect(px - 30, -500, 60, 40, fill=mix(c[1], '#8a6a58', 0.3)))
        p2 = ridge(-180, [(40, 3, 2.0), (25, 8, 0.5)], step=40)
        body.append(band(p2, 0, c[1]))
    else:
        p1 = ridge(-330, [(70, 2, 0.4), (40, 5, 1.2), (15, 9, 0.7)], step=20)
        body.append(band(p1, 0, c[0]))
        p2 = ridge(-200, [(50, 3, 2.2), (30, 6, 0.3), (12, 11, 1.1)], step=20)
        body.append(band(p2, 0, c[1]))
        # tiny distant trees along the nearer ridge
        r = random.Random(5 if name == 'Shelter' else 6)
        for i in range(26):
            x = r.uniform(0, W)
            y = -200 + wave(x, [(50, 3, 2.2), (30, 6, 0.3), (12, 11, 1.1)])
            s = r.uniform(10, 18)
            col = shade(c[1], 0.12)
            if name == 'River':
                body += wrap(lambda xx: [ellipse(xx, y - s * 0.6, s * 0.7, s * 1.2, fill=col)], x)
            else:
                body += wrap(lambda xx: [circle(xx, y - s * 0.7, s, fill=col)], x)
    # haze at the foot of the layer
    return Doc('areas/%s_far.svg' % name, body, kind='tile', box=(0, -H, W, H),
               meta={'area': name, 'layer': 'far', 'tile': True, 'parallax': 0.2})

# ---------------------------------------------------------------- mid layers
def round_tree(x, yb, s, cols, seed):
    r = random.Random(seed)
    out = [rect(x - s * 0.09, yb - s * 0.9, s * 0.18, s * 0.9, fill=shade(cols[2], 0.3))]
    for k in range(4):
        cx = x + r.uniform(-0.35, 0.35) * s
        cy = yb - s * (1.0 + r.uniform(0, 0.45))
        rr_ = s * r.uniform(0.38, 0.55)
        out.append(circle(cx, cy, rr_, fill=cols[1 if k % 2 else 0]))
    out.append(circle(x - s * 0.12, yb - s * 1.25, s * 0.3, fill=tint(cols[0], 0.12)))
    return out

def pine(x, yb, s, cols, seed):
    out = [rect(x - s * 0.05, yb - s * 0.3, s * 0.1, s * 0.3, fill=shade(cols[2], 0.35))]
    for k in range(4):
        y = yb - s * (0.2 + k * 0.32)
        w = s * (0.5 - k * 0.09)
        out.append(poly([(x - w, y), (x, y - s * 0.55), (x + w, y)], fill=cols[k % 2]))
    return out

def willow(x, yb, s, cols, seed):
    r = random.Random(seed)
    out = [path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % (f(x - s * 0.09), f(yb), f(x - s * 0.02), f(yb - s * 0.6), f(x - s * 0.1), f(yb - s * 1.1),
                                                     f(x + s * 0.06), f(yb - s * 1.1), f(x + s * 0.06), f(yb - s * 0.6), f(x + s * 0.11), f(yb)), fill=shade(cols[2], 0.3))]
    for k in range(5):
        out.append(ellipse(x + r.uniform(-0.35, 0.35) * s, yb - s * r.uniform(1.15, 1.4), s * r.uniform(0.3, 0.45), s * r.uniform(0.22, 0.3), fill=cols[k % 2]))
    for k in range(22):
        xx = x - s * 0.62 + k * s * 0.058
        top = yb - s * (1.2 + 0.1 * math.cos((xx - x) / s * 2.5))
        ln = s * r.uniform(0.45, 0.85) * (1 - abs(xx - x) / s * 0.6)
        w = s * 0.035
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % (f(xx - w), f(top), f(xx - w * 0.6), f(top + ln * 0.7), f(xx), f(top + ln),
                                                     f(xx + w * 0.9), f(top + ln * 0.6), f(xx + w), f(top)), fill=cols[k % 2]))
    return out

def palm(x, yb, s, cols, seed):
    r = random.Random(seed)
    lean = r.uniform(-0.25, 0.25) * s
    tx, ty = x + lean, yb - s * 1.3
    out = [path('M%s %s Q%s %s %s %s' % (f(x), f(yb), f(x + lean * 0.2), f(yb - s * 0.7), f(tx), f(ty)), stroke=shade(cols[2], 0.35), sw=s * 0.06)]
    for k in range(7):
        a = math.pi * (0.05 + k / 6.0 * 0.9)
        ex, ey = tx - math.cos(a) * s * 0.85, ty - math.sin(a) * s * 0.3 + s * 0.38
        mx, my = (tx + ex) / 2, min(ty, ey) - s * 0.22
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % (f(tx), f(ty), f(mx), f(my - s * 0.1), f(ex), f(ey), f(mx), f(my + s * 0.2), f(tx), f(ty)), fill=cols[k % 2]))
    out.append(circle(tx, ty, s * 0.07, fill=shade(cols[2], 0.2)))
    return out

def mid_layer(name):
    A = AREAS[name]
    c = A['mid']
    H = 660
    body = []
    r = random.Random(hash(name) % 1000)
    # a continuous backing of foliage so the layer reads as a mass
    back = ridge(-150, [(22, 4, 0.3), (14, 9, 1.1), (8, 17, 2.1)], step=16)
    body.append(band(back, 0, c[2]))
    kinds = {'Shelter': round_tree, 'River': willow, 'Cave': pine, 'Temple': palm}
    fn = kinds[name]
    n = {'Shelter': 11, 'River': 9, 'Cave': 16, 'Temple': 10}[name]
    for i in range(n):
        x = (i + r.uniform(-0.3, 0.3)) * W / n
        s = r.uniform(150, 230) if name != 'Cave' else r.uniform(200, 320)
        cols = [c[0], c[1], c[2]] if i % 2 else [c[1], c[0], c[2]]
        body += wrap(fn, x, -60 - r.uniform(0, 40), s, cols, i + 10)
    if name == 'Cave':
        for x in (300, 1100):
            body += wrap(lambda xx: [poly([(xx - 70, 0), (xx - 40, -260), (xx - 10, -300), (xx + 30, -240), (xx + 70, 0)], fill=mix(c[2], '#6f6870', 0.6)),
                                     poly([(xx - 10, -300), (xx + 30, -240), (xx + 70, 0), (xx + 20, 0)], fill=mix(c[2], '#4c464f', 0.6))], x)
    if name == 'Temple':
        for x, h in ((420, 200), (1250, 150)):
            body += wrap(lambda xx: [rect(xx - 26, -h, 52, h, fill=mix(c[2], '#cdbb96', 0.55)), rect(xx - 34, -h - 16, 68, 18, fill=mix(c[2], '#cdbb96', 0.5)),
                                     rect(xx + 6, -h, 20, h, fill=mix(c[2], '#9a8868', 0.55))], x)
    # bushes along the foot
    front = ridge(-70, [(14, 6, 0.8), (10, 13, 2.3), (6, 23, 0.1)], step=12)
    body.append(band(front, 0, mix(c[2], c[1], 0.3)))
    return Doc('areas/%s_mid.svg' % name, body, kind='tile', box=(0, -H, W, H),
               meta={'area': name, 'layer': 'mid', 'tile': True, 'parallax': 0.5})

# ---------------------------------------------------------------- ground strips
def ground_layer(name):
    A = AREAS[name]
    gr, soil = A['grass'], A['soil']
    TOP, BOT = 60, 200
    body = []
    r = random.Random(len(name) * 7)
    # back edge of the grass (above the walking line)
    back = ridge(-34, [(6, 8, 0.5), (4, 19, 1.7), (3, 37, 0.9)], step=10)
    body.append(band(back, BOT, gr[1]))
    # back tufts
    for i in range(70):
        x = r.uniform(0, W)
        y = -30 + wave(x, [(6, 8, 0.5), (4, 19, 1.7), (3, 37, 0.9)])
        body += wrap(lambda xx: [poly([(xx - 7, y + 6), (xx - 2, y - r.uniform(10, 22)), (xx + 2, y + 4), (xx + 6, y - r.uniform(8, 16)), (xx + 9, y + 6)], fill=gr[0])], x)
    # trodden path band with the walking line at y = 0
    body.append(rect(-2, -10, W + 4, 24, fill=A['path']))
    body.append(rect(-2, -10, W + 4, 5, fill=tint(A['path'], 0.2)))
    for i in range(40):
        x = r.uniform(0, W)
        body += wrap(lambda xx: [ellipse(xx, r.uniform(-4, 10), r.uniform(3, 7), r.uniform(1.5, 3), fill=shade(A['path'], 0.15))], x)
    # front grass lip under the path
    lip = ridge(22, [(4, 10, 0.2), (3, 23, 1.3)], step=10)
    body.append(band(lip, BOT, gr[2]))
    for i in range(60):
        x = r.uniform(0, W)
        y = 22 + wave(x, [(4, 10, 0.2), (3, 23, 1.3)])
        body += wrap(lambda xx: [poly([(xx - 6, y + 4), (xx - 1, y - r.uniform(8, 14)), (xx + 2, y + 3), (xx + 6, y - r.uniform(5, 10)), (xx + 8, y + 4)], fill=gr[1])], x)
    # soil strata
    s1 = ridge(44, [(5, 5, 0.9), (3, 17, 0.1)], step=16)
    body.append(band(s1, BOT, soil[0]))
    s2 = ridge(110, [(10, 3, 1.4), (6, 11, 2.0)], step=16)
    body.append(band(s2, BOT, soil[1]))
    s3 = ridge(150, [(12, 4, 0.2), (7, 9, 1.0)], step=16)
    body.append(band(s3, BOT, soil[2]))
    # embedded stones and roots
    for i in range(22):
        x = r.uniform(0, W)
        y = r.uniform(60, 180)
        s = r.uniform(8, 20)
        col = mix(A['stone'], soil[1], r.uniform(0.1, 0.5))
        body += wrap(lambda xx: [path(blob(xx, y, s, s * 0.65, n=7, seed=i), fill=col), path(blob(xx - s * 0.2, y - s * 0.2, s * 0.5, s * 0.25, n=6, seed=i + 1), fill=tint(col, 0.18))], x)
    if name in ('Shelter', 'River', 'Temple'):
        for i in range(8):
            x = r.uniform(0, W)
            body += wrap(lambda xx: [path('M%s 48 Q%s 70 %s 96 Q%s 110 %s 120' % (f(xx), f(xx + 8), f(xx - 4), f(xx + 10), f(xx + 4)), stroke=shade(soil[0], 0.25), sw=3)], x)
    # flowers / details on the back grass
    flowers = {'Shelter': ['#f4d35e', '#f0f0e0', '#e87a6a'], 'River': ['#a8d0f0', '#f0f0e0'], 'Cave': ['#c8b8e8'], 'Temple': ['#f08a5a', '#f4d35e']}[name]
    for i in range(24):
        x = r.uniform(0, W)
        y = -26 + wave(x, [(6, 8, 0.5), (4, 19, 1.7), (3, 37, 0.9)])
        col = flowers[i % len(flowers)]
        body += wrap(lambda xx: [circle(xx, y, 3.2, fill=col)], x)
    if name == 'Cave':
        for i in range(14):
            x = r.uniform(0, W)
            s = r.uniform(8, 16)
            body += wrap(lambda xx: [path(blob(xx, -14, s, s * 0.6, n=6, seed=i + 40), fill=A['stone']), path(blob(xx - 3, -17, s * 0.5, s * 0.25, n=6, seed=i), fill=tint(A['stone'], 0.2))], x)
    if name == 'Temple':
        # ancient paving under the path
        for i in range(0, W, 80):
            body.append(line([(i, -6), (i, 12)], shade(A['path'], 0.25), 2.5))
        body.append(line([(-2, 13), (W + 2, 13)], shade(A['path'], 0.25), 2.5))
    # bank edge at the bottom: darker rim where the water starts
    edge = ridge(188, [(5, 7, 0.3), (3, 19, 1.8)], step=12)
    body.append(band(edge, BOT, shade(soil[2], 0.35)))
    if name == 'River':
        for i in range(30):
            x = r.uniform(0, W)
            h = r.uniform(30, 70)
            body += wrap(lambda xx: [path('M%s %s Q%s %s %s %s' % (f(xx), f(BOT), f(xx - 5), f(BOT - h / 2), f(xx + 3), f(BOT - h)), stroke='#6d8a3a', sw=3.5)], x)
    return Doc('areas/%s_ground.svg' % name, body, kind='tile', box=(0, -TOP, W, TOP + BOT),
               meta={'area': name, 'layer': 'ground', 'tile': True, 'parallax': 1.0,
                     'anchors': {'walkLine': [0, 0]}})

def water():
    H = 120
    body = [rect(0, 0, W, H, fill='#4f86a3', op=0.35)]
    r = random.Random(3)
    for i in range(60):
        x = r.uniform(0, W)
        y = r.uniform(6, H - 6)
        w = r.uniform(20, 80) * (0.5 + y / H)
        body += wrap(lambda xx: [line([(xx - w / 2, y), (xx + w / 2, y)], '#dff2ff', 2.5, op=0.45)], x)
    body.append(rect(0, 0, W, 5, fill='#e6f6ff', op=0.55))
    return Doc('areas/Water_strip.svg', body, kind='tile', box=(0, 0, W, H), meta={'layer': 'water', 'tile': True})

def make():
    docs = []
    for n in AREAS:
        docs += [far_layer(n), mid_layer(n), ground_layer(n)]
    docs.append(water())
    return docs, []
