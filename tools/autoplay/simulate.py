#!/usr/bin/env python3
"""The balance simulator: many seeded bot games in parallel processes, one JSON line each.

    simulate.py --binary build/hearthglow --games 200 --jobs 6 --out games.jsonl
    report.py games.jsonl --out docs/balance

Each line holds the seed, the outcome (victory, died, timeout, error), the day of each
milestone (null when not reached), the player character's first death (day and what
killed it), the wall time and the game process's peak memory.
"""

import argparse
import json
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bot import REPO, play_game  # noqa: E402


def _play(job):
    binary, seed, max_days = job
    try:
        return play_game(binary, seed, max_days).as_dict()
    except Exception as error:  # one broken game must not stop the other 199
        return {"seed": seed, "outcome": "error", "days": 0, "milestones": {}, "death": None,
                "wall_seconds": 0.0, "peak_memory_kb": None, "commands": 0, "notes": ["bot failed: %r" % error]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "hearthglow"))
    parser.add_argument("--games", type=int, default=200)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=6, help="games played at once (processes)")
    parser.add_argument("--max-days", type=int, default=80)
    parser.add_argument("--out", default="-", help="JSON lines file (default: standard output)")
    args = parser.parse_args()

    jobs = [(args.binary, seed, args.max_days) for seed in range(args.first_seed, args.first_seed + args.games)]
    started = time.time()
    out = sys.stdout if args.out == "-" else open(args.out, "w")
    try:
        with multiprocessing.Pool(args.jobs) as pool:
            for game in pool.imap_unordered(_play, jobs):
                out.write(json.dumps(game) + "\n")
                out.flush()
                sys.stderr.write("seed %d: %s on day %d (%.1f s)\n" % (game["seed"], game["outcome"], game["days"],
                                                                      game["wall_seconds"]))
    finally:
        if out is not sys.stdout:
            out.close()
    sys.stderr.write("%d games in %.1f s with %d processes\n" % (len(jobs), time.time() - started, args.jobs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
