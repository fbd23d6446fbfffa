"""The real lumble under a headless sway of its own: a Wayland compositor
without XWayland, so the program can only show itself natively.

The headless seat has no input devices, and a seat without a keyboard or a
pointer gives its clients none: a virtual keyboard (wtype, held open) and a
virtual pointer stay attached for the whole run. Keys come from wtype, clicks
from sway's own seat commands, the window's geometry from sway's tree.
"""
import glob
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

from x_session import Servers, check, start_accessibility_bus, wait_for

HELD = str(24 * 3600 * 1000)  # ms a held-open wtype waits, longer than any test


def swaymsg(*args):
    return subprocess.run(["swaymsg", *args], check=True, timeout=20, capture_output=True, text=True).stdout


def _nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from _nodes(child)


class SwayDisplay:
    def type(self, text):
        pressed = time.monotonic()
        subprocess.run(["wtype", "-d", "20", text], check=True, timeout=20)
        return pressed

    def key(self, *keys):
        """Presses keys named as xdotool names them ("Return", "ctrl+q")."""
        command = ["wtype"]
        for key in keys:
            *modifiers, name = key.split("+")
            for modifier in modifiers:
                command += ["-M", modifier]
            command += ["-k", name]
            for modifier in reversed(modifiers):
                command += ["-m", modifier]
        pressed = time.monotonic()
        subprocess.run(command, check=True, timeout=20)
        return pressed

    def click(self, x, y):
        swaymsg("seat", "-", "cursor", "set", str(x), str(y))
        clicked = time.monotonic()
        swaymsg("seat", "-", "cursor", "press", "button1")
        swaymsg("seat", "-", "cursor", "release", "button1")
        return clicked

    def window(self, pid):
        """The geometry of pid's window as sway has it; it must be a Wayland
        client of its own, full screen, not an X client."""
        windows = wait_for("the window in sway's tree", lambda: [
            node for node in _nodes(json.loads(swaymsg("-t", "get_tree"))) if node.get("pid") == pid])
        check(len(windows) == 1, f"one window, found {len(windows)}")
        window = windows[0]
        check(window.get("shell") == "xdg_shell", f"a native Wayland window, found {window.get('shell')}")
        check(window.get("fullscreen_mode") == 1, "the window is full screen")
        rect = window["rect"]
        return (rect["x"], rect["y"], rect["width"], rect["height"])

    def screenshot(self, path):
        return subprocess.run(["grim", path], timeout=20).returncode == 0


class SwaySession(Servers):
    """Sway, the accessibility bus and the virtual input devices; folder is the
    runtime folder that sway, its clients and the program share."""

    def __init__(self, screen, virtual_pointer, folder):
        super().__init__()
        self.display = SwayDisplay()
        self.bells = None  # a Wayland compositor has no bell to hear
        try:
            config = os.path.join(folder, "sway.conf")
            with open(config, "w") as out:
                out.write(f"xwayland disable\noutput HEADLESS-1 resolution {screen[0]}x{screen[1]}\n")
            os.environ.update(XDG_RUNTIME_DIR=folder, XDG_SESSION_TYPE="wayland")
            # The program chooses its platform as on a desktop: from the session type.
            for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
                os.environ.pop(name, None)
            self._spawn(["sway", "-c", config], env=dict(os.environ, WLR_BACKENDS="headless",
                                                          WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1"))
            os.environ["SWAYSOCK"] = wait_for("sway", lambda: glob.glob(os.path.join(folder, "sway-ipc.*.sock")))[0]
            wait_for("sway's answer", lambda: subprocess.run(
                ["swaymsg", "-t", "get_version"], capture_output=True).returncode == 0)
            sockets = [path for path in glob.glob(os.path.join(folder, "wayland-*")) if not path.endswith(".lock")]
            check(len(sockets) == 1, f"sway makes one Wayland socket, found {sockets}")
            os.environ["WAYLAND_DISPLAY"] = os.path.basename(sockets[0])
            start_accessibility_bus(self._spawn)
            self._spawn(["wtype", "-s", HELD])
            pointer = self._spawn([virtual_pointer], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
            check(pointer.stdout.readline().strip() == b"ready", "the virtual pointer was not made")
            wait_for("a keyboard and a pointer on the seat", lambda: json.loads(
                swaymsg("-t", "get_seats"))[0]["capabilities"] == 3)
        except BaseException:
            self.close()
            raise


def again_as_nobody(script, programs, arguments):
    """sway will not run as root: the whole test runs again as nobody, at
    nobody's home (libcanberra finds no sound theme behind root's), from copies
    of the scripts and of the programs (option: file) in a folder nobody can
    enter, since the clone may lie in root's private home. Returns its exit status."""
    folder = tempfile.mkdtemp(prefix="lumble-e2e-nobody-")
    try:
        os.chmod(folder, 0o755)
        for each in glob.glob(os.path.join(os.path.dirname(os.path.abspath(script)), "*.py")):
            shutil.copy(each, folder)
        command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", sys.executable,
                   os.path.join(folder, os.path.basename(script))]
        for option, program in programs.items():
            command += [option, shutil.copy(program, folder)]
        # The program's plugins, which it loads from beside itself.
        for plugin in glob.glob(os.path.join(os.path.dirname(os.path.abspath(programs["--lumble"])), "lumble-*.so")):
            shutil.copy(plugin, folder)
        return subprocess.run(command + arguments, cwd=folder,
                              env=dict(os.environ, HOME=pwd.getpwnam("nobody").pw_dir)).returncode
    finally:
        shutil.rmtree(folder, ignore_errors=True)
