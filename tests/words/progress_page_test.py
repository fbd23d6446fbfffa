#!/usr/bin/python3
"""lumble-words' Progress page under Xvfb, read as a screen reader reads it,
from journals written here: Anna's three games are the chart's three points
at their scores, her words missed most and letters confused most are listed,
its button makes the same practice list as lumble-check --practice, and the
class view puts Anna and Ben's last two weeks side by side. Without the
plugins beside it, the page and the Record button say why, and the rest works.

Usage: progress_page_test.py --lumble-words BIN --lumble-check BIN [--screenshot FILE]
"""
import argparse
import csv
import datetime
import io
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_test import make_library  # noqa: E402
from window_test import Window, tree  # noqa: E402
from x_session import Failure, Session, check, in_private_bus, skip_without, wait_for, without_sound  # noqa: E402

SCREEN = (1280, 900)
HEADER = ["game started", "word finished", "player", "machine", "list", "group", "item", "word", "letters",
          "wrong keys", "hints", "points", "seconds"]
NOW = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)


def game(player, days_ago, words):
    """One game's rows: each word (item, word, points possible, wrong keys, hints, points)."""
    started = NOW - datetime.timedelta(days=days_ago, hours=1)
    return [[started.isoformat(), (started + datetime.timedelta(seconds=5 * (i + 1))).isoformat(), player, "pc1",
             "Animals", "farm", item, word, str(letters), wrong, str(hints), str(points), "5.0"]
            for i, (item, word, letters, wrong, hints, points) in enumerate(words)]


# Anna's scores go up: 2 of 6, 3 of 6, 6 of 6; cat missed twice, c typed as k twice.
ANNA = [game("Anna", 9, [("cat.png", "cat", 3, "k>c", 1, 0), ("horse.png", "horse", 3, "", 0, 2)]),
        game("Anna", 5, [("cat.png", "cat", 3, "k>c", 0, 1), ("horse.png", "horse", 3, "", 0, 2)]),
        game("Anna", 1, [("cat.png", "cat", 3, "", 0, 3), ("horse.png", "horse", 3, "", 0, 3)])]
BEN = [game("Ben", 2, [("horse.png", "horse", 3, "", 1, 2)])]
# Each point as the chart's description says it: the game's start in local time, its share.
ANNA_POINTS = [(rows[0][0], share) for rows, share in zip(ANNA, (33, 50, 100))]


def write_journal(results, player, games):
    out = io.StringIO(newline="")
    csv.writer(out, lineterminator="\r\n").writerows([HEADER] + [row for rows in games for row in rows])
    with open(os.path.join(results, f"{player}@pc1.csv"), "w", encoding="utf-8", newline="") as journal:
        journal.write(out.getvalue())


def local_time(iso):
    return datetime.datetime.fromisoformat(iso).astimezone().strftime("%Y-%m-%d %H:%M")


def named(window, name):
    """The showing nodes of that name, whatever their role."""
    found = []

    def walk(node):
        for child in node:
            if child is not None and child.getState().contains(window.pyatspi.STATE_SHOWING):
                if child.name == name:
                    found.append(child)
                walk(child)

    walk(window.app)
    return found


def anna(window):
    window.click(window.one("page tab", "Progress"))
    chart = wait_for("the chart", lambda: named(window, "Score of each game"))[0]
    expected = "; ".join(f"{local_time(started)}: {share} %" for started, share in ANNA_POINTS)
    check(chart.description == expected, f"the chart's points: {chart.description!r}, expected {expected!r}")
    missed = wait_for("Anna's words missed", lambda: [node.name for node in window.all("list item")
                                                     if "missed" in node.name])
    check(missed == ["cat, missed 2 times"], f"Anna's word missed most: {missed}")
    check(window.all("label", contains="c typed as k: 2 times"), "the letter Anna confuses most")


def practice(window, library, lumble_check):
    """The button's list is the list lumble-check --practice makes."""
    window.click(window.one("push button", "Make the practice list"))
    window.wait_message('Made the list "Practice Anna" with 1 word.')
    made = tree(os.path.join(library, "Practice Anna"))
    shutil.rmtree(os.path.join(library, "Practice Anna"))
    checked = subprocess.run([lumble_check, "--practice", "Anna", library], capture_output=True, text=True)
    check(checked.returncode == 0, f"lumble-check --practice: {checked.returncode} {checked.stderr}")
    check(made == tree(os.path.join(library, "Practice Anna")), f"the same list: {sorted(made)}")


def class_view(window):
    cells = wait_for("the class view", lambda: [node.name for node in window.all("table cell")])
    # Anna: 11 of 18 points in three games; Ben: 2 of 3 in one.
    check(cells[:4] == ["Anna", "3", "61 %", "cat"] and cells[4:8] == ["Ben", "1", "66 %", "horse"],
          f"each child's last two weeks: {cells}")


def without_plugins(session, args, library, work):
    """lumble-words copied alone: its Progress page and its microphone come
    from plugins beside it, so each says it cannot be loaded, and a typed word
    still gets its picture."""
    alone = os.path.join(work, "alone")
    os.mkdir(alone)
    shutil.copy(args.lumble_words, alone)
    window = Window(session.start_program([os.path.join(alone, os.path.basename(args.lumble_words)),
                                           "--library", library]), session.display)
    window.type_into("Words, one a line", ["duck"])
    wait_for("the duck's row", lambda: len(window.rows()) == 1)
    button = wait_for("the Record button", lambda: window.all("push button", contains='Record "duck"'))[0]
    check(not button.getState().contains(window.pyatspi.STATE_ENABLED) and "cannot be loaded" in button.name,
          f"the Record button says why it cannot record: {button.name}")
    window.click(window.one("page tab", "Progress"))
    wait_for("the Progress page's reason", lambda: window.all("label", contains="The progress cannot be shown: "))
    window.process.terminate()
    window.process.wait(timeout=10)


def run(args):
    for program in ("Xvfb", "xdotool", "import"):
        skip_without(program, "progress_page_test")
    with tempfile.TemporaryDirectory() as work:
        make_library(work)
        library = os.path.join(work, "words")
        results = os.path.join(library, ".results")
        os.mkdir(results)
        write_journal(results, "Anna", ANNA)
        write_journal(results, "Ben", BEN)
        os.environ.update(LANGUAGE="en", LANG="en_US.UTF-8", HOME=work)
        without_sound(work)
        session = Session(SCREEN)
        try:
            window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
            anna(window)
            if args.screenshot:
                check(window.display.screenshot(args.screenshot), "the screenshot is taken")
            class_view(window)
            practice(window, library, args.lumble_check)
            window.process.terminate()
            window.process.wait(timeout=10)
            without_plugins(session, args, library, work)
        except Failure as failure:
            session.keep_screen("progress_page_test.png")
            print(f"progress_page_test: {failure}", file=sys.stderr)
            return 1
        finally:
            session.close()
    print("progress_page_test: passed")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True, type=os.path.abspath)
    parser.add_argument("--lumble-check", required=True, type=os.path.abspath)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    sys.exit(in_private_bus(lambda: run(args), timeout=120))
