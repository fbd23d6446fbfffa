#!/usr/bin/python3
"""Journals forged by a pupil, through the real lumble-check: whatever a row's
list, group and item say, --practice and --results --sheet open nothing outside
the library, bring nothing from outside into it, write nothing but the list
"Practice eve", and print no control character to the terminal.

Usage: forged_journal_test.py LUMBLE_CHECK [--show]
--show prints what the checker did with each forged row, alone in a journal.
"""
import csv
import datetime
import hashlib
import io
import os
import subprocess
import sys
import tempfile

from PIL import Image

HEADER = ["game started", "word finished", "player", "machine", "list", "group", "item", "word", "letters",
          "wrong keys", "hints", "points", "seconds"]
SECRET = b"the teacher's private file"

# title, list, group, item: each a place outside the library or through a link.
FORGED = [
    ("an absolute list", "{outside}", ".", "secret.png"),
    (".. as the list", "..", "outside", "secret.png"),
    (".. as the group", "Animals", "..", "Colours"),
    (".. as the item", "Animals", "farm", ".."),
    ("into .results and out", ".results/a/b", "../../target", "secret.png"),
    ("a name with /", "Animals", "farm/../../../outside", "secret.png"),
    ("a group that links out", "Animals", "linked", "secret.png"),
    ("an item that links out", "Animals", "farm", "leak.png"),
    ("control characters", "Animals", "farm", "cat\x1b[2J\x07.png"),
    ("an empty group", "Animals", "", "cat.png"),
]


def tree(folder):
    """Every path under folder with a digest of its contents or its link's target."""
    found = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                found[path] = "-> " + os.readlink(path)
            elif os.path.isfile(path):
                with open(path, "rb") as file:
                    found[path] = hashlib.sha256(file.read()).hexdigest()
            else:
                found[path] = "folder"
    return found


def row(when, list_name, group, item, word):
    iso = when.isoformat()
    return [iso, iso, "eve", "pc1", list_name, group, item, word, "3", "k>c", "1", "2", "3.0"]


def journal(rows):
    out = io.StringIO(newline="")
    csv.writer(out, lineterminator="\r\n").writerows([HEADER] + rows)
    return out.getvalue()


def make_place(work):
    """A library with one playable word, and a private folder beside it."""
    words = os.path.join(work, "words")
    outside = os.path.join(work, "outside")
    os.makedirs(os.path.join(words, "Animals", "farm"))
    os.makedirs(os.path.join(words, "Colours", "g"))
    os.makedirs(os.path.join(words, ".results", "a", "b"))
    os.makedirs(os.path.join(work, "target"))
    os.makedirs(outside)
    Image.new("RGB", (40, 30), (200, 60, 60)).save(os.path.join(words, "Animals", "farm", "cat.png"))
    with open(os.path.join(outside, "secret.png"), "wb") as secret:
        secret.write(SECRET)
    os.symlink(outside, os.path.join(words, "Animals", "linked"))
    os.symlink(os.path.join(outside, "secret.png"), os.path.join(words, "Animals", "farm", "leak.png"))
    return words, outside


def run(lumble_check, *arguments):
    result = subprocess.run([lumble_check, *arguments], capture_output=True, timeout=60,
                            env=dict(os.environ, TZ="UTC"))
    return result.returncode, result.stdout.decode(errors="replace"), result.stderr.decode(errors="replace")


def forged_rows(outside, now):
    return [row(now, list_name.format(outside=outside), group, item, "cat")
            for _, list_name, group, item in FORGED]


def show(lumble_check):
    """What the checker does with each forged row alone: the figures before and after a change."""
    now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    for title, list_name, group, item in FORGED:
        with tempfile.TemporaryDirectory(prefix="lumble-forged-") as work:
            words, outside = make_place(work)
            with open(os.path.join(words, ".results", "eve@pc1.csv"), "w", newline="") as out:
                out.write(journal([row(now, list_name.format(outside=outside), group, item, "cat")]))
            before = tree(work)
            status, said, told = run(lumble_check, "--practice", "eve", words)
            changed = sorted(os.path.relpath(path, work) for path, digest in tree(work).items()
                             if before.get(path) != digest)
            print(f"{title}: exit {status}; {(said + told).strip()!r}; new or changed: {changed}")


def main():
    lumble_check = sys.argv[1]
    if "--show" in sys.argv:
        show(lumble_check)
        return 0
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    with tempfile.TemporaryDirectory(prefix="lumble-forged-") as work:
        words, outside = make_place(work)
        with open(os.path.join(words, ".results", "eve@pc1.csv"), "w", newline="") as out:
            out.write(journal(forged_rows(outside, now) + [row(now, "Animals", "farm", "cat.png", "cat")]))
        before = tree(work)

        status, said, told = run(lumble_check, "--practice", "eve", words)
        check(status == 0, f"--practice makes the list of the one true word: exit {status}, {said!r} {told!r}")
        check("\x1b" not in said + told and "\x07" not in said + told,
              f"--practice prints no control character: {said!r} {told!r}")
        after = tree(work)
        practice = os.path.join(words, "Practice eve")
        new = sorted(os.path.relpath(path, practice) for path in after if path not in before)
        check(new == [".", ".practice", "farm", "farm/cat.png"],
              f"only Practice eve, holding the one true word, is new: {new}")
        changed = [path for path, digest in before.items() if after.get(path) != digest]
        check(not changed, f"nothing that was there changed: {changed}")
        for path in after:
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as file:
                    check(SECRET not in file.read() or path.startswith(outside),
                          f"the private file came into {path}")

        sheet = os.path.join(work, "results.html")
        status, said, told = run(lumble_check, "--results", "--sheet", sheet, words)
        check(status == 1, f"--results finds the forged rows a problem: exit {status}")
        check("\x1b" not in said + told and "\x07" not in said + told,
              f"--results prints no control character: {said!r}")
        lines = [line for line in said.splitlines() if "not one plain name" in line]
        check(len(lines) == 8, f"each forged name is told once, by line: {lines}")
        check(all(line.startswith("problem: eve@pc1.csv: line ") for line in lines), f"told by file and line: {lines}")
        check("Words missed most: cat (11 times)" in said, f"the forged rows still count as words: {said}")
        with open(sheet, encoding="utf-8") as page:
            html = page.read()
        check(html.count("data:image/jpeg;base64,") == 1, "the sheet shows the true word's picture alone")
        check("\x1b" not in html, "the sheet holds no control character")
        check(tree(work).keys() - {sheet} == after.keys(), "the sheet is the only file --results writes")

        # A list by that name that lumble-check did not make is never replaced.
        os.rename(practice, os.path.join(words, "Practice mine"))
        os.makedirs(os.path.join(practice, "mine"))
        status, _, told = run(lumble_check, "--practice", "eve", words)
        check(status == 1 and "not made by lumble-check" in told and os.listdir(practice) == ["mine"],
              f"a hand-made Practice eve stays: exit {status}, {told!r}")

        # A .results that cannot be listed is a problem, not an empty report; root
        # reads any folder, so as root the checker runs without that power.
        os.chmod(os.path.join(words, ".results"), 0)
        unprivileged = ["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"] if os.geteuid() == 0 else []
        result = subprocess.run(unprivileged + [lumble_check, "--results", words], capture_output=True, text=True,
                                timeout=60)
        check(result.returncode == 2 and "cannot read the folder" in result.stderr,
              f"an unreadable .results: {result.returncode} {result.stderr!r} {result.stdout!r}")
        os.chmod(os.path.join(words, ".results"), 0o755)

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
