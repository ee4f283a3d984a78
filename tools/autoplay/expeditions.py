"""The bot's play away from the village: the dungeon's rooms and the final battle."""


class DungeonPlayer:
    def __init__(self, console, game, say):
        self.console = console
        self.game = game
        self.say = say

    def step(self, state):
        self.console.must(cmd="advance", seconds=0.5)


class BattlePlayer:
    def __init__(self, console, game, say):
        self.console = console
        self.game = game
        self.say = say

    def step(self, state):
        self.console.must(cmd="advance", seconds=0.5)
        return False
