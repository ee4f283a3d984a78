#!/usr/bin/env bash
# A game from the main menu to the first night and back, with the keyboard
# alone (see play_by_buttons.py).
set -euo pipefail
exec python3 "$(dirname "$0")/play_by_buttons.py" "$1" keyboard
