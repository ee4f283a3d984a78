"""Sky objects, weather particles, the ship at sea, the titan, the temple ruin and gate, the dragon."""
import math, random
from core import *
from kit import flame, rocks_row, stone_base
import items

def radial(id_, c, stops=((0, 0.9), (0.45, 0.35), (1, 0))):
    s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, a in stops)
    return '<radialGradient id="%s">%s</radialGradient>' % (id_, s)

def sky():
    docs = []
    sun = [circle(0, 0, 60, fill='#ffe9a8'), circle(0, 0, 50, fill='#fff4cc'), circle(-14, -14, 16, fill='#ffffff', op=0.6)]
    docs.append(Doc('world/Sun.svg', sun, kind='part', meta={'layer': 'sky', 'unlit': True}))
    d = Doc('world/SunGlow.svg', [circle(0, 0, 240, fill='url(#sg)')], kind='part', box=(-240, -240, 480, 480), meta={'layer': 'sky', 'unlit': True, 'blend': 'add'})
    d.defs = [radial('sg', '#fff0c0')]
    docs.append(d)
    moon = [circle(0, 0, 44, fill='#eef0f6'), circle(-12, -10, 9, fill='#d4d8e6'), circle(14, 8, 12, fill='#d4d8e6'), circle(-4, 22, 6, fill='#d4d8e6'), circle(20, -18, 5, fill='#d4d8e6')]
    docs.append(Doc('world/Moon.svg', moon, kind='part', meta={'layer': 'sky', 'unlit': True}))
    d = Doc('world/MoonGlow.svg', [circle(0, 0, 160, fill='url(#mg)')], kind='part', box=(-160, -160, 320, 320), meta={'layer': 'sky', 'unlit': True, 'blend': 'add'})
    d.defs = [radial('mg', '#c8d8ff', ((0, 0.5), (0.4, 0.18), (1, 0)))]
    docs.append(d)
    docs.append(Doc('world/Star_1.svg', [path('M0 -12 Q2 -2 12 0 Q2 2 0 12 Q-2 2 -12 0 Q-2 -2 0 -12Z', fill='#ffffff')], kind='part', meta={'layer': 'sky', 'unlit': True}))
    docs.append(Doc('world/Star_2.svg', [circle(0, 0, 4, fill='#fff6dc')], kind='part', meta={'layer': 'sky', 'unlit': True}))
    for i, cloud in enumerate(((0, [(0, 0, 70), (60, 10, 50), (-60, 14, 46), (20, -30, 46)]), (1, [(0, 0, 50), (44, 8, 36), (-40, 8, 34)]), (2, [(0, 0, 90), (80, 14, 60), (-80, 14, 64), (30, -36, 60), (-40, -30, 50)]))):
        k, blobs = cloud
        top = [circle(x, y, r_, fill='#ffffff', op=1) for x, y, r_ in blobs]
        bottom = [ellipse(0, 30, max(x + r_ for x, y, r_ in blobs), 18, fill='#e6ecf4')]
        body = [g(bottom + top + [rect(-300, 34, 600, 80, fill='#000000', op=0)], op=0.92)]
        lo = min(x - r_ for x, y, r_ in blobs)
        hi = max(x + r_ for x, y, r_ in blobs)
        d = Doc('world/Cloud_%d.svg' % (i + 1), [g([ellipse(0, 30, hi, 16, fill='#dde4ee')] + [circle(x, y, r_, fill='#f6f8fb') for x, y, r_ in blobs] +
                                                      [circle(x - r_ * 0.2, y - r_ * 0.25, r_ * 0.6, fill='#ffffff') for x, y, r_ in blobs])],
                kind='part', meta={'layer': 'sky', 'note': 'tinted by the sky colour, not by the ambient'})
        docs.append(d)
    docs.append(Doc('world/Bird_1.svg', [path('M-22 -10 Q-10 -14 0 0 Q10 -14 22 -10 Q10 -6 0 4 Q-10 -6 -22 -10Z', fill='#2a2430')], kind='part', meta={'layer': 'sky', 'frame': 1}))
    docs.append(Doc('world/Bird_2.svg', [path('M-22 6 Q-10 -2 0 0 Q10 -2 22 6 Q10 2 0 6 Q-10 2 -22 6Z', fill='#2a2430')], kind='part', meta={'layer': 'sky', 'frame': 2}))
    d = Doc('world/Meteor.svg', [path('M0 0 L-180 -60 L-178 -52Z', fill='url(#mt)'), circle(0, 0, 8, fill='#ffffff'), circle(0, 0, 14, fill='#ffe9b0', op=0.5)],
            kind='part', meta={'layer': 'sky', 'unlit': True, 'note': 'pivot at the head; the tail trails up-left'})
    d.defs = ['<linearGradient id="mt" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffd27a" stop-opacity="0"/><stop offset="1" stop-color="#fff6dc" stop-opacity="1"/></linearGradient>']
    docs.append(d)
    docs.append(Doc('world/Raindrop.svg', [path('M0 -18 L2 0 L-2 0Z', fill='#cfe2f2', op=0.8)], kind='part', meta={'particle': True}))
    # A streak of rain as it falls, leaning the way the showers slant (8 degrees), fading up its length.
    d = Doc('world/RainStreak.svg', [path('M5.5 -50 L8.5 -50 L1.8 0 L-1.8 0Z', fill='url(#rs)')], kind='part',
            meta={'particle': True, 'note': 'pivot at the drop\'s head; half a world unit long'})
    d.defs = ['<linearGradient id="rs" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d4e4f4" stop-opacity="0.15"/><stop offset="1" stop-color="#eef4fa" stop-opacity="1"/></linearGradient>']
    docs.append(d)
    docs.append(Doc('world/Snowflake.svg', [circle(0, 0, 5, fill='#ffffff'), circle(0, 0, 8, fill='#ffffff', op=0.35)], kind='part', meta={'particle': True}))
    docs.append(Doc('world/Ember.svg', [circle(0, 0, 4, fill=FIRE_Y), circle(0, 0, 7, fill=FIRE_O, op=0.4)], kind='part', meta={'particle': True, 'unlit': True}))
    docs.append(Doc('world/Smoke.svg', [circle(0, 0, 20, fill='#9a9098', op=0.5), circle(10, -8, 14, fill='#b0a8ae', op=0.5)], kind='part', meta={'particle': True}))
    d = Doc('world/LightPool.svg', [ellipse(0, 0, 400, 300, fill='url(#lp)')], kind='part', box=(-400, -300, 800, 600),
            meta={'unlit': True, 'blend': 'add', 'note': 'warm light around fires at night; centre it on the flame'})
    d.defs = [radial('lp', '#ffb25a', ((0, 0.55), (0.35, 0.25), (1, 0)))]
    docs.append(d)
    d = Doc('world/Fog.svg', [rect(0, -160, 1600, 160, fill='url(#fg)')], kind='tile', box=(0, -160, 1600, 160), meta={'tile': True, 'layer': 'fog'})
    d.defs = ['<linearGradient id="fg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8eef4" stop-opacity="0"/><stop offset="1" stop-color="#e8eef4" stop-opacity="0.7"/></linearGradient>']
    docs.append(d)
    # The fog bank a shower raises: soft at both edges, thickest a little
    # below its middle, with a few rounder wisps inside the tile so that
    # tiles laid edge to edge do not show a seam.
    wisps = [ellipse(x, y, rx, ry, fill='url(#fw)') for x, y, rx, ry in
             ((210, -95, 190, 42), (610, -118, 240, 50), (1010, -88, 210, 40), (1390, -110, 170, 46))]
    d = Doc('world/FogBank.svg', [rect(0, -220, 1600, 220, fill='url(#fb)')] + wisps, kind='tile', box=(0, -220, 1600, 220),
            meta={'tile': True, 'layer': 'fog', 'note': 'raised by a shower; soft at the top and bottom edges'})
    d.defs = ['<linearGradient id="fb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8eef4" stop-opacity="0"/>'
              '<stop offset="0.55" stop-color="#e8eef4" stop-opacity="0.62"/><stop offset="0.8" stop-color="#e8eef4" stop-opacity="0.45"/>'
              '<stop offset="1" stop-color="#e8eef4" stop-opacity="0"/></linearGradient>',
              radial('fw', '#f2f5f8', ((0, 0.45), (0.6, 0.2), (1, 0)))]
    docs.append(d)
    return docs

def ship_sea():
    els = [g(items.ship(sailing=True, pennants=False), transform='scale(0.8)')]
    r = random.Random(2)
    waves = []
    for k in range(3):
        y = -10 + k * 14
        d = 'M-300 %s' % f(y)
        for i in range(12):
            d += ' q25 -12 50 0' if i % 2 == 0 else ' q25 12 50 0'
        waves.append(path(d + ' L300 %s L300 %s L-300 %sZ' % (f(y + 40), f(y + 40), f(y + 40)), fill=['#4f86a3', '#3f7290', '#36627e'][k]))
        waves.append(path(d, stroke='#dff2ff', sw=3, op=0.6))
    return Doc('world/Ship_sea.svg', els + waves, kind='standing_deep', meta={'note': 'a sailing ship on its own strip of sea, for arrivals and departures'}, hint=700)

def ship_pennant():
    # The sailing ship's flag at the scale the ship is drawn at, its pivot on
    # the edge that rides the mast: it turns about the mast.
    return Doc('world/Ship_pennant.svg', [path('M0 -9.6 L29.6 0 L0 9.6Z', fill=items.CLOTH_RED, stroke=INK, sw=2)], kind='part',
               box=(-2, -12, 34, 24), meta={'note': 'a flag at the top of each of the sailing ship\'s masts; pivot on the mast'})

# ---------------------------------------------------------------- titan
TS, TS_D, TS_L, MOSS = '#8f99a3', '#6a7480', '#b4bcc4', '#6f9a45'

def titan_parts():
    """Returns dict of named shapes in 'standing' space (feet at 0)."""
    P = {}
    P['legs'] = [path('M-90 0 L-100 -300 L-20 -300 L-30 0Z', fill=TS_D, stroke=INK, sw=6), path('M30 0 L20 -300 L100 -300 L90 0Z', fill=TS, stroke=INK, sw=6),
                 rect(-110, -40, 90, 40, fill=TS_L, stroke=INK, sw=6), rect(20, -40, 90, 40, fill=TS_L, stroke=INK, sw=6),
                 rect(-106, -190, 92, 30, fill=GOLD_D, stroke=INK, sw=5), rect(14, -190, 92, 30, fill=GOLD_D, stroke=INK, sw=5)]
    P['torso'] = [path('M-150 -300 L-170 -600 L170 -600 L150 -300Z', fill=TS, stroke=INK, sw=6),
                  path('M20 -600 L170 -600 L150 -300 L40 -300Z', fill=TS_D, op=0.5),
                  rect(-160, -340, 320, 44, fill=GOLD_D, stroke=INK, sw=5),
                  line([(-120, -420), (120, -420)], TS_D, 5), line([(0, -600), (0, -340)], TS_D, 5),
                  circle(0, -500, 46, fill='#3a3440', stroke=INK, sw=6)]
    P['head'] = [rect(-70, -740, 140, 130, fill=TS_L, stroke=INK, sw=6, rx=20), rect(-80, -760, 160, 40, fill=GOLD_D, stroke=INK, sw=5),
                 path('M-40 -770 L0 -840 L40 -770Z', fill=GOLD_M, stroke=INK, sw=5),
                 rect(-54, -690, 40, 14, fill='#2a2430'), rect(14, -690, 40, 14, fill='#2a2430'), line([(-20, -640), (20, -640)], TS_D, 5)]
    P['armL'] = [path('M-170 -600 L-250 -590 L-260 -330 L-200 -320 L-170 -560Z', fill=TS_D, stroke=INK, sw=6), rect(-270, -340, 80, 70, fill=TS, stroke=INK, sw=6, rx=16)]
    P['armR'] = [path('M170 -600 L250 -590 L260 -330 L200 -320 L170 -560Z', fill=TS, stroke=INK, sw=6), rect(190, -340, 80, 70, fill=TS_L, stroke=INK, sw=6, rx=16)]
    P['sword'] = [rect(206, -1000, 48, 680, fill=STEEL_L, stroke=INK, sw=6), path('M206 -1000 L230 -1060 L254 -1000Z', fill=STEEL_L, stroke=INK, sw=6),
                  line([(230, -990), (230, -340)], STEEL_D, 5), rect(170, -340, 120, 34, fill=GOLD_M, stroke=INK, sw=6), rect(214, -306, 32, 90, fill=LEATHER_D, stroke=INK, sw=5)]
    P['moss'] = [path(blob(-90, -610, 60, 14, n=8, seed=1), fill=MOSS), path(blob(120, -300, 40, 12, n=8, seed=2), fill=MOSS), path(blob(-40, -740, 40, 10, n=8, seed=3), fill=MOSS),
                 path('M-120 -600 Q-110 -520 -130 -460 M-100 -600 Q-96 -540 -104 -500', stroke='#4f7a3a', sw=6)]
    return P

def titan():
    P = titan_parts()
    raised = P['sword'][:0] + P['armL'] + P['legs'] + P['torso'] + P['head'] + P['sword'] + P['armR']
    glow = [circle(0, -500, 36, fill=GOLD_L), circle(0, -500, 20, fill='#fff6d0'), rect(-50, -688, 32, 10, fill='#fff0a0'), rect(18, -688, 32, 10, fill='#fff0a0')]
    for k in range(8):
        a = k * math.pi / 4
        glow.append(line([(52 * math.cos(a), -500 + 52 * math.sin(a)), (70 * math.cos(a), -500 + 70 * math.sin(a))], GOLD_L, 8))
    dR = Doc('world/Titan_raised.svg', raised, meta={'emissive': 'world/Titan_raised_glow.svg'}, hint=1200)
    dG = Doc('world/Titan_raised_glow.svg', glow, meta={'emissiveOf': dR.rel, 'look': 'emissive'}, hint=1200)
    # dormant: kneeling, head bowed, sunk in the ground, moss and vines; sword planted
    kneel = [g(P['sword'], transform='translate(-40 330) rotate(-6)'),
             g(P['armL'] + P['torso'] + P['moss'][:2] + [g(P['head'] + P['moss'][2:3], transform='rotate(-16 0 -610)')] + P['armR'], transform='translate(0 300)')]
    kneel += rocks_row(-260, 260, 4, col='#8a8278', size=40, seed=8)
    kneel += [path('M-150 -320 Q-130 -240 -160 -160 Q-150 -100 -170 -40', stroke='#4f7a3a', sw=7), path(blob(40, -380, 70, 18, n=8, seed=5), fill=MOSS)]
    dD = Doc('world/Titan_dormant.svg', kneel, meta={'note': 'the titan before it is raised: kneeling, half sunk, overgrown'}, hint=1200)
    return [dR, dG, dD], [[dR, dG]]

# ---------------------------------------------------------------- the dormant titan by upgrade tier
# The village shows the titan's upgrades on the kneeling titan beside the temple: tier 0 is
# the titan as found (a dull, chipped stone sword, moss and vines on bare stone), each
# level up to 3 changes the sword and the armour (iron, steel, sun-forged); higher levels
# keep the sun-forged look. Every file of the set shares one viewBox, so the sword, the
# body and the glows are drawn at the same pivot.
TITAN_TIERS = 4
DORMANT_SWORDS = [
    {'blade': ('#a9a79e', '#7d7a72'), 'w': 48, 'len': 600, 'guard': '#8a6a3a', 'chipped': True},
    {'blade': (IRON_L, IRON_D), 'w': 56, 'len': 660, 'guard': GOLD_D, 'chipped': False},
    {'blade': ('#eef4fa', STEEL_M), 'w': 64, 'len': 720, 'guard': GOLD_M, 'chipped': False},
    {'blade': ('#fff3c2', GOLD_M), 'w': 72, 'len': 780, 'guard': GOLD_L, 'chipped': False},
]
DORMANT_ARMOURS = [None, (IRON_M, IRON_L, IRON_D), (STEEL_M, GOLD_M, STEEL_D), ('#e8c15a', '#fff0a8', GOLD_D)]

def dormant_sword_shape(t):
    """The sword upright, guard at y -340 (standing space), centred on x 0."""
    s = DORMANT_SWORDS[t]
    w, n = s['w'], s['len']
    b, bd = s['blade']
    top = -340 - n
    out = [rect(-w / 2, top, w, n, fill=b, stroke=INK, sw=6),
           path('M%s %s L0 %s L%s %sZ' % (f(-w / 2), f(top), f(top - w * 1.1), f(w / 2), f(top)), fill=b, stroke=INK, sw=6),
           line([(0, top + 10), (0, -350)], bd, 5)]
    if s['chipped']:
        out += [path('M%s %s l14 10 l-14 12Z' % (f(-w / 2), f(top + 140)), fill='#2b2024'),
                path('M%s %s l-12 8 l12 14Z' % (f(w / 2), f(top + 330)), fill='#2b2024'),
                line([(-8, top + 60), (6, top + 120), (-4, top + 200)], '#5a574f', 4),
                path(blob(0, -420, 26, 14, n=7, seed=21), fill=MOSS)]
    gw = 120 + 16 * t
    out.append(rect(-gw / 2, -340, gw, 34, fill=s['guard'], stroke=INK, sw=6, rx=6))
    if t >= 1:
        out.append(path('M%s -340 l-18 -24 M%s -340 l18 -24' % (f(-gw / 2), f(gw / 2)), stroke=INK, sw=6))
    out.append(rect(-16, -306, 32, 90, fill=LEATHER_D, stroke=INK, sw=5))
    if t >= 2:
        out.append(circle(0, -323, 11, fill=CLOTH_BLUE if t == 2 else '#ffe08a', stroke=INK, sw=3))
    return out

def dormant_sword_glow(t):
    s = DORMANT_SWORDS[t]
    w, n = s['w'], s['len']
    top = -340 - n
    return [rect(-w / 2 - 14, top - 16, w + 28, n + 10, fill=GOLD_L, op=0.3, rx=20),
            rect(-w / 2 + 10, top + 8, w - 20, n - 30, fill='#fff6d0', op=0.65),
            circle(0, -323, 16, fill='#ffffff', op=0.85)]

def dormant_armour_shape(t):
    """Armour over the titan's torso (standing space)."""
    plate, trim, dark = DORMANT_ARMOURS[t]
    out = [path('M-152 -470 L-164 -594 L164 -594 L152 -470 Q0 -432 -152 -470Z', fill=plate, stroke=INK, sw=6),
           path('M20 -594 L164 -594 L152 -470 Q90 -452 30 -446Z', fill=dark, op=0.45),
           circle(0, -500, 60, fill=trim, stroke=INK, sw=5), circle(0, -500, 46, fill='#3a3440', stroke=INK, sw=5),
           rect(-156, -350, 312, 56, fill=trim, stroke=INK, sw=5, rx=8)]
    for k in (-1, 1):   # pauldrons over the shoulders
        out.append(path(smooth([(150 * k, -640), (252 * k, -630), (292 * k, -568), (240 * k, -528), (160 * k, -548)], k=0.4), fill=plate, stroke=INK, sw=6))
        out.append(line([(172 * k, -602), (262 * k, -582)], trim, 6))
    if t >= 2:
        for x in (-112, -52, 8, 68):
            out.append(rect(x, -294, 44, 66, fill=plate, stroke=INK, sw=4, rx=6))
    if t >= 3:
        for k in range(8):
            a = k * math.pi / 4
            out.append(line([(64 * math.cos(a), -500 + 64 * math.sin(a)), (96 * math.cos(a), -500 + 96 * math.sin(a))], GOLD_D, 8))
    return out

def dormant_titan_tiers():
    P = titan_parts()
    head = lambda extra: g(P['head'] + extra, transform='rotate(-16 0 -610)')
    ground = rocks_row(-260, 260, 4, col='#8a8278', size=40, seed=8)
    docs = []
    for t in range(TITAN_TIERS):
        if t == 0:
            upper = P['armL'] + P['torso'] + P['moss'][:2] + P['armR'] + [head(P['moss'][2:3])]
        else:
            upper = P['armL'] + P['torso'] + P['armR'] + dormant_armour_shape(t) + [head([])]
        body = [g(upper, transform='translate(0 300)')] + ground
        if t == 0:
            body += [path('M-150 -320 Q-130 -240 -160 -160 Q-150 -100 -170 -40', stroke='#4f7a3a', sw=7), path(blob(40, -380, 70, 18, n=8, seed=5), fill=MOSS)]
        note = 'the kneeling titan beside the temple, armour tier %d (%s); draw the sword of its tier first, at the same pivot' % (
            t, ['bare stone, mossy', 'iron', 'steel with gold', 'sun-forged'][t])
        docs.append(Doc('world/Titan_dormant_%d.svg' % t, body, meta={'note': note, 'tier': t}, hint=1200))
    for t in range(TITAN_TIERS):
        sword = [g(dormant_sword_shape(t), transform='translate(190 330) rotate(-6)')]
        d = Doc('world/Titan_dormant_sword_%d.svg' % t, sword, meta={'note': 'the dormant titan\'s sword, tier %d; same viewBox as the titan' % t, 'tier': t}, hint=1200)
        docs.append(d)
        if t == TITAN_TIERS - 1:
            e = Doc('world/Titan_dormant_sword_%d_glow.svg' % t, [g(dormant_sword_glow(t), transform='translate(190 330) rotate(-6)')],
                    meta={'emissiveOf': d.rel, 'look': 'emissive'}, hint=1200)
            d.meta['emissive'] = e.rel
            docs.append(e)
    eyes = [g([g([rect(-60, -696, 52, 26, fill=GOLD_L, op=0.3, rx=10), rect(8, -696, 52, 26, fill=GOLD_L, op=0.3, rx=10),
                  rect(-50, -688, 32, 10, fill='#fff0a0'), rect(18, -688, 32, 10, fill='#fff0a0')], transform='rotate(-16 0 -610)')],
              transform='translate(0 300)')]
    docs.append(Doc('world/Titan_dormant_eyes.svg', eyes, meta={'note': 'the dormant titan\'s eyes lit; same viewBox as the titan', 'unlit': True}, hint=1200))
    return docs, [docs]

# ---------------------------------------------------------------- temple ruin and gate
def temple_ruin():
    st, stl, std = '#cbbb9a', '#ddd0b2', '#a8987a'
    o = []
    o += stone_base(-350, 350, -34, col=std, seed=4)[0]
    o += stone_base(-310, 290, -70, col=st, h=36, seed=5)[0]
    o.append(path('M-230 -104 L-230 -300 L-170 -330 L-120 -300 L-60 -340 L-10 -290 L40 -320 L100 -280 L160 -310 L230 -260 L230 -104Z', fill='#b9a888', stroke=INK, sw=4))
    o.append(path('M-60 -104 L-60 -230 Q0 -268 60 -230 L60 -104Z', fill='#2b2024', stroke=INK, sw=4))
    for x, h in ((-250, 256), (-150, 200), (150, 150), (250, 230)):
        o.append(rect(x - 24, -104 - h, 48, h, fill=stl, stroke=INK, sw=4))
        o.append(path('M%s %s L%s %s L%s %s L%s %sZ' % (f(x - 24), f(-104 - h), f(x - 10), f(-104 - h - 14), f(x + 8), f(-104 - h - 4), f(x + 24), f(-104 - h - 16)), fill=stl, stroke=INK, sw=3))
    o += rocks_row(-200, 200, 0, col=st, size=34, seed=9)
    o.append(g([rect(-30, -18, 60, 36, fill=stl, stroke=INK, sw=4)], transform='translate(300 -52) rotate(20)'))
    o.append(g([rect(-80, -20, 160, 40, fill=st, stroke=INK, sw=4), circle(0, 0, 14, fill=GOLD_D, stroke=INK, sw=3)], transform='translate(-120 -14) rotate(-6)'))
    for x in (-240, -130, 60, 180, 240):
        o.append(path('M%s -104 Q%s -180 %s -240' % (f(x), f(x + 14), f(x - 6)), stroke='#4f7a3a', sw=6))
        o.append(path(blob(x, -110, 26, 10, n=7, seed=int(x) + 500), fill=MOSS))
    return Doc('world/Temple_ruined.svg', o, meta={'note': 'stands where the restored temple will be; hide it when RestoreTemple is built'}, hint=900)

def temple_gate():
    st, stl, std = '#cbbb9a', '#ddd0b2', '#a8987a'
    frame = []
    for x in (-150, 150):
        frame.append(rect(x - 40, -360, 80, 360, fill=stl, stroke=INK, sw=5))
        frame += [line([(x - 36, -360 + k * 45), (x + 36, -360 + k * 45)], std, 3) for k in range(1, 8)]
        frame.append(rect(x - 50, -40, 100, 40, fill=st, stroke=INK, sw=5))
        frame.append(path('M%s -250 l10 -16 l10 16 l-10 16Z' % f(x - 10), fill=GOLD_M, stroke=INK, sw=3))
    frame.append(rect(-210, -420, 420, 64, fill=st, stroke=INK, sw=5))
    frame.append(rect(-230, -440, 460, 26, fill=stl, stroke=INK, sw=5))
    frame.append(circle(0, -388, 22, fill=GOLD_D, stroke=INK, sw=4))
    frame += [line([(28 * math.cos(a), -388 + 28 * math.sin(a)), (38 * math.cos(a), -388 + 38 * math.sin(a))], GOLD_M, 5) for a in [k * math.pi / 4 for k in range(8)]]
    door = [rect(-110, -356, 220, 356, fill='#8f826a', stroke=INK, sw=5)]
    door += [rect(-96, -340 + k * 84, 192, 68, fill='#a39478', stroke=INK, sw=3) for k in range(4)]
    door += [circle(0, -180, 34, fill='#6a5e4a', stroke=INK, sw=4), path('M0 -206 L10 -180 L0 -154 L-10 -180Z', fill=GOLD_M, stroke=INK, sw=3)]
    blocker = []
    for i, x in enumerate(range(-140, 160, 40)):
        blocker.append(path('M%s 0 Q%s -120 %s -220' % (f(x), f(x + 30 * (1 if i % 2 else -1)), f(x + 10)), stroke='#3f5a2e', sw=8))
        for k in range(4):
            y = -40 - k * 50
            blocker.append(path('M%s %s l-12 -6 M%s %s l12 -6' % (f(x + 6), f(y), f(x + 6), f(y - 20)), stroke='#3f5a2e', sw=4))
        blocker.append(path(blob(x + 6, -120 - (i % 3) * 30, 16, 10, n=6, seed=i), fill='#5f8a3c', stroke=INK, sw=2.5))
    gate = [Doc('world/TempleGate_frame.svg', frame, meta={'note': 'pillars and lintel; stays put'}, hint=600),
            Doc('world/TempleGate_door.svg', door, meta={'note': 'the stone door; closed at local y 0, open when lowered by its full height (3.56 world units) behind the ground strip'}, hint=600),
            Doc('world/TempleGate_blocker.svg', blocker, meta={'note': 'thorny vines shown while the temple is locked'}, hint=600),
            Doc('world/TempleGate_closed.svg', door + frame + blocker, meta={'note': 'composite for menus and previews'}, hint=600),
            Doc('world/TempleGate_open.svg', [rect(-110, -356, 220, 356, fill='#2b2024')] + [rect(-110, -30, 220, 30, fill='#8f826a', stroke=INK, sw=5)] + frame, meta={'note': 'composite for menus and previews'}, hint=600)]
    return gate, [gate]

# ---------------------------------------------------------------- dragon
DR, DR_D, DR_L = '#9c3a34', '#6e2628', '#e0a060'

def dragon():
    o = []
    wing_far = [path('M40 -300 L-40 -560 L40 -520 L100 -600 L150 -500 L230 -560 L240 -420 Q160 -330 60 -300Z', fill=DR_D, stroke=INK, sw=6)]
    o += wing_far
    o.append(path('M200 -160 Q360 -140 440 -40 Q470 -10 500 -30 Q470 20 420 0 Q320 -110 180 -110Z', fill=DR, stroke=INK, sw=6))   # tail
    o.append(path('M480 -30 L520 -60 L510 -10Z', fill=DR_D, stroke=INK, sw=4))
    o.append(path('M60 -120 L40 0 L90 0 L110 -110Z', fill=DR_D, stroke=INK, sw=6))
    o.append(path(smooth([(-60, -200), (0, -260), (140, -250), (230, -170), (200, -90), (100, -70), (-20, -90), (-80, -140)], k=0.5), fill=DR, stroke=INK, sw=6))
    o.append(path('M-40 -110 Q60 -60 180 -100 Q100 -120 -20 -140Z', fill=DR_L))
    for x in range(-20, 220, 40):
        o.append(path('M%s %s l16 -34 l16 30Z' % (f(x), f(-240 + abs(x - 80) * 0.4)), fill=DR_L, stroke=INK, sw=3))
    o.append(path('M-60 -200 Q-120 -300 -170 -330 L-200 -290 Q-140 -260 -90 -150Z', fill=DR, stroke=INK, sw=6))  # neck
    o.append(path('M-150 -340 L-240 -330 L-300 -300 L-290 -280 L-220 -284 L-250 -262 L-180 -262 L-150 -290Z', fill=DR, stroke=INK, sw=6))  # head
    o.append(path('M-160 -334 L-130 -390 L-146 -330Z', fill=DR_L, stroke=INK, sw=4))
    o.append(path('M-180 -336 L-170 -380 L-190 -334Z', fill=DR_L, stroke=INK, sw=4))
    o += [path('M-290 -282 L-284 -272 L-278 -282 M-262 -284 L-256 -274 L-250 -284', fill='#ffffff', stroke=INK, sw=2)]
    o.append(path('M-226 -318 L-196 -322 L-204 -306Z', fill='#1a1018', stroke=INK, sw=3))
    o.append(path('M-20 -110 L-40 0 L10 0 L30 -100Z', fill=DR, stroke=INK, sw=6))
    o += [path('M-50 0 L-60 10 M-36 0 L-40 12 M-20 0 L-16 12', stroke=INK, sw=5)]
    o.append(path('M20 -250 L-80 -540 L10 -500 L70 -600 L130 -480 L220 -540 L230 -380 Q140 -280 30 -240Z', fill=DR, stroke=INK, sw=6))   # near wing
    o += [path('M30 -250 L-60 -520 M40 -250 L70 -580 M60 -250 L210 -520', stroke=DR_D, sw=5)]
    eyes = [circle(-210, -314, 26, fill='#ffe14d', op=0.22), path('M-224 -317 L-198 -320.5 L-205 -308Z', fill='#ffe14d')]
    fire = flame(0, 0, 120, 320, seed=77)
    d = Doc('world/Dragon.svg', o, meta={'emissive': 'world/Dragon_eyes.svg', 'note': 'the final foe; faces left'}, hint=900)
    e = Doc('world/Dragon_eyes.svg', eyes, meta={'emissiveOf': 'world/Dragon.svg', 'look': 'emissive'}, hint=900)
    fb = Doc('world/Dragon_fire.svg', [g(fire, transform='rotate(-100)')], kind='part', meta={'unlit': True, 'note': 'fire breath; pivot at the mouth, points left'}, hint=500)
    return [d, e, fb], [[d, e]]

def make():
    docs, groups = sky(), []
    docs.append(ship_sea())
    docs.append(ship_pennant())
    d, gr = titan(); docs += d; groups += gr
    d, gr = dormant_titan_tiers(); docs += d; groups += gr
    docs.append(temple_ruin())
    d, gr = temple_gate(); docs += d; groups += gr
    d, gr = dragon(); docs += d; groups += gr
    return docs, groups
