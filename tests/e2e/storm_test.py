#!/usr/bin/python3
"""A child's storm of keys and clicks on the real lumble under Xvfb.

Seeded random presses of letters, digits, punctuation, Return, Escape, Tab,
arrows, function keys, Alt-, Shift- and Ctrl-combinations and dead keys, and
clicks anywhere, on the drop-down, its list and the buttons; never on Quit and
never Ctrl+Q until the end. Every few dozen actions the game must still make
sense: the program runs, one page shows, the phrase is an item's phrase with
asterisks only in its masked word's unrevealed tail, points and scores add up,
memory stays bounded and no file of the library changed. A failure prints the
seed, the actions so far and the command that plays them again.

With --players the library asks "Who is playing?" first and after each game,
and keeps results: the storm then also falls on the players' buttons, and the
chosen child is always one the adult made (the practice list shown, every
journal and every row of it), never a hidden file, a note or a folder in
.players.
"""
import argparse
import collections
import csv
import io
import os
import random
import re
import sys
import time
import unicodedata

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from players_test import players_shown, showing_buttons, word_lists  # noqa: E402
from script_run import ScriptRun  # noqa: E402
from word_files import changed_since, contents, png  # noqa: E402
from x_session import Session, check, in_private_bus, install_program, skip_without, wait_for, without_sound, xdotool  # noqa: E402

SCREEN = (1000, 800)
ACTIONS = 700
CHECK_EVERY = 25
# The program holds about 65 MiB, 50 of them the pages of its libraries (Qt,
# FFmpeg, the speech engines' voices), a few more on the word page of a long
# phrase; with players and their journals, up to 75 MiB on Debian 12 and 80 on
# Debian 13, whose libraries are larger, from the first check of a storm on.
# The bound is there for what grows with the storm.
MEMORY_LIMIT_KIB = 96 * 1024

# Word lists of items (phrase, word to spell); names with several words name their word.
LISTS = {
    "Animals": [("cat", "cat"), ("frog", "frog"), ("The big brown dog", "dog"), ("café", "café")],
    "Sentences": [
        ("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG WHILE THE HUNGRY GOAT EATS GRASS BESIDE THE RIVER AND "
         "THE SUN SHINES", "SHINES"),
        ("Jumping grapes gently drop by the sleepy puppy", "puppy"),
    ],
    "Colours": [],
}
# With --players: the children, each with a practice list of one short word, so
# that games end, and "Who is playing?" comes back, often.
PLAYERS = {"Anna": ("owl", "owl"), "Zoë": ("ox", "ox"), "Émile": ("ant", "ant")}
# Files and folders in .players that are no children.
NOT_PLAYERS = [".Ghost.png", "notes.txt", "Ben/face.png"]
OTHER_CHARACTERS = list("0123456789.,;:!?'\"-_=+()[]{}<>/\\|@#$%^&~`*xzqwvkjmlb ") + ["ß", "ñ", "ø", "λ", "ж"]
KEYS = ["Return", "Escape", "Tab", "BackSpace", "Delete", "space", "Up", "Down", "Left", "Right", "Home", "End",
        "Page_Up", "Page_Down", "Insert", "Menu", "KP_Enter", "KP_5"] + [f"F{n}" for n in range(1, 13)]
DEAD_KEYS = ["dead_acute", "dead_grave", "dead_circumflex", "dead_diaeresis", "dead_tilde", "dead_cedilla"]


class Library:
    """The library the storm plays in: its lists with their items, its children
    (none without --players) and its files as made, to see later that none changed."""

    def __init__(self, folder, players):
        self.words = os.path.join(folder, "words")
        self.lists = dict(LISTS, **{f"Practice {name}": [item] for name, item in PLAYERS.items()}) if players \
            else LISTS
        self.players = [nfc(name) for name in PLAYERS] if players else []
        self.spelled = sorted({letter for items in self.lists.values() for _, word in items
                               for letter in word.lower()})
        if players:
            for name in list(PLAYERS) + NOT_PLAYERS:
                self._picture(os.path.join(".players", name if "." in name else name + ".png"), (200, 120, 40))
            os.makedirs(os.path.join(self.words, ".results"))
        for number, (name, items) in enumerate(self.lists.items()):
            os.makedirs(os.path.join(self.words, name, "group"))
            for phrase, word in items:
                item = phrase if phrase == word else f"{phrase}.{word}"
                self._picture(os.path.join(name, "group", item + ".png"), (40 * number, 120, 200), 60 + 40 * number)
        os.makedirs(os.path.join(self.words, ".Drafts", "group"))
        self.files = contents(folder)

    def _picture(self, relative, rgb, width=80):
        path = os.path.join(self.words, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png(width, 40, rgb))

    def journal_players(self):
        """Whom each journal and each of its whole rows names: (file's player, row's player)."""
        named = []
        folder = os.path.join(self.words, ".results")
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            with open(os.path.join(folder, name), "rb") as journal:
                text = journal.read().decode()
            whole = text[:text.rfind("\n") + 1]  # a row still being written is not judged
            player = nfc(name.rsplit("@", 1)[0])
            named += [(player, nfc(row[2])) for row in list(csv.reader(io.StringIO(whole, newline="")))[1:]]
            named.append((player, player))
        return named


class Storm:
    """The seeded actions, each logged as the xdotool arguments it ran."""

    def __init__(self, seed, quit_button, letters):
        self.random = random.Random(seed)
        self.quit_button = quit_button
        self.letters = letters
        self.log = []

    def _outside_quit(self, left, top, width, height):
        """A point of the rectangle that is not on the Quit button."""
        qx, qy, qw, qh = self.quit_button
        while True:
            x = self.random.randrange(left, left + width)
            y = self.random.randrange(top, top + height)
            if not (qx - 2 <= x < qx + qw + 2 and qy - 2 <= y < qy + qh + 2):
                return x, y

    def _click(self, rect):
        x, y = self._outside_quit(*rect)
        return ["mousemove", str(x), str(y), "click", "1"]

    def next(self, places):
        """One action; places are the rectangles of the controls seen so far."""
        pick = self.random.random()
        if pick < 0.30:
            letter = self.random.choice(self.letters)
            action = ["type", letter.upper() if self.random.random() < 0.2 else letter]
        elif pick < 0.40:
            action = ["type", self.random.choice(OTHER_CHARACTERS)]
        elif pick < 0.58:
            action = ["key", self.random.choice(KEYS)]
        elif pick < 0.68:
            modifier = self.random.choice(["alt", "shift", "ctrl", "alt+shift"])
            key = self.random.choice([c for c in "abcdefghijklmnoprstuvwxyz"] + KEYS)
            action = ["key", f"{modifier}+{key}"]
        elif pick < 0.72:
            action = ["key", self.random.choice(DEAD_KEYS), self.random.choice(["e", "a", "u", "space", "c"])]
        elif pick < 0.85:
            action = self._click((0, 0, *SCREEN))
        else:
            action = self._click(self.random.choice(places))
        self.log.append(action)
        xdotool(*action)


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"VmRSS:\s+(\d+)", status.read()).group(1))


def masked_word(phrase, word):
    """The phrase's start, its masked word and its end: the last word equal to `word`."""
    words = phrase.split(" ")
    at = max(i for i, w in enumerate(words) if w.lower() == word.lower())
    start = " ".join(words[:at]) + (" " if at > 0 else "")
    end = (" " if at < len(words) - 1 else "") + " ".join(words[at + 1:])
    return start, words[at], end


def shows_item(shown, phrase, word):
    """Whether `shown` is the phrase with asterisks only in the masked word's
    unrevealed tail, its revealed letters as the word's, ignoring case."""
    start, masked, end = masked_word(phrase, word)
    if len(shown) != len(phrase) or not shown.startswith(start) or not shown.endswith(end):
        return False
    mask = shown[len(start):len(shown) - len(end)]
    revealed = len(mask.rstrip("*"))
    return (all(a.lower() == b.lower() for a, b in zip(mask[:revealed], masked)) and
            set(mask[revealed:]) <= {"*"} and "*" not in mask[:revealed])


def nfc(text):
    return unicodedata.normalize("NFC", text)


def check_players(lumble, library, places):
    """On "Who is playing?", a button for each child the adult made and nothing
    else; elsewhere, the practice list of one of them. Whether the page shows."""
    buttons = showing_buttons(lumble)
    if any(name in buttons for name in library.players):
        check(sorted(buttons) == sorted(library.players), f"the players' buttons are {sorted(buttons)}")
        check(lumble.pages_showing() == 0, f"{lumble.pages_showing()} pages show with Who is playing?")
        for name, node in buttons.items():
            places[f"player {name}"] = lumble.extents(node)
        return True
    if lumble.shown("push button", "Start"):
        practice = [row for row in word_lists(lumble) if row.startswith("Practice ")]
        check(len(practice) == 1 and nfc(practice[0].removeprefix("Practice ")) in library.players,
              f"the start page of a child the adult made shows {practice}")
    return False


def check_game(lumble, library, places):
    """The invariants; remembers where the shown controls are, for clicks aimed at
    them. Returns the page seen and the program's memory."""
    check(lumble.process.poll() is None, f"the program ended with status {lumble.process.returncode}")
    check(lumble.window() == (0, 0, *SCREEN), f"the window covers {lumble.window()}")
    changed = changed_since(library.files)
    check(not changed, f"files of the library changed: {changed}")
    named = [pair for pair in library.journal_players() if pair[0] not in library.players or pair[0] != pair[1]]
    check(not named, f"journals of children the adult did not make, or rows of another child: {named}")
    memory = resident_kib(lumble.process.pid)
    check(memory <= MEMORY_LIMIT_KIB, f"the program holds {memory} KiB")
    if library.players and check_players(lumble, library, places):
        return "players", memory
    check(lumble.pages_showing() == 1, f"{lumble.pages_showing()} pages show at once")
    for role, name, node in lumble.page():
        if role in ("push button", "combo box") and name != "Quit":
            places[role if role == "combo box" else "WordButton" if name.startswith("points") else name] = \
                lumble.extents(node)
    page = "start"
    if lumble.shown("image", "picture"):
        page = "word"
        phrase = lumble.shown("label")[0].name
        button = lumble.shown("push button")[0]
        items = [(nfc(p), nfc(w)) for list_items in library.lists.values() for p, w in list_items]
        item = next(((p, w) for p, w in items if shows_item(phrase, p, w)), None)
        check(item, f"the phrase {phrase!r} is no item's phrase with asterisks in its masked word's tail")
        points = re.fullmatch(r"points: (\d+)", button.name)
        check(points and 0 <= int(points.group(1)) <= len(item[1]),
              f"{button.name!r} for the word {item[1]!r}")
    scores = [node.name for node in lumble.shown("label") if " out of " in node.name]
    if scores:
        page = "results"
        chosen = lumble.anywhere("combo box")[0].name
        total = sum(len(nfc(word)) for _, word in library.lists[chosen])
        got = re.fullmatch(r"(\d+) out of (\d+)", scores[0])
        check(got and int(got.group(1)) <= int(got.group(2)) == total,
              f"the score {scores[0]!r} after a game of {chosen} ({total} points)")
    return page, memory


def run(args, seed):
    started = time.monotonic()
    with ScriptRun(f"storm with seed {seed}", f"lumble-storm-{seed}.png") as test:
        folder = test.folder("lumble-storm-")
        storm = None

        def tell_how_to_replay():
            if storm:
                print("actions (xdotool arguments):", file=sys.stderr)
                for number, action in enumerate(storm.log, 1):
                    print(f"  {number}: {' '.join(action)}", file=sys.stderr)
            print(f"again: /usr/bin/python3 {os.path.abspath(sys.argv[0])} --lumble {os.path.abspath(args.lumble)} "
                  f"--seed {seed} --actions {args.actions}{' --players' if args.players else ''}", file=sys.stderr)

        test.on_failure = tell_how_to_replay
        test.session = Session(SCREEN)
        without_sound(folder)
        install_program(args.lumble, folder)
        library = Library(folder, args.players)
        started_lumble = []

        def start_lumble():
            started_lumble.append(test.session.start_lumble(folder))
            return started_lumble[-1]

        def end_lumble():
            if started_lumble and started_lumble[-1].process.poll() is None:
                started_lumble[-1].process.kill()

        test.close_at_end(end_lumble)
        lumble = start_lumble()
        if library.players:
            # Quit, which the storm must miss, shows only once a child is chosen: a first run finds it.
            wait_for("Who is playing?", lambda: players_shown(lumble, library.players), timeout=20)
            lumble.key("Return")
        quit_button = lumble.extents(wait_for("Quit", lambda: lumble.shown("push button", "Quit"))[0])
        if library.players:
            lumble.key("ctrl+q")
            check(lumble.wait_exit() == 0, "Ctrl+Q after a child is chosen ends with exit status 0")
            lumble = start_lumble()
            wait_for("Who is playing?", lambda: players_shown(lumble, library.players), timeout=20)
        storm = Storm(seed, quit_button, library.spelled)
        places = {}
        seen = collections.Counter()
        page, memory = check_game(lumble, library, places)
        seen[page] += 1
        for done in range(1, args.actions + 1):
            storm.next(list(places.values()))
            if done % CHECK_EVERY == 0:
                storm.log.append(["(checked)"])
                page, now = check_game(lumble, library, places)
                seen[page] += 1
                memory = max(memory, now)
        xdotool("key", "ctrl+q")
        check(lumble.wait_exit() == 0, "Ctrl+Q after the storm ends with exit status 0")
        print(f"storm{' with players' if args.players else ''}: seed {seed}, {args.actions} actions passed in {time.monotonic() - started:.1f} s; "
              f"the program held at most {memory // 1024} MiB; checked on the {dict(seen)} pages")
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--seed", type=int, help="replays a storm; a new one when not given")
    parser.add_argument("--actions", type=int, default=ACTIONS)
    parser.add_argument("--players", action="store_true", help="a library that asks Who is playing?")
    args = parser.parse_args()
    skip_without("Xvfb", "storm")
    # Chosen once, outside the private bus, so that both runs of this script agree.
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 32)
    if args.seed is None:
        sys.argv += ["--seed", str(seed)]
    sys.exit(in_private_bus(lambda: run(args, seed), timeout=170))


if __name__ == "__main__":
    main()
