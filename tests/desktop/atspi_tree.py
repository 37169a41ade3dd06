#!/usr/bin/python3
"""What a screen reader learns of the program's dialogs, read through AT-SPI.

  atspi_tree.py main|options|saying|learner APP_NAME

Waits for the program's dialog, then checks its accessible tree: "main" the
main dialog, "options" the options dialog, "saying" the "Say Many" button
pressed, "learner" the learner's dialog with Abbe chosen and the map shown.
Prints the tree and exits 1 with the differences when a check fails.
"""
import sys
import time

import pyatspi


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def nodes(acc, depth=0):
    yield depth, acc
    if acc.getRoleName() in ("list", "list item"):
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child, depth + 1)


def find_dialog(app_name, title):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != app_name:
                continue
            for i in range(app.childCount):
                window = app.getChildAtIndex(i)
                if window is not None and window.name == title and "showing" in states(window):
                    return window
        time.sleep(0.1)
    sys.exit(f"FAIL: no dialog \"{title}\" of {app_name} in the accessible tree")


def by_name(dialog):
    found = {}
    for _, acc in nodes(dialog):
        found.setdefault((acc.getRoleName(), acc.name), acc)
    return found


def check(dialog, expected_present, expected_absent, extra=()):
    tree = by_name(dialog)
    for depth, acc in nodes(dialog):
        print("  " * depth + f'{acc.getRoleName()} "{acc.name}" '
              f'"{acc.description}" {sorted(states(acc) & {"checked", "pressed", "checkable"})}')
    problems = []
    for role, name, description in expected_present:
        acc = tree.get((role, name))
        if acc is None:
            problems.append(f'missing: {role} "{name}"')
        elif description is not None and acc.description != description:
            problems.append(f'{role} "{name}": description "{acc.description}", not "{description}"')
    for role, name in expected_absent:
        if any(key[1] == name and (role is None or key[0] == role) for key in tree):
            problems.append(f'should not be in the tree: {role or "any"} "{name}"')
    for problem in extra:
        if problem:
            problems.append(problem(tree))
    problems = [p for p in problems if p]
    for p in problems:
        print("FAIL: " + p)
    return not problems


def say_many_pressed(tree):
    acc = tree.get(("push button", "Say Many"))
    if acc is None:
        return '"Say Many" is no push button'
    if "pressed" not in states(acc) and "checked" not in states(acc):
        return f'"Say Many" does not tell it is pressed: {sorted(states(acc))}'
    return None


ABBE_ON_THE_MAP = "Abbe \u2014 Far side, north up"


def map_described(tree):
    if any(role == "image" and acc.description == ABBE_ON_THE_MAP for (role, _), acc in tree.items()):
        return None
    return f'no image is described as "{ABBE_ON_THE_MAP}"'


def main():
    what, app_name = sys.argv[1], sys.argv[2]
    if what == "main":
        ok = check(find_dialog(app_name, "Zeror Parlomat"),
                   [("combo box", "Choose from:", "Alt+C"),
                    ("push button", "Options...", "Alt+O"),
                    ("push button", "Say Many", None),
                    ("check box", "Hide Logo", None)],
                   [(None, "ok"), (None, "About..."), (None, "Names available."),
                    ("image", "Zeror Parlomat logo"),  # the logo is hidden
                    (None, "All Features"), ("check box", "Say Many")],
                   [lambda tree: None if any(
                       role == "label" and name.endswith(" Names available.")
                       and name.split(" ")[0].isdigit() for role, name in tree)
                    else 'no label reads "N Names available."'])
    elif what == "options":
        ok = check(find_dialog(app_name, "Pronouncing Options"),
                   [("text", "Pronounce Each Name, times", None),
                    ("text", "Delay between, seconds", None),
                    ("text", "Say Many, features", None),
                    ("check box", "Use Alternate Pronounciations", None)],
                   [(None, "Open File..."), (None, "Only Zoriduduve Objects"),
                    (None, "Limit to:"), (None, "Custom Names List:")])
    elif what == "learner":
        # The map is drawn once the dialog is on the screen: give it a moment.
        time.sleep(0.5)
        ok = check(find_dialog(app_name, "Zeror Parlomat"),
                   [("label", "AB-ee   /\u02c8\u00e6bi/", None),
                    ("label", ABBE_ON_THE_MAP, None),
                    ("check box", "Show Map", None),
                    ("check box", "Slow", None),
                    ("push button", "Practice...", "Alt+P")],
                   [(None, "About...")],
                   [map_described])
    else:
        dialog = find_dialog(app_name, "Zeror Parlomat")
        ok = check(dialog, [], [], [say_many_pressed])
    sys.exit(0 if ok else 1)


main()
