#!/usr/bin/python3
"""lumble-words --make-list through the real program, on word libraries made at
run time: good lists in English and French that the real lumble-check passes,
words without a picture, and every entry, name and library it must refuse
without writing anything.

Usage: make_list_test.py --lumble-words BIN --lumble-check BIN
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print(f"FAILED: {what}")


def run(program, *arguments, stdin="", user=None):
    command = [program, *arguments]
    if user is not None:
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
    return subprocess.run(command, input=stdin, capture_output=True, text=True,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})


def tree(folder):
    """Every path beneath the folder, hidden ones too, with each file's bytes."""
    found = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            relative = os.path.relpath(path, folder)
            found[relative] = None if os.path.isdir(path) and not os.path.islink(path) else \
                (os.readlink(path) if os.path.islink(path) else open(path, "rb").read())
    return found


def good_lists(words, lumble_check, work):
    library = os.path.join(work, "good")
    os.mkdir(library)
    english = run(words, "--library", library, "--make-list", "Ships", "--language", "en",
                  "ship", "I can see a *duck*", "*Santa* Claus")
    check(english.returncode == 0, f"an English list is made: {english.returncode} {english.stderr}")
    items = sorted(os.listdir(os.path.join(library, "Ships", "words")))
    check(items == ["I can see a duck.duck.svg", "Santa Claus.Santa.svg", "ship.svg"], f"its items: {items}")
    check("duck: U+1F986 duck" in english.stdout, f"the picture is named: {english.stdout}")
    with open(os.path.join(library, "Ships", ".speak"), encoding="utf-8") as speak:
        check(speak.readline() == "en\n", ".speak names the language")
    with open(os.path.join(library, "Ships", ".licences.txt"), encoding="utf-8") as licences:
        text = licences.read()
    for item in items:
        check(f"words/{item}: " in text and "CC BY-SA 4.0" in text, f"the licence of {item}")

    entries = os.path.join(work, "entries.txt")
    with open(entries, "w", encoding="utf-8") as text:
        text.write("bébé\r\n\nJe vois un *bateau*\r\n")
    french = run(words, "--library", library, "--make-list", "Bébés", "--language", "fr_CA", "--group", "été",
                 "--from", entries, "oiseau")
    check(french.returncode == 0, f"a French list is made: {french.returncode} {french.stderr}")
    items = sorted(os.listdir(os.path.join(library, "Bébés", "été")))
    check(items == ["Je vois un bateau.bateau.svg", "bébé.svg", "oiseau.svg"], f"its items: {items}")

    from_stdin = run(words, "--library", library, "--make-list", "Cats", "--language", "en", "--from", "-",
                     stdin="cat\ndog\n")
    check(from_stdin.returncode == 0 and len(os.listdir(os.path.join(library, "Cats", "words"))) == 2,
          f"entries from standard input: {from_stdin.stdout} {from_stdin.stderr}")

    report = run(lumble_check, library)
    check(report.returncode == 0, f"lumble-check passes the lists: {report.returncode}\n{report.stdout}")
    check(".licences.txt" not in report.stdout, f"lumble-check says nothing of the licences: {report.stdout}")
    check(not [name for name in os.listdir(library) if name.startswith(".")],
          f"no hidden working folder is left: {os.listdir(library)}")


def missing_pictures(words, work):
    library = os.path.join(work, "missing")
    os.mkdir(library)
    some = run(words, "--library", library, "--make-list", "Some", "--language", "en", "cat", "xylophonium")
    check(some.returncode == 1, f"a word without a picture gives 1: {some.returncode} {some.stderr}")
    check("xylophonium: no picture found" in some.stdout and "Left out for want of a picture: xylophonium."
          in some.stdout, f"it is named: {some.stdout}")
    check(os.listdir(os.path.join(library, "Some", "words")) == ["cat.svg"], "the others are written")
    none = run(words, "--library", library, "--make-list", "None", "--language", "en", "xylophonium")
    check(none.returncode == 1 and not os.path.exists(os.path.join(library, "None")),
          f"no picture at all writes no list: {none.returncode} {none.stderr}")


REFUSED = [
    # (what, arguments)
    ("a \"/\" in an entry", ["--make-list", "L", "a/b"]),
    ("a dotted entry", ["--make-list", "L", ".."]),
    ("a hidden entry", ["--make-list", "L", ".cat"]),
    ("a control character", ["--make-list", "L", "ca\x01t"]),
    ("an empty entry", ["--make-list", "L", ""]),
    ("no word between asterisks", ["--make-list", "L", "I see a **"]),
    ("two words between asterisks", ["--make-list", "L", "I see a *big ship*"]),
    ("two marked words", ["--make-list", "L", "*I* see a *ship*"]),
    ("an unmarked phrase", ["--make-list", "L", "a big ship"]),
    ("a good entry after a bad one", ["--make-list", "L", "a/b", "cat"]),
    ("an entry given twice", ["--make-list", "L", "cat", "cat"]),
    ("no entries", ["--make-list", "L"]),
    ("a list name with \"/\"", ["--make-list", "a/b", "cat"]),
    ("the list name ..", ["--make-list", "..", "cat"]),
    ("a hidden list name", ["--make-list", ".L", "cat"]),
    ("an empty list name", ["--make-list", "", "cat"]),
    ("a list name with a control character", ["--make-list", "L\n", "cat"]),
    ("a group name with \"/\"", ["--make-list", "L", "--group", "../x", "cat"]),
    ("a hidden group name", ["--make-list", "L", "--group", ".voice", "cat"]),
    ("a language that is no tag", ["--make-list", "L", "--language", "../en", "cat"]),
    ("a language without emoji names", ["--make-list", "L", "--language", "zz", "cat"]),
    ("an unreadable entries file", ["--make-list", "L", "--from", "/nonexistent/entries.txt"]),
]


def refusals(words, work):
    outside = os.path.join(work, "refused")
    library = os.path.join(outside, "library")
    os.makedirs(os.path.join(library, "Old", "words"))
    with open(os.path.join(library, "Old", "words", "cat.png"), "w") as old:
        old.write("the adult's own")
    os.symlink(outside, os.path.join(library, "Link"))
    before = tree(outside)
    cases = REFUSED + [("an existing list", ["--make-list", "Old", "cat"]),
                       ("an existing link", ["--make-list", "Link", "cat"])]
    for what, arguments in cases:
        result = run(words, "--library", library, "--language", "en", *arguments)
        lines = result.stderr.strip().splitlines()
        check(result.returncode == 2, f"{what}: exit 2, not {result.returncode}")
        check(len(lines) == 1 and lines[0].startswith("lumble-words: "), f"{what}: one sentence: {result.stderr}")
        check(tree(outside) == before, f"{what}: nothing written")
    missing = run(words, "--library", os.path.join(outside, "nowhere"), "--make-list", "L", "cat")
    check(missing.returncode == 2 and not os.path.exists(os.path.join(outside, "nowhere")),
          f"a missing library: {missing.returncode} {missing.stderr}")


def read_only(words, work):
    library = os.path.join(work, "read-only")
    os.mkdir(library)
    os.chmod(work, 0o755)
    os.chmod(library, 0o555)
    # Root writes whatever the permissions say; the adult does not.
    result = run(words, "--library", library, "--make-list", "L", "--language", "en", "cat",
                 user=65534 if os.geteuid() == 0 else None)
    check(result.returncode == 2 and "cannot write" in result.stderr,
          f"a read-only library: {result.returncode} {result.stderr}")
    check(os.listdir(library) == [], "nothing written in a read-only library")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True)
    parser.add_argument("--lumble-check", required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="lumble-words-")
    try:
        good_lists(args.lumble_words, args.lumble_check, work)
        missing_pictures(args.lumble_words, work)
        refusals(args.lumble_words, work)
        read_only(args.lumble_words, work)
    finally:
        shutil.rmtree(work)
    if FAILURES:
        sys.exit(f"{len(FAILURES)} failed")
    print("all passed")


if __name__ == "__main__":
    main()
