#!/usr/bin/python3
"""Plays a planned game into the real window with keys alone, and after every key finds over
AT-SPI, as a screen reader does, the card the keyboard stands on: its name, its place, the
focused state, and the events that tell a reader of it: a focus event when the key moved
the focus; when the card changed under it, the name and description change events and a
focus event on the card's new object. At the end every place must read
as planned.
Usage: follow_keys.py PLAN-FILE klondike|quatro"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 5.0


def fail(message):
    print("keyboard e2e: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def find(node, test, depth=0):
    if node is None or depth > 8:
        return None
    if test(node):
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), test, depth + 1)
        if found is not None:
            return found
    return None


def poll(check, seconds):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = check()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.02)


def wait_for(what, check, seen=None):
    result = poll(check, TIMEOUT)
    if not result:
        fail("timed out waiting for " + what + ("; found " + seen() if seen else ""))
    return result


def card_table():
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "VEXA's Klondike":
                return find(app, lambda node: node.name == "Card table")
        return None
    return wait_for("the card table", look)


def menu_item_showing(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "VEXA's Klondike":
            item = find(app, lambda node: node.name == name and node.getRole() == pyatspi.ROLE_MENU_ITEM)
            return item is not None and item.getState().contains(pyatspi.STATE_SHOWING)
    return False


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def found(table, place, index):
    try:
        card = table.getChildAtIndex(place).getChildAtIndex(index)
        return f"'{card.name}, {card.description}', focused {card.getState().contains(pyatspi.STATE_FOCUSED)}"
    except Exception as error:
        return f"nothing ({error})"


def reads(table, place, index, name, description, focused, pick_may_stay=False):
    try:
        card = table.getChildAtIndex(place).getChildAtIndex(index)
        heard = card.description if card is not None else None
        if pick_may_stay and heard == description + ", picked":
            heard = description
        if card is None or card.name != name or heard != description:
            return False
        return not focused or card.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def main():
    plan_path, game = sys.argv[1], sys.argv[2]
    focus_events = []
    change_events = []

    def on_focus(event):
        if event.detail1 == 1:
            focus_events.append((event.source.name, event.source.description))

    def on_change(event):
        change_events.append((event.source.name, event.source.description))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    table = card_table()
    wait_for("the table to take the keyboard", lambda: table.getState().contains(pyatspi.STATE_FOCUSED))
    if game == "quatro":
        # On a busy machine the menu may open late, and a window that has only just taken the
        # focus may not yet hear the menu's key at all: its letter goes only to a menu shown.
        for _ in range(3):
            key("alt+g")
            if poll(lambda: menu_item_showing("Quatro"), TIMEOUT / 2):
                break
            key("Escape")
        wait_for("the Game menu", lambda: menu_item_showing("Quatro"))
        key("q")
        wait_for("the Quatro table", lambda: table.childCount == 5)
    keys = 0
    with open(plan_path, encoding="utf-8") as plan:
        lines = plan.read().splitlines()
    for number, line in enumerate(lines):
        pressed, place, index, name, description, told = line.split("\t")
        place, index = int(place), int(index)
        if pressed == "place":
            wait_for(f"place {place} to read '{name}, {description}'",
                     lambda: reads(table, place, index, name, description, False, True))
            continue
        focus_events.clear()
        change_events.clear()
        key(pressed)
        keys += 1
        what = f"key {keys} ({pressed}) to focus '{name}, {description}'"
        # The key that wins opens the winner's dialog, which takes the keyboard; until it
        # closes, the card that went up last is still the pick.
        last = lines[number + 1].startswith("place\t")
        wait_for(what, lambda: reads(table, place, index, name, description, not last, last),
                 lambda: found(table, place, index))
        if last:
            continue
        if told == "1":
            wait_for("the focus event of " + what, lambda: (name, description) in focus_events)
        if told == "2":
            # Told by the change events, and by the focus on the card's new object, which is
            # what Orca reads.
            wait_for("the change events of " + what, lambda: (name, description) in change_events)
            wait_for("the new focus of " + what, lambda: (name, description) in focus_events)
    print(f"keyboard e2e: {game}: {keys} keys, every focused card read as planned")


main()
