#!/usr/bin/env bash
# The options' language list through the real binary, with presses only:
# Options, Language, then every language in turn; after each choice the menu's
# labels (the first screen's Start, the list's title and Back) show that
# language's text at once, and the state reports it. Then Back, Back, Quit
# and QuitYes; a second run with the same data directory starts in the last
# language chosen.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# English comes late (the device language of a test run is English already)
# and Japanese is chosen once more at the end, to be the one that survives.
languages=(French Italian German Spanish Portuguese BrazilianPortuguese Russian Japanese ChineseSimplified
           ChineseTraditional Korean Turkish Finnish Malay Vietnamese Persian BahasaIndonesian English Japanese)

{
  echo '{"cmd":"until","scene":"MainMenu","max_seconds":5}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"press","path":"FirstScreen/Buttons/Options"}'
  echo '{"cmd":"press","path":"Options/Panel/Language"}'
  for language in "${languages[@]}"; do
    echo '{"cmd":"press","path":"Language/Panel/Languages/'"$language"'"}'
    for key in START LANGUAGE BACK; do echo '{"cmd":"text","domain":"Interface","key":"'"$key"'"}'; done
    echo '{"cmd":"state"}'
    echo '{"cmd":"ui"}'
  done
  echo '{"cmd":"press","path":"Language/Panel/Back"}'
  echo '{"cmd":"press","path":"Options/Panel/Back"}'
  echo '{"cmd":"press","path":"FirstScreen/Buttons/QuitGame"}'
  echo '{"cmd":"press","path":"QuitConfirm/Panel/QuitYes"}'
} >"$work/first"
printf '%s\n' '{"cmd":"until","scene":"MainMenu","max_seconds":5}' '{"cmd":"state"}' \
  '{"cmd":"text","domain":"Interface","key":"START"}' '{"cmd":"ui"}' >"$work/second"

"$binary" --headless --console --data-dir "$work/data" <"$work/first" >"$work/answers1" 2>"$work/stderr1"
"$binary" --headless --console --data-dir "$work/data" <"$work/second" >"$work/answers2" 2>"$work/stderr2"

PYTHONPATH="$(dirname "$0")/lib" python3 - "$work/answers1" "$work/answers2" "${languages[@]}" <<'PY'
import json, sys
from harness import check, finish
first = [json.loads(line) for line in open(sys.argv[1])]
second = [json.loads(line) for line in open(sys.argv[2])]
languages = sys.argv[3:]

def shown(answer):
    # Each control or label by its last three names ("Language/Panel/Back").
    return {"/".join(c["path"].split("/")[-3:]): c["text"] for c in answer["controls"]}

menu, _settle, options, language_button = first[:4]
check(menu["met"], "the boot scene goes on to the main menu")
check(options["ok"] and language_button["ok"], "Options and then Language open the list")
steps = first[4:4 + 6 * len(languages)]
previous = None
for i, language in enumerate(languages):
    press, start, title, back, state, ui = steps[6 * i:6 * i + 6]
    check(press["ok"], "press " + language + ": " + press.get("error", ""))
    check(state["language"] == language, language + ": the state reports " + str(state.get("language")))
    labels = shown(ui)
    now = (labels.get("FirstScreen/Buttons/Start"), labels.get("Language/Panel/Title"), labels.get("Language/Panel/Back"))
    expected = (start["text"], title["text"], back["text"])
    check(now == expected, language + ": the labels show " + json.dumps(now, ensure_ascii=False) + ", not " +
          json.dumps(expected, ensure_ascii=False))
    check(now != previous, language + ": no label changed from the language before")
    previous = now
closing = first[4 + 6 * len(languages):]
check(len(closing) == 4 and all(answer["ok"] for answer in closing), "Back, Back, QuitGame and QuitYes are pressed")

again, state, start, ui = second
check(again["met"], "the second run reaches the main menu")
check(state["language"] == languages[-1], "the second run starts in " + languages[-1] + ", not " + str(state.get("language")))
check(shown(ui).get("FirstScreen/Buttons/Start") == start["text"], "the first screen speaks the kept language")

finish("language select")
PY
