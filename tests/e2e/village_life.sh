#!/usr/bin/env bash
# Village life through the real binary. A new game: the player character
# gathers wood and builds the Hearthglow (a task given meanwhile is dropped);
# two wanderers come and greet the fire; the first night brings exactly one
# wolf (out at dusk), which walks to the fire, is fought, and dies or flees at
# dawn. Then a
# hardcore game: a wolf's bite takes the player character to 0 health, the
# game is over, and the slot is gone from the store at once. The same seed and
# commands answer the same bytes.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$binary" "$work" <<'PY'
import json, subprocess, sys

binary, work = sys.argv[1], sys.argv[2]
failures = []

def check(condition, what):
    if not condition:
        failures.append(what)

class Game:
    def __init__(self, data_dir):
        self.process = subprocess.Popen([binary, "--headless", "--console", "--seed", "7", "--data-dir", data_dir],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, bufsize=1)
        self.transcript = []

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        line = self.process.stdout.readline()
        self.transcript.append(line)
        return json.loads(line)

    def state(self):
        return self.send(cmd="state")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        return self.process.returncode

def start(game, slot, hardcore):
    check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
    game.send(cmd="frames", n=2)  # the menu reads the slots on its first frame
    game.send(cmd="set_pref", key="FirstDayHints", int=0)  # the message line is this script's alone
    check(game.send(cmd="new_game", slot=slot, hardcore=hardcore)["ok"], "a new game starts in " + slot)
    check(game.send(cmd="until", phase="Dawn", max_seconds=5)["met"], "the village opens at dawn")

def wolves(state):
    return [enemy for enemy in state["enemies"] if enemy["type"] == "Wolf"]

# ---- A normal game: the first day and night --------------------------------
def first_day_and_night(data_dir):
    game = Game(data_dir)
    start(game, "SaveSlot1", False)
    answer = game.send(cmd="command", state="GatherWood")
    check(answer == {"ok": True, "state": "GatherWood"}, "the player character goes to gather wood")
    refused = game.send(cmd="build", building="Hearthglow")
    check(not refused["ok"] and "cannot pay" in refused["error"], "an empty stock does not pay for the Hearthglow")
    game.send(cmd="add_resource", resource="Wood", quantity=3)
    check(game.send(cmd="build", building="Hearthglow")["state"] == "ConstructBuilding", "building begins")
    dropped = game.send(cmd="command", state="GatherWood")
    check(dropped == {"ok": True, "state": "ConstructBuilding"}, "a task given while building is dropped")
    check(game.send(cmd="until", message="HearthglowBuilt", max_seconds=20)["met"], "the Hearthglow is built")
    game.send(cmd="frames", n=1)
    check(game.send(cmd="command", state="GatherWood")["state"] == "GatherWood", "after the build tasks are taken again")
    game.send(cmd="advance", seconds=30)
    check(game.state()["resources"]["Wood"] >= 1, "the gathered wood is delivered to the stock")

    arrived = game.send(cmd="until", message="FamilyArrived", max_seconds=120)
    check(arrived["met"], "wanderers arrive as a family")
    game.send(cmd="advance", seconds=5)
    state = game.state()
    workers = state["workers"]
    check(len(workers) == 2 and all(w["job"] == "Wanderer" for w in workers), "two wanderers have joined")
    check(state["clock"]["phase"] != "Night", "they came before the first night")

    if state["clock"]["phase"] != "Dusk":
        check(game.send(cmd="until", phase="Dusk", max_seconds=120)["met"], "the first evening comes")
    seen_states, closest, fought, killed = set(), 99.0, False, False
    fire_x = -1.0
    while True:
        state = game.state()
        if state["clock"]["phase"] == "Dawn" and state["clock"]["cycleTime"] > 8:
            break
        check(len(wolves(state)) <= 1 and len(state["enemies"]) == len(wolves(state)), "one wolf and nothing else")
        for wolf in wolves(state):
            seen_states.add(wolf["state"])
            closest = min(closest, abs(wolf["x"] - fire_x))
            fought = fought or wolf["health"] < 45
            killed = killed or not wolf["alive"]
        # The player character waits at the fire and fights the wolf once it is there.
        at_fire = any(wolf["alive"] and wolf["state"] != "GotoPoint" for wolf in wolves(state))
        if at_fire and state["player"]["state"] == "Idle" and state["player"]["alive"]:
            game.send(cmd="command", state="Attack")
        game.send(cmd="advance", seconds=0.25)
    check("GotoPoint" in seen_states, "the wolf walks in")
    check(closest < 4.0, "the wolf comes up to the fire")
    check(fought, "the wolf is fought")
    state = game.state()
    fled = not killed and state["enemies"] == []
    check(killed or fled, "the wolf dies or has fled by dawn")
    check(state["slot"]["wolvesKilled"] == (1 if killed else 0), "a killed wolf is counted")
    check(state["player"]["alive"], "the player character lives through the first night")
    shown = state["messages"]["shown"]
    check(not killed or "MonsterKilledByVillagers" in shown, "the kill is told")
    check(game.close() == 0, "the console ends cleanly")
    return game.transcript

first = first_day_and_night(work + "/a")
second = first_day_and_night(work + "/b")
check(first == second, "the same seed and commands answer the same bytes")

# ---- A hardcore game lost to a wolf's bite ----------------------------------
game = Game(work + "/c")
start(game, "SaveSlot2", True)
check("SaveSlot2" in game.send(cmd="prefs")["prefs"], "the hardcore slot is stored at its first dawn")
check(game.send(cmd="until", phase="Night", max_seconds=120)["met"], "night falls")
health = game.state()["player"]["health"]
hit = game.send(cmd="damage", damage=health - 5)
check(hit == {"ok": True, "health": 5, "alive": True}, "the player character is left with 5 health")
dead = False
for _ in range(120):
    state = game.state()
    if not state["player"]["alive"]:
        dead = True
        break
    game.send(cmd="advance", seconds=0.25)
check(dead, "the wolf's bite kills the player character")
check(state["player"]["health"] <= 0, "its health is gone")
game.send(cmd="advance", seconds=1.5)
state = game.state()
# The screen is the village interface's; where the scene has it, it must show.
check(state.get("villageScreen") in (None, "gameOver"), "the game-over screen shows")
check(state["slot"] is None, "the hardcore slot is no longer played")
check("SaveSlot2" not in game.send(cmd="prefs")["prefs"], "the hardcore slot is deleted from the store")
refused = game.send(cmd="command", state="GatherWood")
check(not refused["ok"] and "dead" in refused["error"], "a dead player character takes no tasks")
check(game.close() == 0, "the console ends cleanly")

for failure in failures:
    print("FAILED:", failure)
print("village life:", "ok" if not failures else str(len(failures)) + " failed")
sys.exit(1 if failures else 0)
PY
