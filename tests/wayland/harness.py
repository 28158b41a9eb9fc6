"""What every desktop of the Wayland walk shares: waiting for a state, running
commands as the unprivileged user that runs the compositor, and copies of
files that user may read."""

import os
import pwd
import shutil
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
