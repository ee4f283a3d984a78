#!/usr/bin/env bash
# The game in a real window: it opens under X (a private Xvfb when no display
# exists), a mouse click and a key sent with xdotool reach the main menu's
# handlers (read back from the game's log), and a screenshot of the window
# is not blank. Set HEARTHGLOW_SMOKE_SHOT=file.png to keep the screenshot.
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
window_start "window smoke" 1280x800x24 xdotool import convert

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
window_passed
