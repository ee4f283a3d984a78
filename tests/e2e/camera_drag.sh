#!/usr/bin/env bash
# The village camera under a finger, through the real binary: a drag moves
# the view by the finger's travel; a quick flick glides on after the finger
# lets go and comes to rest; a drag past the end of the unlocked land pulls
# at most a little further and springs back to the end when let go. Only the
# camera's x changes, and a drag that begins on the interface moves nothing.
PYTHONPATH="$(dirname "$0")/lib" exec python3 - "$@" <<'PY'
from harness import Game, check, finish, workplace

binary, work = workplace()
game = Game(binary, work, seed=3, strict=True)
send = game.send

def camera():
    return send(cmd="state")["camera"]

def drag(x0, x1, y=250, steps=20):
    # One finger from x0 to x1 over `steps` frames, then let go.
    send(cmd="pointer", action="down", x=x0, y=y)
    send(cmd="frames", n=1)
    for i in range(1, steps + 1):
        send(cmd="pointer", action="move", x=x0 + (x1 - x0) * i / steps, y=y)
        send(cmd="frames", n=1)
    during = camera()
    send(cmd="pointer", action="up", x=x1, y=y)
    send(cmd="frames", n=1)
    return during

def settle():
    send(cmd="frames", n=240)
    return camera()

game.start("SaveSlot1")
send(cmd="frames", n=30)

start = camera()
check(start["controller"] is not None and start["controller"]["name"] == "DragCamera",
      "touch and mouse play moves the camera with the drag camera: %s" % start)
left, right = start["controller"]["leftMostX"], start["controller"]["rightMostX"]
check(left < start["x"] < right, "the camera starts inside its limits: %s" % start)

# A slow drag of 400 pixels to the left looks 8 units to the right.
during = drag(640, 240)
check(during["controller"]["state"] == "Dragging", "the camera follows the finger while it is down")
check(abs(during["x"] - (start["x"] + 8.0)) < 0.5, "the view moved with the finger: %s" % during)
check(abs(during["y"] - start["y"]) < 1e-6, "only the camera's x changes")
rest = settle()
check(rest["controller"]["state"] == "Stable", "the camera comes to rest: %s" % rest)
check(left <= rest["x"] <= right, "at rest the camera is inside its limits: %s" % rest)

# A quick flick glides on after the finger lets go.
before = camera()["x"]
drag(900, 700, steps=4)
released = camera()["x"]
glided = settle()
check(glided["x"] > released + 0.05, "a flick glides on a little after the release: %.2f -> %.2f" % (released, glided["x"]))
check(glided["x"] > before, "the flick moved the view the way of the finger")

# Drag far past the right end: the pull stops near the end and springs back.
for _ in range(4):
    during = drag(1100, 100, steps=25)
check(during["x"] <= right + 2.0 + 0.05, "a pull past the end goes at most 2 units beyond it: %s" % during)
check(during["x"] > right, "the pull does go past the end: %s" % during)
back = settle()
check(abs(back["x"] - right) < 0.05 and back["controller"]["state"] == "Stable",
      "let go past the end, the camera springs back to it: %s" % back)

# And past the left end.
for _ in range(8):
    during = drag(100, 1100, steps=25)
check(left - 2.0 - 0.05 <= during["x"] < left, "a pull past the left end: %s" % during)
back = settle()
check(abs(back["x"] - left) < 0.05, "springs back to the left end: %s" % back)

# A drag that begins on the interface (the bottom panel) leaves the camera.
before = camera()["x"]
drag(640, 240, y=700)
check(abs(settle()["x"] - before) < 1e-4, "a drag on the interface does not move the camera")

check(game.close() == 0, "the game ends cleanly")
finish("camera drag")
PY
