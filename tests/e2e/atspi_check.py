#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
"""Reads lumaro's windows as a screen reader does (AT-SPI, python3-pyatspi) and fails on what
would leave a reader's user stuck: a focusable object without a name, a radio button that says
it is a check box, a grid without a name, a grid row without its header, a grid cell that
offers an action.

  atspi_check.py check WINDOW [ROLE]     wait until the window is shown, check it
  atspi_check.py press WINDOW BUTTON     press a button of a shown window by its name
  atspi_check.py results                 the results window's distance grid reads its rows
  atspi_check.py cell WINDOW TABLE ROW   print the cells of a grid's row, by its header
  atspi_check.py grids WINDOW            print every grid as a reader reads it: the column
                                         heads, then each row's head and cells, TAB between
  atspi_check.py expected FILE           the same form from lumaro-calc's (the clipboard's) text
Waits are polls with a limit; every failure ends with status 1 and says what it found."""

import sys
import time

import pyatspi

LIMIT_SECONDS = 20


def fail(message):
    print("atspi_check: " + message, file=sys.stderr)
    sys.exit(1)


def application():
    deadline = time.time() + LIMIT_SECONDS
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "lumaro":
                return app
        time.sleep(0.1)
    fail("no application named lumaro on the accessibility bus")


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def window(name, role=None):
    deadline = time.time() + LIMIT_SECONDS
    while time.time() < deadline:
        for child in application():
            if child is not None and child.name == name and showing(child):
                if role is None or child.getRoleName() == role:
                    return child
                fail("the window %r reads as %r, not %r" % (name, child.getRoleName(), role))
        time.sleep(0.1)
    fail("no shown window named %r" % name)


def path_of(obj):
    parts = []
    while obj is not None and obj.getRoleName() != "application":
        parts.append("%s %r" % (obj.getRoleName(), obj.name))
        obj = obj.parent
    return " < ".join(parts)


def check_grid(table, problems):
    if not table.name:
        problems.append("a grid without a name: " + path_of(table))
    grid = table.queryTable()
    for row in range(grid.nRows):
        header = grid.getRowDescription(row)
        if not header.strip():
            problems.append("row %d of %s has no header" % (row, path_of(table)))
        for column in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, column)
            if cell is None:
                problems.append("no cell at %d, %d of %s" % (row, column, path_of(table)))
                continue
            try:
                actions = cell.queryAction().nActions
            except NotImplementedError:
                actions = 0
            if actions:
                problems.append("the cell %r (%s) offers actions" % (cell.name, header))


def check(obj, problems, in_dialog):
    role = obj.getRoleName()
    state = obj.getState()
    if state.contains(pyatspi.STATE_FOCUSABLE) and not obj.name.strip() and role not in ("list item",):
        problems.append("a focusable %s without a name: %s" % (role, path_of(obj)))
    if role == "check box" and in_dialog:
        problems.append("a check box (the dialogs have radio buttons only): " + path_of(obj))
    if role == "table":
        if in_dialog:
            check_grid(obj, problems)
        elif not obj.name:
            problems.append("a table without a name: " + path_of(obj))
        return
    if role in ("list", "menu"):
        return
    for child in obj:
        if child is not None:
            check(child, problems, in_dialog)


def find(root, name, roles):
    if root.name == name and root.getRoleName() in roles:
        return root
    if root.getRoleName() in ("table", "list"):
        return None
    for child in root:
        if child is not None:
            found = find(child, name, roles)
            if found is not None:
                return found
    return None


def press(window_name, button):
    target = find(window(window_name), button, ("push button",))
    if target is None:
        fail("no button %r in %r" % (button, window_name))
    action = target.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click"):
            action.doAction(index)
            return
    fail("the button %r offers no press action" % button)


def grid_row(window_name, table_name, header):
    table = find(window(window_name), table_name, ("table",))
    if table is None:
        fail("no grid %r in %r" % (table_name, window_name))
    grid = table.queryTable()
    for row in range(grid.nRows):
        if grid.getRowDescription(row).strip() == header:
            return [grid.getAccessibleAt(row, c).name for c in range(grid.nColumns)]
    fail("no row headed %r in %r: %r" % (header, table_name, [grid.getRowDescription(r) for r in range(grid.nRows)]))


def grids(window_name):
    lines = []

    def walk(obj):
        if obj.getRoleName() == "table":
            grid = obj.queryTable()
            heads = [grid.getColumnDescription(c).strip() for c in range(grid.nColumns)]
            if any(heads):
                lines.append("\t".join(heads))
            for row in range(grid.nRows):
                cells = [grid.getAccessibleAt(row, c).name.strip() for c in range(grid.nColumns)]
                lines.append("\t".join([grid.getRowDescription(row).strip()] + cells))
            lines.append("")
            return
        for child in obj:
            if child is not None:
                walk(child)

    walk(window(window_name))
    return lines


def expected(path):
    """lumaro-calc's text as a reader reads the grids: empty rows left out, blanks trimmed, a
    grid of more than one value column headed by its first row's values."""
    with open(path, encoding="utf-8") as text:
        blocks = text.read().split("\n\n")
    lines = []
    for block in blocks:
        rows = [[cell.strip() for cell in line.split("\t")[:-1] or line.split("\t")] for line in block.split("\n") if line]
        rows = [row for row in rows if any(row)]
        if not rows:
            continue
        if len(rows[0]) > 2:
            lines.append("\t".join(rows[0][1:]))
            rows = rows[1:]
        lines.extend("\t".join(row) for row in rows)
        lines.append("")
    return lines


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "check":
        window(arguments[1], arguments[2] if len(arguments) > 2 else None)
        problems = []
        # Every shown window of the name: the custom-sensor results are "Results" too.
        for root in application():
            if root is not None and root.name == arguments[1] and showing(root):
                check(root, problems, root.getRoleName() == "dialog")
        if problems:
            fail("%d problems in %r:\n  " % (len(problems), arguments[1]) + "\n  ".join(problems))
        print("atspi_check: %r reads well" % arguments[1])
    elif len(arguments) == 3 and arguments[0] == "press":
        press(arguments[1], arguments[2])
    elif len(arguments) == 2 and arguments[0] == "expected":
        print("\n".join(expected(arguments[1])))
    elif len(arguments) == 2 and arguments[0] == "grids":
        print("\n".join(grids(arguments[1])))
    elif len(arguments) == 4 and arguments[0] == "cell":
        print("\t".join(grid_row(arguments[1], arguments[2], arguments[3])))
    else:
        fail("usage: atspi_check.py check WINDOW [ROLE] | press WINDOW BUTTON | cell WINDOW TABLE ROW")


if __name__ == "__main__":
    main(sys.argv[1:])
