#!/usr/bin/env bash
# The games service through the real binary, as a player meets it. Signed in
# from the menu, a village reaches its second day, loses two workers, hears
# of a city from its explorer and clears the dungeon: the service has earned
# exactly those achievements (and the spider's, when the party killed one
# down there), the lost workers posted twice, the spiders once each, the
# others once, each dated today; and the leaderboard holds the daily scores
# with their slot, day and date. The main menu's achievements screen,
# reached by the keyboard, dates exactly those; the leaderboard,
# reached by the pad, shows the day's score. A second run still has all of it
# and shows the signed-in buttons at once. With SERVICES_SHOTS=DIR the two
# screens are photographed.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$binary" "$work" "${SERVICES_SHOTS:-}" <<'PY'
import datetime, json, os, shutil, subprocess, sys

binary, work, shots = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []
today = datetime.date.today().isoformat()

def check(condition, what):
    if not condition:
        failures.append(what)

class Game:
    def __init__(self):
        self.process = subprocess.Popen([binary, "--headless", "--console", "--seed", "3", "--data-dir", work],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, bufsize=1)

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            failures.append("%s failed: %s" % (command, answer))
        return answer

    def state(self):
        return self.send(cmd="state")

    def controls(self):
        return {c["path"]: c for c in self.send(cmd="ui")["controls"]}

    def selected(self):
        return [path.split("/")[-1] for path, c in self.controls().items() if c.get("selected")]

    def shoot(self, name):
        if shots:
            shutil.move(self.send(cmd="screenshot", path=name + ".png")["path"], os.path.join(shots, name + ".png"))

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        return self.process.returncode

def worker(name, job, items):
    has, slots = [False] * 4, [0] * 4
    for slot, item in items.items():
        has[slot], slots[slot] = True, item
    return {"mName": name, "mJob": job, "mHunger": 0, "mEnergy": 0, "mTrait": 0, "xPos": 0.0, "yPos": 0.0,
            "hasSlotItems": has, "slotItems": slots, "mHatIndex": 0, "mBodyIndex": 0, "mShoulderIndex": 0}

WARRIOR, ALCHEMIST, FARMER = 7, 14, 1
PEOPLE = [worker("Aru", WARRIOR, {0: 5, 1: 8, 3: 10}), worker("Bex", WARRIOR, {0: 5, 1: 8, 3: 10}),
          worker("Cai", ALCHEMIST, {}), worker("Gus", FARMER, {}), worker("Hal", FARMER, {})]
# What the play earns, and how often each is posted (set once the run is played).
EARNED, POSTS = [], {}

def play_dungeon(game):
    """Fights, searches and walks room after room to the end; true when finished."""
    fights = {}
    for _ in range(800):
        d = game.state()["dungeon"]
        if d is None or d["hud"]["panel"] not in ("hud", "fading"):
            failures.append("the dungeon stopped: %s" % (d and {k: d[k] for k in ("room", "hud", "party")}))
            return False
        choices = [name for name, button in d["hud"]["buttons"].items() if button["interactable"]]
        if not choices:
            game.send(cmd="advance", seconds=0.25)
        elif "Attack" in choices:
            # The leader joins only when no warrior is left standing or the fight drags on.
            warriors = any(m["alive"] and m["job"] == "Warrior" for m in d["party"])
            if not warriors or fights.get(d["room"], 0) > 0:
                game.send(cmd="press", path="DungeonTasks/Attack")
            fights[d["room"]] = fights.get(d["room"], 0) + 1
            for _ in range(40):
                game.send(cmd="advance", seconds=0.5)
                if not game.state()["dungeon"]["enemies"]:
                    break
        else:
            pick = next((p for p in ("SearchPile", "OpenTreasure", "Examine", "IgnorePile", "MoveToNextArea", "Finish") if p in choices), None)
            if pick is None:
                failures.append("the dungeon offers only %s" % choices)
                return False
            game.send(cmd="press", path="DungeonTasks/" + pick)
            if pick == "Finish":
                return True
            game.send(cmd="advance", seconds=0.3)
    return False

def check_service(s, when):
    check(s["signedIn"], "%s: the player is signed in" % when)
    check(s["achievements"] == EARNED, "%s: exactly the achievements of what happened: %s, not %s"
          % (when, s["achievements"], EARNED))
    progress = s["achievementProgress"]
    for id, entry in progress.items():
        steps = POSTS.get(id, 0)
        check(entry["steps"] == steps, "%s: %s posted %d times, not %d" % (when, id, entry["steps"], steps))
        check(entry["date"] == (today if id in EARNED else None), "%s: %s dated %s" % (when, id, entry["date"]))
    entries = s["leaderboardEntries"]
    check(s["leaderboard"] == [e["score"] for e in entries], "%s: the plain scores are the entries' scores" % when)
    days = sorted(e["day"] for e in entries)
    check(days[:1] == [2] and all(e["slot"] == "SaveSlot1" and e["date"] == today for e in entries),
          "%s: the daily scores with their slot, day and date: %s" % (when, entries))

def rows_shown(controls, screen):
    rows = {}
    for path, c in controls.items():
        parts = path.split("/")
        if screen in parts and len(parts) >= 2 and parts[-2].startswith("Row"):
            rows.setdefault(int(parts[-2][3:]), {})[parts[-1]] = c
    return rows

# ---- The village ------------------------------------------------------------------
game = Game()
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
game.send(cmd="press", path="Services/SignIn")
tasks = [True] + [False] * 12
tasks[7] = True  # ExploreRuins
doc = {"gameDays": 1, "isHardCore": False, "lastPlayed": "2000/01/01 00:00:00",
       "isBuilt": [False] * 16 + [True, False], "resourceQuantity": [50, 50] + [0] * 10,
       "hasResourceBeenDiscovered": [True, True] + [False] * 10, "itemQuantity": [0] * 14,
       "hasItemBeenDiscovered": [False] * 14, "taskButtonAvailable": tasks,
       "isUIOptionUnlocked": [True, False, False, True, False], "dayExplorerReturnsList": [2],
       "workerSaveData": PEOPLE, "dungeonWarriorData": [], "dungeonAlchemistData": [],
       "capturedAreas": [True, False, False, False], "discoveredCities": [], "titanSwordUpgradeLevel": 0,
       "titanArmorUpgradeLevel": 0, "workersDied": 0, "numberOfTheives": 0, "strangersHelped": 0,
       "numberOfInsaneWorkers": 0, "wolvesKilled": 0, "chupacabraKilled": 0, "tribalsKilled": 0,
       "spidersKilled": 0, "dungonesCleared": 0}
game.send(cmd="set_pref", key="SaveSlot1", string=json.dumps(doc))
game.send(cmd="load_scene", name="MainMenu")
game.send(cmd="frames", n=3)
game.send(cmd="continue", slot="SaveSlot1")
game.send(cmd="frames", n=3)
for name in ("Gus", "Hal"):
    check(not game.send(cmd="damage", worker=name, damage=1000)["alive"], name + " dies")
game.send(cmd="advance", seconds=2)
check(game.send(cmd="until", day=2, max_seconds=300)["met"], "the second day dawns")
check(game.send(cmd="until", message="ExplorerDiscoveredTradeRoute", max_seconds=60)["met"],
      "the explorer's news of a city comes")
check(game.send(cmd="until", phase="Dusk", max_seconds=200)["met"], "dusk comes")
game.send(cmd="task", task="ExploreRuins")
check(game.send(cmd="until", scene="dungeon", max_seconds=5)["met"], "the party goes down")
check(play_dungeon(game), "the party reaches the end of the dungeon")
check(game.send(cmd="until", dungeonPanel="dungeonOver", max_seconds=5)["met"], "the end panel shows")
game.send(cmd="advance", seconds=4)
game.send(cmd="press", path="ReturnToSettlement")
check(game.send(cmd="until", scene="world", max_seconds=5)["met"], "the village opens again")
game.send(cmd="frames", n=3)
s = game.state()
check(s["slot"]["dungonesCleared"] == 1 and len(s["slot"]["discoveredCities"]) == 1, "the slot counts the dungeon and the city")
# The two farmers' deaths post every time; the day, the city and the dungeon
# once; the dungeon's spiders, when the party met some, once for each.
POSTS = {"reachSecondDay": 1, "loseWorker": 2, "discoverCity": 1, "clearDungeon": 1}
if s["slot"]["spidersKilled"]:
    POSTS["killSpider"] = s["slot"]["spidersKilled"]
catalogue = list(s["achievementProgress"].keys())
EARNED = [id for id in catalogue if id in POSTS]
check_service(s, "after play")

# ---- The service's screens from the main menu ----------------------------------------
game.send(cmd="load_scene", name="MainMenu")
game.send(cmd="until", scene="MainMenu", max_seconds=5)
game.send(cmd="advance", seconds=1.5)
for _ in range(8):  # the keyboard's arrows walk the first screen down to the achievements
    if game.selected() == ["Achievements"]:
        break
    game.send(cmd="key", key="Down", action="tap")
    game.send(cmd="frames", n=2)
check(game.selected() == ["Achievements"], "the arrows reach the achievements button: %s" % game.selected())
game.send(cmd="key", key="Return", action="tap")
game.send(cmd="advance", seconds=0.8)
rows = rows_shown(game.controls(), "AchievementsScreen")
check(len(rows) == 12 and all(row.get("Title", {}).get("text") for row in rows.values()),
      "the screen lists the twelve with their titles")
dated = [catalogue[i] for i, row in sorted(rows.items()) if today in row.get("Earned", {}).get("text", "")]
check(dated == EARNED, "exactly the earned ones show the day they were earned: %s" % dated)
game.shoot("achievements")
game.send(cmd="key", key="Escape", action="tap")
game.send(cmd="advance", seconds=0.8)
check(not rows_shown(game.controls(), "AchievementsScreen"), "Escape closes the achievements")
check(game.selected() == ["Start"], "the focus is back on the first screen: %s" % game.selected())

game.send(cmd="gamepad", connected=True)
game.send(cmd="advance", seconds=1.5)
for _ in range(8):  # the d-pad walks down to the achievements and on to the leaderboard
    if game.selected() == ["Leaderboards"]:
        break
    game.send(cmd="key", key="Right" if game.selected() == ["Achievements"] else "Down", action="tap")
    game.send(cmd="frames", n=2)
check(game.selected() == ["Leaderboards"], "the leaderboard button is reached: %s" % game.selected())
game.send(cmd="button", name="Submit", action="tap")
game.send(cmd="advance", seconds=0.8)
board = rows_shown(game.controls(), "LeaderboardScreen")
first = board.get(0, {})
check("Slot 1" in first.get("When", {}).get("text", "") and today in first.get("When", {}).get("text", ""),
      "the best score shows its slot and date: %s" % first.get("When"))
game.shoot("leaderboard")
game.send(cmd="button", name="Cancel", action="tap")
game.send(cmd="advance", seconds=0.8)
check(not rows_shown(game.controls(), "LeaderboardScreen"), "B closes the leaderboard")
record = game.state()["dayRecord"]
check(record is not None and record["cloudLoaded"], "the day record was read from the cloud: %s" % record)
check(game.close() == 0, "the first run ends cleanly")

# ---- The next run ----------------------------------------------------------------------
game = Game()
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game starts again")
game.send(cmd="frames", n=3)
controls = game.controls()
check(any(p.endswith("Services/Achievements") for p in controls) and not any(p.endswith("Services/SignIn") for p in controls),
      "the signed-in buttons show without pressing anything")
check_service(game.state(), "after a restart")
game.send(cmd="press", path="Services/Achievements")
game.send(cmd="frames", n=2)
rows = rows_shown(game.controls(), "AchievementsScreen")
check([catalogue[i] for i, row in sorted(rows.items()) if today in row.get("Earned", {}).get("text", "")] == EARNED,
      "the screen shows the same ones earned")
check(game.close() == 0, "the second run ends cleanly")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("services record: all checks passed")
PY
