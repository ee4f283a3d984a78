#!/usr/bin/env python3
"""A bot that plays Hearthglow from a new slot to the score sheet through the console.

It uses only what a player can do: the task panel (`task`), the build and crafting panels
(`build`, `craft`), the workers panel (`assign_job`, `equip`), the attack order (`command`),
the trade panel (`trade`), the dungeon's and the battle's buttons (`dungeon`, `battle`,
`quicktime`, `press`), and reads the game with `state`, `frames`, `advance`, `until` and `log`.
It never gives itself resources, items or damage.

The strategy, in the order a village grows (see strategy.py for the numbers):
  1. Kindle the Hearthglow with three wood the player character gathers.
  2. Farm and Workshop; wood gatherers and farmers; carts for both.
  3. Guards with spears before the wolf packs grow; the player fights by the fire.
  4. Hut, pasture and tannery; the iron and coal mines; the forge, shields and pickaxes.
  5. The bridge to the Cave, the steelworks and the shipyard; an explorer by ship.
  6. Scouts bring news of the ruins and gems; miners' finds add gems; the first city
     sells AncientText; the iron axe clears the path to the River.
  7. The cauldron; a Wise villager studies the text and becomes an alchemist; sun stones.
  8. The dungeon with warriors and the alchemist, who reads the stone script.
  9. The temple gate, the restored temple, the titan armed with what sun stones there are.
 10. The final battle (restarted after a defeat, as the defeat screen offers), the sheet.

    bot.py --binary build/hearthglow --seed 7 [--max-days 80] [--trace]

prints one JSON line: the seed, the outcome, the day of each milestone, the cause of death.
"""

import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from game_console import ConsoleError, GameConsole  # noqa: E402
from village import VillagePlayer  # noqa: E402
from expeditions import DungeonPlayer, BattlePlayer  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MILESTONES = ["hearthglow", "first_job", "first_city", "first_dungeon", "gate", "titan", "victory"]


class Game:
    """What the simulator records of one game."""

    def __init__(self, seed):
        self.seed = seed
        self.milestones = {}
        self.outcome = "unfinished"
        self.death_day = None
        self.death_cause = None
        self.days = 0
        self.notes = []
        self.wall_seconds = 0.0
        self.peak_memory_kb = None
        self.commands = 0
        self.deaths = 0
        self.extra = {}            # other figures: first trade, explorer's sailing, strangers fed, ...
        self.score = None
        self.battle_restarts = None

    def reach(self, milestone, day):
        if milestone not in self.milestones:
            self.milestones[milestone] = day

    def as_dict(self):
        return {"seed": self.seed, "outcome": self.outcome, "days": self.days,
                "milestones": {m: self.milestones.get(m) for m in MILESTONES},
                "death": {"day": self.death_day, "cause": self.death_cause} if self.death_day else None,
                "wall_seconds": round(self.wall_seconds, 2), "peak_memory_kb": self.peak_memory_kb,
                "commands": self.commands, "deaths": self.deaths, "score": self.score,
                "battle_restarts": self.battle_restarts, "extra": self.extra, "notes": self.notes[-12:]}


class Bot:
    """Plays one game: the village, the dungeon, the cutscenes and the battle."""

    def __init__(self, console, game, max_days, trace=None):
        self.console = console
        self.game = game
        self.max_days = max_days
        self.trace = trace
        self.village = VillagePlayer(console, game, self.say)
        self.dungeon = DungeonPlayer(console, game, self.say)
        self.battle = BattlePlayer(console, game, self.say)

    def say(self, text):
        self.game.notes.append(text)
        if self.trace:
            self.trace.write(text + "\n")
            self.trace.flush()

    def start(self):
        self.console.must(cmd="until", scene="MainMenu", max_seconds=10)
        self.console.must(cmd="frames", n=2)
        # The main menu's Start, a new normal game in the first slot, no opening story.
        self.console.must(cmd="new_game", slot="SaveSlot1", hardcore=False, cutscene=False)
        self.console.must(cmd="until", scene="world", max_seconds=10)

    def play(self):
        self.start()
        while self.step(self.console.must(cmd="state")):
            pass

    def step(self, state):
        """One look at the game and the orders it calls for; False once the game is over."""
        scene = state["scene"]
        slot = state.get("slot") or {}
        self.game.days = max(self.game.days, slot.get("gameDays", 0))
        if self.game.days > self.max_days:
            self.game.outcome = "timeout"
            return False
        if scene == "world":
            return self.village.step(state)
        if scene == "dungeon":
            self.dungeon.step(state)
        elif scene == "bossFight":
            if self.battle.step(state):
                if self.game.outcome != "battle lost":
                    self.game.outcome = "victory"
                    self.game.reach("victory", self.game.days)
                return False
        elif scene in ("GodsRiseCutscene", "startCutscene"):
            self.game.reach("titan", self.game.days)
            self.console.send(cmd="press", path="Skip")
            self.console.must(cmd="advance", seconds=0.5)
        else:
            self.console.must(cmd="advance", seconds=0.5)
        return True


def play_game(binary, seed, max_days=80, trace=None):
    """Plays one seed and answers the Game record."""
    game = Game(seed)
    started = time.time()
    console = GameConsole(binary, seed)
    try:
        Bot(console, game, max_days, trace).play()
    except ConsoleError as error:
        game.outcome = "error"
        game.notes.append("stopped: %s" % error)
    finally:
        game.peak_memory_kb = console.peak_memory_kb()
        game.commands = console.commands
        console.close()
        game.wall_seconds = time.time() - started
    return game


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(REPO, "build", "hearthglow"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-days", type=int, default=80)
    parser.add_argument("--trace", action="store_true", help="tell what the bot does on stderr")
    args = parser.parse_args()
    game = play_game(args.binary, args.seed, args.max_days, sys.stderr if args.trace else None)
    print(json.dumps(game.as_dict()))
    return 0 if game.outcome != "error" else 1


if __name__ == "__main__":
    sys.exit(main())
