#!/usr/bin/env bash
# An expedition through the real binary, played by `press` inside the
# dungeon. A village at dusk with two warriors, an alchemist and a farmer
# sends its party down (ExploreRuins); the leader lets the warriors fight,
# searches the piles, opens the sacks, has the script read and finishes. Back
# home the slot holds the loot, has lost exactly the fallen members' records,
# counts them and the cleared dungeon, offers OpenTempleGate when the script
# was read, and the store holds the same. A second run retreats after its
# first room that yields loot and keeps what it found.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import json
from harness import Game, check, failures, finish, stored_village, stored_worker, workplace

binary, work = workplace()

def dungeon(game):
    return game.state()["dungeon"]

def worker(name, job, items, look):
    return stored_worker(name, job, items, look=look)

WARRIOR, ALCHEMIST, FARMER = 7, 14, 1
# Aru: steel sword, shield, steel armour; Bex: a spear and no armour.
PARTY = [worker("Aru", WARRIOR, {0: 5, 1: 8, 3: 10}, 0), worker("Bex", WARRIOR, {0: 6}, 1),
         worker("Cai", ALCHEMIST, {}, 2), worker("Fen", FARMER, {}, 3)]

def village(game):
    tasks = [True] + [False] * 12
    tasks[7] = True  # ExploreRuins
    check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
    check(game.enter(stored_village(taskButtonAvailable=tasks, workerSaveData=PARTY))["ok"], "the village opens")
    check(game.send(cmd="until", phase="Dusk", max_seconds=200)["met"], "dusk comes")
    # The stored news of the ruins waits through the day; at dusk, with warriors
    # at home, the task is pressable as a player would press it.
    check(game.send(cmd="task", task="ExploreRuins")["ok"], "the party sets out")
    check(game.send(cmd="until", scene="dungeon", max_seconds=5)["met"], "the dungeon opens")

def offered(d):
    return [name for name, button in d["hud"]["buttons"].items() if button["interactable"]]

def play(game, leave_after_first_room):
    """Plays room after room; answers what was done and the last snapshot."""
    done, fights = [], {}
    for _ in range(800):
        d = dungeon(game)
        if d["hud"]["panel"] not in ("hud", "fading"):
            return done, d
        choices = offered(d)
        if not choices:
            game.send(cmd="advance", seconds=0.25)
            continue
        room = d["room"]
        if "Attack" in choices:
            # The leader joins only when no warrior is left standing or the fight drags on.
            warriors = any(m["alive"] and m["job"] == "Warrior" for m in d["party"])
            if not warriors or fights.get(room, 0) > 0:
                check(game.send(cmd="press", path="DungeonTasks/Attack")["ok"], "Attack can be pressed")
            fights[room] = fights.get(room, 0) + 1
            for _ in range(40):
                game.send(cmd="advance", seconds=0.5)
                if not dungeon(game)["enemies"]:
                    break
            continue
        found = d["loot"]["resources"] or d["loot"]["items"]
        if leave_after_first_room and "Retreat" in choices and found:
            done.append(("Retreat", d["roomType"]))
            check(game.send(cmd="press", path="DungeonTasks/Retreat")["ok"], "Retreat can be pressed")
            return done, d
        for pick in ("SearchPile", "OpenTreasure", "Examine", "MoveToNextArea", "Finish"):
            if pick in choices:
                done.append((pick, d["roomType"]))
                check(game.send(cmd="press", path="DungeonTasks/" + pick)["ok"], pick + " can be pressed")
                if pick == "Finish":
                    return done, d
                break
        game.send(cmd="advance", seconds=0.3)
    failures.append("the run did not end")
    return done, dungeon(game)

def names(workers):
    return [w["mName"] for w in workers]

# ---- A whole expedition ----------------------------------------------------
game = Game(binary, work + "/first", seed=2)
village(game)
before = json.loads(game.send(cmd="prefs")["prefs"]["SaveSlot1"])
done, last = play(game, False)
kinds = {kind for _, kind in done}
check(("Finish", "StoneScript") in done, "the run is finished in the script room")
check(("Examine", "StoneScript") in done, "the script is examined")
check(any(p == "SearchPile" for p, _ in done), "a pile is searched")
check(any(p == "OpenTreasure" for p, _ in done), "a sack is opened")
check(game.send(cmd="until", dungeonPanel="dungeonOver", max_seconds=2)["met"], "the end panel shows")
game.send(cmd="advance", seconds=4)
d = dungeon(game)
loot = d["loot"]
rows = len(loot["resources"]) + len(loot["items"])
check(rows > 0 and d["hud"]["lootRows"] == rows, "the end panel lists every kind of loot")
fallen = [m["name"] for m in d["party"] if not m["alive"]]
alchemist_lived = any(m["alive"] and m["job"] == "Alchemist" for m in d["party"])
check(game.send(cmd="press", path="ReturnToSettlement")["ok"], "the party goes home")
check(game.send(cmd="until", scene="world", max_seconds=5)["met"], "the village opens again")
game.send(cmd="frames", n=3)
home = game.send(cmd="state")
stored = json.loads(game.send(cmd="prefs")["prefs"]["SaveSlot1"])
RESOURCES = ["Wood", "Food", "Iron", "Coal", "Skin", "MeteorShards", "Gems", "Leather", "Steel", "AncientText", "Herbs", "SunStone"]
for kind, quantity in loot["resources"].items():
    i = RESOURCES.index(kind)
    check(stored["resourceQuantity"][i] == before["resourceQuantity"][i] + quantity, kind + " is brought home")
    check(stored["hasResourceBeenDiscovered"][i], kind + " is discovered")
expected = [n for n in names(PARTY) if n not in fallen]
check(names(stored["workerSaveData"]) == expected, "exactly the fallen leave the saved workers")
check(stored["workersDied"] == len(fallen), "the fallen are counted")
check(stored["dungonesCleared"] == 1, "the cleared dungeon is counted")
check(stored["taskButtonAvailable"][8] == alchemist_lived, "the temple gate is offered when the script was read")
check(home["slot"]["dungonesCleared"] == 1 and names(home["slot"]["workerSaveData"]) == expected,
      "the village shows the same")
if alchemist_lived:
    check(home["tasks"]["OpenTempleGate"]["available"], "the village offers OpenTempleGate")
check(game.close() == 0, "the first game ends cleanly")

# The stored village loads the same.
game = Game(binary, work + "/first", seed=2)
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game starts again")
game.send(cmd="frames", n=2)
check(game.send(cmd="continue", slot="SaveSlot1")["ok"], "the slot continues")
game.send(cmd="frames", n=3)
again = game.send(cmd="state")["slot"]
check(names(again["workerSaveData"]) == expected and again["dungonesCleared"] == 1, "a reload shows the same")
check(game.close() == 0, "the reload ends cleanly")

# ---- A retreat with the first find ----------------------------------------------
game = Game(binary, work + "/second", seed=5)
village(game)
before = json.loads(game.send(cmd="prefs")["prefs"]["SaveSlot1"])
done, last = play(game, True)
check(done and done[-1][0] == "Retreat", "the party retreats once it has found something")
check(last["loot"]["resources"] or last["loot"]["items"], "the retreating party carries loot")
loot = last["loot"]
check(game.send(cmd="until", scene="world", max_seconds=5)["met"], "the retreat leads home")
stored = json.loads(game.send(cmd="prefs")["prefs"]["SaveSlot1"])
for kind, quantity in loot["resources"].items():
    i = RESOURCES.index(kind)
    check(stored["resourceQuantity"][i] == before["resourceQuantity"][i] + quantity, kind + " is kept")
check(stored["dungonesCleared"] == 0, "a retreat clears no dungeon")
check(game.close() == 0, "the second game ends cleanly")

finish("dungeon run")
PY
