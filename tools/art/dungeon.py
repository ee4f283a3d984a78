"""The dungeon under the old temple: its wall and floor tiles, the three
decoration sets of its rooms, the treasure sack, the rubble pile, the ancient
stone script, and the room marks of the interface's map."""
import math, random
from core import *

SW = 4
# Cold stone of the deep, a step darker than the Cave area's rock, with the
# temple's sandstone and gold where the old builders left their mark.
STONE = ('#8f8798', '#776f82', '#5f586b')
MORTAR = '#2b2531'
MOSS = '#5e7a46'
SAND = ('#cbbb9a', '#a99878')
GOLD = ('#ffe08a', '#e6b33f', '#b07f24')
W = 1600

def wrap(fn, x):
    out = fn(x)
    if x < 120: out += fn(x + W)
    if x > W - 120: out += fn(x - W)
    return out

def wall():
    """A wall of big worn blocks, 16 units wide and 9 high, darker towards the top."""
    H = 900
    r = random.Random(19)
    body = [rect(0, -H, W, H, fill=MORTAR)]
    y = 0
    row = 0
    while y > -H:
        h = r.uniform(78, 104)
        x = -r.uniform(0, 120) if row % 2 else 0
        depth = min(1.0, -y / H)
        while x < W:
            w = r.uniform(150, 240)
            base = mix(STONE[r.randrange(2)], '#2a2432', 0.3 + depth * 0.45)
            def block(xx, base=base, w=w, h=h, y=y):
                return [rect(xx + 5, y - h + 5, w - 10, h - 10, fill=base, rx=10),
                        rect(xx + 5, y - h + 5, w - 10, 12, fill=tint(base, 0.12), rx=6),
                        rect(xx + w - 22, y - h + 10, 12, h - 20, fill=shade(base, 0.18), rx=5)]
            body += wrap(block, x) if 0 <= x <= W else block(x)
            if r.random() < 0.18:
                cx = x + r.uniform(30, w - 30)
                body.append(path('M%s %s l%s %s l%s %s' % (f(cx), f(y - h + 10), f(r.uniform(-14, 14)), f(h * 0.4),
                                                          f(r.uniform(-14, 14)), f(h * 0.35)), stroke=shade(base, 0.35), sw=3))
            x += w
        y -= h
        row += 1
    # pillars of sandstone every 8 units hold the vault
    for px in (400, 1200):
        body.append(rect(px - 70, -H, 140, H, fill=mix(SAND[1], '#2a2432', 0.5)))
        body.append(rect(px - 70, -H, 22, H, fill=mix(SAND[0], '#2a2432', 0.45)))
        body.append(rect(px + 48, -H, 22, H, fill=mix(SAND[1], '#2a2432', 0.68)))
        for k in range(6):
            body.append(line([(px - 70, -120 - k * 140), (px + 70, -120 - k * 140)], mix(SAND[1], '#2a2432', 0.6), 4))
        body.append(rect(px - 92, -60, 184, 60, fill=mix(SAND[1], '#2a2432', 0.4)))
    # moss and roots creeping down from the top
    for i in range(26):
        x = r.uniform(0, W)
        ln = r.uniform(60, 220)
        body += wrap(lambda xx, ln=ln: [path('M%s %s Q%s %s %s %s' % (f(xx), f(-H), f(xx + 12), f(-H + ln * 0.5), f(xx - 6), f(-H + ln)),
                                             stroke='#3f3a2c', sw=5)], x)
    for i in range(40):
        x = r.uniform(0, W)
        body += wrap(lambda xx: [ellipse(xx, -r.uniform(8, 40), r.uniform(14, 36), r.uniform(6, 12), fill=MOSS, op=0.7)], x)
    return Doc('dungeon/Dungeon_wall.svg', body, kind='tile', box=(0, -H, W, H),
               meta={'layer': 'far', 'tile': True, 'note': 'the dungeon\'s back wall; lay tiles edge to edge from the walking line up'})

def floor():
    TOP, BOT = 60, 300
    r = random.Random(23)
    body = [rect(0, -TOP, W, TOP + BOT, fill='#4a4352')]
    # the walking band: worn flagstones, lit from above
    x = 0
    while x < W:
        w = r.uniform(110, 190)
        c = mix(STONE[0], '#4a4352', r.uniform(0.0, 0.25))
        body += wrap(lambda xx, w=w, c=c: [rect(xx + 3, -TOP + 4, w - 6, TOP + 18, fill=c, rx=8),
                                           rect(xx + 3, -TOP + 4, w - 6, 9, fill=tint(c, 0.15), rx=4)], x)
        x += w
    body.append(rect(0, 22, W, 14, fill=MORTAR))
    # the deep: rougher courses fading into the dark below
    for row, (y0, h) in enumerate(((36, 70), (106, 80), (186, 114))):
        x = -r.uniform(0, 80)
        while x < W:
            w = r.uniform(140, 260)
            c = mix(STONE[1], '#1c1822', 0.25 + row * 0.25)
            body += wrap(lambda xx, w=w, c=c, y0=y0, h=h: [rect(xx + 5, y0 + 5, w - 10, h - 10, fill=c, rx=10)], x)
            x += w
    for i in range(60):
        xx = r.uniform(0, W)
        body += wrap(lambda x2: [circle(x2, -r.uniform(4, 40), r.uniform(3, 7), fill=shade(STONE[1], 0.3))], xx)
    return Doc('dungeon/Dungeon_floor.svg', body, kind='tile', box=(0, -TOP, W, TOP + BOT),
               meta={'layer': 'ground', 'tile': True, 'anchors': {'walkLine': [0, 0]},
                     'note': 'the dungeon\'s floor strip; pivot on the walking line at the left edge'})

def flame(cx, cy, s=1.0):
    return [path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - 18 * s), f(cy), f(cx - 24 * s), f(cy - 40 * s), f(cx), f(cy - 74 * s),
                                                  f(cx + 24 * s), f(cy - 40 * s), f(cx + 18 * s), f(cy)), fill='#ff9a30'),
            path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - 10 * s), f(cy), f(cx - 13 * s), f(cy - 26 * s), f(cx), f(cy - 50 * s),
                                                  f(cx + 13 * s), f(cy - 26 * s), f(cx + 10 * s), f(cy)), fill='#ffd55a'),
            ellipse(cx, cy - 10 * s, 6 * s, 12 * s, fill='#fff6cf')]

def torch():
    """A wall torch in an iron sconce; the flame is its glow part."""
    o = [rect(-14, -120, 28, 130, fill='#5f6670', stroke=INK, sw=3.5, rx=6),
         path('M-40 -150 L40 -150 L26 -118 L-26 -118 Z', fill='#8a929c', stroke=INK, sw=SW),
         rect(-8, -230, 16, 84, fill='#80522f', stroke=INK, sw=3.5, rx=4),
         path('M-26 -236 Q0 -250 26 -236 L20 -222 L-20 -222 Z', fill='#5c3a24', stroke=INK, sw=3),
         ellipse(0, -232, 16, 7, fill='#2e2a2e')]
    glow = flame(0, -232, 1.1)
    return o, glow

def banner():
    o = [rect(-90, -420, 180, 14, fill='#80522f', stroke=INK, sw=SW, rx=6),
         path('M-70 -406 L70 -406 L70 -150 L40 -120 L20 -170 L0 -110 L-24 -160 L-46 -124 L-70 -150 Z',
              fill='#7a3a3c', stroke=INK, sw=SW),
         path('M-52 -392 L52 -392 L52 -176', stroke=shade('#7a3a3c', 0.25), sw=5),
         circle(0, -300, 38, fill=None, stroke=GOLD[1], sw=8),
         path('M0 -338 L0 -262 M-38 -300 L38 -300', stroke=GOLD[1], sw=6),
         circle(0, -300, 12, fill=GOLD[0])]
    return o

def alcove():
    """An arched niche in the wall with old urns and a skull."""
    o = [path('M-120 0 L-120 -220 Q-120 -330 0 -330 Q120 -330 120 -220 L120 0 Z', fill=mix(SAND[1], '#2a2432', 0.35), stroke=INK, sw=SW),
         path('M-90 0 L-90 -210 Q-90 -296 0 -296 Q90 -296 90 -210 L90 0 Z', fill='#1f1a26'),
         ellipse(-40, -26, 28, 30, fill='#a98252', stroke=INK, sw=3.5), rect(-52, -66, 24, 14, fill='#8a6841', stroke=INK, sw=3),
         ellipse(40, -34, 32, 38, fill='#c9a06a', stroke=INK, sw=3.5), rect(26, -84, 28, 14, fill='#a98252', stroke=INK, sw=3),
         path('M-6 -120 Q-6 -160 20 -160 Q46 -160 46 -120 L40 -104 L0 -104 Z', fill='#e8dfc8', stroke=INK, sw=3.5),
         circle(10, -128, 7, fill='#2a1f24'), circle(32, -128, 7, fill='#2a1f24')]
    return o

def chains():
    o = []
    for x, n in ((-40, 7), (40, 5)):
        for k in range(n):
            y = -420 + k * 34
            o.append(ellipse(x, y, 10 if k % 2 else 5, 16, fill=None, stroke='#5f6670', sw=6))
        o.append(path('M%s %s q-18 26 0 46 q18 -10 8 -30' % (f(x), f(-420 + n * 34)), fill=None, stroke='#5f6670', sw=7))
    o.append(rect(-70, -440, 140, 22, fill='#5f6670', stroke=INK, sw=3.5, rx=5))
    return o

def bones():
    o = [ellipse(0, -8, 110, 16, fill='#2a2432', op=0.35)]
    for x, a in ((-60, -12), (10, 20), (60, -30)):
        o.append(g([rect(-46, -7, 92, 14, fill='#e8dfc8', stroke=INK, sw=3, rx=7),
                    circle(-46, -8, 9, fill='#e8dfc8', stroke=INK, sw=3), circle(-46, 8, 9, fill='#e8dfc8', stroke=INK, sw=3),
                    circle(46, -8, 9, fill='#e8dfc8', stroke=INK, sw=3), circle(46, 8, 9, fill='#e8dfc8', stroke=INK, sw=3)],
                   transform='translate(%s -18) rotate(%s)' % (f(x), f(a))))
    o.append(path('M-20 -30 Q-20 -76 12 -76 Q44 -76 44 -30 L36 -12 L-12 -12 Z', fill='#e8dfc8', stroke=INK, sw=3.5))
    o += [circle(2, -44, 8, fill='#2a1f24'), circle(24, -44, 8, fill='#2a1f24')]
    return o

def urns():
    o = []
    for x, s, c in ((-50, 1.0, '#a98252'), (30, 1.25, '#c9a06a'), (95, 0.8, '#8a6841')):
        o += [path('M%s 0 Q%s %s %s %s Q%s %s %s %s Q%s %s %s 0 Z' % (f(x - 26 * s), f(x - 50 * s), f(-50 * s), f(x - 18 * s), f(-90 * s),
                                                                 f(x), f(-96 * s), f(x + 18 * s), f(-90 * s), f(x + 50 * s), f(-50 * s), f(x + 26 * s)),
                   fill=c, stroke=INK, sw=3.5),
              rect(x - 16 * s, -104 * s, 32 * s, 16 * s, fill=shade(c, 0.2), stroke=INK, sw=3),
              path('M%s %s L%s %s' % (f(x - 38 * s), f(-50 * s), f(x + 38 * s), f(-50 * s)), stroke=GOLD[2], sw=5)]
    return o

def crates():
    o = []
    for x, y, s in ((-50, 0, 100), (52, 0, 84), (-10, -100, 76)):
        o += [rect(x - s / 2, y - s, s, s, fill='#80522f', stroke=INK, sw=SW, rx=4),
              path('M%s %s L%s %s M%s %s L%s %s' % (f(x - s / 2 + 8), f(y - s + 8), f(x + s / 2 - 8), f(y - 8), f(x + s / 2 - 8), f(y - s + 8), f(x - s / 2 + 8), f(y - 8)),
                   stroke='#5c3a24', sw=6),
              rect(x - s / 2, y - s, s, 12, fill='#ad7645')]
    return o

def stalagmites():
    o = []
    r = random.Random(5)
    for x, h, w in ((-70, 150, 44), (-20, 220, 58), (40, 120, 40), (86, 80, 30)):
        c = STONE[r.randrange(2)]
        o += [path('M%s 0 Q%s %s %s %s Q%s %s %s 0 Z' % (f(x - w), f(x - w * 0.4), f(-h * 0.5), f(x), f(-h), f(x + w * 0.4), f(-h * 0.5), f(x + w)),
                   fill=c, stroke=INK, sw=SW),
              path('M%s %s Q%s %s %s %s' % (f(x - w * 0.5), f(-10), f(x - w * 0.25), f(-h * 0.5), f(x - 3), f(-h * 0.9)), stroke=tint(c, 0.2), sw=5)]
    return o

def rubble():
    o = []
    for i, (x, y, rx, ry) in enumerate(((-60, -20, 40, 24), (0, -24, 46, 28), (56, -18, 36, 20), (-24, -50, 30, 20), (28, -52, 26, 18))):
        c = STONE[i % 3]
        o.append(path(blob(x, y, rx, ry, n=8, jitter=0.16, seed=i + 40), fill=c, stroke=INK, sw=SW))
        o.append(path(blob(x - rx * 0.3, y - ry * 0.4, rx * 0.4, ry * 0.25, n=7, seed=i + 50), fill=tint(c, 0.2)))
    return o

def barrel():
    return [path('M-46 0 Q-58 -70 -46 -140 L46 -140 Q58 -70 46 0 Z', fill='#ad7645', stroke=INK, sw=SW),
            path('M-54 -36 L54 -36 M-56 -104 L56 -104', stroke='#5f6670', sw=9),
            path('M-20 -136 Q-26 -70 -20 -4 M16 -136 Q22 -70 16 -4', stroke='#80522f', sw=4),
            ellipse(0, -140, 46, 10, fill='#80522f', stroke=INK, sw=3.5)]

def sack():
    """The treasure sack: a fat linen bag tied with red cord, gold and gems at its foot."""
    o = [ellipse(0, -6, 96, 14, fill='#2a2432', op=0.35),
         path('M-74 -6 Q-100 -80 -56 -128 Q-30 -150 -18 -160 L18 -160 Q30 -150 56 -128 Q100 -80 74 -6 Z', fill='#d8c6a0', stroke=INK, sw=SW),
         path('M40 -120 Q78 -80 62 -14', stroke='#b39e78', sw=10),
         path('M-26 -158 L-40 -196 Q0 -176 40 -196 L26 -158', fill='#d8c6a0', stroke=INK, sw=SW),
         path('M-30 -156 Q0 -146 30 -156', stroke='#bf4a3c', sw=9),
         circle(-74, -10, 14, fill=GOLD[1], stroke=INK, sw=3), circle(-50, -8, 12, fill=GOLD[0], stroke=INK, sw=3),
         circle(70, -8, 13, fill=GOLD[1], stroke=INK, sw=3),
         poly([(86, -4), (98, -24), (110, -4), (98, 4)], fill='#4d72a3', stroke=INK, sw=3),
         poly([(-96, -4), (-88, -22), (-78, -4)], fill='#bf4a3c', stroke=INK, sw=3)]
    glint = [path('M-56 -26 l4 -12 l4 12 l12 4 l-12 4 l-4 12 l-4 -12 l-12 -4 Z', fill='#fff3c2'),
             path('M98 -32 l3 -9 l3 9 l9 3 l-9 3 l-3 9 l-3 -9 l-9 -3 Z', fill='#fff3c2')]
    return o, glint

def pile():
    """A heap of fallen stones and rotten planks that something might hide under."""
    o = [ellipse(0, -4, 150, 18, fill='#2a2432', op=0.35)]
    o.append(g([rect(-90, -8, 180, 18, fill='#6a4e3a', stroke=INK, sw=3.5, rx=4)], transform='translate(-30 -50) rotate(-14)'))
    stones = ((-100, -22, 44, 28), (-40, -30, 56, 36), (30, -26, 52, 32), (96, -20, 40, 24), (-66, -70, 40, 28),
              (4, -82, 48, 32), (62, -66, 36, 26), (-20, -118, 34, 24), (30, -116, 28, 20))
    for i, (x, y, rx, ry) in enumerate(stones):
        c = STONE[i % 3]
        o.append(path(blob(x, y, rx, ry, n=8, jitter=0.15, seed=i + 70), fill=c, stroke=INK, sw=SW))
        o.append(path(blob(x - rx * 0.3, y - ry * 0.4, rx * 0.4, ry * 0.25, n=7, seed=i + 90), fill=tint(c, 0.2)))
    o.append(g([rect(-60, -7, 120, 14, fill='#80522f', stroke=INK, sw=3, rx=3)], transform='translate(50 -120) rotate(32)'))
    o += [path('M-110 -8 q-10 -22 6 -34', stroke=MOSS, sw=5), path('M112 -6 q12 -20 -2 -32', stroke=MOSS, sw=5)]
    return o

def stone_script():
    """The ancient stone: a tall slab of the temple's stone, carved with lines of
    glyphs that glow faintly (the glow part) and the sun of the old gods."""
    o = [ellipse(0, -6, 130, 16, fill='#2a2432', op=0.35),
         path('M-110 0 L-96 -360 Q-90 -400 -40 -410 L40 -410 Q90 -400 96 -360 L110 0 Z', fill='#b4a98e', stroke=INK, sw=SW),
         path('M70 -396 Q92 -380 94 -350 L106 0 L70 0 Z', fill='#948a72'),
         path('M-84 -370 Q-80 -390 -50 -394', stroke='#d8ccb0', sw=6),
         rect(-130, -30, 260, 30, fill='#8a8070', stroke=INK, sw=SW, rx=6),
         path('M-30 -40 l-20 -60 l30 30 Z', fill='#948a72'), path('M90 -140 l-26 20 l10 -40 Z', fill='#948a72'),
         path('M-100 -60 Q-112 -120 -96 -170', stroke=MOSS, sw=7)]
    glyphs = []
    carved = []
    r = random.Random(8)
    for row in range(5):
        y = -300 + row * 48
        x = -66
        while x < 62:
            kind = r.randrange(4)
            d = ['M%s %s l14 -22 l14 22' % (f(x), f(y)),
                 'M%s %s l0 -24 M%s %s l18 0' % (f(x + 6), f(y), f(x - 3), f(y - 12)),
                 'M%s %s a10 10 0 1 1 0.1 0' % (f(x + 4), f(y - 12)),
                 'M%s %s l20 -20 M%s %s l20 20' % (f(x), f(y), f(x), f(y - 20))][kind]
            carved.append(path(d, stroke='#5f564a', sw=6))
            glyphs.append(path(d, stroke='#8df0c8', sw=3.5, op=0.9))
            x += 30
    sun = 'M0 -360 m-26 0 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0'
    carved.append(path(sun, stroke='#5f564a', sw=7))
    glyphs.append(path(sun, stroke='#ffe08a', sw=4))
    for k in range(8):
        a = k * math.pi / 4
        seg = 'M%s %s L%s %s' % (f(math.cos(a) * 34), f(-360 + math.sin(a) * 34), f(math.cos(a) * 46), f(-360 + math.sin(a) * 46))
        carved.append(path(seg, stroke='#5f564a', sw=6))
        glyphs.append(path(seg, stroke='#ffe08a', sw=3.5))
    return o + carved, glyphs

def map_room(here):
    """The interface's room mark (128 x 128): a round stone; the party's room
    gets a torch-lit gold ring."""
    if here:
        body = [circle(64, 64, 58, fill=None, stroke=GOLD[1], sw=10), circle(64, 64, 48, fill=None, stroke='#fff3c2', sw=3),
                path(*(['M64 2 l8 14 l-16 0 Z'] ), fill=GOLD[0], stroke=INK, sw=3)]
    else:
        body = [circle(64, 64, 40, fill=STONE[0], stroke=INK, sw=7), circle(56, 54, 14, fill=tint(STONE[0], 0.25)),
                path('M44 86 Q64 96 84 86', stroke=shade(STONE[0], 0.3), sw=4)]
    return body

def make():
    docs = [wall(), floor()]
    t, tg = torch()
    dT = Doc('dungeon/Torch.svg', t, meta={'emissive': 'dungeon/Torch_flame.svg', 'tags': ['decoration'], 'note': 'a wall torch; hang it with the pivot on the wall'})
    dTG = Doc('dungeon/Torch_flame.svg', tg, meta={'emissiveOf': dT.rel, 'look': 'emissive'})
    docs += [dT, dTG]
    for name, fn, note in (('Banner', banner, 'a faded banner of the old temple'), ('Alcove', alcove, 'a niche with urns and a skull'),
                           ('Chains', chains, 'chains hanging from the wall')):
        docs.append(Doc('dungeon/%s.svg' % name, fn(), meta={'tags': ['decoration'], 'note': note}))
    for name, fn in (('Bones', bones), ('Urns', urns), ('Crates', crates), ('Stalagmites', stalagmites), ('Rubble', rubble), ('Barrel', barrel)):
        docs.append(Doc('dungeon/%s.svg' % name, fn(), meta={'tags': ['decoration']}))
    s, sg = sack()
    dS = Doc('dungeon/Sack.svg', s, meta={'emissive': 'dungeon/Sack_glint.svg', 'note': 'a treasure room\'s sack'})
    dSG = Doc('dungeon/Sack_glint.svg', sg, meta={'emissiveOf': dS.rel, 'look': 'emissive'})
    docs += [dS, dSG]
    docs.append(Doc('dungeon/Pile.svg', pile(), meta={'note': 'a pile of rubble to search; shakes while searched'}))
    ss, sg2 = stone_script()
    dSS = Doc('dungeon/StoneScript.svg', ss, meta={'emissive': 'dungeon/StoneScript_glow.svg', 'note': 'the ancient stone script of the last room'})
    dSSG = Doc('dungeon/StoneScript_glow.svg', sg2, meta={'emissiveOf': dSS.rel, 'look': 'emissive'})
    docs += [dSS, dSSG]
    docs.append(Doc('dungeon/MapRoom.svg', map_room(False), kind='icon', box=(0, 0, 128, 128), meta={'note': 'a room on the dungeon map'}))
    docs.append(Doc('dungeon/MapRoom_here.svg', map_room(True), kind='icon', box=(0, 0, 128, 128), meta={'note': 'the ring around the party\'s room on the map'}))
    groups = [[dT, dTG], [dS, dSG], [dSS, dSSG]]
    return docs, groups
