"""The console scripts' harness (tests/e2e/*.sh): the real binary, headless,
driven through its console one JSON line at a time, and the checks a script
collects before it reports.

    PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
    from harness import Game, check, finish, workplace
    binary, work = workplace()
    game = Game(binary, work + "/a", seed=7)
    game.start("SaveSlot1")
    check(game.state()["clock"]["phase"] == "Dawn", "the village opens at dawn")
    check(game.close() == 0, "the console ends cleanly")
    finish("village life")

A game that ends or answers something other than one JSON line fails the
script at once, naming the command it was sent. A script that brings a
stored village writes its save document with `stored_village` and
`stored_worker` and enters it with `Game.enter`.
"""
import atexit
import json
import os
import shutil
import subprocess
import sys
import tempfile

failures = []


def workplace():
    """The binary the script was given (its first argument) and a fresh
    folder for the script's data, removed when the script ends."""
    work = tempfile.mkdtemp(prefix="hearthglow-e2e-")
    atexit.register(shutil.rmtree, work, True)
    return sys.argv[1], work


def check(condition, what):
    """Records `what` as failed unless `condition` holds; answers the condition."""
    if not condition:
        failures.append(what)
    return bool(condition)


def finish(name):
    """Prints every failure and the summary line, and ends the script with its verdict."""
    for failure in failures:
        print("FAILED:", failure)
    print(name + ":", "ok" if not failures else str(len(failures)) + " failed")
    sys.exit(1 if failures else 0)


def stored_worker(name, job, items=None, trait=0, hunger=0, look=0):
    """A worker as the save document holds it. Job, trait and hunger are the
    enumerations' numbers; `items` maps an item slot's number to an item's
    ({0: 5} is a steel sword in the right hand); `look` is the hat, body and
    shoulder index alike."""
    has, slots = [False] * 4, [0] * 4
    for slot, item in (items or {}).items():
        has[slot], slots[slot] = True, item
    return {"mName": name, "mJob": job, "mHunger": hunger, "mEnergy": 0, "mTrait": trait, "xPos": 0.0, "yPos": 0.0,
            "hasSlotItems": has, "slotItems": slots, "mHatIndex": look, "mBodyIndex": look, "mShoulderIndex": look}


def stored_village(**changes):
    """The save document of a small village on day 3 (entering it is a dawn,
    so it plays day 4): the shelter stands, 50 wood and 50 food, the Tasks and
    Workers tabs open, gathering wood the only task, nobody living there.
    Each of `changes` replaces a whole field."""
    doc = {"gameDays": 3, "isHardCore": False, "lastPlayed": "2000/01/01 00:00:00",
           "isBuilt": [False] * 16 + [True, False], "resourceQuantity": [50, 50] + [0] * 10,
           "hasResourceBeenDiscovered": [True, True] + [False] * 10, "itemQuantity": [0] * 14,
           "hasItemBeenDiscovered": [False] * 14, "taskButtonAvailable": [True] + [False] * 12,
           "isUIOptionUnlocked": [True, False, False, True, False], "dayExplorerReturnsList": [],
           "workerSaveData": [], "dungeonWarriorData": [], "dungeonAlchemistData": [],
           "capturedAreas": [True, False, False, False], "discoveredCities": [], "titanSwordUpgradeLevel": 0,
           "titanArmorUpgradeLevel": 0, "workersDied": 0, "numberOfTheives": 0, "strangersHelped": 0,
           "numberOfInsaneWorkers": 0, "wolvesKilled": 0, "chupacabraKilled": 0, "tribalsKilled": 0,
           "spidersKilled": 0, "dungonesCleared": 0}
    doc.update(changes)
    return doc


class Game:
    """One run of the binary with its console. With strict, an answer that is
    not "ok" is recorded as a failure (led by `label`, where a script plays
    several cases); every answer line is kept in order in `transcript`, to
    compare two runs byte for byte."""

    def __init__(self, binary, data_dir, seed=None, strict=False):
        command = [binary, "--headless", "--console"]
        if seed is not None:
            command += ["--seed", str(seed)]
        command += ["--data-dir", data_dir]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.strict = strict
        self.label = ""
        self.transcript = []

    def send(self, **command):
        try:
            self.process.stdin.write(json.dumps(command) + "\n")
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        except BrokenPipeError:
            line = ""
        if not line:
            failures.append("the game ended before answering %s (exit %s)" % (command, self.process.wait(timeout=30)))
            finish("the console")
        self.transcript.append(line)
        answer = json.loads(line)
        if self.strict and not answer.get("ok"):
            failures.append("%scommand failed: %s -> %s" % (self.label + ": " if self.label else "", command, answer))
        return answer

    __call__ = send

    def state(self):
        return self.send(cmd="state")

    def start(self, slot="SaveSlot1", hardcore=False, first_day_hints=True):
        """From the main menu a new game in `slot`, up to the village's first
        dawn; without first_day_hints the first day's hints are switched off."""
        check(self.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
        self.send(cmd="frames", n=2)  # the menu reads the slots on its first frame
        if not first_day_hints:
            self.send(cmd="set_pref", key="FirstDayHints", int=0)
        check(self.send(cmd="new_game", slot=slot, hardcore=hardcore)["ok"], "a new game starts in " + slot)
        check(self.send(cmd="until", phase="Dawn", max_seconds=5)["met"], "the village opens at dawn")

    def enter(self, doc, slot="SaveSlot1"):
        """From the main menu, into the village of save document `doc`: it is
        stored in `slot`, the menu is loaded again to read it, and the slot is
        continued. Answers the continue command's answer."""
        self.send(cmd="set_pref", key=slot, string=json.dumps(doc))
        self.send(cmd="load_scene", name="MainMenu")
        self.send(cmd="frames", n=3)
        answer = self.send(cmd="continue", slot=slot)
        self.send(cmd="frames", n=3)
        return answer

    def shoot(self, name, folder, width=None, height=None):
        """With a folder, photographs the frame into it as <name>.png (the game
        writes inside its data folder; the picture is moved out after)."""
        if not folder:
            return
        size = {"width": width, "height": height} if width else {}
        written = self.send(cmd="screenshot", path=name + ".png", **size)["path"]
        shutil.move(written, os.path.join(folder, name + ".png"))

    def close(self):
        """Ends the console; answers the binary's exit status."""
        self.process.stdin.close()
        self.process.wait(timeout=30)
        return self.process.returncode
