#!/usr/bin/env bash
# The mouse in a resized real window: under X (a private Xvfb when no display
# exists) the window is made portrait (600x1000), then landscape again
# (1280x720), and a click on the main menu's Start button must open the save
# slots. A click scaled by the window's previous size lands on Options.
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
log_lines='input:|scene |main menu:'

window_start "window resize click" 1280x1024x24 xdotool import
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
window_passed
