#!/usr/bin/env bash
# Six days and nights of a real game, headless, the player's foes put down
# each night so that the game goes on: showers come on their own timer and
# go, each through its stages in order (the gap, the ramp up, the hold, the
# ramp down, the gap again), announced by the flag; while one lasts the
# actors walk slowed, the ambience carries its rain or snow layer, the fog
# rises and the water roughens, and all of it settles after. A second game
# sends a shower of each kind by the console's shortcut.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
from harness import Game, check, finish, workplace

binary, work = workplace()

ORDER = ["gap", "rampUp", "hold", "rampDown"]

def watch(game, seconds, step=1.0):
    """Polls the snapshot every step seconds; answers the samples."""
    samples = []
    for _ in range(int(seconds / step)):
        state = game.send(cmd="state")
        for index, enemy in enumerate(state.get("enemies") or []):
            if enemy["alive"]:
                game.send(cmd="damage", enemy=index, damage=10000)
        weather, ambience = state["weather"], state["music"]["ambience"]
        samples.append({"day": state["slot"]["gameDays"], "stage": weather["stage"], "raining": weather["raining"],
                        "snow": weather["snow"], "slowed": weather["slowedActors"], "fog": weather["fogThickness"],
                        "distortion": weather["distortion"], "rain": ambience["rain"], "snowLevel": ambience["snow"],
                        "alive": state["player"]["alive"] if state["player"] else False})
        game.send(cmd="advance", seconds=step)
    return samples

def showers(samples):
    """The stages seen, with repeats folded, and each shower's samples."""
    stages, runs, current = [], [], None
    for s in samples:
        if not stages or stages[-1] != s["stage"]:
            stages.append(s["stage"])
        if s["raining"]:
            current = current or []
            current.append(s)
        elif current:
            runs.append(current)
            current = None
    return stages, runs

# --- Six days of a game left to its own weather -----------------------------
game = Game(binary, work + "/days", seed=5)
check(game.send(cmd="new_game", slot="SaveSlot1")["ok"], "a new game starts")
samples = watch(game, 6 * 120)
stages, runs = showers(samples)
check(all(s["alive"] for s in samples), "the player lives through the six days")
check(samples[-1]["day"] >= 6, "six days pass (day %d)" % samples[-1]["day"])
check(len(runs) >= 1, "a shower comes within six days (stages %s)" % stages)
# Every stage follows the one before it, round and round.
for a, b in zip(stages, stages[1:]):
    check(ORDER.index(b) == (ORDER.index(a) + 1) % 4, "stage %s is followed by %s" % (a, b))
for run in runs:
    kind = "snow" if run[0]["snow"] else "rain"
    level = "snowLevel" if kind == "snow" else "rain"
    check(all(s["slowed"] > 0 for s in run[2:]), "actors walk slowed through the %s" % kind)
    check(max(s[level] for s in run) > 0.9, "the ambience's %s layer rises to full" % kind)
    check(max(s["fog"] for s in run) > 0.9, "the fog rises in the %s" % kind)
    check(max(s["distortion"] for s in run) > 0.1, "the water roughens in the %s" % kind)
after = [s for s in samples if not s["raining"]][-1]
check(after["slowed"] == 0 and after["rain"] == 0 and after["snowLevel"] == 0, "all settles after the shower: %s" % after)
check(game.close() == 0, "the first game ends cleanly")

# --- A shower of each kind by the shortcut ------------------------------------
game = Game(binary, work + "/shortcut", seed=9)
check(game.send(cmd="new_game", slot="SaveSlot1")["ok"], "a second game starts")
for snow in (True, False):
    kind = "snow" if snow else "rain"
    check(game.send(cmd="weather", op="start", snow=snow)["ok"], "the shortcut starts %s" % kind)
    check(not game.send(cmd="weather", op="start")["ok"], "a second start is refused during the %s" % kind)
    run = watch(game, 20)
    check(all(s["raining"] and s["snow"] == snow for s in run[1:]), "it is %s that falls" % kind)
    check(run[-1]["slowed"] > 0, "the player walks slowed in the %s" % kind)
    check(game.send(cmd="weather", op="stop", at_once=True)["ok"], "the shortcut ends the %s" % kind)
    end = watch(game, 6)
    check(not end[-1]["raining"] and end[-1]["slowed"] == 0, "the %s is over and the player walks freely" % kind)
check(not game.send(cmd="weather", op="stop")["ok"], "stop is refused without a shower")
check(not game.send(cmd="weather", op="drizzle")["ok"], "an unknown op is refused")
check(game.close() == 0, "the second game ends cleanly")

print("%d samples over six days, showers %s" % (len(samples), [("snow" if r[0]["snow"] else "rain", len(r)) for r in runs]))
finish("weather")
PY
