#!/usr/bin/env bash
# The console describes itself: `help` lists every registered command (itself
# among them), the snapshot's fields and the until conditions; an unknown
# format fails; and docs/console.md is exactly the markdown help answers, so
# the reference cannot fall behind the registry.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
docs=$(dirname "$0")/../../docs/console.md

python3 - "$binary" "$work" "$docs" <<'PY'
import json, subprocess, sys

binary, work, docs = sys.argv[1], sys.argv[2], sys.argv[3]
lines = ['{"cmd":"help"}', '{"cmd":"help","format":"markdown"}', '{"cmd":"help","format":"poem"}',
         '{"cmd":"state"}']
out = subprocess.run([binary, "--headless", "--console", "--data-dir", work],
                     input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=120).stdout
listing, markdown, wrong, state = [json.loads(line) for line in out.splitlines()]
failures = []
if not listing["ok"] or "help" not in listing["commands"] or "state" not in listing["commands"]:
    failures.append(f"help lists no commands: {listing}")
if listing.get("state") != list(state.keys())[1:]:
    failures.append(f"help's fields {listing.get('state')} are not the snapshot's {list(state.keys())[1:]}")
if "message" not in listing.get("until", []):
    failures.append("help lists no until conditions")
if wrong["ok"] or "poem" not in wrong["error"]:
    failures.append(f"an unknown format is accepted: {wrong}")
with open(docs, encoding="utf-8") as f:
    if f.read() != markdown["markdown"]:
        failures.append("docs/console.md differs from the console's help; regenerate it as the page says")
if failures:
    print("\n".join(failures))
    sys.exit(1)
PY
