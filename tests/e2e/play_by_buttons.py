"""A game played through the named buttons alone: the keyboard's keys, or a
virtual game controller's buttons. Reading the game (state, ui, scene) and
letting time pass are the only other commands used. Run by keyboard_play.sh
and gamepad_play.sh: python3 play_by_buttons.py BINARY keyboard|gamepad.

Main menu: the options (sound off, 60 frames per second applied), Start, a
new game in slot 1, the story skipped. The village: gather wood, the
developer's stock from the pause menu, the Hearthglow and the Workshop built,
tabs switched, a wanderer given a job, a torch crafted at dusk, pause and
resume, the first night, quit to the menu. Back in the menu the slot is
deleted with Y (P on the keyboard). A second run in the same data folder
finds the settings as they were left."""

import json
import os
import subprocess
import sys
import tempfile

binary, device = sys.argv[1], sys.argv[2]
failures = []
passed = []
work = tempfile.mkdtemp()

KEYS = {"Submit": "Return", "Cancel": "Escape", "Options": "P", "LeftTab": "Q", "RightTab": "Tab",
        "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right"}
PAD = {"Submit": "a", "Cancel": "b", "Options": "y", "LeftTab": "leftshoulder", "RightTab": "rightshoulder",
       "Up": "dpup", "Down": "dpdown", "Left": "dpleft", "Right": "dpright"}
BACK = {"Up": "Down", "Down": "Up", "Left": "Right", "Right": "Left"}


def check(condition, what):
    (passed if condition else failures).append(what)
    return condition


class Game:
    def __init__(self):
        env = dict(os.environ, HEARTHGLOW_DEVELOPER="1")  # the pause menu's developer stock
        self.process = subprocess.Popen([binary, "--headless", "--console", "--seed", "7", "--data-dir", work],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, bufsize=1, env=env)

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            failures.append("%s answered %s" % (command, answer.get("error")))
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)

    # One of the player's buttons, then a little more than the half second
    # a screen change ignores buttons for.
    def press(self, button, settle=0.6):
        if device == "keyboard":
            self.send(cmd="key", key=KEYS[button], action="tap")
        else:
            self.send(cmd="gamepad", button=PAD[button], action="tap")
        self.send(cmd="advance", seconds=settle)

    def state(self):
        return self.send(cmd="state")

    def focus(self):
        return self.state()["input"]["focus"] or ""

    def shown(self, suffix):
        return any(c["path"].endswith(suffix) for c in self.send(cmd="ui")["controls"])

    # Moves the focus onto the control whose path ends so, by the arrows or
    # the d-pad alone: a walk over the screen's controls that steps back the
    # way it came.
    def focus_on(self, suffix, limit=40):
        seen = set()

        def walk(depth):
            here = self.focus()
            if here.endswith(suffix):
                return True
            if here in seen or depth > 10 or len(seen) > limit:
                return False
            seen.add(here)
            for direction in ("Down", "Right", "Up", "Left"):
                self.press(direction, settle=0.05)
                moved = self.focus()
                if moved != here and moved not in seen:
                    if walk(depth + 1):
                        return True
                    self.press(BACK[direction], settle=0.05)
                    if self.focus() != here:
                        return False
                elif moved != here:
                    self.press(BACK[direction], settle=0.05)
            return False

        return check(walk(0), "the focus reaches " + suffix + " (it stands on " + self.focus() + ")")

    def submit_on(self, suffix):
        if self.focus_on(suffix):
            self.press("Submit")


game = Game()
check(game.send(cmd="until", scene="MainMenu", max_seconds=5)["met"], "the game reaches the main menu")
game.send(cmd="advance", seconds=1)
if device == "gamepad":
    game.send(cmd="gamepad", connected=True)
    game.send(cmd="advance", seconds=1.5)  # the detector looks once a second
    pad = game.state()["input"]
    check(pad["gamepadConnected"] and pad["gamepadEnabled"], "the first pad found turns gamepad play on")
    check(game.send(cmd="prefs")["prefs"].get("Gamepad") == 1, "and stores the choice")

# ---- Settings --------------------------------------------------------------
check(game.focus().endswith("Buttons/Start"), "the menu opens with Start focused")
game.submit_on("Buttons/Options")
check(game.state()["input"]["screen"] == "Options", "Options takes the buttons")
game.submit_on("Panel/Sound")
settings = game.state()["settings"]
check(settings["sound"] is False and settings["music"] is True, "sound off, music on")
game.submit_on("Panel/Video")
game.submit_on("Frames/Sixty")
game.submit_on("Video/Panel/Apply")
check(game.state()["settings"]["frameRate"] == 60, "60 frames per second, applied")
game.press("Cancel")
game.press("Cancel")
check(game.state()["input"]["screen"] == "FirstScreen", "back on the first screen")

# ---- A new game --------------------------------------------------------------
game.submit_on("Buttons/Start")
check(game.focus().endswith("SaveSlot1/NewGame"), "the slot screen focuses the first slot's new game")
game.press("Submit")
check(game.focus().endswith("ModeChoice/Panel/Normal"), "the mode choice focuses Normal")
game.press("Submit")
check(game.send(cmd="until", scene="startCutscene", max_seconds=3)["met"], "a new game opens the story")
game.send(cmd="advance", seconds=2)
game.press("Submit")  # shows the skip control
check(game.focus().endswith("Skip"), "the skip control shows with the focus on it")
game.press("Submit")
check(game.send(cmd="until", scene="world", max_seconds=3)["met"], "the story is skipped")
game.send(cmd="advance", seconds=1)
state = game.state()
check(state["input"]["screen"] == "Hud" and state["input"]["focus"].endswith("Tasks/GatherWood"),
      "the village focuses the first task")
expected_camera = "MoveCamera" if device == "gamepad" else "DragCamera"
check(state["input"]["cameraController"] == expected_camera, "the camera follows the input mode")

# ---- The village -------------------------------------------------------------
game.press("Submit")
check(game.state()["player"]["state"] == "GatherWood", "Submit on the task gathers wood")
game.send(cmd="advance", seconds=12)
game.press("Options")
check(game.state()["time"]["scale"] == 0.0 and game.focus().endswith("PauseMenu/Window/Resume"), "paused, Resume focused")
game.submit_on("PauseMenu/Window/AddResources")
check(game.state()["resources"]["Wood"] >= 1000, "the developer's stock arrives")
game.press("Cancel")
check(game.state()["time"]["scale"] == 1.0, "Cancel resumes")

game.press("RightTab")
check(game.state()["openTab"] == "Build", "the next tab is the build panel")
game.submit_on("Build/Hearthglow")
check(game.send(cmd="until", message="HearthglowBuilt", max_seconds=20)["met"], "the Hearthglow is built")
game.send(cmd="advance", seconds=1)
game.submit_on("Build/Workshop")
check(game.send(cmd="until", message="CarpernterBuilt", max_seconds=30)["met"], "the Workshop is built")

check(game.send(cmd="until", message="FamilyArrived", max_seconds=120)["met"], "wanderers arrive")
game.send(cmd="advance", seconds=4)
tabs = game.state()["tabs"]
check(tabs["Workers"]["unlocked"], "the workers tab opens")
while game.state()["openTab"] != "Workers":
    game.press("RightTab")
    if len(failures) > 20:
        break
game.submit_on("JobTypes/Wanderer")
game.submit_on("WorkerList/0")
game.submit_on("Jobs/WoodGatherer")
jobs = [w["job"] for w in game.state()["workers"]]
check("WoodGatherer" in jobs, "a wanderer becomes a wood gatherer")
game.submit_on("JobTypes/WoodGatherer")
game.press("Cancel")
check(game.state()["input"]["focus"].find("JobTypes/") >= 0, "Cancel goes back to the job overview")

phase = game.state()["clock"]["phase"]
if phase in ("Dawn", "Day"):
    check(game.send(cmd="until", phase="Dusk", max_seconds=120)["met"], "dusk comes")
game.send(cmd="advance", seconds=3)
check(game.state()["tabs"]["Crafting"]["unlocked"], "dusk opens the crafting tab")
while game.state()["openTab"] != "Crafting":
    game.press("LeftTab")
    if len(failures) > 20:
        break
before = game.state()["items"]["Torch"]
game.submit_on("Crafting/Torch")
game.send(cmd="advance", seconds=6)
check(game.state()["items"]["Torch"] == before + 1, "a torch is crafted")

if game.state()["clock"]["phase"] != "Night":
    check(game.send(cmd="until", phase="Night", max_seconds=60)["met"], "the first night comes")
state = game.state()
check(state["clock"]["phase"] == "Night" and state["slot"]["gameDays"] == 1, "it is the first night")
status = [c["text"] for c in game.send(cmd="ui")["controls"] if c["path"].endswith("Status/DayAndHealth")]
expected = "Day %d  \u00b7  Health %d/%d" % (state["slot"]["gameDays"], state["player"]["health"], state["player"]["maxHealth"])
check(status == [expected], "the HUD shows the day and the player's health: %s" % status)
game.press("Options")
game.submit_on("PauseMenu/Window/Quit")
check(game.focus().endswith("QuitConfirm/Window/QuitNo"), "the quit question focuses No")
# The paused clock says how long ago dawn (the stored village) was.
played = int(game.state()["clock"]["cycleTime"])
lost = [c["text"] for c in game.send(cmd="ui")["controls"] if c["path"].endswith("QuitConfirm/Window/Lost")]
check(lost == ["Everything since dawn will be lost (%d:%02d of play)." % (played // 60, played % 60)],
      "the quit question says what is lost since dawn: %s at %d s" % (lost, played))
game.submit_on("QuitConfirm/Window/QuitYes")
check(game.send(cmd="until", scene="MainMenu", max_seconds=3)["met"], "back in the main menu")
game.send(cmd="advance", seconds=1)

# ---- Deleting the slot with Y ------------------------------------------------
game.submit_on("Buttons/Start")
game.send(cmd="advance", seconds=0.5)
check(game.focus().endswith("SaveSlot1/Continue"), "the saved slot is focused")
game.press("Options")
check(game.focus().endswith("DeleteConfirm/Panel/DeleteNo"), "Y asks first, focusing No")
game.submit_on("DeleteConfirm/Panel/DeleteYes")
check("SaveSlot1" not in game.send(cmd="prefs")["prefs"], "the slot is deleted")
check(game.shown("SaveSlot1/NewGame"), "and offers a new game again")
game.close()

# ---- The settings survive a restart ------------------------------------------
game = Game()
game.send(cmd="until", scene="MainMenu", max_seconds=5)
settings = game.state()["settings"]
check(settings["frameRate"] == 60 and settings["isSixtyOn"], "60 frames per second after a restart")
check(settings["sound"] is False and settings["music"] is True, "sound still off, music on")
if device == "gamepad":
    check(game.send(cmd="prefs")["prefs"].get("Gamepad") == 1, "gamepad play stays chosen")
game.close()

for failure in failures:
    print("FAIL:", failure)
print("%s play: %d passed, %d failed" % (device, len(passed), len(failures)))
sys.exit(1 if failures else 0)
