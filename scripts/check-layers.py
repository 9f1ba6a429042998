#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
"""Holds every #include of the project to the layer table of docs/ARCHITECTURE.md.

scripts/check-layers.py [ROOT]: reads the table under "## Layers", then every C++ source and
header that git tracks (and new ones it does not ignore). An include "x/y.h" must name a file
of the including file's own folder or match an entry of its folder's "may include" column;
a folder whose Qt column says "no" includes no Qt header. Prints each breach with its file
and line and exits 1 when there is one, 0 otherwise.
"""

import fnmatch
import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Q[A-Za-z]|^Qt[A-Z]")
SOURCE_SUFFIXES = {".cpp", ".h"}


def read_table(architecture):
    """The layer table's rows: folder, its entries of 'may include', and whether Qt is allowed."""
    rows = {}
    in_layers = False
    for line in architecture.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            in_layers = line.strip() == "## Layers"
            continue
        if not in_layers or not line.startswith("| `"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 4:
            raise SystemExit(f"check-layers: a row of the layer table has {len(cells)} cells: {line}")
        folder = cells[0].strip("`")
        entries = re.findall(r"`([^`]+)`", cells[2])
        rows[folder] = (entries, cells[3] != "no")
    if not rows:
        raise SystemExit("check-layers: no layer table under '## Layers' in docs/ARCHITECTURE.md")
    return rows


def row_of(path, rows):
    """The row of the longest folder that holds the file."""
    matches = [folder for folder in rows if path.startswith(folder)]
    return max(matches, key=len) if matches else None


def allowed(include, entries):
    for entry in entries:
        if entry == "*":
            return True
        if entry.endswith("/") and include.startswith(entry):
            return True
        if fnmatch.fnmatchcase(include, entry):
            return True
    return False


def project_files(root):
    listed = subprocess.run(
        ["git", "-C", str(root), "ls-files", "-co", "--exclude-standard"],
        check=True, capture_output=True, text=True).stdout.splitlines()
    return sorted(p for p in listed if pathlib.PurePosixPath(p).suffix in SOURCE_SUFFIXES
                  and (root / p).is_file())


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    rows = read_table(root / "docs" / "ARCHITECTURE.md")
    breaches = []
    for path in project_files(root):
        folder = row_of(path, rows)
        if folder is None:
            breaches.append(f"{path}: its folder has no row in the layer table")
            continue
        entries, qt_allowed = rows[folder]
        own_folder = path.rsplit("/", 1)[0] + "/"
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, include = match.group(1) == '"', match.group(2)
            if not quoted:
                if not qt_allowed and QT_HEADER.match(include):
                    breaches.append(f"{path}:{number}: includes the Qt header <{include}>, but {folder} is Qt-free")
                continue
            # A name without a folder is one beside the including file.
            if "/" not in include or include.startswith(own_folder):
                continue
            if not allowed(include, entries):
                breaches.append(f"{path}:{number}: includes \"{include}\", which {folder} may not include")
    for breach in breaches:
        print(breach)
    if breaches:
        print(f"check-layers: {len(breaches)} include(s) break the layer table of docs/ARCHITECTURE.md")
        return 1
    print(f"check-layers: every include follows the layer table ({len(rows)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
