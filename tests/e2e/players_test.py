#!/usr/bin/python3
"""Who is playing? through the real lumble under Xvfb, read through the
accessibility bus: a library with two players, Anna and Zoë, asks first and
after each game, keeps each child's words in their own journal and shows a
practice list only to its child; each name is heard, in a sound server of the
test's own, when the child comes to its button, and without the computer voice
the page plays on silently; the window manager's close leaves the page as it
was; an empty .players changes nothing; a class of 30 fits the screen, each
child's button whole, with its picture and its name (with --class-only, that
alone, as at a scale of 2).

With --screenshot FOLDER, a class of 30 is shown and its screen kept there
instead, for a person to look at.
"""
import argparse
import csv
import io
import itertools
import os
import shutil
import socket
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from e2e_test import make_library  # noqa: E402
from results_test import play_word, start_game  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from voice_test import check_silence, wait_for_speech  # noqa: E402
from word_files import png  # noqa: E402
from x_session import Session, check, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1024, 768)
CLASS = ["Anna", "Zoë", "Ben", "Émile", "Maximilian", "Anna-Katharina", "Yusuf", "Mia", "Noah", "Lina", "Kai",
         "Sofia", "Jonas", "Ella", "Finn", "Lea", "Paul", "Ida", "Leon", "Emma", "Luis", "Nele", "Oskar", "Aylin",
         "Tim", "Hanna", "Ole", "Mila", "Tom", "Jana"]


def showing_buttons(lumble):
    """The push buttons shown anywhere in the window, by name."""
    found = {}

    def walk(node):
        for child in node:
            if child is None or not child.getState().contains(lumble.pyatspi.STATE_SHOWING):
                continue
            if lumble.role(child) == "push button":
                found[child.name] = child
            walk(child)

    walk(lumble.frame)
    return found


def players_shown(lumble, names):
    buttons = showing_buttons(lumble)
    return buttons if all(name in buttons for name in names) and "Start" not in buttons else None


def word_lists(lumble):
    combo = lumble.shown("combo box")[0]
    return [item.name for item in combo[0]]


def colour(number):
    """The colour of the number-th player's picture."""
    return 40 + number * 7 % 200, 120, 200 - number * 5 % 180


def add_players(folder, names):
    players = os.path.join(folder, "words", ".players")
    os.makedirs(players, exist_ok=True)
    for number, name in enumerate(names):
        with open(os.path.join(players, name + ".png"), "wb") as out:
            out.write(png(120, 120, colour(number)))


def screen_shot(session, folder):
    """The whole screen, in the server's pixels."""
    shot = os.path.join(folder, "screen.png")
    check(session.display.screenshot(shot), "no screenshot")
    from PIL import Image
    return Image.open(shot).convert("RGB")


def in_pixels(session, box):
    """A box of Qt's pixels, as AT-SPI tells it, in the server's."""
    return tuple(side * session.display.ratio for side in box)


def pictures_shown(session, lumble, buttons, names, folder):
    """Whether each button shows its child's picture, at the top of the button."""
    screen = screen_shot(session, folder)
    for number, name in enumerate(names):
        x, y, width, _ = in_pixels(session, lumble.extents(buttons[name]))
        shown = screen.getpixel((x + width // 2, y + 20 * session.display.ratio))
        if any(abs(a - b) > 3 for a, b in zip(shown, colour(number))):
            return False
    return True


def ink_under_picture(screen, box):
    """The dark pixels in a button's lowest quarter, where its name is written."""
    x, y, width, height = box
    strip = screen.crop((x, y + height * 3 // 4, x + width, y + height))
    return sum(1 for pixel in strip.getdata() if sum(pixel) < 3 * 100)


def check_class(session, folder):
    """A class of 30 on a 1024 x 768 screen (or its double at a scale of 2):
    every child's button whole on the screen and apart from the others, each
    with its picture and, under it, its name."""
    add_players(folder, CLASS)
    lumble = session.start_lumble(folder)
    buttons = wait_for("the class", lambda: players_shown(lumble, CLASS), timeout=30)
    check(sorted(buttons) == sorted(CLASS), f"a button for each child and nothing else, got {sorted(buttons)}")
    _, _, width, height = lumble.window()
    boxes = {name: in_pixels(session, lumble.extents(button)) for name, button in buttons.items()}
    for name, (x, y, w, h) in boxes.items():
        check(0 <= x and 0 <= y and x + w <= width and y + h <= height,
              f"{name}'s button whole on the {width} x {height} screen, got {(x, y, w, h)}")
    for (one, a), (other, b) in itertools.combinations(boxes.items(), 2):
        check(a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1],
              f"{one}'s button apart from {other}'s, got {a} and {b}")
    wait_for("each child's picture", lambda: pictures_shown(session, lumble, buttons, CLASS, folder), timeout=20)
    screen = screen_shot(session, folder)
    unnamed = [name for name, box in boxes.items() if ink_under_picture(screen, box) < 20]
    check(not unnamed, f"a name written under each picture, none under {unnamed}")
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q on a class of 30 ends with exit status 0")


def journal_rows(folder, player):
    path = os.path.join(folder, "words", ".results", f"{player}@{socket.gethostname()}.csv")
    with open(path, "rb") as journal:
        return list(csv.reader(io.StringIO(journal.read().decode(), newline="")))


def check_two_players(session, folder):
    add_players(folder, ["Zoë", "Anna"])
    with open(os.path.join(folder, "words", ".players", "notes.txt"), "w") as notes:
        notes.write("not a player")
    practice = os.path.join(folder, "words", "Practice Anna", "g")
    os.makedirs(practice)
    with open(os.path.join(practice, "cat.png"), "wb") as out:
        out.write(png(400, 300, (200, 60, 60)))
    os.makedirs(os.path.join(folder, "words", ".results"))

    lumble = session.start_lumble(folder)
    buttons = wait_for("Who is playing?", lambda: players_shown(lumble, ["Anna", "Zoë"]), timeout=20)
    check(sorted(buttons) == ["Anna", "Zoë"], f"a button for each player and nothing else, got {sorted(buttons)}")
    # The names show first, the pictures once the page is on the screen.
    wait_for("each child's picture", lambda: pictures_shown(session, lumble, buttons, ["Zoë", "Anna"], folder))
    # Letters and the space bar choose nobody; the arrow and Return choose Zoë.
    lumble.type("a z")
    check(players_shown(lumble, ["Anna", "Zoë"]), "typed letters leave Who is playing? as it was")
    lumble.key("Right")
    lumble.key("Return")
    wait_for("the start page", lambda: lumble.shown("push button", "Start"))
    check(word_lists(lumble) == ["Animals", "Colours"], f"Zoë does not see Anna's list, got {word_lists(lumble)}")
    start_game(lumble)
    played = []
    while not lumble.shown("push button", "More..."):
        played.append(play_word(lumble)[0])
    rows = wait_for("Zoë's journal", lambda: len(journal_rows(folder, "Zoë")) == len(played) + 1 and
                    journal_rows(folder, "Zoë"))
    check(all(row[2] == "Zoë" for row in rows[1:]), f"Zoë's rows name her, got {rows[1:]}")

    lumble.click(lumble.shown("push button", "More...")[0])
    buttons = wait_for("Who is playing? again", lambda: players_shown(lumble, ["Anna", "Zoë"]))
    lumble.click(buttons["Anna"])
    wait_for("the start page for Anna", lambda: lumble.shown("push button", "Start"))
    check(word_lists(lumble) == ["Animals", "Colours", "Practice Anna"],
          f"Anna sees her practice list, got {word_lists(lumble)}")
    lumble.choose_word_list("Practice Anna")
    start_game(lumble)
    play_word(lumble)
    lumble.click(wait_for("the results page", lambda: lumble.shown("push button", "More..."))[0])
    wait_for("Who is playing? after Anna", lambda: players_shown(lumble, ["Anna", "Zoë"]))
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q on Who is playing? ends with exit status 0")
    rows = journal_rows(folder, "Anna")
    check([row[2:5] for row in rows[1:]] == [["Anna", socket.gethostname(), "Practice Anna"]],
          f"Anna's game in her journal, got {rows[1:]}")


def name_heard(sound, since):
    """The length of the first speech heard after since; a name is a word long."""
    length, _ = wait_for_speech(sound, since, quiet_after=0.6)
    check(0.2 <= length <= 2, f"a name said: heard {length:.1f} s of sound")
    return length


def check_names_said(session, folder, sound_folder):
    """The page says nothing as it shows; an arrow, a burst of arrows and a press
    each say one name, the last reached, never a queue of them."""
    sound = SoundServer(sound_folder)
    try:
        lumble = session.start_lumble(folder)
        buttons = wait_for("Who is playing?", lambda: players_shown(lumble, ["Anna", "Zoë"]), timeout=20)
        shown = time.monotonic()
        check_silence(sound, shown, shown + 1.0, "Who is playing? as it shows")
        one = name_heard(sound, lumble.key("Right"))
        # Twelve names asked for in a quarter of a second: the last alone is heard.
        burst = name_heard(sound, lumble.key(*["Left", "Right"] * 6))
        check(burst < one + 0.6, f"a burst of arrows said one name ({one:.1f} s), heard {burst:.1f} s")
        name_heard(sound, lumble.click(buttons["Anna"]))
        wait_for("the start page for Anna", lambda: lumble.shown("push button", "Start"))
        check("Practice Anna" in word_lists(lumble), f"the press chose Anna, got {word_lists(lumble)}")
        lumble.key("ctrl+q")
        check(lumble.wait_exit() == 0, "Ctrl+Q after the names ends with exit status 0")

        voices = os.path.join(folder, "lumble-voices.so")
        os.rename(voices, voices + ".away")
        try:
            lumble = session.start_lumble(folder)
            wait_for("Who is playing? without the computer voice", lambda: players_shown(lumble, ["Anna", "Zoë"]),
                     timeout=20)
            pressed = lumble.key("Right")
            check_silence(sound, pressed, pressed + 1.5, "a name without the computer voice")
            lumble.key("Left", "Return")
            wait_for("the start page for Anna without the computer voice", lambda: lumble.shown("push button", "Start"))
            check("Practice Anna" in word_lists(lumble), f"Return chose Anna, got {word_lists(lumble)}")
            # The information line, below a 768-pixel screen's edge.
            lines = [label.name for label in lumble.anywhere("label")]
            check(any(line.startswith("Word library: ") for line in lines),
                  f"the start page still names the library, with nothing said of the voices: {lines}")
            lumble.key("ctrl+q")
            check(lumble.wait_exit() == 0, "Ctrl+Q without the computer voice ends with exit status 0")
        finally:
            os.rename(voices + ".away", voices)
    finally:
        sound.close()
        without_sound(sound_folder)


def check_window_manager_close_ignored(session, folder):
    """Under Openbox, Alt+F4 on Who is playing? leaves the page as it was, still choosing."""
    session.start_window_manager(folder)
    lumble = session.start_lumble(folder)
    wait_for("Who is playing? under a window manager", lambda: players_shown(lumble, ["Anna", "Zoë"]), timeout=20)
    lumble.key("alt+F4")
    session.window_manager_caught_up()
    check(lumble.process.poll() is None and players_shown(lumble, ["Anna", "Zoë"]),
          "Alt+F4 leaves the game running on Who is playing?")
    lumble.key("Right", "Return")
    wait_for("the start page for Zoë after Alt+F4", lambda: lumble.shown("push button", "Start"))
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q under a window manager ends with exit status 0")


def check_empty_players(session, folder):
    players = os.path.join(folder, "words", ".players")
    shutil.rmtree(players, ignore_errors=True)
    os.makedirs(players)
    lumble = session.start_lumble(folder)
    wait_for("the start page", lambda: lumble.shown("push button", "Start"), timeout=20)
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q ends with exit status 0")


def keep_class(session, folder, screenshot):
    add_players(folder, CLASS)
    lumble = session.start_lumble(folder)
    wait_for("the class", lambda: players_shown(lumble, CLASS), timeout=30)
    lumble.key("Right")
    check(session.display.screenshot(screenshot), f"the screen kept in {screenshot}")
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q ends with exit status 0")


def run(args):
    folder = tempfile.mkdtemp(prefix="lumble-e2e-players-")
    sound_folder = tempfile.mkdtemp(prefix="lumble-e2e-sound-")
    session = None
    try:
        without_sound(sound_folder)
        screen = tuple(int(side) for side in args.screen.split("x"))
        session = Session(screen)
        if args.scale != 1:
            os.environ["QT_SCALE_FACTOR"] = str(args.scale)
            session.display.ratio = args.scale
        install_program(args.lumble, folder)
        make_library(folder)
        if args.screenshot:
            keep_class(session, folder, args.screenshot)
        elif args.class_only:
            check_class(session, folder)
        else:
            check_two_players(session, folder)
            check_names_said(session, folder, sound_folder)
            check_window_manager_close_ignored(session, folder)
            check_empty_players(session, folder)
            check_class(session, folder)
        print("e2e players: passed")
        return 0
    except Exception as failure:  # every way of failing is reported the same way
        print(f"e2e players: FAILED: {failure}", file=sys.stderr)
        if session:
            session.keep_screen("lumble-e2e-players.png")
        return 1
    finally:
        if session:
            session.close()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(sound_folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--screen", default=f"{SCREEN[0]}x{SCREEN[1]}")
    parser.add_argument("--scale", type=int, default=1, help="Qt's scale factor, QT_SCALE_FACTOR")
    parser.add_argument("--screenshot", help="shows a class of 30 and keeps the screen in this PNG file")
    parser.add_argument("--class-only", action="store_true", help="only the class of 30, as at --scale")
    args = parser.parse_args()
    for program in ("Xvfb", "pulseaudio", "openbox"):
        skip_without(program, "e2e players")
    sys.exit(in_private_bus(lambda: run(args), timeout=150))


if __name__ == "__main__":
    main()
