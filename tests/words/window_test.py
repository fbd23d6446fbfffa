#!/usr/bin/python3
"""lumble-words' window under Xvfb, typed into and read as a screen reader
reads it: a new list of a few words is saved and is on the disk exactly as
--make-list writes it, the real lumble-check passes it and the game plays it;
a line that is no entry, or a name already taken, writes nothing; a picture
the adult chose among the others, or a photo of their own, is the one copied;
a word changed from the Edit menu renames its picture;
words not saved are never lost without asking; on a French desktop it speaks
French.

Usage: window_test.py --lumble-words BIN --lumble-check BIN --lumble BIN [--screenshot FILE]
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from x_session import Failure, Session, check, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1280, 800)
ENTRIES = ["ship", "I can see a *duck*", "cat", "apple", "The *cow* moos"]


def tree(folder):
    """Every file beneath the folder, hidden ones too, with its bytes."""
    found = {}
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            with open(path, "rb") as data:
                found[os.path.relpath(path, folder)] = data.read()
    return found


class Window:
    """The running window, seen through AT-SPI and used through the display."""

    def __init__(self, process, display):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.GError = GLib.GError
        self.process = process
        self.display = display
        self.app = wait_for("lumble-words on the accessibility bus", self._find_app, timeout=20)

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def all(self, role, name=None, contains=None):
        """Every showing node of that role (and name, or part of one) in every window.
        Roles are compared by AT-SPI's number, not its name for them: 2.50 and
        later call a push button just "button"."""
        wanted = getattr(self.pyatspi, "ROLE_" + role.upper().replace(" ", "_"))
        found = []

        def walk(node):
            for child in node:
                if child is None or not child.getState().contains(self.pyatspi.STATE_SHOWING):
                    continue
                if child.getRole() == wanted and (name is None or child.name == name) and \
                        (contains is None or contains in child.name):
                    found.append(child)
                walk(child)

        try:
            walk(self.app)
        except self.GError:
            return []  # a row went while it was read: the callers wait and read again
        return found

    def one(self, role, name):
        return wait_for(f"the {role} {name!r}", lambda: self.all(role, name))[0]

    def click(self, node):
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.display.click(box.x + box.width // 2, box.y + box.height // 2)

    def type_into(self, name, lines, role="text"):
        """Clicks the field, replaces what it holds with the lines, Return between them."""
        self.click(self.one(role, name))
        self.display.key("ctrl+a", "BackSpace")
        for number, line in enumerate(lines):
            if number:
                self.display.key("Return")
            self.display.type(line)

    def message(self):
        return wait_for("the message line", lambda: [
            node for node in self.all("label") if node.description == "Message"])[0].name

    def wait_message(self, part):
        return wait_for(f"the message {part!r}", lambda: part in self.message() and self.message())

    def rows(self):
        """Each entry shown with its picture, as a screen reader names it."""
        return [node.name for node in self.all("label", contains="; picture: ")]


def make_list(words, library, name, entries):
    made = subprocess.run([words, "--library", library, "--make-list", name, "--language", "en", *entries],
                          capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    check(made.returncode == 0, f"--make-list makes the same list: {made.stderr}")


def new_list(window, library, reference, args):
    """A list typed in and saved is the list --make-list writes, and passes lumble-check."""
    window.type_into("List name", ["Animals"])
    window.type_into("Words, one a line", ENTRIES[:3] + ["a big ship"])
    wait_for("a row for each entry", lambda: len(window.rows()) == 3)
    refusal = wait_for("the refused line", lambda: window.all("label", contains="Not an entry: "))[0]
    check("between asterisks" in refusal.name, f"the refusal says why: {refusal.name}")
    window.display.key("ctrl+s")
    window.wait_message("not entries")
    check(os.listdir(library) == [], f"nothing is written while a line is no entry: {os.listdir(library)}")

    window.type_into("Words, one a line", ENTRIES)
    wait_for("a row for each entry", lambda: len(window.rows()) == len(ENTRIES))
    if args.screenshot:
        check(window.display.screenshot(args.screenshot), "the screenshot is taken")
    window.display.key("ctrl+s")
    window.wait_message(f'Saved the list "Animals" with {len(ENTRIES)} pictures.')
    make_list(args.lumble_words, reference, "Animals", ENTRIES)
    check(tree(library) == tree(reference), f"the window writes what --make-list writes: "
                                            f"{sorted(tree(library))} against {sorted(tree(reference))}")
    report = subprocess.run([args.lumble_check, library], capture_output=True, text=True)
    check(report.returncode == 0, f"lumble-check passes the list: {report.returncode}\n{report.stdout}")
    wait_for("the new list in the library's tree", lambda: window.all("table cell", "Animals")
             or window.all("tree item", "Animals"))


def played(session, args, library, work):
    """The game plays the saved list: its first word page shows one of the typed entries, its word hidden."""
    game = os.path.join(work, "game")
    os.mkdir(game)
    install_program(args.lumble, game)
    os.symlink(library, os.path.join(game, "words"))
    lumble = session.start_lumble(game)
    lumble.choose_word_list("Animals")
    lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
    masked = {"****", "I can see a ****", "***", "*****", "The *** moos", "My *** naps"}
    wait_for("a typed entry with its word hidden", lambda: [label for label in lumble.shown("label")
                                                            if label.name in masked])
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "the game quits")


def taken_name(window, library):
    """A list of a name already in the library is left as it was."""
    before = tree(library)
    window.click(window.one("push button", "Save the list"))
    window.wait_message("already in")
    check(tree(library) == before, "the list already there is left as it was")


def chosen_pictures(window, library, work, lumble_check):
    """Another found picture, chosen with a click, and the adult's own from the
    file dialog, are the ones copied; the own one keeps its extension."""
    # A phone's photo: HEIC, which Qt alone does not read, with its extension in capitals.
    png, own = os.path.join(work, "duck.png"), os.path.join(work, "Our Duck.HEIC")
    subprocess.run(["convert", "-size", "40x30", "xc:orange", png], check=True)
    subprocess.run(["heif-enc", "-q", "90", "-o", own, png], check=True, stdout=subprocess.DEVNULL)
    window.type_into("List name", ["Chosen"])
    window.type_into("Words, one a line", ["ship", "I can see a *duck*"])
    wait_for("both rows", lambda: len(window.rows()) == 2)
    others = wait_for("other pictures for ship", lambda: [
        node for node in window.all("check box", contains='for "ship"') if node.name.startswith("Picture ")][1:])
    other = others[0]
    shown = other.name[len("Picture "):-len(' for "ship"')]
    window.click(other)
    wait_for("the other picture chosen", lambda: any(f"picture: {shown}" in row for row in window.rows()))
    window.click(window.one("push button", 'Your own picture for "I can see a duck"'))
    wait_for("the file dialog", lambda: window.all("dialog"))
    window.display.type(own)
    window.display.key("Return")
    wait_for("the file dialog closed", lambda: not window.all("dialog"))
    wait_for("the own picture chosen", lambda: any("Our Duck.HEIC" in row for row in window.rows()))
    check(not window.all("label", "Not a picture"), "the photo is shown as the game decodes it")
    # The button this time: without a window manager, nothing gives the window
    # back the keyboard once the dialog is gone.
    window.click(window.one("push button", "Save the list"))
    window.wait_message("Saved the list")
    items = sorted(os.listdir(os.path.join(library, "Chosen", "words")))
    check(items == ["I can see a duck.duck.heic", "ship.svg"], f"the items, the own one with its extension: {items}")
    with open(own, "rb") as mine, open(os.path.join(library, "Chosen", "words", items[0]), "rb") as copied:
        check(mine.read() == copied.read(), "the own picture is copied as it is")
    codes = [word[2:] for word in shown.split() if word.startswith("U+") and word not in ("U+FE0F", "U+200D")]
    emoji = glob.glob(f"/usr/share/rubygems-integration/all/gems/gemojione-*/assets/svg/{'-'.join(codes)}.svg")
    check(len(emoji) == 1, f"the picture {shown} among Emoji One's: {emoji}")
    with open(emoji[0], "rb") as chosen, open(os.path.join(library, "Chosen", "words", "ship.svg"), "rb") as copied:
        check(chosen.read() == copied.read(), f"the picture chosen with a click, {shown}, is the one copied")
    with open(os.path.join(library, "Chosen", ".licences.txt"), encoding="utf-8") as licences:
        credits = licences.read()
    check(f"words/ship.svg: {shown}" in credits and "words/I can see a duck.duck.heic: the adult's own picture" in credits,
          f"each picture is credited: {credits}")
    report = subprocess.run([lumble_check, library], capture_output=True, text=True)
    check(report.returncode == 0, f"lumble-check passes the photo too: {report.returncode}\n{report.stdout}")


def choose_word(window, item, word_list="Animals"):
    """Opens a word list and its group in the library's tree, freshly read, and chooses a word in it."""
    for row in (word_list, "words"):
        window.click(wait_for(f"the row {row}", lambda: window.all("table cell", row)
                              or window.all("tree item", row))[0])
        window.display.key("Right")
    window.click(wait_for(f"the row {item}", lambda: window.all("table cell", item)
                          or window.all("tree item", item))[0])


def changed_word(window, library, picture, lumble_check):
    """A word of the saved list, shown with its voice, changed from the Edit
    menu: its picture takes the new name, then the adult's own picture takes
    the old one's place, and the list still passes lumble-check."""
    choose_word(window, "cat.svg")
    wait_for("the word's voice beside it", lambda: window.all("table cell", "computer voice (en)"))
    window.display.key("alt+e")
    window.click(window.one("menu item", "Change the word..."))
    wait_for("the word's dialog", lambda: window.all("dialog"))
    window.display.key("ctrl+a", "BackSpace")
    window.display.type("My *cat* naps")
    window.display.key("Return")
    group = os.path.join(library, "Animals", "words")
    wait_for("the picture renamed", lambda: "My cat naps.cat.svg" in os.listdir(group) and
             "cat.svg" not in os.listdir(group))

    # Its picture changed for the adult's own, asked first: a PNG in place of the SVG.
    choose_word(window, "My cat naps.cat.svg")
    window.display.key("alt+e")
    window.click(window.one("menu item", "Change the picture..."))
    wait_for("the file dialog", lambda: window.all("dialog"))
    window.display.type(picture)
    window.display.key("Return")
    window.click(wait_for("the question", lambda: window.all("push button", "Yes"))[0])
    wait_for("the new picture in place", lambda: sorted(name for name in os.listdir(group) if "cat" in name) ==
             ["My cat naps.cat.png"])
    with open(picture, "rb") as chosen, open(os.path.join(group, "My cat naps.cat.png"), "rb") as copied:
        check(chosen.read() == copied.read(), "the picture chosen is the one copied")
    report = subprocess.run([lumble_check, library], capture_output=True, text=True)
    check(report.returncode == 0, f"lumble-check passes the changed list: {report.returncode}\n{report.stdout}")


def unsaved_words(window):
    """Words typed and not saved are lost only once the adult says so."""
    window.type_into("Words, one a line", ["frog"])
    window.display.key("ctrl+q")
    wait_for("the question", lambda: window.all("alert"))
    check(window.process.poll() is None, "the window waits for the answer")
    window.click(window.one("push button", "Discard"))
    check(window.process.wait(timeout=10) == 0, "the window closes once the words may go")


def in_french(session, args, library):
    """On a French desktop the window speaks French, a line or a list name it
    refuses says why in French, and a new list is in French; the checker's
    findings in the library's tree are French too."""
    os.environ.update(LANGUAGE="fr", LANG="fr_FR.UTF-8")
    os.makedirs(os.path.join(library, "Vide", "rien"))
    window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
    said = "La liste n’a aucune image à jouer : le bouton Start ne fait que biper. Mettez des images dans un " \
        "dossier de groupe de la liste."
    wait_for("a finding in French", lambda: window.all("table cell", said) or window.all("tree item", said))
    window.click(wait_for("the list's row", lambda: window.all("table cell", "Animals")
                          or window.all("tree item", "Animals"))[0])
    window.display.key("asterisk")  # every row beneath it shown
    wait_for("a word's voice in French", lambda: window.all("table cell", contains="voix de l’ordinateur (")
             or window.all("tree item", contains="voix de l’ordinateur ("))
    window.type_into("Mots, un par ligne", ["bateau", "glace au chocolat"])
    wait_for("the entry found in French", lambda: [
        node for node in window.all("label", contains="; image : ") if node.name.startswith("bateau; mot : bateau")])
    wait_for("a line refused in French", lambda: window.all(
        "label", contains='Pas une entrée : "glace au chocolat" : marquez le mot à épeler entre astérisques'))
    window.type_into("Nom de la liste", [".Cache"])
    window.click(window.one("push button", "Enregistrer la liste"))
    window.wait_message('le nom de liste ".Cache" ne doit pas commencer par « . »')


def run(args):
    for program in ("Xvfb", "xdotool", "convert", "heif-enc", "import"):
        skip_without(program, "window_test")
    with tempfile.TemporaryDirectory() as work:
        library, reference = os.path.join(work, "library"), os.path.join(work, "reference")
        os.mkdir(library)
        os.mkdir(reference)
        os.environ.update(LANGUAGE="en", LANG="en_US.UTF-8", HOME=work)
        without_sound(work)
        session = Session(SCREEN)
        try:
            window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
            new_list(window, library, reference, args)
            taken_name(window, library)
            chosen_pictures(window, library, work, args.lumble_check)
            changed_word(window, library, os.path.join(work, "duck.png"), args.lumble_check)
            unsaved_words(window)
            played(session, args, library, work)
            in_french(session, args, library)
        except Failure as failure:
            session.keep_screen("window_test.png")
            print(f"window_test: {failure}", file=sys.stderr)
            return 1
        finally:
            session.close()
    print("window_test: passed")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True, type=os.path.abspath)
    parser.add_argument("--lumble-check", required=True, type=os.path.abspath)
    parser.add_argument("--lumble", required=True, type=os.path.abspath)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    sys.exit(in_private_bus(lambda: run(args), timeout=150))
