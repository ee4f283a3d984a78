#!/usr/bin/env bash
# The data folder belongs to one running game and to its user: a second copy
# on the same folder refuses to start (and the first goes on saving); the
# folder the game makes is 0700 and every file it writes 0600, whatever the
# umask; a link planted under the log's name is not written through.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'exec 7>&-; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
umask 000
data=$work/data
echo precious > "$work/victim"
mkdir -p "$work/data" && chmod 0700 "$work/data"
ln -s "$work/victim" "$data/hearthglow.log"

# The first copy reads its commands from a pipe kept open.
mkfifo "$work/commands"
"$binary" --headless --console --data-dir "$data" < "$work/commands" > "$work/first.out" 2>/dev/null &
first=$!
exec 7>"$work/commands"
printf '%s\n' '{"cmd":"until","scene":"MainMenu","max_seconds":5}' '{"cmd":"new_game","slot":"SaveSlot1"}' \
    '{"cmd":"until","scene":"world","max_seconds":5}' '{"cmd":"until","phase":"Dawn","max_seconds":5}' >&7
for _ in $(seq 50); do [[ $(wc -l < "$work/first.out") -ge 4 ]] && break; sleep 0.1; done
[[ $(wc -l < "$work/first.out") -ge 4 ]] || fail "the first copy did not answer: $(cat "$work/first.out")"

set +e
second=$(echo '{"cmd":"scene"}' | "$binary" --headless --console --data-dir "$data" 2>&1 >/dev/null)
status=$?
set -e
[[ $status -eq 3 ]] || fail "the second copy ran (status $status)"
grep -q "already running" <<<"$second" || fail "the second copy did not say why: $second"

echo '{"cmd":"quit"}' >&7
exec 7>&-
wait "$first" || fail "the first copy did not end well"
grep -q 'SaveSlot1' "$data/preferences.json" || fail "the first copy's dawn was not saved"
[[ $(cat "$work/victim") == precious ]] || fail "the log was written through a planted link"

fresh=$work/fresh/data
echo '{"cmd":"quit"}' | "$binary" --headless --console --data-dir "$fresh" >/dev/null 2>&1
[[ $(stat -c %a "$work/fresh") == 700 && $(stat -c %a "$fresh") == 700 ]] || fail "folders made as $(stat -c %a "$work/fresh") $(stat -c %a "$fresh")"
for file in "$data"/preferences.json "$data"/analytics.jsonl "$fresh"/hearthglow.log; do
    [[ ! -e $file || $(stat -c %a "$file") == 600 ]] || fail "$file is $(stat -c %a "$file")"
done
echo "ok"
