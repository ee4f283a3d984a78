#!/usr/bin/env python3
"""The plan's choices that whole games rarely show: where the player character hides from
a monster it cannot fight, which jobs a Wise villager is kept out of before the alchemist,
and when warriors go to the ruins for gems. Each case is one small snapshot."""

import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import strategy  # noqa: E402
from rules import AREAS, BUILDING_X, BUILDINGS, View  # noqa: E402

TASKS = ["WorkInFarm", "WorkInIronMine", "GatherWood", "OpenTempleGate", "ExploreRuins"]


def snapshot(player_x=0.0, built=(), enemies=(), workers=(), resources=None, cities=()):
    stock = {"Wood": 50, "Food": 50, "Iron": 0, "Coal": 0, "Gems": 0, "AncientText": 0, "Leather": 0, "Skin": 0}
    stock.update(resources or {})
    return {
        "slot": {"gameDays": 12, "isBuilt": [name in built for name in BUILDINGS],
                 "capturedAreas": [area == "Shelter" for area in AREAS], "dayExplorerReturnsList": []},
        "clock": {"phase": "Night", "cycleTime": 100.0},
        "player": {"x": player_x, "health": 200, "state": "Idle"},
        "resources": stock, "items": {}, "cities": list(cities),
        "workers": [dict({"name": "W%d" % i, "health": 100, "hunger": "WellFed", "items": {}}, **w)
                    for i, w in enumerate(workers)],
        "enemies": [{"type": kind, "x": x, "alive": True} for kind, x in enemies],
        "tasks": {name: {"available": name != "OpenTempleGate", "interactable": True} for name in TASKS},
    }


class HidingFromAMonster(unittest.TestCase):
    def test_the_building_clear_of_the_threats_with_none_on_the_way(self):
        farm, mine = BUILDING_X["Farm"], BUILDING_X["IronMine"]
        cases = [
            # (player x, buildings standing, threats, expected work)
            (-4.0, ["Farm"], [("Spider", -2.9)], "WorkInFarm"),             # the spider parked by the fire
            (-4.0, ["Farm", "IronMine"], [("Spider", -2.9)], "WorkInFarm"),  # the mine lies past the spider
            (farm - 4.0, ["Farm", "IronMine"], [("Spider", farm - 6.0)], "WorkInIronMine"),
            (farm + 8.0, ["Farm"], [("Chupacabra", farm + 3.0)], None),      # the spider stands on the way
            (-4.0, ["Farm"], [("Spider", farm + 2.0)], None),               # already at the farm's door
            (-4.0, [], [("Spider", -2.9)], None),                            # nothing to hide in
            (mine - 10.0, ["IronMine"], [("Spider", mine - 15.0)], "WorkInIronMine"),
        ]
        for player_x, built, threats, expected in cases:
            view = View(snapshot(player_x, built, threats))
            with self.subTest(player=player_x, built=built, threats=threats):
                self.assertEqual(strategy.hiding_work(view, view.monsters()), expected)

    def test_a_task_the_panel_does_not_offer_is_not_chosen(self):
        state = snapshot(-4.0, ["Farm"], [("Spider", -2.9)])
        state["tasks"]["WorkInFarm"]["interactable"] = False
        view = View(state)
        self.assertIsNone(strategy.hiding_work(view, view.monsters()))


class WiseVillagers(unittest.TestCase):
    def test_a_wise_newcomer_takes_no_risky_job_before_the_alchemist(self):
        built = ["Hearthglow", "Farm", "Workshop"]
        wise = {"job": "Wanderer", "trait": "Wise", "x": 0.0}
        guards_short = snapshot(built=built, workers=[{"job": "Farmer", "trait": "Honest", "x": 0.0},
                                                      {"job": "WoodGatherer", "trait": "Honest", "x": 0.0}, wise])
        guards_short["items"]["WoodenSpear"] = 3
        wise = guards_short["workers"][-1]
        self.assertEqual(strategy.next_job(View(guards_short), wise), "WoodGatherer")

        with_alchemist = copy.deepcopy(guards_short)
        with_alchemist["workers"].append({"name": "A", "job": "Alchemist", "trait": "Wise", "health": 100,
                                          "hunger": "WellFed", "items": {}, "x": 0.0})
        self.assertEqual(strategy.next_job(View(with_alchemist), wise), "Guard")

    def test_a_wise_warrior_studies_the_text_only_when_no_other_wise_one_lives(self):
        built = ["Hearthglow", "AlchemistsCauldron"]
        warrior = {"job": "Warrior", "trait": "Wise", "x": 0.0}
        farmer = {"job": "Farmer", "trait": "Wise", "x": 0.0}
        both = View(snapshot(built=built, workers=[warrior, farmer], resources={"AncientText": 1}))
        self.assertEqual([(w["job"], job) for _, w, job in strategy.promotions(both)], [("Farmer", "StudyingTexts")])
        alone = View(snapshot(built=built, workers=[warrior], resources={"AncientText": 1}))
        self.assertEqual([(w["job"], job) for _, w, job in strategy.promotions(alone)], [("Warrior", "StudyingTexts")])


class GemExpedition(unittest.TestCase):
    def test_warriors_go_for_gems_only_while_the_city_waits_for_them(self):
        city = {"cityName": "C", "buy": "AncientText", "buyQuantity": 1, "sell": "Gems", "sellQuantity": 12}
        warriors = [{"job": "Warrior", "trait": "Brave", "x": 0.0}] * 2
        cases = [
            # (gems, warriors, ancient text, cities, expedition wanted)
            (3, warriors, 0, [city], True),
            (12, warriors, 0, [city], False),         # the trade can be made now
            (3, warriors[:1], 0, [city], False),      # one warrior is not a party
            (3, warriors, 1, [city], False),          # the text is bought
            (3, warriors, 0, [], False),              # no city yet
        ]
        for gems, party, text, cities, wanted in cases:
            view = View(snapshot(workers=party, resources={"Gems": gems, "AncientText": text}, cities=cities))
            with self.subTest(gems=gems, warriors=len(party), text=text, cities=len(cities)):
                self.assertEqual(strategy.ready_for_dungeon(view), wanted)
                self.assertEqual(strategy.scouts_wanted(view), 1 if wanted else 0)


if __name__ == "__main__":
    unittest.main()
