#!/usr/bin/env python3
"""Checks and edits the ten language tables in assets/Localization/.

Each table is one JSON object: totalRows (one row per key), totalColumns (one
column per language) and one array of totalRows x totalColumns strings stored
language by language: every key of English, then every key of French, and so
on. The keys and languages are read from the game's own headers, so this tool
can never disagree with the game about their order.

    localization_table.py check                   validate every table (exit 1 on errors); also runs
                                                  the game's checker, localization_check, when it is built
    localization_table.py export LANGUAGE [FILE]  one language as {table: {key: text}}
    localization_table.py import LANGUAGE FILE    write such a file into LANGUAGE's column
    localization_table.py add-language NAME       append a column (a copy of English)

See docs/localization.md for the workflow of translators.
"""

import json
import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE_DIR = ROOT / "assets" / "Localization"
LANGUAGES_HEADER = ROOT / "src" / "game" / "Localization" / "Languages.h"

# asset name, array field, key enumeration, header that names its members
TABLES = [
    ("ResourceNamesObject", "resourceNames", "Resource", "src/game/Core/Resource.h"),
    ("ItemNamesObject", "itemNames", "Item", "src/game/Core/Item.h"),
    ("BuildingNamesObject", "buildingNames", "Building", "src/game/Core/Building.h"),
    ("JobNamesObject", "jobNames", "Job", "src/game/Core/Job.h"),
    ("TraitNamesObject", "traitNames", "Traits", "src/game/Core/Traits.h"),
    ("EnergyNamesObject", "energyNames", "Energy", "src/game/Core/Energy.h"),
    ("HungerNamesObject", "hungerNames", "Hunger", "src/game/Core/Hunger.h"),
    ("MessageObject", "messageNames", "MessageNames", "src/game/Core/MessageNames.h"),
    ("InterfaceObject", "interfaceNames", "InterfaceElements", "src/game/Localization/InterfaceElements.h"),
    ("CutsceneObject", "partNames", "CutsceneTextParts", "src/game/Localization/CutsceneTextParts.h"),
]

# Texts the game fills in or lays out: every language must keep these marks.
PLACEHOLDER_KEYS = {("InterfaceObject", k) for k in ("DAY", "CityOf", "YourSettlementSurvivedFor")}
# The score sheet joins these labels with nothing between them, so each ends its own line.
LINE_END_KEYS = {("InterfaceObject", k) for k in (
    "days", "WolvesKilled", "ChupacabraKilled", "TribesmenKilled", "SpidersKilled", "DungeonsCleared",
    "StrangersHelped", "CitiesDiscovered", "Thieves", "InsaneWorkers", "WorkersDied")}
# Longer English texts do not fit one line of a phone screen (a warning, not an error).
ENGLISH_LIMITS = {"MessageObject": 64, "InterfaceObject": 48, "CutsceneObject": 90}
NAME_LIMIT = 24


def member_names(header):
    text = (ROOT / header).read_text(encoding="utf-8")
    match = re.search(r"kNames\{(.*?)\};", text, re.S)
    if not match:
        sys.exit(f"{header}: no kNames table found")
    return re.findall(r'"([^"]*)"', match.group(1))


def languages():
    return member_names(LANGUAGES_HEADER.relative_to(ROOT))


def column(language):
    langs = languages()
    if language not in langs:
        sys.exit(f"unknown language {language}; the languages are: {', '.join(langs)}")
    return langs.index(language)


def load(asset):
    return json.loads((TABLE_DIR / f"{asset}.json").read_text(encoding="utf-8"))


def save(asset, table, field):
    rows, columns = table["totalRows"], table["totalColumns"]
    # One language per block, so a diff shows which language changed.
    texts = table[field]
    lines = ["{", f'  "totalRows": {rows},', f'  "totalColumns": {columns},', f'  "{field}": [']
    for index, text in enumerate(texts):
        comma = "," if index + 1 < len(texts) else ""
        lines.append("    " + json.dumps(text, ensure_ascii=False) + comma)
    lines += ["  ]", "}", ""]
    (TABLE_DIR / f"{asset}.json").write_text("\n".join(lines), encoding="utf-8")


def checker_binary():
    """The built localization_check: $HEARTHGLOW_LOCALIZATION_CHECK, else the newest under build*/."""
    named = os.environ.get("HEARTHGLOW_LOCALIZATION_CHECK")
    if named:
        return Path(named)
    built = sorted(ROOT.glob("build*/tools/localization_check/localization_check"), key=lambda p: p.stat().st_mtime)
    return built[-1] if built else None


def check():
    status = check_layout()
    # The scripts, marks and fonts are checked by the game's own code, so that
    # the verdict is exactly what the game shows.
    binary = checker_binary()
    if binary is None:
        print("note: localization_check is not built (cmake --build <build dir> --target localization_check);"
              " only the layout and the marks were checked, not scripts and fonts")
        return status
    print(f"running {binary}")
    return max(status, subprocess.run([str(binary), "--tables", str(TABLE_DIR)]).returncode)


def check_layout():
    langs = languages()
    errors, warnings = [], []
    for asset, field, enum, header in TABLES:
        keys = member_names(header)
        try:
            table = load(asset)
        except (OSError, json.JSONDecodeError) as error:
            errors.append(f"{asset}: cannot be read: {error}")
            continue
        texts = table.get(field)
        if table.get("totalRows") != len(keys):
            errors.append(f"{asset}: totalRows is {table.get('totalRows')!r}, {enum} has {len(keys)} members")
        if table.get("totalColumns") != len(langs):
            errors.append(f"{asset}: totalColumns is {table.get('totalColumns')!r}, there are {len(langs)} languages")
        if not isinstance(texts, list) or len(texts) != len(keys) * len(langs):
            errors.append(f"{asset}: '{field}' must be an array of {len(keys) * len(langs)} strings")
            continue
        for l, language in enumerate(langs):
            for k, key in enumerate(keys):
                text = texts[k + l * len(keys)]
                where = f"{asset} {language} {key}"
                if not isinstance(text, str) or not text:
                    errors.append(f"{where}: not a text")
                    continue
                if (asset, key) in PLACEHOLDER_KEYS and "..." not in text:
                    errors.append(f"{where}: must contain the placeholder '...'")
                if (asset, key) in LINE_END_KEYS and not text.endswith("\n"):
                    errors.append(f"{where}: must end with a line break")
                if language == "English":
                    limit = ENGLISH_LIMITS.get(asset, NAME_LIMIT)
                    if len(text.rstrip("\n")) > limit:
                        warnings.append(f"{where}: {len(text)} characters (phone line: {limit})")
    for line in warnings:
        print("warning:", line)
    for line in errors:
        print("error:", line)
    print(f"{len(TABLES)} tables, {len(errors)} errors, {len(warnings)} warnings")
    return 1 if errors else 0


def export(language, path=None):
    l = column(language)
    out = {}
    for asset, field, _, header in TABLES:
        keys = member_names(header)
        texts = load(asset)[field]
        out[asset] = {key: texts[k + l * len(keys)] for k, key in enumerate(keys)}
    text = json.dumps(out, ensure_ascii=False, indent=2) + "\n"
    if path:
        Path(path).write_text(text, encoding="utf-8")
    else:
        sys.stdout.write(text)
    return 0


def import_(language, path):
    l = column(language)
    incoming = json.loads(Path(path).read_text(encoding="utf-8"))
    known = {asset for asset, *_ in TABLES}
    for asset in incoming:
        if asset not in known:
            sys.exit(f"unknown table {asset}")
    for asset, field, _, header in TABLES:
        if asset not in incoming:
            continue
        keys = member_names(header)
        table = load(asset)
        for key, text in incoming[asset].items():
            if key not in keys:
                sys.exit(f"{asset}: unknown key {key}")
            table[field][keys.index(key) + l * len(keys)] = text
        save(asset, table, field)
    return check()


def add_language(name):
    if name in languages():
        sys.exit(f"{name} already has a column")
    for asset, field, _, header in TABLES:
        rows = len(member_names(header))
        table = load(asset)
        table[field] = table[field] + table[field][:rows]  # English until translated
        table["totalColumns"] += 1
        save(asset, table, field)
    print(f"Added a column for {name}. Now append {name} to Languages in {LANGUAGES_HEADER.relative_to(ROOT)}.")
    return 0


def main(argv):
    commands = {"check": (check, 0), "export": (export, (1, 2)), "import": (import_, 2), "add-language": (add_language, 1)}
    if len(argv) < 2 or argv[1] not in commands:
        print(__doc__)
        return 2
    function, arity = commands[argv[1]]
    args = argv[2:]
    allowed = arity if isinstance(arity, tuple) else (arity,)
    if len(args) not in allowed:
        print(__doc__)
        return 2
    return function(*args)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
