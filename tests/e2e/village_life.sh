#!/usr/bin/env bash
# Village life through the real binary. A new game: the player character
# gathers wood and builds the Hearthglow (a task given meanwhile is dropped);
# two wanderers come and greet the fire; the first night brings exactly one
# wolf (out at dusk), which walks to the fire, is fought and killed. Then a
# hardcore game: a wolf's bite takes the player character to 0 health, the
# game is over, and the slot is gone from the store at once. The same seed and
# commands answer the same bytes.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
from harness import Game, check, finish, workplace

binary, work = workplace()

def wolves(state):
    return [enemy for enemy in state["enemies"] if enemy["type"] == "Wolf"]

# ---- A normal game: the first day and night --------------------------------
def first_day_and_night(data_dir):
    game = Game(binary, data_dir, seed=7)
    game.start("SaveSlot1", first_day_hints=False)  # the message line is this script's alone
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
    # The player character at the fire outfights a lone wolf: with this seed
    # and these orders it falls before dawn, and nothing is left of the night.
    check(killed and "Dead" in seen_states, "the wolf is killed before dawn")
    check(state["enemies"] == [], "no monster is left at dawn")
    check(state["slot"]["wolvesKilled"] == 1, "the killed wolf is counted")
    check(state["player"]["alive"], "the player character lives through the first night")
    shown = state["messages"]["shown"]
    check("MonsterKilledByVillagers" in shown, "the kill is told")
    check(game.close() == 0, "the console ends cleanly")
    return game.transcript

first = first_day_and_night(work + "/a")
second = first_day_and_night(work + "/b")
check(first == second, "the same seed and commands answer the same bytes")

# ---- A hardcore game lost to a wolf's bite ----------------------------------
game = Game(binary, work + "/c", seed=7)
game.start("SaveSlot2", hardcore=True, first_day_hints=False)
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
check(state["villageScreen"] == "gameOver", "the game-over screen shows")
check(state["slot"] is None, "the hardcore slot is no longer played")
check("SaveSlot2" not in game.send(cmd="prefs")["prefs"], "the hardcore slot is deleted from the store")
refused = game.send(cmd="command", state="GatherWood")
check(not refused["ok"] and "dead" in refused["error"], "a dead player character takes no tasks")
check(game.close() == 0, "the console ends cleanly")

finish("village life")
PY
