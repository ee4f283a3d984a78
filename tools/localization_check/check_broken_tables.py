#!/usr/bin/env python3
"""Proves that localization_check fails when it must.

    check_broken_tables.py CHECKER TABLE_DIR FAULTS_JSON

Copies the tables of TABLE_DIR into a temporary folder, plants the faults
that FAULTS_JSON lists, runs CHECKER --tables on the copy and passes only
when the checker exits with 1, prints the expected line for every planted
fault, and blames nothing else (every error line names a planted fault's
table, language and key).
"""

import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def member_names(header):
    import re
    text = header.read_text(encoding="utf-8")
    return re.findall(r'"([^"]*)"', re.search(r"kNames\{(.*?)\};", text, re.S).group(1))


def plant(folder, case, languages):
    path = folder / f"{case['table']}.json"
    if "file" in case:
        path.write_text(case["file"], encoding="utf-8")
        return
    table = json.loads(path.read_text(encoding="utf-8"))
    field = next(name for name, value in table.items() if isinstance(value, list))
    table.update(case.get("set", {}))
    if "dropLast" in case:
        del table[field][-case["dropLast"]:]
    if "key" in case:
        rows = table["totalRows"]
        keys = case["keys"]
        table[field][keys.index(case["key"]) + languages.index(case["language"]) * rows] = case["text"]
    path.write_text(json.dumps(table, ensure_ascii=False), encoding="utf-8")


def blamed(case):
    """The starts of the error lines a planted fault may cause: its text, and its table as a whole."""
    starts = [f"error: {case['table']}: "]
    if "key" in case:
        starts.append(f"error: {case['table']} {case['language']} {case['key']}: ")
    return starts


def main(checker, table_dir, faults_json):
    root = Path(__file__).resolve().parents[2]
    sys.path.insert(0, str(root / "tools"))
    import localization_table as tables
    languages = tables.languages()
    headers = {asset: root / header for asset, _, _, header in tables.TABLES}
    cases = json.loads(Path(faults_json).read_text(encoding="utf-8"))["cases"]
    with tempfile.TemporaryDirectory(prefix="hearthglow-l10n-broken-") as temp:
        folder = Path(temp)
        for source in Path(table_dir).glob("*.json"):
            shutil.copy(source, folder / source.name)
        for case in cases:
            if "key" in case:
                case["keys"] = member_names(headers[case["table"]])
            plant(folder, case, languages)
        run = subprocess.run([checker, "--tables", str(folder)], capture_output=True, text=True)
    output = run.stdout + run.stderr
    errors = [line for line in output.splitlines() if line.startswith("error:")]
    problems = []
    if run.returncode != 1:
        problems.append(f"the checker exited with {run.returncode}, not 1")
    for case in cases:
        if not any(case["expect"] in line for line in errors):
            problems.append(f"no line says: {case['expect']}")
    for line in errors:
        if not any(line.startswith(start) for case in cases for start in blamed(case)):
            problems.append(f"a fault that was not planted: {line}")
    if problems:
        print(output)
        print("\n".join(problems))
        return 1
    print(f"check_broken_tables: all {len(cases)} planted faults reported, nothing else ({len(errors)} error lines)")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
