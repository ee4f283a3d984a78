#!/usr/bin/env python3
"""A short bot game (to day 3) from a new slot, played twice on one seed: the same seed
gives the same game, the Hearthglow burns on day 1, the village has workers by day 3, and
the bot's console refuses any command a player could not give."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bot  # noqa: E402
from game_console import ConsoleError, GameConsole  # noqa: E402

BINARY = os.environ.get("HEARTHGLOW_BINARY", os.path.join(bot.REPO, "build", "hearthglow"))
SEED = 3
DAYS = 3


def record(game):
    kept = game.as_dict()
    for varying in ("wall_seconds", "peak_memory_kb"):
        kept.pop(varying)
    kept["notes"] = list(game.notes)
    return kept


class ShortBotGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.first = bot.play_game(BINARY, SEED, max_days=DAYS)
        cls.second = bot.play_game(BINARY, SEED, max_days=DAYS)

    def test_the_game_reaches_its_last_day_alive(self):
        self.assertEqual(self.first.outcome, "timeout", self.first.notes[-5:])
        self.assertEqual(self.first.days, DAYS + 1)
        self.assertIsNone(self.first.death_day)

    def test_the_village_starts_as_planned(self):
        self.assertEqual(self.first.milestones.get("hearthglow"), 1)
        self.assertLessEqual(self.first.milestones.get("first_job", 99), DAYS)
        self.assertTrue(any("build Farm" in note for note in self.first.notes), self.first.notes)

    def test_the_same_seed_plays_the_same_game(self):
        self.assertEqual(record(self.first), record(self.second))

    def test_a_shortcut_is_refused_before_it_reaches_the_game(self):
        console = GameConsole(BINARY, SEED)
        try:
            with self.assertRaises(ConsoleError):
                console.send(cmd="add_resource", resource="Wood", quantity=3)
            self.assertEqual(console.commands, 0)
        finally:
            console.close()


if __name__ == "__main__":
    unittest.main()
