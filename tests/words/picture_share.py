#!/usr/bin/python3
"""The share of a word list's picturable nouns for which lumble-words finds a
picture that fits the word, through the real program; fails below the goal.

A picture fits when what names it in that language holds the word, or its
singular or plural: for an emoji, its CLDR name or one of its keywords, read
here from CLDR itself; for a drawing, the title in the copied SVG's metadata.

Usage: picture_share.py --lumble-words BIN --words FILE --language LANG --goal PERCENT [--cldr DIR]
FILE holds one entry a line; "#" starts a comment, and an entry marked
"# abstract" names nothing a picture can show, so it does not count.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ElementTree

IRREGULAR = {"children": "child", "feet": "foot", "men": "man", "teeth": "tooth", "mice": "mouse", "yeux": "œil"}


def entries_of(path):
    entries = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            entry, _, comment = line.partition("#")
            if entry.strip():
                entries.append((entry.strip(), comment.strip() == "abstract"))
    return entries


def word_of(entry):
    marked = re.search(r"\*([^*]+)\*", entry)
    return marked.group(1) if marked else entry


def fold(text):
    return unicodedata.normalize("NFC", text).casefold()


def forms_of(word):
    word = fold(word)
    forms = {word, word + "s", word + "x", IRREGULAR.get(word, word)}
    for ending, singular in (("ies", "y"), ("aux", "al"), ("es", ""), ("s", ""), ("x", "")):
        if word.endswith(ending):
            forms.add(word[:-len(ending)] + singular)
    return forms


def words_of(text):
    return set(re.split(r"[\s:,;()'\"’\-]+", fold(text))) - {""}


def cldr_names(cldr, language):
    """Every emoji's name and keywords in the language, folded, by its characters less U+FE0F."""
    names = {}
    for folder in ("annotations", "annotationsDerived"):
        path = os.path.join(cldr, folder, language + ".xml")
        if not os.path.exists(path):
            continue
        for annotation in ElementTree.parse(path).iter("annotation"):
            emoji = annotation.get("cp", "").replace("\ufe0f", "")
            said = names.setdefault(emoji, set())
            for part in (annotation.text or "").split("|"):
                said.add(fold(part.strip()))
                said |= words_of(part)
    return names


def emoji_of(code_points):
    return "".join(chr(int(point[2:], 16)) for point in code_points.split()).replace("\ufe0f", "")


def title_of(svg):
    """The drawing's dc:title, as the SVG's metadata holds it."""
    for element in ElementTree.parse(svg).iter():
        if element.tag.endswith("}title") and "purl.org/dc" in element.tag and element.text:
            return element.text
    return ""


def fitting(word, line, item, names):
    """Whether the picture reported on the line fits the word, and what names it."""
    found = re.match(r"[^:]*: ((?:U\+[0-9A-F]+ ?)+)", line)
    if found:
        said = names.get(emoji_of(found.group(1)), set())
    elif item and os.path.exists(item):
        said = words_of(title_of(item)) | {fold(title_of(item))}
    else:
        return False
    return bool(forms_of(word) & said)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True)
    parser.add_argument("--words", required=True)
    parser.add_argument("--language", required=True)
    parser.add_argument("--goal", type=float, required=True)
    parser.add_argument("--cldr", default="/usr/share/unicode/cldr/common")
    args = parser.parse_args()
    entries = entries_of(args.words)
    names = cldr_names(args.cldr, args.language)
    with tempfile.TemporaryDirectory() as library:
        run = subprocess.run([args.lumble_words, "--library", library, "--make-list", "Share", "--language",
                              args.language, "--from", "-"], input="\n".join(e for e, _ in entries),
                             capture_output=True, text=True)
        if run.returncode not in (0, 1):
            sys.exit(f"lumble-words failed ({run.returncode}): {run.stderr}")
        group = os.path.join(library, "Share", "words")
        items = {os.path.splitext(name)[0].rsplit(".", 1)[-1]: os.path.join(group, name)
                 for name in (os.listdir(group) if os.path.isdir(group) else [])}
        lines = run.stdout.splitlines()[:len(entries)]
        unfit = []
        for (entry, abstract), line in zip(entries, lines):
            word = word_of(entry)
            fits = fitting(word, line, items.get(word), names)
            if not abstract and not fits:
                unfit.append(word)
            print(f"{line}{'   (abstract)' if abstract else '' if fits else '   (does not fit)'}")
    picturable = sum(1 for _, abstract in entries if not abstract)
    share = 100.0 * (picturable - len(unfit)) / picturable
    print(f"{args.language}: a fitting picture for {picturable - len(unfit)} of {picturable} picturable nouns, "
          f"{share:.1f} % (goal {args.goal:g} %); none that fits for: {', '.join(unfit) or 'none'}")
    sys.exit(0 if share >= args.goal else 1)


if __name__ == "__main__":
    main()
