#!/usr/bin/python3
"""The results journal through the real lumble under Xvfb, and lumble-check's
report and practice list over journals of known content.

Each case plays in a word library of its own, made at run time:
  rows      a game with known wrong keys and hints gives exactly the expected rows
  kill      SIGKILL in the middle of a game leaves the finished words, well formed,
            and the next game mends the torn line a cut left
  none      without .results nothing is written, in the library or the home folder
  readonly  a read-only .results plays the whole game and tells the adult once
  two       two programs writing into one .results at once each keep their file whole
  hung      a journal the program cannot get at, as on a hung share, never holds Ctrl+Q
  check     lumble-check --results and --practice, and the practice list played
"""
import argparse
import csv
import datetime
import fcntl
import io
import os
import pwd
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import wave

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from e2e_test import PICTURES, make_library  # noqa: E402
from word_files import contents  # noqa: E402
from x_session import SKIPPED, Failure, Lumble, Session, check, in_private_bus, install_program, skip_without, \
    wait_for, without_sound  # noqa: E402

SCREEN = (1000, 800)
HEADER = ["game started", "word finished", "player", "machine", "list", "group", "item", "word", "letters",
          "wrong keys", "hints", "points", "seconds"]
PLAYER = pwd.getpwuid(os.getuid()).pw_name
MACHINE = socket.gethostname()
OTHER_MACHINE = "lumble-two"


def journal_path(folder, machine=MACHINE):
    return os.path.join(folder, "words", ".results", f"{PLAYER}@{machine}.csv")


def read_rows(path):
    """The journal's records; fails unless every one ends with CRLF."""
    with open(path, "rb") as journal:
        text = journal.read().decode()
    check(text.endswith("\r\n"), f"{path} ends with a whole row")
    return list(csv.reader(io.StringIO(text, newline="")))


def group_of(word):
    return "pond" if word == "frog" else "farm"


def play_word(lumble):
    """One word with known mistakes: z typed first, a hint, a space typed, then
    the rest; gives the word and its expected cells after the times and names."""
    phrase = wait_for("the word page", lambda: lumble.shown("label"))[0]
    button = lumble.shown("push button")[0]
    word = next(w for w in PICTURES if len(w) == len(phrase.name))
    wait_for("the word's points", lambda: button.name == f"points: {len(word)}")
    lumble.type("z")
    lumble.click(button)
    wait_for("the hint", lambda: phrase.name == word[0] + "*" * (len(word) - 1))
    lumble.type(" " + word[1:])
    wait_for("Word Complete!", lambda: lumble.shown("label", "Word Complete!"))
    lumble.key("Return")
    wait_for("the next page", lambda: not lumble.shown("label", "Word Complete!"))
    return word, ["Animals", group_of(word), word + ".png", word, str(len(word)), f"z>{word[0]} \\ >{word[1]}", "1",
                  str(len(word) - 1)]


def start_game(lumble):
    lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])


def play_game(lumble):
    """Every word of the game, then Ctrl+Q on the results page; gives each word's expected cells."""
    start_game(lumble)
    played = []
    while not lumble.shown("push button", "More..."):
        played.append(play_word(lumble)[1])
    quit_quickly(lumble)
    return played


def quit_quickly(lumble):
    pressed = lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q ends with exit status 0")
    waited = time.monotonic() - pressed
    check(waited < 1.0, f"Ctrl+Q ends the program within a second, took {waited:.2f} s")


def check_rows(rows, played, machine, since, until):
    check(rows[0] == HEADER, f"the header row, got {rows[0]}")
    check(len(rows) == len(played) + 1, f"a row for each of the {len(played)} words, got {len(rows) - 1}")
    started = {row[0] for row in rows[1:]}
    check(len(started) == 1, f"one game started, got {started}")
    for row, expected in zip(rows[1:], played):
        check(row[2:4] == [PLAYER, machine] and row[4:12] == expected, f"the row {row}, expected {expected}")
        game, finished = (datetime.datetime.fromisoformat(cell) for cell in row[:2])
        check(game.utcoffset() is not None and re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", row[0]),
              f"the start written with its offset, got {row[0]}")
        check(since - 1 <= game.timestamp() <= finished.timestamp() <= until + 1,
              f"the game started then the word finished during the test, got {row[:2]}")
        check(re.fullmatch(r"\d+\.\d", row[12]) and float(row[12]) < until - since + 1, f"seconds {row[12]}")


def case_rows(session, folder, _):
    os.makedirs(os.path.join(folder, "words", ".results"))
    os.umask(0o077)  # the journal is the group's too, whatever the umask
    since = time.time()
    played = play_game(session.start_lumble(folder))
    check_rows(read_rows(journal_path(folder)), played, MACHINE, since, time.time())
    mode = os.stat(journal_path(folder)).st_mode & 0o777
    check(mode == 0o640, f"the journal is written by its player alone and read by its group, got {oct(mode)}")


def case_kill(session, folder, _):
    os.makedirs(os.path.join(folder, "words", ".results"))
    lumble = session.start_lumble(folder)
    start_game(lumble)
    played = [play_word(lumble)[1] for _ in range(2)]
    wait_for("both rows on the disk", lambda: len(read_rows(journal_path(folder))) == 3)
    lumble.type(next(w for w in PICTURES if w not in [row[3] for row in played])[0])
    lumble.process.send_signal(signal.SIGKILL)
    lumble.process.wait()
    rows = read_rows(journal_path(folder))
    check([row[4:12] for row in rows[1:]] == played, f"the finished words are kept, got {rows[1:]}")

    with open(journal_path(folder), "a", newline="") as journal:
        journal.write("2026-12-14T09:05:12+01:00,2026-12-14T09:0")
    lumble = session.start_lumble(folder)
    start_game(lumble)
    played.append(play_word(lumble)[1])
    wait_for("the next row on the disk", lambda: len(read_rows(journal_path(folder))) == 4)
    quit_quickly(lumble)
    rows = read_rows(journal_path(folder))
    check(rows[0] == HEADER and [row[4:12] for row in rows[1:]] == played,
          f"the torn line is mended, not kept in the middle: {rows}")


def every_path(folder):
    return sorted(os.path.join(root, name) for root, folders, files in os.walk(folder) for name in folders + files)


def case_none(session, folder, _):
    home = tempfile.mkdtemp(prefix="lumble-e2e-home-")
    os.environ["HOME"] = home
    before = every_path(folder), contents(folder)
    try:
        play_game(session.start_lumble(folder))
        check((every_path(folder), contents(folder)) == before, "nothing is written in the library")
        check(every_path(home) == [], f"nothing is written in the home folder, found {every_path(home)}")
    finally:
        shutil.rmtree(home, ignore_errors=True)


def case_readonly(session, folder, _):
    results = os.path.join(folder, "words", ".results")
    os.makedirs(results)
    # Root ignores a folder's modes; a read-only mount binds even root.
    if subprocess.run(["mount", "--bind", results, results], capture_output=True).returncode != 0:
        print("results readonly: cannot bind-mount here", file=sys.stderr)
        return SKIPPED
    try:
        if subprocess.run(["mount", "-o", "remount,bind,ro", results], capture_output=True).returncode != 0:
            print("results readonly: cannot mount read-only here", file=sys.stderr)
            return SKIPPED
        log = tempfile.TemporaryFile()
        lumble = session.start_lumble(folder, stderr=log)
        told = wait_for("the adult told on the start page", lambda: [
            label for label in lumble.shown("label") if label.name.startswith("Results are not kept: ")])
        check(told[0].name == "Results are not kept: cannot write into the folder words/.results: Read-only file "
              "system", f"the start page says why, in the library's words: {told[0].name!r}")
        start_game(lumble)
        played = []
        while not lumble.shown("push button", "More..."):
            played.append(play_word(lumble)[0])
        check(sorted(played) == sorted(PICTURES), f"the whole game is played, got {played}")
        lumble.click(lumble.shown("push button", "More...")[0])
        wait_for("the start page again", lambda: lumble.shown("push button", "Start"))
        quit_quickly(lumble)
        log.seek(0)
        said = log.read().decode(errors="replace").splitlines()
        lines = [line for line in said if "Results are not kept" in line]
        check(len(lines) == 1 and results in lines[0], f"the log tells it once, with its path, got {lines}")
        check(os.listdir(results) == [], "nothing is written")
    finally:
        subprocess.run(["umount", results], capture_output=True)
    return 0


def case_hung(session, folder, _):
    os.makedirs(os.path.join(folder, "words", ".results"))
    # Another hand on the journal keeps the writer waiting, as a hung network share would.
    with open(journal_path(folder), "w") as journal:
        fcntl.flock(journal, fcntl.LOCK_EX)
        lumble = session.start_lumble(folder)
        start_game(lumble)
        play_word(lumble)
        quit_quickly(lumble)
        check(os.path.getsize(journal_path(folder)) == 0, "the row waited for the journal")
    return 0


def start_other_machine(session, folder):
    """The program in its own host name, as on another machine of the classroom."""
    process = session._spawn(["unshare", "--uts", "sh", "-c", f'hostname {OTHER_MACHINE} && exec "$0"',
                              os.path.join(folder, "lumble")], cwd="/", stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    return Lumble(process, session.display)


def bring_forward(lumble):
    """Raises the program's window and gives it the keyboard."""
    window = wait_for("the window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(lumble.process.pid), "--name", "^Lumble$"],
        capture_output=True, text=True, timeout=20).stdout.split())[0]
    subprocess.run(["xdotool", "windowraise", window, "windowfocus", "--sync", window], check=True, timeout=20)


def case_two(session, folder, _):
    if subprocess.run(["unshare", "--uts", "true"], capture_output=True).returncode != 0:
        print("results two: cannot make a host name of its own here", file=sys.stderr)
        return SKIPPED
    os.makedirs(os.path.join(folder, "words", ".results"))
    since = time.time()
    programs = [(session.start_lumble(folder), MACHINE), (start_other_machine(session, folder), OTHER_MACHINE)]
    played = {machine: [] for _, machine in programs}
    for lumble, _ in programs:
        bring_forward(lumble)
        start_game(lumble)
    # A word from each in turn, so both write while the other does.
    for _ in PICTURES:
        for lumble, machine in programs:
            bring_forward(lumble)
            played[machine].append(play_word(lumble)[1])
    for lumble, _ in programs:
        bring_forward(lumble)
        wait_for("the results page", lambda: lumble.shown("push button", "More..."))
        quit_quickly(lumble)
    for _, machine in programs:
        check_rows(read_rows(journal_path(folder, machine)), played[machine], machine, since, time.time())
    return 0


def journal_text(rows):
    out = io.StringIO(newline="")
    csv.writer(out, lineterminator="\r\n").writerows([HEADER] + rows)
    return out.getvalue()


def run_check(lumble_check, *arguments):
    result = subprocess.run([lumble_check, *arguments], capture_output=True, text=True, timeout=60,
                            env=dict(os.environ, TZ="UTC"))
    return result.returncode, result.stdout, result.stderr


def case_check(session, folder, lumble_check):
    words = os.path.join(folder, "words")
    os.makedirs(os.path.join(words, ".results"))
    now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    old = now - datetime.timedelta(days=30)

    def row(when, word, wrong, hints, player="ann"):
        iso = when.isoformat()
        return [iso, iso, player, "pc1", "Animals", group_of(word), word + ".png", word, str(len(word)), wrong,
                str(hints), str(len(word) - hints), "3.0"]

    with open(os.path.join(words, ".results", "ann@pc1.csv"), "w", newline="") as journal:
        journal.write(journal_text([
            row(old, "horse", "x>h", 0), row(old, "horse", "", 1), row(old, "horse", "", 1),
            row(now, "cat", "k>c", 0), row(now, "cat", "k>c q>a", 1), row(now, "cat", "", 1),
            row(now, "frog", "", 1), row(now, "horse", "", 0)]))
    with open(os.path.join(words, ".results", "bob@pc2.csv"), "w", newline="") as journal:
        journal.write(journal_text([row(now, "cat", "", 0, "bob")]) + "not,a,row\r\n")

    status, said, _ = run_check(lumble_check, "--results", words)
    check(status == 1, f"--results exits 1 for a journal with a problem, got {status}")
    expected = [f"Results kept in {words}/.results: 2 journals, 9 words, 2 players.", "", "ann",
                "  Games played: 2", f"    {old:%Y-%m-%d %H:%M}  Animals  13 out of 15",
                f"    {now:%Y-%m-%d %H:%M}  Animals  15 out of 18",
                "  Words missed most: cat (3 times), horse (3 times), frog (once)",
                "  Letters confused most: c typed as k (2 times), a typed as q (once), h typed as x (once)", "",
                "bob", "  Games played: 1", f"    {now:%Y-%m-%d %H:%M}  Animals  3 out of 3",
                "  Words missed most: none", "  Letters confused most: none", "",
                "problem: bob@pc2.csv: 1 row does not read, at line 3: 3 cells where the header has 13"]
    check(said.splitlines() == expected, f"--results said:\n{said}")

    sheet = os.path.join(folder, "results.html")
    status, _, _ = run_check(lumble_check, "--results", "--sheet", sheet, words)
    with open(sheet) as page:
        html = page.read()
    check(status == 1 and "@page { size: A4" in html and html.count("data:image/jpeg;base64,") == 3,
          "the sheet prints on A4 with the picture of each word missed")

    # cat has a recording; frog has none, and its list has the computer voice.
    os.makedirs(os.path.join(words, "Animals", "farm", ".voice"))
    with wave.open(os.path.join(words, "Animals", "farm", ".voice", "cat.wav"), "wb") as recording:
        recording.setnchannels(1)
        recording.setsampwidth(2)
        recording.setframerate(8000)
        recording.writeframes(b"\0\0" * 800)
    with open(os.path.join(words, "Animals", ".speak"), "w") as speak:
        speak.write("en\n")
    # A list made before is replaced whole, what the adult put into it too.
    for _ in range(2):
        status, said, _ = run_check(lumble_check, "--practice", "ann", words)
        check(status == 0 and said == f"Wrote the word list Practice ann in {words}: cat, frog (2 words).\n",
              f"--practice said {said!r} with status {status}")
        practice = os.path.join(words, "Practice ann")
        made = sorted(os.path.relpath(path, practice) for path in every_path(practice))
        check(made == [".practice", ".speak", "farm", "farm/.voice", "farm/.voice/cat.wav", "farm/cat.png", "pond",
                       "pond/frog.png"], f"the practice list holds {made}")
        os.makedirs(os.path.join(practice, "stale"))
    check(os.path.isdir(os.path.join(words, "Colours")), "the other lists stay")
    status, said, told = run_check(lumble_check, "--practice", "bob", words)
    check(status == 1 and said == "" and "bob missed no words" in told, f"no missed words: {status} {told!r}")

    lumble = session.start_lumble(folder)
    lumble.choose_word_list("Practice ann")
    start_game(lumble)
    played = []
    while not lumble.shown("push button", "More..."):
        played.append(play_word(lumble)[0])
    check(sorted(played) == ["cat", "frog"], f"the practice list plays the words missed, got {played}")
    quit_quickly(lumble)
    return 0


CASES = {"rows": case_rows, "kill": case_kill, "none": case_none, "readonly": case_readonly, "two": case_two,
         "hung": case_hung, "check": case_check}


def run(args):
    folder = tempfile.mkdtemp(prefix="lumble-e2e-results-")
    sound_folder = tempfile.mkdtemp(prefix="lumble-e2e-sound-")
    session = None
    name = f"results {args.case}"
    try:
        without_sound(sound_folder)
        session = Session(SCREEN)
        install_program(args.lumble, folder)
        make_library(folder)
        status = CASES[args.case](session, folder, args.lumble_check) or 0
        if status == 0:
            print(f"e2e {name}: passed")
        return status
    except Exception as failure:  # every way of failing is reported the same way
        print(f"e2e {name}: FAILED: {failure}", file=sys.stderr)
        if session:
            session.keep_screen(f"lumble-e2e-results-{args.case}.png")
        return 1
    finally:
        if session:
            session.close()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(sound_folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--lumble-check", required=True)
    parser.add_argument("--case", choices=sorted(CASES), required=True)
    args = parser.parse_args()
    skip_without("Xvfb", "e2e")
    sys.exit(in_private_bus(lambda: run(args), timeout=150))


if __name__ == "__main__":
    main()
