#!/usr/bin/python3
"""Starts the real lumble again and again, as a child double-clicks it: each
start must reach the start page and, after Start, the word page.

Under Xvfb with the accessibility bus, as every desktop has it, on the sample
library (recordings and the computer voice): the first half of the time with a
PulseAudio server, the second without any sound server or sound card. With
--busy, both processors are kept busy meanwhile, where races show more often.
A start that dies is reported with its signal and what the program said.
"""
import argparse
import multiprocessing
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from script_run import ScriptRun  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from x_session import Lumble, Session, check, end, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1280, 1024)


def busy_processors():
    """One process spinning on each processor; ended by the caller."""
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(multiprocessing.cpu_count())]


def start_once(session, folder, log):
    """One start to the word page and out with Ctrl+Q; the signal that ended it, if one did."""
    with open(log, "w") as stderr:
        process = subprocess.Popen([os.path.join(folder, "lumble")], cwd="/", stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=stderr)
    session.processes.append(process)
    try:
        lumble = Lumble(process, session.display)
        lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"), timeout=20)[0])
        wait_for("the word page", lambda: lumble.shown("image", "picture"), timeout=20)
        lumble.key("ctrl+q")
        check(lumble.wait_exit() == 0, "Ctrl+Q ends with exit status 0")
    except Exception:
        if process.poll() is not None and process.returncode < 0:
            return signal.Signals(-process.returncode).name
        raise
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        session.processes.remove(process)
    return None


def series(session, folder, seconds, starts, what):
    """Starts until `seconds` have passed and at least `starts` were made; the crashes."""
    crashes = []
    made = 0
    log = os.path.join(folder, "stderr.txt")
    deadline = time.monotonic() + seconds
    while made < starts or time.monotonic() < deadline:
        crashed = start_once(session, folder, log)
        made += 1
        if crashed:
            with open(log) as said:
                crashes.append(f"start {made} {what}: {crashed}; it said: {said.read()[-400:]!r}")
    print(f"starts {what}: {made}, crashed {len(crashes)}")
    return crashes


def run(args):
    with ScriptRun("starts", "lumble-starts.png") as test:
        folder = test.folder("lumble-starts-")
        sound_folder = test.folder("lumble-starts-sound-")
        if args.busy:
            busy = busy_processors()
            test.close_at_end(lambda: end(busy))
        install_program(args.lumble, folder)
        shutil.copytree(args.words, os.path.join(folder, "words"))
        session = test.session = Session(SCREEN)
        sound = test.sound = SoundServer(sound_folder)
        crashes = series(session, folder, args.seconds / 2, args.starts // 2, "with a sound server")
        sound.close()
        test.sound = None
        without_sound(sound_folder)
        crashes += series(session, folder, args.seconds / 2, args.starts // 2, "without sound")
        check(not crashes, "\n".join(crashes))
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--words", required=True, help="the word library to start on")
    parser.add_argument("--seconds", type=float, default=60, help="at least this long in all")
    parser.add_argument("--starts", type=int, default=20, help="at least this many starts in all")
    parser.add_argument("--busy", action="store_true", help="both processors kept busy meanwhile")
    args = parser.parse_args()
    skip_without("Xvfb", "starts")
    skip_without("pulseaudio", "starts")
    sys.exit(in_private_bus(lambda: run(args), timeout=args.seconds + 240))


if __name__ == "__main__":
    main()
