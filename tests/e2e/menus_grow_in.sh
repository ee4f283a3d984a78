#!/usr/bin/env bash
# The village's pause and quit windows grow in as they open, and a press
# made at once, with no frame between, still lands: Resume right after
# Pause resumes the game, Quit right after Pause asks the question, and No
# right after that goes back to the pause menu.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")/lib" python3 - "$binary" "$work" <<'PY'
import sys
from harness import Game, check, finish

game = Game(sys.argv[1], sys.argv[2] + "/a", seed=5)
game.start("SaveSlot1", first_day_hints=False)
game.send(cmd="frames", n=5)


def scale():
    return game.state()["time"]["scale"]


for round_ in range(3):
    check(game.send(cmd="press", path="Pause")["ok"], "the pause button opens the menu")
    answer = game.send(cmd="press", path="Resume")
    check(answer.get("ok"), "Resume pressed at once lands (%s)" % answer)
    game.send(cmd="frames", n=1)
    check(scale() == 1.0, "the game runs again after an immediate Resume")

check(game.send(cmd="press", path="Pause")["ok"], "the menu opens again")
answer = game.send(cmd="press", path="Quit")
check(answer.get("ok"), "Quit pressed at once lands (%s)" % answer)
answer = game.send(cmd="press", path="QuitNo")
check(answer.get("ok"), "No pressed at once lands (%s)" % answer)
game.send(cmd="frames", n=1)
shown = [c["path"] for c in game.send(cmd="ui")["controls"]]
check(any(p.endswith("PauseMenu/Window/Resume") for p in shown), "No goes back to the pause menu")
check(scale() == 0.0, "the game stays paused under the pause menu")
game.send(cmd="advance", seconds=0.5)
check(game.send(cmd="press", path="Resume")["ok"], "the grown menu resumes")
game.send(cmd="frames", n=1)
check(scale() == 1.0, "and the game runs")

check(game.close() == 0, "the console ends cleanly")
finish("menus grow in")
PY
