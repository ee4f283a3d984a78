#!/usr/bin/env bash
# The mouse in a resized real window: under X (a private Xvfb when no display
# exists) the window is made portrait (600x1000), then landscape again
# (1280x720), and a click on the main menu's Start button must open the save
# slots. A click scaled by the window's previous size lands on Options.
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
passed=0
fail() {
  echo "FAIL: $*"
  [[ -f $work/data/hearthglow.log ]] && grep -E 'input:|scene |main menu:' "$work/data/hearthglow.log" | tail -n 20
  echo "window resize click: $passed passed, 1 failed"
  exit 1
}

for tool in xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

if [[ -z ${DISPLAY:-} ]]; then
  command -v Xvfb >/dev/null || fail "no display and no Xvfb"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
fi

"$binary" --verbose --data-dir "$work/data" 2>"$work/stderr" &
game_pid=$!
log=$work/data/hearthglow.log
wait_for_log() {
  for _ in $(seq 300); do
    grep -qF "$1" "$log" 2>/dev/null && { passed=$((passed + 1)); return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(tail -n 5 "$work/stderr")"
    sleep 0.05
  done
  fail "the log never said '$1'"
}

wait_for_log "first frame shown"
window=$(timeout 10 xdotool search --sync --name '^Hearthglow$' | head -n1) || fail "no window titled Hearthglow"
xdotool windowsize --sync "$window" 600 1000 || xdotool windowsize "$window" 600 1000
sleep 1.5
xdotool windowsize --sync "$window" 1280 720 || xdotool windowsize "$window" 1280 720
sleep 1.5
geometry=$(xdotool getwindowgeometry "$window")
grep -q "1280x720" <<<"$geometry" || fail "the window was not resized: $geometry"
# Start's middle on the 1280x720 main menu (Options lies just below it).
xdotool mousemove --window "$window" 270 304
sleep 0.3
xdotool click 1
for _ in $(seq 60); do
  grep -qF "input: buttons go to SlotScreen" "$log" && break
  sleep 0.05
done
grep -qF "input: buttons go to SlotScreen" "$log" || fail "the click on Start did not open the save slots"
passed=$((passed + 1))
echo "window resize click: $passed passed, 0 failed"
