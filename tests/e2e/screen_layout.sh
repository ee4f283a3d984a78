#!/usr/bin/env bash
# Every screen stays legible and on screen in any window: the main menu,
# its save slots, options and language list, then a village
# on its fifth day (every tab open, four workers, two cities) shows the HUD,
# the HUD with a message typed out, the five panels, the pause menu, the options and video screens, the quit
# question and the game-over window, then the dungeon's and the final
# battle's HUDs; each is laid out for a portrait window (600x1000), a small
# and a wide landscape one (1280x720, 2400x1080) and a tablet (2048x1536), in
# every language (Persian mirrored); the HUD and its panels also for phones
# and a tablet of known density (the touch-size rule). No text may be drawn below 14 pixels, be
# too long for its box or have something drawn over its letters, and no
# control may reach past the screen's edge.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
import json
from harness import Game, check, finish, workplace

binary, work = workplace()
SIZES = [(600, 1000, None), (1280, 720, None), (2400, 1080, None), (2048, 1536, None)]
# Phones and a tablet of known density: the touch-size rule leaves them a
# short canvas (2400x1080 at 400 dpi is about 1490 x 670 units).
DENSE = [(2400, 1080, 400), (1080, 2400, 400), (1920, 1080, 440), (2048, 1536, 264)]
# The screens not yet laid out for a dense phone's short canvas, with the
# densities they do fit (none: not checked at any).
NOT_YET_DENSE = {"main menu": [(2400, 1080, 400), (2048, 1536, 264)], "save slots": [], "menu options": [],
                 "language list": [], "options": [], "video settings": []}
MAX_FAULTS_SHOWN = 6


def worker(name, job, trait=0):
    return {"mName": name, "mJob": job, "mHunger": 0, "mEnergy": 0, "mTrait": trait, "xPos": 0.0, "yPos": 0.0,
            "hasSlotItems": [False] * 4, "slotItems": [0] * 4, "mHatIndex": 0, "mBodyIndex": 0, "mShoulderIndex": 0}


def fifth_day():
    built = [False] * 18
    for building in (0, 1, 2, 9, 14, 16):  # Hearthglow, Farm, Pasture, Workshop, a hut, the Shelter
        built[building] = True
    return {"gameDays": 4, "isHardCore": False, "lastPlayed": "2000/01/01 00:00:00", "isBuilt": built,
            "resourceQuantity": [60, 40, 12, 0, 0, 0, 9, 0, 0, 3, 0, 0],
            "hasResourceBeenDiscovered": [True, True, True, False, False, False, True, False, False, True, False, False],
            "itemQuantity": [2, 1] + [0] * 12, "hasItemBeenDiscovered": [True, True, True] + [False] * 11,
            "taskButtonAvailable": [True, True, True, True] + [False] * 9, "isUIOptionUnlocked": [True] * 5,
            "dayExplorerReturnsList": [],
            "workerSaveData": [worker("Gus", 1), worker("Hal", 2, 1), worker("Ivo", 0, 2), worker("Ada", 3)],
            "dungeonWarriorData": [], "dungeonAlchemistData": [], "capturedAreas": [True, True, False, False],
            "discoveredCities": [{"cityName": "Azopore", "buy": 0, "buyQuantity": 5, "sell": 6, "sellQuantity": 2},
                                 {"cityName": "Sinburg", "buy": 1, "buyQuantity": 4, "sell": 6, "sellQuantity": 3}],
            "titanSwordUpgradeLevel": 0, "titanArmorUpgradeLevel": 0, "workersDied": 0, "numberOfTheives": 0,
            "strangersHelped": 0, "numberOfInsaneWorkers": 0, "wolvesKilled": 0, "chupacabraKilled": 0,
            "tribalsKilled": 0, "spidersKilled": 0, "dungonesCleared": 0}


def measure(game, language, screen, shows, dense_shows=None):
    """Lays the screen out at every size: the control `shows` (on a dense
    phone's narrow strip `dense_shows`, when given) must be on it, and it
    must have no fault."""
    for width, height, dpi in SIZES + NOT_YET_DENSE.get(screen, DENSE):
        density = {} if dpi is None else {"dpi": dpi}
        answer = game.send(cmd="layout", width=width, height=height, **density)
        where = "%s %s at %dx%d%s" % (language, screen, width, height, "" if dpi is None else " (%d dpi)" % dpi)
        if not check(answer.get("ok"), where + " is laid out: " + str(answer.get("error"))):
            continue
        paths = [control["path"] for control in answer["controls"]]
        seen = dense_shows if dpi is not None and dense_shows else shows
        check(any(path == seen or path.endswith("/" + seen) for path in paths), where + " shows " + seen)
        faults = answer["faults"]
        check(not faults, "%s: %d faults, first %s" % (where, len(faults), json.dumps(faults[:MAX_FAULTS_SHOWN],
                                                                                       ensure_ascii=False)))


def walk(language):
    game = Game(binary, "%s/%s" % (work, language), seed=3, strict=True)
    game.send(cmd="until", scene="MainMenu", max_seconds=5)
    game.send(cmd="frames", n=2)
    game.send(cmd="set_pref", key="FirstDayHints", int=0)
    game.send(cmd="language", language=language)
    game.send(cmd="frames", n=300)  # the menu has slid in
    measure(game, language, "main menu", "Buttons/Start")
    for press, screen, shows in (("FirstScreen/Buttons/Start", "save slots", "SaveSlot1/NewGame"),
                                 ("SlotScreen/Back", None, None),
                                 ("FirstScreen/Buttons/Options", "menu options", "Options/Panel/Back"),
                                 ("Options/Panel/Language", "language list", "Languages/English"),
                                 ("Language/Panel/Back", None, None), ("Options/Panel/Back", None, None)):
        game.send(cmd="press", path=press)
        game.send(cmd="frames", n=60)
        if screen:
            measure(game, language, screen, shows)
    game.send(cmd="set_pref", key="SaveSlot1", string=json.dumps(fifth_day()))
    game.send(cmd="continue", slot="SaveSlot1")
    game.send(cmd="until", scene="world", max_seconds=5)
    game.send(cmd="frames", n=30)
    measure(game, language, "HUD", "Pause")
    game.send(cmd="build", building="IronMine")
    game.send(cmd="until", message="IronMineBuilt", max_seconds=30)
    game.send(cmd="frames", n=200)  # typed out, and held
    measure(game, language, "HUD with a message", "MessageLine/Text")
    # A phone's narrow strip shows its first cards; the others scroll in.
    for tab, card, first in (("Tasks", "Tasks/GatherWood", None), ("Build", "Build/Tannery", None),
                             ("Crafting", "Crafting/Torch", None), ("Workers", "JobTypes/Farmer", "JobTypes/Wanderer"),
                             ("Trade", "Trade/0", None)):
        game.send(cmd="press", path="Tabs/" + tab)
        game.send(cmd="frames", n=90)  # the tab's name is typed out
        measure(game, language, tab + " panel", card, first)
    game.send(cmd="press", path="Pause")
    game.send(cmd="frames", n=30)
    measure(game, language, "pause menu", "Resume")
    game.send(cmd="press", path="Options")
    game.send(cmd="frames", n=5)
    measure(game, language, "options", "Back")
    game.send(cmd="press", path="Video")
    game.send(cmd="frames", n=5)
    measure(game, language, "video settings", "Back")
    game.send(cmd="press", path="Video/Panel/Back")
    game.send(cmd="frames", n=5)
    game.send(cmd="press", path="Options/Panel/Back")
    game.send(cmd="frames", n=5)
    game.send(cmd="press", path="Quit")
    game.send(cmd="frames", n=30)
    measure(game, language, "quit question", "QuitYes")
    game.send(cmd="press", path="QuitNo")
    game.send(cmd="frames", n=5)
    game.send(cmd="press", path="Resume")
    game.send(cmd="frames", n=5)
    game.send(cmd="damage", damage=100000)
    game.send(cmd="frames", n=200)
    measure(game, language, "game over", "Retry")
    game.send(cmd="load_scene", name="dungeon")
    game.send(cmd="until", scene="dungeon", max_seconds=5)
    game.send(cmd="frames", n=120)
    measure(game, language, "dungeon HUD", "Pause")
    game.send(cmd="load_scene", name="bossFight")
    game.send(cmd="until", scene="bossFight", max_seconds=5)
    game.send(cmd="frames", n=200)
    measure(game, language, "final battle HUD", "Pause")
    check(game.close() == 0, language + ": the console ends cleanly")


# Every language: the longer ones (German, Finnish, Russian) and other
# scripts (Japanese, Korean, Chinese) wrap and shrink where English fits.
for language in ("English", "Persian", "French", "Italian", "German", "Spanish", "Portuguese", "BrazilianPortuguese",
                 "Russian", "Japanese", "ChineseSimplified", "ChineseTraditional", "Korean", "Turkish", "Finnish",
                 "Malay", "Vietnamese", "BahasaIndonesian"):
    walk(language)
finish("screen layout")
PY
