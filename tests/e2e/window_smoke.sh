#!/usr/bin/env bash
# The game in a real window: it opens under X (a private Xvfb when no display
# exists), a mouse click and a key sent with xdotool reach the main menu's
# handlers (read back from the game's log), and a screenshot of the window
# is not blank. Set HEARTHGLOW_SMOKE_SHOT=file.png to keep the screenshot.
set -euo pipefail
binary=$1
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [[ -f $work/data/hearthglow.log ]] && tail -n 30 "$work/data/hearthglow.log"
  echo "window smoke: 0 passed, 1 failed"
  exit 1
}

for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
# A real window, whatever the test environment asks of SDL.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

if [[ -z ${DISPLAY:-} ]]; then
  command -v Xvfb >/dev/null || fail "no display and no Xvfb"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
fi

"$binary" --data-dir "$work/data" 2>"$work/stderr" &
game_pid=$!
log=$work/data/hearthglow.log
wait_for_log() {
  for _ in $(seq 200); do
    grep -q "$1" "$log" 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(tail -n 5 "$work/stderr")"
    sleep 0.05
  done
  fail "the log never said '$1'"
}
wait_for_log "first frame shown"
window=$(timeout 10 xdotool search --sync --name '^Hearthglow$' | head -n1) || fail "no window titled Hearthglow"

# A click inside the window, then a key with the window focused.
xdotool mousemove --window "$window" 300 200
xdotool click 1
wait_for_log "main menu: pointer down at"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Return
wait_for_log "main menu: key down Return"
wait_for_log "main menu: button down Submit"

import -window "$window" "$work/shot.png" 2>/dev/null || fail "import could not take a screenshot"
colors=$(identify -format '%k' "$work/shot.png")
deviation=$(convert "$work/shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
[[ $colors -gt 100 ]] || fail "the screenshot has only $colors colours"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.05) }' || fail "the screenshot is nearly flat (deviation $deviation)"
[[ -n ${HEARTHGLOW_SMOKE_SHOT:-} ]] && cp "$work/shot.png" "$HEARTHGLOW_SMOKE_SHOT"
grep -q "no audio device" "$log" && fail "the audio device did not open"
echo "window smoke: 1 passed, 0 failed"
