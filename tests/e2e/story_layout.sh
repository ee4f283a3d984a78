#!/usr/bin/env bash
# The stories' captions fit their plates in any window: the opening story
# and the titan's rising are played through, and at each of their panels
# the captions are laid out for a portrait window (600x1000), a small and a
# wide landscape one (1280x720, 2400x1080) and a tablet (2048x1536), in
# English and in Persian. A caption too long for its plate runs off the
# bottom of a narrow screen, its last words never read.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import json
from harness import Game, check, finish, workplace

binary, work = workplace()
SIZES = [(600, 1000), (1280, 720), (2400, 1080), (2048, 1536)]


def story(game, language, scene):
    game.send(cmd="load_scene", name=scene)
    check(game.send(cmd="until", scene=scene, max_seconds=5).get("met"), scene + " is loaded")
    captions = set()
    # Every panel holds its caption a few seconds: a look every two.
    for _ in range(40):
        game.send(cmd="advance", seconds=2)
        if game.state()["scene"] != scene:
            break
        for width, height in SIZES:
            answer = game.send(cmd="layout", width=width, height=height)
            shown = [c["path"] for c in answer.get("controls", []) if "/Captions/" in c["path"]]
            captions.update(path.split("/Captions/")[1].split("/")[0] for path in shown)
            faults = [f for f in answer.get("faults", []) if "/Captions/" in f]
            check(not faults, "%s %s at %dx%d: %s" % (language, scene, width, height,
                                                     json.dumps(faults[:2], ensure_ascii=False)))
    check(len(captions) >= 2, "%s %s: its captions were seen (%s)" % (language, scene, sorted(captions)))


for language in ("English", "Persian"):
    game = Game(binary, "%s/%s" % (work, language), seed=3, strict=True)
    game.send(cmd="until", scene="MainMenu", max_seconds=5)
    game.send(cmd="language", language=language)
    for scene in ("startCutscene", "GodsRiseCutscene"):
        story(game, language, scene)
    check(game.close() == 0, language + ": the console ends cleanly")
finish("story layout")
PY
