#!/usr/bin/env bash
# The long goal through the real binary, from a prepared slot (the temple's
# script read, the solar forge and the temple standing, 40 sun stones): the
# gate opens and the Temple area is won, and stays won in the stored slot
# and in a village entered again; the sword and the armour are upgraded
# twice each for exactly 40 sun stones; raising the titan plays its rising,
# which a tap and the skip control take on to the final battle; the victory
# screen's score sheet shows the slot's twelve lines and its score, posts it
# and earns the victory achievements; its main menu button goes home with
# the clock running. With LONG_GOAL_SHOTS=DIR the moments are photographed.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import json, os
from harness import Game, check, finish, workplace
binary, work = workplace()
shots = os.environ.get("LONG_GOAL_SHOTS", "")

game = Game(binary, work, seed=5, strict=True)
g = game.send
def state():
    return g(cmd="state")
def stored():
    return json.loads(g(cmd="prefs")["prefs"]["SaveSlot1"])
def idle_within(seconds):
    g(cmd="frames", n=2)
    for _ in range(int(seconds * 4)):
        if state()["player"]["state"] == "Idle":
            return True
        g(cmd="advance", seconds=0.25)
    return False

g(cmd="until", scene="MainMenu", max_seconds=5)
g(cmd="new_game", slot="SaveSlot1")
g(cmd="frames", n=3)
slot = stored()
built = [False] * 18
for b in (11, 13, 16, 17):  # SolarForge, WoodenBridge, Shelter, RestoreTemple
    built[b] = True
tasks = [False] * 13
for t in (0, 4, 8, 11, 12):  # GatherWood, ReleaseTheTitan, OpenTempleGate, the two upgrades
    tasks[t] = True
slot.update(gameDays=20, isBuilt=built, taskButtonAvailable=tasks, capturedAreas=[True, True, False, False],
            wolvesKilled=12, chupacabraKilled=3, spidersKilled=2, strangersHelped=4, numberOfTheives=1, workersDied=2)
slot["resourceQuantity"][4] = 40
slot["hasResourceBeenDiscovered"][4] = True
g(cmd="set_pref", key="SaveSlot1", string=json.dumps(slot))
g(cmd="continue", slot="SaveSlot1")
g(cmd="frames", n=3)
s = state()
check(s["temple"] == {"gateOpen": False, "opening": False, "areaCaptured": False}, "the gate starts shut: %s" % s["temple"])
check(s["titan"] == {"swordLevel": 0, "armorLevel": 0, "raised": False}, "the titan starts unarmed: %s" % s["titan"])
game.shoot("gate-shut", shots)

# The gate.
g(cmd="press", path="Tasks/OpenTempleGate")
opened = g(cmd="until", message="TempleAreaUnlocked", max_seconds=60)
check(opened["met"], "opening the gate tells that the temple area is open")
s = state()
check(s["temple"]["gateOpen"] and s["temple"]["areaCaptured"], "the gate is open and the area won: %s" % s["temple"])
check(not s["tasks"]["OpenTempleGate"]["available"], "the open-gate task goes once the temple is won")
check("openTempleGate" in s["achievements"], "opening the gate earns its achievement")
game.shoot("gate-open", shots)
g(cmd="load_scene", name="world")
g(cmd="until", phase="Dawn", max_seconds=5)
g(cmd="frames", n=2)
s = state()
check(s["temple"]["gateOpen"] and not s["temple"]["opening"], "a village entered again shows the gate open at once")
check(stored()["capturedAreas"][3], "the stored slot keeps the temple won")

# The upgrades, at the temple.
for task in ("ImproveTitanSword", "ImproveTitanSword", "ImproveTitanArmor", "ImproveTitanArmor"):
    g(cmd="press", path="Tasks/" + task)
    check(idle_within(60), "%s ends" % task)
    s = state()
check(s["titan"] == {"swordLevel": 2, "armorLevel": 2, "raised": False}, "two upgrades each: %s" % s["titan"])
check(s["resources"]["SunStone"] == 0, "the four upgrades cost the 40 sun stones: %s" % s["resources"]["SunStone"])
check(s["slot"]["titanSwordUpgradeLevel"] == 2 and s["slot"]["titanArmorUpgradeLevel"] == 2, "the slot holds the levels")
game.shoot("titan-armed", shots)

# The rising.
g(cmd="press", path="Tasks/ReleaseTheTitan")
rising = g(cmd="until", scene="GodsRiseCutscene", max_seconds=30)
check(rising["met"], "raising the titan plays its rising")
check(state()["titan"]["raised"], "the titan is raised")
g(cmd="advance", seconds=4)
game.shoot("rising", shots)
g(cmd="pointer", action="down", x=640, y=300)
g(cmd="frames", n=1)
g(cmd="pointer", action="up", x=640, y=300)
g(cmd="frames", n=1)
g(cmd="press", path="Skip")
check(g(cmd="until", scene="bossFight", max_seconds=1)["met"], "the skip control goes on to the final battle")

# The score sheet.
g(cmd="frames", n=3)
g(cmd="victory")
g(cmd="frames", n=1)
check(state()["victory"]["page"] == "VictoryMessage", "the victory screen opens on its victory page")
g(cmd="press", path="ShowScores")
g(cmd="frames", n=1)
s = state()
v = s["slot"]
days = v["gameDays"]
expected = (-days + 12 * 1 + 3 * 5 + 2 * 10 + 4 * 10 - 1 - 2 * 20)
check(s["victory"] == {"shown": True, "page": "Scores", "score": expected}, "the sheet's score: %s, not %d" % (s["victory"], expected))
texts = {c["path"].split("/")[-1]: c["text"] for c in g(cmd="ui")["controls"]}
lines = texts.get("Points", "").split("\n")
check(len(lines) == 12, "twelve lines: %s" % lines)
check(lines[:3] == ["%dX(-1)" % days, "12X(+1)", "3X(+5)"] and lines[-1] == "0(+1000)", "the lines count the slot: %s" % lines)
check(len(texts.get("PointDescription", "").split("\n")) == 12, "twelve labels")
check(texts.get("ScoreT") == str(expected), "the score stands beside SCORE: %s" % texts.get("ScoreT"))
check({"winFinalBattle", "winWithoutHuts"} <= set(s["achievements"]) and "winHardcore" not in s["achievements"],
      "a normal victory without huts earns two of the three: %s" % s["achievements"])
check(expected in s["leaderboard"], "the score is on the leaderboard: %s" % s["leaderboard"])
game.shoot("scores", shots)
g(cmd="press", path="MainMenu")
g(cmd="frames", n=3)
s = state()
check(s["scene"] == "MainMenu" and s["time"]["scale"] == 1.0, "the sheet goes home with the clock running")

check(game.close() == 0, "the game ends cleanly")
finish("long goal")
PY
