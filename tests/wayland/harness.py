"""What every desktop of the Wayland walk shares: waiting for a state, running
commands as the unprivileged user that runs the compositor, and copies of
files that user may read."""

import os
import pwd
import shutil
import signal
import subprocess
import time

USER = "wordloom-wayland"
WAIT_LIMIT = 60.0  # seconds; only a hang reaches it


class WalkFailed(Exception):
    pass


def log(text):
    print(f"[{time.strftime('%T')}] {text}", flush=True)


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


class Runner:
    """Runs commands as the unprivileged user when the walk runs as root
    (compositors refuse to run as root), with a runtime folder and home of
    their own and nothing of the caller's environment."""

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
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": os.path.join(runtime_dir, "home"),
            "XDG_RUNTIME_DIR": runtime_dir,
            "LANG": "C.UTF-8",
        }
        os.makedirs(self.env["HOME"], exist_ok=True)
        self.give_to_user(runtime_dir)
        self.give_to_user(self.env["HOME"])
        os.chmod(runtime_dir, 0o700)

    def give_to_user(self, path):
        """Makes the file or folder, and everything in it, the user's."""
        if not self.as_user:
            return
        user = pwd.getpwnam(USER)
        os.chown(path, user.pw_uid, user.pw_gid)
        for folder, folders, files in os.walk(path):
            for name in folders + files:
                os.chown(os.path.join(folder, name), user.pw_uid, user.pw_gid)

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


def copy_for_user(path, runner):
    """A copy of the file or folder in the walk's own folder, which the user running the compositor reads."""
    copy = os.path.join(runner.runtime_dir, "copies", os.path.basename(path))
    if os.path.isdir(path):
        shutil.copytree(path, copy)
    else:
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        shutil.copy2(path, copy)
    runner.give_to_user(os.path.dirname(copy))
    return copy


class InputClient:
    """One of our input clients (the virtual pointer, the fake input), attached for the whole
    run: it says "ready" once attached, then answers each command line with "ok"."""

    def __init__(self, runner, program, env, what):
        self.what = what
        self.process = runner.start([copy_for_user(program, runner)], env, stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            self.process.kill()
            self.process.wait()
            raise WalkFailed(f"the {what} did not attach")

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
            if self.process.stdout.readline().strip() != "ok":
                raise WalkFailed(f"the {self.what} did not take {command!r}")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=WAIT_LIMIT)


# A private bus: it starts no service on demand (so neither a portal nor a
# desktop's daemons come up), and the walk, root or not, may connect.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{kind}</type>
  <listen>unix:path={path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionProcesses:
    """The processes of a desktop's session, run as the user and ended in the
    reverse order of their start. runuser, which runs them as the user, waits
    2 s after handing on a signal: each process's own id, which it writes
    before it starts, lets stop() end it directly."""

    def __init__(self, runner, log_file):
        self.runner = runner
        self.log_file = log_file
        self.started = []  # (process, its own id)

    def start(self, name, argv, extra_env=None):
        pid_file = os.path.join(self.runner.runtime_dir, f"{name}.pid")
        process = self.runner.start(["sh", "-c", 'echo $$ >"$0.new" && mv "$0.new" "$0" && exec "$@"', pid_file,
                                     *argv], extra_env, stdout=self.log_file, stderr=subprocess.STDOUT)
        self.started.append((process, None))
        wait_for(f"{name} to start", lambda: os.path.exists(pid_file))
        with open(pid_file) as f:
            self.started[-1] = (process, int(f.read()))
        return process

    def start_buses(self):
        """A private session bus and a stand-in system bus (desktops connect to both at
        start-up); returns the environment that names them."""
        env = {}
        for kind in ("session", "system"):
            path = os.path.join(self.runner.runtime_dir, f"{kind}-bus")
            config = os.path.join(self.runner.runtime_dir, f"{kind}-bus.conf")
            with open(config, "w") as f:
                f.write(BUS_CONFIG.format(kind=kind, path=path))
            os.chmod(config, 0o644)
            self.start(f"{kind}-bus", ["dbus-daemon", "--nofork", f"--config-file={config}"])
            wait_for(f"the {kind} bus", lambda: os.path.exists(path))
            env[f"DBUS_{kind.upper()}_BUS_ADDRESS"] = f"unix:path={path}"
        return env

    def stop(self):
        for process, pid in reversed(self.started):
            try:
                if pid:
                    os.kill(pid, signal.SIGTERM)
                else:
                    process.terminate()
            except ProcessLookupError:  # it ended by itself
                pass
            try:
                process.wait(timeout=WAIT_LIMIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.started = []
