#!/usr/bin/python3
"""lumble-words' Players page under Xvfb, used as a screen reader reads it: a
child added with the picture found for a word ("owl") or with the adult's own
photo is a picture in the library's .players and a button on the game's first
page; a name taken adds nothing; a renamed child's picture follows the name; a
removed child's results stay.

Usage: players_page_test.py --lumble-words BIN --lumble BIN [--screenshot FILE]
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_test import make_library  # noqa: E402
from players_test import players_shown  # noqa: E402
from window_test import Window  # noqa: E402
from x_session import Failure, Session, check, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1280, 800)


def add_found(window, players):
    """Anna with the owl found for "owl", copied as Emoji One draws it."""
    window.click(window.one("page tab", "Players"))
    window.type_into("Child's name", ["Anna"])
    window.type_into("A word for the picture", ["owl"])
    wait_for("the owl found", lambda: window.all("image", contains="Picture: U+1F989"))
    window.click(window.one("push button", "Add the child"))
    window.wait_message("Anna can choose themselves")
    check(sorted(os.listdir(players)) == ["Anna.svg"], f"Anna's picture alone: {os.listdir(players)}")
    owl = glob.glob("/usr/share/rubygems-integration/all/gems/gemojione-*/assets/svg/1F989.svg")
    with open(owl[0], "rb") as found, open(os.path.join(players, "Anna.svg"), "rb") as copied:
        check(found.read() == copied.read(), "the owl found is the picture copied")
    wait_for("Anna in the list", lambda: window.all("list item", "Anna"))

    window.type_into("Child's name", ["anna"])
    window.click(window.one("push button", "Add the child"))
    window.wait_message("already a child")
    check(sorted(os.listdir(players)) == ["Anna.svg"], "a name taken, whatever its case, adds nothing")


def add_own(window, players, work):
    """Ben with a photo of the adult's own, its extension in lower case."""
    photo = os.path.join(work, "Ben.PNG")
    subprocess.run(["convert", "-size", "40x30", "xc:orange", photo], check=True)
    window.type_into("Child's name", ["Ben"])
    window.click(window.one("push button", "Your own photo..."))
    wait_for("the file dialog", lambda: window.all("dialog"))
    window.display.type(photo)
    window.display.key("Return")
    wait_for("the file dialog closed", lambda: not window.all("dialog"))
    wait_for("the photo chosen", lambda: window.all("image", "Picture: your own photo"))
    window.click(window.one("push button", "Add the child"))
    window.wait_message("Ben can choose themselves")
    check(sorted(os.listdir(players)) == ["Anna.svg", "Ben.png"], f"Ben's photo beside Anna's: {os.listdir(players)}")


def rename_and_remove(window, players, results):
    """Ben renamed Benjamin, then removed; his results stay where they were."""
    window.click(window.one("list item", "Ben"))
    window.click(window.one("push button", "Rename the child"))
    wait_for("the rename dialog", lambda: window.all("dialog"))
    window.display.key("ctrl+a", "BackSpace")
    window.display.type("Benjamin")
    window.display.key("Return")
    wait_for("Benjamin in the list", lambda: window.all("list item", "Benjamin"))
    check(sorted(os.listdir(players)) == ["Anna.svg", "Benjamin.png"], f"the file renamed: {os.listdir(players)}")

    journal = os.path.join(results, "Ben@pc1.csv")
    with open(journal, "w") as rows:
        rows.write("Ben's rows\n")
    window.click(window.one("list item", "Benjamin"))
    window.click(window.one("push button", "Remove the child"))
    window.click(window.one("push button", "Yes"))
    wait_for("Benjamin gone from the list", lambda: not window.all("list item", "Benjamin"))
    check(sorted(os.listdir(players)) == ["Anna.svg"], f"Benjamin's picture removed: {os.listdir(players)}")
    check(os.path.exists(journal), "the removed child's results stay")


def played(session, args, game):
    """The game asks who is playing, and Anna is there."""
    lumble = session.start_lumble(game)
    buttons = wait_for("Who is playing?", lambda: players_shown(lumble, ["Anna"]), timeout=20)
    check(sorted(buttons) == ["Anna"], f"Anna's button alone: {sorted(buttons)}")
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "the game quits")


def run(args):
    for program in ("Xvfb", "xdotool", "convert", "import"):
        skip_without(program, "players_page_test")
    with tempfile.TemporaryDirectory() as work:
        game = os.path.join(work, "game")
        os.mkdir(game)
        install_program(args.lumble, game)
        make_library(game)
        library = os.path.join(game, "words")
        results = os.path.join(library, ".results")
        os.mkdir(results)
        players = os.path.join(library, ".players")
        os.environ.update(LANGUAGE="en", LANG="en_US.UTF-8", HOME=work)
        without_sound(work)
        session = Session(SCREEN)
        try:
            window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
            add_found(window, players)
            add_own(window, players, work)
            if args.screenshot:
                check(window.display.screenshot(args.screenshot), "the screenshot is taken")
            rename_and_remove(window, players, results)
            window.process.terminate()
            window.process.wait(timeout=10)
            played(session, args, game)
        except Failure as failure:
            session.keep_screen("players_page_test.png")
            print(f"players_page_test: {failure}", file=sys.stderr)
            return 1
        finally:
            session.close()
    print("players_page_test: passed")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True, type=os.path.abspath)
    parser.add_argument("--lumble", required=True, type=os.path.abspath)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    sys.exit(in_private_bus(lambda: run(args), timeout=120))
