#!/usr/bin/env python3
"""Proves that check_layers.py fails when it must, and only then.

    test_check_layers.py

Each case writes a tiny src/ tree (files holding include lines) and an
allow-list into a temporary folder, runs the checker on them and compares
its exit status and the fault lines it prints.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

CHECKER = Path(__file__).resolve().parent / "check_layers.py"

# (name, {file: [included paths]}, allow-list lines, expected status,
#  text every expected fault line contains, in order)
CASES = [
    ("downward and peer includes pass",
     {"game/World/A.cpp": ["game/Core/J.h", "engine/Scene/S.h"],
      "game/UI/Village/P.cpp": ["game/Audio/W.h", "game/Input/I.h", "game/Actions/X.h"],
      "game/Scenes/S.cpp": ["game/UI/Menu/M.h", "game/Dungeon/D.h"],
      "game/Core/J.h": ["nlohmann/json.hpp"]},
     [], 0, []),
    ("world reaching the language tables fails",
     {"game/World/A.cpp": ["game/Localization/L.h"]},
     [], 1, ["src/game/World/A.cpp:1: World includes game/Localization/L.h"]),
    ("world including a panel fails",
     {"game/World/A.cpp": ["game/UI/Village/P.h"]},
     [], 1, ["src/game/World/A.cpp:1: World includes game/UI/Village/P.h"]),
    ("actions including characters' higher neighbour fails, and core including world",
     {"game/Characters/C.cpp": ["game/Actions/X.h"], "game/Core/V.h": ["game/World/W.h"]},
     [], 1, ["src/game/Characters/C.cpp:1: Characters includes game/Actions/X.h",
             "src/game/Core/V.h:1: Core includes game/World/W.h"]),
    ("nothing but scenes reaches scenes",
     {"game/UI/Village/P.cpp": ["game/Scenes/S.h"]},
     [], 1, ["src/game/UI/Village/P.cpp:1: UI/Village includes game/Scenes/S.h"]),
    ("SDL under game fails, under engine passes",
     {"game/Effects/E.cpp": ["SDL.h"], "game/Input/I.cpp": ["SDL2/SDL_mixer.h"],
      "engine/Render/R.cpp": ["SDL.h"]},
     [], 1, ["src/game/Effects/E.cpp:1: SDL.h under game/",
             "src/game/Input/I.cpp:1: SDL2/SDL_mixer.h under game/"]),
    ("the engine and the game never include the app",
     {"engine/Core/L.cpp": ["game/World/W.h"], "game/World/W.cpp": ["app/Console/C.h"]},
     [], 1, ["src/engine/Core/L.cpp:1: the engine includes game/World/W.h",
             "src/game/World/W.cpp:1: the game includes app/Console/C.h"]),
    ("an unknown folder must be placed first",
     {"game/Weather/R.cpp": ["game/Core/J.h"]},
     [], 1, ["src/game/Weather/R.cpp: its folder game/Weather is not in the layer table"]),
    ("a listed fault is tolerated",
     {"game/World/A.cpp": ["game/UI/Village/P.h", "game/Core/J.h"]},
     ["# known", "src/game/World/A.cpp -> game/UI/Village/P.h"], 0, []),
    ("a listed fault that is gone must leave the list; others still fail",
     {"game/World/A.cpp": ["game/Core/J.h"], "game/Actions/X.cpp": ["game/Effects/E.h"]},
     ["src/game/World/A.cpp -> game/UI/Village/P.h"], 1,
     ["src/game/Actions/X.cpp:1: Actions includes game/Effects/E.h",
      "allowed.txt: 'src/game/World/A.cpp -> game/UI/Village/P.h' no longer occurs"]),
]


def run(files, allowed):
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        for name, includes in files.items():
            path = root / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            lines = [f'#include <{i}>' if i.endswith(".hpp") or i.startswith("SDL")
                     else f'#include "{i}"' for i in includes]
            path.write_text("\n".join(lines) + "\n", encoding="utf-8")
        allow = root / "allowed.txt"
        allow.write_text("\n".join(allowed) + "\n", encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECKER), "--src", str(root / "src"),
                               "--allow", str(allow)], capture_output=True, text=True)
        faults = [line for line in done.stdout.splitlines()
                  if not line.startswith("layers hold") and "layering fault(s)" not in line]
        return done.returncode, faults


def main():
    failed = 0
    for name, files, allowed, status, expected in CASES:
        code, faults = run(files, allowed)
        ok = code == status and len(faults) == len(expected) and all(
            want in got for want, got in zip(expected, faults))
        if not ok:
            failed += 1
            print(f"FAIL {name}: status {code} (want {status}), lines {faults}")
        else:
            print(f"ok   {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
