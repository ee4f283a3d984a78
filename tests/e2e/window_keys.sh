#!/usr/bin/env bash
# The keyboard in a real window: under X (a private Xvfb when no display
# exists) keys sent with xdotool start a new game from the main menu (Start,
# New game, Normal), skip the story, gather wood with the first task, pause
# with P and resume with Escape; the game's log shows each screen receiving
# its button. Set HEARTHGLOW_KEYS_SHOT=file.png to keep a screenshot of the
# village with its focused task.
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
log_lines='input:|scene |main menu:'
# A key to the focused window, then time for the half second a screen
# change ignores buttons for.
press() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep 0.8
}

window_start "window keys" 1280x800x24 xdotool import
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
window_passed
