#!/usr/bin/env bash
# The same game with a virtual game controller alone (see play_by_buttons.py).
set -euo pipefail
exec python3 "$(dirname "$0")/play_by_buttons.py" "$1" gamepad
