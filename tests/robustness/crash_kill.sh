#!/usr/bin/env bash
# Kills the game 200 times at random moments while it plays dawn after dawn
# (so some kills land inside a save), then checks after each kill that the
# store and its slot load, that the slot is the last dawn or the one before
# (never further back), and that the next run goes on from it.
#   crash_kill.sh <binary> [kills]
set -euo pipefail
binary=$1
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$binary" "$work" "$kills" <<'PY'
import json, os, random, signal, subprocess, sys, time
binary, work, kills = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = os.path.join(work, "data")
rng = random.Random(7)

def stored_days():
    """gameDays of SaveSlot1 as stored, or None before the first dawn."""
    path = os.path.join(data, "preferences.json")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        store = json.load(f)  # a torn file fails here
    assert isinstance(store, dict), "the store is not an object"
    if "SaveSlot1" not in store:
        return None
    slot = json.loads(store["SaveSlot1"])
    assert isinstance(slot.get("gameDays"), int), "the slot has no day"
    return slot["gameDays"]

def run(commands, kill_after=None):
    p = subprocess.Popen([binary, "--headless", "--console", "--data-dir", data],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    p.stdin.write(("\n".join(json.dumps(c) for c in commands) + "\n").encode())
    p.stdin.flush()
    if kill_after is None:
        p.stdin.close()
        p.stdout.read()
        return p.wait(timeout=60)
    # The clock starts once the game answers its first line; within the next
    # few milliseconds it enters the village and saves the dawn, so every
    # second kill comes in those milliseconds, the others later in the day.
    p.stdout.readline()
    time.sleep(kill_after)
    p.send_signal(signal.SIGKILL)
    p.wait(timeout=10)
    return None

start = [{"cmd": "until", "scene": "MainMenu", "max_seconds": 5}]
dawns = [{"cmd": "advance", "seconds": 100000}]
run(start + [{"cmd": "new_game", "slot": "SaveSlot1"}, {"cmd": "until", "scene": "world", "max_seconds": 5},
             {"cmd": "until", "day": 2, "max_seconds": 600}, {"cmd": "quit"}])
last = stored_days()
assert last is not None, "the first dawn was not stored"
def written_at():
    return os.stat(os.path.join(data, "preferences.json")).st_mtime_ns

saves_seen = 0
for n in range(kills):
    before = written_at()
    run(start + [{"cmd": "continue", "slot": "SaveSlot1"}] + dawns, kill_after=rng.uniform(0.0, 0.03) if n % 2 else rng.uniform(0.0, 0.4))
    days = stored_days()
    assert days is not None and days >= last, "after kill %d the slot went back from day %s to %s" % (n, last, days)
    saves_seen += written_at() != before
    last = days
print("%d kills; %d runs saved before they were killed; the slot is at day %d" % (kills, saves_seen, last))
# The game itself loads what the kills left, and plays on from it.
out = subprocess.run([binary, "--headless", "--console", "--data-dir", data], capture_output=True, timeout=60,
                     input=("\n".join(json.dumps(c) for c in start + [
                         {"cmd": "continue", "slot": "SaveSlot1"}, {"cmd": "until", "scene": "world", "max_seconds": 5},
                         {"cmd": "frames", "n": 3}, {"cmd": "state"}]) + "\n").encode())
state = json.loads(out.stdout.decode().strip().splitlines()[-1])
assert state["scene"] == "world" and state["slot"]["gameDays"] >= last, state.get("slot", {}).get("gameDays")
assert saves_seen > 0, "no run saved before it was killed: the kills missed the saves"
PY
echo ok
