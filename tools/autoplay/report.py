#!/usr/bin/env python3
"""Builds the balance report from the simulator's games: a Markdown table and PNG plots.

    report.py games.jsonl --out docs/balance --command "the command that made games.jsonl"

Writes OUT/report.md (outcomes, milestone days, deaths by cause, survival by day) and,
when matplotlib can be imported, OUT/survival.png, OUT/milestones.png and OUT/deaths.png.
Without matplotlib the plots are skipped with a message and the table is still written.
"""

import argparse
import json
import os
import sys

MILESTONES = ["hearthglow", "first_job", "first_city", "first_dungeon", "gate", "titan", "victory"]
LABELS = {"hearthglow": "Hearthglow", "first_job": "first job", "first_city": "first city",
          "first_dungeon": "first dungeon", "gate": "temple gate", "titan": "titan raised",
          "victory": "victory"}


def read_games(path):
    games = []
    with open(path) as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line:
                continue
            try:
                games.append(json.loads(line))
            except ValueError as error:
                raise SystemExit("%s:%d: not a game record (%s)" % (path, number, error))
    if not games:
        raise SystemExit("%s holds no games" % path)
    return sorted(games, key=lambda g: g["seed"])


def percentile(sorted_values, fraction):
    """Nearest-rank percentile of an already sorted list."""
    if not sorted_values:
        return None
    rank = max(1, int(fraction * len(sorted_values) + 0.999999))
    return sorted_values[min(rank, len(sorted_values)) - 1]


def milestone_rows(games):
    rows = []
    for milestone in MILESTONES:
        days = sorted(g["milestones"][milestone] for g in games if g["milestones"].get(milestone) is not None)
        rows.append({"milestone": milestone, "reached": len(days), "min": days[0] if days else None,
                     "median": percentile(days, 0.5), "p90": percentile(days, 0.9),
                     "max": days[-1] if days else None})
    return rows


def death_causes(games):
    """First deaths of the player character by cause, most common first."""
    causes = {}
    for game in games:
        death = game.get("death")
        if death:
            causes[death["cause"]] = causes.get(death["cause"], 0) + 1
    return sorted(causes.items(), key=lambda item: (-item[1], item[0]))


def ended_by_loss(game):
    """The day the game was lost (died or stopped), None for a victory or a game still going."""
    if game["outcome"] in ("died", "error", "battle lost"):
        return game["days"]
    return None


def survival(games, days):
    """(day, games not yet lost, games whose player has not died yet) for each day."""
    rows = []
    for day in days:
        alive = sum(1 for g in games if ended_by_loss(g) is None or ended_by_loss(g) > day)
        unhurt = sum(1 for g in games if not g.get("death") or g["death"]["day"] > day)
        rows.append((day, alive, unhurt))
    return rows


def cell(value):
    return "–" if value is None else str(value)


def markdown(games, command):
    total = len(games)
    outcomes = {}
    for game in games:
        outcomes[game["outcome"]] = outcomes.get(game["outcome"], 0) + 1
    wins = outcomes.get("victory", 0)
    lines = ["# Balance report", "", "Made by:", "", "    " + command, "",
             "%d games; %d won (%.1f %%)." % (total, wins, 100.0 * wins / total), "",
             "| outcome | games |", "|---|---|"]
    for outcome in sorted(outcomes):
        lines.append("| %s | %d |" % (outcome, outcomes[outcome]))
    lines += ["", "## Milestones (day reached)", "",
              "| milestone | games | first | median | 90 % | last |", "|---|---|---|---|---|---|"]
    for row in milestone_rows(games):
        lines.append("| %s | %d | %s | %s | %s | %s |" % (LABELS[row["milestone"]], row["reached"], cell(row["min"]),
                                                      cell(row["median"]), cell(row["p90"]), cell(row["max"])))
    lines += ["", "## First deaths of the player character, by cause", "", "| cause | games |", "|---|---|"]
    causes = death_causes(games)
    for cause, count in causes:
        lines.append("| %s | %d |" % (cause, count))
    if not causes:
        lines.append("| (none) | 0 |")
    last_day = max(g["days"] for g in games)
    marks = sorted(set([1] + list(range(5, last_day + 1, 5)) + [last_day]))
    lines += ["", "## Survival by day", "", "| day | games not lost | players not yet dead once |", "|---|---|---|"]
    for day, alive, unhurt in survival(games, marks):
        lines.append("| %d | %d | %d |" % (day, alive, unhurt))
    lines += extra_tables(games)
    walls = sorted(g["wall_seconds"] for g in games)
    memory = [g["peak_memory_kb"] for g in games if g.get("peak_memory_kb")]
    lines += ["", "## Cost", "",
              "Wall time per game: median %s s, longest %s s. Peak memory of a game process: %s MB." % (
                  cell(percentile(walls, 0.5)), cell(walls[-1]),
                  cell(round(max(memory) / 1024.0, 1) if memory else None))]
    return "\n".join(lines) + "\n"


def day_row(label, days, total):
    days = sorted(d for d in days if d is not None)
    return "| %s | %d | %s | %s | %s | %s |" % (label, len(days), cell(days[0] if days else None),
                                              cell(percentile(days, 0.5)), cell(percentile(days, 0.9)),
                                              cell(days[-1] if days else None))


def extra_tables(games):
    """The buildings' days and the other figures the bot records (absent in older records)."""
    recorded = [g for g in games if g.get("extra")]
    if not recorded:
        return []
    lines = ["", "## Buildings (day built)", "", "| building | games | first | median | 90 % | last |",
             "|---|---|---|---|---|---|"]
    order = []
    for game in recorded:
        for name in sorted(game["extra"].get("built", {}), key=lambda n: game["extra"]["built"][n]):
            if name not in order:
                order.append(name)
    medians = {}
    for name in order:
        days = sorted(g["extra"].get("built", {}).get(name) for g in recorded
                      if g["extra"].get("built", {}).get(name) is not None)
        medians[name] = percentile(days, 0.5)
    for name in sorted(order, key=lambda n: medians[n]):
        lines.append(day_row(name, [g["extra"].get("built", {}).get(name) for g in recorded], len(recorded)))
    lines += ["", "## Other steps (day)", "", "| step | games | first | median | 90 % | last |",
              "|---|---|---|---|---|---|"]
    steps = [("explorer sails", "explorer_sailed"), ("first trade (ancient text)", "first_trade"),
             ("first alchemist", "alchemist")]
    for label, key in steps:
        lines.append(day_row(label, [g["extra"].get(key) for g in recorded], len(recorded)))
    sailed = [g for g in recorded if g["extra"].get("explorer_sailed") is not None]
    on_time = sum(1 for g in sailed if g["milestones"].get("first_city") == g["extra"].get("explorer_due"))
    fed = {}
    for game in recorded:
        for day in game["extra"].get("strangers_fed_on", []):
            fed[day] = fed.get(day, 0) + 1
    lines += ["", "## Other figures", "",
              "| figure | value |", "|---|---|",
              "| first city reported on the day the explorer was due (two days after sailing) | %d of %d |" % (
                  on_time, len(sailed)),
              "| strangers fed, by the day of their visit | %s |" % (
                  ", ".join("day %d: %d" % (d, fed[d]) for d in sorted(fed)) or "none"),
              "| villagers lost per game (median, most) | %s, %s |" % (
                  cell(percentile(sorted(g["extra"].get("villagers_died", 0) for g in recorded), 0.5)),
                  cell(max(g["extra"].get("villagers_died", 0) for g in recorded))),
              "| thieves per game (median, most) | %s, %s |" % (
                  cell(percentile(sorted(g["extra"].get("thieves", 0) for g in recorded), 0.5)),
                  cell(max(g["extra"].get("thieves", 0) for g in recorded)))]
    deaths = sorted(g.get("deaths", 0) for g in recorded)
    restarts = sorted(g["battle_restarts"] for g in recorded if g.get("battle_restarts") is not None)
    scores = sorted(g["score"] for g in recorded if g.get("score") is not None)
    lines += ["| player deaths per game, retried ones included (median, most) | %s, %s |" % (
                  cell(percentile(deaths, 0.5)), cell(deaths[-1] if deaths else None)),
              "| battles lost before the won one (median, 90 %%, most) | %s, %s, %s |" % (
                  cell(percentile(restarts, 0.5)), cell(percentile(restarts, 0.9)),
                  cell(restarts[-1] if restarts else None)),
              "| score on the sheet (lowest, median, highest) | %s, %s, %s |" % (
                  cell(scores[0] if scores else None), cell(percentile(scores, 0.5)),
                  cell(scores[-1] if scores else None))]
    return lines


def plots(games, out):
    """Writes the three PNG plots; answers the files written, or None without matplotlib."""
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        return None
    written = []
    last_day = max(g["days"] for g in games)
    days = list(range(0, last_day + 1))
    rows = survival(games, days)
    figure, axes = plt.subplots(figsize=(7, 4))
    axes.step(days, [100.0 * r[1] / len(games) for r in rows], where="post", label="game not lost")
    axes.step(days, [100.0 * r[2] / len(games) for r in rows], where="post", label="player not yet dead once")
    axes.set_xlabel("day")
    axes.set_ylabel("% of games")
    axes.set_ylim(0, 105)
    axes.set_title("Survival by day (%d games)" % len(games))
    axes.legend()
    figure.tight_layout()
    written.append(os.path.join(out, "survival.png"))
    figure.savefig(written[-1])
    plt.close(figure)

    figure, axes = plt.subplots(figsize=(8, 4))
    data = [[g["milestones"][m] for g in games if g["milestones"].get(m) is not None] for m in MILESTONES]
    positions = [i + 1 for i, values in enumerate(data) if values]
    if positions:
        axes.boxplot([data[p - 1] for p in positions], positions=positions)
    axes.set_xticks(range(1, len(MILESTONES) + 1))
    axes.set_xticklabels(["%s\n(%d)" % (LABELS[m], len(d)) for m, d in zip(MILESTONES, data)], fontsize=8)
    axes.set_ylabel("day reached")
    axes.set_title("Milestone days (games reaching each in brackets)")
    figure.tight_layout()
    written.append(os.path.join(out, "milestones.png"))
    figure.savefig(written[-1])
    plt.close(figure)

    figure, axes = plt.subplots(figsize=(7, 4))
    causes = death_causes(games)
    if causes:
        axes.barh([c for c, _ in causes][::-1], [n for _, n in causes][::-1])
    axes.set_xlabel("games")
    axes.set_title("First deaths of the player character by cause")
    figure.tight_layout()
    written.append(os.path.join(out, "deaths.png"))
    figure.savefig(written[-1])
    plt.close(figure)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("games", help="the simulator's JSON lines")
    parser.add_argument("--out", required=True, help="folder for report.md and the plots")
    parser.add_argument("--command", default="(not given)", help="the command that made the games, for the report")
    parser.add_argument("--no-plots", action="store_true")
    args = parser.parse_args()
    games = read_games(args.games)
    if not os.path.isdir(args.out):
        os.makedirs(args.out)
    with open(os.path.join(args.out, "report.md"), "w") as report:
        report.write(markdown(games, args.command))
    print("wrote " + os.path.join(args.out, "report.md"))
    if args.no_plots:
        print("plots skipped: --no-plots")
        return 0
    written = plots(games, args.out)
    if written is None:
        print("plots skipped: matplotlib is not installed for %s (the table is written)" % sys.executable)
    else:
        for path in written:
            print("wrote " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
