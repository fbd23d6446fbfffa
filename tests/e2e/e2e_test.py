#!/usr/bin/python3
"""Plays the real lumble under a real display server, as a child and an adult would.

The built executable is copied into a temporary folder beside a generated word
library and started under Xvfb without a window manager, or under a headless
sway without XWayland. Real key presses and clicks come from xdotool, or from
wtype and sway's seat; what the pages show is read over AT-SPI, the way a
screen reader reads it. With a sound server, every beep is heard in a recording
of the server's null sink and the X bell must stay silent; without one, every
beep is heard as an XKB bell notification.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from sound_server import SoundServer  # noqa: E402
from word_files import changed_since, contents, png  # noqa: E402
from script_run import ScriptRun  # noqa: E402
from wayland_session import SwaySession, again_as_nobody  # noqa: E402
from x_session import Failure, Session, check, in_private_bus, install_program, skip_without, wait_for, without_sound  # noqa: E402

# Each word has its own length, so the mask alone tells which picture is up.
PICTURES = {"cat": (1400, 700), "frog": (700, 1120), "horse": (400, 300)}
PANEL = (1000, 800)
TENTH = PANEL[1] // 10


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


# Where the controls should be, written out for each screen tested as the core's
# layout tests state them: a layout formula recomputed here would repeat the
# program's mistakes. For each screen, the panel's top left and the start page.
START_PAGES = {
    (1280, 1024): ((140, 112), {
        "instructions": (240, 312, 800, 120), "combo": (240, 512, 800, 60), "Start": (490, 712, 300, 60),
        "Quit": (490, 802, 300, 60), "stinfo": (340, 892, 600, 20)}),
    (1000, 800): ((0, 0), {
        "instructions": (100, 200, 800, 120), "combo": (100, 400, 800, 60), "Start": (350, 600, 300, 60),
        "Quit": (350, 690, 300, 60), "stinfo": (200, 780, 600, 20)}),
    (800, 600): ((-100, -100), {
        "instructions": (0, 100, 800, 120), "combo": (0, 300, 800, 60), "Start": (250, 500, 300, 60),
        "Quit": (250, 590, 300, 60), "stinfo": (100, 680, 600, 20)}),
}
# The picture well for each picture size, and the results page, within the panel.
PICTURE_PLACES = {
    (1400, 700): (150, 185, 700, 350), (700, 1120): (325, 80, 350, 560), (400, 300): (300, 210, 400, 300),
    (1400, 1120): (150, 80, 700, 560),
}
SCORE_PLACE = (100, 370, 800, 60)
MORE_PLACE = (100, 667, 800, 60)


def within(panel, place):
    return (panel[0] + place[0], panel[1] + place[1], place[2], place[3])


def expected_start_page(screen):
    return START_PAGES[screen]


def expected_picture(panel, size):
    return within(panel, PICTURE_PLACES[size])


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
    press or click that asked for it; an X bell must then stay silent, or a
    window manager that turns it into a sound would sound twice."""

    def __init__(self, sound, bells):
        self.sound = sound
        self.bells = bells
        self.delays = []

    def wait_for(self, what, pressed):
        self.delays.append(self.sound.wait_for(1, what)[0] - pressed)

    def heard(self):
        if self.bells:
            check(self.bells.heard() == 0, "the X bell rang as well as the sound")
        return self.sound.heard()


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
    beeps.wait_for("a beep for the wrong letter", lumble.type("z"))
    beeps.wait_for("a beep for Return", lumble.key("Return"))
    lumble.key("ctrl+a")
    rest = word[len(shown):]
    rest = rest[0].upper() + rest[1:] if capital else rest
    shown += rest
    lumble.type(rest)
    banner = wait_for("Word Complete!", lambda: lumble.shown("label", "Word Complete!"))[0]
    wait_for(f"the whole word as typed, {shown}", lambda: phrase.name == shown)
    check(button.name == f"points: {len(word) - hint}", f"the caption after the word: {button.name!r}")
    check(beeps.heard() == 0, "right letters, hints, Shift and Ctrl+A do not beep; wrong keys beep once")
    check(lumble.extents(banner) == (panel[0], panel[1], PANEL[0], TENTH), "banner misplaced")
    lumble.type("x")
    lumble.key("Return")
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
    check(lumble.extents(points) == within(panel, SCORE_PLACE), "score misplaced")
    check(lumble.extents(caption) == (panel[0] + 100, lumble.extents(points)[1] - 120, 800, 60), "caption misplaced")
    check(lumble.extents(more) == within(panel, MORE_PLACE), "More... misplaced")
    lumble.key("Return", "x")
    return points.name, more


def check_ctrl_q_with_the_list_open(session, folder):
    lumble = session.start_lumble(folder)
    combo = wait_for("the drop-down", lambda: lumble.shown("combo box"))[0]
    lumble.click(combo)
    showing = lumble.pyatspi.STATE_SHOWING
    wait_for("the list open", lambda: [row for row in combo[0] if row.getState().contains(showing)])
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q with the drop-down's list open ends with exit status 0")


def check_window_manager_close_ignored(session, folder):
    """Under a window manager, Alt+F4 ends an ordinary program but leaves the game as it was."""
    session.start_window_manager(folder)
    other = session.start_other_window()
    session.display.key("alt+F4")
    try:
        other.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("Alt+F4 under Openbox did not close an ordinary window")

    lumble = session.start_lumble(folder)
    lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
    phrase = wait_for("the word page", lambda: lumble.shown("label"))[0]
    word = next(w for w in PICTURES if len(w) == len(phrase.name))
    lumble.type(word[0])
    wait_for("the first letter", lambda: phrase.name == word[0] + "*" * (len(word) - 1))
    lumble.key("alt+F4")
    session.window_manager_caught_up()
    lumble.type(word[1])
    wait_for("the second letter after Alt+F4, in a game still running",
             lambda: lumble.process.poll() is None and phrase.name == word[:2] + "*" * (len(word) - 2))
    check(lumble.process.poll() is None and lumble.shown("push button", f"points: {len(word)}"),
          "Alt+F4 leaves the game running on the word page with its points")
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q under a window manager ends with exit status 0")


def open_session(args, screen, runtime_folder):
    if args.virtual_pointer:
        return SwaySession(screen, args.virtual_pointer, runtime_folder)
    return Session(screen, args.bell_listener)


def open_sound(args, session, sound_folder):
    """The sound server, when there is to be one, and how the beeps are heard."""
    if args.sound_server:
        sound = SoundServer(sound_folder)
        return sound, Sounds(sound, session.bells)
    without_sound(sound_folder)
    return None, Bells(session.bells)


def check_first_start(session, folder, screen):
    """Starts the game and checks its window and start page; gives the game and the panel's place."""
    lumble = session.start_lumble(folder)
    # Without a window manager the program alone puts its window over the screen.
    check(lumble.window() == (0, 0, *screen), f"the window covers {lumble.window()}")
    check(lumble.extents(lumble.frame) == (0, 0, *screen), f"the frame covers {lumble.extents(lumble.frame)}")
    return lumble, check_start_page(lumble, screen)


def check_list_without_pictures(lumble, beeps):
    lumble.choose_word_list("Colours")
    lumble.type("ab")
    beeps.wait_for("a beep for a word list without pictures", lumble.click(lumble.shown("push button", "Start")[0]))
    wait_for("the empty list named", lambda: lumble.shown("label", "The word list Colours has no pictures to play."))
    check(beeps.heard() == 0, "keys on the start page are ignored without a beep")
    lumble.choose_word_list("Animals")


def play_two_games(lumble, beeps, panel, screen):
    """A game with hints where the big button can be clicked, then one with capitals, then Ctrl+Q."""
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
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q on the results page ends with exit status 0")


def check_ways_to_quit(session, folder):
    lumble = session.start_lumble(folder)
    wait_for("the start page", lambda: lumble.shown("push button", "Quit"))
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q before any click ends with exit status 0: the window has the keyboard")

    lumble = session.start_lumble(folder)
    lumble.click(wait_for("Quit", lambda: lumble.shown("push button", "Quit"))[0])
    check(lumble.wait_exit() == 0, "the Quit button ends with exit status 0")

    lumble = session.start_lumble(folder)
    lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
    wait_for("the word page", lambda: lumble.shown("image", "picture"))
    lumble.key("ctrl+shift+q")
    check(lumble.wait_exit() == 0, "Ctrl+Shift+Q on the word page ends with exit status 0")
    check_ctrl_q_with_the_list_open(session, folder)


def close_session(session, sound):
    """Closes the sound server, then the session its recorder runs in; gives what the X server left behind."""
    if sound:
        sound.close()
    display = os.environ.get("DISPLAY", "").lstrip(":")
    session.close()
    if not display:
        return []
    return [path for path in (f"/tmp/.X11-unix/X{display}", f"/tmp/.X{display}-lock") if os.path.exists(path)]


def run(args):
    screen = tuple(int(side) for side in args.screen.split("x"))
    started = time.monotonic()
    with ScriptRun(f"e2e {args.name}", f"lumble-e2e-{args.name.replace(' ', '-')}.png") as test:
        folder = test.folder("lumble-e2e-")
        test.session = open_session(args, screen, test.folder("lumble-e2e-runtime-"))
        test.sound, beeps = open_sound(args, test.session, test.folder("lumble-e2e-sound-"))
        install_program(args.lumble, folder)
        library = make_library(folder)

        lumble, panel = check_first_start(test.session, folder, screen)
        check_list_without_pictures(lumble, beeps)
        play_two_games(lumble, beeps, panel, screen)
        check_ways_to_quit(test.session, folder)
        if not args.virtual_pointer:
            check_window_manager_close_ignored(test.session, folder)

        changed = changed_since(library)
        check(not changed, f"{changed} changed")
        if test.sound:
            print(f"e2e {args.name}: each sound began {statistics.median(beeps.delays) * 1000:.0f} ms "
                  f"(median; at most {max(beeps.delays) * 1000:.0f} ms) after its key press or click")
        left = close_session(test.session, test.sound)
        test.session = test.sound = None
        check(not left, f"the X server left {left} behind")
        print(f"e2e {args.name}: passed in {time.monotonic() - started:.1f} s")
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    display = parser.add_mutually_exclusive_group(required=True)
    display.add_argument("--bell-listener", help="plays under Xvfb, hearing X bells with this listener")
    display.add_argument("--virtual-pointer", help="plays under a headless sway, pointing with this client")
    parser.add_argument("--screen", default="1280x1024")
    parser.add_argument("--sound-server", action="store_true", help="beeps are heard through a PulseAudio null sink")
    args = parser.parse_args()
    server = "sway" if args.virtual_pointer else "Xvfb"
    args.name = f"{server} {args.screen}"
    skip_without(server, "e2e")
    if server == "sway" and os.getuid() == 0:
        programs = {"--lumble": args.lumble, "--virtual-pointer": args.virtual_pointer}
        sys.exit(again_as_nobody(__file__, programs,
                                 ["--screen", args.screen] + (["--sound-server"] if args.sound_server else [])))
    sys.exit(in_private_bus(lambda: run(args), timeout=150))


if __name__ == "__main__":
    main()
