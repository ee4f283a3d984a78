#!/usr/bin/env python3
"""Every Python module the project's own scripts import comes from the standard
library, from the project itself, or from a Debian package listed in
scripts/packages.txt (which scripts/setup and CI install). A script that
imports a module no listed package provides fails on a fresh machine; this
check names the module and the package to list.

    check_python_packages.py [ROOT]
"""
import importlib.util
import os
import re
import sys
import sysconfig

# Modules from outside the standard library, by the Debian package providing them.
DEBIAN_PACKAGES = {
    "PIL": "python3-pil",
    "matplotlib": "python3-matplotlib",
    "numpy": "python3-numpy",
    "yaml": "python3-yaml",
}
FOLDERS = ("tools", "scripts", "tests")
PY_IMPORT = re.compile(r"^\s*(?:from\s+([A-Za-z_]\w*)[\w.]*\s+import\b|import\s+([A-Za-z_][\w., ]*))")
# In shell scripts only whole Python import lines count (ImageMagick's `import` is a command there).
SH_IMPORT = re.compile(r"^\s*(?:from\s+([A-Za-z_]\w*)[\w.]*\s+import\s+[\w, *]+|import\s+([A-Za-z_][\w.]*(?:\s*,\s*[A-Za-z_][\w.]*)*))\s*$")


def standard(name):
    names = getattr(sys, "stdlib_module_names", None)
    if names is not None:
        return name in names
    found = importlib.util.find_spec(name)
    if found is None:
        return False
    origin = found.origin or ""
    return origin in ("built-in", "frozen") or origin.startswith(sysconfig.get_paths()["stdlib"])


def imports(path):
    pattern = PY_IMPORT if path.endswith(".py") else SH_IMPORT
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = pattern.match(line)
            if not match:
                continue
            if match.group(1):
                yield number, match.group(1)
            else:
                for part in match.group(2).split(","):
                    name = part.strip().split(" ")[0].split(".")[0]
                    if name:
                        yield number, name


def main(root):
    listed = set()
    with open(os.path.join(root, "scripts", "packages.txt"), encoding="utf-8") as packages:
        for line in packages:
            line = line.split("#", 1)[0].strip()
            if line:
                listed.add(line)
    scripts, own = [], set()
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "__pycache__"]
            if os.path.exists(os.path.join(base, "__init__.py")):
                own.add(os.path.basename(base))
            for name in files:
                path = os.path.join(base, name)
                if name.endswith(".py"):
                    own.add(name[:-3])
                    scripts.append(path)
                elif name.endswith(".sh") or (folder == "scripts" and "." not in name):
                    scripts.append(path)
    faults = []
    for path in sorted(scripts):
        for number, module in imports(path):
            if module in own or standard(module):
                continue
            where = "%s:%d" % (os.path.relpath(path, root), number)
            package = DEBIAN_PACKAGES.get(module)
            if package is None:
                faults.append("%s imports %s, which no known Debian package provides; add it to %s" %
                              (where, module, os.path.relpath(__file__, root)))
            elif package not in listed:
                faults.append("%s imports %s: list %s in scripts/packages.txt" % (where, module, package))
    for fault in faults:
        print(fault)
    print("python packages: %d scripts read, %s" % (len(scripts), "%d fault(s)" % len(faults) if faults else "ok"))
    return 1 if faults else 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(here))))
