#!/usr/bin/env bash
# The renderer's figures side by side, in one run, on this machine:
#   - the busiest village's frame (drawn and shown in a 1280x720 window) on
#     SDL's software renderer and on its OpenGL one (Mesa's llvmpipe where
#     there is no graphics device), their ratio, the draw calls and texture
#     switches of each, and each process's peak resident memory (one
#     benchmark case per process: bench/village_render_bench
#     BM_VillageFrameInWindow);
#   - the draw calls per frame as the console's state.render gives them
#     (a headless game: the software path's off-screen picture);
#   - the CPU of the real game in a window at 30 frames a second on the
#     software renderer: the idle main menu, and the village paused by its
#     pause key, each over a stretch of wall time;
#   - cold start to the first menu frame on both renderers (the game's log
#     line "first frame shown", the median of several starts).
#
#   bench/render_figures.sh build            # the build tree
#
# Runs under the display it is given or a private Xvfb. Needs xdotool for
# the paused village. Takes about three minutes.
set -euo pipefail
build=${1:-build}
binary=$build/hearthglow
bench=$build/bench/village_render_bench
[[ -x $binary && -x $bench ]] || { echo "no game or benchmark under $build"; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
if [[ -z ${DISPLAY:-} ]]; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
fi
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

# A counter of the benchmark's one line: counter NAME LINE.
counter() { sed -n "s/.*[[:space:]]$1=\([0-9.k]*\).*/\1/p" <<<"$2" | sed 's/k$/e3/'; }

echo
echo "busiest village, 1280x720 window (median of 3 repetitions)"
printf '%-8s %-6s %9s %6s %9s %8s %8s\n' renderer time frame_ms calls switches lightmap peak_MB
declare -A frame
for night in 0 1; do
  for gl in 0 1; do
    line=$("$bench" --benchmark_filter="InWindow/w:1280/h:720/night:$night/gl:$gl/" --benchmark_min_time=2 \
      --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' || true)
    # The peak of the process (each case runs alone).
    name=$([[ $gl == 1 ]] && echo opengl || echo software)
    when=$([[ $night == 1 ]] && echo night || echo day)
    ms=$(awk '{print $2}' <<<"$line")
    frame[$name$when]=$ms
    printf '%-8s %-6s %9s %6s %9s %8s %8s\n' "$name" "$when" "$ms" "$(counter drawCalls "$line")" \
      "$(counter textureSwitches "$line")" "$(counter lightMaps "$line")" "$(counter peakMB "$line")"
  done
done
echo "(a software window draws again only what changed since the frame before: its calls are those of the"
echo " last frame's changed places; the OpenGL window draws every frame whole)"
for when in day night; do
  awk -v s="${frame[software$when]}" -v g="${frame[opengl$when]}" -v w="$when" \
    'BEGIN { if (s > 0) printf "llvmpipe / software frame, %s: %.1fx\n", w, g / s }'
done

echo
echo "state.render of a headless game, village by day (software, off-screen)"
printf '%s\n' '{"cmd":"new_game","slot":"SaveSlot1"}' '{"cmd":"until","scene":"world","max_seconds":60}' \
  '{"cmd":"frames","n":30}' '{"cmd":"screenshot","path":"shot.png"}' '{"cmd":"state"}' |
  "$binary" --headless --console --data-dir "$work/headless" 2>/dev/null | tail -n1 |
  python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin).get("render")))'

# CPU of a process over a stretch of wall time, in cores: cpu PID SECONDS.
cpu() {
  local ticks=$(getconf CLK_TCK) before after
  before=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$2"
  after=$(awk '{print $14 + $15}' "/proc/$1/stat")
  awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$2" 'BEGIN { printf "%.3f", (a - b) / t / s }'
}
wait_log() {
  for _ in $(seq 400); do grep -qF "$2" "$1" 2>/dev/null && return 0; sleep 0.05; done
  echo "the log never said '$2'"
  return 1
}

echo
echo "CPU of the game in a window, software renderer, 30 frames a second"
data=$work/window
"$binary" --verbose --data-dir "$data" 2>"$work/stderr" &
game_pid=$!
wait_log "$data/hearthglow.log" "first frame shown"
sleep 3
echo "idle main menu: $(cpu "$game_pid" 10) cores"
if command -v xdotool >/dev/null; then
  window=$(timeout 10 xdotool search --sync --name '^Hearthglow$' | head -n1)
  press() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key "$1"; sleep 0.8; }
  xdotool mousemove --window "$window" 1260 20 click 1
  sleep 1
  for _ in 1 2 3 4; do press Return; grep -qF "input: buttons go to SlotScreen" "$data/hearthglow.log" && break; done
  press Return
  press Return
  for _ in $(seq 36); do press Return; grep -qF "scene 'world' loaded" "$data/hearthglow.log" && break; done
  sleep 2
  press p
  if wait_log "$data/hearthglow.log" "input: buttons go to PauseMenu"; then
    sleep 3
    echo "paused village: $(cpu "$game_pid" 10) cores"
  fi
else
  echo "paused village: not measured (no xdotool)"
fi
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

echo
echo "cold start to the first menu frame (median of 5)"
for driver in software opengl; do
  times=()
  for run in 1 2 3 4 5; do
    dir=$work/start-$driver-$run
    SDL_RENDER_DRIVER=$driver HEARTHGLOW_EXIT_AFTER_FRAMES=1 "$binary" --data-dir "$dir" >/dev/null 2>&1 || true
    times+=("$(sed -n 's/.*first frame shown \([0-9]*\) ms.*/\1/p' "$dir/hearthglow.log" | tail -n1)")
  done
  reason=$(sed -n 's/.*renderer: //p' "$dir/hearthglow.log" | tail -n1)
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  echo "$driver: $median ms (${times[*]}) - renderer: $reason"
done
echo
echo "without SDL_RENDER_DRIVER the game chooses: $(HEARTHGLOW_EXIT_AFTER_FRAMES=1 "$binary" --data-dir "$work/choice" 2>&1 | sed -n 's/.*renderer: /renderer: /p')"
