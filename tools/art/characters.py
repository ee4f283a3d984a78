"""The humanoid rig: villagers, the player character (and the tribal warrior, in creatures.py).
All parts are drawn with their pivot at their joint. Rig space: origin at the feet, y down, facing left."""
import math
from core import *

SW = 3.5
# joints in rig space (SVG units, y down)
J = {
    'hip': (0, -64), 'legBack': (6, -66), 'legFront': (-4, -66),
    'neck': (-2, -126), 'shoulderFront': (-6, -118), 'shoulderBack': (8, -118),
    'shoulderLine': (0, -120), 'back': (17, -100), 'satchel': (15, -64),
}
HEAD_TOP = (0, -46)      # in head space
HAND = (0, 50)           # in arm space
J['headTop'] = (J['neck'][0] + HEAD_TOP[0], J['neck'][1] + HEAD_TOP[1])
J['handFront'] = (J['shoulderFront'][0] + HAND[0], J['shoulderFront'][1] + HAND[1])
J['handBack'] = (J['shoulderBack'][0] + HAND[0], J['shoulderBack'][1] + HAND[1])
J['cart'] = (78, 0)

def rel(name, to='hip'):
    a, b = J[name], J[to]
    return world_anchor(a[0] - b[0], a[1] - b[1])

SKIN = ['#f2c9a0', '#dba577', '#b57a52', '#845438']
HAIR = ['#3b2a22', '#8a5430', '#d9b060', '#bcb8b0']
BACK_SHADE = 0.2

# ---------------------------------------------------------------- legs & arms
def leg(trouser, boot, back=False, bare=None, wrap=None):
    t = shade(trouser, BACK_SHADE) if back else trouser
    bt = shade(boot, BACK_SHADE) if back else boot
    out = []
    if bare:
        sk = shade(bare, BACK_SHADE) if back else bare
        out.append(rect(-7.5, -4, 15, 56, fill=sk, stroke=INK, sw=SW, rx=7))
        out.append(path('M-7 52 L-7 60 Q-7 66 -1 66 L9 66 Q9 58 7 52Z', fill=sk, stroke=INK, sw=SW))
        out.append(path('M-15 66 Q-16 58 -7 56 L7 56 L8 66Z', fill=sk, stroke=INK, sw=SW))
        if wrap:
            w = shade(wrap, BACK_SHADE) if back else wrap
            out += [rect(-8, 30, 16, 6, fill=w, stroke=INK, sw=2), rect(-8, 40, 16, 6, fill=w, stroke=INK, sw=2)]
        return out
    out.append(rect(-8.5, -4, 17, 52, fill=t, stroke=INK, sw=SW, rx=7))
    out.append(line([(2, 4), (2, 40)], shade(t, 0.2), 2))
    out.append(path('M-16 66 Q-18 54 -8 50 L-8 44 L9 44 L9 66Z', fill=bt, stroke=INK, sw=SW))
    out.append(rect(-9.5, 42, 19, 7, fill=tint(bt, 0.15), stroke=INK, sw=2.5, rx=2))
    return out

def arm(sleeve, skin, back=False, cuff=None, short=False):
    s = shade(sleeve, BACK_SHADE) if back else sleeve
    k = shade(skin, BACK_SHADE) if back else skin
    out = []
    if short:
        out.append(rect(-6.5, -6, 13, 50, fill=k, stroke=INK, sw=SW, rx=6.5))
        out.append(path('M-8 -6 Q0 -12 8 -6 L8 14 L-8 14Z', fill=s, stroke=INK, sw=SW))
    else:
        out.append(path('M-8 -6 Q0 -12 8 -6 L7 42 Q0 45 -7 42Z', fill=s, stroke=INK, sw=SW))
        out.append(line([(-2, 2), (-2, 36)], tint(s, 0.2), 2))
        out.append(path('M-7 24 Q0 28 7 24', stroke=shade(s, 0.3), sw=2))
    if cuff:
        c = shade(cuff, BACK_SHADE) if back else cuff
        out.append(rect(-7.5, 32, 15, 11, fill=c, stroke=INK, sw=2.5, rx=3))
    out.append(circle(0, 50, 8, fill=k, stroke=INK, sw=SW))
    out.append(path('M-8 48 Q-10 54 -5 56', stroke=INK, sw=2))
    return out

# ---------------------------------------------------------------- heads
def head(skin, hair, style=0, beard=False):
    out = []
    out.append(rect(-6, -12, 12, 16, fill=shade(skin, 0.12), stroke=INK, sw=SW))
    # back hair (behind the head)
    if style in (1, 3):
        out.append(path('M4 -40 Q26 -34 22 -6 Q16 4 8 -4Z', fill=hair, stroke=INK, sw=SW))
    out.append(path(smooth([(-2, -47), (16, -42), (21, -24), (14, -8), (-2, -3), (-18, -8), (-24, -18), (-27, -22), (-22, -26), (-20, -38)], k=0.6), fill=skin, stroke=INK, sw=SW))
    # nose and ear
    out.append(path('M-21 -27 Q-30 -22 -22 -17', fill=skin, stroke=INK, sw=2.5))
    out.append(path('M7 -27 Q13 -27 13 -21 Q13 -15 7 -16', fill=shade(skin, 0.1), stroke=INK, sw=2.2))
    out.append(path('M9 -24 Q11 -21 9 -19', stroke=shade(skin, 0.4), sw=1.6))
    out.append(circle(-12, -28, 2.8, fill=INK))
    out.append(circle(-12.8, -28.8, 0.9, fill='#ffffff'))
    out.append(line([(-16, -35), (-8, -36)], shade(hair, 0.1), 2.5))
    out.append(circle(-7, -17, 4.5, fill='#e8806a', op=0.35))
    out.append(path('M-17 -13 Q-13 -11 -10 -13', stroke=INK, sw=2))
    # hair cap
    if style == 0:
        out.append(path('M-21 -34 Q-20 -50 0 -50 Q20 -48 21 -26 Q20 -18 14 -16 Q12 -28 8 -30 Q-6 -36 -21 -34Z', fill=hair, stroke=INK, sw=SW))
    elif style == 1:
        out.append(path('M-22 -32 Q-22 -52 2 -50 Q24 -46 22 -20 L12 -18 Q12 -30 6 -32 Q-4 -40 -22 -32Z', fill=hair, stroke=INK, sw=SW))
        out.append(path('M-22 -32 Q-16 -30 -14 -36', stroke=INK, sw=2))
    elif style == 2:
        out.append(path('M-20 -36 Q-14 -52 4 -50 Q22 -46 21 -28 L14 -22 L12 -32 L4 -30 L2 -38 L-8 -34 L-12 -40Z', fill=hair, stroke=INK, sw=SW))
    else:
        out.append(path('M-21 -34 Q-18 -52 2 -50 Q22 -47 21 -24 Q14 -30 8 -30 Q-8 -38 -21 -34Z', fill=hair, stroke=INK, sw=SW))
        out.append(circle(20, -40, 7, fill=hair, stroke=INK, sw=SW))
    if beard:
        out.append(path('M-24 -18 Q-22 -2 -4 -2 Q10 -4 12 -14 Q4 -10 -2 -14 Q-12 -10 -18 -16Z', fill=hair, stroke=INK, sw=SW))
        out.append(path('M-17 -13 Q-13 -11 -10 -13', stroke=shade(hair, 0.4), sw=2))
    return out

# ---------------------------------------------------------------- bodies (torsos, hip space)
TORSO = [(-16, -58), (14, -58), (20, -46), (19, -20), (21, 12), (-22, 12), (-20, -18), (-21, -44)]

def torso_path(hem=12, flare=0):
    p = [(-16, -59), (14, -59), (20, -47), (19, -20), (21 + flare, hem), (-22 - flare, hem), (-20, -18), (-21, -45)]
    return smooth(p, k=0.35)

def body(variant):
    out = []
    if variant == 0:   # red tunic, leather belt, cream collar
        c = CLOTH_RED
        out.append(path(torso_path(14, 3), fill=c, stroke=INK, sw=SW))
        out.append(path('M10 -56 L18 -40 L18 10 L10 10Z', fill=shade(c, 0.15), op=0.6))
        out.append(path('M-14 -58 Q-2 -46 10 -58 Q-2 -52 -14 -58Z', fill=LINEN_L, stroke=INK, sw=2.5))
        out.append(rect(-21, -8, 41, 9, fill=LEATHER_D, stroke=INK, sw=2.5))
        out.append(rect(-10, -9, 10, 11, fill=GOLD_M, stroke=INK, sw=2))
        out.append(line([(-8, 2), (-9, 13)], shade(c, 0.3), 2.5))
    elif variant == 1:  # green tunic with lacing and hood folds at the back
        c = CLOTH_GREEN
        out.append(path('M4 -62 Q26 -62 24 -40 L14 -36Z', fill=shade(c, 0.1), stroke=INK, sw=SW))
        out.append(path(torso_path(12, 1), fill=c, stroke=INK, sw=SW))
        out.append(path('M10 -56 L18 -40 L18 10 L10 10Z', fill=shade(c, 0.15), op=0.6))
        out.append(path('M-12 -58 L-6 -34 L0 -58Z', fill=LINEN_M, stroke=INK, sw=2.5))
        out += [line([(-11, -52), (-2, -50)], LEATHER_D, 2), line([(-9, -44), (-3, -42)], LEATHER_D, 2)]
        out.append(rect(-21, -6, 41, 7, fill='#7a5a3a', stroke=INK, sw=2.5))
        out.append(rect(-22, 4, 44, 6, fill=shade(c, 0.25)))
    elif variant == 2:  # linen shirt with a blue vest
        out.append(path(torso_path(10, 0), fill=LINEN_L, stroke=INK, sw=SW))
        v = CLOTH_BLUE
        out.append(path('M-4 -59 L14 -59 L20 -47 L19 -20 L20 4 L-20 4 L-20 -18 L-21 -40 L-16 -44 L-8 -20Z', fill=v, stroke=INK, sw=SW))
        out.append(path('M10 -56 L18 -40 L18 4 L10 4Z', fill=shade(v, 0.15), op=0.6))
        out += [circle(-10, -14, 2.5, fill=GOLD_M), circle(-12, -4, 2.5, fill=GOLD_M)]
        out.append(rect(-20, 0, 40, 8, fill=LEATHER_M, stroke=INK, sw=2.5))
    else:  # ochre smock with patches and a rope belt
        c = CLOTH_OCHRE
        out.append(path(torso_path(16, 4), fill=c, stroke=INK, sw=SW))
        out.append(path('M10 -56 L18 -40 L19 12 L10 12Z', fill=shade(c, 0.15), op=0.6))
        out.append(rect(-14, -40, 12, 12, fill='#8a6a3a', stroke=INK, sw=2, extra='transform="rotate(-8 -8 -34)"'))
        out.append(rect(4, -10, 11, 10, fill=CLOTH_GREEN, stroke=INK, sw=2))
        out.append(path('M-21 -6 Q0 0 20 -6', stroke='#e8d7a0', sw=4))
        out.append(path('M-8 -3 L-12 14 M-6 -3 L-4 14', stroke='#e8d7a0', sw=3))
        out.append(path('M-14 -58 Q-2 -52 10 -58', stroke=shade(c, 0.35), sw=2.5))
    return out

# ---------------------------------------------------------------- hats (origin = top of the head)
def hat(variant):
    if variant == 0:   # straw hat
        return [path('M-40 14 Q-2 2 38 12 Q40 20 30 20 Q0 12 -32 22 Q-44 22 -40 14Z', fill=THATCH_M, stroke=INK, sw=SW),
                path('M-20 12 Q-22 -8 -2 -10 Q20 -10 20 10Z', fill=THATCH_L, stroke=INK, sw=SW),
                path('M-20 6 Q0 0 20 5 L20 10 Q0 4 -20 12Z', fill=CLOTH_RED, stroke=INK, sw=2),
                line([(-10, -4), (-8, 4)], THATCH_D, 2), line([(6, -6), (8, 2)], THATCH_D, 2)]
    if variant == 1:   # knitted cap with a pompom
        c = '#c2563f'
        return [path('M-22 16 Q-24 -10 0 -12 Q22 -10 22 16Z', fill=c, stroke=INK, sw=SW),
                rect(-24, 8, 48, 12, fill=shade(c, 0.15), stroke=INK, sw=SW, rx=5),
                line([(-10, 9), (-10, 19)], shade(c, 0.35), 2), line([(0, 9), (0, 19)], shade(c, 0.35), 2), line([(10, 9), (10, 19)], shade(c, 0.35), 2),
                circle(4, -14, 8, fill=LINEN_L, stroke=INK, sw=SW)]
    if variant == 2:   # felt hat with a feather
        c = '#5c6e3e'
        return [path('M18 0 Q40 -26 34 -40 Q26 -20 12 -4Z', fill='#e8e0c8', stroke=INK, sw=2.5),
                path('M-34 16 Q0 8 32 14 Q30 20 0 18 Q-26 20 -34 16Z', fill=shade(c, 0.1), stroke=INK, sw=SW),
                path('M-20 14 L-16 -8 Q0 -16 16 -6 L20 14Z', fill=c, stroke=INK, sw=SW),
                rect(-19, 6, 39, 6, fill=LEATHER_D)]
    c = '#3f6ea8'         # bandana
    return [path('M16 10 Q32 12 36 28 Q26 24 18 20Z', fill=shade(c, 0.1), stroke=INK, sw=2.5),
            path('M14 12 Q30 20 28 36 Q20 28 14 20Z', fill=c, stroke=INK, sw=2.5),
            path('M-22 18 Q-24 -6 0 -6 Q22 -4 22 18 Q0 12 -22 18Z', fill=c, stroke=INK, sw=SW),
            circle(-8, 4, 2.5, fill=LINEN_L), circle(6, 2, 2.5, fill=LINEN_L), circle(-2, 10, 2.5, fill=LINEN_L)]

# ---------------------------------------------------------------- shoulder pieces (origin = shoulder line)
def shoulders(variant):
    if variant == 0:   # fur mantle
        c = '#8e7c6a'
        p = []
        for i in range(9):
            x = -24 + i * 6
            p += [(x, 6 + (i % 2) * 6)]
        d = 'M-24 -2 Q0 -14 26 -2 L28 10 ' + ' '.join('L%s %s' % (f(x), f(y)) for x, y in reversed(p)) + ' L-26 10Z'
        return [path(d, fill=c, stroke=INK, sw=SW), path('M-18 -2 Q0 -10 20 -2', stroke=tint(c, 0.3), sw=3)]
    if variant == 1:   # short cape
        c = '#8a3b36'
        return [path('M-22 -4 Q0 -14 24 -4 Q30 14 26 30 Q2 22 -22 16Z', fill=c, stroke=INK, sw=SW),
                path('M4 -8 Q20 8 18 26', stroke=shade(c, 0.3), sw=2.5),
                circle(-16, 2, 4.5, fill=GOLD_M, stroke=INK, sw=2)]
    if variant == 2:   # leather pauldron with a strap
        return [path('M-18 -4 L16 30 L10 36 L-22 4Z', fill=LEATHER_D, stroke=INK, sw=2.5),
                path('M-16 -6 Q-4 -16 8 -4 Q10 8 4 12 Q-8 6 -16 10Z', fill=LEATHER_M, stroke=INK, sw=SW),
                path('M-12 -4 Q-4 -10 4 -2', stroke=tint(LEATHER_M, 0.25), sw=2.5),
                circle(-4, 2, 2.5, fill=IRON_L)]
    c1, c2 = '#e0c060', '#5a7fa8'   # striped scarf
    return [path('M-20 -4 Q0 -10 22 -4 L22 8 Q0 4 -20 8Z', fill=c1, stroke=INK, sw=SW),
            path('M12 4 L26 30 L18 34 L6 8Z', fill=c1, stroke=INK, sw=SW),
            line([(-8, -6), (-8, 6)], c2, 4), line([(6, -6), (6, 6)], c2, 4), line([(14, 14), (20, 12)], c2, 4), line([(18, 24), (24, 22)], c2, 4)]

# ---------------------------------------------------------------- the player character
PL_COAT, PL_TRIM, PL_CAPE = '#2f6f73', GOLD_M, '#a8322e'

def player_body():
    c = PL_COAT
    return [path(torso_path(22, 6), fill=c, stroke=INK, sw=SW),
            path('M10 -56 L18 -40 L22 20 L10 20Z', fill=shade(c, 0.18), op=0.6),
            path('M-16 -58 L-4 -58 L-10 20 L-20 20 L-20 -18Z', fill=shade(c, 0.08), stroke=INK, sw=2.5),
            line([(-4, -58), (-10, 20)], PL_TRIM, 3),
            path('M-14 -60 Q0 -46 12 -60 L10 -52 Q0 -44 -12 -52Z', fill=LINEN_L, stroke=INK, sw=2.5),
            rect(-22, -8, 44, 10, fill=LEATHER_D, stroke=INK, sw=2.5),
            rect(-12, -10, 12, 14, fill=PL_TRIM, stroke=INK, sw=2),
            path('M-22 -44 L20 -8 L20 0 L-22 -34Z', fill='#c2a060', stroke=INK, sw=2),  # bandolier strap
            circle(-8, -26, 3, fill=PL_TRIM, stroke=INK, sw=1.5)]

def player_head():
    skin, hair = '#e8b98c', '#2c2226'
    out = head(skin, hair, style=0)
    out.insert(0, path('M10 -30 Q30 -24 30 2 Q26 10 22 8 Q24 -10 8 -18Z', fill=hair, stroke=INK, sw=SW))  # ponytail
    out.append(path('M-22 -36 Q0 -44 22 -32 L22 -26 Q0 -36 -22 -30Z', fill=PL_CAPE, stroke=INK, sw=2.5))  # headband
    out.append(path('M20 -30 L34 -22 L30 -16 L20 -26Z', fill=PL_CAPE, stroke=INK, sw=2))
    return out

def player_cape():
    c = PL_CAPE
    return [path('M-14 -4 Q6 -10 20 -2 Q34 30 40 86 Q24 96 8 88 Q6 40 -8 10Z', fill=c, stroke=INK, sw=SW),
            path('M14 10 Q26 44 28 86', stroke=shade(c, 0.3), sw=3),
            path('M2 8 Q12 44 16 88', stroke=tint(c, 0.15), sw=2.5)]

def make_humanoid(prefix, folder, parts, rigname, extra_meta=None):
    """parts: dict name -> (elements, joint, anchors_dict)."""
    docs = []
    for name, (els, joint, anchors) in parts.items():
        meta = {'rig': rigname, 'joint': joint}
        if anchors:
            meta['anchors'] = anchors
        if extra_meta and name in extra_meta:
            meta.update(extra_meta[name])
        docs.append(Doc('%s/%s_%s.svg' % (folder, prefix, name), els, kind='part', meta=meta, hint=300))
    return docs

BODY_ANCHORS = {k: rel(k) for k in ('neck', 'headTop', 'shoulderLine', 'shoulderFront', 'shoulderBack', 'handFront', 'handBack', 'back', 'satchel', 'legFront', 'legBack')}
BODY_ANCHORS['root'] = world_anchor(0 - J['hip'][0], 0 - J['hip'][1])
BODY_ANCHORS['hand'] = BODY_ANCHORS['handFront']
HEAD_ANCHORS = {'headTop': world_anchor(*HEAD_TOP)}
ARM_ANCHORS = {'hand': world_anchor(*HAND)}

def rig_entry():
    joints = {k: world_anchor(*v) for k, v in J.items()}
    return {
        'description': 'Humanoid rig shared by villagers, the player character and tribal warriors. Joint positions are in world units '
                       'relative to the feet (the root, bottom centre), y up, in the rest pose; the art faces left (mirror x to face right). '
                       'Each part file has its pivot at its own joint and is rotated about it.',
        'joints': joints,
        'parent': {'legBack': 'root', 'legFront': 'root', 'body': 'root', 'armor': 'body', 'head': 'body', 'hat': 'head', 'shoulders': 'body',
                   'armBack': 'body', 'armFront': 'body', 'rightHandItem': 'armFront', 'leftHandItem': 'armBack', 'load': 'body',
                   'bag': 'body', 'cart': 'root', 'cape': 'body', 'eyes': 'head'},
        'attach': {'legBack': 'legBack', 'legFront': 'legFront', 'body': 'hip', 'armor': 'hip', 'head': 'neck', 'hat': 'headTop',
                   'shoulders': 'shoulderLine', 'armBack': 'shoulderBack', 'armFront': 'shoulderFront', 'rightHandItem': 'handFront',
                   'leftHandItem': 'handBack', 'load': 'back', 'bag': 'satchel', 'cart': 'cart', 'cape': 'shoulderLine', 'eyes': 'neck'},
        'drawOrder': ['cart', 'cape', 'load', 'armBack', 'legBack', 'legFront', 'body', 'armor', 'bag', 'shoulders', 'head', 'eyes', 'hat',
                      'rightHandItem', 'armFront', 'leftHandItem'],
        'itemOrientation': 'Held items are drawn upright: the grip at the pivot, the business end up (towards -y in SVG), the striking '
                           'edge facing forward (left). The rest pose holds them upright beside the body.',
    }

def make():
    docs = []
    RIGS['humanoid'] = rig_entry()
    for i in range(4):
        docs.append(Doc('characters/Villager_body_%d.svg' % (i + 1), body(i), kind='part', meta={'rig': 'humanoid', 'joint': 'hip', 'slot': 'body', 'anchors': BODY_ANCHORS}, hint=300))
        docs.append(Doc('characters/Villager_hat_%d.svg' % (i + 1), hat(i), kind='part', meta={'rig': 'humanoid', 'joint': 'headTop', 'slot': 'hat'}, hint=300))
        docs.append(Doc('characters/Villager_shoulders_%d.svg' % (i + 1), shoulders(i), kind='part', meta={'rig': 'humanoid', 'joint': 'shoulderLine', 'slot': 'shoulders'}, hint=300))
        docs.append(Doc('characters/Villager_head_%d.svg' % (i + 1), head(SKIN[i], HAIR[[0, 1, 3, 2][i]], style=i, beard=(i == 2)), kind='part',
                        meta={'rig': 'humanoid', 'joint': 'neck', 'slot': 'head', 'anchors': HEAD_ANCHORS}, hint=300))
    SLEEVES = [CLOTH_RED, CLOTH_GREEN, LINEN_L, CLOTH_OCHRE]
    for i in range(4):
        for side, back in (('Front', False), ('Back', True)):
            docs.append(Doc('characters/Villager_body_%d_arm%s.svg' % (i + 1, side), arm(SLEEVES[i], LEATHER_M, back, cuff=(LINEN_L if i in (0, 3) else None)), kind='part',
                            meta={'rig': 'humanoid', 'joint': 'shoulder' + side, 'slot': 'arm' + side, 'matchesBody': 'characters/Villager_body_%d.svg' % (i + 1), 'anchors': ARM_ANCHORS}, hint=300))
    for side, back in (('Front', False), ('Back', True)):
        docs.append(Doc('characters/Villager_arm%s.svg' % side, arm(LINEN_M, LEATHER_M, back), kind='part', meta={'rig': 'humanoid', 'joint': 'shoulder' + side, 'slot': 'arm' + side, 'anchors': ARM_ANCHORS}, hint=300))
        docs.append(Doc('characters/Villager_leg%s.svg' % side, leg('#6a4e3a', '#3e2c26', back), kind='part', meta={'rig': 'humanoid', 'joint': 'leg' + side, 'slot': 'leg' + side}, hint=300))
        docs.append(Doc('characters/Player_arm%s.svg' % side, arm(PL_COAT, '#e8b98c', back, cuff=LEATHER_D), kind='part', meta={'rig': 'humanoid', 'joint': 'shoulder' + side, 'slot': 'arm' + side, 'anchors': ARM_ANCHORS}, hint=300))
        docs.append(Doc('characters/Player_leg%s.svg' % side, leg('#3e4048', '#6a3e24', back), kind='part', meta={'rig': 'humanoid', 'joint': 'leg' + side, 'slot': 'leg' + side}, hint=300))
    docs.append(Doc('characters/Player_body.svg', player_body(), kind='part', meta={'rig': 'humanoid', 'joint': 'hip', 'slot': 'body', 'anchors': BODY_ANCHORS}, hint=300))
    docs.append(Doc('characters/Player_head.svg', player_head(), kind='part', meta={'rig': 'humanoid', 'joint': 'neck', 'slot': 'head', 'anchors': HEAD_ANCHORS}, hint=300))
    docs.append(Doc('characters/Player_cape.svg', player_cape(), kind='part', meta={'rig': 'humanoid', 'joint': 'shoulderLine', 'slot': 'cape'}, hint=300))
    # selection marker: an arrow whose tip is the pivot; place it ~0.25 above headTop
    docs.append(Doc('characters/SelectionMarker.svg', [path('M0 0 L-20 -26 L-8 -26 L-8 -46 L8 -46 L8 -26 L20 -26Z', fill=GOLD_L, stroke=INK, sw=4),
                                                        path('M0 -6 L-10 -20 L-2 -20 L-2 -40', stroke='#ffffff', sw=3, op=0.7)], kind='standing', meta={'use': 'above the selected actor, pivot at the arrow tip'}))
    docs.append(Doc('characters/SelectionRing.svg', [ellipse(0, -12, 52, 12, fill=None, stroke=INK, sw=7), ellipse(0, -12, 52, 12, fill=None, stroke=GOLD_L, sw=3.5)],
                    kind='standing', meta={'use': 'on the ground under the selected actor'}))
    # health bar: frame with a hole, a fill scaled along x from its left pivot, and a back plate
    docs.append(Doc('characters/HealthBar_back.svg', [rect(-40, -7, 80, 14, fill='#2a1f24', rx=5, op=0.8)], kind='part', box=(-42, -9, 84, 18), meta={'use': 'behind the fill'}))
    docs.append(Doc('characters/HealthBar_fill.svg', [rect(0, -5, 76, 10, fill='#d2473a', rx=3), rect(0, -5, 76, 4, fill='#f08a6a', rx=2)], kind='part', box=(0, -5, 76, 10),
                    meta={'use': 'scale x by the health share; pivot at its left end, place at the frame anchor fillStart'}))
    docs.append(Doc('characters/HealthBar_frame.svg', [path('M-37 -9 L37 -9 Q42 -9 42 -4 L42 4 Q42 9 37 9 L-37 9 Q-42 9 -42 4 L-42 -4 Q-42 -9 -37 -9Z M-38 -5 L-38 5 L38 5 L38 -5Z', fill=INK, extra='fill-rule="evenodd"'),
                                                       rect(-41, -8, 82, 2.5, fill='#6a5a5c')], kind='part', box=(-43, -10, 86, 20),
                    meta={'use': 'centre it ~0.25 above headTop', 'anchors': {'fillStart': [-0.38, 0.0]}}))
    return docs, []
