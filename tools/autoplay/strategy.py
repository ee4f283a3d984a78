"""The bot's plan in numbers: what to build and craft next, which jobs the village needs,
what each villager should carry, what the player character does, when the long goal's
tasks are taken. Every rule reads one snapshot (rules.View) and answers a choice.
"""

from rules import BUILDING_X, HUNGER, JOB_ITEM, JOB_NEEDS

FIRE_X = 0.0
RETREAT_HEALTH = 100         # below this the player character walks away from a fight
FIGHTERS_BESIDE = 3          # armed villagers by the player before it fights more than wolves
RETRIES_PER_DAY = 2          # a day lost more often than this ends the game

FOOD_PER_EATER = 1.0

# The buildings in the order the village wants them (each when it can be built and paid).
BUILD_ORDER = ["Hearthglow", "Farm", "Workshop", "HutByTheWoods", "IronMine", "Pasture", "Forge",
               "CoalMine", "Tannery", "WoodenBridge", "Steelworks", "Shipyard", "HutByTheRiver",
               "AlchemistsCauldron", "SolarForge", "RestoreTemple", "HutByTheTemple"]


def eaters(view):
    return [w for _, w in view.living() if w["job"] not in ("Wanderer", "Exploerer")]


def guards_wanted(view):
    day = view.day
    if day <= 1:
        wanted = 0
    elif day <= 4:
        wanted = 1
    elif day <= 9:
        wanted = 3
    elif day <= 20:
        wanted = 4
    else:
        wanted = 6
    if view.area("Temple"):
        wanted += 2          # two spiders a spider night once the temple is held
    return wanted


def farmers_wanted(view):
    per_farmer = 3.0
    farmers = view.living("Farmer")
    if farmers and all(w["items"].get("CarryItem") == "Cart" for _, w in farmers):
        per_farmer = 6.0
    need = len(eaters(view)) * FOOD_PER_EATER + 1.0
    if view.built("Pasture"):
        need += 2.0          # the herdsman turns food into skins
    wanted = int(need / per_farmer + 0.999)
    if view.resources["Food"] < len(eaters(view)) * 2:
        wanted += 1
    return max(1, wanted)


def job_targets(view):
    """(job, how many) in order of need; the first short one is filled first."""
    targets = [("Farmer", 1), ("WoodGatherer", 1)]
    targets.append(("Guard", min(guards_wanted(view), 1)))
    targets.append(("Farmer", farmers_wanted(view)))
    targets.append(("Guard", guards_wanted(view)))
    targets.append(("IronMiner", 2))
    targets.append(("WoodGatherer", 2))
    targets.append(("Herdsman", 1))
    targets.append(("Tanner", 1 if view.resources["Leather"] < 6 and not needs_bow(view) else 0))
    targets.append(("CoalMiner", 1))
    targets.append(("IronMiner", 4))
    targets.append(("SteelWorker", 1))
    targets.append(("Scout", scouts_wanted(view) - (scouts(view) - view.count("Scout"))))
    targets.append(("Exploerer", 1 if not view.state["cities"] and not view.slot["dayExplorerReturnsList"] else 0))
    targets.append(("CoalMiner", 2))
    targets.append(("IronMiner", 5))
    targets.append(("StudyingTexts", 1 if view.count("Alchemist") == 0 else 0))
    targets.append(("SteelWorker", steelworkers_wanted(view)))
    targets.append(("CoalMiner", 3))
    targets.append(("WoodGatherer", 3 if view.resources["Wood"] < 150 else 2))
    targets.append(("IronMiner", 99))
    return targets


def next_job(view, worker):
    """The job a wanderer takes, or None while the village needs nobody more."""
    food_short = view.resources["Food"] + 3 < len(eaters(view)) + HUNGER.index(worker["hunger"]) + 1
    for job, wanted in job_targets(view):
        have = view.count(job) + (view.count("Warrior") if job == "Guard" else 0)
        if have >= wanted:
            continue
        if not view.built(JOB_NEEDS[job]):
            continue
        if job in JOB_ITEM and view.items.get(JOB_ITEM[job], 0) <= 0:
            continue
        if job == "StudyingTexts":
            if worker["trait"] != "Wise" or view.resources["AncientText"] <= 0:
                continue
        if food_short and job != "Farmer":
            continue
        if job in RISKY_JOBS and keep_safe(view, worker):
            continue
        return job
    return None


# Jobs that die often: a guard or warrior at night, a scout on its hunt, an explorer at sea.
RISKY_JOBS = ("Guard", "Warrior", "Scout", "Exploerer")


def keep_safe(view, worker):
    """A Wise villager is kept out of the risky jobs until the village has its alchemist:
    only a Wise one can study the ancient text, and a full village gets no newcomers."""
    return worker["trait"] == "Wise" and view.count("Alchemist") == 0 and view.count("StudyingTexts") == 0


def promotions(view):
    """(worker index, worker, new job): guards that become warriors once armour is made."""
    out = []
    if view.built("Forge") and view.items.get("IronArmor", 0) > 0 and view.count("Warrior") < warriors_wanted(view):
        for index, worker in view.living("Guard"):
            out.append((index, worker, "Warrior"))
            break
    if view.resources["AncientText"] > 0 and view.built("AlchemistsCauldron") and view.count("Alchemist") == 0 \
            and view.count("StudyingTexts") == 0:
        # A warrior only when no other Wise villager is there: armour makes another.
        common = ("IronMiner", "Farmer", "WoodGatherer", "CoalMiner", "Guard", "Wanderer")
        for index, worker in sorted(view.living(), key=lambda pair: (pair[1]["job"] == "Warrior",
                                                                     pair[1]["job"] not in common)):
            if worker["trait"] == "Wise" and worker["job"] not in ("Scout", "Exploerer", "Alchemist",
                                                                  "StudyingTexts", "Thief", "Insane"):
                out.append((index, worker, "StudyingTexts"))
                break
    return out


def steelworkers_wanted(view):
    """Steel is the long goal's last want (axe 1, cauldron 5, solar forge 10, temple 12).
    One steel worker makes about one a day, so the cauldron waited ten days behind a lone
    one while iron and coal piled up: three work from the first steel want on, while the
    mines keep up, and four once the cauldron stands."""
    if view.built("AlchemistsCauldron") and not view.built("RestoreTemple"):
        return 4
    if view.built("AlchemistsCauldron"):
        return 2
    return 3 if view.resources["Iron"] >= 30 and view.resources["Coal"] >= 15 else 1


def surplus_jobs(view):
    """Day jobs whose stock has piled up, with how many workers they keep."""
    out = []
    if view.resources["Wood"] > 150:
        out.append(("WoodGatherer", 2))
    if view.resources["Food"] > 80:
        out.append(("Farmer", 2))
    if view.resources["Iron"] > 60:
        out.append(("IronMiner", 3))
    if view.resources["Coal"] > 50:
        out.append(("CoalMiner", 1))
    return out


def short_jobs(view):
    """Jobs the village lacks and no wanderer is there to take."""
    out = []
    if view.count("Guard") + view.count("Warrior") < guards_wanted(view) and view.items.get("WoodenSpear", 0) > 0:
        out.append("Guard")
    if view.built("Pasture") and view.count("Herdsman") < 1:
        out.append("Herdsman")
    if scouts_wanted(view) > scouts(view) and view.items.get("HuntingBow", 0) > 0:
        out.append("Scout")
    if view.built("Steelworks") and view.count("SteelWorker") < steelworkers_wanted(view):
        out.append("SteelWorker")
    if view.built("Tannery") and view.count("Tanner") < 1 and view.resources["Leather"] < 6 and not needs_bow(view):
        out.append("Tanner")
    if view.built("Shipyard") and view.items.get("WoodenShip", 0) > 0 and view.count("Exploerer") == 0 \
            and not view.state["cities"] and not view.slot["dayExplorerReturnsList"]:
        out.append("Exploerer")
    if view.resources["Iron"] < 20 and view.count("IronMiner") < 3 and view.built("IronMine"):
        out.append("IronMiner")
    return out


def reassignments(view):
    """(worker index, worker, new job): a fed day worker of a job in surplus takes a job
    the village lacks when there is no wanderer to take it. A tanner whose leather has
    piled up (it would turn every skin to leather, and bows need skins) becomes a guard."""
    if view.resources["Leather"] > 12 and view.items.get("WoodenSpear", 0) > 0:
        for index, worker in view.living("Tanner"):
            if not keep_safe(view, worker):
                return [(index, worker, "Guard")]
    if needs_bow(view) and view.resources["Skin"] < 2:
        for index, worker in view.living("Tanner"):
            return [(index, worker, "Herdsman")]
    if view.living("Wanderer"):
        return []
    shorts = short_jobs(view)
    if not shorts:
        return []
    for job, keep in surplus_jobs(view):
        if view.count(job) <= keep or job in shorts:
            continue
        for index, worker in view.living(job):
            if shorts[0] in RISKY_JOBS and keep_safe(view, worker):
                continue
            if HUNGER.index(worker["hunger"]) == 0 or worker["trait"] == "Honest":
                return [(index, worker, shorts[0])]
    return []


def warriors_wanted(view):
    return 3 if view.built("Shipyard") else 2


# What each job should carry, best first; the first one in store is put on.
EQUIPMENT = {
    "WoodGatherer": [("CarryItem", ["Cart"]), ("RightHand", ["IronAxe"])],
    "Farmer": [("CarryItem", ["Cart"]), ("RightHand", ["Sickle"])],
    "IronMiner": [("CarryItem", ["Cart"]), ("RightHand", ["Pickaxe"])],
    "CoalMiner": [("CarryItem", ["Cart"]), ("RightHand", ["Pickaxe"])],
    "Herdsman": [("CarryItem", ["LeatherBag"])],
    "Tanner": [("CarryItem", ["LeatherBag"])],
    "SteelWorker": [("CarryItem", ["LeatherBag"])],
    "Alchemist": [("CarryItem", ["LeatherBag"])],
    "Scout": [("Armor", ["SteelArmor", "IronArmor"])],
    "Guard": [("RightHand", ["SteelSword", "WoodenSpear"])],
    "Warrior": [("RightHand", ["SteelSword", "WoodenSpear"]), ("Armor", ["SteelArmor", "IronArmor"])],
}
RANK = {"SteelSword": 3, "WoodenSpear": 1, "SteelArmor": 2, "IronArmor": 1}


def equipment(view, worker):
    """(slot, item) upgrades for this worker that the store holds."""
    out = []
    for slot, choices in EQUIPMENT.get(worker["job"], []):
        held = worker["items"].get(slot)
        for item in choices:
            if item == held:
                break
            if view.items.get(item, 0) > 0 and RANK.get(item, 1) > RANK.get(held, 0):
                out.append((slot, item))
                break
    return out


def want_count(view, item, wanted):
    return [("craft", item)] if view.owned(item) < wanted else []


def wants(view):
    """Buildings and items in order of need: each takes the stock before those after it."""
    out = []
    gatherers = view.count("WoodGatherer") + view.count("Farmer") + view.count("IronMiner") + view.count("CoalMiner")
    guards = view.count("Guard") + view.count("Warrior")
    out.append(("build", "Hearthglow"))
    out.append(("build", "Farm"))
    out.append(("build", "Workshop"))
    out += want_count(view, "Cart", min(view.count("WoodGatherer"), 2))
    # Spears for the guards wanted, before anything bigger.
    spears = guards_wanted(view) - guards
    if spears > 0 and view.items.get("WoodenSpear", 0) < spears:
        out.append(("craft", "WoodenSpear"))
    out += want_count(view, "Cart", min(gatherers, 4))
    out.append(("build", "HutByTheWoods"))
    out.append(("build", "IronMine"))
    out += want_count(view, "Cart", gatherers)
    out.append(("build", "Pasture"))
    out.append(("build", "Forge"))
    out += want_count(view, "Pickaxe", view.count("IronMiner") + view.count("CoalMiner"))
    out.append(("build", "CoalMine"))
    # A bow kept in store for the scout who will look for the ruins (skins are scarce
    # once the tanner works).
    out += want_count(view, "HuntingBow", 1)
    out.append(("build", "Tannery"))
    out.append(("build", "WoodenBridge"))
    out.append(("build", "Steelworks"))
    out += want_count(view, "IronAxe", 1)
    out.append(("build", "Shipyard"))
    if not view.state["cities"] and not view.slot["dayExplorerReturnsList"] and view.count("Exploerer") == 0:
        out += want_count(view, "WoodenShip", 1)
    if view.count("Alchemist") > 0 or view.count("StudyingTexts") > 0 or gems_short(view):
        out += want_count(view, "IronArmor", warriors_wanted(view) + (1 if scouts_wanted(view) else 0))
        if scouts_wanted(view) > scouts(view):
            out += want_count(view, "HuntingBow", 1)
    out += want_count(view, "Sickle", view.count("Farmer"))
    out.append(("build", "HutByTheRiver"))
    out.append(("build", "AlchemistsCauldron"))
    if not view.area("Temple"):
        out += want_count(view, "SteelSword", view.count("Warrior"))
    out.append(("build", "SolarForge"))
    out.append(("build", "RestoreTemple"))
    out += want_count(view, "IronAxe", view.count("WoodGatherer"))
    out.append(("build", "HutByTheTemple"))
    return out


def player_work(view):
    """What the player character does when idle by day: wood first, food when it runs short."""
    if not view.built("Hearthglow"):
        return "GatherWood"
    food = view.resources["Food"]
    if view.built("Farm") and food < len(eaters(view)) * 2:
        return "WorkInFarm"
    if view.built("IronMine") and view.resources["Wood"] > 60:
        return "WorkInIronMine"
    return "GatherWood"


# The player character's work inside a building: out of sight there, no monster can reach it.
HIDING_WORK = [("WorkInFarm", "Farm"), ("WorkInIronMine", "IronMine")]
HIDING_CLEARANCE = 6.0       # a hiding place this far from every threat is safe to walk to


def hiding_work(view, threats):
    """The work that takes the player character inside the building farthest from the
    threats (clear of them, and with none between), or None: a spider parked by the
    fire keeps biting a player who walks to the trees beside it and back."""
    x = view.player["x"]
    best, best_distance = None, HIDING_CLEARANCE
    for task, building in HIDING_WORK:
        if not view.built(building) or not view.offered(task):
            continue
        place = BUILDING_X[building]
        low, high = min(x, place), max(x, place)
        if any(low - 1.0 < e["x"] < high + 1.0 for e in threats):
            continue          # the way there runs past a threat
        distance = min(abs(e["x"] - place) for e in threats)
        if distance > best_distance:
            best, best_distance = task, distance
    return best


def long_goal_tasks(view):
    """The long goal's tasks, in the order they are wanted."""
    tasks = []
    if view.task("ClearPath")["available"]:
        tasks.append("ClearPath")
    if view.task("OpenTempleGate")["available"]:
        tasks.append("OpenTempleGate")
    if view.task("ExploreRuins")["available"] and ready_for_dungeon(view):
        tasks.append("ExploreRuins")
    titan = view.state.get("titan") or {}
    if view.task("ImproveTitanSword")["available"] and view.resources["SunStone"] >= 10 and view.built("RestoreTemple"):
        # The sword first: each sword level cuts the hits the dragon needs far more than
        # an armour level adds to the hits the titan can take (docs/final-battle.md).
        sword, armor = titan.get("swordLevel", 0), titan.get("armorLevel", 0)
        tasks.append("ImproveTitanSword" if sword < 3 or armor >= sword else "ImproveTitanArmor")
    if view.task("ReleaseTheTitan")["available"] and titan_ready(view):
        tasks.append("ReleaseTheTitan")
    return tasks


def scouts(view):
    """Scouts at home and away on their hunt."""
    return view.count("Scout") + sum(1 for h in view.state.get("hunters") or [] if h.get("job") == "Scout")


def scouts_wanted(view):
    if view.task("OpenTempleGate")["available"] or view.area("Temple"):
        return 0
    return 1 if party_ready(view) or gem_run_wanted(view) else 0


def gems_short(view):
    """The city that sells the ancient text waits for gems the village does not have."""
    if view.resources["AncientText"] > 0 or view.count("Alchemist") > 0 or view.count("StudyingTexts") > 0:
        return False
    return any(city["buy"] == "AncientText" and view.resources.get(city["sell"], 0) < city["sellQuantity"]
               for city in view.state["cities"])


def gem_run_wanted(view):
    """Iron-mine finds bring a gem or two every few days, and the city asks 10 to 14, so
    a village short of them sends its warriors to the ruins for the treasure's gems before
    it has an alchemist (the script is read on a later expedition)."""
    return gems_short(view) and view.count("Warrior") >= 2


def needs_bow(view):
    """A scout is due and there is no bow for it: skins must go to the bow."""
    return scouts_wanted(view) > scouts(view) and view.items.get("HuntingBow", 0) == 0


def party_ready(view):
    """The expedition can read the script: an alchemist and two warriors. Only then is a
    scout sent to bring news of the ruins (scouts die often, and news not acted on at
    the next dusk is lost)."""
    return view.count("Alchemist") > 0 and view.count("Warrior") >= 2


def ready_for_dungeon(view):
    """Warriors enough, and an alchemist to read the script once there is one to read."""
    warriors = view.count("Warrior")
    if warriors == 0:
        return False
    return (party_ready(view) or gem_run_wanted(view)) and not view.task("OpenTempleGate")["available"] \
        and not view.area("Temple")


def titan_ready(view):
    """Raise the titan once its sword has a level and no further upgrade is affordable. At
    level 0 a fight is won about one time in thirty (19 dragon hits before the titan's 4);
    with one sword level about one in six, with two one in three."""
    titan = view.state.get("titan") or {}
    if view.resources["SunStone"] >= 10:
        return False
    return titan.get("swordLevel", 0) >= 1 or view.count("Alchemist") == 0 or view.day >= 70


def wants_trade(view, city):
    if city["buy"] == "AncientText":
        return view.resources["AncientText"] == 0 and view.count("Alchemist") == 0
    if city["buy"] in ("MeteorShards", "SunStone"):
        return True
    return False


def summary(view):
    jobs = {}
    for _, w in view.living():
        jobs[w["job"]] = jobs.get(w["job"], 0) + 1
    stock = {r: q for r, q in view.resources.items() if q}
    items = {i: q for i, q in view.items.items() if q}
    return "health %d, %d villagers %s, stock %s, items %s, monsters %d" % (
        view.player["health"], len(view.workers), jobs, stock, items, len(view.monsters()))
