"""One headless game driven through the automation console, a JSON line at a time.

Only a player's commands are used by the bot (see bot.py); this class does not check that,
it only starts the game, sends a command and reads its one-line answer.
"""

import json
import os
import subprocess
import tempfile
import time


# What a player can do (the panels' and screens' operations) and what only reads the game
# or lets time pass. The bot's console refuses anything else, such as add_resource.
PLAYER_COMMANDS = {"task", "build", "craft", "assign_job", "equip", "unequip", "command", "trade", "dungeon",
                   "battle", "quicktime", "press", "new_game"}
READING_COMMANDS = {"state", "frames", "advance", "until", "log", "scene", "ui", "help", "screenshot"}


class ConsoleError(RuntimeError):
    """The game refused a command that had to succeed, or ended."""


class GameConsole:
    """A game process on a throwaway data folder (or the one given)."""

    def __init__(self, binary, seed, data_dir=None, extra_args=None, player_only=True):
        self.player_only = player_only
        self._owned_dir = None
        if data_dir is None:
            self._owned_dir = tempfile.TemporaryDirectory(prefix="autoplay-")
            data_dir = self._owned_dir.name
        self.data_dir = data_dir
        command = [binary, "--headless", "--console", "--seed", str(seed), "--data-dir", data_dir]
        command += list(extra_args or [])
        self.started = time.time()
        self.commands = 0
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, universal_newlines=True, bufsize=1)

    def send(self, **command):
        """Sends one command and answers the game's reply (ok or not)."""
        if self.player_only and command.get("cmd") not in PLAYER_COMMANDS | READING_COMMANDS:
            raise ConsoleError("%s is not something a player can do" % command.get("cmd"))
        self.commands += 1
        try:
            self.process.stdin.write(json.dumps(command) + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise ConsoleError("the game has ended (while sending %s)" % json.dumps(command))
        line = self.process.stdout.readline()
        if not line:
            raise ConsoleError("the game ended while answering " + json.dumps(command))
        return json.loads(line)

    def must(self, **command):
        """Sends a command that has to succeed."""
        answer = self.send(**command)
        if not answer.get("ok"):
            raise ConsoleError(json.dumps(command) + ": " + str(answer.get("error", "?")))
        return answer

    def peak_memory_kb(self):
        """The game process's peak resident memory so far (Linux), or None."""
        try:
            with open("/proc/%d/status" % self.process.pid) as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        except OSError:
            return None
        return None

    def close(self):
        try:
            if self.process.poll() is None:
                try:
                    self.process.stdin.close()
                except OSError:
                    pass
                try:
                    self.process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
        finally:
            if self._owned_dir is not None:
                self._owned_dir.cleanup()
