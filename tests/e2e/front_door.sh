#!/usr/bin/env bash
# The front door through the real binary, with presses only (and one tap to
# bring up the skip control): boot to the main menu, Start, a new normal game
# in slot 1, the opening story (skipped), the village's first dawn; pause,
# Quit and QuitYes bring back the menu, where slot 1 offers Continue with its
# day; Continue resumes it. Then, with a stored hardcore game in slot 2 and a
# damaged slot 3: their entries, Delete and DeleteYes emptying slots 1 and 3,
# and a hardcore game in slot 3 whose story plays to its end by itself.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stored='{\"gameDays\": 4, \"isHardCore\": true, \"lastPlayed\": \"2024/01/02 03:04:05\"}'
input='{"cmd":"until","scene":"MainMenu","max_seconds":5}
{"cmd":"text","domain":"Interface","key":"CONTINUE"}
{"cmd":"text","domain":"Interface","key":"DAY"}
{"cmd":"text","domain":"Interface","key":"HardcoreMode"}
{"cmd":"advance","seconds":1}
{"cmd":"press","path":"Start"}
{"cmd":"advance","seconds":1}
{"cmd":"press","path":"SaveSlot1/NewGame"}
{"cmd":"advance","seconds":0.5}
{"cmd":"press","path":"Normal"}
{"cmd":"state"}
{"cmd":"press","path":"Skip"}
{"cmd":"advance","seconds":2}
{"cmd":"pointer","action":"down","x":640,"y":300}
{"cmd":"pointer","action":"up","x":640,"y":300}
{"cmd":"frames","n":1}
{"cmd":"press","path":"Skip"}
{"cmd":"scene"}
{"cmd":"until","phase":"Dawn","max_seconds":5}
{"cmd":"press","path":"Pause"}
{"cmd":"press","path":"Quit"}
{"cmd":"press","path":"QuitYes"}
{"cmd":"scene"}
{"cmd":"advance","seconds":1}
{"cmd":"press","path":"Start"}
{"cmd":"advance","seconds":1}
{"cmd":"ui"}
{"cmd":"press","path":"SaveSlot1/Continue"}
{"cmd":"scene"}
{"cmd":"until","phase":"Dawn","max_seconds":5}
{"cmd":"state"}
{"cmd":"set_pref","key":"SaveSlot2","string":"'"$stored"'"}
{"cmd":"set_pref","key":"SaveSlot3","string":"{\"gameDays\": 4"}
{"cmd":"press","path":"Pause"}
{"cmd":"press","path":"Quit"}
{"cmd":"press","path":"QuitYes"}
{"cmd":"advance","seconds":1}
{"cmd":"press","path":"Start"}
{"cmd":"advance","seconds":1}
{"cmd":"ui"}
{"cmd":"press","path":"SaveSlot3/NewGame"}
{"cmd":"press","path":"SaveSlot3/Continue"}
{"cmd":"press","path":"SaveSlot1/Delete"}
{"cmd":"advance","seconds":0.5}
{"cmd":"press","path":"DeleteYes"}
{"cmd":"press","path":"SaveSlot3/Delete"}
{"cmd":"advance","seconds":0.5}
{"cmd":"press","path":"DeleteYes"}
{"cmd":"ui"}
{"cmd":"prefs"}
{"cmd":"press","path":"SaveSlot3/NewGame"}
{"cmd":"advance","seconds":0.5}
{"cmd":"press","path":"Hardcore"}
{"cmd":"state"}
{"cmd":"until","scene":"world","max_seconds":60}'

printf '%s\n' "$input" | "$binary" --headless --console --data-dir "$work/data" >"$work/answers" 2>"$work/stderr"

PYTHONPATH="$(dirname "$0")/lib" python3 - "$work/answers" <<'PY'
import json, sys
from harness import check, finish
answers = [json.loads(line) for line in open(sys.argv[1])]

(menu, continue_word, day_word, hardcore_word, _intro, start, _slide, new_game, _choice, normal, cutscene_state,
 early_skip, _delay, tap_down, tap_up, _tapped, skip, in_village, dawn, pause, quit, quit_yes, back_in_menu,
 _intro2, start2, _slide2, slots, resume, resumed, dawn2, resumed_state, store_game, store_damaged, pause2, quit2,
 quit_yes2, _intro3, start3, _slide3, slots2, damaged_new, damaged_continue, delete1, _confirm1, delete1_yes,
 delete3, _confirm3, delete3_yes, slots3, prefs, new_game3, _choice3, hardcore, hardcore_state,
 played_through) = answers

def controls(answer):
    # Each control by its last two names ("SaveSlot1/Continue").
    return {"/".join(control["path"].split("/")[-2:]): control for control in answer["controls"]}

def day_text(game_days):
    return continue_word["text"] + " - " + day_word["text"].replace("...", str(game_days + 1))

check(menu["met"], "the boot scene goes on to the main menu")
presses = [("Start", start), ("SaveSlot1/NewGame", new_game), ("Normal", normal), ("Skip", skip), ("Pause", pause),
           ("Quit", quit), ("QuitYes", quit_yes), ("Start again", start2), ("SaveSlot1/Continue", resume),
           ("Pause again", pause2), ("Quit again", quit2), ("QuitYes again", quit_yes2), ("Start a third time", start3),
           ("SaveSlot1/Delete", delete1), ("DeleteYes", delete1_yes), ("SaveSlot3/Delete", delete3),
           ("DeleteYes for slot 3", delete3_yes), ("SaveSlot3/NewGame", new_game3), ("Hardcore", hardcore)]
for name, answer in presses:
    check(answer["ok"], "press " + name + ": " + answer.get("error", ""))
check(cutscene_state["scene"] == "startCutscene" and cutscene_state["currentSlot"] == "SaveSlot1"
      and cutscene_state["slot"]["gameDays"] == 0 and cutscene_state["slot"]["isHardCore"] is False,
      "a new normal game in slot 1 opens the opening story")
check(not early_skip["ok"] and "Skip" in early_skip["error"], "the skip control is not shown before a tap")
check(tap_down["ok"] and tap_up["ok"], "a tap reaches the story")
check(in_village == {"ok": True, "scene": "world"}, "skipping the story opens the village")
check(dawn["met"], "the village's first dawn comes (and saves the slot)")
check(back_in_menu == {"ok": True, "scene": "MainMenu"}, "pause, Quit, QuitYes bring back the menu")

shown = controls(slots)
check(shown.get("SaveSlot1/Continue", {}).get("text") == day_text(0),
      "slot 1 offers Continue with its day: " + json.dumps(shown.get("SaveSlot1/Continue", {}).get("text")))
check("SaveSlot1/NewGame" not in shown and "SaveSlot1/Delete" in shown, "a saved slot offers deletion, no new game")
check("SaveSlot2/NewGame" in shown and "SaveSlot2/Continue" not in shown, "an empty slot offers only a new game")
check(resumed == {"ok": True, "scene": "world"}, "Continue resumes in the village")
check(dawn2["met"] and resumed_state["currentSlot"] == "SaveSlot1" and resumed_state["slot"]["gameDays"] == 1,
      "the continued game goes on from its saved day")

check(store_game["ok"] and store_damaged["ok"], "a stored game and a damaged slot can be brought in")
shown = controls(slots2)
check(shown.get("SaveSlot2/Continue", {}).get("text") == day_text(4), "a game saved on day 4 shows day 5")
check(shown.get("SaveSlot2/Details", {}).get("text") == hardcore_word["text"] + " (2024/01/02 03:04:05)",
      "a hardcore game shows its mode and when it was last played")
check("SaveSlot3/Delete" in shown, "a damaged slot offers its deletion")
check(not damaged_new["ok"] and not damaged_continue["ok"], "a damaged slot offers neither a new game nor Continue")
shown = controls(slots3)
check("SaveSlot1/NewGame" in shown and "SaveSlot1/Continue" not in shown, "Delete and DeleteYes empty slot 1 at once")
check("SaveSlot3/NewGame" in shown, "a deleted damaged slot can hold a new game")
check(sorted(key for key in prefs["prefs"] if key.startswith("SaveSlot")) == ["SaveSlot2"],
      "only slot 2's save is left in the store")
check(hardcore_state["scene"] == "startCutscene" and hardcore_state["currentSlot"] == "SaveSlot3"
      and hardcore_state["slot"]["isHardCore"] is True, "a hardcore game starts in slot 3 with its story")
check(played_through["met"] and 30 < played_through["seconds"] < 40, "the story goes on to the village by itself")

finish("front door")
PY
