#!/usr/bin/env bash
# The final battle through the real binary, by battle, quicktime and press
# only: at sword 3 and armour 3 the titan wins its exchanges, leaps when the
# laser charges (the quick-time button comes in with the sequence), and nine
# stabs of the finisher's attack button bring the victory screen; a missed
# quick-time window loses, and the defeat screen restarts the fight or goes
# back to the stored day; a hardcore defeat deletes the slot and offers only
# the main menu. With BATTLE_SHOTS=DIR the moments are also photographed at
# 1280x720 and 2400x1080.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import json, os
import harness
from harness import check, finish, workplace
binary, work = workplace()
shots = os.environ.get("BATTLE_SHOTS", "")

class Game(harness.Game):
    def __init__(self, data, seed):
        super().__init__(binary, data, seed=seed)
    def battle(self):
        return self(cmd="state")["battle"]
    def until(self, test, seconds):
        for _ in range(int(seconds * 60)):
            if test(self.battle()):
                return True
            self(cmd="frames", n=1)
        return test(self.battle())
    def shoot_both(self, name):
        for w, h in ((1280, 720), (2400, 1080)):
            self.shoot("%s-%dx%d" % (name, w, h), shots, w, h)

def prepared(name, sword, armour, hardcore=False):
    """A data dir whose SaveSlot1 holds a stored game at these titan levels."""
    data = os.path.join(work, name)
    g = Game(data, 1)
    g(cmd="until", scene="MainMenu", max_seconds=5)
    g(cmd="new_game", slot="SaveSlot1", hardcore=hardcore)
    g(cmd="frames", n=3)
    g.close()
    path = os.path.join(data, "preferences.json")
    prefs = json.load(open(path))
    slot = json.loads(prefs["SaveSlot1"])
    slot["titanSwordUpgradeLevel"], slot["titanArmorUpgradeLevel"] = sword, armour
    prefs["SaveSlot1"] = json.dumps(slot)
    json.dump(prefs, open(path, "w"))
    return data

def enter(data, seed):
    g = Game(data, seed)
    g(cmd="until", scene="MainMenu", max_seconds=5)
    g(cmd="continue", slot="SaveSlot1")
    g(cmd="frames", n=3)
    g(cmd="load_scene", name="bossFight")
    g(cmd="frames", n=2)
    return g

def to_quick_time(g, move="HighAttack"):
    """Exchanges until the laser charges; the number of exchanges, or -1 on a defeat."""
    for exchange in range(60):
        if exchange == 0:  # the first through the button, as a person plays
            answer = g(cmd="press", path="Battle/" + move)
            answer["status"] = g.battle()["status"]
        else:
            answer = g(cmd="battle", move=move)
        if not answer["ok"] or answer["status"] != "DoingTask":
            return -1
        if exchange == 0:
            g(cmd="frames", n=36)
            g.shoot_both("exchange")
        g.until(lambda b: b["status"] != "DoingTask", 2)
        status = g.battle()["status"]
        if status == "QuickTimeEvent":
            return exchange + 1
        if status != "Idle":
            return -1
    return -1

def controls(g):
    return {c["path"].split("/")[-1]: c for c in g(cmd="ui")["controls"] if c["visible"]}

# A won fight at sword 3 and armour 3.
g = enter(prepared("win", 3, 3), 7)
b = g.battle()
check(b["weaponLevel"] == 3 and b["armorLevel"] == 3 and b["status"] == "Idle", "the fight opens with the slot's levels: %s" % b)
check("+3" in [c["text"] for c in g(cmd="ui")["controls"]], "the HUD shows the levels as +3")
check(not g(cmd="quicktime")["ok"], "the quick-time press is refused outside its window")
exchanges = to_quick_time(g)
check(exchanges > 0, "the exchanges bring the dragon under 0.1 before the titan falls")
b = g.battle()
check(b["dragonHealth"] < 0.1 and b["titanHealth"] > 0, "the laser charges once the dragon is nearly beaten: %s" % b)
before = g.battle()
refused = g(cmd="battle", move="HighAttack")
after = g.battle()
check(not refused["ok"] and "does not offer HighAttack" in refused["error"], "no move is offered while the laser charges: %s" % refused)
check(after["status"] == "QuickTimeEvent" and after["dragonHealth"] == before["dragonHealth"]
      and after["sounds"] == before["sounds"], "the refused move changes nothing")
check(g.until(lambda b: b["quickTimeLeft"] > 0, 1.2), "the quick-time window opens")
g(cmd="frames", n=40)
g.shoot_both("quicktime")
shown = controls(g)
check("QuickTime" in shown and shown["QuickTime"]["interactable"], "the quick-time sequence shows the button, pressable")
press = g(cmd="press", path="QuickTime")
check(press["ok"], "the quick-time button is pressed within the window: %s" % press)
check(g.battle()["quickTimePass"], "the press counts")
check(g.until(lambda b: b["status"] == "ButtonMash", 3.2), "the window closes into the finisher")
g(cmd="advance", seconds=2.2)
shown = controls(g)
check("Attack" in shown and "DashAttack" not in shown, "the finisher shows only the attack button")
for stab in range(1, 10):
    answer = g(cmd="press", path="Battle/Attack")
    check(answer["ok"], "stab %d is pressed: %s" % (stab, answer))
    if stab == 5:
        g(cmd="frames", n=10)
        g.shoot_both("finisher")
    g(cmd="advance", seconds=0.55)
b = g.battle()
check(b["dragonFinalHealth"] < 0.1 and b["status"] == "ButtonMash", "nine stabs bring the dragon under 0.1: %s" % b)
g(cmd="advance", seconds=3.1)
b = g.battle()
check(b["screen"] == "victory", "the victory screen follows three seconds after the last stab: %s" % b["screen"])
check(g(cmd="state")["time"]["scale"] == 0.0, "the victory screen stops the clock")
g.shoot_both("victory")
music = g(cmd="state")["music"]
check(music is not None and music["transition"] == 237.0, "the dragon's death leaves the soundtrack at 237: %s" % music)
sounds = b["sounds"]
for path in ("event:/Battle/DragonChargesLaser", "event:/Battle/TitanLandsOnDragon", "event:/Battle/TitanStabsDragon",
             "event:/Battle/DragonDeath"):
    check(path in sounds, "the fight played %s" % path)
check(g(cmd="press", path="ShowScores")["ok"], "the victory page turns to the score sheet")
g(cmd="frames", n=2)
g.shoot_both("scores")
texts = " ".join(c["text"] for c in g(cmd="ui")["controls"] if c["visible"])
check("X(+50)" in texts and "(+1000)" in texts, "the score sheet lists the counts with their factors")
check(g(cmd="press", path="MainMenu")["ok"], "the score sheet leads to the main menu")
g(cmd="frames", n=3)
check(g(cmd="scene")["scene"] == "MainMenu", "and the game ends there")
g.close()

# A missed quick-time window loses; restart fights again, reload goes home.
data = prepared("miss", 6, 6)
g = enter(data, 3)
check(to_quick_time(g) > 0, "the missed-window fight reaches the laser")
check(g.until(lambda b: b["status"] == "Defeat", 5.5), "a window without a press kills the titan")
g(cmd="advance", seconds=1.1)
b = g.battle()
check(b["screen"] == "defeat", "the defeat screen follows: %s" % b["screen"])
g.shoot_both("defeat")
shown = controls(g)
check({"RestartFight", "ReloadDay", "MainMenu"} <= set(shown), "a normal defeat offers restart, reload and the main menu")
check(g(cmd="press", path="RestartFight")["ok"], "restart is pressed")
g(cmd="frames", n=3)
state = g(cmd="state")
check(state["scene"] == "bossFight" and state["battle"]["status"] == "Idle" and state["battle"]["titanHealth"] == 1.0,
      "restart begins a new fight")
check(state["time"]["scale"] == 1.0, "the new fight runs")
to_quick_time(g)
g.until(lambda b: b["screen"] == "defeat", 7)
check(g(cmd="press", path="ReloadDay")["ok"], "reload is pressed")
g(cmd="frames", n=3)
check(g(cmd="scene")["scene"] == "world", "reload goes back to the village")
g.close()

# A hardcore defeat deletes the slot and offers only the main menu.
g = enter(prepared("hardcore", 6, 6, hardcore=True), 3)
to_quick_time(g)
g.until(lambda b: b["screen"] == "defeat", 7)
check("SaveSlot1" not in g(cmd="prefs")["prefs"], "the hardcore slot is gone from the store")
check(g(cmd="state")["slot"] is None, "and from the game")
shown = controls(g)
check("MainMenu" in shown and "RestartFight" not in shown and "ReloadDay" not in shown,
      "only the main menu is offered: %s" % sorted(shown))
check(not g(cmd="press", path="RestartFight")["ok"], "restart cannot be pressed")
check(g(cmd="press", path="MainMenu")["ok"], "the main menu is pressed")
g(cmd="frames", n=3)
check(g(cmd="scene")["scene"] == "MainMenu", "and reached")
g.close()

finish("final battle")
PY
