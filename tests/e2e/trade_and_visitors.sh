#!/usr/bin/env bash
# Trade and visitors through the real binary. A new game: the trade console
# refuses a city that does not exist; on day 2 the cart stranger walks in,
# greets, is talked to and fed five food, and the Cart is in the store. Then
# a harbour (the stock given with add_resource): a ship is made, an explorer
# sails and two days later brings the first city, 1 AncientText for 10 to 14
# gems; the Trade tab unlocks with a badge and lists it; the city's card
# trades once per press when the gems are there. The same seed and commands
# answer the same bytes.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
from harness import Game, check, finish, workplace

binary, work = workplace()

BUILDINGS = ["Hearthglow", "Farm", "Pasture", "Tannery", "IronMine", "Forge", "CoalMine", "Steelworks", "Shipyard",
             "Workshop", "AlchemistsCauldron", "SolarForge", "HutByTheTemple", "WoodenBridge", "HutByTheWoods",
             "HutByTheRiver", "Shelter", "RestoreTemple"]

def play(data_dir):
    game = Game(binary, data_dir, seed=3)
    check(game.send(cmd="trade", city=0)["ok"] is False, "trade outside the village fails")
    game.start("SaveSlot1", first_day_hints=False)  # the message line is this script's alone
    state = game.state()
    check(state["cities"] == [] and state["stranger"] == {"present": False, "waiting": False},
          "a new game knows no city and has no stranger")
    refused = game.send(cmd="trade", city=0)
    check(not refused["ok"] and "no city 0" in refused["error"], "a city that does not exist is refused, naming it")
    check(not game.send(cmd="trade")["ok"], "trade without a city index is refused")

    # ---- The cart stranger of day 2 ----------------------------------------
    game.send(cmd="add_resource", resource="Wood", quantity=3)
    game.send(cmd="build", building="Hearthglow")
    check(game.send(cmd="until", day=2, max_seconds=130)["met"], "day 2 comes")
    state = game.state()
    stranger = state["stranger"]
    check(stranger["present"] and stranger["item"] == "Cart" and stranger["day"] == 2,
          "on day 2 a stranger comes carrying a cart")
    waited = False
    for _ in range(60):
        game.send(cmd="advance", seconds=1)
        state = game.state()
        if state["stranger"]["waiting"]:
            waited = True
            break
    check(waited and state["tasks"]["TalkToStranger"]["interactable"], "the greeted stranger can be talked to")
    check(state["clock"]["phase"] in ("Dawn", "Day"), "the stranger greets before dusk")
    game.send(cmd="task", task="TalkToStranger")
    offered = game.send(cmd="until", message="CartNPCDialogue", max_seconds=30)
    check(offered["met"], "the talk brings the stranger's words")
    game.send(cmd="advance", seconds=2)
    food = game.state()["tasks"]["GiveFood"]
    check(food["available"] and not food["interactable"], "feeding is offered, not pressable without food")
    game.send(cmd="add_resource", resource="Food", quantity=5)
    check(game.state()["tasks"]["GiveFood"]["interactable"], "five food make feeding pressable")
    game.send(cmd="task", task="GiveFood")
    state = game.state()
    check(state["items"]["Cart"] == 1 and state["resources"]["Food"] == 0, "the fed stranger leaves its cart for 5 food")
    check(state["slot"]["strangersHelped"] == 1 and state["stranger"]["item"] is None, "the stranger is counted and has handed the cart over")
    check(game.state()["stranger"]["state"] == "Escape", "the fed stranger goes")

    # ---- A harbour, a ship, an explorer, a city -----------------------------
    for resource, quantity in [("Wood", 400), ("Iron", 60), ("Leather", 10)]:
        game.send(cmd="add_resource", resource=resource, quantity=quantity)
    for building in ["Workshop", "IronMine", "Forge", "WoodenBridge", "Shipyard"]:
        game.send(cmd="build", building=building)
        for _ in range(90):
            game.send(cmd="advance", seconds=1)
            if game.state()["slot"]["isBuilt"][BUILDINGS.index(building)]:
                break
    check(game.state()["slot"]["isBuilt"][BUILDINGS.index("Shipyard")], "the shipyard stands")
    game.send(cmd="craft", item="WoodenShip")
    game.send(cmd="advance", seconds=20)
    workers = game.state()["workers"]
    explorer = next(i for i, worker in enumerate(workers) if worker["job"] == "Wanderer")
    check(game.send(cmd="assign_job", worker=explorer, job="Exploerer")["ok"], "a wanderer becomes an explorer")
    def wait(condition, seconds):
        for _ in range(seconds):
            game.send(cmd="advance", seconds=1)
            state = game.state()
            if condition(state):
                return state
        return None
    sailed = wait(lambda state: state["slot"]["dayExplorerReturnsList"], 260)
    # Its word may wait behind the evening's warnings on the message line.
    told = sailed and wait(lambda state: "ExplorerLeftOnExpedition" in state["messages"]["shown"], 20)
    check(sailed is not None and told is not None, "the explorer sails")
    left_on = (sailed or game.state())["slot"]
    check(left_on["dayExplorerReturnsList"] == [left_on["gameDays"] + 2], "the explorer is due back two days later")
    found = wait(lambda state: state["cities"], 400)
    check(found is not None and "ExplorerDiscoveredTradeRoute" in found["messages"]["shown"], "the explorer's news comes")
    state = found or game.state()
    check(state["slot"]["gameDays"] == left_on["gameDays"] + 2, "on the second day after sailing")
    cities = state["cities"]
    check(len(cities) == 1 and cities[0]["buy"] == "AncientText" and cities[0]["buyQuantity"] == 1
          and cities[0]["sell"] == "Gems" and 10 <= cities[0]["sellQuantity"] <= 14,
          "the first city sells 1 AncientText for 10 to 14 gems")
    check(state["tabs"]["Trade"] == {"unlocked": True, "badge": True}, "the Trade tab unlocks with a badge")
    price = cities[0]["sellQuantity"]
    game.send(cmd="add_resource", resource="Gems", quantity=price - 1)
    check(game.send(cmd="press", path="Tabs/Trade")["ok"], "the Trade tab opens")
    short = game.send(cmd="press", path="Trade/0")
    check(not short["ok"] and "not interactable" in short["error"], "a city whose price the store lacks cannot be pressed")
    refused = game.send(cmd="trade", city=0)
    check(not refused["ok"] and "does not hold its price" in refused["error"], "trade without the price is refused as the panel refuses it")
    game.send(cmd="add_resource", resource="Gems", quantity=1)
    check(game.send(cmd="press", path="Trade/0")["ok"], "with the price in store the city can be pressed")
    game.send(cmd="advance", seconds=1)
    state = game.state()
    check(state["resources"]["AncientText"] == 1 and state["resources"]["Gems"] == 0, "the trade yields 1 AncientText for the price")
    code = game.close()
    check(code == 0, "the game ends cleanly")
    return game.transcript

first = play(work + "/a")
second = play(work + "/b")
check(first == second, "the same seed and commands answer the same bytes")
finish("trade and visitors")
PY
