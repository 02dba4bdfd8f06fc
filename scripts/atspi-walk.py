#!/usr/bin/python3
"""Walks Tallymoor's windows through the desktop's accessibility bus, as a
screen reader (Orca) does, and lists every control shown without a name.

Run it through scripts/atspi-walk.sh, which gives it an X server and a
session bus of its own. It makes one worksheet of each type with
tallymoor-cli, starts the program, opens each sheet, then the header
editor, and walks the main window's tree after each step. It also reports
the lines the worksheet page reads out, so that one can see the questions
are found as text. Exit status 1 when an unnamed control was found.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

TYPES = ["QuickFacts", "BasicOperationsMatchUp", "MultiplicationTables", "HundredTable",
         "ColumnArithmetic", "LongDivision", "MissingNumbers"]

# What a screen reader treats as a control a user acts on.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_DOCUMENT_FRAME,
    pyatspi.ROLE_DOCUMENT_TEXT, pyatspi.ROLE_SCROLL_BAR,
}

# A Qt window holds thousands of nodes at most; a cap keeps a loop in the
# tree from walking forever.
MAX_NODES = 20000


def log(text):
    print(text, flush=True)


def wait_for(what, test, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        found = test()
        if found:
            return found
        time.sleep(0.3)
    raise SystemExit("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and (app.name or "").lower().startswith("tallymoor"):
            return app
    return None


def walk(node, path, seen, report, lines, counts):
    """Every shown node under node: unnamed controls into report, each
    worksheet page's lines into lines (under the title of its window)."""
    if node is None or len(seen) > MAX_NODES:
        return
    try:
        role = node.getRole()
        name = (node.name or "").strip()
        states = node.getState()
        # Visible, not only showing: a worksheet window behind another is
        # not "showing" (Orca reads it once it is brought forward), but its
        # controls are there to be named all the same.
        showing = states.contains(pyatspi.STATE_VISIBLE)
        on_top = states.contains(pyatspi.STATE_SHOWING)
        count = node.childCount
    except Exception:  # a node gone while walking
        return
    # Keyed by the object's place on the bus: Python's wrappers come and
    # go, and a wrapper's id may be reused for another node.
    try:
        key = (node.get_bus_name(), node.path)
    except Exception:
        key = id(node)
    if key in seen:
        return
    seen[key] = node
    here = path + ["%s:%s" % (node.getRoleName(), name or "?")]
    if showing and role in INTERACTIVE:
        counts["controls"] = counts.get("controls", 0) + 1
    if showing and role in INTERACTIVE and not name:
        report.append(" / ".join(here[-4:]))
    if showing and role in (pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_TEXT):
        # The worksheet window: the nearest named frame above the page.
        window = next((p for p in reversed(path)
                       if p.split(":")[0] in ("internal frame", "frame", "window", "dialog") and not p.endswith(":?")),
                      " / ".join(path[-3:]))
        page = []
        for i in range(min(count, 400)):
            try:
                page.append(node.getChildAtIndex(i).name)
            except Exception:
                pass
        lines.append((window, page))
    if name.endswith(".tmy") or name.endswith(".tmy*"):
        counts.setdefault("sheets", []).append("%s%s" % (name.rsplit("/", 1)[-1], "" if on_top else " (behind another)"))
    if not showing and path:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, here, seen, report, lines, counts)


def walk_app(title):
    app = application()
    # Every state asked of the program itself: the bus client would keep
    # a window's state from before it was shown.
    try:
        from gi.repository import Atspi
        app.set_cache_mask(Atspi.Cache.NONE)
    except Exception:
        pass
    report, lines, counts = [], [], {}
    windows = []
    for window in app:
        # The bus client keeps states it was told of; a window shown after
        # it was first seen would still count as hidden.
        try:
            window.clear_cache()
        except Exception:
            pass
        windows.append("%s \"%s\"" % (window.getRoleName(), window.name))
        walk(window, [], {}, report, lines, counts)
    log("== %s: %d shown controls, %d unnamed; windows: %s" % (
        title, counts.get("controls", 0), len(report), ", ".join(windows)))
    log("   worksheet windows: %s" % ", ".join(counts.get("sheets", [])))
    for item in report:
        log("   unnamed: " + item)
    for window, page in lines:
        questions = [line for line in page if line and line.startswith("Question ")]
        log("   page of %s: %d lines, %d questions as text%s" % (
            window, len(page), len(questions), (", first: \"%s\"" % questions[0]) if questions else ""))
        if not questions:
            log("      lines: %s" % " | ".join(page[:12]))
    return report, lines


def find(node, role, name, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.getRole() == role and (node.name or "").replace("&", "") == name:
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), role, name, depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None


def walk_header_editor():
    """The header editor, opened from its menu item as a keyboard user
    would; the dialog is modal, so the call may not come back at once."""
    item = find(application(), pyatspi.ROLE_MENU_ITEM, "Customize the Header and Footer...")
    if item is None:
        log("!! the menu item of the header editor was not found")
        return 1
    try:
        item.queryAction().doAction(0)
    except Exception as error:  # the modal dialog holds the reply
        log("   (opening the header editor: %s)" % error.__class__.__name__)
    time.sleep(3)
    report, _ = walk_app("header editor over the last sheet")
    return len(report)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    program = os.path.join(build, "bin", "tallymoor")
    cli = os.path.join(build, "bin", "tallymoor-cli")
    home = tempfile.mkdtemp(prefix="atspi-walk-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    sheets = os.path.join(home, "sheets")
    os.makedirs(sheets)
    for key in TYPES:
        subprocess.run([cli, "new", key, "-o", os.path.join(home, key + ".pdf"), "--save",
                        os.path.join(sheets, key), "--seed", "3"], env=env, check=True,
                       stdout=subprocess.DEVNULL)

    failures = 0
    # One start of the program for each look, so that each worksheet
    # window is the one in front, as a teacher opening it would have it.
    runs = [("main window", None)] + [("main window with a %s sheet" % key, key) for key in TYPES]
    for number, (title, key) in enumerate(runs):
        arguments = [program]
        if key:
            folder = os.path.join(sheets, key)
            arguments.append(os.path.join(folder, sorted(f for f in os.listdir(folder) if f.endswith(".tmy"))[0]))
        running = subprocess.Popen(arguments, env=env)
        try:
            wait_for("Tallymoor on the accessibility bus", application)
            time.sleep(4)
            if os.environ.get("WALK_SCREENSHOT"):
                subprocess.run(["import", "-window", "root",
                                os.environ["WALK_SCREENSHOT"].replace(".png", "-%s.png" % (key or "main"))], check=False)
            report, _ = walk_app(title)
            failures += len(report)
            if number == len(runs) - 1:
                failures += walk_header_editor()
        finally:
            running.terminate()
            try:
                running.wait(10)
            except subprocess.TimeoutExpired:
                running.kill()
        wait_for("Tallymoor to leave the bus", lambda: application() is None)
    log("unnamed controls in all: %d" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
