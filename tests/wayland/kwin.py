"""The headless KWin desktop of the Wayland walk: kwin_wayland on its virtual
back-end, with a private session bus and a stand-in system bus. KWin scripts,
loaded over the session bus, read the windows' stacking, activation and
geometry and call back over it; ScreenShot2 takes screenshots; kscreen-doctor
reads and sets the output's scale; one client of KWin's fake-input protocol
(our own) holds the pointer and the keyboard for the whole run.

Needs Debian's Python, for its gi module (Gio, which passes file descriptors
over D-Bus)."""

import json
import os
import shutil
import struct
import subprocess
import threading
import time
import zlib

from gi.repository import Gio, GLib

from harness import WAIT_LIMIT, InputClient, SessionProcesses, WalkFailed, log, wait_for

WIDTH, HEIGHT = 1280, 800
SOCKET = "wayland-kwin"
KWIN = "org.kde.KWin"
WALK_PATH, WALK_INTERFACE = "/org/wordloom/Walk", "org.wordloom.Walk"
SCREENSHOT = ("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2")

WALK_INTROSPECTION = f"""<node><interface name="{WALK_INTERFACE}">
  <method name="Windows"><arg type="i" direction="in"/><arg type="s" direction="in"/></method>
  <method name="Urgent"><arg type="s" direction="in"/></method>
  <method name="Activated"><arg type="s" direction="in"/></method>
</interface></node>"""

# Reads the program's windows (not KWin's own panels and notices, nor menus)
# and sends them back as JSON with the query's number.
WINDOWS_SCRIPT = """
var found = [];
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {
    var w = windows[i];
    if (w.deleted || w.specialWindow || w.popupWindow)
        continue;
    var f = w.frameGeometry, b = w.bufferGeometry;
    found.push({name: w.caption, stacking: w.stackingOrder, focused: w.active,
                visible: !w.minimized && !w.hidden, urgent: w.demandsAttention,
                rect: {x: b.x, y: b.y, width: b.width, height: b.height},
                frame: [f.x, f.y, f.x + f.width, f.y + f.height]});
}
callDBus("@SERVICE@", "@PATH@", "@INTERFACE@", "Windows", @QUERY@, JSON.stringify(found));
"""

# Stays loaded for the whole run: reports every flag of wanting attention,
# and every activation, as it happens.
WATCH_SCRIPT = """
workspace.clientDemandsAttentionChanged.connect(function (window, set) {
    if (set)
        callDBus("@SERVICE@", "@PATH@", "@INTERFACE@", "Urgent", window.caption);
});
workspace.clientActivated.connect(function (window) {
    if (window)
        callDBus("@SERVICE@", "@PATH@", "@INTERFACE@", "Activated", window.caption);
});
"""

MODIFIER_PAUSE = 0.03  # seconds between a modifier and the next key, as a quick typist leaves

# Evdev codes of the keys the walk presses: named keys, then the characters
# of a US layout typed without Shift, then those typed with it.
KEY_CODES = {"Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57,
             "ctrl": 29, "shift": 42, "alt": 56}
UNSHIFTED = {c: code for row, first in (("1234567890-=", 2), ("qwertyuiop[]", 16), ("asdfghjkl;'", 30),
                                         ("zxcvbnm,./", 44)) for code, c in enumerate(row, first)}
UNSHIFTED.update({" ": 57, "`": 41, "\\": 43})
SHIFTED = {s: UNSHIFTED[c] for s, c in zip('!@#$%^&*()_+{}:"<>?~|', "1234567890-=[];',./`\\")}
SHIFTED.update({c.upper(): UNSHIFTED[c] for c in "abcdefghijklmnopqrstuvwxyz"})

# QImage's formats that ScreenShot2 sends, all four bytes a pixel: B, G, R, A in memory.
BGRA_FORMATS = {4: "RGB32", 5: "ARGB32", 6: "ARGB32_Premultiplied"}


def png(width, height, rows):
    """A PNG file of RGBA rows."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")


class Desktop:
    name = "KWin"
    buries_owned_windows = False  # KWin keeps transient windows above their parents.

    def __init__(self, runner, tools_dir, out_dir):
        self.runner = runner
        self.out_dir = out_dir
        self.urgent = []
        self.env = {}
        self.input = self.bus = self.loop = None
        self.log = open(os.path.join(out_dir, "kwin.log"), "w")
        self.session = SessionProcesses(runner, self.log)
        started = time.monotonic()
        try:
            self.env.update(self.session.start_buses())
            self.start_kwin()
            self.connect()
            self.attach_input(os.path.join(tools_dir, "wayland_fake_input"))
        except Exception:
            self.close()
            raise
        log(f"KWin is up after {time.monotonic() - started:.1f} s")

    def start_kwin(self):
        # The installed kwin_wayland has file capabilities, under which it
        # drops the environment: a plain copy has none. KWin reads its name,
        # so the copy keeps it.
        folder = os.path.join(self.runner.runtime_dir, "kwin")
        os.makedirs(folder)
        kwin = shutil.copy("/usr/bin/kwin_wayland", os.path.join(folder, "kwin_wayland"))
        self.runner.give_to_user(folder)
        self.session.start("kwin", [kwin, "--virtual", "--width", str(WIDTH), "--height", str(HEIGHT), "--no-lockscreen",
                            "--socket", SOCKET],
                   dict(self.env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1"))
        wait_for("KWin's Wayland socket", lambda: os.path.exists(os.path.join(self.runner.runtime_dir, SOCKET)))
        self.env["WAYLAND_DISPLAY"] = SOCKET

    def connect(self):
        """Connects to the session bus, offers KWin's scripts an object to call back, and loads
        the script that watches for activations and flags."""
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.replies = {}
        self.replied = threading.Condition()
        self.queries = 0
        self.last_activation = None
        interface = Gio.DBusNodeInfo.new_for_xml(WALK_INTROSPECTION).interfaces[0]
        self.bus.register_object(WALK_PATH, interface, self.called_back)
        self.loop = GLib.MainLoop()
        threading.Thread(target=self.loop.run, daemon=True).start()
        wait_for("KWin's scripting", self.scripting_ready)
        self.run_script("watch", WATCH_SCRIPT)
        wait_for("KWin's output", lambda: self.kscreen_output())

    def scripting_ready(self):
        try:
            self.bus_call(KWIN, "/Scripting", "org.kde.kwin.Scripting", "isScriptLoaded",
                          GLib.Variant("(s)", ("watch",)))
            return True
        except GLib.Error:  # KWin has not registered its scripting yet
            return False

    def called_back(self, connection, sender, path, interface, method, parameters, invocation):
        """Runs on the main loop's thread."""
        arguments = parameters.unpack()
        invocation.return_value(None)
        if method == "Windows":
            with self.replied:
                self.replies[arguments[0]] = json.loads(arguments[1])
                self.replied.notify_all()
        elif method == "Urgent":
            self.urgent.append(arguments[0])
            log(f"KWin flags {arguments[0]!r} as demanding attention")
        else:
            now = time.monotonic()
            since = f" ({(now - self.last_activation) * 1000:.0f} ms after the last)" if self.last_activation else ""
            self.last_activation = now
            log(f"KWin activates {arguments[0]!r}{since}")

    def bus_call(self, service, path, interface, method, arguments, timeout_ms=10000):
        return self.bus.call_sync(service, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE,
                                  timeout_ms, None).unpack()

    def run_script(self, name, text):
        """Loads the script under `name`, in place of any of that name, and runs it."""
        for key, value in (("@SERVICE@", self.bus.get_unique_name()), ("@PATH@", WALK_PATH),
                           ("@INTERFACE@", WALK_INTERFACE)):
            text = text.replace(key, value)
        path = os.path.join(self.runner.runtime_dir, f"{name}.js")
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o644)
        scripting = (KWIN, "/Scripting", "org.kde.kwin.Scripting")
        self.bus_call(*scripting, "unloadScript", GLib.Variant("(s)", (name,)))
        number = self.bus_call(*scripting, "loadScript", GLib.Variant("(ss)", (path, name)))[0]
        if number < 0:
            raise WalkFailed(f"KWin did not load the script {path}")
        self.bus_call(KWIN, f"/{number}", "org.kde.kwin.Script", "run", None)

    def windows(self):
        self.queries += 1
        query = self.queries
        self.run_script("windows", WINDOWS_SCRIPT.replace("@QUERY@", str(query)))
        with self.replied:
            if not self.replied.wait_for(lambda: query in self.replies, timeout=WAIT_LIMIT):
                raise WalkFailed("KWin's script did not answer")
            found = self.replies.pop(query)
        found.sort(key=lambda w: w["stacking"])
        for w in found:  # logical pixels, which are whole except at fractional scales
            w["rect"] = {k: round(v) for k, v in w["rect"].items()}
            w["frame"] = tuple(round(v) for v in w["frame"])
        return found

    def kscreen(self, *arguments):
        command = self.runner.command(["kscreen-doctor", *arguments], dict(self.env, QT_QPA_PLATFORM="wayland"))
        done = subprocess.run(command, capture_output=True, text=True, timeout=WAIT_LIMIT)
        if done.returncode != 0:
            raise WalkFailed(f"kscreen-doctor {' '.join(arguments)} failed: {done.stderr.strip()}")
        return done.stdout

    def kscreen_output(self):
        outputs = [o for o in json.loads(self.kscreen("-j"))["outputs"] if o["enabled"]]
        return outputs[0] if outputs else None

    def output(self):
        output = self.kscreen_output()
        scale = output["scale"]
        return {"width": round(output["size"]["width"] / scale), "height": round(output["size"]["height"] / scale),
                "scale": scale}

    def set_scale(self, scale):
        self.kscreen(f"output.{self.kscreen_output()['name']}.scale.{scale}")
        wait_for(f"the output at scale {scale}", lambda: self.output()["scale"] == scale)

    def attach_input(self, fake_input_program):
        self.input = InputClient(self.runner, fake_input_program, self.env, "fake input")

    def press(self, codes):
        """Presses the keys in order and releases them in the reverse, with a typist's pause
        after each modifier. KWin gives the keyboard back to a window after a menu closes
        only with the next key, and Qt makes the window active one round trip later: a
        shortcut's key that comes before then is lost (an Alt+F sent at once was lost in 2
        walks of 7 on a machine busy with three other processes)."""
        *modifiers, key = codes
        for code in modifiers:
            self.input.send(f"press {code}")
            time.sleep(MODIFIER_PAUSE)
        self.input.send(f"press {key}", *[f"release {c}" for c in reversed(codes)])

    def key(self, chord):
        *modifiers, name = chord.split("+")
        code = KEY_CODES.get(name) or UNSHIFTED.get(name)
        if code is None:
            raise WalkFailed(f"no key {name!r}")
        self.press([KEY_CODES[m] for m in modifiers] + [code])

    def type(self, text):
        for c in text:
            if c in UNSHIFTED:
                self.press([UNSHIFTED[c]])
            elif c in SHIFTED:
                self.press([KEY_CODES["shift"], SHIFTED[c]])
            else:
                raise WalkFailed(f"no key types {c!r}")

    def click(self, x, y):
        self.input.send(f"move {x} {y}", "click")

    def capture(self, method, signature, arguments, options):
        """The raw image and its description that ScreenShot2's `method` writes to a pipe."""
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        index = fds.append(write_end)
        os.close(write_end)
        data = []
        reader = threading.Thread(target=lambda: data.append(b"".join(iter(lambda: os.read(read_end, 1 << 16), b""))))
        reader.start()
        try:
            reply, _ = self.bus.call_with_unix_fd_list_sync(
                KWIN, *SCREENSHOT, method, GLib.Variant(signature, (*arguments, options, index)), None,
                Gio.DBusCallFlags.NONE, 10000, fds, None)
        finally:
            for fd in fds.steal_fds():  # KWin holds its own copy; the reader ends when KWin closes it
                os.close(fd)
            reader.join(WAIT_LIMIT)
            os.close(read_end)
        if reader.is_alive() or not data:
            raise WalkFailed(f"ScreenShot2.{method} wrote no image")
        description = reply.unpack()[0]
        if description.get("type") != "raw" or description.get("format") not in BGRA_FORMATS:
            raise WalkFailed(f"ScreenShot2.{method} sent an image we do not read: {description}")
        return description, data[0]

    def screenshot(self, name):
        # In the output's own pixels, as the learner sees them at scale 2.
        description, data = self.capture("CaptureWorkspace", "(a{sv}h)", (),
                                         {"native-resolution": GLib.Variant("b", True)})
        width, height, stride = description["width"], description["height"], description["stride"]
        rows = []
        for y in range(height):
            bgra = data[y * stride:y * stride + width * 4]
            rgba = bytearray(len(bgra))
            rgba[0::4], rgba[1::4], rgba[2::4] = bgra[2::4], bgra[1::4], bgra[0::4]
            rgba[3::4] = b"\xff" * width if description["format"] == 4 else bgra[3::4]
            rows.append(bytes(rgba))
        path = os.path.join(self.out_dir, f"{name}.png")
        with open(path, "wb") as f:
            f.write(png(width, height, rows))
        log(f"screenshot {path}; the windows, bottom to top:")
        for w in self.windows():
            log(f"  {w['name']!r}: frame {w['frame']}{', active' if w['focused'] else ''}"
                f"{'' if w['visible'] else ', hidden'}{', demands attention' if w['urgent'] else ''}")

    def pixels(self, window):
        r = window["rect"]
        return self.capture("CaptureArea", "(iiuua{sv}h)", (r["x"], r["y"], r["width"], r["height"]), {})[1]

    def close(self):
        if self.input:
            self.input.close()
        if self.bus:
            self.bus.close_sync(None)
        if self.loop:
            self.loop.quit()
        self.session.stop()
        self.log.close()
