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
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import os
from harness import Game, check, finish, stored_village, stored_worker, workplace

binary, work = workplace()

def met(game, **condition):
    check(game.send(cmd="until", **condition).get("met"), "%s: %s never came" % (game.label, condition))

def worker(name, job, trait=0, hunger=0):
    return stored_worker(name, job, trait=trait, hunger=hunger)

WOOD_GATHERER, STUDYING_TEXTS = 1, 16
HONEST, WISE, BRAVE = 0, 1, 2
NOT_EATEN = 2
HUT, CAULDRON = 14, 10  # Building.HutByTheWoods, AlchemistsCauldron

def village(**changes):
    # Entering the village is a dawn: the day counter moves on at once.
    return stored_village(**{"workerSaveData": [worker(n, WOOD_GATHERER) for n in ("Gus", "Hal", "Ivo")], **changes})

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
    met(game, day=2, max_seconds=300)
    met(game, day=3, max_seconds=300)

def three_deaths(game):
    for name in ("Gus", "Hal", "Ivo"):
        game.send(cmd="damage", worker=name, damage=1000)
    game.send(cmd="advance", seconds=2)

def spiders(game):
    met(game, phase="Dusk", max_seconds=200)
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
    met(game, message="ExplorerDiscoveredTradeRoute", max_seconds=60)

def gate_and_back(game):
    game.send(cmd="press", path="Tasks/OpenTempleGate")
    met(game, message="TempleAreaUnlocked", max_seconds=60)
    game.send(cmd="load_scene", name="world")
    met(game, scene="world", max_seconds=5)
    game.send(cmd="frames", n=5)

def past_dusk(game):
    met(game, phase="Dusk", max_seconds=200)
    game.send(cmd="advance", seconds=20)  # an eighth of the day after dusk, and a little more

def thieves_of_the_night(state):
    thieves = state["slot"]["numberOfTheives"]
    check(thieves, "the starving: none turned to theft")
    return {"thiefAppears": thieves}

def victory_twice(game):
    game.send(cmd="load_scene", name="bossFight")
    met(game, scene="bossFight", max_seconds=5)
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
    game = Game(binary, os.path.join(work, str(number)), seed=4, strict=True)
    game.label = row
    met(game, scene="MainMenu", max_seconds=5)
    game.enter(doc)
    play(game)
    state = game.send(cmd="state")
    if callable(expected):
        expected = expected(state)
    progress = state["achievementProgress"]
    posted = {id: entry["steps"] for id, entry in progress.items() if entry["steps"]}
    check(posted == expected, "%s: posted %s, not %s" % (row, posted, expected))
    check(game.close() == 0, "%s: the game ends cleanly" % row)

finish("achievement table (%d rows)" % len(ROWS))
PY
