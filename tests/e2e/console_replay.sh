#!/usr/bin/env bash
# A recorded console session plays back with the same answers, byte for
# byte: a short game (a new slot, a task, frames across a dawn, the state,
# the log, a bad line) is recorded, replayed in a new data folder, and the
# two outputs are compared. A recording that no longer matches says where,
# and exits 5; flags that contradict the recording are refused.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cat >"$work/input" <<'LINES'
{"cmd":"new_game","slot":"SaveSlot1"}
{"cmd":"frames","n":30}
{"cmd":"task","task":"GatherWood"}
{"cmd":"advance","seconds":40}
not json
{"cmd":"state"}
{"cmd":"log","level":"info","count":5}
{"cmd":"until","phase":"Dusk","max_seconds":200}
{"cmd":"state"}
LINES

"$binary" --headless --console --seed 11 --data-dir "$work/a" --record "$work/game.rec" \
  <"$work/input" >"$work/first" 2>/dev/null
[[ $(wc -l <"$work/first") -eq 9 ]] || fail "expected nine answers, got $(wc -l <"$work/first")"
[[ $(wc -l <"$work/game.rec") -eq 10 ]] || fail "the recording should hold a header and nine commands"
head -n1 "$work/game.rec" | grep -q '"seed":11' || fail "the recording does not keep its seed"

# The replay takes its seed from the recording and reads nothing more.
"$binary" --headless --console --data-dir "$work/b" --replay "$work/game.rec" \
  </dev/null >"$work/second" 2>"$work/replay.err" || fail "the replay exited $? ($(cat "$work/replay.err"))"
cmp -s "$work/first" "$work/second" || fail "the replayed answers differ: $(diff "$work/first" "$work/second" | head -c 400)"
grep -q '^replay: 9 of 9 commands played, 0 answers differ$' "$work/replay.err" || fail "no replay summary"

# A replay can be recorded again and goes on with standard input.
printf '%s\n' '{"cmd":"scene"}' | "$binary" --headless --console --data-dir "$work/c" --replay "$work/game.rec" \
  --record "$work/again.rec" >"$work/third" 2>/dev/null
[[ $(wc -l <"$work/third") -eq 10 ]] || fail "the replay did not go on with standard input"
[[ $(wc -l <"$work/again.rec") -eq 11 ]] || fail "the replay's own recording misses lines"
cmp -s <(head -n 10 "$work/again.rec") "$work/game.rec" || fail "re-recording a replay changed it"

# A changed command: the replay runs on, names the first answer that differs, exits 5.
sed '3s/:30}/:31}/' "$work/game.rec" >"$work/changed.rec"
cmp -s "$work/game.rec" "$work/changed.rec" && fail "the recording was not changed"
set +e
"$binary" --headless --console --data-dir "$work/d" --replay "$work/changed.rec" </dev/null >/dev/null 2>"$work/changed.err"
status=$?
set -e
[[ $status -eq 5 ]] || fail "a differing replay exited $status, not 5"
grep -q 'the answer to command 2 differs' "$work/changed.err" || fail "the first differing command is not named: $(cat "$work/changed.err")"

# Refused before anything runs: a contradicting seed, a broken file, no --console.
expect_refused() {
  local what=$1 mention=$2; shift 2
  set +e
  "$binary" "$@" </dev/null >/dev/null 2>"$work/refused.err"
  local code=$?
  set -e
  [[ $code -eq 2 ]] || fail "$what exited $code, not 2"
  grep -q -- "$mention" "$work/refused.err" || fail "$what: no mention of '$mention': $(cat "$work/refused.err")"
}
expect_refused "another seed" "differs from the recording's seed 11" \
  --headless --console --seed 3 --data-dir "$work/e" --replay "$work/game.rec"
echo '{"in":"x"}' >"$work/broken.rec"
expect_refused "a broken recording" "not a console recording" --headless --console --data-dir "$work/f" --replay "$work/broken.rec"
expect_refused "a missing recording" "cannot read the recording" --headless --console --data-dir "$work/g" --replay "$work/none.rec"
expect_refused "--record without --console" "need --console" --record "$work/x.rec"
echo "console replay: 1 passed, 0 failed"
