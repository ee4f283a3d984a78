"""Item models (held or worn), carried loads, and the 128x128 icons of every Resource and Item."""
import math, random, re
from core import *
from kit import flame, long_logs, sack
import characters as ch

SW = 3.5

def shaft(y0, y1, w=8, col=WOOD_M):
    return [rect(-w / 2, y1, w, y0 - y1, fill=col, stroke=INK, sw=SW, rx=w / 2), line([(-w / 2 + 2.5, y1 + 4), (-w / 2 + 2.5, y0 - 4)], tint(col, 0.25), 2)]

def grip_wrap(y0=-8, y1=10):
    return [line([(-5, y), (5, y - 4)], LEATHER_D, 2.5) for y in range(int(y0), int(y1), 5)]

# ---------------------------------------------------------------- held items (grip at 0,0, upright, forward = left)
def torch():
    return shaft(24, -62, 9) + [path('M-9 -56 L9 -56 L11 -80 Q0 -86 -11 -80Z', fill=LINEN_D, stroke=INK, sw=SW),
                                line([(-10, -64), (10, -70)], LEATHER_D, 3), line([(-10, -74), (10, -78)], LEATHER_D, 3),
                                path('M-10 -80 Q0 -88 10 -80 Q0 -84 -10 -80Z', fill='#3a2a2a', stroke=INK, sw=2)]
def torch_flame():
    return flame(0, -80, 40, 66, seed=21)

def sword(blade=STEEL_L, guard=GOLD_M, hot=False):
    o = shaft(18, -6, 9, col=LEATHER_M) + grip_wrap(-4, 16)
    o.append(circle(0, 22, 6, fill=guard, stroke=INK, sw=SW))
    o.append(path('M-7 -10 L-7 -104 L0 -122 L7 -104 L7 -10Z', fill=blade, stroke=INK, sw=SW))
    o.append(line([(0, -14), (0, -108)], shade(blade, 0.2), 2.5))
    o.append(path('M-5 -12 L-5 -100 L-1 -110', stroke=tint(blade, 0.5) if not hot else FIRE_Y, sw=2))
    o.append(path('M-24 -10 Q-12 -4 0 -8 Q12 -4 24 -10 L22 -2 Q0 4 -22 -2Z', fill=guard, stroke=INK, sw=SW))
    return o
def sword_flame():
    o = []
    for k, y in enumerate(range(-30, -125, -22)):
        o += flame(-2 + (k % 2) * 4, y + 14, 26 - k * 2, 40, seed=40 + k)
    return o

def spear():
    o = shaft(60, -150, 8)
    o.append(path('M-4 -146 L-9 -160 L0 -196 L9 -160 L4 -146Z', fill=STONE_D, stroke=INK, sw=SW))
    o.append(path('M0 -190 L3 -160 L0 -150', stroke=tint(STONE_D, 0.4), sw=2))
    o.append(path('M-6 -146 L6 -146 L6 -136 L-6 -136Z', fill=LEATHER_D, stroke=INK, sw=2))
    o.append(path('M4 -140 Q18 -130 14 -112 Q8 -124 4 -130Z', fill=CLOTH_RED, stroke=INK, sw=2))
    return o

def sickle():
    o = shaft(16, -30, 9, col=WOOD_L) + grip_wrap(-26, 10)
    o.append(path('M-3 -28 Q-6 -60 -34 -72 Q-60 -76 -70 -56 Q-52 -64 -38 -58 Q-16 -48 -12 -26Z', fill=IRON_L, stroke=INK, sw=SW))
    o.append(path('M-64 -58 Q-44 -66 -30 -56', stroke='#ffffff', sw=2, op=0.8))
    return o

def axe():
    o = shaft(18, -92, 9)
    o.append(path('M-4 -70 L-26 -84 Q-44 -78 -48 -62 Q-44 -46 -30 -40 L-4 -54Z', fill=IRON_M, stroke=INK, sw=SW))
    o.append(path('M-44 -78 Q-52 -62 -44 -46', stroke=IRON_L, sw=3))
    o.append(rect(-6, -92, 14, 44, fill=IRON_D, stroke=INK, sw=SW, rx=3))
    return o

def mallet():
    """The builder's mallet: not an item of the stock, only what a builder swings at a building site."""
    o = shaft(18, -70, 8)
    o.append(rect(-22, -84, 44, 24, fill=WOOD_M, stroke=INK, sw=SW, rx=4))
    o.append(line([(-16, -78), (14, -78)], WOOD_L, 3))
    return o

def pickaxe():
    o = shaft(18, -92, 9)
    o.append(path('M-62 -66 Q-30 -98 0 -96 Q30 -98 62 -66 Q30 -84 0 -82 Q-30 -84 -62 -66Z', fill=IRON_M, stroke=INK, sw=SW))
    o.append(path('M-54 -70 Q-28 -90 -4 -90', stroke=IRON_L, sw=2.5))
    o.append(rect(-8, -100, 16, 22, fill=IRON_D, stroke=INK, sw=SW, rx=3))
    return o

def bow():
    o = [path('M0 -70 Q-30 -40 -10 0 Q-30 40 0 70', stroke=INK, sw=11), path('M0 -70 Q-30 -40 -10 0 Q-30 40 0 70', stroke=WOOD_M, sw=6),
         line([(1, -68), (1, 68)], '#efe6cc', 2),
         rect(-16, -10, 12, 20, fill=LEATHER_D, stroke=INK, sw=2.5, rx=3),
         path('M-2 -72 L4 -76 M-2 72 L4 76', stroke=INK, sw=3)]
    return o

def shield():
    o = [circle(0, 0, 36, fill=IRON_D, stroke=INK, sw=SW), circle(0, 0, 30, fill=WOOD_M, stroke=INK, sw=2.5)]
    for x in (-15, 0, 15):
        o.append(line([(x, -28), (x, 28)], shade(WOOD_M, 0.25), 2.5))
    o.append(path('M-30 0 A30 30 0 0 1 30 0 L30 0 L-30 0Z', fill=CLOTH_RED, op=0.9))
    o.append(path('M-30 0 A30 30 0 0 1 30 0', stroke=INK, sw=2.5))
    o.append(line([(-30, 0), (30, 0)], INK, 2.5))
    o.append(circle(0, 0, 10, fill=IRON_L, stroke=INK, sw=SW))
    o.append(circle(-3, -3, 3, fill='#ffffff', op=0.7))
    for a in range(0, 360, 45):
        o.append(circle(33 * math.cos(math.radians(a)), 33 * math.sin(math.radians(a)), 2.2, fill=IRON_L))
    return o

def armor(steel=False):
    c, cd, cl = (STEEL_M, STEEL_D, STEEL_L) if steel else (IRON_M, IRON_D, IRON_L)
    o = [path(ch.torso_path(14 if not steel else 8, 2), fill=c, stroke=INK, sw=SW)]
    if steel:
        o.append(path('M-20 -40 Q0 -30 19 -40', stroke=cd, sw=3))
        o.append(path('M-20 -22 Q0 -12 19 -22', stroke=cd, sw=3))
        o.append(path('M-14 -54 Q-4 -36 -12 -10', stroke=cl, sw=4))
        o.append(path('M-14 -60 Q0 -50 12 -60', stroke=GOLD_M, sw=4))
        o.append(rect(-22, -6, 44, 10, fill=GOLD_D, stroke=INK, sw=2.5))
        o += [path('M-22 4 L-18 14 L-8 10 L0 16 L8 10 L18 14 L22 4Z', fill=cd, stroke=INK, sw=2.5)]
        # pauldrons
        o.append(path('M-24 -56 Q-10 -72 6 -58 Q8 -44 -2 -40 Q-16 -44 -26 -40Z', fill=cl, stroke=INK, sw=SW))
        o.append(path('M-20 -52 Q-10 -62 0 -54', stroke='#ffffff', sw=2.5))
    else:
        for y in range(-50, 10, 9):
            for x in range(-18, 20, 8):
                o.append(path('M%s %s q4 5 8 0' % (f(x), f(y)), stroke=cd, sw=2))
        o.append(rect(-22, -6, 44, 9, fill=LEATHER_D, stroke=INK, sw=2.5))
        o.append(path('M-24 -56 Q-10 -70 6 -58 Q6 -46 -2 -42 Q-16 -46 -26 -42Z', fill=cd, stroke=INK, sw=SW))
        o.append(circle(-10, -52, 2.5, fill=cl))
    return o

def cart():
    o = [line([(-60, -40), (-112, -50)], INK, 10), line([(-60, -40), (-112, -50)], WOOD_L, 5)]
    o.append(path('M-64 -34 L64 -34 L70 -86 L-66 -86Z', fill=WOOD_M, stroke=INK, sw=4))
    for y in (-52, -70):
        o.append(line([(-64, y), (66, y)], WOOD_D, 2.5))
    o += [rect(-70, -92, 144, 10, fill=WOOD_L, stroke=INK, sw=3)]
    o.append(circle(10, -28, 28, fill=None, stroke=INK, sw=11)); o.append(circle(10, -28, 28, fill=None, stroke=WOOD_D, sw=6))
    for a in (0, 60, 120):
        r_ = math.radians(a)
        o.append(line([(10 + 26 * math.cos(r_), -28 + 26 * math.sin(r_)), (10 - 26 * math.cos(r_), -28 - 26 * math.sin(r_))], WOOD_D, 4))
    o.append(circle(10, -28, 6, fill=IRON_M, stroke=INK, sw=3))
    o.append(rect(56, -34, 8, 34, fill=WOOD_D, stroke=INK, sw=3))
    return o

def cart_wheel():
    """The cart's wheel on its own, hub at the pivot, to turn over the cart's drawn one as it rolls."""
    o = [circle(0, 0, 28, fill=None, stroke=INK, sw=11), circle(0, 0, 28, fill=None, stroke=WOOD_D, sw=6)]
    for a in (0, 60, 120):
        r_ = math.radians(a)
        o.append(line([(26 * math.cos(r_), 26 * math.sin(r_)), (-26 * math.cos(r_), -26 * math.sin(r_))], WOOD_D, 4))
    o.append(circle(0, 0, 6, fill=IRON_M, stroke=INK, sw=3))
    return o

def bag():
    return [path('M-2 0 Q10 6 14 30', stroke=INK, sw=7), path('M-2 0 Q10 6 14 30', stroke=LEATHER_D, sw=3.5),
            path('M-6 26 L34 26 Q38 56 30 62 L-2 62 Q-10 56 -6 26Z', fill=LEATHER_M, stroke=INK, sw=SW),
            path('M-8 24 L36 24 L32 42 Q14 48 -4 42Z', fill=LEATHER_L, stroke=INK, sw=SW),
            rect(10, 36, 8, 10, fill=GOLD_M, stroke=INK, sw=2),
            path('M-2 56 L30 56', stroke=LEATHER_D, sw=2, extra='stroke-dasharray="3 3"')]

def ship(sailing=False, pennants=True):
    """The ship; without pennants its masts' flags are separate parts (they turn about the masts)."""
    o = []
    hull = 'M-260 -80 Q-250 -20 -180 0 L190 0 Q250 -20 280 -110 L250 -104 Q220 -70 180 -64 L-200 -64 Q-230 -70 -240 -96Z'
    o.append(path(hull, fill=WOOD_M, stroke=INK, sw=5))
    for y in (-44, -24):
        o.append(path('M-236 %s Q0 %s 250 %s' % (f(y - 20), f(y + 2), f(y - 40)), stroke=WOOD_D, sw=3))
    o.append(path('M-240 -96 Q-230 -70 -200 -64 L180 -64 Q220 -70 250 -104', stroke=INK, sw=4))
    o.append(rect(-200, -78, 380, 14, fill=WOOD_D, stroke=INK, sw=3))
    for x in range(-170, 170, 50):
        o.append(circle(x, -36, 7, fill='#2a1f24'))
    # masts and sails
    for mx, h, w in ((-60, 300, 130), (110, 240, 100)):
        o.append(rect(mx - 7, -64 - h, 14, h, fill=WOOD_D, stroke=INK, sw=4))
        bulge = 30 if sailing else 12
        o.append(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % (f(mx - w / 2), f(-64 - h + 20), f(mx - bulge), f(-64 - h * 0.55), f(mx - w / 2 + 6), f(-90),
                                                                 f(mx + w / 2 - 6), f(-90), f(mx + w / 2 - bulge), f(-64 - h * 0.55), f(mx + w / 2), f(-64 - h + 20)), fill=LINEN_L, stroke=INK, sw=4))
        o.append(line([(mx - w / 2 - 6, -64 - h + 20), (mx + w / 2 + 6, -64 - h + 20)], WOOD_D, 6))
        o.append(path('M%s %s L%s %s' % (f(mx), f(-64 - h + 30), f(mx), f(-96)), stroke=shade(LINEN_L, 0.2), sw=3))
        if pennants:
            o.append(path('M%s %s L%s %s L%s %sZ' % (f(mx + 7), f(-64 - h), f(mx + 44), f(-64 - h + 12), f(mx + 7), f(-64 - h + 24)), fill=CLOTH_RED, stroke=INK, sw=2.5))
    o.append(line([(-60, -364), (-262, -84)], INK, 2.5)); o.append(line([(110, -304), (280, -112)], INK, 2.5))
    o.append(path('M-60 -230 m-16 0 a16 16 0 1 0 32 0 a16 16 0 1 0 -32 0', fill=CLOTH_RED, op=0.0))
    return o

# ---------------------------------------------------------------- loads (pivot at the back anchor)
def load(res):
    o = []
    if res == 'Wood':
        o = [line([(-4, -6), (38, 14)], '#c9b27a', 3)]
        for i, (dy, c) in enumerate(((-16, WOOD_M), (0, WOOD_D), (-30, WOOD_L))):
            o.append(g([rect(-30, dy - 9, 96, 18, fill=c, stroke=INK, sw=SW, rx=7), ellipse(66, dy, 6, 9, fill=WOOD_L, stroke=INK, sw=2.5),
                        circle(66, dy, 3, fill=None, stroke=WOOD_M, sw=1.5)], transform='rotate(-30 0 0) translate(-10 0)'))
        o.append(g([line([(4, -44), (4, 8)], '#c9b27a', 4)], transform='rotate(-30 0 0)'))
    elif res == 'Food':
        o = [path('M-2 -20 L40 -20 L36 20 L2 20Z', fill=THATCH_M, stroke=INK, sw=SW)]
        o += [line([(0, y), (38, y)], THATCH_D, 2.5) for y in (-8, 4, 14)]
        o += [circle(8, -26, 9, fill='#d2473a', stroke=INK, sw=2.5), circle(28, -24, 8, fill='#e8b040', stroke=INK, sw=2.5),
              path('M14 -30 L22 -48 L26 -30Z', fill='#e07a2a', stroke=INK, sw=2), path('M20 -48 l-4 -8 M22 -48 l4 -8', stroke='#5f8e4b', sw=2.5),
              path(blob(18, -26, 12, 7, n=7, seed=3), fill='#d8a860', stroke=INK, sw=2.5)]
        o.insert(0, path('M2 -20 Q20 -44 38 -20', stroke=INK, sw=4))
    elif res in ('Iron', 'Coal'):
        sc = LINEN_M if res == 'Iron' else '#6a6060'
        lump = '#8f5546' if res == 'Iron' else '#2e2a2e'
        o = sack(20, 24, 40, 46, col=sc)
        for (x, y, r_) in ((10, -18, 9), (26, -22, 10), (18, -30, 8)):
            o.append(path(blob(x, y, r_, r_ * 0.8, n=6, seed=int(x)), fill=lump, stroke=INK, sw=2.5))
            o.append(circle(x - 3, y - 3, 2.5, fill=tint(lump, 0.35)))
    elif res == 'Steel':
        for i, (x, y) in enumerate(((0, 0), (22, 0), (11, -14))):
            o.append(path('M%s %s L%s %s L%s %s L%s %sZ' % (f(x - 12), f(y + 6), f(x - 9), f(y - 6), f(x + 9), f(y - 6), f(x + 12), f(y + 6)), fill=STEEL_M, stroke=INK, sw=2.5))
            o.append(line([(x - 6, y - 3), (x + 6, y - 3)], STEEL_L, 2))
        o.append(path('M-14 2 L36 2', stroke=LEATHER_D, sw=4))
    elif res == 'SunStone':
        o = [path('M0 -2 Q14 18 26 20', stroke='#c9b27a', sw=3), poly([(24, -26), (40, 0), (24, 24), (8, 0)], fill=GOLD_M, stroke=INK, sw=SW)]
    elif res == 'MeteorShards':
        o = [path('M-2 -4 Q20 26 30 18', stroke='#c9b27a', sw=3)]
        for (x, y, a) in ((14, 6, -20), (30, 0, 15), (22, -12, 0)):
            o.append(g([poly([(0, -16), (7, 0), (0, 14), (-6, 0)], fill='#4e4a78', stroke=INK, sw=2.5)], transform='translate(%s %s) rotate(%s)' % (f(x), f(y), f(a))))
    elif res == 'Gems':
        o = [path('M2 -8 L36 -8 L34 18 L4 18Z', fill=WOOD_D, stroke=INK, sw=SW), rect(0, -12, 38, 7, fill=GOLD_M, stroke=INK, sw=2.5)]
        for (x, c) in ((10, '#4ac0e0'), (20, '#e04a7a'), (29, '#5ad07a')):
            o.append(poly([(x - 6, -14), (x, -22), (x + 6, -14), (x, -6)], fill=c, stroke=INK, sw=2))
    elif res == 'Herbs':
        o = [line([(4, 16), (30, -30)], '#5f7a3a', 4), line([(10, 16), (16, -34)], '#5f7a3a', 4), line([(16, 16), (40, -20)], '#5f7a3a', 4)]
        for (x, y) in ((28, -32), (16, -36), (40, -22), (24, -14), (34, -8)):
            o.append(path(blob(x, y, 8, 5, n=6, seed=int(x + y)), fill='#6fae5f', stroke=INK, sw=2))
        o += [circle(18, -40, 4, fill='#c89ae8', stroke=INK, sw=1.5), circle(42, -28, 4, fill='#f4d35e', stroke=INK, sw=1.5), rect(6, 4, 14, 8, fill=CLOTH_RED, stroke=INK, sw=2)]
    elif res == 'Skin':
        o = [rect(-8, -16, 62, 28, fill='#c89a6a', stroke=INK, sw=SW, rx=14), ellipse(54, -2, 9, 14, fill='#e8c8a0', stroke=INK, sw=2.5),
             path('M54 -8 Q48 -2 54 4', stroke='#a87a4a', sw=2), line([(8, -16), (8, 12)], '#c9b27a', 3), line([(36, -16), (36, 12)], '#c9b27a', 3),
             path('M-6 -12 L0 -20 L6 -14 L12 -20 L18 -14', stroke='#8a6a4a', sw=2.5)]
    elif res == 'Leather':
        for i, c in enumerate((LEATHER_D, LEATHER_M, LEATHER_L)):
            o.append(rect(-4 + i * 2, 6 - i * 10, 46, 11, fill=c, stroke=INK, sw=2.5, rx=3))
        o.append(line([(20, -26), (20, 18)], '#c9b27a', 3.5))
    elif res == 'AncientText':
        o = [rect(-2, -30, 40, 52, fill=STONE_L, stroke=INK, sw=SW, rx=4), rect(-2, -30, 40, 8, fill=STONE_M)]
        for y in (-14, -4, 6):
            o.append(path('M6 %s l6 -5 l6 5 l6 -5 l6 5' % f(y), stroke='#6a5a8a', sw=2.5))
        o.append(path('M-2 -20 Q-14 0 -2 20', stroke='#c9b27a', sw=3))
    return o

def load_glow(res):
    if res == 'SunStone':
        return [poly([(24, -20), (35, 0), (24, 18), (13, 0)], fill=GOLD_L), poly([(24, -12), (29, 0), (24, 10), (19, 0)], fill='#fff6d0')]
    if res == 'MeteorShards':
        o = []
        for (x, y, a) in ((14, 6, -20), (30, 0, 15), (22, -12, 0)):
            o.append(g([poly([(0, -9), (3, 0), (0, 8), (-3, 0)], fill='#9ad0ff')], transform='translate(%s %s) rotate(%s)' % (f(x), f(y), f(a))))
        return o
    return None

# ---------------------------------------------------------------- resource icons (128 x 128)
def icon_res(res):
    o = []
    if res == 'Wood':
        for (y, a) in ((86, -12), (60, 10), (40, -6)):
            o.append(g([rect(-46, -13, 92, 26, fill=WOOD_M, stroke=INK, sw=5, rx=10), ellipse(46, 0, 9, 13, fill=WOOD_L, stroke=INK, sw=4),
                        circle(46, 0, 5, fill=None, stroke=WOOD_M, sw=2.5), line([(-36, -4), (30, -4)], tint(WOOD_M, 0.25), 3)],
                       transform='translate(60 %s) rotate(%s)' % (f(y), f(a))))
        o.append(path('M88 36 q10 -14 22 -10 q-4 14 -22 10Z', fill='#6fae5f', stroke=INK, sw=3))
    elif res == 'Food':
        o = [path(blob(56, 80, 40, 26, n=10, jitter=0.06, seed=2), fill='#d9a05a', stroke=INK, sw=5), path('M30 70 q8 -8 16 0 M50 66 q8 -8 16 0 M70 70 q8 -8 16 0', stroke='#a8702e', sw=4),
             circle(90, 52, 22, fill='#d2473a', stroke=INK, sw=5), path('M90 32 q2 -10 10 -14', stroke=INK, sw=4), path('M94 26 q12 -8 18 2 q-10 6 -18 -2Z', fill='#6fae5f', stroke=INK, sw=3),
             circle(82, 46, 5, fill='#f08a7a')]
    elif res == 'Iron':
        o = [path('M18 92 L30 64 L98 64 L110 92Z', fill=IRON_M, stroke=INK, sw=5), path('M30 64 L40 44 L92 44 L98 64Z', fill=IRON_L, stroke=INK, sw=5),
             line([(44, 54), (86, 54)], '#ffffff', 3, op=0.6), path(blob(36, 104, 14, 10, n=7, seed=4), fill='#8f5546', stroke=INK, sw=4)]
    elif res == 'Steel':
        o = [path('M14 96 L28 66 L100 66 L114 96Z', fill=STEEL_M, stroke=INK, sw=5), path('M28 66 L38 42 L90 42 L100 66Z', fill=STEEL_L, stroke=INK, sw=5),
             line([(42, 52), (86, 52)], '#ffffff', 4), path('M100 20 l4 10 l10 4 l-10 4 l-4 10 l-4 -10 l-10 -4 l10 -4Z', fill='#ffffff', stroke=INK, sw=2.5)]
    elif res == 'SunStone':
        o = [poly([(64, 10), (98, 56), (64, 118), (30, 56)], fill=GOLD_M, stroke=INK, sw=5), poly([(64, 10), (98, 56), (64, 56)], fill=GOLD_L),
             poly([(30, 56), (64, 56), (64, 118)], fill=GOLD_D), line([(30, 56), (98, 56)], INK, 3), circle(64, 56, 12, fill='#fff6d0', stroke=INK, sw=3)]
    elif res == 'MeteorShards':
        o = []
        for (x, y, a, s) in ((44, 76, -20, 1.0), (82, 64, 18, 1.15), (64, 98, 60, 0.7)):
            o.append(g([poly([(0, -34), (14, -4), (4, 30), (-12, 6)], fill='#4e4a78', stroke=INK, sw=5), poly([(0, -34), (14, -4), (2, -2)], fill='#7a76b8'), line([(-2, -20), (4, 14)], '#9ad0ff', 3)],
                       transform='translate(%s %s) rotate(%s) scale(%s)' % (f(x), f(y), f(a), f(s))))
        o.append(path('M100 18 l3 8 l8 3 l-8 3 l-3 8 l-3 -8 l-8 -3 l8 -3Z', fill='#9ad0ff', stroke=INK, sw=2))
    elif res == 'Gems':
        for (x, y, c, s) in ((40, 74, '#4ac0e0', 1), (84, 72, '#e04a7a', 1), (62, 44, '#5ad07a', 0.9)):
            o.append(g([poly([(-20, -8), (-10, -20), (10, -20), (20, -8), (0, 22)], fill=c, stroke=INK, sw=5), poly([(-20, -8), (20, -8), (0, 22)], fill=shade(c, 0.2)),
                        line([(-10, -20), (-6, -8), (0, 22)], tint(c, 0.4), 2.5), line([(10, -20), (6, -8)], tint(c, 0.4), 2.5)],
                       transform='translate(%s %s) scale(%s)' % (f(x), f(y), f(s))))
    elif res == 'Herbs':
        o = [path('M60 118 Q58 70 70 20', stroke=INK, sw=9), path('M60 118 Q58 70 70 20', stroke='#5f7a3a', sw=5)]
        for (x, y, a) in ((52, 86, -40), (76, 70, 40), (50, 54, -50), (76, 40, 30), (66, 26, -10)):
            o.append(g([path('M0 0 Q14 -14 34 -4 Q14 10 0 0Z', fill='#6fae5f', stroke=INK, sw=4), line([(4, 0), (26, -4)], '#4a8a3a', 2.5)],
                       transform='translate(%s %s) rotate(%s)' % (f(x), f(y), f(a - 90 if x < 60 else a - 20))))
        o += [circle(44, 30, 8, fill='#c89ae8', stroke=INK, sw=3), circle(88, 24, 7, fill='#f4d35e', stroke=INK, sw=3)]
    elif res == 'Skin':
        o = [path('M34 22 Q64 34 94 22 L100 40 Q114 48 110 62 Q98 66 96 78 L104 104 Q84 112 64 104 Q44 112 24 104 L32 78 Q30 66 18 62 Q14 48 28 40Z', fill='#c89a6a', stroke=INK, sw=5),
             path('M46 50 Q64 58 82 50 M44 74 Q64 82 84 74', stroke='#a87a4a', sw=4), circle(56, 62, 4, fill='#a87a4a'), circle(74, 86, 5, fill='#a87a4a')]
    elif res == 'Leather':
        o = [rect(18, 70, 92, 26, fill=LEATHER_D, stroke=INK, sw=5, rx=6), rect(22, 48, 88, 26, fill=LEATHER_M, stroke=INK, sw=5, rx=6),
             rect(26, 26, 84, 26, fill=LEATHER_L, stroke=INK, sw=5, rx=6),
             path('M34 39 L102 39 M30 61 L102 61 M26 83 L102 83', stroke='#f1e4c6', sw=2.5, extra='stroke-dasharray="6 5"')]
    elif res == 'Coal':
        for (x, y, s) in ((40, 84, 24), (84, 86, 22), (62, 56, 22), (30, 108, 12)):
            o.append(path(blob(x, y, s, s * 0.85, n=7, jitter=0.18, seed=int(x)), fill='#2e2a2e', stroke=INK, sw=5))
            o.append(path(blob(x - s * 0.3, y - s * 0.3, s * 0.35, s * 0.2, n=6, seed=int(y)), fill='#5a5460'))
        o.append(circle(96, 60, 4, fill='#ff9a30'))
    elif res == 'AncientText':
        o = [path('M28 22 L100 22 L100 104 Q96 112 84 108 L28 108Z', fill='#e8dcb8', stroke=INK, sw=5),
             rect(18, 14, 22, 100, fill='#d8c8a0', stroke=INK, sw=5, rx=10), rect(88, 14, 22, 100, fill='#d8c8a0', stroke=INK, sw=5, rx=10)]
        for y in (40, 58, 76, 94):
            o.append(path('M48 %s l6 -6 l6 6 l6 -6 l6 6 l6 -6' % f(y), stroke='#6a5a8a', sw=4))
        o.append(circle(64, 40, 0.1, fill=INK))
    return o

def sticker(els, sw=12):
    """Thick ink contour under a drawing so it reads at 48 px."""
    from buildings import restyle
    under = [restyle(e, 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (INK, INK, sw)) for e in els]
    return [g(under)] + els

def fit_icon(els, rot=0, margin=12):
    inner = [g(els, transform='rotate(%s)' % f(rot))] if rot else els
    x0, y0, x1, y1 = measure(inner, hint=300)
    w, h = x1 - x0, y1 - y0
    s = min((128 - 2 * margin) / w, (128 - 2 * margin) / h)
    tx = 64 - (x0 + w / 2) * s
    ty = 64 - (y0 + h / 2) * s
    return [g(inner, transform='translate(%s %s) scale(%s)' % (f(tx), f(ty), '%.3f' % s))], s

RESOURCES = ['Wood', 'Food', 'Iron', 'Steel', 'SunStone', 'MeteorShards', 'Gems', 'Herbs', 'Skin', 'Leather', 'Coal', 'AncientText']
ITEMS = ['Torch', 'Cart', 'LeatherBag', 'HuntingBow', 'FlamingSword', 'SteelSword', 'WoodenSpear', 'Sickle', 'Shield', 'IronArmor', 'SteelArmor', 'IronAxe', 'Pickaxe', 'WoodenShip']

def item_model(n):
    return {'Torch': torch, 'Cart': cart, 'LeatherBag': bag, 'HuntingBow': bow, 'FlamingSword': lambda: sword(blade='#f0b070', guard=IRON_D, hot=True),
            'SteelSword': sword, 'WoodenSpear': spear, 'Sickle': sickle, 'Shield': shield, 'IronArmor': armor, 'SteelArmor': lambda: armor(True),
            'IronAxe': axe, 'Pickaxe': pickaxe, 'WoodenShip': ship}[n]()

ITEM_SLOT = {'Torch': 'rightHandItem', 'Cart': 'cart', 'LeatherBag': 'bag', 'HuntingBow': 'rightHandItem', 'FlamingSword': 'rightHandItem', 'SteelSword': 'rightHandItem',
             'WoodenSpear': 'rightHandItem', 'Sickle': 'rightHandItem', 'Shield': 'leftHandItem', 'IronArmor': 'armor', 'SteelArmor': 'armor',
             'IronAxe': 'rightHandItem', 'Pickaxe': 'rightHandItem', 'WoodenShip': None}
ICON_ROT = {'FlamingSword': 40, 'SteelSword': 40, 'WoodenSpear': 40, 'Torch': 25, 'IronAxe': 25, 'Pickaxe': 25, 'Sickle': 15, 'HuntingBow': 30}

def make():
    docs, groups = [], []
    for n in ITEMS:
        els = item_model(n)
        slot = ITEM_SLOT[n]
        if n == 'WoodenShip':
            meta = {'item': n, 'use': 'the ship at the shipyard; pivot at the keel, waterline 0.5 world units above it'}
            d = Doc('items/%s.svg' % n, els, kind='standing', meta=meta, hint=700)
        elif n == 'Cart':
            d = Doc('items/%s.svg' % n, els, kind='standing', meta={'item': n, 'rig': 'humanoid', 'joint': 'cart', 'slot': 'cart', 'anchors': {'handle': world_anchor(-112, -50), 'wheel': world_anchor(10, -28)}}, hint=300)
            docs.append(Doc('items/Cart_wheel.svg', cart_wheel(), kind='part', meta={'note': 'turns over the cart\'s own wheel at its anchor "wheel" while it rolls; pivot at the hub'}, hint=200))
        else:
            joint = {'rightHandItem': 'handFront', 'leftHandItem': 'handBack', 'armor': 'hip', 'bag': 'satchel'}[slot]
            d = Doc('items/%s.svg' % n, els, kind='part', meta={'item': n, 'rig': 'humanoid', 'joint': joint, 'slot': slot}, hint=300)
            if slot == 'armor':
                d.meta['note'] = 'worn in place of the body and shoulder variants'
        gl = {'Torch': torch_flame, 'FlamingSword': sword_flame}.get(n)
        if gl:
            e = Doc('items/%s_flame.svg' % n, gl(), kind=d.kind, meta={'emissiveOf': d.rel, 'look': 'emissive'}, hint=300)
            d.meta['emissive'] = e.rel
            docs.append(e); groups.append([d, e])
        docs.append(d)
        # icon
        base = els + (gl() if gl else [])
        fitted, s = fit_icon(sticker(els, sw=8 + 4 / max(0.3, 1)) + (gl() if gl else []), ICON_ROT.get(n, 0))
        docs.append(Doc('icons/%s.svg' % n, fitted, kind='icon', box=(0, 0, 128, 128), meta={'icon': n, 'kind': 'Item'}))
    docs.append(Doc('items/Mallet.svg', mallet(), kind='part', meta={'rig': 'humanoid', 'joint': 'handFront', 'slot': 'rightHandItem',
                                                                    'note': 'swung at a building site by a builder with empty hands; not an item of the stock'}, hint=300))
    for r in RESOURCES:
        els = load(r)
        d = Doc('loads/%s.svg' % r, els, kind='part', meta={'resource': r, 'rig': 'humanoid', 'joint': 'back', 'slot': 'load'}, hint=300)
        gl = load_glow(r)
        if gl:
            e = Doc('loads/%s_glow.svg' % r, gl, kind='part', meta={'emissiveOf': d.rel, 'look': 'emissive'}, hint=300)
            d.meta['emissive'] = e.rel
            docs.append(e); groups.append([d, e])
        docs.append(d)
        ic = icon_res(r)
        docs.append(Doc('icons/%s.svg' % r, sticker(ic, sw=9), kind='icon', box=(0, 0, 128, 128), meta={'icon': r, 'kind': 'Resource'}))
    return docs, groups
