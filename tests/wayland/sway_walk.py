#!/usr/bin/env python3
"""Walks through the program on a headless sway, driven from outside as a
learner would: one virtual keyboard and one virtual pointer stay attached for
the whole run, swaymsg reads the windows' stacking, focus and urgent flags,
and grim takes screenshots.

usage: sway_walk.py PROGRAM DATA_DIR VIRTUAL_POINTER OUT_DIR

sway refuses to run as root: run as root, the walk runs sway, the program and
its input as the user wordloom-wayland, made when missing. Every wait is for a
state, with a generous limit, never a fixed sleep."""

import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import threading
import time

USER = "wordloom-wayland"
WAIT_LIMIT = 60.0  # seconds; only a hang reaches it
OUTPUT = "HEADLESS-1"
MAIN_TITLE = "Wordloom 1.0"
ABOUT_TITLE = "About Wordloom"
OPEN_TITLE = "Open"
SAT100_TITLE = "SAT 100: frequent words"  # the information window, captioned by SAT100.TXT


class WalkFailed(Exception):
    pass


def log(text):
    print(f"[{time.strftime('%T')}] {text}", flush=True)


class Runner:
    """Runs commands as the unprivileged user when the walk runs as root."""

    def __init__(self, runtime_dir):
        self.runtime_dir = runtime_dir
        self.as_user = os.getuid() == 0
        if self.as_user:
            try:
                pwd.getpwnam(USER)
            except KeyError:
                log(f"making the user {USER}, which runs the compositor")
                subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                                "--shell", "/usr/sbin/nologin", USER], check=True)
            user = pwd.getpwnam(USER)
            os.chown(runtime_dir, user.pw_uid, user.pw_gid)
        os.chmod(runtime_dir, 0o700)
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": os.path.join(runtime_dir, "home"),
            "XDG_RUNTIME_DIR": runtime_dir,
            "LANG": "C.UTF-8",
        }
        os.makedirs(self.env["HOME"], exist_ok=True)
        if self.as_user:
            os.chown(self.env["HOME"], pwd.getpwnam(USER).pw_uid, pwd.getpwnam(USER).pw_gid)

    def command(self, argv, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        pairs = [f"{k}={v}" for k, v in env.items()]
        if self.as_user:
            return ["runuser", "-u", USER, "--", "env", "-i", *pairs, *argv]
        return ["env", "-i", *pairs, *argv]

    def start(self, argv, extra_env=None, **kwargs):
        return subprocess.Popen(self.command(argv, extra_env), **kwargs)

    def run(self, argv, extra_env=None):
        return subprocess.run(self.command(argv, extra_env), check=True, capture_output=True, text=True).stdout


def wait_for(what, probe, limit=WAIT_LIMIT):
    """Polls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + limit
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise WalkFailed(f"waited {limit:.0f} s for {what}")
        time.sleep(0.05)


class Sway:
    def __init__(self, runner, out_dir):
        self.runner = runner
        self.out_dir = out_dir
        self.config = os.path.join(runner.runtime_dir, "sway.config")
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sway.config"), self.config)
        self.log = open(os.path.join(out_dir, "sway.log"), "w")
        self.process = runner.start(["sway", "-c", self.config],
                                    {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1"},
                                    stdout=self.log, stderr=subprocess.STDOUT)
        rt = runner.runtime_dir
        self.socket = wait_for("sway's IPC socket", lambda: next(
            (os.path.join(rt, n) for n in os.listdir(rt) if n.startswith("sway-ipc.")), None))
        self.display = wait_for("sway's Wayland socket", lambda: next(
            (n for n in os.listdir(rt) if n.startswith("wayland-") and not n.endswith(".lock")), None))
        self.env = {"SWAYSOCK": self.socket, "WAYLAND_DISPLAY": self.display}
        wait_for("sway's output", lambda: self.outputs())
        self.urgent = []
        self.watcher = runner.start(["swaymsg", "-t", "subscribe", "-m", '["window"]'], self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self.watch_urgency, daemon=True).start()

    def watch_urgency(self):
        for line in self.watcher.stdout:
            event = json.loads(line)
            if event.get("change") == "urgent" and event["container"].get("urgent"):
                self.urgent.append(event["container"].get("name"))
                log(f"sway flags {event['container'].get('name')!r} urgent")

    def msg(self, *args):
        return json.loads(self.runner.run(["swaymsg", "-r", *args], self.env))

    def outputs(self):
        return [o for o in self.msg("-t", "get_outputs") if o.get("active")]

    def windows(self):
        """The program's windows, bottom to top, each with its place in the stacking."""
        found = []

        def walk(node, floating):
            if node.get("pid") and node.get("name") is not None:
                found.append(dict(node, floating=floating))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        walk(self.msg("-t", "get_tree"), False)
        for place, window in enumerate(found):
            window["stacking"] = place
        return found

    def window(self, title):
        """The window whose caption is `title` or starts with it and " - "."""
        return next((w for w in self.windows() if w["name"] == title or w["name"].startswith(title + " - ")), None)

    def screenshot(self, name):
        path = os.path.join(self.out_dir, f"{name}.png")
        shot = os.path.join(self.runner.runtime_dir, "shot.png")
        self.runner.run(["grim", shot], self.env)
        shutil.copy(shot, path)
        log(f"screenshot {path}")

    def pixels(self, window):
        """The pixels of the window's client area, as grim takes them."""
        r = window["rect"]
        geometry = f"{r['x']},{r['y']} {r['width']}x{r['height']}"
        return subprocess.run(self.runner.command(["grim", "-t", "ppm", "-g", geometry, "-"], self.env),
                              check=True, capture_output=True).stdout

    def exit(self):
        try:
            self.runner.run(["swaymsg", "exit"], self.env)
        except subprocess.CalledProcessError:
            pass
        for process in (self.process, self.watcher):
            try:
                process.wait(timeout=WAIT_LIMIT)
            except subprocess.TimeoutExpired:
                process.kill()


class Input:
    """One virtual keyboard and one virtual pointer, attached all along."""

    def __init__(self, sway, pointer_program):
        self.sway = sway
        runner = sway.runner
        self.pointer = runner.start([pointer_program], sway.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    text=True)
        if self.pointer.stdout.readline().strip() != "ready":
            raise WalkFailed("the virtual pointer did not attach")
        # A wtype that sleeps holds the seat's keyboard, so that the short
        # ones below only type: a keyboard that came and went would make the
        # program set its keyboard up afresh, and keys sent meanwhile are lost.
        self.holder = runner.start(["sh", "-c", "echo $$; exec wtype -s 86400000 -k F24"], sway.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.holder_pid = int(self.holder.stdout.readline())
        wait_for("the virtual keyboard", lambda: any(
            d.get("type") == "keyboard" for d in sway.msg("-t", "get_inputs")))

    def keys(self, *args):
        self.sway.runner.run(["wtype", *args], self.sway.env)

    def click(self, x, y):
        output = self.sway.outputs()[0]["rect"]
        for command in (f"move {x} {y} {output['width']} {output['height']}", "click"):
            self.pointer.stdin.write(command + "\n")
            self.pointer.stdin.flush()
            if self.pointer.stdout.readline().strip() != "ok":
                raise WalkFailed("the virtual pointer stopped")

    def close(self):
        self.pointer.stdin.close()
        self.pointer.wait(timeout=WAIT_LIMIT)
        subprocess.run(self.sway.runner.command(["kill", str(self.holder_pid)]), check=False)
        self.holder.wait(timeout=WAIT_LIMIT)


def copy_for_user(path, runtime_dir):
    """A copy of the file or folder in the walk's own folder, which the user running sway reads."""
    copy = os.path.join(runtime_dir, "copies", os.path.basename(path))
    if os.path.isdir(path):
        shutil.copytree(path, copy)
    else:
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        shutil.copy2(path, copy)
    if os.getuid() == 0:
        user = pwd.getpwnam(USER)
        for folder, _, files in os.walk(os.path.dirname(copy)):
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                os.chown(name, user.pw_uid, user.pw_gid)
    return copy


def outer(window):
    """The window's rectangle with its title bar and borders: left, top, right, bottom. sway's
    rectangle holds the borders but not the title bar."""
    r, d = window["rect"], window["deco_rect"]
    return r["x"], r["y"] - d["height"], r["x"] + r["width"], r["y"] + r["height"]


def click_shown_part_of(inputs, lower, upper):
    """Clicks a strip of `lower` that `upper` leaves showing, on any side."""
    a, b = outer(lower), outer(upper)
    middle_x, middle_y = (a[0] + a[2]) // 2, (a[1] + a[3]) // 2
    strips = ((b[1] - a[1], (middle_x, (a[1] + b[1]) // 2)), (a[3] - b[3], (middle_x, (b[3] + a[3]) // 2)),
              (b[0] - a[0], ((a[0] + b[0]) // 2, middle_y)), (a[2] - b[2], ((b[2] + a[2]) // 2, middle_y)))
    width, point = max(strips)
    if width <= 0:
        raise WalkFailed(f"{lower['name']} is wholly hidden under {upper['name']}")
    log(f"a strip of {width} pixels shows; clicking it at {point}")
    inputs.click(*point)


def on_top_of(sway, title, under_title):
    """The window named `title` lies above the one named `under_title`, wholly shown."""
    top, under = sway.window(title), sway.window(under_title)
    return top and under and top["stacking"] > under["stacking"] and top["visible"]


def settled(sway, title):
    """Waits until the window is shown with its title bar and has kept its place and size for
    three readings in a row (sway reports a new window before it places it), and returns it."""
    seen = []

    def probe():
        window = sway.window(title)
        seen.append(window and window["deco_rect"]["height"] > 0 and (window["rect"], window["deco_rect"]))
        return seen[-1] and seen[-3:] == [seen[-1]] * 3 and window

    return wait_for(f"{title} in its place", probe)


def click_free_part_of(inputs, sway, title, avoid):
    """Clicks the window named `title` where the window named `avoid` does not cover it."""
    window, other = sway.window(title), sway.window(avoid)
    r, o = window["rect"], other["rect"]
    for x, y in ((r["x"] + 8, r["y"] + r["height"] - 8), (r["x"] + r["width"] - 8, r["y"] + r["height"] - 8),
                 (r["x"] + 8, r["y"] + 8)):
        if not (o["x"] <= x < o["x"] + o["width"] and o["y"] - 30 <= y < o["y"] + o["height"]):
            inputs.click(x, y)
            return
    raise WalkFailed(f"{avoid} covers every corner of {title}")


def fits_output(sway, title):
    """The window, title bar and borders included, is no larger than the output. Where it
    lies is sway's: clients cannot place their windows, and sway 1.7 leaves a floating
    window where it was when the output shrinks (see platform/README.md)."""
    output = sway.outputs()[0]["rect"]
    left, top, right, bottom = outer(sway.window(title))
    return right - left <= output["width"] and bottom - top <= output["height"]


def walk(program, data_dir, pointer_program, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    runtime_dir = tempfile.mkdtemp(prefix="wordloom-wayland-")
    runner = Runner(runtime_dir)
    sway = Sway(runner, out_dir)
    inputs = None
    app = None
    try:
        # The user that runs sway may not read the build folder: the walk
        # works on copies of its own.
        program = copy_for_user(program, runtime_dir)
        pointer_program = copy_for_user(pointer_program, runtime_dir)
        data_dir = copy_for_user(data_dir, runtime_dir)
        inputs = Input(sway, pointer_program)
        app_log = open(os.path.join(out_dir, "program.log"), "w")
        app_env = dict(sway.env, QT_QPA_PLATFORM="wayland")
        if "WAYLAND_DEBUG" in os.environ:  # the protocol's messages, in program.log
            app_env["WAYLAND_DEBUG"] = os.environ["WAYLAND_DEBUG"]

        def start_program():
            return runner.start(["sh", "-c", f'cd "{data_dir}" && exec "{program}"'], app_env, stdout=app_log,
                                stderr=subprocess.STDOUT)

        def no_urgent_flags():
            """No window was flagged urgent since the last step that needed an activation."""
            if sway.urgent:
                raise WalkFailed(f"windows flagged urgent: {sway.urgent}")

        def open_dialog():
            inputs.keys("-M", "alt", "-k", "f", "-m", "alt")
            inputs.keys("o")
            wait_for("the Open dialog", lambda: (w := sway.window(OPEN_TITLE)) and w["focused"])

        def modal_box_survives_a_click_on_its_owner(what, title, screenshot, closing_key):
            """A click on the main window leaves the box on top with the keyboard, and the key ends it."""
            click_free_part_of(inputs, sway, MAIN_TITLE, title)
            wait_for(f"{what} back on top with the keyboard",
                     lambda: on_top_of(sway, title, MAIN_TITLE) and sway.window(title)["focused"])
            sway.screenshot(screenshot)
            sway.urgent.clear()  # The box's return asked for the activation.
            inputs.keys("-k", closing_key)
            wait_for(f"{what} to go", lambda: sway.window(title) is None)
            wait_for("the main window's focus", lambda: sway.window(MAIN_TITLE)["focused"])

        def escape_ends_program():
            wait_for("the main window's focus", lambda: sway.window(MAIN_TITLE)["focused"])
            inputs.keys("-k", "Escape")
            status = app.wait(timeout=WAIT_LIMIT)
            if status != 0:
                raise WalkFailed(f"the program ended with status {status}")

        app = start_program()
        log("start")
        wait_for("the main window", lambda: (w := sway.window(MAIN_TITLE)) and w["focused"])
        main = settled(sway, MAIN_TITLE)
        sway.screenshot("01-start")

        log("SAT100")
        r = main["rect"]
        sat100 = (r["x"] + r["width"] - 82, r["y"] + 145)
        inputs.click(*sat100)
        wait_for("the information window", lambda: sway.window(SAT100_TITLE))
        sway.screenshot("02-sat100")

        log("key 3, Alt+G, Alt+N")
        click_free_part_of(inputs, sway, MAIN_TITLE, SAT100_TITLE)
        wait_for("the main window's focus", lambda: sway.window(MAIN_TITLE)["focused"])
        for keys, what in ((["3"], "the third option checked"), (["-M", "alt", "-k", "g", "-m", "alt"], "the verdict"),
                           (["-M", "alt", "-k", "n", "-m", "alt"], "the next question")):
            before = sway.pixels(main)
            inputs.keys(*keys)
            wait_for(what, lambda: sway.pixels(main) != before)
            if what == "the verdict":
                sway.screenshot("03-verdict")
        log("the information window after a click on the main window")
        click_free_part_of(inputs, sway, MAIN_TITLE, SAT100_TITLE)
        wait_for("the main window's focus", lambda: sway.window(MAIN_TITLE)["focused"])
        sway.screenshot("04-info-after-click")
        info_buried = not on_top_of(sway, SAT100_TITLE, MAIN_TITLE)
        info = sway.window(SAT100_TITLE)
        if info_buried:
            # sway raises the window clicked over the windows it owns (see
            # platform/README.md). The window stays reachable through the
            # part that shows.
            log("sway put the main window over the information window")
            click_shown_part_of(inputs, info, sway.window(MAIN_TITLE))
        else:
            inputs.click(info["rect"]["x"] + 8, info["rect"]["y"] + 8)
        wait_for("the information window on top with the keyboard",
                 lambda: on_top_of(sway, SAT100_TITLE, MAIN_TITLE) and sway.window(SAT100_TITLE)["focused"])
        inputs.keys("-k", "Return")  # OK hides it.
        wait_for("the information window to go", lambda: sway.window(SAT100_TITLE) is None)

        no_urgent_flags()
        log("About, then a click on the main window")
        inputs.keys("-M", "alt", "-k", "h", "-m", "alt")
        inputs.keys("a")
        wait_for("the About box", lambda: (w := sway.window(ABOUT_TITLE)) and w["focused"])
        modal_box_survives_a_click_on_its_owner("the About box", ABOUT_TITLE, "05-about-after-click", "Return")

        log("Close, Open, a click on the main window, then Cancel")
        inputs.keys("-M", "alt", "-k", "f", "-m", "alt")
        inputs.keys("c")  # Open is offered once no database is open.
        wait_for("the database to close", lambda: sway.window(MAIN_TITLE)["name"] == MAIN_TITLE)
        open_dialog()
        no_urgent_flags()
        modal_box_survives_a_click_on_its_owner("the Open dialog", OPEN_TITLE, "06-open", "Escape")

        log("Open SAT100.TXT")
        open_dialog()
        inputs.keys("SAT100.TXT")
        inputs.keys("-k", "Return")
        wait_for("the information window", lambda: sway.window(SAT100_TITLE))
        settled(sway, SAT100_TITLE)
        sway.screenshot("07-opened")
        click_free_part_of(inputs, sway, MAIN_TITLE, SAT100_TITLE)
        wait_for("the main window's focus", lambda: sway.window(MAIN_TITLE)["focused"])

        log("output scale 2 and back")
        sway.msg("output", OUTPUT, "scale", "2")
        wait_for("the output at scale 2", lambda: sway.outputs()[0]["scale"] == 2)
        wait_for("the main window refitted to the output at scale 2", lambda: fits_output(sway, MAIN_TITLE))
        sway.screenshot("08-scale-2")
        sway.msg("output", OUTPUT, "scale", "1")
        wait_for("the output at scale 1", lambda: sway.outputs()[0]["scale"] == 1)
        wait_for("the main window at its whole size again",
                 lambda: sway.window(MAIN_TITLE)["rect"]["width"] == main["rect"]["width"]
                 and sway.window(MAIN_TITLE)["rect"]["height"] == main["rect"]["height"])
        sway.screenshot("09-scale-1")

        no_urgent_flags()

        log("Escape")
        escape_ends_program()

        log("started at output scale 2")
        sway.msg("output", OUTPUT, "scale", "2")
        wait_for("the output at scale 2", lambda: sway.outputs()[0]["scale"] == 2)
        app = start_program()
        wait_for("the main window", lambda: (w := sway.window(MAIN_TITLE)) and w["focused"])
        settled(sway, MAIN_TITLE)
        if not fits_output(sway, MAIN_TITLE):
            raise WalkFailed(f"the main window is larger than the output: {outer(sway.window(MAIN_TITLE))}")
        sway.screenshot("10-started-at-scale-2")
        no_urgent_flags()
        escape_ends_program()
        app = None
        log("passed" + (" (sway buried the information window)" if info_buried else ""))
    except WalkFailed:
        for window in sway.windows():
            log(f"window {window['name']!r} at {window['stacking']}: {window['rect']}"
                f"{' focused' if window['focused'] else ''}")
        raise
    finally:
        log(f"windows flagged urgent: {sway.urgent or 'none'}")
        if app:
            app.kill()
        if inputs:
            inputs.close()
        sway.exit()
        shutil.rmtree(runtime_dir, ignore_errors=True)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    program, data_dir, pointer_program, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    try:
        walk(program, data_dir, pointer_program, out_dir)
    except WalkFailed as failure:
        log(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
