#!/usr/bin/python3
"""The share of a word list's picturable nouns for which lumble-words finds a
picture, through the real program; fails below the goal.

Usage: picture_share.py --lumble-words BIN --words FILE --language LANG --goal PERCENT
FILE holds one entry a line; "#" starts a comment, and an entry marked
"# abstract" names nothing a picture can show, so it does not count.
"""
import argparse
import subprocess
import sys
import tempfile


def entries_of(path):
    entries = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            entry, _, comment = line.partition("#")
            if entry.strip():
                entries.append((entry.strip(), comment.strip() == "abstract"))
    return entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True)
    parser.add_argument("--words", required=True)
    parser.add_argument("--language", required=True)
    parser.add_argument("--goal", type=float, required=True)
    args = parser.parse_args()
    entries = entries_of(args.words)
    with tempfile.TemporaryDirectory() as library:
        run = subprocess.run([args.lumble_words, "--library", library, "--make-list", "Share", "--language",
                              args.language, "--from", "-"], input="\n".join(e for e, _ in entries),
                             capture_output=True, text=True)
    if run.returncode not in (0, 1):
        sys.exit(f"lumble-words failed ({run.returncode}): {run.stderr}")
    lines = run.stdout.splitlines()[:len(entries)]
    picturable = [(entry, line) for (entry, abstract), line in zip(entries, lines) if not abstract]
    missing = [line.split(":")[0] for _, line in picturable if "no picture found" in line]
    for (entry, abstract), line in zip(entries, lines):
        print(f"{line}{'   (abstract)' if abstract else ''}")
    share = 100.0 * (len(picturable) - len(missing)) / len(picturable)
    print(f"{args.language}: a picture for {len(picturable) - len(missing)} of {len(picturable)} picturable "
          f"nouns, {share:.1f} % (goal {args.goal:g} %); none for: {', '.join(missing) or 'none'}")
    sys.exit(0 if share >= args.goal else 1)


if __name__ == "__main__":
    main()
