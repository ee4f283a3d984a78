"""Reusable pieces: walls, roofs, doors, windows, props. All return element lists.
Light comes from the upper left; right-hand faces and eave shadows are darker."""
import math, random
from core import *

def ground_shadow(x0, x1, y=0, h=14, op=0.22):
    return [ellipse((x0 + x1) / 2, y - 2, (x1 - x0) / 2, h, fill='#1a1020', op=op)]

def plank_wall(x0, x1, y0, y1, col, step=22, vertical=True, seed=3):
    r = random.Random(seed)
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=col, stroke=INK, sw=4)]
    det = []
    dc = shade(col, 0.22)
    if vertical:
        x = x0 + step
        while x < x1 - 4:
            det.append(line([(x, y0 + 3), (x, y1 - 3)], dc, 2.5))
            if r.random() < 0.5:
                yy = r.uniform(y0 + 10, y1 - 10)
                det.append(circle(x - step / 2, yy, 1.8, fill=dc))
            x += step
    else:
        y = y0 + step
        while y < y1 - 4:
            det.append(line([(x0 + 3, y), (x1 - 3, y)], dc, 2.5))
            y += step
    return out, det

def log_wall(x0, x1, y0, y1, col=WOOD_M, d=20):
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=col, stroke=INK, sw=4)]
    det = []
    y = y1
    i = 0
    while y - d >= y0 - 2:
        yc = y - d / 2
        det.append(line([(x0 + 4, y - 1), (x1 - 4, y - 1)], shade(col, 0.35), 3))
        det.append(line([(x0 + 8, yc - d * 0.22), (x1 - 8, yc - d * 0.22)], tint(col, 0.18), 2.5))
        # log ends sticking out at the corners
        for xe in (x0, x1):
            out.append(circle(xe, yc, d / 2 - 0.5, fill=tint(col, 0.12), stroke=INK, sw=3))
            det.append(circle(xe, yc, d / 4, fill=None, stroke=shade(col, 0.3), sw=2))
        y -= d
        i += 1
    return out, det

def timber_frame(x0, x1, y0, y1, fill=LINEN_M, beam=WOOD_D):
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=fill, stroke=INK, sw=4)]
    det = []
    w = x1 - x0
    n = max(2, int(w // 70))
    for i in range(1, n):
        x = x0 + w * i / n
        det.append(rect(x - 4, y0, 8, y1 - y0, fill=beam))
    det.append(rect(x0, (y0 + y1) / 2 - 4, w, 8, fill=beam))
    for i in range(n):
        xa, xb = x0 + w * i / n, x0 + w * (i + 1) / n
        if i % 2 == 0:
            det.append(line([(xa + 4, y1 - 4), (xb - 4, (y0 + y1) / 2 + 4)], beam, 6))
    return out, det

def gable_roof(cx, w, y_eave, h, col, kind='thatch', over=18, seed=5):
    """Triangle roof with a thick eave; returns (main, detail)."""
    x0, x1 = cx - w / 2 - over, cx + w / 2 + over
    apex = (cx, y_eave - h)
    body = [(x0, y_eave), apex, (x1, y_eave)]
    main = []
    det = []
    if kind == 'thatch':
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ' % (
            f(x0 - 6), f(y_eave + 6), f(cx - w * 0.3), f(y_eave - h * 0.55), f(apex[0]), f(apex[1]),
            f(cx + w * 0.3), f(y_eave - h * 0.55), f(x1 + 6), f(y_eave + 6),
            f(cx), f(y_eave + 16), f(x0 - 6), f(y_eave + 6))
        main.append(path(d, fill=col, stroke=INK, sw=4))
        r = random.Random(seed)
        for i in range(1, 5):
            t = i / 5.0
            yy = apex[1] + (y_eave - apex[1]) * t
            hw = (x1 - x0) / 2 * t
            det.append(path('M%s %s Q%s %s %s %s' % (f(cx - hw + 6), f(yy + 2), f(cx), f(yy + 9), f(cx + hw - 6), f(yy + 2)),
                            stroke=shade(col, 0.25), sw=3))
        for i in range(14):
            t = r.uniform(0.25, 0.95)
            yy = apex[1] + (y_eave - apex[1]) * t
            hw = (x1 - x0) / 2 * t
            xx = r.uniform(cx - hw + 10, cx + hw - 10)
            det.append(line([(xx, yy), (xx + r.uniform(-3, 3), yy + 12)], tint(col, 0.25), 2))
        # shaded right half
        det.append(path('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %sZ' % (f(apex[0]), f(apex[1] + 6), f(apex[0]), f(y_eave + 14),
                        f(cx + w * 0.3), f(y_eave + 12), f(x1), f(y_eave + 4), f(cx + w * 0.3), f(y_eave - h * 0.5), f(apex[0]), f(apex[1] + 6)),
                        fill=shade(col, 0.18), op=0.55))
    else:
        th = 14
        main.append(poly([(x0, y_eave), apex, (x1, y_eave), (x1 - 4, y_eave + th), (x0 + 4, y_eave + th)], fill=col, stroke=INK, sw=4))
        dc = shade(col, 0.28)
        if kind == 'shingle':
            for i in range(1, 6):
                t = i / 6.0
                yy = apex[1] + (y_eave - apex[1]) * t
                hw = (x1 - x0) / 2 * t
                det.append(line([(cx - hw + 6, yy), (cx + hw - 6, yy)], dc, 2.5))
                k = 0
                xx = cx - hw + 14 + (i % 2) * 9
                while xx < cx + hw - 12:
                    yb = yy - (y_eave - apex[1]) / 6.0
                    det.append(line([(xx, yy), (xx, yy - (y_eave - apex[1]) / 6.0 + 3)], dc, 2))
                    xx += 18
        elif kind == 'planks':
            for i in range(-6, 7):
                xx = cx + i * 20
                # lines from apex direction
                det.append(line([(cx + (xx - cx) * 0.15, apex[1] + h * 0.15), (xx * 1.0 + (xx - cx) * 0.05, y_eave)], dc, 2))
        det.append(poly([apex, (x1, y_eave), (cx + 2, y_eave)], fill=shade(col, 0.2), op=0.45))
        det.append(line([(x0 + 6, y_eave + th - 4), (x1 - 6, y_eave + th - 4)], shade(col, 0.4), 3))
    return main, det

def shed_roof(x0, x1, y_low, y_high, col, kind='shingle', over=16, high_left=True):
    """Single-pitch roof; high side at the left by default."""
    yl, yr = (y_high, y_low) if high_left else (y_low, y_high)
    th = 22
    a, b = (x0 - over, yl - 4), (x1 + over, yr + 4)
    main = [poly([a, b, (b[0], b[1] + th), (a[0], a[1] + th)], fill=col, stroke=INK, sw=4)]
    det = []
    dc = shade(col, 0.3)
    n = int((b[0] - a[0]) // 18)
    for i in range(1, n):
        t = i / n
        x = a[0] + (b[0] - a[0]) * t
        y = a[1] + (b[1] - a[1]) * t
        det.append(line([(x, y + 2), (x, y + th - 2)], dc, 2))
    det.append(line([(a[0] + 4, a[1] + th - 4), (b[0] - 4, b[1] + th - 4)], shade(col, 0.45), 4))
    det.append(line([(a[0] + 6, a[1] + 4), (b[0] - 6, b[1] + 4)], tint(col, 0.2), 3))
    return main, det

def eave_shadow(x0, x1, y, h=16):
    return [rect(x0 + 2, y, x1 - x0 - 4, h, fill='#1a1020', op=0.22)]

def door(cx, yb, w=46, h=96, col=WOOD_D, arch=True, open_=False):
    x0 = cx - w / 2
    top = yb - h
    if arch:
        d = 'M%s %s L%s %s Q%s %s %s %s L%s %sZ' % (f(x0), f(yb), f(x0), f(top + w * 0.4), f(cx), f(top - w * 0.15), f(x0 + w), f(top + w * 0.4), f(x0 + w), f(yb))
    else:
        d = 'M%s %s L%s %s L%s %s L%s %sZ' % (f(x0), f(yb), f(x0), f(top), f(x0 + w), f(top), f(x0 + w), f(yb))
    main = [path(d, fill='#3a2628' if open_ else col, stroke=INK, sw=4)]
    det = []
    if not open_:
        for i in (1, 2):
            xx = x0 + w * i / 3
            det.append(line([(xx, top + 6), (xx, yb - 3)], shade(col, 0.3), 2.5))
        det.append(rect(x0 + 3, yb - h * 0.35, w - 6, 5, fill=shade(col, 0.35)))
        det.append(rect(x0 + 3, yb - h * 0.75, w - 6, 5, fill=shade(col, 0.35)))
        det.append(circle(x0 + w * 0.78, yb - h * 0.5, 3.2, fill=GOLD_D, stroke=INK, sw=1.5))
    return main, det

def window(cx, cy, w=30, h=30, frame=WOOD_D, round_=False, shutters=True):
    """Returns (main, detail, glow)."""
    main, det, glow = [], [], []
    if round_:
        main.append(circle(cx, cy, w / 2 + 5, fill=frame, stroke=INK, sw=4))
        main.append(circle(cx, cy, w / 2, fill='#3b2a2c'))
        glow.append(circle(cx, cy, w / 2, fill=WINDOW_M))
        glow.append(circle(cx - 2, cy - 2, w / 2 - 5, fill=WINDOW_L))
        det.append(line([(cx - w / 2, cy), (cx + w / 2, cy)], frame, 3.5))
        det.append(line([(cx, cy - w / 2), (cx, cy + w / 2)], frame, 3.5))
        return main, det, glow
    x0, y0 = cx - w / 2, cy - h / 2
    main.append(rect(x0 - 5, y0 - 5, w + 10, h + 10, fill=frame, stroke=INK, sw=4))
    main.append(rect(x0, y0, w, h, fill='#3b2a2c'))
    glow.append(rect(x0, y0, w, h, fill=WINDOW_M))
    glow.append(rect(x0 + 3, y0 + 3, w - 9, h - 9, fill=WINDOW_L))
    det.append(line([(cx, y0), (cx, y0 + h)], frame, 3.5))
    det.append(line([(x0, cy), (x0 + w, cy)], frame, 3.5))
    if shutters:
        main.append(rect(x0 - 17, y0 - 3, 11, h + 6, fill=shade(frame, -0.0), stroke=INK, sw=3))
        main.append(rect(x0 + w + 6, y0 - 3, 11, h + 6, fill=shade(frame, 0.1), stroke=INK, sw=3))
    main.append(rect(x0 - 8, y0 + h + 4, w + 16, 6, fill=tint(frame, 0.1), stroke=INK, sw=3))
    return main, det, glow

def chimney(x, y_base, w, h, col=STONE_M):
    main = [rect(x - w / 2, y_base - h, w, h, fill=col, stroke=INK, sw=4),
            rect(x - w / 2 - 5, y_base - h - 10, w + 10, 12, fill=tint(col, 0.1), stroke=INK, sw=4)]
    det = []
    for i in range(1, int(h // 16)):
        yy = y_base - i * 16
        det.append(line([(x - w / 2 + 3, yy), (x + w / 2 - 3, yy)], shade(col, 0.25), 2))
        xo = x - w / 2 + (w / 3 if i % 2 else 2 * w / 3)
        det.append(line([(xo, yy), (xo, yy + 16)], shade(col, 0.25), 2))
    det.append(rect(x + w / 2 - w * 0.3, y_base - h, w * 0.3 - 2, h, fill=shade(col, 0.2), op=0.5))
    return main, det

def stone_base(x0, x1, y_top, col=STONE_M, h=None, seed=7):
    r = random.Random(seed)
    h = h if h is not None else -y_top
    main = [rect(x0, y_top, x1 - x0, h, fill=col, stroke=INK, sw=4)]
    det = []
    x = x0 + r.uniform(18, 30)
    while x < x1 - 10:
        det.append(line([(x, y_top + 3), (x, y_top + h - 3)], shade(col, 0.3), 2.5))
        x += r.uniform(24, 40)
    if h > 26:
        det.append(line([(x0 + 3, y_top + h / 2), (x1 - 3, y_top + h / 2)], shade(col, 0.3), 2.5))
    return main, det

def rocks_row(x0, x1, y, col=STONE_M, size=22, seed=11):
    r = random.Random(seed)
    out = []
    x = x0
    while x < x1:
        s = size * r.uniform(0.75, 1.2)
        out.append(path(blob(x + s * 0.6, y - s * 0.45, s * 0.7, s * 0.5, n=7, jitter=0.15, seed=r.randint(0, 999)), fill=mix(col, tint(col, 0.2), r.random()), stroke=INK, sw=3.5))
        x += s * 1.05
    return out

def fence(x0, x1, h=60, col=WOOD_M, step=60, rails=2, seed=2):
    r = random.Random(seed)
    out = []
    n = max(1, int(round((x1 - x0) / step)))
    for k in range(rails):
        yy = -h * (0.35 + 0.45 * k / max(1, rails - 1)) if rails > 1 else -h * 0.6
        out.append(rect(x0 - 4, yy - 5, x1 - x0 + 8, 10, fill=tint(col, 0.08), stroke=INK, sw=3))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        hh = h + r.uniform(-5, 5)
        out.append(path('M%s 0 L%s %s L%s %s L%s %s L%s 0Z' % (f(x - 6), f(x - 6), f(-hh + 5), f(x), f(-hh - 3), f(x + 6), f(-hh + 5), f(x + 6)),
                        fill=col, stroke=INK, sw=3))
    return out

def barrel(cx, yb=0, w=38, h=48, col=WOOD_M):
    x0 = cx - w / 2
    d = 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % (f(x0 + 3), f(yb), f(x0 - 4), f(yb - h / 2), f(x0 + 3), f(yb - h), f(x0 + w - 3), f(yb - h), f(x0 + w + 4), f(yb - h / 2), f(x0 + w - 3), f(yb))
    out = [path(d, fill=col, stroke=INK, sw=3.5)]
    for t in (0.22, 0.78):
        out.append(line([(x0 + 1, yb - h * t), (x0 + w - 1, yb - h * t)], IRON_D, 4))
    out.append(line([(x0 + w * 0.3, yb - 4), (x0 + w * 0.3, yb - h + 4)], tint(col, 0.2), 2.5))
    return out

def crate(cx, yb=0, s=40, col=WOOD_L):
    x0 = cx - s / 2
    return [rect(x0, yb - s, s, s, fill=col, stroke=INK, sw=3.5),
            line([(x0 + 4, yb - 4), (x0 + s - 4, yb - s + 4)], shade(col, 0.3), 3),
            rect(x0 + 3, yb - s + 3, s - 6, 5, fill=shade(col, 0.2))]

def sack(cx, yb=0, w=34, h=40, col=LINEN_M):
    p = [(cx - w / 2, yb), (cx - w / 2 - 5, yb - h * 0.5), (cx - w * 0.2, yb - h * 0.85), (cx - w * 0.28, yb - h * 1.05),
         (cx, yb - h * 0.98), (cx + w * 0.26, yb - h * 1.06), (cx + w * 0.2, yb - h * 0.85), (cx + w / 2 + 5, yb - h * 0.5), (cx + w / 2, yb)]
    return [path(smooth(p, closed=True, k=0.35), fill=col, stroke=INK, sw=3.5),
            line([(cx - w * 0.2, yb - h * 0.84), (cx + w * 0.2, yb - h * 0.84)], shade(col, 0.4), 3)]

def log_pile(cx, yb=0, n=3, r_=13, length=None, col=WOOD_M):
    """Logs seen end-on, stacked as a pyramid."""
    out = []
    rows = n
    for row in range(rows):
        cnt = rows - row
        for i in range(cnt):
            x = cx + (i - (cnt - 1) / 2) * (2 * r_ + 1)
            y = yb - r_ - row * (2 * r_ - 3)
            out.append(circle(x, y, r_, fill=WOOD_L, stroke=INK, sw=3))
            out.append(circle(x, y, r_ * 0.55, fill=None, stroke=WOOD_M, sw=2))
            out.append(circle(x, y, 2, fill=WOOD_D))
    return out

def long_logs(x0, x1, yb=0, n=2, r_=12, col=WOOD_M):
    out = []
    for i in range(n):
        y = yb - r_ - i * (2 * r_ - 4)
        xa = x0 + (i * 10)
        xb = x1 - (i * 6)
        out.append(rect(xa, y - r_, xb - xa, 2 * r_, fill=col, stroke=INK, sw=3.5, rx=r_ * 0.4))
        out.append(line([(xa + 10, y - r_ * 0.35), (xb - 14, y - r_ * 0.35)], tint(col, 0.2), 2.5))
        out.append(ellipse(xb, y, r_ * 0.55, r_, fill=WOOD_L, stroke=INK, sw=3))
        out.append(ellipse(xb, y, r_ * 0.25, r_ * 0.5, fill=None, stroke=WOOD_M, sw=1.8))
    return out

def stone_pile(cx, yb=0, s=18, n=5, col=STONE_M, seed=4):
    r = random.Random(seed)
    out = []
    spots = [(-1.2, 0), (0, 0), (1.2, 0), (-0.6, -1), (0.6, -1), (0, -2)][:n]
    for (i, j) in spots:
        ss = s * r.uniform(0.85, 1.1)
        out.append(path(blob(cx + i * s, yb - ss * 0.6 + j * s * 0.8, ss * 0.75, ss * 0.6, n=7, jitter=0.15, seed=r.randint(0, 99)),
                        fill=mix(col, tint(col, 0.25), r.random()), stroke=INK, sw=3))
    return out

def lantern(x, y_hook, glow_list):
    out = [line([(x, y_hook), (x, y_hook + 10)], INK, 2.5),
           path('M%s %s L%s %s L%s %s L%s %sZ' % (f(x - 9), f(y_hook + 12), f(x + 9), f(y_hook + 12), f(x + 7), f(y_hook + 34), f(x - 7), f(y_hook + 34)), fill='#4a3630', stroke=INK, sw=3),
           rect(x - 11, y_hook + 8, 22, 6, fill=IRON_D, stroke=INK, sw=2.5),
           rect(x - 10, y_hook + 33, 20, 5, fill=IRON_D, stroke=INK, sw=2.5)]
    glow_list.append(path('M%s %s L%s %s L%s %s L%s %sZ' % (f(x - 6), f(y_hook + 15), f(x + 6), f(y_hook + 15), f(x + 5), f(y_hook + 31), f(x - 5), f(y_hook + 31)), fill=WINDOW_M))
    glow_list.append(ellipse(x, y_hook + 24, 3, 5, fill=FIRE_CORE))
    return out

def flame(cx, yb, w, h, seed=1, layers=True):
    """A stylised flame with three nested tongues; emissive."""
    r = random.Random(seed)
    out = []
    cols = [FIRE_R, FIRE_O, FIRE_Y, FIRE_CORE] if layers else [FIRE_O]
    for k, c in enumerate(cols):
        s = 1 - k * 0.22
        ww, hh = w * s, h * s * (1 - k * 0.05)
        yb2 = yb - k * 2
        tip = (cx + r.uniform(-w * 0.08, w * 0.08), yb2 - hh)
        sideL = (cx - ww * 0.5, yb2 - hh * 0.32)
        sideR = (cx + ww * 0.5, yb2 - hh * 0.36)
        # a couple of side tongues on the outer layers
        d = 'M%s %s ' % (f(cx - ww * 0.42), f(yb2))
        d += 'C%s %s %s %s %s %s ' % (f(cx - ww * 0.62), f(yb2 - hh * 0.2), f(sideL[0]), f(sideL[1] - hh * 0.2), f(cx - ww * 0.28), f(yb2 - hh * 0.62))
        if k < 2:
            d += 'L%s %s ' % (f(cx - ww * 0.36), f(yb2 - hh * 0.82))
            d += 'L%s %s ' % (f(cx - ww * 0.12), f(yb2 - hh * 0.66))
        d += 'C%s %s %s %s %s %s ' % (f(cx - ww * 0.12), f(yb2 - hh * 0.8), f(tip[0] - ww * 0.06), f(tip[1] + hh * 0.12), f(tip[0]), f(tip[1]))
        d += 'C%s %s %s %s %s %s ' % (f(tip[0] + ww * 0.12), f(tip[1] + hh * 0.25), f(cx + ww * 0.16), f(yb2 - hh * 0.7), f(cx + ww * 0.22), f(yb2 - hh * 0.58))
        if k < 2:
            d += 'L%s %s ' % (f(cx + ww * 0.4), f(yb2 - hh * 0.74))
            d += 'L%s %s ' % (f(cx + ww * 0.34), f(yb2 - hh * 0.5))
        d += 'C%s %s %s %s %s %s ' % (f(sideR[0]), f(sideR[1]), f(cx + ww * 0.6), f(yb2 - hh * 0.16), f(cx + ww * 0.42), f(yb2))
        d += 'Q%s %s %s %sZ' % (f(cx), f(yb2 + hh * 0.06), f(cx - ww * 0.42), f(yb2))
        out.append(path(d, fill=c))
    return out

def stake(x, yb=0, h=46, flag=True):
    out = [path('M%s %s L%s %s L%s %s L%s %s L%s %sZ' % (f(x - 4), f(yb - h), f(x + 4), f(yb - h), f(x + 4), f(yb - 8), f(x), f(yb + 2), f(x - 4), f(yb - 8)), fill=FRESH_L, stroke=INK, sw=2.5)]
    if flag:
        out.append(path('M%s %s L%s %s L%s %sZ' % (f(x + 3), f(yb - h + 2), f(x + 24), f(yb - h + 8), f(x + 3), f(yb - h + 15)), fill='#e0533d', stroke=INK, sw=2))
    return out

def pole(x, y0, y1, w=9, col=FRESH_D):
    return rect(x - w / 2, y0, w, y1 - y0, fill=col, stroke=INK, sw=2.5)

def plank(x0, x1, y, th=9, col=FRESH_L):
    return rect(x0, y - th / 2, x1 - x0, th, fill=col, stroke=INK, sw=2.5)

def ladder(x, yb, h, lean=16, w=26, col=FRESH_D):
    out = []
    xa0, xb0 = x - w / 2, x + w / 2
    out.append(line([(xa0, yb), (xa0 + lean, yb - h)], INK, 8))
    out.append(line([(xb0, yb), (xb0 + lean, yb - h)], INK, 8))
    out.append(line([(xa0, yb), (xa0 + lean, yb - h)], col, 4.5))
    out.append(line([(xb0, yb), (xb0 + lean, yb - h)], col, 4.5))
    n = int(h // 22)
    for i in range(1, n + 1):
        t = i / (n + 0.5)
        out.append(line([(xa0 + lean * t, yb - h * t), (xb0 + lean * t, yb - h * t)], col, 3.5))
    return out

def rope(p0, p1, sag=12, col='#c9b27a', sw=2.5):
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + sag
    return path('M%s %s Q%s %s %s %s' % (f(p0[0]), f(p0[1]), f(mx), f(my), f(p1[0]), f(p1[1])), stroke=col, sw=sw)

def grass_tufts(x0, x1, y=0, col='#6f9a45', seed=9, n=6, h=16):
    r = random.Random(seed)
    out = []
    for i in range(n):
        x = r.uniform(x0, x1)
        hh = h * r.uniform(0.6, 1.2)
        out.append(path('M%s %s L%s %s L%s %s L%s %s L%s %s L%s %sZ' % (
            f(x - 9), f(y), f(x - 6), f(y - hh * 0.7), f(x - 2), f(y - 3), f(x + 1), f(y - hh), f(x + 4), f(y - 3), f(x + 9), f(y - hh * 0.6)), fill=col))
    return out
