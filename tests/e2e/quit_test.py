#!/usr/bin/python3
"""Ctrl+Q ends the real lumble within a second while its voices' thread is stuck
looking into a word group on a share that stopped answering.

A preloaded shim blocks every look beneath one group of the library for good,
as a hung network share does. The start page shows, the voices' thread, asking
whether the library has voices, gets stuck in that group, and then Ctrl+Q must
still end the program at once with exit status 0.
"""
import argparse
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from word_files import png  # noqa: E402
from script_run import ScriptRun  # noqa: E402
from x_session import Lumble, Session, check, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1000, 800)
# How long Ctrl+Q may take; the time it took is printed.
QUIT_BOUND = 1.0
# How long to wait for the exit at all, so that a program that hangs is measured and ended.
GIVE_UP = 10.0


def run(args):
    with ScriptRun("quit while hung", "lumble-quit-hung.png") as test:
        folder = test.folder("lumble-quit-")
        install_program(args.lumble, folder)
        hung_group = os.path.join(folder, "words", "Hung", "slow")
        os.makedirs(hung_group)
        with open(os.path.join(hung_group, "cat.png"), "wb") as out:
            out.write(png(40, 30, (220, 80, 60)))
        seen = os.path.join(folder, "hang-seen")
        without_sound(test.folder("lumble-quit-sound-"))
        test.session = session = Session(SCREEN)
        os.environ.update(LD_PRELOAD=args.shim, LUMBLE_HANG_PATH=hung_group, LUMBLE_HANG_SEEN=seen)
        process = subprocess.Popen([os.path.join(folder, "lumble")], cwd="/", stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in ("LD_PRELOAD", "LUMBLE_HANG_PATH", "LUMBLE_HANG_SEEN"):
            del os.environ[name]
        session.processes.append(process)
        lumble = Lumble(process, session.display)
        wait_for("the start page", lambda: lumble.shown("push button", "Start"), timeout=20)
        wait_for("a thread stuck in the hung group", lambda: os.path.exists(seen), timeout=20)
        pressed = lumble.key("ctrl+q")
        try:
            status = process.wait(timeout=GIVE_UP)
        except subprocess.TimeoutExpired:
            status = None
        waited = time.monotonic() - pressed
        print(f"Ctrl+Q to exit: {waited:.3f} s" if status is not None else f"no exit within {GIVE_UP:.0f} s")
        check(status == 0, f"Ctrl+Q ends with exit status 0, got {status}")
        check(waited < QUIT_BOUND, f"Ctrl+Q ends the program within {QUIT_BOUND} s, took {waited:.3f} s")
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--shim", required=True, help="the preloaded library that hangs a path")
    args = parser.parse_args()
    skip_without("Xvfb", "quit while hung")
    sys.exit(in_private_bus(lambda: run(args), timeout=120))


if __name__ == "__main__":
    main()
