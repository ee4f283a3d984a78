"""The bot's play in the village: the player character's work, building, crafting, jobs,
equipment, the nights' fights, strangers, trade and the long goal's tasks.

Each step reads one snapshot, gives at most a few orders, and lets time run on (finely
while a fight is near the player character, a second otherwise).
"""

from rules import (BUILDINGS, BUILDING_COST, HUNGER, ITEM_COST, ITEM_TIME, JOB_ITEM, NIGHT_JOBS, View)
import strategy


# The player character's timed tasks, which a new order would cut short.
LONG_TASKS = {"ClearPath", "OpenTempleGate", "RaiseTitan", "ImproveTitanSword", "ImproveTitanArmor", "Talking",
              "ConstructBuilding", "SkinBeast"}


class VillagePlayer:
    def __init__(self, console, game, say):
        self.console = console
        self.game = game
        self.say = say
        self.crafting = None        # (item, stock before, give up at game time)
        self.last_phase = None
        self.deaths_today = {}
        self.last_build_try = {}
        self.waiting_build = None

    # ---- the loop ---------------------------------------------------------------

    def step(self, state):
        view = View(state)
        if self.game_over(view):
            return self.retry(view)
        self.note_milestones(view)
        if view.phase != self.last_phase:
            self.last_phase = view.phase
            self.say("day %d %s: %s" % (view.day, view.phase, strategy.summary(view)))
        busy = self.fight(view) or view.player["state"] in LONG_TASKS
        if not busy:
            busy = self.special_tasks(view) or self.stranger(view)
        self.trade(view)
        self.hire(view)
        self.equip(view)
        self.craft(view)
        if not busy:
            busy = self.build(view)
        if not busy:
            self.work(view)
        fine = bool(view.near(8.0)) or view.player["state"] == "Attack"
        self.console.must(cmd="advance", seconds=0.25 if fine else 1.0)
        return True

    # ---- milestones and the end of a game ----------------------------------------

    def note_milestones(self, view):
        if view.built("Hearthglow"):
            self.game.reach("hearthglow", view.day)
        if any(w["job"] != "Wanderer" for w in view.workers):
            self.game.reach("first_job", view.day)
        if view.state["cities"]:
            self.game.reach("first_city", view.day)
        if view.slot.get("dungonesCleared", 0) > 0:
            self.game.reach("first_dungeon", view.day)
        temple = view.state.get("temple") or {}
        if temple.get("gateOpen") or view.area("Temple"):
            self.game.reach("gate", view.day)
        extra = self.game.extra
        if view.slot["dayExplorerReturnsList"] and "explorer_sailed" not in extra:
            extra["explorer_sailed"] = view.day
            extra["explorer_due"] = min(view.slot["dayExplorerReturnsList"])
        if view.resources["AncientText"] > 0 or view.count("StudyingTexts") or view.count("Alchemist"):
            extra.setdefault("first_trade", view.day)
        if view.count("Alchemist"):
            extra.setdefault("alchemist", view.day)
        built = extra.setdefault("built", {})
        for index, standing in enumerate(view.slot["isBuilt"]):
            if standing and BUILDINGS[index] not in built and BUILDINGS[index] != "Shelter":
                built[BUILDINGS[index]] = view.day
        extra["strangers_helped"] = view.slot.get("strangersHelped", 0)
        extra["villagers_died"] = view.slot.get("workersDied", 0)
        extra["thieves"] = view.slot.get("numberOfTheives", 0)

    def game_over(self, view):
        return not view.player["alive"]

    def retry(self, view):
        """The game-over panel: Retry goes back to the day's dawn, as a player may; a day
        lost three times is given up."""
        if not self.game.death_day:
            self.game.death_day = view.day
            self.game.death_cause = self.cause_of_death(view)
        key = view.day
        self.game.deaths += 1
        self.deaths_today[key] = self.deaths_today.get(key, 0) + 1
        self.say("day %d: the player character died (%s)" % (view.day, self.cause_of_death(view)))
        if self.deaths_today[key] > strategy.RETRIES_PER_DAY:
            self.game.outcome = "died"
            return False
        self.console.must(cmd="advance", seconds=4.0)
        answer = self.console.send(cmd="press", path="Retry")
        if not answer.get("ok"):
            self.game.outcome = "died"
            self.game.notes.append("no retry: " + str(answer.get("error")))
            return False
        self.console.must(cmd="until", scene="world", max_seconds=10)
        self.console.must(cmd="frames", n=5)
        self.crafting = None
        self.last_phase = None
        return True

    def cause_of_death(self, view):
        kinds = sorted({e["type"] for e in view.monsters()})
        if kinds:
            return "+".join(kinds) + " at night" if view.phase in ("Dusk", "Night") else "+".join(kinds)
        if view.state["insane"]:
            return "insane villager"
        if view.state["thieves"]:
            return "thief"
        return "unknown"

    # ---- the nights ---------------------------------------------------------------

    def fight(self, view):
        """The player character fights only what it can beat: a wolf or two while it is
        healthy, anything while three armed villagers stand by it. From the rest (packs,
        chupacabras that cannot be stunned, spiders) it keeps walking among the trees west
        of the fire, where a moving player is rarely bitten. Answers whether it is busy."""
        player = view.player
        monsters = view.monsters()
        if player["state"] in ("Attack", "TakeDamage"):
            return True
        if not (view.phase in ("Dusk", "Night") or monsters):
            return False
        near = view.near(4.0)
        close = view.near(12.0)
        fighters = [w for _, w in view.living() if w["job"] in ("Guard", "Warrior")
                    and abs(w["x"] - player["x"]) < 5.0]
        # Wolves reel under steady blows and are slower to kill the player than to outrun
        # it, so it always fights them; the rest only beside three fighters, and healthy.
        wolves = all(e["type"] == "Wolf" for e in near)
        winnable = wolves or (player["health"] >= strategy.RETREAT_HEALTH
                              and len(fighters) >= strategy.FIGHTERS_BESIDE)
        if near and winnable and view.offered("Attack"):
            self.console.send(cmd="task", task="Attack")
            return True
        if close and not winnable:
            if player["state"] in ("WorkInFarm", "WorkInIronMine"):
                return True
            hide = strategy.hiding_work(view, close)
            if hide:
                self.console.send(cmd="task", task=hide)
            elif player["state"] != "GatherWood":
                self.console.send(cmd="task", task="GatherWood")
            return True
        # Keep by the fire, where the guards keep their beat.
        if abs(player["x"] - strategy.FIRE_X) > 6.0 and player["state"] == "Idle" and not close:
            self.console.send(cmd="command", state="DepositResources")
            return True
        return player["state"] not in ("Idle",)

    # ---- the player character's day's work ------------------------------------------

    def work(self, view):
        if view.player["state"] != "Idle":
            return
        if view.phase in ("Dusk", "Night") and view.built("Hearthglow") and \
                (view.phase == "Night" or view.monsters()):
            return
        task = strategy.player_work(view)
        if task and view.offered(task):
            self.console.send(cmd="task", task=task)

    def special_tasks(self, view):
        """Tasks of the long goal, when the village is ready for them."""
        if view.player["state"] not in ("Idle", "GatherWood", "WorkInFarm", "WorkInIronMine"):
            return False
        for task in strategy.long_goal_tasks(view):
            if view.offered(task):
                self.say("day %d: task %s" % (view.day, task))
                answer = self.console.send(cmd="task", task=task)
                if not answer.get("ok"):
                    self.say("  refused: %s" % answer.get("error"))
                return True
        return False

    def stranger(self, view):
        if view.offered("TalkToStranger") and view.player["state"] in ("Idle", "GatherWood"):
            self.console.send(cmd="task", task="TalkToStranger")
            return True
        if view.offered("GiveFood") and view.resources["Food"] >= 5:
            self.say("day %d: feeding the stranger" % view.day)
            if self.console.send(cmd="task", task="GiveFood").get("ok"):
                self.game.extra.setdefault("strangers_fed_on", []).append(view.day)
        return False

    def trade(self, view):
        for index, city in enumerate(view.state["cities"]):
            if strategy.wants_trade(view, city) and view.resources.get(city["sell"], 0) >= city["sellQuantity"]:
                answer = self.console.send(cmd="trade", city=index)
                self.say("day %d: trade with %s for %d %s: %s" % (view.day, city["cityName"], city["buyQuantity"],
                                                                 city["buy"], "ok" if answer.get("ok") else answer))
                return

    # ---- building and crafting ------------------------------------------------------

    def build(self, view):
        """Builds the first affordable building of the plan (the player character walks there)."""
        if view.player["state"] == "ConstructBuilding":
            return True
        if view.phase in ("Dusk", "Night") and view.monsters():
            return False
        spare = dict(view.resources)
        for want in strategy.wants(view):
            kind, name = want
            cost = BUILDING_COST[name] if kind == "build" else ITEM_COST[name]
            if kind == "build" and not view.can_build(name):
                continue
            if kind == "craft" and not view.can_craft(name):
                continue
            if kind == "build" and view.affordable(cost, spare):
                answer = self.console.send(cmd="build", building=name)
                if answer.get("ok"):
                    self.say("day %d: build %s" % (view.day, name))
                    return True
                self.say("day %d: build %s refused: %s" % (view.day, name, answer.get("error")))
            for resource, quantity in cost.items():
                spare[resource] = max(0, spare.get(resource, 0) - quantity)
        return False

    def craft(self, view):
        """Crafts the first affordable item of the plan, one at a time."""
        if self.crafting:
            item, before, until = self.crafting
            if view.items.get(item, 0) > before or view.state["time"]["game"] > until:
                self.crafting = None
            else:
                return
        spare = dict(view.resources)
        for kind, name in strategy.wants(view):
            cost = BUILDING_COST[name] if kind == "build" else ITEM_COST[name]
            if kind == "craft" and view.can_craft(name) and view.affordable(cost, spare):
                answer = self.console.send(cmd="craft", item=name)
                if answer.get("ok"):
                    self.say("day %d: craft %s" % (view.day, name))
                    self.crafting = (name, view.items.get(name, 0), view.state["time"]["game"] + ITEM_TIME[name] + 20)
                else:
                    self.say("day %d: craft %s refused: %s" % (view.day, name, answer.get("error")))
                return
            if kind == "build" and not view.can_build(name):
                continue
            if kind == "craft" and not view.can_craft(name):
                continue
            for resource, quantity in cost.items():
                spare[resource] = max(0, spare.get(resource, 0) - quantity)

    # ---- jobs and equipment ------------------------------------------------------------

    def hire(self, view):
        """Gives wanderers the job the village needs most. A hungry newcomer who is not
        honest takes a day job only after dusk has begun, so that it sleeps and eats before
        its first hungry dusk (when a hungry villager may turn thief)."""
        for index, worker in view.living():
            if worker["job"] != "Wanderer":
                continue
            job = strategy.next_job(view, worker)
            if job is None:
                return
            if job not in NIGHT_JOBS and not self.safe_to_hire(view, worker):
                continue
            if job in JOB_ITEM and view.items.get(JOB_ITEM[job], 0) <= 0:
                continue
            answer = self.console.send(cmd="assign_job", worker=index, job=job)
            self.say("day %d %s: %s (%s, %s) becomes %s%s" % (
                view.day, view.phase, worker["name"], worker["trait"], worker["hunger"], job,
                "" if answer.get("ok") else ": " + str(answer.get("error"))))
            return
        for index, worker, job in strategy.promotions(view) + strategy.reassignments(view):
            if job in JOB_ITEM and view.items.get(JOB_ITEM[job], 0) <= 0:
                continue
            answer = self.console.send(cmd="assign_job", worker=index, job=job)
            self.say("day %d: %s (%s) from %s to %s%s" % (view.day, worker["name"], worker["trait"], worker["job"], job,
                                                         "" if answer.get("ok") else ": " + str(answer.get("error"))))
            return

    def safe_to_hire(self, view, worker):
        if worker["trait"] == "Honest" or HUNGER.index(worker["hunger"]) == 0:
            return True
        return view.phase in ("Dusk", "Night") and view.cycle < 105.0

    def equip(self, view):
        # Warriors first: armour and swords go to the expedition's fighters before others.
        ordered = sorted(view.living(), key=lambda pair: pair[1]["job"] != "Warrior")
        for index, worker in ordered:
            for slot, item in strategy.equipment(view, worker):
                if view.items.get(item, 0) > 0 and worker["items"].get(slot) != item:
                    answer = self.console.send(cmd="equip", worker=index, slot=slot, item=item)
                    if answer.get("ok"):
                        self.say("day %d: %s the %s takes %s" % (view.day, worker["name"], worker["job"], item))
                        return
