"""The program read and driven as a screen reader does, through AT-SPI.

Run by atspi-drill under a private session bus and X server. Starts the
program in a copy of the word lists, checks the name, role and states
that each control of the main window shows, then drills once through
accessibility actions alone: SAT100, the option that the word list pairs
with the question, GO!!. With --dump it prints what it reads instead.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# A guard against a program that never shows, not a measure of speed.
PATIENCE_SECONDS = 60

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(find, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit("gave up waiting for " + what)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return {s.value_nick for s in node.getState().getStates()}


def describe(node):
    return "%r %s [%s] %r" % (node.name, node.getRoleName(), ", ".join(sorted(states(node) & SHOWN_STATES)),
                              node.description)


SHOWN_STATES = {"checked", "checkable", "enabled", "focusable", "focused", "editable", "read-only", "showing",
                "sensitive", "is-default"}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def main_window(app):
    for node in app:
        if node is not None and node.name.startswith("Wordloom") and "showing" in states(node):
            return node
    return None


def controls(window):
    """The controls a screen reader reads, by name and role."""
    return [n for n in walk(window) if n.name or n.getRoleName() not in ("filler", "scroll pane", "menu bar")]


def find(window, name, role):
    for node in walk(window):
        if node.name == name and node.getRoleName() == role:
            return node
    return None


def act(node, *names):
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for i, offered_name in enumerate(offered):
        if offered_name in names:
            action.doAction(i)
            return
    raise SystemExit("%s offers %s, none of %s" % (describe(node), offered, names))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


# The main window before a word list is open: (name, role, description) of
# each control, with the states that must be set and those that must not.
EXPECTED = [
    ("Wordloom 1.0", "frame", "", set(), set()),
    ("Quit", "push button", "", {"enabled", "focusable"}, {"checked"}),
    ("Problem Sets", "panel", "", set(), set()),
    ("Word to Meaning", "radio button", "Problem Sets", {"checked"}, set()),
    ("Meaning to Word", "radio button", "Problem Sets", set(), {"checked"}),
    ("Question", "panel", "", set(), set()),
    ("Answer", "panel", "", set(), set()),
    ("Answer", "text", "", {"read-only"}, set()),
    ("Please open a vocab list or database from the File Menu.", "label", "Question", set(), set()),
    ("Don't know.", "label", "Answer", set(), set()),
    ("GO!!", "push button", "Question", set(), {"enabled"}),
    ("Preloaded Databases", "panel", "", set(), set()),
    ("SAT100", "push button", "Preloaded Databases", {"enabled"}, set()),
    ("GRE1265", "push button", "Preloaded Databases", {"enabled"}, set()),
    ("Wordloom logo", "image", "", set(), set()),
]


def check_main_window(window):
    for name, role, description, present, absent in EXPECTED:
        node = find(window, name, role)
        check(node is not None, "no %s named %r" % (role, name))
        if node is None:
            continue
        have = states(node)
        check(node.description == description, "%s: description %r, not %r" % (name, node.description, description))
        check(present <= have, "%s lacks %s" % (name, present - have))
        check(not (absent & have), "%s has %s" % (name, absent & have))


def check_top_levels(app):
    """The main window is a frame, the windows it owns are dialogs."""
    for node in app:
        if node is None or "showing" not in states(node):
            continue
        print("top level:", describe(node))
        expected = "frame" if node.name.startswith("Wordloom") else "dialog"
        check(node.getRoleName() == expected, "%r is a %s, not a %s" % (node.name, node.getRoleName(), expected))


def check_warning(app, window):
    """GO!! with nothing picked: the press answers at once, and the warning is a dialog read and closed."""
    act(find(window, "GO!!", "push button"), "Press")
    box = wait_for(lambda: next((n for n in app if n is not None and n.name == "Sorry!"
                                 and "showing" in states(n)), None), "the warning")
    check(box.getRoleName() in ("dialog", "alert"), "the warning is a %s" % box.getRoleName())
    act(next(n for n in walk(box) if n.getRoleName() == "push button"), "Press")
    wait_for(lambda: all(n is None or n.name != "Sorry!" or "showing" not in states(n) for n in app) or None,
             "the warning to close")


def drill(window, data_dir, heard):
    with open(os.path.join(data_dir, "SAT100.TXT"), encoding="utf-8") as f:
        lines = [line.rstrip("\r\n") for line in f]
    # After the 19 lines of introduction, a word and its meaning take two lines each.
    pairs = {(lines[i], lines[i + 1]) for i in range(19, len(lines) - 1, 2)}

    def shown_options():
        return [n for n in walk(window) if n.getRoleName() == "radio button"
                and n.description == "Question" and "showing" in states(n)]

    def question_line():
        return next(n for n in walk(window) if n.getRoleName() == "label" and n.description == "Question")

    def pairing(options, question):
        return [o for o in options if (question.name, o.name) in pairs or (o.name, question.name) in pairs]

    act(find(window, "SAT100", "push button"), "Press")
    # The options show before all their new names have reached the bus:
    # wait for a question whose right answer is among them.
    seen = []

    def consistent():
        options, question = shown_options(), question_line()
        seen[:] = [question.name] + [o.name for o in options]
        return len(options) == 5 and len(pairing(options, question)) == 1 or None

    try:
        wait_for(consistent, "a question with its five options")
    except SystemExit:
        print("last seen: question and options", seen)
        raise
    options = shown_options()
    question = question_line()
    check(("object:property-change:accessible-name", question.name) in heard,
          "the new question was announced (heard: %s)" % heard)
    right = pairing(options, question)
    check(len(right) == 1, "one option pairs with %r" % question.name)
    if len(right) != 1:
        return
    check_warning(window.parent, window)
    act(right[0], "Toggle", "Press")
    wait_for(lambda: "checked" in states(right[0]) or None, "the pick")
    checked = [o.name for o in options if "checked" in states(o)]
    check(checked == [right[0].name], "only the pick shows checked: %s" % checked)

    heard.clear()
    act(find(window, "GO!!", "push button"), "Press")
    # Until GO!! has been taken the label still says "Don't know.": the wait
    # is for the verdict itself.
    verdict = "YES! You got it!"
    result = wait_for(lambda: next((n for n in walk(window) if n.getRoleName() == "label"
                                    and n.description == "Answer" and n.name == verdict), None),
                      "the verdict %r" % verdict)
    wait_for(lambda: ("object:property-change:accessible-name", result.name) in heard or None,
             "the verdict announced")


def main():
    program, data_dir = sys.argv[1], sys.argv[2]
    dump = "--dump" in sys.argv
    heard = []

    def listen(event):
        name = event.source.name if event.source is not None else ""
        heard.append((event.type, name))

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                           "object:text-changed:insert", "object:announcement")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], cwd=data_dir, env=env)
    try:
        app = wait_for(lambda: application(process.pid), "the program on the accessibility bus")
        window = wait_for(lambda: main_window(app), "the main window")
        if dump:
            for node in controls(window):
                print(describe(node))
            act(find(window, "SAT100", "push button"), "Press")
            wait_for(lambda: "enabled" in states(find(window, "GO!!", "push button")) or None, "a question")
            print("--- after SAT100")
            for node in controls(window):
                print(describe(node))
            print("--- heard", heard)
            return 0
        check_main_window(window)
        drill(window, data_dir, heard)
        check_top_levels(app)

    finally:
        process.terminate()
        process.wait()
    print("heard:", heard)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
