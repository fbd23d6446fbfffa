#!/usr/bin/python3
"""The classroom's results folder as the word-library guide sets it up, with
three accounts made here: two pupils and their teacher. Each pupil plays the
real lumble under Xvfb and adds to a journal of their own; neither can list,
read, change or remove the other's; the teacher's lumble-check --results
reads both. Needs root (to make the accounts) and setfacl.

Usage: shared_results_test.py --lumble LUMBLE --lumble-check LUMBLE_CHECK
"""
import argparse
import os
import pwd
import secrets
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from x_session import SKIPPED, Failure, check, install_program, skip_without, wait_for  # noqa: E402

SCREEN = (1000, 800)
START = (500, 630)  # the middle of Start on a 1000 x 800 screen


def run_as(user, *command, **kwargs):
    return subprocess.run(["runuser", "-u", user, "--", *command], capture_output=True, text=True, timeout=60,
                          **kwargs)


def set_up_results(words, teacher):
    """The guide's commands, as the adult types them."""
    results = os.path.join(words, ".results")
    subprocess.run(["install", "-d", "-o", teacher, "-g", teacher, "-m", "1733", results], check=True)
    subprocess.run(["setfacl", "-m", f"d:u::rw,d:g::-,d:o::-,d:u:{teacher}:r", results], check=True)
    return results


def start_xvfb():
    reader, writer = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-ac", "-noreset", "-screen", "0",
                             f"{SCREEN[0]}x{SCREEN[1]}x24"], pass_fds=(writer,), stderr=subprocess.DEVNULL)
    os.close(writer)
    number = b""
    while not number.endswith(b"\n"):
        piece = os.read(reader, 16)
        check(piece, "Xvfb did not start")
        number += piece
    os.close(reader)
    return xvfb, ":" + number.decode().strip()


def play_as(pupil, program, display, home):
    """One game of the one word, cat, as the pupil, then Ctrl+Q."""
    env = {"DISPLAY": display, "HOME": home, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "QT_ACCESSIBILITY": "0"}
    lumble = subprocess.Popen(["runuser", "-u", pupil, "--", "env", "-i", *[f"{k}={v}" for k, v in env.items()],
                               program], stderr=subprocess.DEVNULL)
    xdotool = {"env": dict(os.environ, DISPLAY=display), "capture_output": True, "text": True}
    try:
        wait_for("lumble's window", lambda: subprocess.run(["xdotool", "search", "--name", "Lumble"],
                                                            **xdotool).stdout.strip(), timeout=30)
        time.sleep(1)
        subprocess.run(["xdotool", "mousemove", *map(str, START), "click", "1"], check=True, **xdotool)
        time.sleep(1)
        subprocess.run(["xdotool", "type", "--delay", "100", "cat"], check=True, **xdotool)
        time.sleep(1)
        subprocess.run(["xdotool", "key", "Return"], check=True, **xdotool)
        time.sleep(1)
        subprocess.run(["xdotool", "key", "ctrl+q"], check=True, **xdotool)
        check(lumble.wait(timeout=10) == 0, f"{pupil}'s game ends with Ctrl+Q")
    finally:
        if lumble.poll() is None:
            lumble.kill()
            lumble.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--lumble-check", required=True)
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("shared results: making accounts needs root", file=sys.stderr)
        return SKIPPED
    for program in ("setfacl", "Xvfb", "xdotool"):
        skip_without(program, "shared results")
    tag = secrets.token_hex(3)
    pupils = [f"lumble-ann-{tag}", f"lumble-bob-{tag}"]
    teacher = f"lumble-tea-{tag}"
    made = []
    folder = tempfile.mkdtemp(prefix="lumble-shared-results-")
    xvfb = None
    try:
        for user in pupils + [teacher]:
            subprocess.run(["useradd", "--system", "--no-create-home", "--user-group", user], check=True)
            made.append(user)
        os.chmod(folder, 0o755)
        app = os.path.join(folder, "app")
        os.makedirs(app)
        program = install_program(args.lumble, app)
        checker = shutil.copy2(args.lumble_check, app)
        os.makedirs(os.path.join(app, "words", "Animals", "farm"))
        Image.new("RGB", (400, 300), (220, 80, 60)).save(os.path.join(app, "words", "Animals", "farm", "cat.png"))
        subprocess.run(["chmod", "-R", "a+rX", app], check=True)
        words = os.path.join(app, "words")
        results = set_up_results(words, teacher)

        xvfb, display = start_xvfb()
        machine = socket.gethostname()
        journals = {}
        for pupil in pupils:
            home = os.path.join(folder, pupil)
            os.makedirs(home)
            shutil.chown(home, pupil, pupil)
            play_as(pupil, program, display, home)
            journals[pupil] = os.path.join(results, f"{pupil}@{machine}.csv")
            check(os.path.isfile(journals[pupil]), f"{pupil}'s game wrote {journals[pupil]}")
            facts = os.stat(journals[pupil])
            check(pwd.getpwuid(facts.st_uid).pw_name == pupil, f"{pupil} owns their journal")
            with open(journals[pupil]) as journal:
                rows = journal.read().splitlines()
            check(len(rows) == 2 and f",{pupil}," in rows[1], f"{pupil}'s journal holds their word: {rows}")

        for pupil, other in ((pupils[0], pupils[1]), (pupils[1], pupils[0])):
            theirs = journals[other]
            before = open(theirs, "rb").read()
            check(run_as(pupil, "cat", theirs).returncode != 0, f"{pupil} cannot read {other}'s journal")
            check(run_as(pupil, "sh", "-c", f"echo forged >> '{theirs}'").returncode != 0,
                  f"{pupil} cannot add to {other}'s journal")
            check(run_as(pupil, "rm", "-f", theirs).returncode != 0 and os.path.exists(theirs),
                  f"{pupil} cannot remove {other}'s journal")
            check(run_as(pupil, "mv", theirs, theirs + ".x").returncode != 0, f"{pupil} cannot rename it")
            check(run_as(pupil, "ls", results).returncode != 0, f"{pupil} cannot list the journals")
            check(open(theirs, "rb").read() == before, f"{other}'s journal is as it was")

        report = run_as(teacher, checker, "--results", words, env=dict(os.environ, TZ="UTC"))
        check(report.returncode == 0, f"the teacher's report exits 0: {report.returncode} {report.stderr!r}")
        for pupil in pupils:
            check(f"\n{pupil}\n  Games played: 1\n" in report.stdout, f"the teacher reads {pupil}'s games:\n{report.stdout}")
        print("shared results: passed")
        return 0
    except Failure as failure:
        print(f"shared results: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)
        for user in made:
            subprocess.run(["userdel", user], check=False)


if __name__ == "__main__":
    sys.exit(main())
