"""The real lumble under its own Xvfb, driven by xdotool and read over AT-SPI.

Shared by the end-to-end test and the screenshot tool: a private X server
without a window manager, a private session bus with the accessibility bus,
an optional listener that hears every beep as an XKB bell, and the running
program seen the way a screen reader sees it.
"""
import glob
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

_INSIDE = "LUMBLE_E2E_INSIDE_PRIVATE_BUS"
# Openbox with one binding, as every desktop has it: Alt+F4 closes the focused window.
_OPENBOX_CONFIG = """<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
"""
GRACE = 5  # seconds a server has to end after SIGTERM
SKIPPED = 77  # the tests' SKIP_RETURN_CODE in CTest


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def skip_without(program, test):
    """Ends the test as skipped where program is not installed; make setup
    installs it, so CI never skips."""
    if shutil.which(program) is None:
        print(f"{test}: {program} is not installed (make setup installs it)", file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else SKIPPED)


def install_program(program, folder):
    """Copies the program into folder with the plugins it loads from beside itself."""
    beside = os.path.dirname(os.path.abspath(program))
    for plugin in glob.glob(os.path.join(beside, "lumble-*.so")):
        shutil.copy2(plugin, folder)
    return shutil.copy2(program, os.path.join(folder, "lumble"))


def wait_for(what, probe, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def end(processes):
    """Ends the processes, last started first, each with SIGTERM so that it can
    remove its sockets; only one that ignores it for seconds is killed."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(timeout=GRACE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, timeout=20, capture_output=True, text=True).stdout


def without_sound(folder):
    """No sound server and no sound card, as in a bare kiosk: beeps fall back to the X bell."""
    os.environ["PULSE_SERVER"] = f"unix:{folder}/no-sound-server"
    os.environ["ALSA_CONFIG_PATH"] = os.path.join(folder, "no-sound-card.conf")
    open(os.environ["ALSA_CONFIG_PATH"], "w").close()


def in_private_bus(run, timeout):
    """Runs run() in this script started again inside a private session bus, so
    the accessibility bus sees only our program; returns its exit status."""
    if os.environ.get(_INSIDE):
        os.setsid()  # everything started from here is ended with the session
        return run()
    # The output goes through a file: daemons the bus starts must not hold ours open.
    with tempfile.TemporaryFile() as log:
        try:
            status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                                    env=dict(os.environ, **{_INSIDE: "1"}), stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            status = 1
            print(f"{os.path.basename(sys.argv[0])}: timed out after {timeout} s", file=sys.stderr)
        log.seek(0)
        sys.stdout.write(log.read().decode(errors="replace"))
    return status


class BellListener:
    """Every bell the X server rings, heard by the listener program."""

    def __init__(self, process):
        self.process = process
        check(process.stdout.readline().strip() == b"ready", "the bell listener did not start")
        os.set_blocking(process.stdout.fileno(), False)
        self.said = b""

    def _listen(self, what, heard_enough):
        def probe():
            try:
                self.said += os.read(self.process.stdout.fileno(), 65536)
            except BlockingIOError:
                pass
            return heard_enough()

        wait_for(what, probe)

    def wait_for(self, count, what):
        self._listen(what, lambda: self.said.count(b"bell\n") >= count)
        self.said = self.said.replace(b"bell\n", b"", count)

    def heard(self):
        """The bells rung since the last count, counted without waiting a while:
        the listener rings a bell of its own, which comes after them."""
        self.process.stdin.write(b"\n")
        self.process.stdin.flush()
        self._listen("the bell listener's mark", lambda: b"mark\n" in self.said)
        before, _, self.said = self.said.partition(b"mark\n")
        return before.count(b"bell\n")


class XDisplay:
    """The X server as a person uses it, through xdotool. Points are in Qt's
    pixels, which are `ratio` of the server's pixels wide under QT_SCALE_FACTOR."""

    def __init__(self):
        self.ratio = 1

    def type(self, text):
        """Types text; returns the time just before the first key."""
        pressed = time.monotonic()
        xdotool("type", "--delay", "20", text)
        return pressed

    def key(self, *keys):
        """Presses keys named as xdotool names them ("Return", "ctrl+q"); returns
        the time just before the first."""
        pressed = time.monotonic()
        xdotool("key", *keys)
        return pressed

    def click(self, x, y):
        """Clicks at (x, y); returns the time just before the click."""
        xdotool("mousemove", str(x * self.ratio), str(y * self.ratio))
        clicked = time.monotonic()
        xdotool("click", "1")
        return clicked

    def window(self, pid):
        """The geometry of pid's one window as the X server has it, not as Qt tells it."""
        ids = wait_for("the window on the X server", lambda: xdotool(
            "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^Lumble$").split())
        check(len(ids) == 1, f"one visible window, found {len(ids)}")
        shell = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", ids[0]).split())
        return tuple(int(shell[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self, path):
        """Whether the whole screen could be written to path."""
        return subprocess.run(["import", "-window", "root", path], timeout=20).returncode == 0


def start_accessibility_bus(spawn):
    """The bus that screen readers, and the tests, read programs over."""
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL)


class Servers:
    """The servers of one session, all ended together."""

    def __init__(self):
        self.processes = []

    def _spawn(self, command, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    def start_lumble(self, folder, stderr=subprocess.DEVNULL):
        """The program in folder, started; stderr takes what it says to the adult there."""
        return Lumble(self._spawn([os.path.join(folder, "lumble")], cwd="/", stdout=subprocess.DEVNULL,
                                  stderr=stderr), self.display)

    def start_program(self, command, stderr=subprocess.DEVNULL):
        """Another program of ours, started in the session; its process."""
        return self._spawn(command, cwd="/", stdout=subprocess.DEVNULL, stderr=stderr)

    def keep_screen(self, name):
        """Keeps the screen in a temporary file of that name, and says where, after a failure."""
        shot = os.path.join(tempfile.gettempdir(), name)
        if self.display.screenshot(shot):
            print(f"the screen at that moment: {shot}", file=sys.stderr)

    def close(self):
        """Ends every server so that each removes its sockets and lock files."""
        end(self.processes)
        self.processes = []
        # Services that the buses started on our behalf go too.
        _end_others_in_session()


class Session(Servers):
    """Xvfb, the accessibility bus, and the bell listener when one is given."""

    def __init__(self, screen, bell_listener=None):
        super().__init__()
        self.display = XDisplay()
        self.bells = None
        try:
            os.environ["DISPLAY"] = self._start_xvfb(screen)
            os.environ["QT_QPA_PLATFORM"] = "xcb"
            start_accessibility_bus(self._spawn)
            if bell_listener:
                self.bells = BellListener(
                    self._spawn([bell_listener], stdin=subprocess.PIPE, stdout=subprocess.PIPE))
        except BaseException:
            self.close()
            raise

    def start_window_manager(self, folder):
        """Openbox, with its configuration written into folder; returns once it manages the screen."""
        config = os.path.join(folder, "openbox.xml")
        with open(config, "w") as out:
            out.write(_OPENBOX_CONFIG)
        self._spawn(["openbox", "--sm-disable", "--config-file", config], stdout=subprocess.DEVNULL)
        wait_for("Openbox to manage the screen", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True, timeout=20).stdout)

    def window_manager_caught_up(self):
        """Returns once the window manager has handled every key sent before: it
        changes the number of desktops when asked, in turn with everything else."""
        count = int(xdotool("get_num_desktops")) % 9 + 1
        xdotool("set_num_desktops", str(count))
        wait_for("the window manager to catch up", lambda: int(xdotool("get_num_desktops")) == count)

    def start_other_window(self):
        """An ordinary program with a window, focused; its process."""
        other = self._spawn(["xmessage", "-center", "an ordinary window"], stdout=subprocess.DEVNULL)
        wait_for("the ordinary window focused", lambda: subprocess.run(
            ["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True,
            timeout=20).stdout.strip() == "xmessage")
        return other

    def _start_xvfb(self, screen):
        # Xvfb picks a free display number itself and writes it here once it accepts
        # clients. Without -noreset it would reset whenever its last client left and
        # turn away whoever connected meanwhile.
        reader, writer = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writer), "-noreset", "-screen", "0", f"{screen[0]}x{screen[1]}x24",
                     "-nolisten", "tcp"], pass_fds=(writer,))
        os.close(writer)
        said = b""
        # Xvfb writes the number and the newline separately, and stops if the pipe closes in between.
        while not said.endswith(b"\n"):
            check(select.select([reader], [], [], 20)[0], "Xvfb did not start")
            heard = os.read(reader, 64)
            check(heard, "Xvfb did not start")
            said += heard
        os.close(reader)
        number = said.decode().strip()
        check(number.isdigit(), "Xvfb did not say which display it took")
        return f":{number}"


def _others_in_session():
    others = []
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != os.getpid():
            try:
                if os.getsid(int(entry)) == os.getsid(0):
                    others.append(int(entry))
            except OSError:
                pass
    return others


def _signal_all(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except OSError:
            pass


def _end_others_in_session():
    _signal_all(_others_in_session(), signal.SIGTERM)
    deadline = time.monotonic() + GRACE
    while _others_in_session() and time.monotonic() < deadline:
        time.sleep(0.05)
    _signal_all(_others_in_session(), signal.SIGKILL)


class Lumble:
    """The running program, seen through AT-SPI and used through its display."""

    def __init__(self, process, display):
        self.process = process
        self.display = display
        import pyatspi
        self.pyatspi = pyatspi
        self.app = wait_for("lumble on the accessibility bus", self._find_app, timeout=20)
        self.frame = wait_for("the main window", lambda: self._first(self.app, "frame"))

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Lumble" and app.get_process_id() == self.process.pid:
                return app
        return None

    def role(self, node):
        """The role's name as the tests say it: AT-SPI 2.50 and later call a
        push button just "button"."""
        return "push button" if node.getRole() == self.pyatspi.ROLE_PUSH_BUTTON else node.getRoleName()

    def _first(self, node, role):
        for child in node:
            if child is not None and self.role(child) == role:
                return child
        return None

    def extents(self, node):
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    def window(self):
        """The main window's geometry as the display server has it."""
        return self.display.window(self.process.pid)

    def _pages(self):
        return self._first(self._first(self.frame, "filler"), "layered pane")

    def pages_showing(self):
        return sum(page.getState().contains(self.pyatspi.STATE_SHOWING) for page in self._pages())

    def anywhere(self, role):
        """The controls of a role on every page, shown or not."""
        return [child for page in self._pages() for child in page if self.role(child) == role]

    def page(self):
        """The controls of the page shown, in creation order, as (role, name, node)."""
        for page in self._pages():
            if page.getState().contains(self.pyatspi.STATE_SHOWING):
                return [(self.role(child), child.name, child) for child in page
                        if child.getState().contains(self.pyatspi.STATE_SHOWING)]
        return []

    def shown(self, role, name=None):
        return [node for r, n, node in self.page() if r == role and (name is None or n == name)]

    def click(self, node):
        """Clicks the middle of node; returns the time just before the click."""
        x, y, w, h = self.extents(node)
        return self.display.click(x + w // 2, y + h // 2)

    def type(self, text):
        return self.display.type(text)

    def key(self, *keys):
        return self.display.key(*keys)

    def choose_word_list(self, name):
        """Opens the drop-down with a click and clicks the row, as a teacher would."""
        combo = self.shown("combo box")[0]
        self.click(combo)
        row = wait_for(f"the row {name} on the screen", lambda: [
            item for item in combo[0]
            if item.name == name and item.getState().contains(self.pyatspi.STATE_SHOWING)])[0]
        self.click(row)
        wait_for(f"{name} chosen", lambda: combo.name == name)

    def wait_exit(self):
        try:
            return self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("lumble did not quit")
