"""Hearthglow art generator: shared helpers.

Every SVG under assets/art (except demo/) is written by these scripts.
Coordinates: SVG user units, 100 units = 1 world unit, y grows downwards,
and every drawing is authored with its pivot at the origin (0, 0).
"""
import math, os, subprocess, tempfile, json
from concurrent.futures import ThreadPoolExecutor

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art'))

# ---------------------------------------------------------------- palette
INK = '#2a1f24'          # the one outline colour of the game
INK_SOFT = '#4a3a3c'

WOOD_L, WOOD_M, WOOD_D, WOOD_X = '#d2a06a', '#ad7645', '#80522f', '#5c3a24'
FRESH_L, FRESH_D = '#e6c08a', '#c39358'          # freshly cut scaffold wood
THATCH_L, THATCH_M, THATCH_D = '#e8c46a', '#cc9f45', '#a17a32'
STONE_L, STONE_M, STONE_D = '#c4baa8', '#9d9384', '#736a60'
IRON_L, IRON_M, IRON_D = '#b9c0c8', '#8a929c', '#5f6670'
STEEL_L, STEEL_M, STEEL_D = '#e3eaf0', '#b5c2cc', '#7d8b98'
GOLD_L, GOLD_M, GOLD_D = '#ffe08a', '#e6b33f', '#b07f24'
CLOTH_RED, CLOTH_GREEN, CLOTH_BLUE, CLOTH_OCHRE = '#bf4a3c', '#5f8e4b', '#4d72a3', '#d69d3e'
LINEN_L, LINEN_M, LINEN_D = '#f1e4c6', '#d8c6a0', '#b39e78'
LEATHER_L, LEATHER_M, LEATHER_D = '#b87d4b', '#935a33', '#6a3e24'
# emissive
FIRE_CORE, FIRE_Y, FIRE_O, FIRE_R = '#fff6cf', '#ffd55a', '#ff9a30', '#e8552b'
WINDOW_L, WINDOW_M = '#ffe199', '#ffb54d'

def hexrgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i+2], 16) for i in (0, 2, 4))

def rgbhex(c):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in c)

def mix(a, b, t):
    a, b = hexrgb(a), hexrgb(b)
    return rgbhex([a[i] + (b[i] - a[i]) * t for i in range(3)])

def shade(c, t=0.25):   # darker, towards the ink (keeps warmth)
    return mix(c, '#2a1f30', t)

def tint(c, t=0.25):    # lighter, towards warm white
    return mix(c, '#fff8e8', t)

# ---------------------------------------------------------------- elements
def f(v):
    s = ('%.1f' % v)
    return s[:-2] if s.endswith('.0') else s

def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)

def attrs(fill=None, stroke=None, sw=None, op=None, extra=''):
    a = []
    a.append('fill="%s"' % (fill if fill else 'none'))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw if sw is not None else 4)))
    if op is not None and op < 1:
        a.append('opacity="%s"' % ('%.2f' % op))
    if extra:
        a.append(extra)
    return ' '.join(a)

def path(d, fill=None, stroke=None, sw=None, op=None, extra=''):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, op, extra))

def poly(points, fill=None, stroke=None, sw=None, op=None, extra=''):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(fill, stroke, sw, op, extra))

def line(points, stroke, sw=3, op=None, extra=''):
    return '<polyline points="%s" %s/>' % (pts(points), attrs(None, stroke, sw, op, extra))

def rect(x, y, w, h, fill=None, stroke=None, sw=None, rx=0, op=None, extra=''):
    r = ' rx="%s"' % f(rx) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (f(x), f(y), f(w), f(h), r, attrs(fill, stroke, sw, op, extra))

def circle(cx, cy, r, fill=None, stroke=None, sw=None, op=None, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(fill, stroke, sw, op, extra))

def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, sw, op, extra))

def g(children, transform=None, op=None, extra=''):
    a = ''
    if transform: a += ' transform="%s"' % transform
    if op is not None and op < 1: a += ' opacity="%.2f"' % op
    if extra: a += ' ' + extra
    return '<g%s>%s</g>' % (a, ''.join(children) if isinstance(children, (list, tuple)) else children)

def smooth(points, closed=True, k=0.5):
    """Catmull-Rom through points -> cubic path string."""
    n = len(points)
    if n < 3:
        return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in points)
    d = 'M%s %s' % (f(points[0][0]), f(points[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    if closed:
        d += 'Z'
    return d

def blob(cx, cy, rx, ry, n=9, jitter=0.12, seed=1, rot=0.0):
    """An organic closed shape (bushes, crowns, rocks)."""
    import random
    r = random.Random(seed)
    p = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        j = 1 + r.uniform(-jitter, jitter)
        p.append((cx + math.cos(a) * rx * j, cy + math.sin(a) * ry * j))
    return smooth(p)

def rr(r, a, b):
    return r.uniform(a, b)

# ---------------------------------------------------------------- documents
class Doc:
    """One SVG file: a list of element strings authored around the pivot (0,0)."""
    def __init__(self, rel, body, kind='standing', meta=None, box=None, hint=1200):
        self.rel = rel            # path relative to assets/art
        self.body = body if isinstance(body, list) else [body]
        self.kind = kind          # standing | part | tile | icon | fixed
        self.meta = meta or {}
        self.box = box            # explicit viewBox (x, y, w, h) or None -> fitted
        self.hint = hint          # half-size of the search canvas for fitting
        self.defs = []

def svg_text(box, body, defs=()):
    x, y, w, h = box
    s = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">' % (f(x), f(y), f(w), f(h), f(w), f(h))]
    if defs:
        s.append('<defs>' + ''.join(defs) + '</defs>')
    s.extend(body)
    s.append('</svg>\n')
    return '\n'.join(s)

def measure(body, defs=(), hint=1200):
    """Bounding box of the painted pixels, in user units (x0, y0, x1, y1)."""
    from PIL import Image
    H = hint
    box = (-H, -2 * H, 2 * H, 2.4 * H)    # mostly above the pivot
    scale = 1.0 if H <= 1000 else 1000.0 / H
    with tempfile.TemporaryDirectory() as td:
        sp, pp = os.path.join(td, 'a.svg'), os.path.join(td, 'a.png')
        open(sp, 'w').write(svg_text(box, body, defs))
        subprocess.run(['rsvg-convert', '-z', str(scale), sp, '-o', pp], check=True)
        im = Image.open(pp).getchannel('A').point(lambda v: 255 if v > 6 else 0)
        bb = im.getbbox()
    if not bb:
        return (0, 0, 1, 1)
    x0, y0, x1, y1 = bb
    return (box[0] + x0 / scale, box[1] + y0 / scale, box[0] + x1 / scale, box[1] + y1 / scale)

def fit_box(kind, bb, pad=2):
    x0, y0, x1, y1 = bb
    x0 -= pad; y0 -= pad; x1 += pad; y1 += pad
    if kind in ('standing', 'standing_deep'):
        m = math.ceil(max(-x0, x1))
        top = math.floor(min(y0, -1))
        # standing things stop at the ground line; the few that reach below it (bridge piers,
        # the ravine, ships in water) keep their lower part and their pivot stays on the walking line
        bottom = math.ceil(y1) if (kind == 'standing_deep' and y1 > pad + 1) else 0
        return (-m, top, 2 * m, bottom - top)
    x0, y0 = math.floor(min(x0, 0)), math.floor(min(y0, 0))
    x1, y1 = math.ceil(max(x1, 0)), math.ceil(max(y1, 0))
    return (x0, y0, x1 - x0, y1 - y0)

def pivot_of(box):
    x, y, w, h = box
    return [round(-x / w, 4), round((y + h) / h, 4)]

def world_anchor(x, y):
    """An authored point (relative to the pivot) in world units, y up."""
    return [round(x / 100.0, 3), round(-y / 100.0, 3)]

MANIFEST = {}

def write(doc, box):
    full = os.path.join(ART, doc.rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    open(full, 'w').write(svg_text(box, doc.body, doc.defs))

def register(doc, box):
    x, y, w, h = box
    e = {'path': doc.rel, 'worldWidth': round(w / 100.0, 3), 'worldHeight': round(h / 100.0, 3),
         'pivot': pivot_of(box), 'anchors': None, 'emissive': None}
    for k, v in doc.meta.items():
        e[k] = v
    MANIFEST[doc.rel] = e

def emit(docs, groups=()):
    """Fit and write docs. groups: lists of docs that must share one viewBox."""
    grouped = {id(d) for grp in groups for d in grp}
    todo = [d for d in docs if d.box is None]
    allgrp = [d for grp in groups for d in grp if d.box is None]
    todo = list({id(d): d for d in todo + allgrp}.values())
    with ThreadPoolExecutor(max_workers=12) as ex:
        bbs = dict(zip([id(d) for d in todo], ex.map(lambda d: measure(d.body, d.defs, d.hint), todo)))
    boxes = {}
    for d in todo:
        if id(d) not in grouped:
            boxes[id(d)] = fit_box(d.kind, bbs[id(d)])
    for grp in groups:
        b = [bbs[id(d)] for d in grp if id(d) in bbs]
        u = (min(v[0] for v in b), min(v[1] for v in b), max(v[2] for v in b), max(v[3] for v in b))
        box = fit_box(grp[0].kind, u)
        for d in grp:
            boxes[id(d)] = box
    for d in docs:
        box = d.box if d.box is not None else boxes[id(d)]
        write(d, box)
        register(d, box)
    return boxes

def save_manifest():
    items = sorted(MANIFEST.values(), key=lambda e: e['path'])
    out = {'unitsPerWorldUnit': 100, 'note': 'See docs/art.md for the conventions.',
           'rigs': RIGS, 'files': items}
    open(os.path.join(ART, 'manifest.json'), 'w').write(json.dumps(out, indent=1) + '\n')

RIGS = {}
