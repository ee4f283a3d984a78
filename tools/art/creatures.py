"""Monsters (wolf, chupacabra, giant spider, tribal warrior) and animals (sheep, snake).
Each monster: a standing composite, its glowing eyes (same viewBox), a dead pose, and rig parts."""
import math
from core import *
import characters as ch

SW = 4

def at(els, x, y, rot=0, sx=1):
    t = 'translate(%s %s)' % (f(x), f(y))
    if rot: t += ' rotate(%s)' % f(rot)
    if sx != 1: t += ' scale(%s 1)' % f(sx)
    return g(els, transform=t)

# ================================================================ wolf
WF, WF_D, WF_L = '#7b8398', '#59617a', '#b3b8c6'
W_J = {'legFrontNear': (-46, -46), 'legFrontFar': (-34, -48), 'legBackNear': (44, -46), 'legBackFar': (56, -48), 'body': (0, -46)}

def wolf_body():
    o = []
    # tail
    o.append(path('M56 -40 Q96 -52 112 -22 Q118 -6 108 0 Q100 -20 78 -22 Q64 -22 52 -26Z', fill=WF_D, stroke=INK, sw=SW))
    o.append(path('M100 -6 Q106 -16 104 -26', stroke=WF_L, sw=3))
    # torso (body space: origin at the body joint 0,-46 -> here y relative)
    o.append(path(smooth([(-62, -28), (-40, -44), (0, -40), (50, -42), (70, -24), (62, 6), (30, 10), (-10, 6), (-48, 14), (-66, 4)], k=0.5), fill=WF, stroke=INK, sw=SW))
    o.append(path(smooth([(-40, -44), (0, -40), (50, -42), (64, -30), (30, -30), (-10, -28), (-44, -34)], k=0.5), fill=WF_D))
    o.append(path('M-50 10 Q-30 18 -6 8 Q-20 4 -40 2Z', fill=WF_L))
    head = []
    o.append(('HEAD',))
    # neck ruff + head
    head.append(path(smooth([(-44, -40), (-70, -60), (-92, -62), (-96, -42), (-80, -18), (-56, 0), (-40, -14)], k=0.5), fill=WF, stroke=INK, sw=SW))
    head += [path('M-80 -26 L-72 -14 L-66 -26 L-58 -12 L-52 -22', stroke=WF_L, sw=3)]
    head.append(path('M-84 -62 L-78 -92 L-66 -60Z', fill=WF_D, stroke=INK, sw=SW))
    head.append(path('M-80 -64 L-77 -82 L-71 -63Z', fill='#c08a8a'))
    head.append(path('M-96 -60 L-100 -84 L-86 -62Z', fill=WF_D, stroke=INK, sw=SW))
    # snout
    head.append(path('M-92 -56 Q-110 -54 -126 -44 Q-130 -36 -122 -32 L-100 -30 Q-92 -32 -88 -40Z', fill=WF_L, stroke=INK, sw=SW))
    head.append(path('M-122 -32 L-112 -22 Q-102 -24 -98 -30Z', fill=WF_D, stroke=INK, sw=3))
    head += [path('M-116 -30 L-114 -24 L-110 -30', fill='#ffffff', stroke=INK, sw=1.5)]
    head.append(ellipse(-126, -43, 5, 4, fill=INK))
    # eye socket (dark; the emissive eye sits in it)
    head.append(path('M-104 -54 L-90 -58 L-92 -50Z', fill='#1a1018', stroke=INK, sw=2))
    i = o.index(('HEAD',))
    o[i] = g(head, transform='translate(-56 -30) scale(1.22) translate(56 30)')
    return o

def halo(x, y, r_, c):
    return [circle(x, y, r_, fill=c, op=0.22), circle(x, y, r_ * 0.6, fill=c, op=0.35)]

def wolf_eyes_body():
    return [g(halo(-96, -55, 16, '#ffe14d') + [path('M-105 -54 L-89 -59 L-91.5 -50Z', fill='#ffe14d'), circle(-95, -55, 2, fill='#fffbe0')], transform='translate(-56 -30) scale(1.22) translate(56 30)')]

def wolf_leg(front=True, far=False):
    c = WF_D if far else WF
    c = shade(c, 0.2) if far else c
    if front:
        d = 'M-13 -8 Q13 -10 12 8 L8 36 L9 40 L-6 42 L-8 36 L-11 8Z'
        paw = 'M-15 39 Q-17 46 -8 46 L8 46 Q11 40 7 37Z'
    else:
        d = 'M-18 -10 Q18 -12 16 10 Q12 20 5 25 L8 38 L-5 40 L-10 27 Q-20 10 -18 -10Z'
        paw = 'M-16 39 Q-18 46 -9 46 L8 46 Q10 40 6 36Z'
    return [path(d, fill=c, stroke=INK, sw=SW), path(paw, fill=shade(c, 0.15), stroke=INK, sw=3)]

def wolf(pose=None, dead=False):
    pose = pose or {}
    o = []
    L = {k: wolf_leg(k.startswith('legFront'), k.endswith('Far')) for k in ('legFrontFar', 'legBackFar', 'legFrontNear', 'legBackNear')}
    if dead:
        st = wolf({'legFrontNear': -20, 'legBackNear': 25, 'legFrontFar': 15, 'legBackFar': -15})
        st.append(at([g([path('M-104 -60 L-90 -49 M-90 -60 L-104 -49', stroke=INK, sw=4)], transform='translate(-56 -30) scale(1.22) translate(56 30)')], *W_J['body']))
        return [g(st, transform='translate(0 -58) scale(1 -1) translate(0 -36)')]
    for k in ('legFrontFar', 'legBackFar'):
        o.append(at(L[k], *W_J[k], rot=pose.get(k, 0)))
    o.append(at(wolf_body(), *W_J['body']))
    for k in ('legFrontNear', 'legBackNear'):
        o.append(at(L[k], *W_J[k], rot=pose.get(k, 0)))
    return o

# ================================================================ chupacabra
CH, CH_D, CH_L, CH_S = '#7f8d5e', '#5b6842', '#b3b883', '#c8493a'
C_J = {'legFar': (22, -62), 'legNear': (10, -60), 'armFar': (-40, -92), 'armNear': (-52, -88), 'body': (0, -60)}

def chupa_body():
    o = []
    o.append(path('M40 -20 Q90 -10 120 30 Q126 44 116 44 Q96 16 54 4Z', fill=CH_D, stroke=INK, sw=SW))   # tail
    o.append(path(smooth([(-60, -40), (-30, -64), (10, -62), (44, -40), (50, -6), (30, 16), (-10, 14), (-40, 0), (-62, -20)], k=0.5), fill=CH, stroke=INK, sw=SW))
    o.append(path('M-30 -8 Q0 14 30 12 Q10 4 -20 -12Z', fill=CH_L))
    # spines along the back
    for i, (x, y, a) in enumerate(((-44, -56, -30), (-26, -66, -12), (-6, -68, 4), (14, -64, 18), (32, -52, 36), (46, -34, 54), (60, -14, 60))):
        h = 30 - abs(i - 2) * 3
        o.append(at([path('M-7 4 L0 %s L7 4Z' % f(-h), fill=CH_S, stroke=INK, sw=3), path('M-3 2 L0 %s L3 2Z' % f(-h + 10), fill='#e8806a')], x, y, a))
    # head
    o.append(path(smooth([(-56, -48), (-80, -70), (-104, -66), (-128, -52), (-130, -38), (-108, -28), (-80, -26), (-58, -22)], k=0.45), fill=CH, stroke=INK, sw=SW))
    o.append(path('M-128 -40 Q-110 -30 -84 -30 L-84 -16 Q-104 -12 -124 -26Z', fill=CH_D, stroke=INK, sw=SW))  # jaw
    for x in (-120, -110, -100, -92):
        o.append(path('M%s -34 L%s -24 L%s -34Z' % (f(x - 3), f(x), f(x + 3)), fill='#f4efe0', stroke=INK, sw=1.5))
    o.append(path('M-112 -29 L-108 -38 L-104 -29Z', fill='#f4efe0', stroke=INK, sw=1.5))
    o.append(path('M-80 -66 L-70 -96 L-62 -62Z', fill=CH_D, stroke=INK, sw=SW))
    o.append(path('M-96 -58 L-80 -62 L-84 -50Z', fill='#1a1018', stroke=INK, sw=2))
    o.append(circle(-126, -50, 3, fill=INK))
    return o

def chupa_eyes_body():
    return halo(-87, -57, 18, '#ff3b3b') + [path('M-96 -58 L-80.5 -62 L-84 -50.5Z', fill='#ff3b3b'), circle(-86, -57, 2, fill='#ffe0d0')]

def chupa_leg(far=False):
    c = shade(CH, 0.22) if far else CH
    return [path('M-14 -10 Q18 -14 16 14 Q10 28 0 30 L10 56 L2 60 L-12 34 Q-20 10 -14 -10Z', fill=c, stroke=INK, sw=SW),
            path('M-6 58 L-18 62 L-6 62 L-14 66 L10 64 L14 56Z', fill=shade(c, 0.15), stroke=INK, sw=3)]

def chupa_arm(far=False):
    c = shade(CH, 0.22) if far else CH
    return [path('M-5 -4 Q6 -6 5 6 L2 26 L-4 28 L-6 6Z', fill=c, stroke=INK, sw=3.5),
            path('M-4 26 L-14 36 M-2 28 L-8 40 M1 28 L0 40', stroke='#f4efe0', sw=3), path('M-4 26 L-14 36 M-2 28 L-8 40 M1 28 L0 40', stroke=INK, sw=1)]

def chupa(pose=None, dead=False):
    pose = pose or {}
    if dead:
        st = chupa({'legNear': 30, 'legFar': -20, 'armNear': -40, 'armFar': 30})
        st.append(at([path('M-97 -63 L-83 -49 M-83 -63 L-97 -49', stroke=INK, sw=4)], *C_J['body']))
        return [g(st, transform='translate(0 -40) scale(1 -1) translate(0 -60) rotate(-8)')]
    o = [at(chupa_arm(True), *C_J['armFar'], rot=pose.get('armFar', 0)), at(chupa_leg(True), *C_J['legFar'], rot=pose.get('legFar', 0)),
         at(chupa_body(), *C_J['body']),
         at(chupa_leg(), *C_J['legNear'], rot=pose.get('legNear', 0)), at(chupa_arm(), *C_J['armNear'], rot=pose.get('armNear', 0))]
    return o

# ================================================================ spider
SP, SP_D, SP_M = '#5b4862', '#3f3147', '#e07a3a'
S_BODY = (0, -92)
S_LEGS = [(-44, -70, -58, 1), (-34, -72, -24, 1), (-22, -72, 12, -1), (-12, -70, 40, -1)]  # x, y, rot, mirror

def spider_body():
    o = []
    o.append(path(smooth([(4, -26), (40, -44), (84, -36), (106, -4), (90, 30), (44, 36), (10, 18)], k=0.55), fill=SP, stroke=INK, sw=SW))  # abdomen
    o.append(path(smooth([(40, -40), (84, -34), (104, -6), (80, -16), (44, -24)], k=0.5), fill=SP_D, op=0.7))
    o.append(path('M44 -20 L62 -6 L44 8 L54 -6Z', fill=SP_M, stroke=INK, sw=2.5))
    o.append(path('M70 -24 L84 -6 L70 10 L78 -6Z', fill=SP_M, stroke=INK, sw=2.5))
    for x, y in ((30, -30), (60, 28), (96, 12), (94, -24)):
        o.append(path('M%s %s l-4 -8 M%s %s l4 -8 M%s %s l0 -9' % (f(x), f(y), f(x), f(y), f(x), f(y)), stroke=INK, sw=2))
    o.append(path(smooth([(-60, -10), (-40, -28), (-4, -26), (12, -4), (0, 18), (-40, 20), (-62, 8)], k=0.5), fill=SP, stroke=INK, sw=SW))  # head
    # fangs
    o.append(path('M-58 8 Q-66 26 -54 36 Q-56 24 -48 14Z', fill='#d8cfc0', stroke=INK, sw=3))
    o.append(path('M-42 12 Q-46 30 -34 38 Q-38 24 -30 16Z', fill='#c8bfb0', stroke=INK, sw=3))
    for (x, y, r_) in ((-50, -12, 5), (-38, -18, 6), (-26, -16, 4.5), (-54, -2, 3.5), (-42, -6, 4), (-30, -4, 3)):
        o.append(circle(x, y, r_ + 1.5, fill='#140c14'))
    return o

def spider_eyes_body():
    o = halo(-40, -10, 30, '#b6ff4a')
    for (x, y, r_) in ((-50, -12, 5), (-38, -18, 6), (-26, -16, 4.5), (-54, -2, 3.5), (-42, -6, 4), (-30, -4, 3)):
        o += [circle(x, y, r_, fill='#b6ff4a'), circle(x - r_ * 0.3, y - r_ * 0.3, r_ * 0.35, fill='#f4ffd8')]
    return o

# hip, knee, foot per leg (rig space, feet on y = 0)
S_NEAR = [((-34, -84), (-112, -166), (-156, 0)), ((-24, -80), (-66, -182), (-86, 0)), ((-12, -80), (26, -176), (52, 0)), ((-2, -84), (84, -156), (142, 0))]
S_FAR = [((-28, -88), (-96, -150), (-128, -6)), ((-18, -86), (-50, -162), (-60, -6)), ((-6, -86), (18, -158), (30, -6)), ((4, -88), (70, -142), (110, -6))]

def spider_leg(i, far=False):
    """One leg drawn with its pivot at the hip (a separate part per leg)."""
    hip, knee, foot = (S_FAR if far else S_NEAR)[i]
    c = shade(SP, 0.3) if far else SP
    k = (knee[0] - hip[0], knee[1] - hip[1]); ft = (foot[0] - hip[0], foot[1] - hip[1])
    d1 = 'M0 0 Q%s %s %s %s' % (f(k[0] * 0.3), f(k[1] * 0.8), f(k[0]), f(k[1]))
    d2 = 'M%s %s Q%s %s %s %s' % (f(k[0]), f(k[1]), f(k[0] + (ft[0] - k[0]) * 0.75), f(k[1] + (ft[1] - k[1]) * 0.2), f(ft[0]), f(ft[1]))
    return [path(d1, stroke=INK, sw=17), path(d2, stroke=INK, sw=13), path(d1, stroke=c, sw=10), path(d2, stroke=shade(c, 0.08), sw=7),
            circle(k[0], k[1], 8, fill=c, stroke=INK, sw=3),
            path('M%s %s l-5 -8 M%s %s l5 -8' % (f(k[0] + (ft[0] - k[0]) * 0.4), f(k[1] + (ft[1] - k[1]) * 0.4), f(k[0] + (ft[0] - k[0]) * 0.4), f(k[1] + (ft[1] - k[1]) * 0.4)), stroke=INK, sw=2),
            line([(k[0] + (ft[0] - k[0]) * 0.62 - 4, k[1] + (ft[1] - k[1]) * 0.62), (k[0] + (ft[0] - k[0]) * 0.62 + 4, k[1] + (ft[1] - k[1]) * 0.62)], SP_M, 4)]

def spider(dead=False, pose=None):
    pose = pose or {}
    o = []
    for i in range(4):
        o.append(at(spider_leg(i, True), *S_FAR[i][0], rot=pose.get('far%d' % i, 0)))
    o.append(at(spider_body(), *S_BODY))
    for i in range(4):
        o.append(at(spider_leg(i), *S_NEAR[i][0], rot=pose.get('near%d' % i, 0)))
    if dead:
        o.append(at([path('M-56 -18 L-22 -2 M-22 -18 L-56 -2', stroke=INK, sw=4)], *S_BODY))
        return [g(o, transform='translate(0 -30) scale(1 -1) translate(0 -10)')]
    return o

# ================================================================ tribal warrior (humanoid rig)
TR_SKIN, TR_PAINT, TR_OCHRE = '#a0694a', '#efe6d2', '#d98a3a'

def tribal_body():
    s = TR_SKIN
    return [path(ch.torso_path(0, 0), fill=s, stroke=INK, sw=3.5),
            path('M10 -56 L18 -40 L18 0 L10 0Z', fill=shade(s, 0.15), op=0.6),
            path('M-18 -40 L10 -44 M-19 -30 L12 -34', stroke=TR_PAINT, sw=4),
            path('M-6 -20 L-2 -8 L2 -20', stroke=TR_OCHRE, sw=4),
            path('M-16 -58 Q-2 -40 12 -58', stroke='#e8e0c8', sw=4), circle(-10, -50, 3, fill='#e8e0c8', stroke=INK, sw=1.5), circle(-2, -46, 3.5, fill='#e8e0c8', stroke=INK, sw=1.5), circle(6, -50, 3, fill='#e8e0c8', stroke=INK, sw=1.5),
            rect(-22, -6, 44, 9, fill=LEATHER_D, stroke=INK, sw=2.5),
            path('M-18 2 L18 2 L14 26 L4 18 L-4 28 L-12 18 L-20 24Z', fill=LEATHER_M, stroke=INK, sw=3),
            path('M-10 4 L-8 16 M4 4 L6 16', stroke=TR_OCHRE, sw=2.5)]

def tribal_head():
    o = ch.head(TR_SKIN, '#1e1618', style=3)
    o.append(path('M-12 -44 L-18 -78 L-6 -48Z', fill='#c8493a', stroke=INK, sw=2.5))
    o.append(path('M-2 -48 L0 -86 L6 -48Z', fill='#3fa0a0', stroke=INK, sw=2.5))
    o.append(path('M8 -46 L18 -80 L14 -44Z', fill='#e0b040', stroke=INK, sw=2.5))
    # carved wooden mask over the face
    o.append(path('M-30 -44 Q-6 -52 6 -40 L8 -10 Q-2 4 -14 2 L-30 -6 Q-34 -24 -30 -44Z', fill='#9a6a3a', stroke=INK, sw=3.5))
    o.append(path('M-30 -30 L4 -30', stroke=TR_PAINT, sw=3))
    o.append(path('M-26 -16 L-22 -8 L-18 -16 L-14 -8 L-10 -16', stroke=TR_PAINT, sw=2.5))
    o.append(path('M-24 -40 L-10 -42 L-12 -34 L-24 -34Z', fill='#140c10', stroke=INK, sw=2))
    return o

def tribal_eyes():
    return halo(-17, -38, 15, '#5ff0ff') + [path('M-23 -39.5 L-11 -41.2 L-12.6 -35 L-23 -35Z', fill='#5ff0ff'), circle(-19, -38, 1.6, fill='#e8ffff')]

# ================================================================ animals (art faces right)
def sheep_body():
    o = []
    wool = '#f1ece0'
    o.append(path(blob(0, -20, 58, 32, n=14, jitter=0.1, seed=3), fill=wool, stroke=INK, sw=SW))
    for (x, y) in ((-30, -30), (-6, -38), (20, -32), (-16, -10), (12, -12), (36, -16)):
        o.append(path('M%s %s q6 -8 12 0' % (f(x), f(y)), stroke='#cfc6b4', sw=3))
    o.append(path(smooth([(46, -38), (70, -44), (84, -30), (82, -16), (66, -10), (50, -18)], k=0.5), fill='#3d3436', stroke=INK, sw=SW))
    o.append(path('M52 -38 Q40 -46 36 -34 Q44 -30 54 -32Z', fill='#3d3436', stroke=INK, sw=3))
    o.append(path(blob(52, -44, 14, 10, n=8, seed=2), fill=wool, stroke=INK, sw=3))
    o.append(circle(70, -30, 3, fill='#f8f4ea')); o.append(circle(71, -30, 1.6, fill=INK))
    return o

def sheep_leg(far=False):
    c = '#2e2628' if far else '#3d3436'
    return [rect(-5, 0, 10, 30, fill=c, stroke=INK, sw=3, rx=4), rect(-6, 26, 12, 8, fill='#1e1618', stroke=INK, sw=2.5, rx=2)]

SH_J = {'legFrontNear': (30, -34), 'legFrontFar': (40, -36), 'legBackNear': (-30, -34), 'legBackFar': (-20, -36), 'body': (0, -30)}

def sheep():
    o = [at(sheep_leg(True), *SH_J['legFrontFar']), at(sheep_leg(True), *SH_J['legBackFar']), at(sheep_body(), *SH_J['body']),
         at(sheep_leg(), *SH_J['legFrontNear']), at(sheep_leg(), *SH_J['legBackNear'])]
    return o

def snake(phase=0):
    c, d = '#6f9a3a', '#4a6e2a'
    pts_ = []
    for i in range(0, 121, 10):
        x = -100 + i
        y = -10 - 7 * math.sin(i / 120 * 3 * math.pi + phase) * (i / 120)
        pts_.append((x, y))
    body = smooth(pts_, closed=False)
    o = [path(body, stroke=INK, sw=20), path(body, stroke=c, sw=13), path(body, stroke='#c8d870', sw=4, extra='stroke-dasharray="6 10"')]
    hx, hy = pts_[-1]
    o.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ' % (f(hx - 6), f(hy - 9), f(hx + 16), f(hy - 16), f(hx + 28), f(hy - 4), f(hx + 26), f(hy + 6), f(hx + 10), f(hy + 8), f(hx - 4), f(hy + 8), f(hx - 6), f(hy - 9)),
                  fill=c, stroke=INK, sw=3.5))
    o.append(circle(hx + 14, hy - 6, 3, fill='#ffe14d')); o.append(ellipse(hx + 14.5, hy - 6, 1, 2.5, fill=INK))
    o.append(path('M%s %s l10 2 l4 -4 m-4 4 l4 4' % (f(hx + 27), f(hy + 1)), stroke='#d2473a', sw=2))
    return o

# ================================================================ make
def make():
    docs, groups = [], []
    def monster(name, standing, eyes, dead, parts, rig):
        d = Doc('monsters/%s.svg' % name, standing, meta={'monster': name, 'emissive': 'monsters/%s_eyes.svg' % name}, hint=400)
        e = Doc('monsters/%s_eyes.svg' % name, eyes, meta={'emissiveOf': 'monsters/%s.svg' % name, 'look': 'emissive'}, hint=400)
        docs.extend([d, e]); groups.append([d, e])
        if dead is not None:
            docs.append(Doc('monsters/%s_dead.svg' % name, dead, meta={'monster': name, 'look': 'dead'}, hint=400))
        for pname, (els, joint, extra) in parts.items():
            meta = {'rig': rig, 'joint': joint}
            meta.update(extra or {})
            pd = Doc('monsters/parts/%s_%s.svg' % (name, pname), els, kind='part', meta=meta, hint=400)
            docs.append(pd)
            if 'eyesEls' in (extra or {}):
                pass
        return d
    # wolf: eyes on the composite are the body eyes moved by the body joint
    bj = W_J['body']
    monster('Wolf', wolf(), [at(wolf_eyes_body(), *bj)], wolf(dead=True),
            {'body': (wolf_body(), 'body', {}), 'legFrontNear': (wolf_leg(True), 'legFrontNear', {}), 'legFrontFar': (wolf_leg(True, True), 'legFrontFar', {}),
             'legBackNear': (wolf_leg(False), 'legBackNear', {}), 'legBackFar': (wolf_leg(False, True), 'legBackFar', {})}, 'wolf')
    cb = C_J['body']
    monster('Chupacabra', chupa(), [at(chupa_eyes_body(), *cb)], chupa(dead=True),
            {'body': (chupa_body(), 'body', {}), 'legNear': (chupa_leg(), 'legNear', {}), 'legFar': (chupa_leg(True), 'legFar', {}),
             'armNear': (chupa_arm(), 'armNear', {}), 'armFar': (chupa_arm(True), 'armFar', {})}, 'chupacabra')
    monster('Spider', spider(), [at(spider_eyes_body(), *S_BODY)], spider(dead=True, pose={'near0': 40, 'near1': 20, 'near2': -20, 'near3': -40, 'far0': 30, 'far1': 10, 'far2': -10, 'far3': -30}),
            dict([('body', (spider_body(), 'body', {}))] + [('legNear%d' % (i + 1), (spider_leg(i), 'legNear%d' % (i + 1), {})) for i in range(4)] +
                 [('legFar%d' % (i + 1), (spider_leg(i, True), 'legFar%d' % (i + 1), {})) for i in range(4)]), 'spider')
    # eyes for the moving bodies (same viewBox as the body part)
    for name, body_, eyes_ in (('Wolf', wolf_body(), wolf_eyes_body()), ('Chupacabra', chupa_body(), chupa_eyes_body()), ('Spider', spider_body(), spider_eyes_body())):
        pb = [d for d in docs if d.rel == 'monsters/parts/%s_body.svg' % name][0]
        pe = Doc('monsters/parts/%s_body_eyes.svg' % name, eyes_, kind='part', meta={'emissiveOf': pb.rel, 'look': 'emissive'}, hint=400)
        pb.meta['emissive'] = pe.rel
        docs.append(pe); groups.append([pb, pe])
    RIGS['wolf'] = {'description': 'Four-legged rig; joints in world units from the feet centre, y up, art faces left. Far legs are drawn behind the body.',
                    'joints': {k: world_anchor(*v) for k, v in W_J.items()}, 'drawOrder': ['legFrontFar', 'legBackFar', 'body', 'legFrontNear', 'legBackNear']}
    RIGS['chupacabra'] = {'description': 'Two-legged hunched rig; joints in world units from the feet centre, y up, art faces left.',
                          'joints': {k: world_anchor(*v) for k, v in C_J.items()}, 'drawOrder': ['armFar', 'legFar', 'body', 'legNear', 'armNear']}
    sj = {'body': world_anchor(*S_BODY)}
    for i in range(4):
        sj['legNear%d' % (i + 1)] = world_anchor(*S_NEAR[i][0]); sj['legFar%d' % (i + 1)] = world_anchor(*S_FAR[i][0])
    RIGS['spider'] = {'description': 'Eight-legged rig: one part per leg, pivot at its hip. Joints in world units from the feet centre, y up, art faces left.',
                      'joints': sj, 'drawOrder': ['legFar1', 'legFar2', 'legFar3', 'legFar4', 'body', 'legNear1', 'legNear2', 'legNear3', 'legNear4']}
    # tribal warrior on the humanoid rig
    J = ch.J
    def hp(els, slot):
        return at(els, *J[slot])
    tparts = {'legBack': ch.leg(TR_SKIN, TR_SKIN, True, bare=TR_SKIN, wrap=LEATHER_L), 'legFront': ch.leg(TR_SKIN, TR_SKIN, False, bare=TR_SKIN, wrap=LEATHER_L),
              'armBack': ch.arm(TR_SKIN, TR_SKIN, True, cuff=TR_OCHRE, short=True), 'armFront': ch.arm(TR_SKIN, TR_SKIN, False, cuff=TR_OCHRE, short=True)}
    standing = [hp(tparts['armBack'], 'shoulderBack'), hp(tparts['legBack'], 'legBack'), hp(tparts['legFront'], 'legFront'), hp(tribal_body(), 'hip'),
                hp(tribal_head(), 'neck'), hp(tparts['armFront'], 'shoulderFront')]
    dead = [g(standing, transform='translate(0 -20) rotate(-90) translate(0 0)')]
    tp = {'body': (tribal_body(), 'hip', {'slot': 'body', 'anchors': ch.BODY_ANCHORS}), 'head': (tribal_head(), 'neck', {'slot': 'head', 'anchors': ch.HEAD_ANCHORS}),
          'armFront': (tparts['armFront'], 'shoulderFront', {'slot': 'armFront', 'anchors': ch.ARM_ANCHORS}), 'armBack': (tparts['armBack'], 'shoulderBack', {'slot': 'armBack', 'anchors': ch.ARM_ANCHORS}),
          'legFront': (tparts['legFront'], 'legFront', {'slot': 'legFront'}), 'legBack': (tparts['legBack'], 'legBack', {'slot': 'legBack'})}
    monster('TribalWarrior', standing, [hp(tribal_eyes(), 'neck')], None, tp, 'humanoid')
    ph = [d for d in docs if d.rel == 'monsters/parts/TribalWarrior_head.svg'][0]
    pe = Doc('monsters/parts/TribalWarrior_head_eyes.svg', tribal_eyes(), kind='part', meta={'emissiveOf': ph.rel, 'look': 'emissive', 'rig': 'humanoid', 'joint': 'neck'}, hint=300)
    ph.meta['emissive'] = pe.rel
    docs.append(pe); groups.append([ph, pe])
    # animals
    docs.append(Doc('animals/Sheep.svg', sheep(), meta={'animal': 'Sheep', 'facing': 'right'}, hint=300))
    docs.append(Doc('animals/parts/Sheep_body.svg', sheep_body(), kind='part', meta={'rig': 'sheep', 'joint': 'body'}, hint=300))
    docs.append(Doc('animals/parts/Sheep_legNear.svg', sheep_leg(), kind='part', meta={'rig': 'sheep', 'joint': 'legFrontNear/legBackNear'}, hint=300))
    docs.append(Doc('animals/parts/Sheep_legFar.svg', sheep_leg(True), kind='part', meta={'rig': 'sheep', 'joint': 'legFrontFar/legBackFar'}, hint=300))
    RIGS['sheep'] = {'description': 'Sheep rig; art faces right. Joints in world units from the feet centre, y up.',
                     'joints': {k: world_anchor(*v) for k, v in SH_J.items()}, 'drawOrder': ['legFrontFar', 'legBackFar', 'body', 'legFrontNear', 'legBackNear']}
    docs.append(Doc('animals/Snake.svg', snake(0), meta={'animal': 'Snake', 'facing': 'right', 'frame': 1}, hint=300))
    docs.append(Doc('animals/Snake_2.svg', snake(math.pi), meta={'animal': 'Snake', 'facing': 'right', 'frame': 2}, hint=300))
    return docs, groups
