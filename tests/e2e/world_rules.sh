#!/usr/bin/env bash
# The world rules through the real binary: a new game's first dawn stores the
# new slot with day 0 while the running game is on day 1; the next dawn comes
# a day later and stores day 1; stocks answer what they took; a slot whose
# stored text is not a save is reported damaged, left exactly as it is, and
# the other slots still load. Two runs answer the same bytes.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

input='{"cmd":"add_resource","resource":"Wood","quantity":1}
{"cmd":"until","scene":"MainMenu","max_seconds":5}
{"cmd":"new_game","slot":"SaveSlot1"}
{"cmd":"until","phase":"Dawn","max_seconds":5}
{"cmd":"prefs"}
{"cmd":"state"}
{"cmd":"until","phase":"Dawn","max_seconds":130}
{"cmd":"prefs"}
{"cmd":"add_resource","resource":"Wood","quantity":7}
{"cmd":"remove_resource","resource":"Wood","quantity":10}
{"cmd":"add_item","item":"Cart","quantity":2}
{"cmd":"add_resource","resource":"Marble","quantity":1}
{"cmd":"set_pref","key":"SaveSlot2","string":"{not json"}
{"cmd":"continue","slot":"SaveSlot2"}
{"cmd":"new_game","slot":"SaveSlot2"}
{"cmd":"continue","slot":"SaveSlot1"}
{"cmd":"state"}
{"cmd":"prefs"}'

run() { printf '%s\n' "$input" | "$binary" --headless --console --data-dir "$work/$1" 2>/dev/null; }
first=$(run a)
second=$(run b)
printf '%s\n' "$first" >"$work/answers"

PYTHONPATH="$(dirname "$0")/lib" python3 - "$work/answers" <<'PY'
import json, sys
from harness import check, finish
answers = [json.loads(line) for line in open(sys.argv[1])]

(no_stock, menu, new_game, dawn1, prefs1, state1, dawn2, prefs2, add, remove, item, marble,
 set_pref, damaged, new_damaged, resume, state2, prefs3) = answers

check(not no_stock["ok"] and "no resource stock" in no_stock["error"], "a stock command outside the village fails saying why")
check(menu["met"], "the boot scene goes on to the main menu")
check(new_game == {"ok": True, "slot": "SaveSlot1", "scene": "world"}, "new_game opens the village")
check(dawn1["met"] and dawn1["seconds"] < 0.1, "the first dawn comes on the village's second frame")

keys = ["gameDays", "isHardCore", "lastPlayed", "isBuilt", "resourceQuantity", "hasResourceBeenDiscovered",
        "itemQuantity", "hasItemBeenDiscovered", "taskButtonAvailable", "isUIOptionUnlocked",
        "dayExplorerReturnsList", "workerSaveData", "dungeonWarriorData", "dungeonAlchemistData", "capturedAreas",
        "discoveredCities", "titanSwordUpgradeLevel", "titanArmorUpgradeLevel", "workersDied", "numberOfTheives",
        "strangersHelped", "numberOfInsaneWorkers", "wolvesKilled", "chupacabraKilled", "tribalsKilled",
        "spidersKilled", "dungonesCleared"]
stored = json.loads(prefs1["prefs"]["SaveSlot1"], object_pairs_hook=lambda pairs: pairs)
check([key for key, _ in stored] == keys, "the stored slot has every key in the document's order")
stored = dict(stored)
only = lambda n, i: [j == i for j in range(n)]
expected = {"gameDays": 0, "isHardCore": False, "isBuilt": only(18, 16), "resourceQuantity": [0] * 12,
            "hasResourceBeenDiscovered": [False] * 12, "itemQuantity": [0] * 14, "hasItemBeenDiscovered": [False] * 14,
            "taskButtonAvailable": only(13, 0), "isUIOptionUnlocked": only(5, 0), "dayExplorerReturnsList": [],
            "workerSaveData": [], "dungeonWarriorData": [], "dungeonAlchemistData": [], "capturedAreas": only(4, 0),
            "discoveredCities": [], "titanSwordUpgradeLevel": 0, "titanArmorUpgradeLevel": 0}
for key, value in expected.items():
    check(stored[key] == value, "the first dawn stores the new-slot value of " + key)
check(all(stored[key] == 0 for key in keys[18:]), "every counter of the stored slot is 0")
check(state1["slot"]["gameDays"] == 1 and state1["currentSlot"] == "SaveSlot1", "the running game is on day 1")
check(state1["clock"]["phase"] == "Dawn" and state1["clock"]["dayCycleLength"] == 120, "the clock shows Dawn of a 120 s day")
check(dawn2["met"] and abs(dawn2["seconds"] - 120) < 0.05, "the next dawn comes 120 s later")
check(json.loads(prefs2["prefs"]["SaveSlot1"])["gameDays"] == 1, "the second dawn stores day 1")

check(add == {"ok": True, "stock": 7}, "add_resource adds")
check(remove["ok"] and remove["removed"] == 7 and remove["stock"] == 0, "removing 10 of 7 takes 7")
check(item == {"ok": True, "stock": 2}, "add_item adds")
check(not marble["ok"] and "Marble" in marble["error"], "an unknown resource name fails naming it")

check(set_pref["ok"], "a damaged slot can be stored")
check(not damaged["ok"] and "SaveSlot2 is damaged" in damaged["error"], "continuing a damaged slot reports it")
check(not new_damaged["ok"] and "damaged" in new_damaged["error"], "a new game cannot overwrite a damaged slot")
check(resume == {"ok": True, "slot": "SaveSlot1", "scene": "world"}, "the other slot still loads")
check(state2["saveSlots"] == {"SaveSlot1": "game", "SaveSlot2": "damaged", "SaveSlot3": "empty"}, "the slots show their state")
check(prefs3["prefs"]["SaveSlot2"] == "{not json", "the damaged slot is stored unchanged")

finish("world rules")
PY
[[ "$first" == "$second" ]] || { echo "FAIL: two runs differ"; exit 1; }
echo "world rules: 1 passed, 0 failed"
