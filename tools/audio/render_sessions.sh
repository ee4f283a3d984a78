#!/usr/bin/env bash
# Records scripted sessions of the game through SDL's disk audio driver, in
# real time, into OUT/<session>.wav (44.1 kHz, 16-bit stereo), and prints
# each file's loudness per second (sox). Sessions: menu, day, night (a wolf
# fight and its victory), dungeon, boss, day-music-off. Needs sox.
#   tools/audio/render_sessions.sh build/hearthglow OUT [session...]
set -euo pipefail
binary=$1
out=$2
shift 2
sessions=("$@")
[ ${#sessions[@]} -gt 0 ] || sessions=(menu day night dungeon boss day-music-off)
mkdir -p "$out"

script() {
  # Every session starts where a player does: in the menu, once it is shown.
  printf '%s\n' '{"cmd":"until","scene":"MainMenu","max_seconds":5}'
  case $1 in
    menu) printf '%s\n' '{"cmd":"advance","seconds":60}' ;;
    day) printf '%s\n' '{"cmd":"new_game","slot":"SaveSlot1"}' '{"cmd":"advance","seconds":60}' ;;
    night) printf '%s\n' '{"cmd":"new_game","slot":"SaveSlot1"}' '{"cmd":"until","phase":"Night","max_seconds":100}' \
                 '{"cmd":"advance","seconds":6}' '{"cmd":"command","state":"Attack"}' '{"cmd":"advance","seconds":20}' \
                 '{"cmd":"command","state":"Attack"}' '{"cmd":"advance","seconds":20}' '{"cmd":"command","state":"Attack"}' \
                 '{"cmd":"advance","seconds":24}' ;;
    dungeon) printf '%s\n' '{"cmd":"load_scene","name":"dungeon"}' '{"cmd":"advance","seconds":4}' \
                   '{"cmd":"dungeon","op":"GoToNextRoom"}' '{"cmd":"advance","seconds":8}' '{"cmd":"dungeon","op":"PlayerAttack"}' \
                   '{"cmd":"advance","seconds":8}' '{"cmd":"dungeon","op":"PlayerAttack"}' '{"cmd":"advance","seconds":8}' \
                   '{"cmd":"dungeon","op":"GoToNextRoom"}' '{"cmd":"advance","seconds":8}' '{"cmd":"dungeon","op":"PlayerAttack"}' \
                   '{"cmd":"advance","seconds":12}' '{"cmd":"dungeon","op":"GoToNextRoom"}' '{"cmd":"advance","seconds":12}' ;;
    boss) printf '%s\n' '{"cmd":"load_scene","name":"bossFight"}' '{"cmd":"advance","seconds":3}' \
                '{"cmd":"battle","move":"DashAttack"}' '{"cmd":"advance","seconds":3}' '{"cmd":"battle","move":"HighAttack"}' \
                '{"cmd":"advance","seconds":3}' '{"cmd":"battle","move":"Block"}' '{"cmd":"advance","seconds":3}' \
                '{"cmd":"battle","move":"DashAttack"}' '{"cmd":"advance","seconds":3}' '{"cmd":"battle","move":"HighAttack"}' \
                '{"cmd":"advance","seconds":3}' '{"cmd":"battle","move":"DashAttack"}' '{"cmd":"advance","seconds":3}' \
                '{"cmd":"battle","move":"Block"}' '{"cmd":"advance","seconds":3}' '{"cmd":"battle","move":"HighAttack"}' \
                '{"cmd":"advance","seconds":3}' '{"cmd":"battle","move":"DashAttack"}' '{"cmd":"advance","seconds":33}' ;;
    day-music-off) printf '%s\n' '{"cmd":"frames","n":30}' \
                         '{"cmd":"press","path":"Options"}' '{"cmd":"frames","n":60}' '{"cmd":"press","path":"Music"}' \
                         '{"cmd":"new_game","slot":"SaveSlot1"}' '{"cmd":"advance","seconds":60}' ;;
    *) echo "unknown session $1" >&2; return 1 ;;
  esac
  printf '%s\n' '{"cmd":"state"}' '{"cmd":"quit"}'
}

for session in "${sessions[@]}"; do
  (
    data=$(mktemp -d)
    script "$session" | SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$session.raw" \
      "$binary" --headless --console --audio --realtime --data-dir "$data" >"$out/$session.answers" 2>"$out/$session.log"
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/$session.raw" "$out/$session.wav"
    rm -f "$out/$session.raw"
    rm -rf "$data"
  ) &
done
wait
for session in "${sessions[@]}"; do
  length=$(soxi -D "$out/$session.wav")
  printf '%s (%.1f s): RMS dBFS per second:' "$session" "$length"
  for ((s = 0; s < ${length%.*}; s++)); do
    printf ' %s' "$(sox "$out/$session.wav" -n trim "$s" 1 stats 2>&1 | awk '/RMS lev dB/ {print $4}')"
  done
  echo
done
