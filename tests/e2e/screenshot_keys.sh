#!/usr/bin/env bash
# The picture keys as a player presses them: F12 (and Print Screen) leaves a
# PNG of the whole screen in the data folder under a new name each time; F9
# stops the game clock and starts it again, but never ends the pause menu's
# own pause; in the main menu F8 and F7 step through the languages and stop
# at the ends of the list.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import os, struct
from harness import Game, check, finish, workplace

binary, work = workplace()
data = work + "/a"


def png_size(path):
    """(width, height) of a PNG file, or None when it is not one."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def pictures():
    return sorted(name for name in os.listdir(data) if name.startswith("screenshot"))


def game_time(game):
    return game.state()["time"]["game"]


game = Game(binary, data, seed=3)
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
game.send(cmd="frames", n=2)

# Languages: F8 steps forward, F7 back, and neither goes past an end.
check(game.state()["language"] == "English", "the menu opens in English")
english_start = game.send(cmd="text", domain="Interface", key="START").get("text")
game.send(cmd="key", key="F8", action="tap")
game.send(cmd="frames", n=1)
check(game.state()["language"] == "French", "F8 steps to the next language")
check(game.send(cmd="text", domain="Interface", key="START").get("text") not in (None, english_start),
      "the texts follow the language the key chose")
for _ in range(2):
    game.send(cmd="key", key="F7", action="tap")
    game.send(cmd="frames", n=1)
check(game.state()["language"] == "English", "F7 steps back and stays at the first language")

game.send(cmd="set_pref", key="FirstDayHints", int=0)
check(game.send(cmd="new_game", slot="SaveSlot1")["ok"], "a new game starts")
check(game.send(cmd="until", phase="Dawn", max_seconds=5)["met"], "the village opens at dawn")
game.send(cmd="frames", n=10)

# Screenshots: one PNG of the screen's size per press, each under its own name.
check(pictures() == [], "no picture before the key")
game.send(cmd="key", key="F12", action="tap")
game.send(cmd="frames", n=1)
check(pictures() == ["screenshot-0001.png"], "F12 leaves screenshot-0001.png, found " + str(pictures()))
game.send(cmd="key", key="PrintScreen", action="tap")
game.send(cmd="frames", n=1)
check(pictures() == ["screenshot-0001.png", "screenshot-0002.png"], "the next picture takes the next name")
for name in pictures():
    check(png_size(os.path.join(data, name)) == (1280, 720), name + " is a 1280x720 PNG")

# The freeze: the clock stands until the key is pressed again.
game.send(cmd="key", key="F9", action="tap")
game.send(cmd="frames", n=1)
frozen_at = game_time(game)
game.send(cmd="advance", seconds=2)
check(game_time(game) == frozen_at, "F9 freezes the game clock")
check(game.state()["time"]["scale"] == 0.0, "frozen, time runs at 0")
game.send(cmd="key", key="F12", action="tap")
game.send(cmd="frames", n=1)
check(len(pictures()) == 3, "a frozen moment can be shot")
game.send(cmd="key", key="F9", action="tap")
game.send(cmd="advance", seconds=1)
check(game_time(game) > frozen_at + 0.9, "F9 again lets the clock run")

# The pause menu keeps its own pause: the freeze key neither starts nor ends it.
check(game.send(cmd="press", path="Pause")["ok"], "the pause menu opens")
game.send(cmd="frames", n=2)
for _ in range(2):
    game.send(cmd="key", key="F9", action="tap")
    game.send(cmd="frames", n=1)
paused_at = game_time(game)
game.send(cmd="advance", seconds=1)
check(game_time(game) == paused_at, "under the pause menu the freeze key does not start the clock")

check(game.close() == 0, "the console ends cleanly")
finish("screenshot keys")
PY
