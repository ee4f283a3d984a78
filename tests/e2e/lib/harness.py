"""The console scripts' harness (tests/e2e/*.sh): the real binary, headless,
driven through its console one JSON line at a time, and the checks a script
collects before it reports.

    PYTHONPATH="$(dirname "$0")/lib" python3 - "$binary" "$work" <<'PY'
    import sys
    from harness import Game, check, finish
    game = Game(sys.argv[1], sys.argv[2] + "/a", seed=7)
    game.start("SaveSlot1")
    check(game.state()["clock"]["phase"] == "Dawn", "the village opens at dawn")
    check(game.close() == 0, "the console ends cleanly")
    finish("village life")

A game that ends or answers something other than one JSON line fails the
script at once, naming the command it was sent.
"""
import json
import subprocess
import sys

failures = []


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


class Game:
    """One run of the binary with its console. With strict, an answer that is
    not "ok" is recorded as a failure; every answer line is kept in order in
    `transcript`, to compare two runs byte for byte."""

    def __init__(self, binary, data_dir, seed=None, strict=False):
        command = [binary, "--headless", "--console"]
        if seed is not None:
            command += ["--seed", str(seed)]
        command += ["--data-dir", data_dir]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.strict = strict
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
            failures.append("command failed: %s -> %s" % (command, answer))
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

    def close(self):
        """Ends the console; answers the binary's exit status."""
        self.process.stdin.close()
        self.process.wait(timeout=30)
        return self.process.returncode
