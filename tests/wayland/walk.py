#!/usr/bin/env python3
"""Walks through the program on a Wayland desktop, driven from outside as a
learner would, and checks the windows' stacking, focus and urgent flags as
the compositor reports them. The same steps run on every desktop; each
desktop's module (sway.py, gnome.py, ...) starts its compositor and gives the
walk its windows, input, scale and screenshots.

usage: walk.py DESKTOP PROGRAM DATA_DIR TOOLS_DIR OUT_DIR
  DESKTOP    sway, gnome or kwin
  TOOLS_DIR  the build's tests/wayland folder, which holds the input clients

Compositors refuse to run as root: run as root, the walk runs the compositor,
the program and its input as the user wordloom-wayland, made when missing.
Every wait is for a state, with a generous limit, never a fixed sleep."""

import importlib
import os
import shutil
import subprocess
import sys
import tempfile

from harness import WAIT_LIMIT, Runner, WalkFailed, copy_for_user, log, wait_for

DESKTOPS = ("sway", "gnome", "kwin")
MAIN_TITLE = "Wordloom 1.0"
ABOUT_TITLE = "About Wordloom"
OPEN_TITLE = "Open"
SAT100_TITLE = "SAT 100: frequent words"  # the information window, captioned by SAT100.TXT


def window(desktop, title):
    """The window whose caption is `title` or starts with it and " - "."""
    return next((w for w in desktop.windows() if w["name"] == title or w["name"].startswith(title + " - ")), None)


def focused(desktop, title):
    return (w := window(desktop, title)) and w["focused"]


def on_top_of(desktop, title, under_title):
    """The window named `title` lies above the one named `under_title`, and shows."""
    top, under = window(desktop, title), window(desktop, under_title)
    return top and under and top["stacking"] > under["stacking"] and top["visible"]


def settled(desktop, title):
    """Waits until the window shows with its title bar and has kept its place and size for three
    readings in a row (compositors report a new window before they place it), and returns it."""
    seen = []

    def probe():
        w = window(desktop, title)
        seen.append(w and w["frame"][1] < w["rect"]["y"] and (w["rect"], w["frame"]))
        return seen[-1] and seen[-3:] == [seen[-1]] * 3 and w

    return wait_for(f"{title} in its place", probe)


def click_shown_part_of(desktop, lower, upper):
    """Clicks a strip of `lower` that `upper` leaves showing, on any side."""
    a, b = lower["frame"], upper["frame"]
    middle_x, middle_y = (a[0] + a[2]) // 2, (a[1] + a[3]) // 2
    strips = ((b[1] - a[1], (middle_x, (a[1] + b[1]) // 2)), (a[3] - b[3], (middle_x, (b[3] + a[3]) // 2)),
              (b[0] - a[0], ((a[0] + b[0]) // 2, middle_y)), (a[2] - b[2], ((b[2] + a[2]) // 2, middle_y)))
    width, point = max(strips)
    if width <= 0:
        raise WalkFailed(f"{lower['name']} is wholly hidden under {upper['name']}")
    log(f"a strip of {width} pixels shows; clicking it at {point}")
    desktop.click(*point)


def click_free_part_of(desktop, title, avoid):
    """Clicks the client area of the window named `title` where the window named `avoid` does not cover it."""
    r, o = window(desktop, title)["rect"], window(desktop, avoid)["frame"]
    for x, y in ((r["x"] + 8, r["y"] + r["height"] - 8), (r["x"] + r["width"] - 8, r["y"] + r["height"] - 8),
                 (r["x"] + 8, r["y"] + 8)):
        if not (o[0] <= x < o[2] and o[1] <= y < o[3]):
            desktop.click(x, y)
            return
    raise WalkFailed(f"{avoid} covers every corner of {title}")


def fits_output(desktop, title):
    """The window, title bar and borders included, is no larger than the output. Where it
    lies is the compositor's: clients cannot place their windows, and sway 1.7 leaves a
    floating window where it was when the output shrinks (see platform/README.md)."""
    output = desktop.output()
    left, top, right, bottom = window(desktop, title)["frame"]
    return right - left <= output["width"] and bottom - top <= output["height"]


class Walk:
    def __init__(self, desktop, program, data_dir, out_dir):
        self.desktop = desktop
        self.program = program
        self.data_dir = data_dir
        self.app = None
        self.app_log = open(os.path.join(out_dir, "program.log"), "w")
        self.app_env = dict(desktop.env, QT_QPA_PLATFORM="wayland")
        if "WAYLAND_DEBUG" in os.environ:  # the protocol's messages, in program.log
            self.app_env["WAYLAND_DEBUG"] = os.environ["WAYLAND_DEBUG"]
        self.info_buried = False

    def start_program(self):
        self.app = self.desktop.runner.start(["sh", "-c", f'cd "{self.data_dir}" && exec "{self.program}"'],
                                             self.app_env, stdout=self.app_log, stderr=subprocess.STDOUT)
        wait_for("the main window", lambda: focused(self.desktop, MAIN_TITLE))
        return settled(self.desktop, MAIN_TITLE)

    def no_urgent_flags(self):
        """No window was flagged urgent since the last step that needed an activation."""
        if self.desktop.urgent:
            raise WalkFailed(f"windows flagged urgent: {self.desktop.urgent}")

    def focus_main_window(self, avoid):
        click_free_part_of(self.desktop, MAIN_TITLE, avoid)
        wait_for("the main window's focus", lambda: focused(self.desktop, MAIN_TITLE))

    def open_dialog(self):
        self.desktop.key("alt+f")
        self.desktop.key("o")
        wait_for("the Open dialog", lambda: focused(self.desktop, OPEN_TITLE))

    def modal_box_survives_a_click_on_its_owner(self, what, title, screenshot, closing_key):
        """A click on the main window leaves the box on top with the keyboard, and the key ends it."""
        desktop = self.desktop
        click_free_part_of(desktop, MAIN_TITLE, title)
        wait_for(f"{what} back on top with the keyboard",
                 lambda: on_top_of(desktop, title, MAIN_TITLE) and focused(desktop, title))
        desktop.screenshot(screenshot)
        desktop.urgent.clear()  # The box's return asked for the activation.
        desktop.key(closing_key)
        wait_for(f"{what} to go", lambda: window(desktop, title) is None)
        wait_for("the main window's focus", lambda: focused(desktop, MAIN_TITLE))

    def escape_ends_program(self):
        wait_for("the main window's focus", lambda: focused(self.desktop, MAIN_TITLE))
        self.desktop.key("Escape")
        status = self.app.wait(timeout=WAIT_LIMIT)
        self.app = None
        if status != 0:
            raise WalkFailed(f"the program ended with status {status}")

    def drill(self, main):
        desktop = self.desktop
        log("SAT100")
        r = main["rect"]
        desktop.click(r["x"] + r["width"] - 82, r["y"] + 145)
        wait_for("the information window", lambda: window(desktop, SAT100_TITLE))
        desktop.screenshot("02-sat100")

        log("key 3, Alt+G, Alt+N")
        self.focus_main_window(SAT100_TITLE)
        for chord, what in (("3", "the third option checked"), ("alt+g", "the verdict"),
                            ("alt+n", "the next question")):
            before = desktop.pixels(main)
            desktop.key(chord)
            wait_for(what, lambda: desktop.pixels(main) != before)
            if what == "the verdict":
                desktop.screenshot("03-verdict")

    def information_window_after_a_click_on_the_main_window(self):
        desktop = self.desktop
        self.focus_main_window(SAT100_TITLE)
        desktop.screenshot("04-info-after-click")
        self.info_buried = not on_top_of(desktop, SAT100_TITLE, MAIN_TITLE)
        info = window(desktop, SAT100_TITLE)
        if self.info_buried:
            if not desktop.buries_owned_windows:
                raise WalkFailed(f"{desktop.name} put the main window over the information window")
            # The window stays reachable through the part that shows.
            log(f"{desktop.name} put the main window over the information window")
            click_shown_part_of(desktop, info, window(desktop, MAIN_TITLE))
        else:
            desktop.click(info["rect"]["x"] + 8, info["rect"]["y"] + 8)
        wait_for("the information window on top with the keyboard",
                 lambda: on_top_of(desktop, SAT100_TITLE, MAIN_TITLE) and focused(desktop, SAT100_TITLE))
        desktop.key("Return")  # OK hides it.
        wait_for("the information window to go", lambda: window(desktop, SAT100_TITLE) is None)

    def modal_boxes(self):
        desktop = self.desktop
        log("About, then a click on the main window")
        desktop.key("alt+h")
        desktop.key("a")
        wait_for("the About box", lambda: focused(desktop, ABOUT_TITLE))
        self.modal_box_survives_a_click_on_its_owner("the About box", ABOUT_TITLE, "05-about-after-click", "Return")

        log("Close, Open, a click on the main window, then Cancel")
        desktop.key("alt+f")
        desktop.key("c")  # Open is offered once no database is open.
        wait_for("the database to close", lambda: window(desktop, MAIN_TITLE)["name"] == MAIN_TITLE)
        self.open_dialog()
        self.no_urgent_flags()
        self.modal_box_survives_a_click_on_its_owner("the Open dialog", OPEN_TITLE, "06-open", "Escape")

        log("Open SAT100.TXT")
        self.open_dialog()
        desktop.type("SAT100.TXT")
        desktop.key("Return")
        wait_for("the information window", lambda: window(desktop, SAT100_TITLE))
        settled(desktop, SAT100_TITLE)
        desktop.screenshot("07-opened")
        self.focus_main_window(SAT100_TITLE)

    def scale_change(self, main):
        desktop = self.desktop
        log("output scale 2 and back")
        desktop.set_scale(2)
        wait_for("the main window refitted to the output at scale 2", lambda: fits_output(desktop, MAIN_TITLE))
        desktop.screenshot("08-scale-2")
        desktop.set_scale(1)
        wait_for("the main window at its whole size again",
                 lambda: (w := window(desktop, MAIN_TITLE))["rect"]["width"] == main["rect"]["width"]
                 and w["rect"]["height"] == main["rect"]["height"])
        desktop.screenshot("09-scale-1")

    def run(self):
        desktop = self.desktop
        log("start")
        main = self.start_program()
        desktop.screenshot("01-start")
        self.drill(main)
        log("the information window after a click on the main window")
        self.information_window_after_a_click_on_the_main_window()
        self.no_urgent_flags()
        self.modal_boxes()
        self.scale_change(main)
        self.no_urgent_flags()
        log("Escape")
        self.escape_ends_program()

        log("started at output scale 2")
        desktop.set_scale(2)
        self.start_program()
        if not fits_output(desktop, MAIN_TITLE):
            raise WalkFailed(f"the main window is larger than the output: {window(desktop, MAIN_TITLE)['frame']}")
        desktop.screenshot("10-started-at-scale-2")
        self.no_urgent_flags()
        self.escape_ends_program()
        log(f"passed on {desktop.name}" + (" (the information window was buried)" if self.info_buried else ""))


def walk(desktop_name, program, data_dir, tools_dir, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    runtime_dir = tempfile.mkdtemp(prefix="wordloom-wayland-")
    desktop = the_walk = None
    try:
        runner = Runner(runtime_dir)
        desktop = importlib.import_module(desktop_name).Desktop(runner, tools_dir, out_dir)
        # The user that runs the compositor may not read the build folder:
        # the walk works on copies of its own.
        the_walk = Walk(desktop, copy_for_user(program, runner), copy_for_user(data_dir, runner), out_dir)
        the_walk.run()
    except WalkFailed:
        if desktop:
            for w in desktop.windows():
                log(f"window {w['name']!r} at {w['stacking']}: {w['rect']}{' focused' if w['focused'] else ''}")
            desktop.screenshot("failed")
        raise
    finally:
        if the_walk and the_walk.app:
            the_walk.app.kill()
        if desktop:
            log(f"windows flagged urgent: {desktop.urgent or 'none'}")
            desktop.close()
        shutil.rmtree(runtime_dir, ignore_errors=True)


def main():
    if len(sys.argv) != 6 or sys.argv[1] not in DESKTOPS:
        print(__doc__, file=sys.stderr)
        return 2
    desktop_name = sys.argv[1]
    program, data_dir, tools_dir, out_dir = (os.path.abspath(a) for a in sys.argv[2:])
    try:
        walk(desktop_name, program, data_dir, tools_dir, out_dir)
    except WalkFailed as failure:
        log(f"FAILED on {desktop_name}: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
