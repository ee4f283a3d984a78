#!/usr/bin/env python3
"""The report builder on a fixture of three recorded games: the table's figures, and the
plots when matplotlib is there (skipped, saying so, when it is not)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
FIXTURE = os.path.join(REPO, "tests", "fixtures", "autoplay", "three_games.jsonl")
sys.path.insert(0, HERE)

import report  # noqa: E402


class ReportOfThreeGames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix="balance-report-")
        run = subprocess.run([sys.executable, os.path.join(HERE, "report.py"), FIXTURE, "--out", cls.out,
                              "--command", "simulate.py --games 3"], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, universal_newlines=True)
        cls.output = run.stdout
        cls.status = run.returncode
        with open(os.path.join(cls.out, "report.md")) as text:
            cls.table = text.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def test_the_builder_succeeds_and_names_its_command(self):
        self.assertEqual(self.status, 0, self.output)
        self.assertIn("    simulate.py --games 3", self.table)

    def test_outcomes_and_win_rate(self):
        self.assertIn("3 games; 2 won (66.7 %).", self.table)
        self.assertIn("| died | 1 |", self.table)
        self.assertIn("| victory | 2 |", self.table)

    def test_milestone_days(self):
        rows = {
            "Hearthglow": "| Hearthglow | 3 | 1 | 1 | 1 | 1 |",
            "first job": "| first job | 3 | 1 | 1 | 2 | 2 |",
            "first city": "| first city | 2 | 14 | 14 | 20 | 20 |",
            "victory": "| victory | 2 | 31 | 31 | 40 | 40 |",
        }
        for name, row in rows.items():
            self.assertIn(row, self.table, name)

    def test_deaths_by_cause_count_first_deaths_of_won_games_too(self):
        self.assertIn("| Chupacabra at night | 1 |", self.table)
        self.assertIn("| Spider at night | 1 |", self.table)

    def test_survival_counts_a_game_lost_on_day_six_from_that_day(self):
        self.assertIn("| 5 | 3 | 3 |", self.table)
        self.assertIn("| 10 | 2 | 1 |", self.table)
        self.assertIn("| 40 | 2 | 1 |", self.table)

    def test_buildings_and_steps_from_the_games_that_recorded_them(self):
        self.assertIn("| Farm | 2 | 2 | 2 | 3 | 3 |", self.table)
        self.assertIn("| Shipyard | 2 | 12 | 12 | 18 | 18 |", self.table)
        self.assertIn("| first trade (ancient text) | 2 | 16 | 16 | 24 | 24 |", self.table)
        # Seed 3's city came on day 20, a day after its explorer was due.
        self.assertIn("two days after sailing) | 1 of 2 |", self.table)
        self.assertIn("| strangers fed, by the day of their visit | day 8: 2, day 21: 1 |", self.table)
        self.assertIn("(median, 90 %, most) | 0, 8, 8 |", self.table)

    def test_plots_are_written_or_their_absence_is_said(self):
        try:
            import matplotlib  # noqa: F401
        except ImportError:
            self.assertIn("plots skipped: matplotlib is not installed", self.output)
            return
        for name in ("survival.png", "milestones.png", "deaths.png"):
            path = os.path.join(self.out, name)
            self.assertTrue(os.path.getsize(path) > 1000, name)
            with open(path, "rb") as picture:
                self.assertEqual(picture.read(8), b"\x89PNG\r\n\x1a\n")

    def test_percentile_is_nearest_rank(self):
        self.assertEqual(report.percentile([1, 2, 3, 4], 0.5), 2)
        self.assertEqual(report.percentile([1, 2, 3, 4], 0.9), 4)
        self.assertIsNone(report.percentile([], 0.5))

    def test_an_empty_or_broken_file_is_refused(self):
        folder = tempfile.mkdtemp()
        try:
            empty = os.path.join(folder, "empty.jsonl")
            open(empty, "w").close()
            broken = os.path.join(folder, "broken.jsonl")
            with open(broken, "w") as f:
                f.write("{not json\n")
            for path in (empty, broken):
                with self.assertRaises(SystemExit):
                    report.read_games(path)
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
