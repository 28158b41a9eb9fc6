"""The headless GNOME desktop of the Wayland walk: gnome-shell with one virtual
monitor, on a private session bus and a stand-in system bus of its own. A
session mode of our own (gnome/) loads a small extension that opens
org.gnome.Shell.Eval, through which the walk reads the windows and drives a
virtual keyboard and pointer made once for the whole run; the extension also
tells of every window flagged as wanting attention. org.gnome.Shell.Screenshot
takes screenshots and org.gnome.Mutter.DisplayConfig sets the scale."""

import ast
import json
import os
import re
import struct
import subprocess
import threading
import zlib

from harness import WAIT_LIMIT, SessionProcesses, WalkFailed, copy_for_user, log, wait_for

MODE = "wordloom-walk"
# Mutter offers scale 2 only where the output keeps at least 800 x 480
# logical pixels; at 1280 x 1200 it leaves 640 x 600, narrower than the
# program's main window, so that scale 2 makes the program refit it.
MONITOR = "1280x1200"
# Mutter draws no title bars for Wayland clients: Qt draws its own into the
# window, and mutter's frame rectangle holds them. Qt's default decoration
# has a 30-pixel title bar and 3-pixel borders.
QT_DECORATION = (3, 30, 3, 3)  # left, top, right, bottom
# Keysyms of the named keys and the modifier the walk presses; a printable
# ASCII character's keysym is its code, and mutter adds Shift where needed.
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "alt": 0xFFE9}
# Mutter's scale-monitor-framebuffer lays outputs out in logical pixels, as
# the walk measures them. Without it (GNOME's default, integer scales only)
# mutter tells clients that a scale-2 output is as large in logical pixels as
# it is in physical ones, so Qt sees twice the room there is.
SETTINGS = "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n"

# The program's windows, without its menus and before they have a title.
WINDOWS = """(() => {
    const {Meta} = imports.gi;
    const kinds = [Meta.WindowType.NORMAL, Meta.WindowType.DIALOG, Meta.WindowType.MODAL_DIALOG];
    const windows = global.display.list_all_windows().filter(
        w => kinds.includes(w.get_window_type()) && w.get_title() !== null);
    return global.display.sort_windows_by_stacking(windows).map(w => {
        const f = w.get_frame_rect();
        return {name: w.get_title(), focused: w.has_focus(), urgent: w.urgent || w.demands_attention,
                visible: !w.minimized && w.get_compositor_private()?.visible === true,
                frame: [f.x, f.y, f.x + f.width, f.y + f.height]};
    });
})()"""

MAKE_INPUT = """(() => {
    const Clutter = imports.gi.Clutter;
    const seat = Clutter.get_default_backend().get_default_seat();
    global.wordloomWalk = {
        keyboard: seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE),
        pointer: seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE),
    };
    return true;
})()"""

PRESS = """(() => {
    const {Clutter, GLib} = imports.gi;
    const keyboard = global.wordloomWalk.keyboard;
    for (const [keysym, state] of %s)
        keyboard.notify_keyval(GLib.get_monotonic_time(), keysym,
            state ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED);
    return true;
})()"""

CLICK = """(() => {
    const {Clutter, GLib} = imports.gi;
    const pointer = global.wordloomWalk.pointer;
    pointer.notify_absolute_motion(GLib.get_monotonic_time(), %d, %d);
    pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
    pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
    return true;
})()"""

OUTPUT = """(() => {
    const monitor = global.display.get_primary_monitor();
    const area = global.display.get_monitor_geometry(monitor);
    return {width: area.width, height: area.height, scale: global.display.get_monitor_scale(monitor)};
})()"""


def png_pixels(path):
    """The PNG's pixel data: its file also holds the time it was taken."""
    with open(path, "rb") as png:
        data = png.read()
    pixels, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            pixels.append(data[at + 8:at + 8 + length])
        at += 12 + length
    return zlib.decompress(b"".join(pixels))


class Desktop:
    name = "GNOME"
    # GNOME keeps a window above the window it belongs to.
    buries_owned_windows = False

    def __init__(self, runner, tools_dir, out_dir):
        self.runner = runner
        self.out_dir = out_dir
        self.urgent = []
        self.shell = self.watcher = None
        rt = runner.runtime_dir
        share = copy_for_user(os.path.join(os.path.dirname(os.path.abspath(__file__)), "gnome"), runner)
        settings = os.path.join(runner.env["HOME"], ".config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write(SETTINGS)
        runner.give_to_user(os.path.join(runner.env["HOME"], ".config"))
        self.log = open(os.path.join(out_dir, "gnome-shell.log"), "w")
        self.session = SessionProcesses(runner, self.log)
        self.env = {}
        try:
            self.env.update(self.session.start_buses())
            self.shell = runner.start(
                ["gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor", MONITOR, f"--mode={MODE}"],
                dict(self.env, XDG_DATA_DIRS=f"{share}:/usr/share", GSETTINGS_BACKEND="keyfile"),
                stdout=self.log, stderr=subprocess.STDOUT)
            wait_for("gnome-shell's Eval", lambda: self.shell_ready())
            self.env["WAYLAND_DISPLAY"] = wait_for("gnome-shell's Wayland socket", lambda: next(
                (n for n in os.listdir(rt) if n.startswith("wayland-") and not n.endswith(".lock")), None))
            # It ends with the session bus.
            self.watcher = runner.start(["gdbus", "monitor", "--session", "--dest", "org.gnome.Shell",
                                         "--object-path", "/org/gnome/Shell"], self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            self.watching = threading.Event()
            threading.Thread(target=self.watch_flags, daemon=True).start()
            wait_for("the watch on gnome-shell's signals", self.watching.is_set)
            self.eval(MAKE_INPUT)
        except Exception:
            self.close()
            raise

    def call(self, *args):
        """A method call on the session bus, and its answer in GVariant's text."""
        return self.runner.run(["gdbus", "call", "--session", *args], self.env).strip()

    def eval(self, code):
        """Runs JavaScript in gnome-shell and returns its value."""
        answer = self.call("--dest", "org.gnome.Shell", "--object-path", "/org/gnome/Shell",
                           "--method", "org.gnome.Shell.Eval", code)
        found = re.fullmatch(r"\((true|false), (.*)\)", answer, re.S)
        if not found or found[1] != "true":
            raise WalkFailed(f"gnome-shell's Eval answered {answer}")
        text = ast.literal_eval(found[2])
        return json.loads(text) if text else None

    def shell_ready(self):
        """gnome-shell has started and the extension has opened Eval."""
        if self.shell.poll() is not None:
            raise WalkFailed(f"gnome-shell ended with status {self.shell.returncode} (see gnome-shell.log)")
        try:
            return self.eval("!Main.layoutManager._startingUp")
        except (subprocess.CalledProcessError, WalkFailed):
            return False

    def watch_flags(self):
        for line in self.watcher.stdout:
            if "owned by" in line:  # gdbus has subscribed.
                self.watching.set()
            found = re.search(r"org\.wordloom\.Walk\.Flagged \('([^']*)', (.*)\)$", line.strip())
            if found:
                name = ast.literal_eval(found[2])
                self.urgent.append(name)
                log(f"GNOME flags {name!r} ({found[1]})")

    def output(self):
        return self.eval(OUTPUT)

    def set_scale(self, scale):
        state = self.call("--dest", "org.gnome.Mutter.DisplayConfig", "--object-path", "/org/gnome/Mutter/DisplayConfig",
                          "--method", "org.gnome.Mutter.DisplayConfig.GetCurrentState")
        serial = re.match(r"\(uint32 (\d+),", state)[1]
        connector = re.search(r"\(\('([^']+)', '[^']*', '[^']*', '[^']*'\), \[", state)[1]
        mode = re.search(rf"\('({MONITOR}@[\d.]+)', \d+, \d+, [\d.]+, [\d.]+, \[([^\]]*)\]", state)
        if not mode or not any(float(s) == scale for s in mode[2].split(",")):
            raise WalkFailed(f"mutter offers no scale {scale} for the {MONITOR} monitor: {state}")
        # Method 1 applies the layout for this session only, with no question to confirm it.
        self.call("--dest", "org.gnome.Mutter.DisplayConfig", "--object-path", "/org/gnome/Mutter/DisplayConfig",
                  "--method", "org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig", serial, "1",
                  f"[(0, 0, {float(scale)}, 0, true, [('{connector}', '{mode[1]}', @a{{sv}} {{}})])]", "@a{sv} {}")
        wait_for(f"the output at scale {scale}", lambda: self.output()["scale"] == scale)

    def windows(self):
        found = self.eval(WINDOWS)
        left, top, right, bottom = QT_DECORATION
        for place, window in enumerate(found):
            x0, y0, x1, y1 = window["frame"] = tuple(window["frame"])
            window["rect"] = {"x": x0 + left, "y": y0 + top, "width": x1 - x0 - left - right,
                              "height": y1 - y0 - top - bottom}
            window["stacking"] = place
        return found

    def press(self, keysyms):
        """Presses the keys in order and lets them go in the reverse order."""
        events = [[k, True] for k in keysyms] + [[k, False] for k in reversed(keysyms)]
        self.eval(PRESS % json.dumps(events))

    def key(self, chord):
        *modifiers, key = chord.split("+")
        self.press([KEYSYMS[m] for m in modifiers] + [KEYSYMS.get(key) or ord(key)])

    def type(self, text):
        for character in text:
            self.press([ord(character)])

    def click(self, x, y):
        self.eval(CLICK % (x, y))

    def screenshot(self, name):
        path = os.path.join(self.out_dir, f"{name}.png")
        shot = os.path.join(self.runner.runtime_dir, "shot.png")
        self.call("--dest", "org.gnome.Shell.Screenshot", "--object-path", "/org/gnome/Shell/Screenshot",
                  "--method", "org.gnome.Shell.Screenshot.Screenshot", "false", "false", shot)
        with open(shot, "rb") as source, open(path, "wb") as copy:
            copy.write(source.read())
        log(f"screenshot {path}")

    def pixels(self, window):
        r = window["rect"]
        shot = os.path.join(self.runner.runtime_dir, "area.png")
        self.call("--dest", "org.gnome.Shell.Screenshot", "--object-path", "/org/gnome/Shell/Screenshot",
                  "--method", "org.gnome.Shell.Screenshot.ScreenshotArea",
                  str(r["x"]), str(r["y"]), str(r["width"]), str(r["height"]), "false", shot)
        return png_pixels(shot)

    def close(self):
        if self.shell:
            try:
                self.eval("global.context.terminate()")
            except (subprocess.CalledProcessError, WalkFailed):
                pass  # It may end before it answers.
            try:
                self.shell.wait(timeout=WAIT_LIMIT)
            except subprocess.TimeoutExpired:
                self.shell.terminate()
                self.shell.wait(timeout=WAIT_LIMIT)
        self.session.stop()
        if self.watcher:
            self.watcher.wait(timeout=WAIT_LIMIT)
