#!/usr/bin/env bash
# The soundtrack and the switches through the real binary: the first menu
# plays the quiet section (value 5); a new game's village plays the day (55)
# with the ambience; an eighth of a day after Day begins the value fades to
# the night's 50; the pause screen muffles the music and resuming lifts it;
# the music switch of the settings mutes exactly the music bus and is stored,
# and a new run starts with it off.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

input='{"cmd":"until","scene":"MainMenu","max_seconds":5}
{"cmd":"frames","n":2}
{"cmd":"state"}
{"cmd":"new_game","slot":"SaveSlot1"}
{"cmd":"frames","n":3}
{"cmd":"state"}
{"cmd":"until","phase":"Day","max_seconds":130}
{"cmd":"advance","seconds":16}
{"cmd":"state"}
{"cmd":"advance","seconds":16}
{"cmd":"state"}
{"cmd":"press","path":"Pause"}
{"cmd":"frames","n":2}
{"cmd":"state"}
{"cmd":"press","path":"Resume"}
{"cmd":"frames","n":2}
{"cmd":"state"}
{"cmd":"load_scene","name":"MainMenu"}
{"cmd":"frames","n":30}
{"cmd":"press","path":"Options"}
{"cmd":"frames","n":60}
{"cmd":"press","path":"Music"}
{"cmd":"frames","n":2}
{"cmd":"state"}
{"cmd":"prefs"}'

printf '%s\n' "$input" | "$binary" --headless --console --data-dir "$work/data" 2>/dev/null >"$work/answers"
printf '%s\n' '{"cmd":"frames","n":3}' '{"cmd":"state"}' | "$binary" --headless --console --data-dir "$work/data" 2>/dev/null >"$work/again"

PYTHONPATH="$(dirname "$0")/lib" python3 - "$work/answers" "$work/again" <<'PY'
import json, sys
from harness import check, finish
answers = [json.loads(line) for line in open(sys.argv[1])]
again = [json.loads(line) for line in open(sys.argv[2])]
bad = [a for a in answers if not a.get("ok")]
check(not bad, f"every command succeeds: {bad}")
states = [a["music"] for a in answers if "music" in a]
check(len(states) == 7, f"seven snapshots, got {len(states)}")
if len(states) == 7:
    menu, village, fading, night, paused, resumed, switched = states
    check(menu["transition"] == 5 and menu["section"] == "hush", f"the first menu plays hush at 5: {menu['transition']} {menu['section']}")
    check(menu["ambience"] is None, "no ambience in the menu")
    check(village["transition"] == 55 and village["section"] == "day", f"the village opens on the day: {village['transition']} {village['section']}")
    check(village["ambience"] is not None and village["ambience"]["isDay"], "the village has its ambience, by day")
    check(fading["fading"] and 50 < fading["transition"] < 55, f"the early night fade is running: {fading['transition']}")
    check(night["transition"] == 50 and night["section"] == "night", f"the night's value: {night['transition']} {night['section']}")
    check(night["beforeBattle"] == 50, "a battle tonight returns to 50")
    check(abs(paused["cutoff"] - 0.6) < 1e-6 and resumed["cutoff"] == 0, f"pause muffles, resume lifts: {paused['cutoff']} {resumed['cutoff']}")
    buses = switched["buses"]
    check(buses["bus:/Music"]["mute"] and switched["music"] is False, "the music switch mutes the music bus")
    check(not any(buses[b]["mute"] for b in buses if b != "bus:/Music"), "and no other bus")
prefs = next((a["prefs"] for a in answers if "prefs" in a), {})
check(prefs.get("Music") == 0 and prefs.get("Sound") == 1, f"the switches are stored: {prefs}")
later = next((a["music"] for a in again if "music" in a), None)
check(later is not None and later["buses"]["bus:/Music"]["mute"] and later["music"] is False, "a new run starts with the music off")
finish("soundtrack")
PY
