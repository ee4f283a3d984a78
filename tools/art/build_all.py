#!/usr/bin/env python3
"""Regenerates every SVG under assets/art (except demo/) and manifest.json.
Usage: /usr/bin/python3 tools/art/build_all.py [part ...]"""
import sys, os
sys.path.insert(0, os.path.dirname(__file__))
import core
import buildings
PARTS = {'buildings': buildings.make}
for mod in ('areas', 'characters', 'creatures', 'items', 'icons', 'world', 'scenery', 'battle', 'dungeon'):
    try:
        m = __import__(mod)
        PARTS[mod] = m.make
    except ImportError as e:
        if 'No module named' not in str(e): raise
want = sys.argv[1:] or list(PARTS)
if not sys.argv[1:]:   # a full build starts from a clean slate (demo/ belongs to the engine and is left alone)
    for d in ('areas', 'buildings', 'scenery', 'characters', 'items', 'loads', 'monsters', 'animals', 'world', 'icons', 'battle', 'dungeon'):
        for dp, dn, fn in os.walk(os.path.join(core.ART, d)):
            for n in fn:
                if n.endswith('.svg'): os.remove(os.path.join(dp, n))
import json
mf = os.path.join(core.ART, 'manifest.json')
if os.path.exists(mf) and sys.argv[1:]:
    for e in json.load(open(mf))['files']:
        core.MANIFEST[e['path']] = e
    core.RIGS.update(json.load(open(mf)).get('rigs', {}))
for k in want:
    for p in [p for p in list(core.MANIFEST) if p.startswith(k + '/') or (k == 'buildings' and p.startswith('buildings/'))]:
        del core.MANIFEST[p]
    docs, groups = PARTS[k]()
    core.emit(docs, groups)
    print(k, len(docs))
core.save_manifest()
