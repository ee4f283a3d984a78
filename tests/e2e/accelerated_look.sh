#!/usr/bin/env bash
# The look tests of the accelerated renderer: the village, the main menu,
# the dungeon and the final battle
# drawn by SDL's OpenGL renderer (Mesa's software rasterizer, in a private
# Xvfb when no display exists) and by the software renderer, compared
# within a tolerance (tests/game/Effects/AcceleratedLookTest.cpp). Set
# HEARTHGLOW_LOOK_DIR=dir to keep both pictures of each scene.
set -euo pipefail
binary=$1
tests=$(dirname "$binary")/tests/game_tests
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "accelerated look: 0 passed, 1 failed"; exit 1; }

[[ -x $tests ]] || fail "no test program at $tests"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
if [[ -z ${DISPLAY:-} ]]; then
  command -v Xvfb >/dev/null || fail "no display and no Xvfb"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
fi
export HEARTHGLOW_GL_LOOK=1 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
"$tests" --gtest_filter='AcceleratedLook.*' > "$work/out" 2>&1 || { cat "$work/out"; fail "the pictures differ"; }
grep -q 'SKIPPED' "$work/out" && { cat "$work/out"; fail "no OpenGL renderer in the window"; }
grep -E 'far off|fallback:' "$work/out" || true
echo "accelerated look: $(grep -c '\[       OK \]' "$work/out") passed, 0 failed"
