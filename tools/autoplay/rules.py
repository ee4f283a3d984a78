"""What the bot knows of the rules: the content tables and a few names, read from assets/.

Costs and requirements come from assets/data/*.json, so a balance change there is seen by
the bot without an edit here.
"""

import json
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(REPO, "assets", "data")


def _load(name, key):
    with open(os.path.join(DATA, name)) as table:
        return json.load(table)[key]


BUILDING_ROWS = _load("buildings.json", "buildings")
ITEM_ROWS = _load("items.json", "items")
JOB_ROWS = _load("jobs.json", "jobs")

BUILDINGS = [row["name"] for row in BUILDING_ROWS]
AREAS = ["Shelter", "Cave", "River", "Temple"]
HUNGER = ["WellFed", "LittleHungry", "HasNotEatenInDays", "Starving", "Dead"]
ENERGY = ["WellRested", "LittleTired", "Tired", "VeryTired", "Exhausted"]
NIGHT_JOBS = {row["name"] for row in JOB_ROWS if row["canWork"][0] and not row["canWork"][1]}


def _cost(row, prefix):
    cost = {}
    for i in range(1, row["numberOfResourcesRequired"] + 1):
        resource, quantity = row[prefix + "Resource%d" % i], row["quantity%d" % i]
        if quantity > 0:
            cost[resource] = cost.get(resource, 0) + quantity
    return cost


BUILDING_COST = {row["name"]: _cost(row, "building") for row in BUILDING_ROWS}
BUILDING_AREA = {row["name"]: row["buildingArea"] for row in BUILDING_ROWS}
BUILDING_NEEDS = {row["name"]: row["requiredBuilding"] if row["isAnotherBuildingARequirement"] else None
                  for row in BUILDING_ROWS}
ITEM_COST = {row["name"]: _cost(row, "crafting") for row in ITEM_ROWS}
ITEM_BUILDING = {row["name"]: row["requiredBuilding"] for row in ITEM_ROWS}
ITEM_SLOT = {row["name"]: row["slotTaken"] for row in ITEM_ROWS}

with open(os.path.join(REPO, "assets", "scenes", "world.json")) as _world:
    BUILDING_X = {row["name"]: row["x"] for row in json.load(_world)["buildings"]}
ITEM_TIME = {row["name"]: row["craftBaseDuration"] for row in ITEM_ROWS}
JOB_NEEDS = {row["name"]: row["requiredBuilding"] for row in JOB_ROWS}
JOB_FROM = {row["name"]: row["upgradeFrom"] for row in JOB_ROWS}
JOB_ITEM = {row["name"]: row["requiredItem"] for row in JOB_ROWS if row["requiresItem"] == "Item"}


class View:
    """Questions about one state snapshot of the village."""

    def __init__(self, state):
        self.state = state
        self.slot = state["slot"]
        self.day = self.slot["gameDays"]
        self.phase = state["clock"]["phase"]
        self.cycle = state["clock"]["cycleTime"]
        self.player = state["player"]
        self.resources = state["resources"]
        self.items = state["items"]
        self.workers = state["workers"]

    def built(self, building):
        return self.slot["isBuilt"][BUILDINGS.index(building)]

    def area(self, area):
        return self.slot["capturedAreas"][AREAS.index(area)]

    def can_build(self, building):
        """Unlocked in the build panel: not built, its area held, the building it needs standing."""
        needs = BUILDING_NEEDS[building]
        return (not self.built(building) and self.area(BUILDING_AREA[building])
                and (needs is None or self.built(needs)))

    def can_craft(self, item):
        return self.built(ITEM_BUILDING[item])

    def living(self, job=None):
        return [(i, w) for i, w in enumerate(self.workers)
                if w["health"] > 0 and (job is None or w["job"] == job)]

    def count(self, job):
        return len(self.living(job))

    def owned(self, item):
        """In store plus worn by a villager."""
        worn = sum(1 for w in self.workers for held in w["items"].values() if held == item)
        return self.items.get(item, 0) + worn

    def task(self, name):
        return self.state["tasks"][name]

    def offered(self, name):
        task = self.task(name)
        return task["available"] and task["interactable"]

    def monsters(self):
        return [e for e in self.state["enemies"] if e["alive"]]

    def near(self, distance):
        x = self.player["x"]
        return [e for e in self.monsters() if abs(e["x"] - x) < distance]

    def affordable(self, cost, spare=None):
        stock = spare if spare is not None else self.resources
        return all(stock.get(r, 0) >= q for r, q in cost.items())
