# The real-window scripts' harness (tests/e2e/window_*.sh), sourced after
# `set -euo pipefail` with the binary as $1: the game in a window of its own
# under X (a private Xvfb when no display exists), a fresh data folder, and
# the game's log to wait on.
#
#   source "$(dirname "$0")/lib/window.sh"
#   window_start "window keys" 1280x800x24 xdotool import
#   wait_for_log "main menu: key down Return"
#   window_passed
#
# window_start checks the tools, opens the display, starts the game and
# waits for its first frame and its window ($window). wait_for_log counts
# each line it sees in $passed; fail ends the script with the tail of the
# log (only lines matching $log_lines when set) and the summary line.

binary=$1
work=$(mktemp -d)
log=$work/data/hearthglow.log
xvfb_pid=""
game_pid=""
window=""
window_name="window"
log_lines=""
passed=0

window_cleanup() {
  if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap window_cleanup EXIT

fail() {
  echo "FAIL: $*"
  if [[ -f $log ]]; then
    if [[ -n $log_lines ]]; then grep -E "$log_lines" "$log" | tail -n 20 || true; else tail -n 30 "$log"; fi
  fi
  echo "$window_name: $passed passed, 1 failed"
  exit 1
}

wait_for_log() {
  for _ in $(seq 300); do
    grep -qF "$1" "$log" 2>/dev/null && { passed=$((passed + 1)); return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(tail -n 5 "$work/stderr")"
    sleep 0.05
  done
  fail "the log never said '$1'"
}

# window_start NAME SCREEN TOOL...: SCREEN is the Xvfb screen (WxHxDepth).
window_start() {
  window_name=$1
  local screen=$2
  shift 2
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
  done
  # A real window, whatever the test environment asks of SDL.
  unset SDL_VIDEODRIVER
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  if [[ -z ${DISPLAY:-} ]]; then
    command -v Xvfb >/dev/null || fail "no display and no Xvfb"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
  fi
  # The screens' input lines the scripts wait for are debug lines.
  "$binary" --verbose --data-dir "$work/data" 2>"$work/stderr" &
  game_pid=$!
  wait_for_log "first frame shown"
  window=$(timeout 10 xdotool search --sync --name '^Hearthglow$' | head -n1) || fail "no window titled Hearthglow"
}

window_passed() { echo "$window_name: $passed passed, 0 failed"; }
