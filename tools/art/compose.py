"""Preview helper: assemble SVG files into one scene SVG (for contact sheets and test scenes only)."""
import re, os, json
from core import ART

_cache = {}
def inner(rel):
    if rel not in _cache:
        s = open(os.path.join(ART, rel)).read()
        defs = re.findall(r'<defs>(.*?)</defs>', s, re.S)
        body = re.sub(r'^.*?<svg[^>]*>', '', s, flags=re.S).rsplit('</svg>', 1)[0]
        body = re.sub(r'<defs>.*?</defs>', '', body, flags=re.S)
        _cache[rel] = (body, ''.join(defs))
    return _cache[rel]

_uid = [0]
def place(rel, x=0, y=0, rot=0, sx=1, sy=1, op=None):
    """Put a file's pivot at (x, y) of the scene (files are authored with the pivot at 0,0)."""
    body, defs = inner(rel)
    if defs:   # make clip ids unique per placement
        _uid[0] += 1
        u = 'u%d' % _uid[0]
        defs = defs.replace('id="rise"', 'id="rise%s"' % u)
        body = body.replace('url(#rise)', 'url(#rise%s)' % u)
        body = '<defs>%s</defs>' % defs + body
    t = 'translate(%g %g)' % (x, y)
    if sx != 1 or sy != 1: t += ' scale(%g %g)' % (sx, sy)
    if rot: t += ' rotate(%g)' % rot
    o = ' opacity="%g"' % op if op is not None else ''
    return '<g transform="%s"%s>%s</g>' % (t, o, body)

def manifest():
    return {e['path']: e for e in json.load(open(os.path.join(ART, 'manifest.json')))['files']}

def joints():
    return json.load(open(os.path.join(ART, 'manifest.json')))['rigs']['humanoid']['joints']

def humanoid(parts, x=0, y=0, face=1, pose=None, scale=1.0):
    """parts: dict slot -> file. Joints from the manifest; pose: slot -> degrees."""
    J = {k: (v[0] * 100, -v[1] * 100) for k, v in joints().items()}
    pose = pose or {}
    rig = json.load(open(os.path.join(ART, 'manifest.json')))['rigs']['humanoid']
    order = rig['drawOrder']
    out = []
    for slot in order:
        if slot not in parts: continue
        f = parts[slot]
        j = J[rig['attach'][slot]]
        rot = pose.get(slot, 0)
        if slot == 'rightHandItem':   # follows the front arm
            a = pose.get('armFront', 0)
            import math
            s = J['shoulderFront']; h = J['handFront']
            dx, dy = h[0] - s[0], h[1] - s[1]
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            j = (s[0] + dx * ca - dy * sa, s[1] + dx * sa + dy * ca)
            rot = a + pose.get('rightHandItem', 0)
        if slot == 'leftHandItem':
            a = pose.get('armBack', 0)
            import math
            s = J['shoulderBack']; h = J['handBack']
            dx, dy = h[0] - s[0], h[1] - s[1]
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            j = (s[0] + dx * ca - dy * sa, s[1] + dx * sa + dy * ca)
            rot = a + pose.get('leftHandItem', 0)
        out.append(place(f, j[0], j[1], rot))
    return '<g transform="translate(%g %g) scale(%g %g)">%s</g>' % (x, y, -face * scale if face < 0 else scale, scale, ''.join(out))

def svg(box, body, bg=None):
    x, y, w, h = box
    b = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, bg) if bg else ''
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%g" height="%g">%s%s</svg>' % (x, y, w, h, w, h, b, body)
