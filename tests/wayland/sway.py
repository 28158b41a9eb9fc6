"""The headless sway desktop of the Wayland walk: swaymsg reads the windows'
stacking, focus and urgent flags, one virtual keyboard (a wtype that sleeps)
and one virtual pointer (our own client) stay attached for the whole run, and
grim takes screenshots."""

import json
import os
import shutil
import subprocess
import threading

from harness import WAIT_LIMIT, InputClient, log, wait_for

OUTPUT = "HEADLESS-1"


class Desktop:
    name = "sway"
    # sway raises a window clicked over the windows it owns, and an activation
    # request only marks a window urgent (see platform/README.md).
    buries_owned_windows = True

    def __init__(self, runner, tools_dir, out_dir):
        self.runner = runner
        self.out_dir = out_dir
        self.urgent = []
        self.pointer = self.holder = self.watcher = None
        self.env = {}
        config = os.path.join(runner.runtime_dir, "sway.config")
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sway.config"), config)
        self.log = open(os.path.join(out_dir, "sway.log"), "w")
        self.process = runner.start(["sway", "-c", config],
                                    {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1"},
                                    stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.start_session(tools_dir)
        except Exception:
            self.close()
            raise

    def start_session(self, tools_dir):
        rt = self.runner.runtime_dir
        socket = wait_for("sway's IPC socket", lambda: next(
            (os.path.join(rt, n) for n in os.listdir(rt) if n.startswith("sway-ipc.")), None))
        display = wait_for("sway's Wayland socket", lambda: next(
            (n for n in os.listdir(rt) if n.startswith("wayland-") and not n.endswith(".lock")), None))
        self.env = {"SWAYSOCK": socket, "WAYLAND_DISPLAY": display}
        wait_for("sway's output", lambda: self.active_outputs())
        self.watcher = self.runner.start(["swaymsg", "-t", "subscribe", "-m", '["window"]'], self.env,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self.watch_urgency, daemon=True).start()
        self.attach_input(os.path.join(tools_dir, "wayland_virtual_pointer"))

    def attach_input(self, pointer_program):
        self.pointer = InputClient(self.runner, pointer_program, self.env, "virtual pointer")
        # A wtype that sleeps holds the seat's keyboard, so that the short
        # ones below only type: a keyboard that came and went would make the
        # program set its keyboard up afresh, and keys sent meanwhile are lost.
        self.holder = self.runner.start(["sh", "-c", "echo $$; exec wtype -s 86400000 -k F24"], self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.holder_pid = int(self.holder.stdout.readline())
        wait_for("the virtual keyboard", lambda: any(
            d.get("type") == "keyboard" for d in self.msg("-t", "get_inputs")))

    def watch_urgency(self):
        for line in self.watcher.stdout:
            event = json.loads(line)
            if event.get("change") == "urgent" and event["container"].get("urgent"):
                self.urgent.append(event["container"].get("name"))
                log(f"sway flags {event['container'].get('name')!r} urgent")

    def msg(self, *args):
        return json.loads(self.runner.run(["swaymsg", "-r", *args], self.env))

    def active_outputs(self):
        return [o for o in self.msg("-t", "get_outputs") if o.get("active")]

    def output(self):
        output = self.active_outputs()[0]
        return {"width": output["rect"]["width"], "height": output["rect"]["height"], "scale": output["scale"]}

    def set_scale(self, scale):
        self.msg("output", OUTPUT, "scale", str(scale))
        wait_for(f"the output at scale {scale}", lambda: self.output()["scale"] == scale)

    def windows(self):
        found = []

        def walk(node):
            if node.get("pid") and node.get("name") is not None:
                r, d = node["rect"], node["deco_rect"]
                # sway's rectangle holds the borders but not the title bar.
                found.append({"name": node["name"], "focused": node["focused"], "visible": node["visible"],
                              "urgent": node["urgent"], "rect": r,
                              "frame": (r["x"], r["y"] - d["height"], r["x"] + r["width"], r["y"] + r["height"])})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.msg("-t", "get_tree"))
        for place, window in enumerate(found):
            window["stacking"] = place
        return found

    def key(self, chord):
        *modifiers, key = chord.split("+")
        args = [a for m in modifiers for a in ("-M", m)] + ["-k", key] + [a for m in modifiers for a in ("-m", m)]
        self.runner.run(["wtype", *args], self.env)

    def type(self, text):
        self.runner.run(["wtype", text], self.env)

    def click(self, x, y):
        output = self.output()
        self.pointer.send(f"move {x} {y} {output['width']} {output['height']}", "click")

    def screenshot(self, name):
        path = os.path.join(self.out_dir, f"{name}.png")
        shot = os.path.join(self.runner.runtime_dir, "shot.png")
        self.runner.run(["grim", shot], self.env)
        shutil.copy(shot, path)
        log(f"screenshot {path}")

    def pixels(self, window):
        r = window["rect"]
        geometry = f"{r['x']},{r['y']} {r['width']}x{r['height']}"
        return subprocess.run(self.runner.command(["grim", "-t", "ppm", "-g", geometry, "-"], self.env),
                              check=True, capture_output=True).stdout

    def close(self):
        if self.pointer:
            self.pointer.close()
        if self.holder:
            subprocess.run(self.runner.command(["kill", str(self.holder_pid)]), check=False)
            self.holder.wait(timeout=WAIT_LIMIT)
        try:
            self.runner.run(["swaymsg", "exit"], self.env)
        except subprocess.CalledProcessError:
            pass
        for process in filter(None, (self.process, self.watcher)):
            try:
                process.wait(timeout=WAIT_LIMIT)
            except subprocess.TimeoutExpired:
                process.kill()
