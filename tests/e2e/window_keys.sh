#!/usr/bin/env bash
# The keyboard in a real window: under X (a private Xvfb when no display
# exists) keys sent with xdotool start a new game from the main menu (Start,
# New game, Normal), skip the story, gather wood with the first task, pause
# with P and resume with Escape; the game's log shows each screen receiving
# its button. Set HEARTHGLOW_KEYS_SHOT=file.png to keep a screenshot of the
# village with its focused task.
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
  echo "window keys: $passed passed, 1 failed"
  exit 1
}

for tool in xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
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
# A key to the focused window, then time for the half second a screen
# change ignores buttons for.
press() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep 0.8
}

wait_for_log "first frame shown"
window=$(timeout 10 xdotool search --sync --name '^Hearthglow$' | head -n1) || fail "no window titled Hearthglow"
# Xvfb has no window manager: a click on an empty corner gives the window
# the keyboard, as the player's first click would.
xdotool mousemove --window "$window" 1260 20
xdotool click 1
sleep 1

# The first key may reach a window that has not taken the keyboard yet:
# Start is pressed again until the menu has answered it.
for attempt in 1 2 3 4; do
  press Return   # Start
  grep -qF "input: buttons go to SlotScreen" "$log" && break
  sleep 1
done
wait_for_log "input: buttons go to SlotScreen"
press Return   # the first slot's New game
wait_for_log "input: buttons go to ModeChoice"
press Return   # Normal
wait_for_log "scene 'startCutscene' loaded"
sleep 2
# The first key shows the skip control, a later one skips. The story ignores
# keys for its first second and a half of game time, which a slow build (the
# sanitizers on a busy machine) draws at a few frames a second: keys are
# pressed for up to half a minute of wall time until the village loads.
for attempt in $(seq 36); do
  press Return
  grep -qF "scene 'world' loaded" "$log" && break
done
wait_for_log "scene 'world' loaded"
sleep 1
press Return   # the focused first task: gather wood
wait_for_log "input: buttons go to Hud"
if [[ -n ${HEARTHGLOW_KEYS_SHOT:-} ]]; then import -window "$window" "$HEARTHGLOW_KEYS_SHOT" 2>/dev/null || true; fi
press p
wait_for_log "input: gamepad Y to Hud"
wait_for_log "input: buttons go to PauseMenu"
press Escape
wait_for_log "input: gamepad B to PauseMenu"
grep -c "input: buttons go to Hud" "$log" | grep -q '^2$' || fail "Escape did not give the buttons back to the HUD"
echo "window keys: $passed passed, 0 failed"
