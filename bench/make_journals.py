#!/usr/bin/python3
"""Writes the journals of a class over a school year into FOLDER/.results:
30 children, each about 2,000 finished words (60,000 rows in all), with wrong
keys and hints as children make them. Usage: make_journals.py FOLDER"""
import csv
import datetime
import os
import random
import sys

HEADER = ["game started", "word finished", "player", "machine", "list", "group", "item", "word", "letters",
          "wrong keys", "hints", "points", "seconds"]
WORDS = ["cat", "dog", "cow", "horse", "sheep", "duck", "frog", "lion", "monkey", "owl", "bee", "apple", "pear",
         "lemon", "peach", "bread", "cake", "egg", "pizza", "house", "tree", "boat", "train", "ball", "kite"]
CHILDREN = 30
WORDS_A_CHILD = 2000
WORDS_A_GAME = 10


def main(folder):
    results = os.path.join(folder, ".results")
    os.makedirs(results, exist_ok=True)
    draw = random.Random(2026)
    start = datetime.datetime(2025, 9, 1, 9, 0, tzinfo=datetime.timezone(datetime.timedelta(hours=1)))
    for child in range(CHILDREN):
        player = f"pupil{child:02d}"
        with open(os.path.join(results, f"{player}@class-pc{child % 10}.csv"), "w", newline="") as out:
            rows = csv.writer(out, lineterminator="\r\n")
            rows.writerow(HEADER)
            for game in range(WORDS_A_CHILD // WORDS_A_GAME):
                started = start + datetime.timedelta(days=game * 300 // (WORDS_A_CHILD // WORDS_A_GAME),
                                                     minutes=draw.randrange(400))
                finished = started
                for _ in range(WORDS_A_GAME):
                    word = draw.choice(WORDS)
                    wrong = [f"{draw.choice('abcdefghijklmnopqrstuvwxyz')}>{draw.choice(word)}"
                             for _ in range(draw.choice([0, 0, 0, 1, 1, 2, 3]))]
                    hints = draw.choice([0, 0, 0, 0, 1, 2])
                    seconds = draw.uniform(2, 40)
                    finished += datetime.timedelta(seconds=seconds + 1)
                    rows.writerow([started.isoformat(), finished.replace(microsecond=0).isoformat(), player,
                                   f"class-pc{child % 10}", "Animals", "farm", word + ".png", word, len(word),
                                   " ".join(wrong), hints, max(0, len(word) - hints), f"{seconds:.1f}"])


if __name__ == "__main__":
    main(sys.argv[1])
