#!/usr/bin/env python3
"""Play the village's nights through the automation console and report the fights.

A new game in which the player character builds the Hearthglow at once, then plays
day after day until it dies or the last day's night is over. Per night it prints the
wave, the player character's lowest health, the villagers lost and the outcome.

Strategies:
  fight    the player character fights every monster that is in the settlement
  evade    it fights wolves and chupacabras and keeps walking (gathering wood) while
           a spider is in the settlement
  idle     it never fights and stands where it built the fire
  guarded  it fights everything, and the village follows the route of docs/balance.md:
           Farm and Workshop on day 2, guards with spears as soon as there are
           villagers for them, the iron mine on day 4, the forge and the guards'
           shields on day 5. The stock those steps cost is given with add_resource,
           because nobody gathers it here (see STOCK below); every other villager
           works as a wood gatherer and sleeps in the shelter at night, as the
           route's day workers do.

    play_nights.py --binary build-x/hearthglow --strategy fight --seeds 1-8 --days 10

Villagers lost are those that died that night (the slot's count, less the starved);
villagers who turned thief are reported apart. --trace N prints who stands where through
night N. The same seed and strategy play the same game: the console is deterministic.
"""

import argparse
import concurrent.futures
import json
import os
import re
import sys
from dataclasses import dataclass, field

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools", "autoplay"))

from game_console import ConsoleError, GameConsole  # noqa: E402
BUILDINGS = [entry["name"] for entry in
             json.load(open(os.path.join(REPO, "assets", "data", "buildings.json")))["buildings"]]
WAVE_LINE = re.compile(r"tonight (\d+) of (\w+) come")

# What the guarded village is given, by day, and what it stands for. Wood and
# iron are the costs of the route's buildings and the guards' items (the route
# gathers them with carts and the mines); food is one a villager and day (the farm).
STOCK = {
    2: ("Farm 8 and Workshop 15 Wood", [("Wood", 23)]),
    4: ("IronMine 20 Wood", [("Wood", 20)]),
    5: ("Forge 20 Wood 6 Iron", [("Wood", 20), ("Iron", 6)]),
}
ITEM_COST = {"WoodenSpear": [("Wood", 5)], "Shield": [("Iron", 3), ("Wood", 3)],
             "IronArmor": [("Iron", 5), ("Leather", 2)]}
ITEM_SLOT = {"Shield": "LeftHand", "IronArmor": "Armor"}
ITEM_BUILDING = {"WoodenSpear": "Workshop", "Shield": "Forge", "IronArmor": "Forge"}
BUILD_ORDER = {2: ["Farm", "Workshop"], 4: ["IronMine"], 5: ["Forge"]}


@dataclass
class Night:
    day: int
    wave: str = "?"
    lowest_health: int = 0
    villagers_lost: int = 0
    guards_lost: int = 0
    monsters_killed: int = 0
    starved: int = 0
    guard_lowest: int = 100
    thieves: int = 0
    outcome: str = "survived"
    lost_jobs: list = field(default_factory=list)


@dataclass
class Game:
    seed: int
    strategy: str
    nights: list = field(default_factory=list)
    notes: list = field(default_factory=list)

    @property
    def result(self):
        if not self.nights:
            return "no night played"
        last = self.nights[-1]
        if last.outcome == "player died":
            return "dies on night %d" % last.day
        return "reaches day %d" % (last.day + 1)


# ---- Reading the snapshot ------------------------------------------------------

def monster_kills(state):
    slot = state.get("slot") or {}
    return sum(slot.get(key, 0) for key in ("wolvesKilled", "chupacabraKilled", "spidersKilled", "tribalsKilled"))


def living(workers, job=None):
    return [w for w in workers if w["health"] > 0 and (job is None or w["job"] == job)]


def built(state, building):
    return state["slot"]["isBuilt"][BUILDINGS.index(building)]


# ---- Strategies -----------------------------------------------------------------

class Idle:
    """Never fights."""
    name = "idle"

    def morning(self, console, game, day):
        pass

    def dusk(self, console):
        pass

    def tick(self, console, state):
        pass

    def frames(self, state, fine):
        """How many frames to run before the next look: only the blows need fine steps."""
        return 30


class Fight(Idle):
    """Strikes whenever it stands idle and a monster is in the settlement."""
    name = "fight"

    def tick(self, console, state):
        player = state["player"]
        if player["state"] == "Idle" and state["attackingEnemies"] > 0:
            console.send(cmd="command", state="Attack")

    def frames(self, state, fine):
        # A blow that is about to end wants the next order at once; a run to a
        # distant monster, or a wait for the wave, does not.
        if state["player"]["state"] == "Attack" and near(state, 3.0):
            return fine
        return 8 if near(state, 10.0) else 20


class Evade(Fight):
    """Fights wolves and chupacabras; keeps walking between the trees while a spider is about."""
    name = "evade"

    def tick(self, console, state):
        spider = any(e["type"] == "Spider" and e["alive"] for e in state["enemies"])
        if not spider:
            super().tick(console, state)
        elif state["player"]["state"] == "Idle":
            console.send(cmd="command", state="GatherWood")


class Guarded(Fight):
    """Waits at the shelter by the fire, where the guards keep their beat, and fights
    what comes within reach there; the guards are armed along the route."""
    name = "guarded"

    def __init__(self, guards, items):
        self.guards = guards
        self.items = items

    def morning(self, console, game, day):
        feed(console, game, day)  # the guards go to bed now, and eat there
        if day in STOCK:
            what, grants = STOCK[day]
            for resource, quantity in grants:
                console.must(cmd="add_resource", resource=resource, quantity=quantity)
            game.notes.append("day %d: given %s" % (day, what))
        for building in BUILD_ORDER.get(day, []):
            build(console, building)
        self.arm(console, game, day)
        feed(console, game, day)

    def dusk(self, console):
        # Walking to the shelter with empty hands is the way home.
        console.send(cmd="command", state="DepositResources")

    def tick(self, console, state):
        if state["player"]["state"] == "Idle" and state["attackingEnemies"] > 0 and near(state, 4.0):
            console.send(cmd="command", state="Attack")

    def arm(self, console, game, day):
        """Hires guards up to the number wanted, then equips every guard with what is made."""
        state = console.must(cmd="state")
        while len(living(state["workers"], "Guard")) < self.guards:
            wanderers = [i for i, w in enumerate(state["workers"]) if w["job"] == "Wanderer" and w["health"] > 0]
            if not wanderers or not built(state, "Workshop"):
                break
            craft(console, game, day, "WoodenSpear")
            console.must(cmd="assign_job", worker=wanderers[0], job="Guard")
            state = console.must(cmd="state")
        for item in self.items:
            if item == "WoodenSpear" or not built(state, ITEM_BUILDING[item]):
                continue
            for index, worker in enumerate(state["workers"]):
                if worker["job"] != "Guard" or worker["health"] <= 0 or item in worker["items"].values():
                    continue
                craft(console, game, day, item)
                console.must(cmd="equip", worker=index, slot=ITEM_SLOT[item], item=item)
        # The rest work by day and sleep in the shelter by night, as the route's villagers do.
        state = console.must(cmd="state")
        for index, worker in enumerate(state["workers"]):
            if worker["job"] == "Wanderer" and worker["health"] > 0:
                console.must(cmd="assign_job", worker=index, job="WoodGatherer")


def build(console, building):
    console.must(cmd="build", building=building)
    for _ in range(240):
        state = console.must(cmd="state")
        if built(state, building):
            return
        if state["player"]["state"] != "ConstructBuilding":
            console.send(cmd="build", building=building)
        console.must(cmd="advance", seconds=0.5)
    raise ConsoleError(building + " was not built within two minutes")


def craft(console, game, day, item):
    for resource, quantity in ITEM_COST[item]:
        console.must(cmd="add_resource", resource=resource, quantity=quantity)
    game.notes.append("day %d: given %s for a %s" % (day, " ".join("%d %s" % (q, r) for r, q in ITEM_COST[item]), item))
    before = console.must(cmd="state")["items"][item]
    console.must(cmd="craft", item=item)
    for _ in range(120):
        console.must(cmd="advance", seconds=0.5)
        if console.must(cmd="state")["items"][item] > before:
            return
    raise ConsoleError(item + " was not crafted within a minute")


HUNGER = ["WellFed", "LittleHungry", "HasNotEatenInDays", "Starving", "Dead"]


def feed(console, game, day):
    """Tops the stock up to what the villagers with a job eat tonight (wanderers do not eat):
    each takes its hunger level and the dusk adds one. The route's farms grow it; a village
    that is fed has no hungry thieves."""
    state = console.must(cmd="state")
    eaters = [w for w in state["workers"] if w["job"] != "Wanderer" and w["health"] > 0]
    missing = sum(HUNGER.index(w["hunger"]) + 1 for w in eaters) - state["resources"]["Food"]
    if missing > 0:
        console.must(cmd="add_resource", resource="Food", quantity=missing)
        game.notes.append("day %d: given %d Food" % (day, missing))


def make_strategy(args):
    if args.strategy == "guarded":
        return Guarded(args.guards, [item for item in args.items.split(",") if item])
    return {"idle": Idle, "fight": Fight, "evade": Evade}[args.strategy]()


# ---- Playing --------------------------------------------------------------------

def start(console):
    console.must(cmd="until", scene="MainMenu", max_seconds=5)
    console.must(cmd="frames", n=2)
    console.must(cmd="new_game", slot="SaveSlot1", hardcore=False, cutscene=False)
    console.must(cmd="until", phase="Dawn", max_seconds=5)
    console.must(cmd="add_resource", resource="Wood", quantity=3)
    console.must(cmd="build", building="Hearthglow")
    if not console.must(cmd="until", message="HearthglowBuilt", max_seconds=30)["met"]:
        raise ConsoleError("the Hearthglow was not built")


def wave_of(console):
    waves = [WAVE_LINE.search(line) for line in console.must(cmd="log")["lines"]]
    waves = [w for w in waves if w]
    return "%s %s" % (waves[-1].group(1), waves[-1].group(2)) if waves else "?"


def near(state, distance):
    x = state["player"]["x"]
    return any(e["alive"] and abs(e["x"] - x) < distance for e in state["enemies"])


def trace_line(state):
    """One line of who stands where, for --trace."""
    def actor(kind, a):
        return "%s %s %.1f %d" % (kind, a["state"], a["x"], a["health"])
    parts = [actor("P", state["player"])]
    parts += [actor(w["job"][:5] + ("" if w["active"] else "(off)"), w) for w in state["workers"]]
    parts += [actor(e["type"][:4], e) for e in state["enemies"] if e["alive"]]
    return "    t %5.1f a%d | %s" % (state["clock"]["cycleTime"], state["attackingEnemies"], " | ".join(parts))


def play_night(console, strategy, night, step_frames, trace=False):
    """From dusk to the next dawn: returns the snapshot at dawn (or at the death)."""
    state = console.must(cmd="state")
    night.lowest_health = state["player"]["health"]
    names = {w["name"] for w in living(state["workers"])}
    jobs = {w["name"]: w["job"] for w in state["workers"]}
    guards = len(living(state["workers"], "Guard"))
    guard_names = {w["name"] for w in living(state["workers"], "Guard")}
    kills = monster_kills(state)
    died = state["slot"]["workersDied"]
    thieves = state["slot"]["numberOfTheives"]
    night.wave = wave_of(console)
    while True:
        console.must(cmd="frames", n=strategy.frames(state, step_frames))
        state = console.must(cmd="state")
        night.lowest_health = min(night.lowest_health, state["player"]["health"])
        for worker in state["workers"]:
            if worker["name"] in guard_names and worker["job"] == "Guard":
                night.guard_lowest = min(night.guard_lowest, max(worker["health"], 0))
        if not state["player"]["alive"]:
            night.outcome = "player died"
            break
        if state["clock"]["phase"] == "Dawn":
            break
        if trace:
            print(trace_line(state))
        strategy.tick(console, state)
    # Names repeat among villagers, so the losses are counted by the slot: every
    # villager that leaves the worker list dead (to monsters or hunger) adds one.
    lines = console.must(cmd="log")["lines"]
    night.starved = lines.count("[info] message: VillagersDiedOfHunger")
    night.villagers_lost = state["slot"]["workersDied"] - died - night.starved
    night.thieves = state["slot"]["numberOfTheives"] - thieves
    night.guards_lost = min(guards - len(living(state["workers"], "Guard")), night.villagers_lost)
    if night.guards_lost:
        night.guard_lowest = 0
    alive_now = {w["name"] for w in living(state["workers"])}
    night.lost_jobs = sorted(jobs[name] for name in names - alive_now)
    night.monsters_killed = monster_kills(state) - kills
    night.lowest_health = max(night.lowest_health, 0)
    return state


def play(binary, seed, strategy, days, dt, step_frames, trace_day=None):
    game = Game(seed, strategy.name)
    # The balance runs give stock and orders no player could: the whole console is theirs.
    console = GameConsole(binary, seed, extra_args=["--dt", str(dt)] if dt is not None else [], player_only=False)
    try:
        start(console)
        day = 1
        while day <= days:
            strategy.morning(console, game, day)
            if not console.must(cmd="until", phase="Dusk", max_seconds=130)["met"]:
                raise ConsoleError("no dusk on day %d" % day)
            strategy.dusk(console)
            night = Night(day)
            game.nights.append(night)
            state = play_night(console, strategy, night, step_frames, trace=(trace_day == day))
            if night.outcome == "player died":
                break
            day = state["slot"]["gameDays"]
    except ConsoleError as error:
        game.notes.append("stopped: %s" % error)
    finally:
        console.close()
    return game


# ---- Reporting -------------------------------------------------------------------

def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        low, _, high = part.partition("-")
        seeds.extend(range(int(low), int(high or low) + 1))
    return seeds


def report(game, verbose):
    lines = ["seed %d, %s: %s" % (game.seed, game.strategy, game.result)]
    for n in game.nights:
        extra = ", guards lost %d (lowest %d)" % (n.guards_lost, n.guard_lowest) if game.strategy == "guarded" else ""
        extra += ", %d turned thief" % n.thieves if n.thieves else ""
        lines.append("  night %2d  %-13s lowest health %3d  villagers lost %d%s  monsters killed %d  %s"
                     % (n.day, n.wave, n.lowest_health, n.villagers_lost, extra, n.monsters_killed, n.outcome))
    if verbose:
        lines += ["  (night %d gone from the list: %s; %d turned thief, %d starved)"
                  % (n.day, ", ".join(n.lost_jobs), n.thieves, n.starved) for n in game.nights if n.lost_jobs]
        lines += ["  (" + note + ")" for note in game.notes]
    else:
        lines += ["  (" + note + ")" for note in game.notes if note.startswith("stopped")]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "hearthglow"))
    parser.add_argument("--strategy", choices=["fight", "evade", "idle", "guarded"], default="fight")
    parser.add_argument("--seeds", default="1-8", help="e.g. 1-8 or 1,3,5")
    parser.add_argument("--days", type=int, default=10, help="play the nights of days 1 to N")
    parser.add_argument("--guards", type=int, default=3, help="guarded: how many guards")
    parser.add_argument("--items", default="WoodenSpear,Shield", help="guarded: what each guard is given")
    parser.add_argument("--dt", type=float, default=None, help="frame time (the console's default is 1/60 s)")
    parser.add_argument("--step-frames", type=int, default=2, help="frames between looks while a fight is on")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="games played at once")
    parser.add_argument("--trace", type=int, default=None, help="print who stands where through this night")
    parser.add_argument("--json", action="store_true", help="print the nights as JSON lines instead")
    parser.add_argument("--verbose", action="store_true", help="also list what the village was given")
    args = parser.parse_args()

    seeds = parse_seeds(args.seeds)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        games = list(pool.map(lambda s: play(args.binary, s, make_strategy(args), args.days, args.dt,
                                             args.step_frames, args.trace), seeds))
    for game in games:
        if args.json:
            print(json.dumps({"seed": game.seed, "strategy": game.strategy, "result": game.result,
                              "nights": [n.__dict__ for n in game.nights], "notes": game.notes}))
        else:
            print(report(game, args.verbose))
    return 1 if any(note.startswith("stopped") for g in games for note in g.notes) else 0


if __name__ == "__main__":
    sys.exit(main())
