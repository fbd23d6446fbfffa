#!/usr/bin/python3
"""Plays the real lumble under a real X server, as a child and an adult would.

The built executable is copied into a temporary folder beside a generated word
library and started under Xvfb without a window manager. Real key presses and
clicks come from xdotool; what the pages show is read over AT-SPI, the way a
screen reader reads it. With a sound server, every beep is heard in a recording
of the server's null sink and the X bell must stay silent; without one, every
beep is heard as an XKB bell notification.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from sound_server import SoundServer  # noqa: E402
from word_files import changed_since, contents, png  # noqa: E402
from x_session import Failure, Session, check, in_private_bus, wait_for, without_sound, xdotool  # noqa: E402

SKIPPED = 77  # the test's SKIP_RETURN_CODE in CTest

# Each word has its own length, so the mask alone tells which picture is up.
PICTURES = {"cat": (1400, 700), "frog": (700, 1120), "horse": (400, 300)}
PANEL = (1000, 800)
TENTH = PANEL[1] // 10


def whole(value):
    """The program's conversion to whole pixels: nearest, halves away from zero."""
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def make_library(folder):
    words = os.path.join(folder, "words")
    colours = [(220, 80, 60), (60, 160, 90), (70, 110, 200)]
    for (word, size), colour in zip(PICTURES.items(), colours):
        group = os.path.join(words, "Animals", "farm" if word != "frog" else "pond")
        os.makedirs(group, exist_ok=True)
        with open(os.path.join(group, word + ".png"), "wb") as out:
            out.write(png(*size, colour))
    for name in ("Colours", ".Drafts"):
        os.makedirs(os.path.join(words, name, "g"), exist_ok=True)
    return contents(folder)


def expected_start_page(screen):
    panel_left = whole((screen[0] - PANEL[0]) / 2)
    panel_top = whole((screen[1] - PANEL[1]) / 2)
    centre = lambda width: whole(panel_left + (PANEL[0] - width) / 2)
    start_top = whole(panel_top + 3 * PANEL[1] / 4)
    quit_top = whole(start_top + 60 * 1.5)
    return (panel_left, panel_top), {
        "instructions": (centre(800), whole(panel_top + PANEL[1] / 4), 800, 120),
        "combo": (centre(800), whole(panel_top + PANEL[1] / 2), 800, 60),
        "Start": (centre(300), start_top, 300, 60),
        "Quit": (centre(300), quit_top, 300, 60),
        "stinfo": (centre(600), whole(quit_top + 60 * 1.5), 600, 20),
    }


def expected_picture(panel, size):
    box_w, box_h = whole(PANEL[0] * 0.7), whole(PANEL[1] * 0.7)
    scale = min(box_w / size[0], box_h / size[1], 1.0)
    w, h = whole(size[0] * scale), whole(size[1] * scale)
    return (whole(panel[0] + (PANEL[0] - w) / 2), whole(panel[1] + (PANEL[1] * 0.7 - h) / 2 + PANEL[1] / 10), w, h)


class Bells:
    """Beeps as X bells: where no sound can be played."""

    def __init__(self, bells):
        self.bells = bells

    def wait_for(self, what, pressed):
        self.bells.wait_for(1, what)

    def heard(self):
        return self.bells.heard()


class Sounds:
    """Beeps as bursts in the sound server's recording, each dated from the key
    press or click that asked for it; the X bell must then stay silent, or a
    window manager that turns it into a sound would sound twice."""

    def __init__(self, sound, bells):
        self.sound = sound
        self.bells = bells
        self.delays = []

    def wait_for(self, what, pressed):
        self.delays.append(self.sound.wait_for(1, what)[0] - pressed)

    def heard(self):
        check(self.bells.heard() == 0, "the X bell rang as well as the sound")
        return self.sound.heard()


def act(command, *args):
    """Runs xdotool and returns the time just before it acted."""
    pressed = time.monotonic()
    xdotool(command, *args)
    return pressed


def check_start_page(lumble, screen):
    panel, expected = expected_start_page(screen)
    combo = wait_for("the word lists", lambda: lumble.shown("combo box"))[0]
    check(combo.name == "Animals", f"the first word list is selected, got {combo.name!r}")
    rows = [item.name for item in combo[0]]
    check(rows == ["Animals", "Colours"], f"the drop-down lists the word lists, got {rows}")
    check(lumble.extents(combo) == expected["combo"], f"drop-down at {lumble.extents(combo)}")
    for name in ("Start", "Quit"):
        button = lumble.shown("push button", name)
        check(button and lumble.extents(button[0]) == expected[name], f"{name} at the wrong place")
    instructions, info = lumble.shown("label")
    check(instructions.name == "Choose a list then press 'Start'", f"the instructions say {instructions.name!r}")
    check(lumble.extents(instructions) == expected["instructions"], "instructions misplaced")
    check(info.name.startswith("Word library:") and lumble.extents(info) == expected["stinfo"],
          f"information line {info.name!r} at {lumble.extents(info)}")
    check(not lumble.shown("check box"), "the handwriting check box stays hidden")
    return panel


def check_word_page(lumble, panel):
    """Checks a word just presented and returns it with the big button and the phrase label."""
    button = lumble.shown("push button")[0]
    phrase = lumble.shown("label")[0]
    picture = wait_for("the picture", lambda: lumble.shown("image", "picture"))[0]
    word = next(w for w in PICTURES if len(w) == len(phrase.name))
    check(phrase.name == "*" * len(word), f"the masked word shows asterisks, got {phrase.name!r}")
    wait_for(f"the caption points: {len(word)}", lambda: button.name == f"points: {len(word)}")
    check(lumble.extents(picture) == expected_picture(panel, PICTURES[word]),
          f"the picture of {word} at {lumble.extents(picture)}")
    check(lumble.extents(phrase) == (panel[0], panel[1] + 8 * TENTH, PANEL[0], TENTH), "phrase misplaced")
    check(lumble.extents(button) == (panel[0], panel[1] + 9 * TENTH, PANEL[0], TENTH), "button misplaced")
    return word, button, phrase


def play_word(lumble, beeps, panel, hint, capital):
    """One word: a hint by a click on the big button (when asked), wrong keys
    one at a time, so that their sounds do not run together, the command key
    with a letter, then the rest typed (the first typed letter as a capital,
    when asked) up to "Word Complete!", and Return."""
    word, button, phrase = check_word_page(lumble, panel)
    shown = ""
    if hint:
        lumble.click(button)
        wait_for("the hint", lambda: phrase.name == word[0] + "*" * (len(word) - 1))
        wait_for("a hint to cost a point", lambda: button.name == f"points: {len(word) - 1}")
        shown = word[0]
    beeps.wait_for("a beep for the wrong letter", act("type", "z"))
    beeps.wait_for("a beep for Return", act("key", "Return"))
    xdotool("key", "ctrl+a")
    rest = word[len(shown):]
    rest = rest[0].upper() + rest[1:] if capital else rest
    shown += rest
    xdotool("type", "--delay", "20", rest)
    banner = wait_for("Word Complete!", lambda: lumble.shown("label", "Word Complete!"))[0]
    wait_for(f"the whole word as typed, {shown}", lambda: phrase.name == shown)
    check(button.name == f"points: {len(word) - hint}", f"the caption after the word: {button.name!r}")
    check(beeps.heard() == 0, "right letters, hints, Shift and Ctrl+A do not beep; wrong keys beep once")
    check(lumble.extents(banner) == (panel[0], panel[1], PANEL[0], TENTH), "banner misplaced")
    xdotool("type", "x")
    xdotool("key", "Return")
    wait_for("the next page", lambda: not lumble.shown("label", "Word Complete!"))
    check(beeps.heard() == 0, "a letter after Word Complete! is ignored without a beep")
    return word


def play_game(lumble, beeps, panel, hints, capitals):
    """Plays every word; returns the score text and the More... button."""
    played = []
    while not lumble.shown("push button", "More..."):
        played.append(play_word(lumble, beeps, panel, hints, capitals))
    check(sorted(played) == sorted(PICTURES), f"every picture is played once, got {played}")
    more = lumble.shown("push button", "More...")[0]
    points, caption = wait_for("the score", lambda: lumble.shown("label") if len(lumble.shown("label")) == 2 else None)
    check(caption.name == "You Scored", f"the results page shows {caption.name!r}")
    check(lumble.extents(points) == (panel[0] + 100, whole(panel[1] + (PANEL[1] - 60) / 2), 800, 60),
          "score misplaced")
    check(lumble.extents(caption) == (panel[0] + 100, lumble.extents(points)[1] - 120, 800, 60), "caption misplaced")
    check(lumble.extents(more) == (panel[0] + 100, whole(panel[1] + 5 * PANEL[1] / 6), 800, 60),
          "More... misplaced")
    xdotool("key", "Return", "x")
    return points.name, more


def check_only_quitting_ends_it(session, folder):
    """Ctrl+Q quits while the drop-down's list has the keyboard. Under a window
    manager, Alt+F4 ends an ordinary program but leaves the game as it was."""
    lumble = session.start_lumble(folder)
    combo = wait_for("the drop-down", lambda: lumble.shown("combo box"))[0]
    lumble.click(combo)
    showing = lumble.pyatspi.STATE_SHOWING
    wait_for("the list open", lambda: [row for row in combo[0] if row.getState().contains(showing)])
    xdotool("key", "ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q with the drop-down's list open ends with exit status 0")

    session.start_window_manager(folder)
    other = session.start_other_window()
    xdotool("key", "alt+F4")
    try:
        other.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("Alt+F4 under Openbox did not close an ordinary window")

    lumble = session.start_lumble(folder)
    lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
    phrase = wait_for("the word page", lambda: lumble.shown("label"))[0]
    word = next(w for w in PICTURES if len(w) == len(phrase.name))
    xdotool("type", word[0])
    wait_for("the first letter", lambda: phrase.name == word[0] + "*" * (len(word) - 1))
    xdotool("key", "alt+F4")
    session.window_manager_caught_up()
    xdotool("type", word[1])
    wait_for("the second letter after Alt+F4, in a game still running",
             lambda: lumble.process.poll() is None and phrase.name == word[:2] + "*" * (len(word) - 2))
    check(lumble.process.poll() is None and lumble.shown("push button", f"points: {len(word)}"),
          "Alt+F4 leaves the game running on the word page with its points")
    xdotool("key", "ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q under a window manager ends with exit status 0")


def run(args):
    screen = tuple(int(side) for side in args.screen.split("x"))
    folder = tempfile.mkdtemp(prefix="lumble-e2e-")
    sound_folder = tempfile.mkdtemp(prefix="lumble-e2e-sound-")
    started = time.monotonic()
    session = sound = None
    try:
        session = Session(screen, args.bell_listener)
        if args.sound_server:
            sound = SoundServer(sound_folder)
            beeps = Sounds(sound, session.bells)
        else:
            without_sound(sound_folder)
            beeps = Bells(session.bells)
        shutil.copy2(args.lumble, os.path.join(folder, "lumble"))
        library = make_library(folder)

        lumble = session.start_lumble(folder)
        # Without a window manager the program alone puts its window over the screen.
        check(lumble.x_window() == (0, 0, *screen), f"the X window covers {lumble.x_window()}")
        check(lumble.extents(lumble.frame) == (0, 0, *screen), f"the frame covers {lumble.extents(lumble.frame)}")
        panel = check_start_page(lumble, screen)

        lumble.choose_word_list("Colours")
        xdotool("type", "ab")
        beeps.wait_for("a beep for a word list without pictures", lumble.click(lumble.shown("push button", "Start")[0]))
        wait_for("the empty list named", lambda: lumble.shown("label", "The word list Colours has no pictures to play."))
        check(beeps.heard() == 0, "keys on the start page are ignored without a beep")
        lumble.choose_word_list("Animals")
        lumble.click(lumble.shown("push button", "Start")[0])

        # On a screen lower than the panel the big button lies off the screen's
        # bottom edge, where the layout puts it, and cannot be clicked.
        hints = panel[1] + PANEL[1] <= screen[1]
        score, more = play_game(lumble, beeps, panel, hints, capitals=False)
        expected = "9 out of 12" if hints else "12 out of 12"
        check(score == expected, f"the first game scores {expected}, got {score}")
        lumble.click(more)
        wait_for("the start page", lambda: lumble.shown("push button", "Start"))
        check(beeps.heard() == 0, "keys on the results page are ignored without a beep")
        check(lumble.shown("combo box")[0].name == "Animals", "the list of the last game stays chosen")
        lumble.click(lumble.shown("push button", "Start")[0])
        score, _ = play_game(lumble, beeps, panel, hints=False, capitals=True)
        check(score == "12 out of 12", f"a game without hints scores 12 out of 12, got {score}")
        xdotool("key", "ctrl+q")
        check(lumble.wait_exit() == 0, "Ctrl+Q on the results page ends with exit status 0")

        lumble = session.start_lumble(folder)
        lumble.click(wait_for("Quit", lambda: lumble.shown("push button", "Quit"))[0])
        check(lumble.wait_exit() == 0, "the Quit button ends with exit status 0")

        lumble = session.start_lumble(folder)
        lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
        wait_for("the word page", lambda: lumble.shown("image", "picture"))
        xdotool("key", "ctrl+shift+q")
        check(lumble.wait_exit() == 0, "Ctrl+Shift+Q on the word page ends with exit status 0")
        check_only_quitting_ends_it(session, folder)

        changed = changed_since(library)
        check(not changed, f"{changed} changed")
        if sound:
            print(f"e2e {args.screen}: each sound began {statistics.median(beeps.delays) * 1000:.0f} ms "
                  f"(median; at most {max(beeps.delays) * 1000:.0f} ms) after its key press or click")
        if sound:
            sound.close()  # its recorder is in the session that closes next
        display = os.environ["DISPLAY"].lstrip(":")
        session.close()
        session = None
        left = [path for path in (f"/tmp/.X11-unix/X{display}", f"/tmp/.X{display}-lock") if os.path.exists(path)]
        check(not left, f"the X server left {left} behind")
        print(f"e2e {args.screen}: passed in {time.monotonic() - started:.1f} s")
        return 0
    except Exception as failure:  # every way of failing is reported the same way
        print(f"e2e {args.screen}: FAILED: {failure}", file=sys.stderr)
        if session:
            session.keep_screen(f"lumble-e2e-{args.screen}.png")
        return 1
    finally:
        if sound:
            sound.close()
        if session:
            session.close()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(sound_folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--bell-listener", required=True)
    parser.add_argument("--screen", default="1280x1024")
    parser.add_argument("--sound-server", action="store_true", help="beeps are heard through a PulseAudio null sink")
    args = parser.parse_args()
    if shutil.which("Xvfb") is None:
        # make setup installs it, so CI never skips.
        print("e2e: Xvfb is not installed (make setup installs it)", file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else SKIPPED)
    sys.exit(in_private_bus(lambda: run(args), timeout=150))


if __name__ == "__main__":
    main()
