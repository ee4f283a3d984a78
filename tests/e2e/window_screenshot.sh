#!/usr/bin/env bash
# The screenshot key in a real window: under X (a private Xvfb when no
# display exists) F12 sent with xdotool to the main menu leaves a PNG of
# the window's size in the data folder, and a second press the next name.
# Set HEARTHGLOW_KEYS_SHOT=file.png to keep the first picture.
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
log_lines='screenshot|main menu:'

window_start "window screenshot" 1280x800x24 xdotool
# Xvfb has no window manager: a click on an empty corner gives the window
# the keyboard, as the player's first click would.
xdotool mousemove --window "$window" 1260 20
xdotool click 1
sleep 1
for attempt in 1 2 3 4; do
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key F12
  sleep 0.5
  grep -qF "screenshot saved as" "$log" && break
done
wait_for_log "screenshot-0001.png"
xdotool key F12
wait_for_log "screenshot-0002.png"

png=$work/data/screenshot-0001.png
[[ -f $png ]] || fail "no $png"
python3 - "$png" <<'PY' || fail "screenshot-0001.png is not a PNG of the window's size"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", "not a PNG"
width, height = struct.unpack(">II", head[16:24])
assert (width, height) == (1280, 720), (width, height)
PY
passed=$((passed + 1))
if [[ -n ${HEARTHGLOW_KEYS_SHOT:-} ]]; then cp "$png" "$HEARTHGLOW_KEYS_SHOT"; fi
window_passed
