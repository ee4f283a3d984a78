#!/usr/bin/env python3
"""Keeps the game's layers pointing one way.

    check_layers.py [--src DIR] [--allow FILE]

Reads every #include line under DIR (default: the repository's src/) and
fails, one line per fault, when
  - a file of a game layer includes a file of a higher layer,
  - a file under game/ includes SDL, or includes app/,
  - a file under engine/ includes game/ or app/,
  - a folder of game/ is not in the layer table below,
  - a line of the allow-list no longer matches a fault (it has been fixed:
    take the line out, so that the list only shrinks).
Faults listed in the allow-list FILE (default: allowed_includes.txt beside
this script) are tolerated. Each of its lines reads
    src/game/World/Foo.cpp -> game/UI/Village/Bar.h
or, for an SDL include,
    src/game/Effects/Foo.cpp -> SDL.h
Blank lines and lines starting with # are ignored. docs/architecture.md
explains the layers.
"""

import argparse
import re
import sys
from pathlib import Path

# Bottom to top. A folder may include its own layer and every layer below it;
# the folders of one layer may include one another.
LAYERS = [
    ["Core"],
    ["World"],
    ["Characters"],
    ["Actions"],
    ["UI/Village", "UI/Menu", "Effects", "Audio", "Services", "Input",
     "Localization", "Dungeon", "FinalBattle"],
    ["Scenes"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(game_path):
    """The layer folder of a path relative to game/, or None."""
    parts = game_path.split("/")
    if len(parts) >= 3 and parts[0] == "UI":
        return "UI/" + parts[1]
    if len(parts) >= 2:
        return parts[0]
    return None


def faults_in(src):
    """Yields (fault line, explanation) for every include that breaks a rule."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".hpp", ".inl") or not path.is_file():
            continue
        rel = path.relative_to(src).as_posix()
        name = "src/" + rel
        top = rel.split("/")[0]
        own = folder_of(rel[len("game/"):]) if top == "game" else None
        if top == "game" and own not in RANK:
            yield (f"{name} -> (folder {own})",
                   f"{name}: its folder game/{own} is not in the layer table of "
                   "tools/layers/check_layers.py; add it there and to docs/architecture.md")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(2)
            where = f"{name}:{number}"
            if top == "engine" and target.startswith(("game/", "app/")):
                yield (f"{name} -> {target}", f"{where}: the engine includes {target}")
            elif top == "game" and target.startswith("app/"):
                yield (f"{name} -> {target}", f"{where}: the game includes {target}")
            elif top == "game" and re.match(r"SDL[0-9]*(_[a-z]+)?(\.h|/)", target):
                yield (f"{name} -> {target}",
                       f"{where}: {target} under game/; reach the platform through the engine")
            elif top == "game" and target.startswith("game/"):
                theirs = folder_of(target[len("game/"):])
                if theirs in RANK and RANK[theirs] > RANK[own]:
                    yield (f"{name} -> {target}",
                           f"{where}: {own} includes {target}, a higher layer ({theirs}); "
                           "tell it through a notice instead")


def read_allowed(path):
    allowed = set()
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                allowed.add(line)
    return allowed


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", type=Path, default=here.parent.parent / "src")
    parser.add_argument("--allow", type=Path, default=here / "allowed_includes.txt")
    args = parser.parse_args()

    allowed = read_allowed(args.allow)
    seen = set()
    errors = []
    for key, message in faults_in(args.src):
        seen.add(key)
        if key not in allowed:
            errors.append(message)
    for key in sorted(allowed - seen):
        errors.append(f"{args.allow.name}: '{key}' no longer occurs; remove the line")
    for message in errors:
        print(message)
    if errors:
        print(f"{len(errors)} layering fault(s); see docs/architecture.md")
        return 1
    print(f"layers hold ({len(allowed)} known fault(s) still allowed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
