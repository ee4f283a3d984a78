"""The final battle: the titan and the dragon as rigs of parts, the titan's swords and
armours by upgrade tier, and the fight's effects (laser, its charge, hit sparks, the
block's shield). Parts are drawn in standing space (feet at 0, y down) and moved so
their joint is the pivot."""
import math
from core import *
from kit import flame
import world

TS, TS_D, TS_L = world.TS, world.TS_D, world.TS_L
DR, DR_D, DR_L = world.DR, world.DR_D, world.DR_L
SUN = '#ffe08a'

# ---------------------------------------------------------------- titan
# Joints in standing space (units, y down). The front arm (x < 0, towards the foe when
# the art faces left) holds the sword.
T_J = {'legBack': (50, -300), 'legFront': (-50, -300), 'hip': (0, -300), 'neck': (0, -600),
       'shoulderBack': (170, -590), 'shoulderFront': (-170, -590), 'handFront': (-230, -300)}

def moved(els, joint):
    x, y = joint
    return [g(els, transform='translate(%s %s)' % (f(-x), f(-y)))]

def titan_leg(front):
    c, cl = (TS, TS_L) if front else (TS_D, TS)
    x = -50 if front else 50
    return [path('M%s 0 L%s -300 L%s -300 L%s 0Z' % (f(x - 40), f(x - 45), f(x + 45), f(x + 40)), fill=c, stroke=INK, sw=6),
            rect(x - 52, -40, 104, 40, fill=cl, stroke=INK, sw=6, rx=6),
            rect(x - 48, -190, 96, 30, fill=GOLD_D, stroke=INK, sw=5)]

def titan_torso():
    return [path('M-150 -300 L-170 -600 L170 -600 L150 -300Z', fill=TS, stroke=INK, sw=6),
            path('M20 -600 L170 -600 L150 -300 L40 -300Z', fill=TS_D, op=0.5),
            rect(-160, -340, 320, 44, fill=GOLD_D, stroke=INK, sw=5),
            line([(-120, -420), (120, -420)], TS_D, 5), line([(0, -600), (0, -340)], TS_D, 5),
            circle(0, -500, 46, fill='#3a3440', stroke=INK, sw=6)]

def titan_core_glow():
    glow = [circle(0, -500, 60, fill=GOLD_L, op=0.25), circle(0, -500, 36, fill=GOLD_L), circle(0, -500, 20, fill='#fff6d0')]
    for k in range(8):
        a = k * math.pi / 4
        glow.append(line([(52 * math.cos(a), -500 + 52 * math.sin(a)), (72 * math.cos(a), -500 + 72 * math.sin(a))], GOLD_L, 8))
    return glow

def titan_head():
    return [rect(-70, -740, 140, 130, fill=TS_L, stroke=INK, sw=6, rx=20), rect(-80, -760, 160, 40, fill=GOLD_D, stroke=INK, sw=5),
            path('M-40 -770 L0 -840 L40 -770Z', fill=GOLD_M, stroke=INK, sw=5),
            rect(-54, -690, 40, 14, fill='#2a2430'), rect(14, -690, 40, 14, fill='#2a2430'), line([(-20, -640), (20, -640)], TS_D, 5)]

def titan_eyes():
    return [rect(-60, -696, 52, 26, fill=SUN, op=0.3, rx=10), rect(8, -696, 52, 26, fill=SUN, op=0.3, rx=10),
            rect(-50, -688, 32, 10, fill='#fff0a0'), rect(18, -688, 32, 10, fill='#fff0a0')]

def titan_arm(front):
    s = -1 if front else 1
    c, cl = (TS, TS_L) if front else (TS_D, TS)
    return [path('M%s -600 L%s -590 L%s -330 L%s -320 L%s -560Z' % (f(170 * s), f(250 * s), f(260 * s), f(200 * s), f(170 * s)), fill=c, stroke=INK, sw=6),
            rect(min(190 * s, 270 * s), -340, 80, 70, fill=cl, stroke=INK, sw=6, rx=16)]

# Swords by tier, upright, grip at the origin: stone (as raised), iron, steel, sun-forged.
SWORDS = [
    {'blade': (STEEL_L, STEEL_D), 'w': 48, 'len': 640, 'guard': GOLD_M, 'glow': False},
    {'blade': (IRON_L, IRON_D), 'w': 60, 'len': 700, 'guard': GOLD_M, 'glow': False},
    {'blade': ('#eef4fa', STEEL_M), 'w': 72, 'len': 760, 'guard': GOLD_L, 'glow': False},
    {'blade': ('#fff3c2', GOLD_M), 'w': 80, 'len': 820, 'guard': GOLD_L, 'glow': True},
]

def sword(t):
    s = SWORDS[t]
    w, n = s['w'], s['len']
    b, bd = s['blade']
    out = [rect(-w / 2, -n - 34, w, n, fill=b, stroke=INK, sw=6),
           path('M%s %s L0 %s L%s %sZ' % (f(-w / 2), f(-n - 34), f(-n - 34 - w * 1.2), f(w / 2), f(-n - 34)), fill=b, stroke=INK, sw=6),
           line([(0, -n - 24), (0, -44)], bd, 5),
           rect(-60 - 6 * t, -44, 120 + 12 * t, 34, fill=s['guard'], stroke=INK, sw=6, rx=6),
           rect(-16, -10, 32, 90, fill=LEATHER_D, stroke=INK, sw=5), circle(0, 90, 16 + 2 * t, fill=s['guard'], stroke=INK, sw=4)]
    if t >= 1:
        out.append(path('M-60 -44 l-20 -26 M60 -44 l20 -26'.replace('60', f(60 + 6 * t)), stroke=INK, sw=6))
    if t >= 2:
        out.append(circle(0, -27, 12, fill=CLOTH_BLUE, stroke=INK, sw=3))
    return out

def sword_glow(t):
    s = SWORDS[t]
    w, n = s['w'], s['len']
    return [rect(-w / 2 - 14, -n - 48, w + 28, n + 10, fill=SUN, op=0.28, rx=20), rect(-w / 2 + 8, -n - 30, w - 16, n - 20, fill='#fff6d0', op=0.6),
            circle(0, -27, 14, fill='#ffffff', op=0.8)]

# Armours by tier, worn over the torso (hip joint): iron plates, steel with gold, sun armour.
def armour(t):
    plate, trim, dark = [(IRON_M, IRON_L, IRON_D), (STEEL_M, GOLD_M, STEEL_D), ('#e8c15a', '#fff0a8', GOLD_D)][t - 1]
    out = [path('M-150 -470 L-160 -590 L160 -590 L150 -470 Q0 -430 -150 -470Z', fill=plate, stroke=INK, sw=6),
           path('M20 -590 L160 -590 L150 -470 Q90 -452 30 -446Z', fill=dark, op=0.45),
           circle(0, -500, 58, fill=trim, stroke=INK, sw=5), circle(0, -500, 46, fill='#3a3440', stroke=INK, sw=5)]
    for s in (-1, 1):   # pauldrons
        out.append(path(smooth([(150 * s, -640), (250 * s, -630), (290 * s, -570), (240 * s, -530), (160 * s, -550)], k=0.4), fill=plate, stroke=INK, sw=6))
        out.append(line([(170 * s, -600), (260 * s, -580)], trim, 6))
    out.append(rect(-150, -350, 300, 56, fill=trim, stroke=INK, sw=5, rx=8))
    if t >= 2:
        for x in (-110, -50, 10, 70):
            out.append(rect(x, -294, 44, 70, fill=plate, stroke=INK, sw=4, rx=6))
    if t >= 3:
        for k in range(5):
            a = math.pi + k * math.pi / 4
            out.append(path('M%s %s L%s %s' % (f(62 * math.cos(a)), f(-500 + 62 * math.sin(a)), f(96 * math.cos(a)), f(-500 + 96 * math.sin(a))), stroke=GOLD_D, sw=8))
    return out

def titan():
    docs, groups = [], []
    parts = {'legBack': (titan_leg(False), 'legBack'), 'legFront': (titan_leg(True), 'legFront'),
             'torso': (titan_torso(), 'hip'), 'head': (titan_head(), 'neck'),
             'armBack': (titan_arm(False), 'shoulderBack'), 'armFront': (titan_arm(True), 'shoulderFront')}
    for name, (els, joint) in parts.items():
        d = Doc('battle/Titan_%s.svg' % name, moved(els, T_J[joint]), kind='part', meta={'rig': 'titan', 'joint': joint}, hint=900)
        docs.append(d)
        if name in ('torso', 'head'):
            e = Doc('battle/Titan_%s_glow.svg' % name, moved(titan_core_glow() if name == 'torso' else titan_eyes(), T_J[joint]), kind='part',
                    meta={'emissiveOf': d.rel, 'look': 'emissive'}, hint=900)
            d.meta['emissive'] = e.rel
            docs.append(e); groups.append([d, e])
    for t in range(len(SWORDS)):
        d = Doc('battle/Titan_sword_%d.svg' % t, sword(t), kind='part', meta={'rig': 'titan', 'joint': 'handFront', 'tier': t,
                'note': 'held upright, grip at the pivot'}, hint=1000)
        docs.append(d)
        if SWORDS[t]['glow']:
            e = Doc('battle/Titan_sword_%d_glow.svg' % t, sword_glow(t), kind='part', meta={'emissiveOf': d.rel, 'look': 'emissive'}, hint=1000)
            d.meta['emissive'] = e.rel
            docs.append(e); groups.append([d, e])
    for t in (1, 2, 3):
        docs.append(Doc('battle/Titan_armor_%d.svg' % t, moved(armour(t), T_J['hip']), kind='part',
                        meta={'rig': 'titan', 'joint': 'hip', 'tier': t, 'note': 'worn over the torso'}, hint=900))
    RIGS['titan'] = {'description': 'The fighting titan; joints in world units from the feet centre, y up, art faces left. '
                     'The front arm holds the sword; armour is drawn over the torso.',
                     'joints': {k: world_anchor(*v) for k, v in T_J.items()},
                     'drawOrder': ['armBack', 'legBack', 'legFront', 'torso', 'armor', 'head', 'sword', 'armFront']}
    return docs, groups

# ---------------------------------------------------------------- dragon
D_J = {'body': (60, -170), 'neck': (-60, -200), 'wingNear': (40, -250), 'wingFar': (90, -260),
       'legNear': (-10, -110), 'legFar': (90, -120), 'tail': (200, -140)}

def dragon_body():
    o = [path(smooth([(-60, -200), (0, -260), (140, -250), (230, -170), (200, -90), (100, -70), (-20, -90), (-80, -140)], k=0.5), fill=DR, stroke=INK, sw=6),
         path('M-40 -110 Q60 -60 180 -100 Q100 -120 -20 -140Z', fill=DR_L),
         path('M120 -240 Q210 -200 200 -110 Q160 -150 100 -230Z', fill=DR_D, op=0.4)]
    for x in range(-20, 220, 40):
        o.append(path('M%s %s l16 -34 l16 30Z' % (f(x), f(-240 + abs(x - 80) * 0.4)), fill=DR_L, stroke=INK, sw=3))
    return o

def dragon_neck():
    return [circle(-34, -184, 46, fill=DR),   # the root, overlapping the body so a turned neck shows no seam
            path('M-40 -170 Q-110 -230 -150 -320 L-196 -300 Q-150 -230 -100 -130Z', fill=DR, stroke=INK, sw=6),
            path('M-150 -340 L-240 -330 L-300 -300 L-290 -280 L-220 -284 L-250 -262 L-180 -262 L-150 -290Z', fill=DR, stroke=INK, sw=6),
            path('M-160 -334 L-130 -390 L-146 -330Z', fill=DR_L, stroke=INK, sw=4),
            path('M-180 -336 L-170 -380 L-190 -334Z', fill=DR_L, stroke=INK, sw=4),
            path('M-290 -282 L-284 -272 L-278 -282 M-262 -284 L-256 -274 L-250 -284', fill='#ffffff', stroke=INK, sw=2),
            path('M-226 -318 L-196 -322 L-204 -306Z', fill='#1a1018', stroke=INK, sw=3),
            path('M-120 -250 Q-140 -220 -110 -180', stroke=DR_L, sw=8)]

def dragon_eyes():
    return [circle(-210, -314, 26, fill='#ffe14d', op=0.22), path('M-224 -317 L-198 -320.5 L-205 -308Z', fill='#ffe14d')]

def dragon_wing(near):
    if near:
        return [path('M20 -250 L-80 -540 L10 -500 L70 -600 L130 -480 L220 -540 L230 -380 Q140 -280 30 -240Z', fill=DR, stroke=INK, sw=6),
                path('M30 -250 L-60 -520 M40 -250 L70 -580 M60 -250 L210 -520', stroke=DR_D, sw=5)]
    return [path('M70 -300 L-10 -560 L70 -520 L130 -600 L180 -500 L260 -560 L270 -420 Q190 -330 90 -300Z', fill=DR_D, stroke=INK, sw=6)]

def dragon_leg(near):
    if near:
        return [path('M-20 -110 L-40 0 L10 0 L30 -100Z', fill=DR, stroke=INK, sw=6), path('M-50 0 L-60 10 M-36 0 L-40 12 M-20 0 L-16 12', stroke=INK, sw=5)]
    return [path('M60 -120 L40 0 L90 0 L110 -110Z', fill=DR_D, stroke=INK, sw=6)]

def dragon_tail():
    return [path('M180 -160 Q360 -140 440 -40 Q470 -10 500 -30 Q470 20 420 0 Q320 -110 170 -110Z', fill=DR, stroke=INK, sw=6),
            path('M480 -30 L520 -60 L510 -10Z', fill=DR_D, stroke=INK, sw=4)]

def dragon():
    docs, groups = [], []
    parts = {'wingFar': dragon_wing(False), 'legFar': dragon_leg(False), 'tail': dragon_tail(), 'body': dragon_body(),
             'legNear': dragon_leg(True), 'neck': dragon_neck(), 'wingNear': dragon_wing(True)}
    for name, els in parts.items():
        d = Doc('battle/Dragon_%s.svg' % name, moved(els, D_J[name]), kind='part', meta={'rig': 'dragon', 'joint': name}, hint=900)
        docs.append(d)
        if name == 'neck':
            e = Doc('battle/Dragon_neck_eyes.svg', moved(dragon_eyes(), D_J[name]), kind='part', meta={'emissiveOf': d.rel, 'look': 'emissive'}, hint=900)
            d.meta['emissive'] = e.rel
            docs.append(e); groups.append([d, e])
    RIGS['dragon'] = {'description': 'The dragon of the final battle; joints in world units from the feet centre, y up, art faces left. '
                      'The head is part of the neck; the mouth is anchor "mouth" of the neck.',
                      'joints': {k: world_anchor(*v) for k, v in D_J.items()},
                      'anchors': {'mouth': world_anchor(-300 - D_J['neck'][0], -290 - D_J['neck'][1])},
                      'drawOrder': ['wingFar', 'legFar', 'tail', 'body', 'legNear', 'neck', 'wingNear']}
    return docs, groups

# ---------------------------------------------------------------- effects
def effects():
    laser = [rect(-1600, -46, 1600, 92, fill='#ff6a3d', op=0.35, rx=46), rect(-1600, -26, 1600, 52, fill='#ffb15a', rx=26),
             rect(-1600, -10, 1600, 20, fill='#fff6cf', rx=10)]
    charge = [circle(0, 0, 90, fill='#ff8a3d', op=0.25), circle(0, 0, 60, fill='#ffb15a', op=0.55), circle(0, 0, 34, fill='#ffe9a8'), circle(0, 0, 16, fill='#ffffff')]
    for k in range(10):
        a = k * math.pi / 5
        charge.append(line([(70 * math.cos(a), 70 * math.sin(a)), (110 * math.cos(a), 110 * math.sin(a))], '#ffd55a', 7, op=0.8))
    spark = []
    for k in range(8):
        a = k * math.pi / 4 + 0.2
        r = 120 if k % 2 == 0 else 80
        spark.append(path('M%s %s L%s %s L%s %sZ' % (f(18 * math.cos(a + 1.2)), f(18 * math.sin(a + 1.2)), f(r * math.cos(a)), f(r * math.sin(a)),
                                                     f(18 * math.cos(a - 1.2)), f(18 * math.sin(a - 1.2))), fill='#fff3c2', stroke=FIRE_O, sw=4))
    spark += [circle(0, 0, 34, fill=FIRE_Y, stroke=FIRE_O, sw=4), circle(0, 0, 16, fill='#ffffff')]
    shield = [path('M-40 -260 Q-150 0 -40 260', stroke='#bfe8ff', sw=34, op=0.35), path('M-40 -260 Q-150 0 -40 260', stroke='#e8f8ff', sw=12, op=0.8)]
    return [Doc('battle/Laser.svg', laser, kind='part', meta={'unlit': True, 'blend': 'add', 'note': 'the dragon\'s laser; pivot at the mouth, reaches left'}, hint=1700),
            Doc('battle/LaserCharge.svg', charge, kind='part', meta={'unlit': True, 'blend': 'add', 'note': 'the laser charging at the mouth'}, hint=300),
            Doc('battle/HitSpark.svg', spark, kind='part', meta={'unlit': True, 'note': 'where a blow lands'}, hint=300),
            Doc('battle/BlockShield.svg', shield, kind='part', meta={'unlit': True, 'blend': 'add', 'note': 'a raised guard; faces left'}, hint=400),
            Doc('battle/FireBreath.svg', [g(flame(0, 0, 120, 320, seed=77), transform='rotate(-100)')], kind='part',
                meta={'unlit': True, 'note': 'fire breath; pivot at the mouth, points left'}, hint=500)]

def make():
    docs, groups = [], []
    d, gr = titan(); docs += d; groups += gr
    d, gr = dragon(); docs += d; groups += gr
    docs += effects()
    return docs, groups
