#!/usr/bin/env bash
# The console through the real binary: four commands answer four lines, the
# same input answers the same bytes twice, and bad command lines exit 2.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

input='{"cmd":"frames","n":5}
{"cmd":"scene"}
not json
{"cmd":"state"}'

run() { printf '%s\n' "$input" | "$binary" --headless --console --data-dir "$work/$1" 2>/dev/null; }
first=$(run a)
second=$(run b)

fail() { echo "FAIL: $*"; echo "$first"; exit 1; }
[[ $(wc -l <<<"$first") -eq 4 ]] || fail "expected four answers"
sed -n 1p <<<"$first" | grep -q '^{"ok":true' || fail "frames did not succeed"
sed -n 2p <<<"$first" | grep -q '"scene":"MainMenu"' || fail "not in the main menu after five frames"
sed -n 3p <<<"$first" | grep -q '^{"ok":false,"error":"the line is not JSON"}$' || fail "bad line not reported"
sed -n 4p <<<"$first" | grep -q '"scene":"MainMenu","time":{"frame":5' || fail "state lacks scene and time"
[[ "$first" == "$second" ]] || fail "two runs differ"

set +e
"$binary" --bogus >/dev/null 2>"$work/err"; status=$?
set -e
[[ $status -eq 2 ]] || fail "unknown flag exited $status, not 2"
grep -q "usage:" "$work/err" || fail "no usage text for an unknown flag"
"$binary" --version | grep -q '^hearthglow ' || fail "no version"
echo "console protocol: 1 passed, 0 failed"
