"""The bot's play away from the village: the dungeon's rooms and the final battle.

Both press the screens' own buttons (`press DungeonTasks/<task>`, `press Battle/<move>`,
`press QuickTime`), so what is not offered on screen is not done.
"""


class DungeonPlayer:
    """Room by room: the warriors fight (the leader joins when they are down or the fight
    drags on), the alchemist heals the hurt, piles are searched, sacks opened, the stone
    script examined; the party retreats with its loot when it is too weak to go on."""

    RETREAT_BELOW = 0.35      # share of the party's health below which it goes home

    def __init__(self, console, game, say):
        self.console = console
        self.game = game
        self.say = say
        self.fight_steps = 0
        self.room = None
        self.read_script = False

    def press(self, task):
        return self.console.send(cmd="press", path="DungeonTasks/" + task)

    def step(self, state):
        dungeon = state.get("dungeon")
        day = (state.get("slot") or {}).get("gameDays", self.game.days)
        if not dungeon:
            self.console.must(cmd="advance", seconds=0.5)
            return
        hud = dungeon["hud"]
        panel = hud["panel"]
        if panel == "dungeonOver":
            self.console.must(cmd="advance", seconds=1.0)
            self.say("day %d: the expedition ends, loot %s" % (day, dungeon["loot"]))
            self.game.reach("first_dungeon", day)
            self.console.send(cmd="press", path="ReturnToSettlement")
            self.console.must(cmd="until", scene="world", max_seconds=10)
            self.console.must(cmd="frames", n=3)
            self.room = None
            return
        if panel == "gameOver":
            self.say("day %d: the leader fell in the dungeon" % day)
            self.game.deaths += 1
            if not self.game.death_day:
                self.game.death_day = day
                self.game.death_cause = "dungeon"
            self.console.must(cmd="advance", seconds=2.0)
            answer = self.console.send(cmd="press", path="Retry")
            if not answer.get("ok"):
                self.console.send(cmd="press", path="Restart")
            self.console.must(cmd="advance", seconds=2.0)
            return
        if panel != "hud":
            self.console.must(cmd="advance", seconds=0.25)
            return
        choices = [name for name, button in hud["buttons"].items() if button["interactable"]]
        if dungeon["room"] != self.room:
            self.room = dungeon["room"]
            self.fight_steps = 0
        if not choices:
            self.console.must(cmd="advance", seconds=0.25)
            return
        party = dungeon["party"]
        alive = [m for m in party if m["alive"]]
        if "Attack" in choices:
            warriors = [m for m in alive if m["job"] == "Warrior"]
            self.fight_steps += 1
            if not warriors or self.fight_steps > 6:
                self.press("Attack")
            self.console.must(cmd="advance", seconds=0.5)
            return
        if "Heal" in choices and any(m["health"] < m["maxHealth"] * 0.6 for m in alive):
            self.press("Heal")
            self.console.must(cmd="advance", seconds=0.5)
            return
        health = sum(max(m["health"], 0) for m in party)
        most = sum(m["maxHealth"] for m in party) or 1
        warriors_left = sum(1 for m in alive if m["job"] == "Warrior")
        if "Retreat" in choices and (health < most * self.RETREAT_BELOW or warriors_left == 0) \
                and "Finish" not in choices:
            self.say("day %d: the party retreats from room %d" % (day, dungeon["room"]))
            self.press("Retreat")
            self.console.must(cmd="advance", seconds=0.5)
            return
        for pick in ("Examine", "SearchPile", "OpenTreasure", "Finish", "MoveToNextArea"):
            if pick in choices:
                if pick == "Examine":
                    self.say("day %d: the script is examined" % day)
                self.press(pick)
                break
        self.console.must(cmd="advance", seconds=0.3)


class BattlePlayer:
    """The titan against the dragon: the jump attack wins two exchanges in three against a
    dragon that picks at random; the quick-time button within its window; stabs until the
    dragon falls; after a defeat the fight is restarted, as the defeat screen offers."""

    MAX_RESTARTS = 200

    def __init__(self, console, game, say):
        self.console = console
        self.game = game
        self.say = say
        self.restarts = 0

    def step(self, state):
        battle = state.get("battle")
        if not battle:
            victory = state.get("victory") or {}
            self.console.must(cmd="advance", seconds=0.5)
            return bool(victory.get("shown"))
        screen = battle.get("screen")
        status = battle["status"]
        if screen == "victory":
            self.console.must(cmd="advance", seconds=1.0)
            self.console.send(cmd="press", path="ShowScores")
            self.console.must(cmd="advance", seconds=1.0)
            victory = self.console.must(cmd="state").get("victory") or {}
            self.say("victory after %d restarts; score %s" % (self.restarts, victory.get("score")))
            self.game.score = victory.get("score")
            self.game.battle_restarts = self.restarts
            return True
        if screen == "defeat" or status == "Defeat":
            self.restarts += 1
            if self.restarts > self.MAX_RESTARTS:
                self.say("the battle was lost %d times; the bot gives up" % self.restarts)
                self.game.outcome = "battle lost"
                self.game.battle_restarts = self.restarts
                return True
            self.console.must(cmd="advance", seconds=1.0)
            self.console.send(cmd="press", path="RestartFight")
            self.console.must(cmd="advance", seconds=1.0)
            return False
        if status == "Idle":
            self.console.send(cmd="press", path="Battle/HighAttack")
            self.console.must(cmd="advance", seconds=0.25)
        elif status == "QuickTimeEvent":
            answer = self.console.send(cmd="press", path="QuickTime")
            if not answer.get("ok"):
                self.console.must(cmd="advance", seconds=0.1)
        elif status == "ButtonMash":
            answer = self.console.send(cmd="press", path="Battle/Attack")
            self.console.must(cmd="advance", seconds=0.55 if answer.get("ok") else 0.2)
        else:
            self.console.must(cmd="advance", seconds=0.25)
        return False
