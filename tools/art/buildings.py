"""The 18 buildings, each drawn once; the unbuilt and construction looks are derived."""
import re, random
from core import *
from kit import *

GHOST = '#fdf3dc'

class B:
    def __init__(self):
        self.items = []          # (layer, element) in paint order
        self.cut = 0.45          # share of the height still missing while under construction
        self.cut_mode = 'up'     # 'up': built from the ground up; 'left': built from the left
        self.extra_construction = []
    def m(self, els):
        self.items += [('main', e) for e in (els if isinstance(els, list) else [els])]
    def d(self, els):
        self.items += [('detail', e) for e in (els if isinstance(els, list) else [els])]
    def sh(self, els):
        self.items += [('shadow', e) for e in (els if isinstance(els, list) else [els])]
    def gl(self, els):
        self.items += [('glow', e) for e in (els if isinstance(els, list) else [els])]
    def md(self, pair):
        self.m(pair[0]); self.d(pair[1])
    def mdg(self, tri):
        self.m(tri[0]); self.d(tri[1]); self.gl(tri[2])
    def built(self):
        return [e for k, e in self.items if k != 'glow']
    def glow(self):
        return [e for k, e in self.items if k == 'glow']

STRIP = re.compile(r'\s(fill|stroke|stroke-width|stroke-linejoin|stroke-linecap|opacity|stroke-dasharray)="[^"]*"')

def restyle(el, new):
    el = STRIP.sub('', el)
    return re.sub(r'(/?>)', ' ' + new + r'\1', el, count=1)

def ghost(b, sil_op=0.22, line_op=0.65):
    mains = [e for k, e in b.items if k == 'main']
    sil = [restyle(e, 'fill="%s" stroke="%s" stroke-width="4"' % (GHOST, GHOST)) for e in mains]
    out = [restyle(e, 'fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-dasharray="11 7"' % GHOST) for e in mains]
    return [g(sil, op=sil_op), g(out, op=line_op)]

def stakes(x0, x1):
    els = []
    xs = [x0 + 14, x1 - 14]
    if x1 - x0 > 420:
        xs.insert(1, (x0 + x1) / 2)
    for a, b_ in zip(xs, xs[1:]):
        els.append(rope((a, -34), (b_, -34), sag=8, col='#e9dcc0', sw=2))
    for x in xs:
        els += stake(x)
    # a few marker stones on the ground
    r = random.Random(int(x1))
    for x in (x0 + 40, x1 - 46):
        els.append(path(blob(x, -6, 9, 6, n=6, seed=r.randint(0, 99)), fill=STONE_L, stroke=INK, sw=2.5))
    return els

def scaffold(x0, x1, top, cut, mode='up'):
    """Fresh timber scaffold over the rising structure plus a pile of materials."""
    els = []
    w = x1 - x0
    if mode == 'up':
        n = max(2, int(round(w / 170)))
        xs = [x0 + 20 + (w - 40) * i / n for i in range(n + 1)]
        ptop = max(top + 10, cut - 50)
        mid = cut / 2
        for x in xs:
            els.append(pole(x, ptop, 0))
        for i, (a, b_) in enumerate(zip(xs, xs[1:])):
            if i % 2 == 0:
                els.append(line([(a, mid), (b_, cut)], INK, 7)); els.append(line([(a, mid), (b_, cut)], FRESH_D, 3.5))
            else:
                els.append(line([(a, -4), (b_, mid)], INK, 7)); els.append(line([(a, -4), (b_, mid)], FRESH_D, 3.5))
        els.append(plank(x0 - 6, x1 + 6, cut + 2, th=11))
        els.append(plank(xs[0] - 10, xs[min(2, n)] + 10, mid, th=9))
        for x in xs:
            els.append(rect(x - 6, cut - 4, 12, 12, fill=FRESH_D, stroke=INK, sw=2))
        els += ladder(xs[0] + 28, 0, min(-cut + 40, 200), lean=14)
        els += long_logs(x1 - 120, x1 - 10, 0, n=2, r_=10, col=FRESH_D)
        els += stone_pile(x0 + 50, 0, s=15, n=5, col=STONE_L)
    else:  # left-to-right (bridge)
        xe = x0 + w * 0.55
        for x in (xe - 30, xe + 20):
            els.append(pole(x, -150, 120, w=10))
        els.append(plank(xe - 60, xe + 50, -150, th=10))
        els.append(line([(xe - 30, 100), (xe + 20, -140)], INK, 7)); els.append(line([(xe - 30, 100), (xe + 20, -140)], FRESH_D, 3.5))
        els += long_logs(x0 + 10, x0 + 110, 0, n=2, r_=9, col=FRESH_D)
    return els

# ====================================================================== drawings
def hearthglow(b):
    b.sh(ground_shadow(-150, 150, h=16))
    # carved posts with sun discs
    for x, s in ((-128, 1), (128, -1)):
        b.m(path('M%s 0 L%s -176 L%s -192 L%s -176 L%s 0Z' % (f(x - 12), f(x - 12), f(x), f(x + 12), f(x + 12)), fill=WOOD_M, stroke=INK, sw=4))
        b.d([line([(x - 12, -40 - k * 38), (x + 12, -48 - k * 38)], WOOD_D, 3) for k in range(4)])
        b.m(circle(x, -196, 19, fill=GOLD_M, stroke=INK, sw=4))
        b.d(circle(x, -196, 9, fill=GOLD_L))
        b.d([line([(x + 24 * math.cos(a), -196 + 24 * math.sin(a)), (x + 31 * math.cos(a), -196 + 31 * math.sin(a))], INK, 4) for a in [k * math.pi / 4 for k in range(8)]])
    # garland of charms between the posts (behind the fire)
    b.d(rope((-128, -160), (128, -160), sag=34, col='#d8c08a', sw=3))
    for i, t in enumerate([0.2, 0.35, 0.5, 0.65, 0.8]):
        x = -128 + 256 * t
        y = -160 + 34 * 4 * t * (1 - t) * 1.0
        b.d([line([(x, y), (x, y + 14)], '#d8c08a', 2),
             path('M%s %s L%s %s L%s %s Z' % (f(x - 6), f(y + 14), f(x + 6), f(y + 14), f(x), f(y + 28)), fill=[CLOTH_RED, CLOTH_OCHRE, CLOTH_GREEN][i % 3], stroke=INK, sw=2)])
    # back ring stones
    b.m(rocks_row(-92, 92, -14, col=STONE_D, size=24, seed=21))
    # log pyre: leaning logs forming a cone
    for (xa, xb) in ((-70, 8), (-40, 16), (70, -8), (40, -16), (-8, 4)):
        b.m(line([(xa, -10), (xb, -112)], INK, 20))
        b.m(line([(xa, -10), (xb, -112)], WOOD_M, 13))
        b.d(line([(xa + (1 if xa < 0 else -1) * 3, -14), (xb, -104)], WOOD_L, 3))
    b.m(path('M-82 -8 Q0 -40 82 -8 L70 0 L-70 0Z', fill='#3a2a2a', stroke=INK, sw=4))  # charred bed
    # front ring stones (bigger)
    b.m(rocks_row(-108, 104, 2, col=STONE_M, size=30, seed=5))
    # emissive flame: embers + flame
    b.gl(path('M-70 -12 Q0 -44 70 -12 Q0 -24 -70 -12Z', fill=FIRE_O))
    b.gl(flame(0, -14, 150, 230, seed=3))
    b.gl(flame(-38, -18, 60, 100, seed=8))
    b.gl(flame(40, -18, 56, 110, seed=9))
    for (x, y, r_) in ((-20, -250, 4), (18, -282, 3), (-6, -305, 2.5), (30, -236, 3)):
        b.gl(circle(x, y, r_, fill=FIRE_Y))
    b.cut = 0.55

def farm(b):
    b.sh(ground_shadow(-300, 300, h=14, op=0.16))
    # tilled soil band
    b.m(path('M-300 0 L-300 -16 Q-250 -24 -200 -16 Q-150 -24 -100 -16 Q-50 -24 0 -16 Q40 -22 70 -16 L70 0Z', fill='#7a5434', stroke=INK, sw=4))
    r = random.Random(4)
    # wheat rows
    for i in range(13):
        x = -286 + i * 27
        h = r.uniform(72, 92)
        b.m(path('M%s -14 L%s %s L%s %s L%s -14Z' % (f(x - 6), f(x - 3), f(-h), f(x + 3), f(-h), f(x + 6)), fill='#b9923a', stroke=INK, sw=3))
        b.m(path(blob(x, -h - 8, 9, 20, n=8, jitter=0.08, seed=i), fill=THATCH_L, stroke=INK, sw=3))
        b.d([line([(x - 5, -h - 14 + k * 8), (x + 5, -h - 18 + k * 8)], THATCH_D, 2) for k in range(3)])
        b.d(path('M%s %s Q%s %s %s %s' % (f(x), f(-h * 0.5), f(x - 14), f(-h * 0.55), f(x - 18), f(-h * 0.42)), stroke='#9bb04a', sw=3))
    # scarecrow
    b.m(line([(-150, -14), (-150, -170)], INK, 10)); b.m(line([(-150, -14), (-150, -170)], WOOD_M, 6))
    b.m(line([(-196, -132), (-104, -132)], INK, 10)); b.m(line([(-196, -132), (-104, -132)], WOOD_M, 6))
    b.m(path('M-176 -140 L-124 -140 L-118 -84 L-182 -84Z', fill=CLOTH_BLUE, stroke=INK, sw=4))
    b.d([rect(-160, -120, 12, 12, fill=CLOTH_RED), line([(-176, -96), (-124, -96)], shade(CLOTH_BLUE, 0.3), 3)])
    b.m(circle(-150, -160, 18, fill=LINEN_M, stroke=INK, sw=4))
    b.m(path('M-186 -166 L-114 -166 L-130 -176 L-140 -200 L-160 -200 L-170 -176Z', fill=THATCH_M, stroke=INK, sw=4))
    b.d([circle(-157, -160, 2.5, fill=INK), circle(-145, -160, 2.5, fill=INK), line([(-158, -150), (-142, -150)], INK, 2)])
    # barn
    bx0, bx1 = 100, 292
    b.md(plank_wall(bx0, bx1, -150, 0, '#b5553f', step=20))
    b.d(eave_shadow(bx0, bx1, -150))
    b.m(poly([(bx0 - 16, -146), (bx0 + 10, -206), (196, -236), (bx1 - 10, -206), (bx1 + 16, -146)], fill='#7b4a35', stroke=INK, sw=4))
    b.d([line([(bx0 + 2, -160), (bx1 - 2, -160)], shade('#7b4a35', 0.3), 3), line([(bx0 + 16, -194), (bx1 - 16, -194)], shade('#7b4a35', 0.3), 3)])
    b.d(poly([(196, -236), (bx1 - 10, -206), (bx1 + 16, -146), (196, -146)], fill=shade('#7b4a35', 0.2), op=0.5))
    # barn doors with white X bracing
    b.m(rect(150, -104, 92, 104, fill='#8f3e2f', stroke=INK, sw=4))
    b.d([line([(154, -100), (238, -4)], LINEN_L, 5), line([(238, -100), (154, -4)], LINEN_L, 5), line([(196, -104), (196, 0)], INK, 3), rect(150, -104, 92, 104, fill=None, stroke=LINEN_L, sw=5)])
    b.mdg(window(196, -176, 26, 22, frame=LINEN_M, shutters=False))
    # hay bale + sack
    b.m(rect(40, -44, 62, 44, fill=THATCH_M, stroke=INK, sw=4, rx=10))
    b.d([line([(48, -30), (94, -30)], THATCH_D, 3), line([(48, -16), (94, -16)], THATCH_D, 3), line([(60, -44), (60, 0)], '#8a6a2a', 3)])
    b.m(sack(80, 0, 30, 36))
    b.d(grass_tufts(-300, 100, 0, seed=3, n=8))

def pasture(b):
    b.sh(ground_shadow(-290, 290, h=12, op=0.14))
    # shed with hay, right
    sx0, sx1 = 120, 280
    for x in (sx0 + 6, sx1 - 6):
        b.m(rect(x - 8, -150, 16, 150, fill=WOOD_M, stroke=INK, sw=4))
    b.m(rect(sx0 + 10, -96, sx1 - sx0 - 20, 96, fill='#5a3f30', stroke=INK, sw=4))
    b.m(path(blob(200, -30, 66, 36, n=10, jitter=0.1, seed=2), fill=THATCH_M, stroke=INK, sw=4))
    b.d([line([(150 + k * 14, -44 + (k % 2) * 8), (160 + k * 14, -20)], THATCH_D, 2.5) for k in range(7)])
    b.md(shed_roof(sx0, sx1, -150, -182, '#8a5a3a'))
    b.d(eave_shadow(sx0 + 6, sx1 - 6, -150, 12))
    # trough
    b.m(path('M-250 -34 L-170 -34 L-178 -8 L-242 -8Z', fill=WOOD_M, stroke=INK, sw=4))
    b.m([rect(-246, -10, 8, 10, fill=WOOD_D, stroke=INK, sw=3), rect(-182, -10, 8, 10, fill=WOOD_D, stroke=INK, sw=3)])
    b.d(rect(-244, -34, 68, 6, fill='#6fa3bf'))
    # hay bale
    b.m(rect(40, -46, 66, 46, fill=THATCH_M, stroke=INK, sw=4, rx=12))
    b.d([line([(50, -30), (98, -30)], THATCH_D, 3), line([(50, -16), (98, -16)], THATCH_D, 3)])
    # fence along the whole front
    b.m(fence(-290, 290, h=66, col=WOOD_M, step=58, rails=2))
    # gate sign: a sheep-shaped board on the middle post
    b.m(path(blob(-6, -96, 22, 14, n=9, jitter=0.18, seed=4), fill=LINEN_L, stroke=INK, sw=3))
    b.d([circle(-26, -96, 7, fill=INK_SOFT), line([(-6, -82), (-6, -66)], INK, 3)])
    b.d(grass_tufts(-290, 290, 0, seed=7, n=12))

def tannery(b):
    b.sh(ground_shadow(-220, 220, h=14))
    # hut (right)
    hx0, hx1 = -10, 200
    b.md(plank_wall(hx0, hx1, -150, 0, '#a27048', step=21))
    b.d(eave_shadow(hx0, hx1, -150))
    b.md(shed_roof(hx0, hx1, -150, -200, '#6e5a3c', high_left=False))
    b.md(door(60, 0, 48, 104, col=WOOD_D))
    b.mdg(window(150, -96, 30, 26))
    b.d([line([(96, -150), (96, -60)], shade('#a27048', 0.3), 3)])
    # hide drying frames (left)
    for cx, h, col, sd in ((-150, 160, '#d2a679', 1), (-70, 140, '#b78a5e', 2)):
        w = 70
        b.m([rect(cx - w / 2 - 6, -h, 10, h, fill=WOOD_D, stroke=INK, sw=3), rect(cx + w / 2 - 4, -h, 10, h, fill=WOOD_D, stroke=INK, sw=3),
             rect(cx - w / 2 - 10, -h - 6, w + 20, 10, fill=WOOD_M, stroke=INK, sw=3), rect(cx - w / 2 - 8, -34, w + 16, 9, fill=WOOD_M, stroke=INK, sw=3)])
        hide = smooth([(cx - 24, -h + 14), (cx, -h + 8), (cx + 24, -h + 14), (cx + 32, -h + 50), (cx + 22, -56), (cx, -44), (cx - 22, -56), (cx - 32, -h + 50)], closed=True, k=0.6)
        b.m(path(hide, fill=col, stroke=INK, sw=3.5))
        rr_ = random.Random(sd)
        b.d([circle(cx + rr_.uniform(-16, 16), rr_.uniform(-h + 30, -64), rr_.uniform(3, 6), fill=shade(col, 0.2)) for _ in range(4)])
        for yy in (-h + 14, -h + 60, -60):
            b.d([line([(cx - w / 2 - 1, yy), (cx - 24, yy + 4)], '#e8d7b0', 2), line([(cx + w / 2 + 1, yy), (cx + 24, yy + 4)], '#e8d7b0', 2)])
    # soaking vat
    b.m(path('M-214 -52 L-150 -52 L-156 0 L-208 0Z', fill=WOOD_M, stroke=INK, sw=4))
    b.d([line([(-212, -40), (-152, -40)], IRON_D, 4), line([(-210, -12), (-154, -12)], IRON_D, 4), rect(-210, -52, 56, 6, fill='#7a6a3a')])
    b.m(barrel(-110 + 2, 0, 34, 42))
    b.d(grass_tufts(-220, 220, 0, seed=12, n=7))

def mine(b, rock, rock_d, vein, ore, coal=False):
    b.sh(ground_shadow(-250, 250, h=16))
    # rocky hill
    hill = smooth([(-250, 0), (-240, -90), (-214, -120), (-196, -190), (-150, -210), (-100, -270), (-40, -262), (10, -306), (70, -284), (120, -250), (150, -256), (196, -190), (226, -150), (240, -80), (250, 0)], closed=False, k=0.35)
    b.m(path(hill + ' L250 2 L-250 2Z', fill=rock, stroke=INK, sw=4))
    b.d(path(smooth([(40, -292), (110, -262), (190, -200), (238, -118), (250, -2), (120, -2), (140, -120), (90, -220)], closed=True), fill=rock_d, op=0.55))
    r = random.Random(7 if coal else 3)
    for i in range(9):
        x, y = r.uniform(-200, 200), r.uniform(-250, -60)
        if abs(x) < 95 and y > -190: continue
        b.d(path('M%s %s l%s %s l%s %s l%s %s' % (f(x), f(y), f(r.uniform(14, 26)), f(r.uniform(-8, 8)), f(r.uniform(10, 20)), f(r.uniform(4, 14)), f(r.uniform(8, 16)), f(r.uniform(-6, 6))), stroke=vein, sw=5))
    for i in range(5):
        x, y = r.uniform(-210, 210), r.uniform(-240, -50)
        if abs(x) < 100 and y > -190: continue
        b.d(path(blob(x, y, 9, 7, n=6, seed=i), fill=ore, stroke=INK, sw=2))
    # grass cap & tufts on the hill
    b.d(path(smooth([(-120, -250), (-90, -268), (10, -300), (80, -278), (40, -282), (-40, -276)], closed=True), fill='#7c9a48', op=0.9))
    # tunnel + timber frame
    b.m(path('M-74 0 L-74 -120 Q0 -170 74 -120 L74 0Z', fill='#1f1619', stroke=INK, sw=4))
    b.d(path('M-60 0 L-60 -112 Q0 -150 60 -112 L60 0Z', fill='#120c0e'))
    b.m([rect(-90, -150, 20, 150, fill=WOOD_M, stroke=INK, sw=4), rect(70, -150, 20, 150, fill=WOOD_M, stroke=INK, sw=4),
         rect(-104, -170, 208, 24, fill=WOOD_L, stroke=INK, sw=4)])
    b.d([line([(-86, -140), (-74, -10)], WOOD_D, 3), line([(74, -140), (86, -10)], WOOD_D, 3), line([(-98, -158), (98, -158)], WOOD_M, 3)])
    b.m(lantern(-60, -146, b._glowtmp)) if False else None
    gl = []
    b.m(lantern(-66, -146, gl)); b.gl(gl)
    # rails
    b.m(rect(-120, -8, 330, 6, fill=IRON_M, stroke=INK, sw=2.5))
    b.d([rect(-110 + k * 34, -4, 18, 6, fill=WOOD_D) for k in range(10)])
    # mine cart with load
    cx = 130
    b.m(path('M%s -24 L%s -76 L%s -76 L%s -24Z' % (f(cx - 44), f(cx - 52), f(cx + 52), f(cx + 44)), fill=IRON_D if not coal else WOOD_D, stroke=INK, sw=4))
    b.d([line([(cx - 48, -62), (cx + 48, -62)], shade(IRON_D, 0.3), 3), rect(cx - 30, -70, 6, 40, fill=shade(IRON_D, 0.3))])
    b.m([path(blob(cx - 24, -84, 18, 13, n=7, seed=1), fill=ore, stroke=INK, sw=3), path(blob(cx + 10, -90, 20, 15, n=7, seed=2), fill=tint(ore, 0.1), stroke=INK, sw=3),
         path(blob(cx + 34, -82, 14, 11, n=7, seed=3), fill=ore, stroke=INK, sw=3)])
    for wx in (cx - 26, cx + 26):
        b.m(circle(wx, -18, 14, fill=IRON_M, stroke=INK, sw=4)); b.d(circle(wx, -18, 4, fill=INK))
    # heap at the left
    b.m(path(blob(-170, -18, 52, 30, n=9, jitter=0.15, seed=5), fill=ore, stroke=INK, sw=4))
    b.d([path(blob(-170 + dx, -26 + dy, 9, 6, n=6, seed=int(dx + 60)), fill=tint(ore, 0.2)) for dx, dy in ((-24, 0), (6, -12), (26, 4), (-4, 8))])
    # pickaxe leaning on the heap
    b.m(line([(-120, -2), (-150, -96)], INK, 9)); b.m(line([(-120, -2), (-150, -96)], WOOD_L, 5))
    b.m(path('M-182 -92 Q-150 -118 -112 -98 Q-150 -104 -182 -92Z', fill=IRON_L, stroke=INK, sw=3))

def ironmine(b):
    b._glowtmp = []
    mine(b, '#9a8a7c', '#6f625a', '#b4623a', '#8f5546')
    b.cut = 0.5

def coalmine(b):
    b._glowtmp = []
    mine(b, '#6f6870', '#4c464f', '#26202a', '#3a3438', coal=True)
    # headframe with a pulley wheel above the tunnel
    for xa, xb in ((-120, -40), (120, 40)):
        b.m(line([(xa, -160), (xb, -330)], INK, 14)); b.m(line([(xa, -160), (xb, -330)], WOOD_M, 9))
    b.m(rect(-50, -344, 100, 16, fill=WOOD_L, stroke=INK, sw=4))
    b.m(circle(0, -370, 30, fill=None, stroke=INK, sw=10)); b.m(circle(0, -370, 30, fill=None, stroke=IRON_M, sw=5))
    b.d([line([(0 + 28 * math.cos(a), -370 + 28 * math.sin(a)), (0 - 28 * math.cos(a), -370 - 28 * math.sin(a))], IRON_D, 3) for a in (0, math.pi / 3, 2 * math.pi / 3)])
    b.m(circle(0, -370, 7, fill=IRON_D, stroke=INK, sw=3))
    b.d(line([(28, -370), (28, -172)], '#c9b27a', 2.5))
    b.cut = 0.55

def forge(b):
    b.sh(ground_shadow(-220, 220, h=14))
    # stone hearth block with chimney (right)
    b.md(chimney(120, -110, 60, 220, col=STONE_M))
    b.md(stone_base(40, 200, -110, col=STONE_M, seed=3))
    b.m(path('M70 -8 L70 -70 Q120 -100 170 -70 L170 -8Z', fill='#2a1c1c', stroke=INK, sw=4))
    b.gl(path('M78 -10 L78 -62 Q120 -88 162 -62 L162 -10Z', fill=FIRE_R))
    b.gl(path(blob(120, -24, 34, 14, n=8, seed=3), fill=FIRE_O))
    b.gl(path(blob(120, -28, 20, 8, n=7, seed=4), fill=FIRE_Y))
    b.gl(flame(120, -30, 46, 44, seed=5))
    # open shed: posts + roof
    for x, top in ((-200, -230), (-60, -212)):
        b.m(rect(x - 9, top, 18, -top, fill=WOOD_M, stroke=INK, sw=4))
        b.d(line([(x - 3, -180), (x - 3, -10)], WOOD_L, 2.5))
    b.m(line([(-200, -160), (-140, -222)], INK, 11)); b.m(line([(-200, -160), (-140, -222)], WOOD_M, 6))
    b.md(shed_roof(-220, 90, -196, -240, '#6b5a4e', high_left=True))
    
    # tools on a rack
    b.m(rect(-180, -150, 100, 8, fill=WOOD_D, stroke=INK, sw=3))
    b.m([line([(-166, -146), (-166, -100)], INK, 5), rect(-176, -104, 20, 10, fill=IRON_M, stroke=INK, sw=2.5),
         line([(-134, -146), (-140, -96)], INK, 4), line([(-126, -146), (-120, -96)], INK, 4),
         line([(-100, -146), (-100, -110)], INK, 5), path('M-112 -112 L-88 -112 L-92 -98 L-108 -98Z', fill=IRON_L, stroke=INK, sw=2.5)])
    # anvil on stump
    b.m(path('M-40 0 L-36 -40 L24 -40 L28 0Z', fill=WOOD_M, stroke=INK, sw=4))
    b.d([ellipse(-6, -40, 30, 5, fill=WOOD_L), line([(-24, -30), (-26, -6)], WOOD_D, 2.5)])
    b.m(path('M-58 -72 L40 -72 Q36 -62 20 -60 L10 -52 L14 -40 L-34 -40 L-28 -52 L-40 -60 Q-56 -62 -58 -72Z', fill=IRON_D, stroke=INK, sw=4))
    b.d(line([(-52, -69), (36, -69)], IRON_L, 3))
    # bellows
    b.m(path('M176 -40 L222 -62 L222 -18Z', fill=LEATHER_M, stroke=INK, sw=3.5))
    b.m(rect(170, -48, 12, 16, fill=WOOD_D, stroke=INK, sw=3))
    b.m(barrel(-110, 0, 36, 44, col=WOOD_M))
    b.d(ellipse(-110, -44, 15, 4, fill='#4f7e96'))
    b.cut = 0.5

def steelworks(b):
    b.sh(ground_shadow(-270, 270, h=16))
    # lean-to with bellows, left
    b.md(plank_wall(-260, -110, -130, 0, WOOD_M, step=20))
    b.md(shed_roof(-262, -100, -130, -176, '#6a5648', high_left=False))
    b.d(eave_shadow(-258, -112, -130))
    b.m(path('M-240 -60 L-150 -92 L-150 -28Z', fill=LEATHER_M, stroke=INK, sw=4))
    b.d([line([(-220, -64), (-220, -44)], LEATHER_D, 3), line([(-196, -72), (-196, -38)], LEATHER_D, 3), line([(-172, -80), (-172, -34)], LEATHER_D, 3)])
    b.m(rect(-250, -70, 14, 22, fill=WOOD_D, stroke=INK, sw=3))
    b.m(rect(-150, -66, 60, 12, fill=IRON_D, stroke=INK, sw=3))
    # furnace tower (tapered stone) with iron bands
    tw = [(-110, 0), (-84, -360), (84, -360), (110, 0)]
    b.m(poly(tw, fill='#a8947e', stroke=INK, sw=4))
    b.d(poly([(30, -360), (84, -360), (110, 0), (40, 0)], fill=shade('#a8947e', 0.22), op=0.6))
    rr_ = random.Random(2)
    for i in range(1, 18):
        y = -i * 20
        t = -y / 360
        hw = 110 - 26 * t
        b.d(line([(-hw + 3, y), (hw - 3, y)], shade('#a8947e', 0.3), 2))
        for k in range(3):
            x = -hw + (2 * hw) * (k + 0.5 * (i % 2) + 0.25) / 3
            b.d(line([(x, y), (x, y + 20)], shade('#a8947e', 0.3), 2))
    for y in (-90, -230):
        t = -y / 360
        hw = 110 - 26 * t
        b.m(rect(-hw - 6, y - 9, 2 * hw + 12, 18, fill=IRON_D, stroke=INK, sw=3.5))
        b.d([circle(x, y, 3, fill=IRON_L) for x in (-hw + 12, -hw / 3, hw / 3, hw - 12)])
    # stack top
    b.m(rect(-62, -440, 124, 84, fill=STONE_D, stroke=INK, sw=4))
    b.m(rect(-72, -452, 144, 18, fill=STONE_M, stroke=INK, sw=4))
    b.gl(rect(-54, -452, 108, 6, fill=FIRE_O))
    # furnace mouth
    b.m(path('M-50 0 L-50 -76 Q0 -116 50 -76 L50 0Z', fill='#2a1c1c', stroke=INK, sw=4))
    b.gl(path('M-42 -4 L-42 -70 Q0 -104 42 -70 L42 -4Z', fill=FIRE_R))
    b.gl(path('M-34 -6 L-34 -60 Q0 -86 34 -60 L34 -6Z', fill=FIRE_O))
    b.gl(flame(0, -8, 56, 66, seed=11))
    # molten runnel and ingots
    b.m(path('M50 -24 L150 -14 L150 -4 L50 -10Z', fill=STONE_D, stroke=INK, sw=3))
    b.gl(path('M54 -20 L146 -12 L146 -8 L54 -13Z', fill=FIRE_Y))
    for i, (x, y) in enumerate(((170, 0), (214, 0), (192, -18), (236, 0), (214, -18))):
        b.m(path('M%s %s L%s %s L%s %s L%s %sZ' % (f(x - 20), f(y), f(x - 16), f(y - 16), f(x + 16), f(y - 16), f(x + 20), f(y)), fill=STEEL_M, stroke=INK, sw=3))
        b.d(line([(x - 12, y - 12), (x + 10, y - 12)], STEEL_L, 2.5))
    b.m(sack(140, 0, 32, 34, col='#4a4448'))
    b.cut = 0.5

def shipyard(b):
    b.sh(ground_shadow(-350, 350, h=14, op=0.16))
    # boathouse (left)
    hx0, hx1 = -340, -140
    b.md(plank_wall(hx0, hx1, -170, 0, '#8d7a62', step=22))
    b.d(eave_shadow(hx0, hx1, -170))
    b.md(gable_roof(-240, 200, -170, 90, '#5e6f78', kind='shingle', over=16))
    b.m(path('M-300 0 L-300 -120 L-180 -120 L-180 0Z', fill='#2d2326', stroke=INK, sw=4))
    b.d([line([(-300, -120), (-240, -140), (-180, -120)], WOOD_D, 6)])
    b.m(path('M-290 -20 Q-240 -4 -190 -20 L-196 -40 L-284 -40Z', fill=WOOD_L, stroke=INK, sw=3))  # small boat inside
    # coiled rope & anchor on the wall
    b.m(circle(-166, -130, 14, fill=None, stroke=INK, sw=9)); b.m(circle(-166, -130, 14, fill=None, stroke='#c9b27a', sw=5))
    # slipway with a ship's ribs
    b.m(poly([(-120, 0), (330, 0), (330, -16), (-120, -8)], fill=WOOD_D, stroke=INK, sw=4))
    b.d([line([(-110 + k * 40, -2), (-110 + k * 40, -10)], INK, 3) for k in range(11)])
    def keel_y(x):
        return -24 - 60 * max(0, (x - 200) / 100) ** 2
    def gun_y(x):
        return -130 - 50 * max(0, (x - 160) / 140) ** 2 - 14 * max(0, (-20 - x) / 40)
    xs_ = list(range(-40, 301, 10))
    # planked lower strakes
    low = [(x, keel_y(x)) for x in xs_] + [(x, keel_y(x) - 46 - 10 * max(0, (x - 200) / 100)) for x in reversed(xs_)]
    b.m(poly(low, fill=WOOD_M, stroke=INK, sw=4))
    b.d(line([(x, keel_y(x) - 23 - 5 * max(0, (x - 200) / 100)) for x in xs_], WOOD_D, 3))
    # ribs up to the gunwale
    for x in range(-30, 290, 34):
        x2 = x + 6
        d = 'M%s %s Q%s %s %s %s' % (f(x), f(keel_y(x) - 40), f(x - 8), f((keel_y(x) + gun_y(x2)) / 2), f(x2), f(gun_y(x2)))
        b.m(path(d, stroke=INK, sw=11)); b.m(path(d, stroke=WOOD_L, sw=6))
    gl_ = smooth([(x, gun_y(x)) for x in range(-40, 311, 50)], closed=False)
    b.m(path(gl_, stroke=INK, sw=10)); b.m(path(gl_, stroke=WOOD_M, sw=5))
    stem = 'M290 %s Q322 -120 306 -214' % f(keel_y(290))
    b.m(path(stem, stroke=INK, sw=16)); b.m(path(stem, stroke=WOOD_D, sw=10))
    b.m(path('M-40 -20 L-52 -160', stroke=INK, sw=14)); b.m(path('M-40 -20 L-52 -160', stroke=WOOD_D, sw=8))
    for x in (0, 150, 250):
        b.m(line([(x, -6), (x - 10, keel_y(x) + 4)], INK, 11)); b.m(line([(x, -6), (x - 10, keel_y(x) + 4)], FRESH_D, 6))
    # crane
    b.m(rect(330, -300, 22, 300, fill=WOOD_M, stroke=INK, sw=4))
    b.m(line([(340, -290), (170, -250)], INK, 14)); b.m(line([(340, -290), (170, -250)], WOOD_L, 8))
    b.m(line([(340, -200), (190, -254)], INK, 8)); b.m(line([(340, -200), (190, -254)], WOOD_M, 4))
    b.d(line([(180, -252), (180, -190)], '#c9b27a', 2.5))
    b.m(path('M170 -190 L190 -190 L186 -172 Q180 -162 174 -172Z', fill=IRON_M, stroke=INK, sw=3))
    b.m(crate(180, -130, 34))

def workshop(b):
    b.sh(ground_shadow(-220, 220, h=14))
    hx0, hx1 = -190, 120
    b.md(timber_frame(hx0, hx1, -160, 0, fill='#e8d6b0', beam=WOOD_D))
    b.d(eave_shadow(hx0, hx1, -160))
    b.md(gable_roof(-35, 310, -160, 110, '#9c5a3c', kind='shingle', over=20))
    b.mdg(window(-35, -206, 30, 24, shutters=False))
    # big open door showing a workbench
    b.m(rect(-150, -120, 110, 120, fill='#33252a', stroke=INK, sw=4))
    b.m(rect(-140, -56, 90, 10, fill=WOOD_L, stroke=INK, sw=3))
    b.m([rect(-136, -46, 8, 46, fill=WOOD_D, stroke=INK, sw=2), rect(-62, -46, 8, 46, fill=WOOD_D, stroke=INK, sw=2)])
    b.d([line([(-120, -112), (-120, -70)], IRON_M, 3), line([(-100, -112), (-96, -74)], IRON_M, 3), rect(-86, -100, 24, 8, fill=IRON_D)])
    b.mdg(window(60, -90, 34, 30))
    # cartwheel leaning on the wall
    b.m(circle(150, -52, 48, fill=None, stroke=INK, sw=12)); b.m(circle(150, -52, 48, fill=None, stroke=WOOD_M, sw=7))
    b.d([line([(150 + 46 * math.cos(a), -52 + 46 * math.sin(a)), (150 - 46 * math.cos(a), -52 - 46 * math.sin(a))], WOOD_D, 4) for a in [k * math.pi / 4 for k in range(4)]])
    b.m(circle(150, -52, 10, fill=WOOD_D, stroke=INK, sw=3))
    # saw-horse with a log
    b.m([line([(-214, 0), (-190, -48)], INK, 9), line([(-166, 0), (-190, -48)], INK, 9), line([(-214, 0), (-190, -48)], WOOD_M, 5), line([(-166, 0), (-190, -48)], WOOD_M, 5)])
    b.m(long_logs(-230, -110, -40, n=1, r_=11))
    b.m(path('M-156 -62 L-124 -62 L-120 -44 L-160 -44Z', fill=IRON_L, stroke=INK, sw=2.5))
    # plank stack
    for k in range(4):
        b.m(rect(90 - k * 4, -10 - k * 10, 120, 10, fill=[FRESH_L, WOOD_L, FRESH_D, WOOD_L][k], stroke=INK, sw=2.5))
    b.cut = 0.5

def cauldron(b):
    b.sh(ground_shadow(-185, 185, h=14))
    # little shelf hut (back right)
    b.md(plank_wall(40, 170, -150, 0, '#7c6a8a', step=20))
    b.md(shed_roof(36, 176, -150, -190, '#4a5a4a', high_left=False))
    b.d(eave_shadow(40, 170, -150))
    for y in (-110, -64):
        b.m(rect(54, y, 104, 8, fill=WOOD_L, stroke=INK, sw=3))
        for i, c in enumerate(['#5fd1a3', '#e86c8a', '#f5c842', '#8a7cf0']):
            x = 66 + i * 24
            b.m(path('M%s %s L%s %s L%s %s L%s %sZ' % (f(x - 7), f(y), f(x - 7), f(y - 18), f(x - 3), f(y - 26), f(x + 3), f(y - 26)) + ' L%s %s L%s %sZ' % (f(x + 7), f(y - 18), f(x + 7), f(y)), fill=c, stroke=INK, sw=2.5))
            b.gl(rect(x - 4, y - 14, 8, 10, fill=tint(c, 0.3), op=0.8))
    # herbs hanging from the eave
    for x in (60, 90, 120, 150):
        b.d([line([(x, -150), (x, -132)], INK, 2), path(blob(x, -124, 7, 12, n=6, seed=int(x)), fill='#6f9a45', stroke=INK, sw=2)])
    # tripod
    b.m([line([(-120, 0), (-30, -210)], INK, 12), line([(60, 0), (-30, -210)], INK, 12), line([(-120, 0), (-30, -210)], WOOD_M, 7), line([(60, 0), (-30, -210)], WOOD_M, 7)])
    b.m(line([(-30, -210), (-30, -140)], INK, 3.5))
    # fire under the cauldron
    b.m(rocks_row(-100, 40, 0, col=STONE_D, size=20, seed=3))
    b.gl(flame(-30, -8, 90, 60, seed=6))
    # cauldron
    b.m(path('M-110 -130 L50 -130 Q60 -70 20 -38 L-80 -38 Q-120 -70 -110 -130Z', fill='#3c3a44', stroke=INK, sw=5))
    b.m(rect(-120, -142, 180, 16, fill='#4f4c58', stroke=INK, sw=4, rx=8))
    b.d([path('M-100 -112 Q-104 -80 -80 -56', stroke='#6b6878', sw=4), line([(-78, -38), (-86, -24)], INK, 6), line([(20, -38), (28, -24)], INK, 6)])
    b.m(path('M-110 -136 Q-30 -190 50 -136', stroke=INK, sw=3.5))
    # glowing brew, bubbles, rising motes
    b.gl(ellipse(-30, -140, 84, 8, fill='#8df07a'))
    b.gl(ellipse(-30, -141, 60, 5, fill='#e8ffb0'))
    for (x, y, r_) in ((-60, -152, 9), (-18, -158, 12), (16, -150, 7), (-40, -176, 6), (0, -190, 4.5), (-28, -212, 3.5)):
        b.gl(circle(x, y, r_, fill='#b5ff8f', op=0.9))
        b.gl(circle(x - r_ * 0.3, y - r_ * 0.3, r_ * 0.35, fill='#f4ffe0'))
    # sun-stone on a stand
    b.m(rect(130, -36, 30, 36, fill=STONE_M, stroke=INK, sw=3))
    b.m(poly([(145, -82), (162, -56), (145, -38), (128, -56)], fill=GOLD_M, stroke=INK, sw=3))
    b.gl(poly([(145, -76), (156, -57), (145, -44), (134, -57)], fill=GOLD_L))
    b.cut = 0.5

def solarforge(b):
    b.sh(ground_shadow(-260, 260, h=16))
    # stepped platform
    b.md(stone_base(-250, 250, -36, col='#c8b38e', seed=2))
    b.md(stone_base(-210, 210, -70, col='#d6c29c', h=34, seed=3))
    # mirror frame on the left: stone pylon and a big golden disc
    b.m(poly([(-200, -70), (-180, -290), (-120, -290), (-100, -70)], fill='#c8b38e', stroke=INK, sw=4))
    b.d([line([(-190, -120 - k * 40), (-110, -120 - k * 40)], shade('#c8b38e', 0.25), 2.5) for k in range(5)])
    b.m(path('M-262 -360 L-262 -300 Q-150 -236 -38 -300 L-38 -360', stroke=INK, sw=20)); b.m(path('M-262 -360 L-262 -300 Q-150 -236 -38 -300 L-38 -360', stroke=WOOD_D, sw=12))
    b.m(circle(-150, -360, 96, fill=GOLD_D, stroke=INK, sw=5))
    b.m(circle(-150, -360, 80, fill=GOLD_M, stroke=INK, sw=3))
    for k in range(12):
        a = k * math.pi / 6
        b.m(poly([(-150 + 98 * math.cos(a - 0.1), -360 + 98 * math.sin(a - 0.1)), (-150 + 124 * math.cos(a), -360 + 124 * math.sin(a)), (-150 + 98 * math.cos(a + 0.1), -360 + 98 * math.sin(a + 0.1))], fill=GOLD_M, stroke=INK, sw=3))
    b.gl(circle(-150, -360, 74, fill=GOLD_L))
    b.gl(circle(-150, -360, 52, fill='#fff3c2'))
    b.gl(circle(-165, -375, 18, fill='#ffffff', op=0.8))
    # focused beam from the disc to the crucible
    b.gl(poly([(-110, -320), (-100, -400), (120, -150), (100, -140)], fill='#fff0a8', op=0.55))
    b.gl(poly([(-100, -340), (-96, -380), (112, -148), (104, -144)], fill='#ffffff', op=0.7))
    # crucible anvil on the right with runes
    b.m(rect(60, -150, 110, 80, fill='#a58d6d', stroke=INK, sw=4))
    b.m(path('M40 -150 L190 -150 L176 -178 L54 -178Z', fill=IRON_D, stroke=INK, sw=4))
    b.gl(ellipse(115, -172, 50, 7, fill=FIRE_Y))
    b.gl(ellipse(115, -173, 30, 4, fill=FIRE_CORE))
    for k, x in enumerate((80, 112, 144)):
        b.m(circle(x, -110, 12, fill='#8a7354'))
        b.gl([line([(x - 6, -116), (x, -104), (x + 6, -116)], GOLD_L, 3), circle(x, -120, 2.5, fill=GOLD_L)])
    # sun-stone crystals
    for x, h in ((200, 60), (222, 44), (180, 40)):
        b.m(poly([(x - 12, -70), (x - 8, -70 - h * 0.8), (x, -70 - h), (x + 8, -70 - h * 0.8), (x + 12, -70)], fill=GOLD_M, stroke=INK, sw=3))
        b.gl(poly([(x - 5, -74), (x - 3, -70 - h * 0.7), (x + 3, -70 - h * 0.7), (x + 5, -74)], fill=GOLD_L))
    # banners
    for x in (-232, 236):
        b.m(rect(x - 5, -200, 10, 164, fill=WOOD_D, stroke=INK, sw=3))
        b.m(path('M%s -196 L%s -196 L%s -110 L%s -124 L%s -110Z' % (f(x + 5), f(x + 5 + 40 * (1 if x < 0 else -1)), f(x + 5 + 40 * (1 if x < 0 else -1)), f(x + 5 + 20 * (1 if x < 0 else -1)), f(x + 5)), fill='#c2493a', stroke=INK, sw=3))
        b.d(circle(x + 5 + 20 * (1 if x < 0 else -1), -170, 8, fill=GOLD_M))
    b.cut = 0.55

def hut_temple(b):
    b.sh(ground_shadow(-175, 175, h=14))
    col = '#dca877'
    b.m(path('M-140 0 L-140 -130 Q-140 -146 -124 -146 L124 -146 Q140 -146 140 -130 L140 0Z', fill=col, stroke=INK, sw=4))
    b.d(path('M60 -146 L124 -146 Q140 -146 140 -130 L140 0 L70 0Z', fill=shade(col, 0.15), op=0.6))
    b.d([path('M-120 -40 Q-100 -46 -80 -40', stroke=shade(col, 0.2), sw=3), path('M90 -100 Q104 -106 118 -100', stroke=shade(col, 0.2), sw=3)])
    b.d(rect(-140, -30, 280, 8, fill='#3f7fa8'))
    b.d([poly([(-130 + k * 28, -30), (-116 + k * 28, -22), (-102 + k * 28, -30)], fill='#e9d39c') for k in range(10)])
    b.d(eave_shadow(-140, 140, -146, 18))
    # palm-frond roof in layers
    for k, (yy, ww, c) in enumerate(((-150, 330, '#4f8a4c'), (-182, 270, '#5e9c55'), (-212, 190, '#6fae5f'))):
        fr = 'M%s %s' % (f(-ww / 2), f(yy + 14))
        n = 9
        for i in range(n + 1):
            x = -ww / 2 + ww * i / n
            fr += ' L%s %s L%s %s' % (f(x + ww / n * 0.5), f(yy + 26), f(x + ww / n), f(yy + 14))
        fr += ' L%s %s Q0 %s %s %sZ' % (f(ww / 2 - 20), f(yy - 30), f(yy - 70 + k * 8), f(-ww / 2 + 20), f(yy - 30))
        b.m(path(fr, fill=c, stroke=INK, sw=4))
        b.d([line([(x, yy - 20), (x * 1.1, yy + 16)], shade(c, 0.25), 2.5) for x in range(int(-ww / 2 + 30), int(ww / 2 - 20), 34)])
    b.m(line([(0, -268), (0, -240)], INK, 5))
    b.m(circle(0, -272, 9, fill=GOLD_M, stroke=INK, sw=3))
    # door with a blue frame, round window
    b.m(path('M-40 0 L-40 -92 Q0 -124 40 -92 L40 0Z', fill='#3f7fa8', stroke=INK, sw=4))
    b.md(door(0, 0, 60, 104, col='#7a4a32'))
    b.mdg(window(-92, -88, 28, 28, frame='#3f7fa8', round_=True))
    b.mdg(window(92, -88, 28, 28, frame='#3f7fa8', round_=True))
    # pots
    b.m(path('M110 0 Q92 -20 104 -40 L104 -50 L128 -50 L128 -40 Q140 -20 122 0Z', fill='#c06a3c', stroke=INK, sw=3.5))
    b.d(line([(100, -26), (132, -26)], '#e9d39c', 3))
    b.m(path('M-130 0 Q-148 -14 -138 -28 L-120 -28 Q-110 -14 -128 0Z', fill='#a8553a', stroke=INK, sw=3))

def bridge(b):
    b.cut_mode = 'left'
    L = 360
    # trestles down into the gap
    for x in (-200, 0, 200):
        for dx in (-34, 34):
            b.m(line([(x + dx * 0.3, 8), (x + dx, 170)], INK, 16)); b.m(line([(x + dx * 0.3, 8), (x + dx, 170)], WOOD_D, 10))
        b.m(line([(x - 30, 120), (x + 30, 120)], INK, 12)); b.m(line([(x - 30, 120), (x + 30, 120)], WOOD_M, 7))
        b.m(line([(x - 30, 120), (x + 10, 20)], INK, 9)); b.m(line([(x - 30, 120), (x + 10, 20)], WOOD_M, 5))
    # deck
    b.m(rect(-L, -4, 2 * L, 18, fill=WOOD_M, stroke=INK, sw=4))
    b.d([line([(x, -2), (x, 12)], WOOD_D, 2.5) for x in range(-L + 20, L, 22)])
    b.d(line([(-L + 4, 0), (L - 4, 0)], WOOD_L, 3))
    # posts and rope rails
    posts = [-L + 12, -180, 0, 180, L - 12]
    for x in posts:
        h = 110 if x in (-L + 12, L - 12) else 80
        b.m(rect(x - 9, -h, 18, h, fill=WOOD_M, stroke=INK, sw=4))
        b.m(rect(x - 11, -h - 8, 22, 10, fill=WOOD_L, stroke=INK, sw=3))
    for a, c in zip(posts, posts[1:]):
        ha = 100 if a in (-L + 12,) else 72
        hc = 100 if c in (L - 12,) else 72
        b.m(rope((a, -ha), (c, -hc), sag=18, col=INK, sw=6)); b.m(rope((a, -ha), (c, -hc), sag=18, col='#d3bb84', sw=3))
        b.m(rope((a, -40), (c, -40), sag=10, col=INK, sw=5)); b.m(rope((a, -40), (c, -40), sag=10, col='#d3bb84', sw=2.5))
        for t in (0.25, 0.5, 0.75):
            x = a + (c - a) * t
            yt = -(ha + (hc - ha) * t) + 18 * 4 * t * (1 - t)
            b.d(line([(x, yt), (x, -2)], '#c9b27a', 2))
    # lanterns on the end posts
    gl = []
    b.m(lantern(-L + 12 + 20, -104, gl)); b.m(line([(-L + 12, -98), (-L + 32, -104)], INK, 3)); b.gl(gl)

def hut_woods(b):
    b.sh(ground_shadow(-175, 175, h=14))
    b.md(stone_base(-150, 150, -22, col=STONE_M, seed=5))
    b.md(log_wall(-140, 140, -160, -22, col='#9a6a42', d=20))
    b.d(eave_shadow(-140, 140, -160))
    b.md(chimney(96, -200, 38, 110, col=STONE_M))
    b.md(gable_roof(0, 280, -160, 112, '#6c5a48', kind='shingle', over=24))
    # moss patches on the roof
    b.d([path(blob(x, y, 22, 8, n=7, seed=int(x)), fill='#7e9a4a', op=0.9) for x, y in ((-90, -176), (40, -222), (110, -168))])
    b.md(door(-50, -22, 48, 100, col=WOOD_D))
    b.mdg(window(56, -92, 34, 30))
    b.mdg(window(0, -214, 22, 22, round_=True))
    # firewood stack and axe in a stump
    b.m(log_pile(-122, 0, n=2, r_=12))
    b.m(path('M130 0 L132 -30 L176 -30 L178 0Z', fill=WOOD_M, stroke=INK, sw=3.5))
    b.d(ellipse(154, -30, 22, 4, fill=WOOD_L))
    b.m(line([(158, -34), (176, -86)], INK, 8)); b.m(line([(158, -34), (176, -86)], WOOD_L, 4.5))
    b.m(path('M150 -38 Q150 -58 168 -56 L164 -34Z', fill=IRON_L, stroke=INK, sw=2.5))
    b.d(grass_tufts(-175, 175, 0, seed=4, n=6))

def hut_river(b):
    b.sh(ground_shadow(-175, 175, h=14))
    # stilts
    for x in (-120, -40, 40, 120):
        b.m(rect(x - 8, -60, 16, 60, fill=WOOD_D, stroke=INK, sw=3.5))
    b.m(line([(-120, -10), (-40, -54)], INK, 8)); b.m(line([(-120, -10), (-40, -54)], WOOD_M, 4))
    b.m(line([(120, -10), (40, -54)], INK, 8)); b.m(line([(120, -10), (40, -54)], WOOD_M, 4))
    b.m(rect(-150, -72, 300, 16, fill=WOOD_M, stroke=INK, sw=4))
    # reed walls
    col = '#b8a06a'
    b.m(rect(-130, -200, 260, 130, fill=col, stroke=INK, sw=4))
    b.d([line([(x, -198), (x, -74)], shade(col, 0.2), 2.5) for x in range(-120, 130, 12)])
    b.d([rect(-130, -150, 260, 7, fill=shade(col, 0.3)), rect(-130, -110, 260, 7, fill=shade(col, 0.3))])
    b.d(eave_shadow(-130, 130, -200))
    b.md(gable_roof(0, 260, -200, 100, '#c7ad62', kind='thatch', over=26, seed=8))
    b.md(door(-60, -72, 46, 96, col='#7d5a3a'))
    b.mdg(window(50, -140, 32, 28, frame=WOOD_D))
    # ladder to the door
    b.m(ladder(-60, 0, 66, lean=0, w=30, col=WOOD_M))
    # fishing net and a paddle
    b.m(path('M92 -196 Q120 -150 132 -90 L100 -100 Q92 -150 92 -196Z', fill='#8fa08a', stroke=INK, sw=3, op=1))
    b.d([line([(96 + k * 8, -190 + k * 14), (100 + k * 6, -100)], INK_SOFT, 1.5) for k in range(4)])
    b.m(line([(150, 0), (168, -120)], INK, 8)); b.m(line([(150, 0), (168, -120)], WOOD_L, 4))
    b.m(path('M146 -2 Q140 20 150 32 Q164 24 160 0Z', fill=WOOD_L, stroke=INK, sw=3, extra='transform="rotate(8 150 0) translate(0 -36)"'))
    # reeds at the foot
    for x in (-170, -160, 160, 172):
        b.m(path('M%s 0 Q%s -40 %s -80' % (f(x), f(x - 4), f(x + 3)), stroke='#6d8a3a', sw=4))
        b.m(ellipse(x + 3, -84, 4, 12, fill='#7a4e2e', stroke=INK, sw=2))

def shelter(b):
    b.sh(ground_shadow(-205, 205, h=14))
    # lean-to of poles covered by stitched hides
    b.m(poly([(-190, 0), (-30, -210), (30, -210), (190, 0)], fill='#3a2a28', stroke=INK, sw=4))
    hide = '#c79a66'
    b.m(path('M-190 0 L-30 -210 L-4 -210 L-96 0Z', fill=hide, stroke=INK, sw=4))
    b.m(path('M190 0 L30 -210 L4 -210 L96 0Z', fill=shade(hide, 0.15), stroke=INK, sw=4))
    b.m(path('M-96 0 L-4 -210 L4 -210 L96 0 L44 0 Q0 -80 -44 0Z', fill=tint(hide, 0.08), stroke=INK, sw=4))
    b.d([line([(-150, -52), (-116, -52)], shade(hide, 0.3), 2.5), line([(-110, -104), (-80, -104)], shade(hide, 0.3), 2.5),
         line([(120, -70), (150, -40)], shade(hide, 0.3), 2.5)])
    for (x0, y0, x1, y1) in ((-60, -140, -40, -132), (50, -110, 66, -104), (-26, -60, -10, -66)):
        b.d([line([(x0, y0), (x1, y1)], '#efe0bf', 2), line([(x0 + 4, y0 - 4), (x1 - 4, y1 + 4)], '#efe0bf', 2)])
    # crossed poles at the apex
    b.m([line([(-40, -190), (40, -250)], INK, 11), line([(40, -190), (-40, -250)], INK, 11),
         line([(-40, -190), (40, -250)], WOOD_M, 6), line([(40, -190), (-40, -250)], WOOD_M, 6)])
    b.m(path('M-10 -214 L10 -214 L6 -196 L-6 -196Z', fill='#c9b27a', stroke=INK, sw=2.5))
    # bedroll in the opening
    b.m(rect(-34, -18, 68, 18, fill=CLOTH_RED, stroke=INK, sw=3, rx=9))
    b.d(line([(-10, -18), (-10, 0)], shade(CLOTH_RED, 0.3), 3))
    gl = []
    b.m(lantern(0, -150, gl)); b.gl(gl)
    # bundle of sticks and a pot
    b.m([line([(150 + k * 6, 0), (130 + k * 9, -70)], INK, 7) for k in range(4)])
    b.m([line([(150 + k * 6, 0), (130 + k * 9, -70)], WOOD_L, 3.5) for k in range(4)])
    b.m(line([(132, -30), (176, -34)], '#c9b27a', 4))
    b.m(path('M-170 0 Q-184 -26 -166 -40 L-130 -40 Q-112 -26 -126 0Z', fill='#4a4448', stroke=INK, sw=3.5))
    b.d(grass_tufts(-205, 205, 0, seed=5, n=7))

def temple(b):
    b.sh(ground_shadow(-360, 360, h=16))
    st, stl, std = '#d8c7a4', '#eadbb8', '#b3a07c'
    # stepped base
    b.md(stone_base(-350, 350, -34, col=std, seed=4))
    b.md(stone_base(-310, 310, -70, col=st, h=36, seed=5))
    b.md(stone_base(-270, 270, -104, col=stl, h=34, seed=6))
    # cella wall behind the columns
    b.m(rect(-230, -380, 460, 276, fill='#c9b38c', stroke=INK, sw=4))
    b.d(rect(-230, -380, 460, 40, fill='#1a1020', op=0.2))
    # doorway
    b.m(path('M-60 -104 L-60 -260 Q0 -300 60 -260 L60 -104Z', fill='#2b2024', stroke=INK, sw=4))
    b.gl(path('M-44 -108 L-44 -250 Q0 -280 44 -250 L44 -108Z', fill='#ffcf6e', op=0.5))
    # columns
    for x in (-250, -150, 150, 250):
        b.m(rect(x - 24, -360, 48, 256, fill=stl, stroke=INK, sw=4))
        b.d([line([(x - 10, -350), (x - 10, -110)], std, 3), line([(x + 8, -350), (x + 8, -110)], std, 3), rect(x + 10, -360, 14, 256, fill=shade(stl, 0.15), op=0.6)])
        b.m(rect(x - 32, -374, 64, 18, fill=st, stroke=INK, sw=4))
        b.m(rect(x - 30, -118, 60, 14, fill=st, stroke=INK, sw=4))
    # entablature with a frieze and a pediment with the sun
    b.m(rect(-300, -410, 600, 40, fill=st, stroke=INK, sw=4))
    b.d([rect(-290 + k * 40, -402, 20, 24, fill=std) for k in range(15)])
    b.m(poly([(-320, -410), (0, -530), (320, -410)], fill=stl, stroke=INK, sw=4))
    b.d(poly([(0, -530), (320, -410), (0, -410)], fill=shade(stl, 0.12), op=0.6))
    b.m(circle(0, -456, 34, fill=GOLD_D, stroke=INK, sw=4))
    b.gl(circle(0, -456, 26, fill=GOLD_L))
    b.gl(circle(0, -456, 14, fill='#fff6d0'))
    for k in range(8):
        a = k * math.pi / 4
        b.m(line([(40 * math.cos(a), -456 + 40 * math.sin(a)), (52 * math.cos(a), -456 + 52 * math.sin(a))], GOLD_M, 6))
    # gold trim and banners
    b.d(rect(-300, -376, 600, 6, fill=GOLD_M))
    for x in (-200, 200):
        b.m(path('M%s -350 L%s -350 L%s -220 L%s -236 L%s -220Z' % (f(x - 20), f(x + 20), f(x + 20), f(x), f(x - 20)), fill='#b8433a', stroke=INK, sw=3))
        b.d(circle(x, -316, 10, fill=GOLD_M))
    # braziers on the steps
    for x in (-330, 330):
        b.m(path('M%s -34 L%s -34 L%s -66 L%s -80 L%s -80 L%s -66Z' % (f(x - 10), f(x + 10), f(x + 6), f(x + 20), f(x - 20), f(x - 6)), fill=IRON_D, stroke=INK, sw=3))
        b.gl(flame(x, -80, 36, 56, seed=int(x) + 400))
    b.cut = 0.5

BUILDINGS = [
    ('Hearthglow', hearthglow), ('Farm', farm), ('Pasture', pasture), ('Tannery', tannery),
    ('IronMine', ironmine), ('Forge', forge), ('CoalMine', coalmine), ('Steelworks', steelworks),
    ('Shipyard', shipyard), ('Workshop', workshop), ('AlchemistsCauldron', cauldron), ('SolarForge', solarforge),
    ('HutByTheTemple', hut_temple), ('WoodenBridge', bridge), ('HutByTheWoods', hut_woods),
    ('HutByTheRiver', hut_river), ('Shelter', shelter), ('RestoreTemple', temple),
]

AREA_OF = {'HutByTheTemple': 'Temple', 'RestoreTemple': 'Temple', 'SolarForge': 'Temple', 'HutByTheRiver': 'River',
           'Shipyard': 'River', 'IronMine': 'Cave', 'CoalMine': 'Cave', 'Steelworks': 'Cave', 'WoodenBridge': 'Shelter'}

def make():
    docs, groups = [], []
    for name, fn in BUILDINGS:
        b = B()
        fn(b)
        built = b.built()
        bb = measure(built, hint=900)
        x0, y0, x1, y1 = bb
        x0, x1 = max(x0, -900), min(x1, 900)
        gl = b.glow()
        unb = ghost(b) + stakes(x0, x1)
        if b.cut_mode == 'up':
            cut = y0 + (0 - y0) * b.cut
            clip = '<clipPath id="rise"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (f(x0 - 60), f(cut), f(x1 - x0 + 120), f(400))
        else:
            cut = y0 + (0 - y0) * 0.3
            clip = '<clipPath id="rise"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (f(x0 - 60), f(y0 - 60), f((x1 - x0) * 0.55 + 60), f(y1 - y0 + 400))
        con = ghost(b, 0.12, 0.4) + ['<g clip-path="url(#rise)">' + ''.join(built) + '</g>'] + scaffold(x0, x1, y0, cut, b.cut_mode)
        meta = {'area': AREA_OF.get(name, 'Shelter'), 'building': name}
        dB = Doc('buildings/%s_built.svg' % name, built, meta=dict(meta, look='built'), hint=900)
        dU = Doc('buildings/%s_unbuilt.svg' % name, unb, meta=dict(meta, look='unbuilt'), hint=900)
        dC = Doc('buildings/%s_construction.svg' % name, con, meta=dict(meta, look='construction'), hint=900)
        dC.defs = [clip]
        grp = [dB, dU, dC]
        if name == 'WoodenBridge':
            for d_ in grp: d_.kind = 'standing_deep'
        if gl:
            part = 'flame' if name == 'Hearthglow' else 'glow'
            dG = Doc('buildings/%s_built_%s.svg' % (name, part), gl, kind=dB.kind, meta=dict(meta, look='emissive', emissiveOf='buildings/%s_built.svg' % name), hint=900)
            dB.meta['emissive'] = dG.rel
            grp.append(dG)
        docs += grp
        groups.append(grp)
    return docs, groups
