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
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import datetime, os
from harness import Game, check, failures, finish, stored_village, stored_worker, workplace

binary, work = workplace()
shots = os.environ.get("SERVICES_SHOTS", "")
today = datetime.date.today().isoformat()

def start():
    return Game(binary, work, seed=3, strict=True)

def ui(game):
    return {c["path"]: c for c in game.send(cmd="ui")["controls"]}

def selected(game):
    return [path.split("/")[-1] for path, c in ui(game).items() if c.get("selected")]

WARRIOR, ALCHEMIST, WOOD_GATHERER = 7, 14, 1
PEOPLE = [stored_worker("Aru", WARRIOR, {0: 5, 1: 8, 3: 10}), stored_worker("Bex", WARRIOR, {0: 5, 1: 8, 3: 10}),
          stored_worker("Cai", ALCHEMIST), stored_worker("Gus", WOOD_GATHERER), stored_worker("Hal", WOOD_GATHERER)]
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
game = start()
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
game.send(cmd="press", path="Services/SignIn")
tasks = [True] + [False] * 12
tasks[7] = True  # ExploreRuins
game.enter(stored_village(gameDays=1, taskButtonAvailable=tasks, dayExplorerReturnsList=[2], workerSaveData=PEOPLE))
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
# The two wood gatherers' deaths post every time; the day, the city and the dungeon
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
    if selected(game) == ["Achievements"]:
        break
    game.send(cmd="key", key="Down", action="tap")
    game.send(cmd="frames", n=2)
check(selected(game) == ["Achievements"], "the arrows reach the achievements button: %s" % selected(game))
game.send(cmd="key", key="Return", action="tap")
game.send(cmd="advance", seconds=0.8)
rows = rows_shown(ui(game), "AchievementsScreen")
check(len(rows) == 12 and all(row.get("Title", {}).get("text") for row in rows.values()),
      "the screen lists the twelve with their titles")
dated = [catalogue[i] for i, row in sorted(rows.items()) if today in row.get("Earned", {}).get("text", "")]
check(dated == EARNED, "exactly the earned ones show the day they were earned: %s" % dated)
game.shoot("achievements", shots)
game.send(cmd="key", key="Escape", action="tap")
game.send(cmd="advance", seconds=0.8)
check(not rows_shown(ui(game), "AchievementsScreen"), "Escape closes the achievements")
check(selected(game) == ["Start"], "the focus is back on the first screen: %s" % selected(game))

game.send(cmd="gamepad", connected=True)
game.send(cmd="advance", seconds=1.5)
for _ in range(8):  # the d-pad walks down to the achievements and on to the leaderboard
    if selected(game) == ["Leaderboards"]:
        break
    game.send(cmd="key", key="Right" if selected(game) == ["Achievements"] else "Down", action="tap")
    game.send(cmd="frames", n=2)
check(selected(game) == ["Leaderboards"], "the leaderboard button is reached: %s" % selected(game))
game.send(cmd="button", name="Submit", action="tap")
game.send(cmd="advance", seconds=0.8)
board = rows_shown(ui(game), "LeaderboardScreen")
first = board.get(0, {})
check("Slot 1" in first.get("When", {}).get("text", "") and today in first.get("When", {}).get("text", ""),
      "the best score shows its slot and date: %s" % first.get("When"))
game.shoot("leaderboard", shots)
game.send(cmd="button", name="Cancel", action="tap")
game.send(cmd="advance", seconds=0.8)
check(not rows_shown(ui(game), "LeaderboardScreen"), "B closes the leaderboard")
record = game.state()["dayRecord"]
check(record is not None and record["cloudLoaded"], "the day record was read from the cloud: %s" % record)
check(game.close() == 0, "the first run ends cleanly")

# ---- The next run ----------------------------------------------------------------------
game = start()
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game starts again")
game.send(cmd="frames", n=3)
controls = ui(game)
check(any(p.endswith("Services/Achievements") for p in controls) and not any(p.endswith("Services/SignIn") for p in controls),
      "the signed-in buttons show without pressing anything")
check_service(game.state(), "after a restart")
game.send(cmd="press", path="Services/Achievements")
game.send(cmd="frames", n=2)
rows = rows_shown(ui(game), "AchievementsScreen")
check([catalogue[i] for i, row in sorted(rows.items()) if today in row.get("Earned", {}).get("text", "")] == EARNED,
      "the screen shows the same ones earned")
check(game.close() == 0, "the second run ends cleanly")

finish("services record")
PY
