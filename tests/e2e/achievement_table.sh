#!/usr/bin/env bash
# Each game event that earns an achievement, played through the real binary
# from a prepared village, and what the games service then holds: how often
# each achievement was posted (its steps; every other one stays at 0). Those
# earned "once" are posted once even when the moment comes round again (the
# third dawn, a village entered again with the gate open, the victory pages
# asked for twice); the ones earned on every occurrence are posted each time
# (every worker death, every spider killed, every job change to Alchemist,
# Insane or Thief: a student of the old texts at dusk, a starving villager).
# The villages start on day 4 (entering one is a dawn), past the second.
# The dungeon's clearing is played in services_record.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$binary" "$work" <<'PY'
import json, os, subprocess, sys

binary, work = sys.argv[1], sys.argv[2]
failures = []

class Game:
    def __init__(self, folder):
        self.process = subprocess.Popen([binary, "--headless", "--console", "--seed", "4", "--data-dir", folder],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, bufsize=1)
        self.row = ""

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            failures.append("%s: %s failed: %s" % (self.row, command, answer))
        return answer

    def met(self, **command):
        if not self.send(cmd="until", **command).get("met"):
            failures.append("%s: %s never came" % (self.row, command))

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)

def worker(name, job, trait=0, hunger=0):
    return {"mName": name, "mJob": job, "mHunger": hunger, "mEnergy": 0, "mTrait": trait, "xPos": 0.0, "yPos": 0.0,
            "hasSlotItems": [False] * 4, "slotItems": [0] * 4, "mHatIndex": 0, "mBodyIndex": 0, "mShoulderIndex": 0}

WOOD_GATHERER, STUDYING_TEXTS = 1, 16
HONEST, WISE, BRAVE = 0, 1, 2
NOT_EATEN = 2
HUT, CAULDRON = 14, 10  # Building.HutByTheWoods, AlchemistsCauldron

def village(**changes):
    # Entering the village is a dawn: the day counter moves on at once.
    doc = {"gameDays": 3, "isHardCore": False, "lastPlayed": "2000/01/01 00:00:00",
           "isBuilt": [False] * 16 + [True, False], "resourceQuantity": [50, 50] + [0] * 10,
           "hasResourceBeenDiscovered": [True, True] + [False] * 10, "itemQuantity": [0] * 14,
           "hasItemBeenDiscovered": [False] * 14, "taskButtonAvailable": [True] + [False] * 12,
           "isUIOptionUnlocked": [True, False, False, True, False], "dayExplorerReturnsList": [],
           "workerSaveData": [worker(n, WOOD_GATHERER) for n in ("Gus", "Hal", "Ivo")], "dungeonWarriorData": [],
           "dungeonAlchemistData": [], "capturedAreas": [True, False, False, False], "discoveredCities": [],
           "titanSwordUpgradeLevel": 0, "titanArmorUpgradeLevel": 0, "workersDied": 0, "numberOfTheives": 0,
           "strangersHelped": 0, "numberOfInsaneWorkers": 0, "wolvesKilled": 0, "chupacabraKilled": 0,
           "tribalsKilled": 0, "spidersKilled": 0, "dungonesCleared": 0}
    doc.update(changes)
    return doc

def built(*indices):
    flags = [False] * 18
    for i in indices:
        flags[i] = True
    return flags

def tasks(*indices):
    flags = [False] * 13
    for i in indices:
        flags[i] = True
    return flags

# ---- What each row plays -------------------------------------------------------------
def dawns(game):
    game.met(day=2, max_seconds=300)
    game.met(day=3, max_seconds=300)

def three_deaths(game):
    for name in ("Gus", "Hal", "Ivo"):
        game.send(cmd="damage", worker=name, damage=1000)
    game.send(cmd="advance", seconds=2)

def spiders(game):
    game.met(phase="Dusk", max_seconds=200)
    for _ in range(120):
        enemies = game.send(cmd="state")["enemies"]
        if sum(1 for e in enemies if e["type"] == "Spider") >= 2:
            break
        game.send(cmd="advance", seconds=0.5)
    for i, enemy in enumerate(game.send(cmd="state")["enemies"]):
        if enemy["type"] == "Spider":
            game.send(cmd="damage", enemy=i, damage=1000)
    game.send(cmd="advance", seconds=2)

def two_alchemists(game):
    for name in ("Gus", "Hal"):
        game.send(cmd="assign_job", worker=name, job="Alchemist")
        game.send(cmd="frames", n=3)

def voyage(game):
    game.met(message="ExplorerDiscoveredTradeRoute", max_seconds=60)

def gate_and_back(game):
    game.send(cmd="press", path="Tasks/OpenTempleGate")
    game.met(message="TempleAreaUnlocked", max_seconds=60)
    game.send(cmd="load_scene", name="world")
    game.met(scene="world", max_seconds=5)
    game.send(cmd="frames", n=5)

def past_dusk(game):
    game.met(phase="Dusk", max_seconds=200)
    game.send(cmd="advance", seconds=20)  # an eighth of the day after dusk, and a little more

def thieves_of_the_night(state):
    thieves = state["slot"]["numberOfTheives"]
    if not thieves:
        failures.append("the starving: none turned to theft")
    return {"thiefAppears": thieves}

def victory_twice(game):
    game.send(cmd="load_scene", name="bossFight")
    game.met(scene="bossFight", max_seconds=5)
    game.send(cmd="frames", n=3)
    for _ in range(2):
        game.send(cmd="victory")
        game.send(cmd="frames", n=2)
        game.send(cmd="press", path="ShowScores")
        game.send(cmd="frames", n=2)

ROWS = [
    ("the second dawn, then the third", village(gameDays=0), dawns, {"reachSecondDay": 1}),
    ("three workers die", village(), three_deaths, {"loseWorker": 3}),
    ("two spiders of the sixth night are killed", village(gameDays=5, capturedAreas=[True, False, False, True]),
     spiders, {"killSpider": 2}),
    ("two students of the old texts are made alchemists", village(
        isBuilt=built(16, CAULDRON),
        workerSaveData=[worker(n, STUDYING_TEXTS) for n in ("Gus", "Hal")] + [worker("Ivo", WOOD_GATHERER)]),
     two_alchemists, {"assignAlchemist": 2}),
    ("at dusk a student who is not wise loses its mind, a wise one understands", village(
        isBuilt=built(16, CAULDRON),
        workerSaveData=[worker("Gus", STUDYING_TEXTS, BRAVE), worker("Hal", STUDYING_TEXTS, WISE)]),
     past_dusk, {"workerGoesInsane": 1, "assignAlchemist": 1}),
    ("at dusk the starving who are not honest may turn to theft, each one posted", village(
        resourceQuantity=[50, 0] + [0] * 10,
        workerSaveData=[worker(n, WOOD_GATHERER, BRAVE, NOT_EATEN) for n in ("Gus", "Hal", "Ivo", "Jon", "Kit", "Lev", "Mo", "Ned")]),
     past_dusk, thieves_of_the_night),
    ("an explorer's first voyage comes home", village(dayExplorerReturnsList=[4]), voyage, {"discoverCity": 1}),
    ("the temple gate opens, and the village is entered again", village(
        gameDays=20, isBuilt=built(11, 13, 16, 17), taskButtonAvailable=tasks(0, 8),
        capturedAreas=[True, True, False, False]), gate_and_back, {"openTempleGate": 1}),
    ("a normal game without huts wins, its pages asked for twice", village(), victory_twice,
     {"winFinalBattle": 1, "winWithoutHuts": 1}),
    ("a hardcore game with a hut wins", village(isHardCore=True, isBuilt=built(HUT, 16)), victory_twice,
     {"winFinalBattle": 1, "winHardcore": 1}),
]

for number, (row, doc, play, expected) in enumerate(ROWS):
    game = Game(os.path.join(work, str(number)))
    game.row = row
    game.met(scene="MainMenu", max_seconds=5)
    game.send(cmd="set_pref", key="SaveSlot1", string=json.dumps(doc))
    game.send(cmd="load_scene", name="MainMenu")
    game.send(cmd="frames", n=3)
    game.send(cmd="continue", slot="SaveSlot1")
    game.send(cmd="frames", n=3)
    play(game)
    state = game.send(cmd="state")
    if callable(expected):
        expected = expected(state)
    progress = state["achievementProgress"]
    posted = {id: entry["steps"] for id, entry in progress.items() if entry["steps"]}
    if posted != expected:
        failures.append("%s: posted %s, not %s" % (row, posted, expected))
    game.close()

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("achievement table: %d rows, all as expected" % len(ROWS))
PY
