"""Trees (choppable), stumps, rocks, bushes, remains, the ravine, the old bridge, the path blocker."""
import math, random
from core import *
from kit import grass_tufts, rocks_row, long_logs

SW = 4

def trunk(h, w, col, lean=0):
    return [path('M%s 0 Q%s %s %s %s L%s %s Q%s %s %s 0Z' % (f(-w * 0.75), f(-w * 0.45 + lean * 0.3), f(-h * 0.5), f(-w * 0.4 + lean), f(-h),
                                                          f(w * 0.4 + lean), f(-h), f(w * 0.45 + lean * 0.3), f(-h * 0.5), f(w * 0.75)), fill=col, stroke=INK, sw=SW)]

def oak():
    o = trunk(200, 34, '#7a5236')
    o += [path('M-4 -120 Q-40 -150 -70 -160', stroke=INK, sw=14), path('M-4 -120 Q-40 -150 -70 -160', stroke='#7a5236', sw=8),
          line([(-6, -30), (-2, -170)], '#5c3a24', 3)]
    cols = ['#5e8f4a', '#4f7e40', '#6fa356']
    crown = []
    for i, (x, y, r_) in enumerate(((-60, -230, 62), (50, -240, 64), (0, -290, 72), (-90, -180, 46), (86, -190, 48), (-30, -190, 56), (30, -200, 56))):
        crown.append(circle(x, y, r_, fill=cols[i % 2], stroke=INK, sw=SW))
    crown += [circle(x - 14, y - 16, r_ * 0.45, fill=cols[2]) for (x, y, r_) in ((-60, -230, 62), (0, -290, 72), (50, -240, 64))]
    crown += [circle(x, y, 6, fill='#d2473a', stroke=INK, sw=2) for (x, y) in ((-70, -200), (40, -210), (10, -260), (80, -180))]
    return o, crown

def pine():
    o = trunk(120, 24, '#6a4a34')
    crown = []
    cols = ['#3f6f5a', '#4d8068', '#335e4c']
    for k in range(5):
        y = -70 - k * 62
        w = 110 - k * 20
        crown.append(path('M%s %s Q%s %s 0 %s Q%s %s %s %s Q0 %s %s %sZ' % (f(-w), f(y), f(-w * 0.4), f(y - 40), f(y - 110), f(w * 0.4), f(y - 40), f(w), f(y), f(y - 14), f(-w), f(y)),
                          fill=cols[k % 2], stroke=INK, sw=SW))
        crown.append(path('M%s %s Q%s %s 0 %s' % (f(-w * 0.8), f(y - 6), f(-w * 0.3), f(y - 40), f(y - 100)), stroke=tint(cols[k % 2], 0.2), sw=3))
    return o, crown

def birch():
    o = trunk(240, 22, '#ece6da', lean=6)
    o += [line([(-8 + (k % 2) * 8, -30 - k * 34), (2 + (k % 2) * 8, -32 - k * 34)], INK, 4) for k in range(7)]
    cols = ['#8ab85a', '#79a64c', '#a3cc6e']
    crown = []
    for i, (x, y, rx, ry) in enumerate(((0, -300, 60, 80), (-44, -240, 46, 56), (44, -250, 48, 60), (0, -210, 50, 40))):
        crown.append(ellipse(x + 6, y, rx, ry, fill=cols[i % 2], stroke=INK, sw=SW))
    crown += [ellipse(-8, -320, 22, 34, fill=cols[2]), ellipse(-50, -250, 14, 20, fill=cols[2])]
    return o, crown

def willow():
    o = trunk(180, 36, '#6e5540')
    cols = ['#6a9a6e', '#5a8a60', '#7fb07e']
    crown = [ellipse(0, -230, 120, 70, fill=cols[0], stroke=INK, sw=SW)]
    r = random.Random(3)
    for k in range(13):
        x = -110 + k * 18
        ln = r.uniform(90, 150) * (1 - abs(x) / 200)
        crown.append(path('M%s -210 Q%s %s %s %s L%s %s Q%s %s %s -210Z' % (f(x - 10), f(x - 12), f(-210 + ln * 0.6), f(x - 2), f(-210 + ln), f(x + 4), f(-210 + ln - 4), f(x + 10), f(-210 + ln * 0.5), f(x + 10)),
                          fill=cols[k % 2], stroke=INK, sw=3))
    crown.append(ellipse(-20, -250, 60, 30, fill=cols[2]))
    return o, crown

def stump(col, bark):
    return [path('M-34 0 Q-30 -20 -26 -38 L26 -38 Q30 -20 36 0Z', fill=bark, stroke=INK, sw=SW),
            ellipse(0, -38, 27, 8, fill='#e6c08a', stroke=INK, sw=3.5), ellipse(0, -38, 14, 4, fill=None, stroke='#c39358', sw=2),
            path('M-40 0 Q-44 -8 -32 -10 M40 0 Q44 -8 32 -10', stroke=INK, sw=4),
            path('M-6 -44 l4 -14 l4 14', fill='#e6c08a', stroke=INK, sw=2)]

def rock(i):
    r = random.Random(i)
    s = [40, 70, 110][i]
    col = ['#a69c8c', '#9a948c', '#8f8a84'][i]
    o = [path(blob(0, -s * 0.45, s, s * 0.5, n=9, jitter=0.14, seed=i + 3), fill=col, stroke=INK, sw=SW)]
    o.append(path(blob(-s * 0.25, -s * 0.62, s * 0.45, s * 0.18, n=7, seed=i + 9), fill=tint(col, 0.2)))
    o.append(path('M%s %s l%s %s l%s %s' % (f(s * 0.2), f(-s * 0.5), f(s * 0.2), f(s * 0.2), f(s * 0.1), f(-s * 0.1)), stroke=shade(col, 0.35), sw=3))
    if i == 2:
        o.append(path(blob(-20, -s * 0.9, 40, 10, n=7, seed=5), fill='#7c9a48'))
    return [g(o, transform='translate(0 %s)' % f(s * 0.05))]

def bush(i):
    cols = [('#5e8f4a', '#6fa356'), ('#4f7e40', '#5e8f4a')][i]
    o = []
    for k, (x, y, r_) in enumerate(((-40, -30, 32), (0, -44, 40), (40, -30, 30), (-14, -20, 26), (22, -18, 26))):
        o.append(circle(x, y, r_, fill=cols[k % 2], stroke=INK, sw=SW))
    o += [circle(x, y, 5, fill=['#f4d35e', '#e87a6a'][i], stroke=INK, sw=1.5) for (x, y) in ((-30, -40), (10, -60), (30, -34))]
    o.append(rect(-80, -4, 160, 6, fill=INK, op=0))
    return o

def remains_villager():
    o = [path('M-70 0 Q-60 -34 0 -38 Q60 -34 70 0Z', fill='#7a5a40', stroke=INK, sw=SW),
         path('M-50 -12 Q0 -30 50 -12', stroke='#8a6a4a', sw=3)]
    o += [line([(-10, -30), (-10, -110)], INK, 11), line([(-44, -84), (24, -84)], INK, 11), line([(-10, -30), (-10, -110)], WOOD_M, 6), line([(-44, -84), (24, -84)], WOOD_M, 6)]
    o.append(line([(-16, -90), (-4, -78)], '#c9b27a', 3))
    o.append(path('M20 -40 Q40 -56 62 -44 Q58 -36 20 -34Z', fill=THATCH_M, stroke=INK, sw=3))
    o.append(path('M10 -36 Q44 -44 74 -34', stroke=INK, sw=3))
    o += [circle(-40, -30, 5, fill='#f4d35e', stroke=INK, sw=1.5), circle(-50, -24, 4, fill='#e87a6a', stroke=INK, sw=1.5)]
    return o

def remains_monster():
    bone = '#ece2cc'
    o = []
    for (x, y, a, l) in ((-30, -10, 10, 60), (20, -8, -20, 54), (0, -20, 70, 44)):
        o.append(g([rect(-l / 2, -5, l, 10, fill=bone, stroke=INK, sw=3, rx=5), circle(-l / 2, -5, 7, fill=bone, stroke=INK, sw=3), circle(-l / 2, 5, 7, fill=bone, stroke=INK, sw=3),
                    circle(l / 2, -5, 7, fill=bone, stroke=INK, sw=3), circle(l / 2, 5, 7, fill=bone, stroke=INK, sw=3), rect(-l / 2, -5, l, 10, fill=bone)], transform='translate(%s %s) rotate(%s)' % (f(x), f(y), f(a))))
    o.append(path('M30 -14 Q40 -44 70 -40 Q84 -30 78 -12 L70 0 L40 0Z', fill=bone, stroke=INK, sw=3.5))
    o.append(circle(58, -26, 6, fill=INK))
    o += [path('M42 0 l4 -8 l4 8 M54 0 l4 -8 l4 8', fill=bone, stroke=INK, sw=2)]
    return o

def ravine():
    """The gap between Shelter and Cave that the wooden bridge spans; drawn over the ground strips."""
    W2 = 380
    o = []
    o.append(path('M%s -30 L%s 260 L%s 260 L%s -30Z' % (f(-W2 - 40), f(-W2 - 40), f(W2 + 40), f(W2 + 40)), fill='#2e2630'))
    o.append(path('M-300 260 Q-200 160 0 170 Q200 160 300 260Z', fill='#3a3440'))
    o.append(path('M-200 260 Q-100 220 0 224 Q100 220 200 260Z', fill='#4f86a3'))
    o.append(path('M-150 240 L-60 238 M40 236 L120 240', stroke='#dff2ff', sw=3, op=0.6))
    for side in (-1, 1):
        x = side * W2
        cliff = [(x + side * 60, -34), (x - side * 6, -30), (x - side * 20, 40), (x + side * 4, 90), (x - side * 30, 160), (x - side * 10, 262), (x + side * 80, 262), (x + side * 80, -34)]
        o.append(poly(cliff, fill='#6b5a4a', stroke=INK, sw=SW))
        o.append(poly([(x - side * 6, -30), (x - side * 20, 40), (x + side * 4, 90), (x + side * 20, 40), (x + side * 10, -30)], fill='#8a7460'))
        o.append(poly([(x + side * 60, -34), (x - side * 8, -34), (x - side * 8, -10), (x + side * 60, -8)], fill='#76a047', stroke=INK, sw=3))
        o += [path('M%s %s q%s 20 %s 40' % (f(x - side * 14), f(0), f(-side * 12), f(side * 4)), stroke='#4f7a3a', sw=4)]
    return o

def bridge_broken():
    o = []
    for x in (-360, 360):
        o.append(rect(x - 9, -90, 18, 90, fill=WOOD_D, stroke=INK, sw=SW))
        o.append(path('M%s -82 Q%s -20 %s 30' % (f(x), f(x - 30 if x > 0 else x + 30), f(x - 50 if x > 0 else x + 50)), stroke='#c9b27a', sw=3))
    o.append(g([rect(-60, -6, 120, 14, fill=WOOD_M, stroke=INK, sw=3)], transform='translate(-300 20) rotate(60)'))
    o.append(g([rect(-40, -6, 80, 14, fill=WOOD_M, stroke=INK, sw=3)], transform='translate(320 30) rotate(-70)'))
    return o

def path_blocker():
    o = []
    o += long_logs(-180, 120, 0, n=1, r_=26, col='#7a5236')
    o.append(g(long_logs(-150, 150, 0, n=1, r_=20, col='#6a4a34'), transform='translate(0 -40) rotate(-8)'))
    o += rocks_row(60, 200, 0, col='#9a948c', size=48, seed=3)
    for k, x in enumerate(range(-200, 200, 34)):
        o.append(path('M%s 0 Q%s -90 %s -130' % (f(x), f(x + 30 * (1 if k % 2 else -1)), f(x + 8)), stroke='#3f5a2e', sw=6))
        o.append(path('M%s -70 l-12 -8 M%s -100 l12 -8' % (f(x + 6), f(x + 10)), stroke='#3f5a2e', sw=3))
    o += [path(blob(x, y, 24, 16, n=7, seed=int(x)), fill='#5e8f4a', stroke=INK, sw=3) for (x, y) in ((-150, -110), (-60, -96), (40, -120), (150, -80))]
    return o

def windmill():
    """A whitewashed tower with a thatched cap; the sails are a part of their own, turned at the anchor "hub"."""
    o = [path('M-78 0 L-56 -300 L56 -300 L78 0Z', fill=LINEN_L, stroke=INK, sw=SW),
         path('M20 0 L34 -300 L56 -300 L78 0Z', fill=LINEN_M),
         path('M-78 0 L-56 -300 L56 -300 L78 0Z', fill=None, stroke=INK, sw=SW)]
    for y in (-90, -190):
        o.append(line([(-74 + (-y) * 0.07, y), (74 - (-y) * 0.07, y)], LINEN_D, 3))
    o.append(path('M-24 0 L-24 -62 Q0 -84 24 -62 L24 0Z', fill=WOOD_M, stroke=INK, sw=3.5))
    o.append(line([(0, -72), (0, 0)], WOOD_D, 3))
    o.append(rect(-14, -214, 28, 32, fill='#4a3a3c', stroke=INK, sw=3, rx=3))
    o.append(path('M-74 -296 Q-60 -372 0 -392 Q60 -372 74 -296Z', fill=THATCH_M, stroke=INK, sw=SW))
    o.append(path('M8 -388 Q58 -368 74 -296 L40 -298 Q34 -350 8 -388Z', fill=THATCH_D))
    o.append(path('M-74 -296 Q-60 -372 0 -392 Q60 -372 74 -296Z', fill=None, stroke=INK, sw=SW))
    for x in (-40, 0, 40):
        o.append(line([(x, -300), (x * 0.6, -360)], THATCH_L, 3))
    o.append(circle(0, -330, 14, fill=WOOD_D, stroke=INK, sw=3.5))
    return o

def windmill_sails():
    o = []
    for a in (0, 90, 180, 270):
        blade = [rect(-5, -176, 10, 176, fill=WOOD_M, stroke=INK, sw=3),
                 rect(6, -170, 34, 130, fill=LINEN_L, stroke=INK, sw=3),
                 line([(6, -127), (40, -127)], LINEN_D, 2.5), line([(6, -84), (40, -84)], LINEN_D, 2.5),
                 line([(23, -170), (23, -40)], LINEN_D, 2.5)]
        o.append(g(blade, transform='rotate(%d)' % a))
    o.append(circle(0, 0, 16, fill=WOOD_L, stroke=INK, sw=3.5))
    o.append(circle(0, 0, 6, fill=IRON_M, stroke=INK, sw=2))
    return o

def make():
    docs = []
    TOP = {'Oak': (0, 200), 'Pine': (0, 120), 'Birch': (6, 240), 'Willow': (0, 180)}
    for name, fn in (('Oak', oak), ('Pine', pine), ('Birch', birch), ('Willow', willow)):
        t, c = fn()
        tx, th = TOP[name]
        docs.append(Doc('scenery/Tree_%s.svg' % name, t + c, meta={'tags': ['tree', 'choppable'], 'tree': name}, hint=500))
        docs.append(Doc('scenery/Tree_%s_trunk.svg' % name, t, meta={'tags': ['tree', 'choppable'], 'tree': name, 'note': 'trunk without crown; same pivot as the whole tree',
                                                                   'anchors': {'crown': world_anchor(tx, -th)}}, hint=500))
        docs.append(Doc('scenery/Tree_%s_crown.svg' % name, [g(c, transform='translate(%s %s)' % (f(-tx), f(th)))], kind='part',
                        meta={'tree': name, 'note': 'crown with its pivot at the top of the trunk (trunk anchor crown); sway it about the pivot'}, hint=500))
    barks = {'Oak': '#7a5236', 'Pine': '#6a4a34', 'Birch': '#ece6da', 'Willow': '#6e5540'}
    for n, b in barks.items():
        docs.append(Doc('scenery/Stump_%s.svg' % n, stump('#e6c08a', b), meta={'tags': ['stump'], 'tree': n}))
    for i in range(3):
        docs.append(Doc('scenery/Rock_%d.svg' % (i + 1), rock(i), meta={'tags': ['rock']}))
    for i in range(2):
        docs.append(Doc('scenery/Bush_%d.svg' % (i + 1), bush(i), meta={'tags': ['bush']}))
    docs.append(Doc('scenery/Remains_villager.svg', remains_villager(), meta={'tags': ['remains'], 'note': 'a grave mound where a villager died'}))
    docs.append(Doc('scenery/Remains_monster.svg', remains_monster(), meta={'tags': ['remains'], 'note': 'bones left where a slain monster was cleared'}))
    docs.append(Doc('scenery/Ravine.svg', ravine(), kind='standing_deep', meta={'note': 'the gap between Shelter and Cave; pivot on the walking line; the WoodenBridge spans it'}, hint=600))
    docs.append(Doc('scenery/Bridge_broken.svg', bridge_broken(), kind='standing_deep', meta={'note': 'old posts and dangling planks at the ravine before the WoodenBridge is built; pivot on the walking line'}, hint=600))
    docs.append(Doc('scenery/Windmill.svg', windmill(), meta={'anchors': {'hub': world_anchor(0, -330)}, 'note': 'the meadow\'s windmill; its sails turn at the anchor "hub"'}, hint=500))
    docs.append(Doc('scenery/Windmill_sails.svg', windmill_sails(), kind='part', meta={'note': 'four sails about the hub at the pivot; they look the same every quarter turn'}, hint=300))
    docs.append(Doc('scenery/PathBlocker.svg', path_blocker(), meta={'note': 'fallen trunks, boulders and brambles on the path to the River area until the path is cleared'}, hint=500))
    return docs, []
