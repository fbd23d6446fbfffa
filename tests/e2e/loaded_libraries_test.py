#!/usr/bin/python3
"""What the real lumble loads, read from its own memory map: the start page and
a word of ordinary pictures load no voice stack and no HEIF decoder; the first
HEIF photo loads the decoder and shows; a library with voices loads the voice
stack in the background once its start page is up.

Under Xvfb with the accessibility bus and no sound server.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from script_run import ScriptRun  # noqa: E402
from x_session import Session, check, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1280, 1024)
VOICE_STACK = ("lumble-voices.so", "libavcodec", "libavformat", "libflite", "libespeak-ng", "libebur128")
HEIF = ("lumble-heif.so", "libheif")
RED = (220, 30, 30)


def loaded(process):
    """The file names of the shared objects the process has mapped."""
    with open(f"/proc/{process.pid}/maps") as maps:
        return {os.path.basename(line.split()[-1]) for line in maps if ".so" in line}


def among(names, objects):
    return sorted(name for name in objects if name.startswith(names))


def red_heic(path, folder):
    """A solid red photo as a phone stores it."""
    png = os.path.join(folder, "red.png")
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "color=c=0x%02x%02x%02x:s=320x240" % RED, "-frames:v", "1", png], check=True)
    subprocess.run(["heif-enc", "-q", "90", "-o", path, png], check=True, stdout=subprocess.DEVNULL)


def first_word(session, folder):
    """The program started on the first word list, at its first word; the program."""
    lumble = session.start_lumble(folder)
    start = wait_for("the start page", lambda: lumble.shown("push button", "Start"), timeout=20)[0]
    time.sleep(1)  # what waits for the first frame has run by now
    start_page = loaded(lumble.process)
    lumble.click(start)
    return lumble, start_page, wait_for("the word page", lambda: lumble.shown("image", "picture"), timeout=20)[0]


def quit_program(lumble):
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "Ctrl+Q ends with exit status 0")


def ordinary_pictures(session, folder, words):
    """The sample's pictures without their voices: nothing beyond what shows."""
    group = os.path.join(folder, "words", "Animals", "wild")
    shutil.copytree(os.path.join(words, "Animals", "wild"), group,
                    ignore=shutil.ignore_patterns(".voice", ".speak"))
    lumble, start_page, _ = first_word(session, folder)
    check(not among(VOICE_STACK + HEIF, start_page), f"the start page loaded {among(VOICE_STACK + HEIF, start_page)}")
    word_page = loaded(lumble.process)
    check(not among(VOICE_STACK + HEIF, word_page), f"a word of SVG pictures loaded {among(VOICE_STACK + HEIF, word_page)}")
    quit_program(lumble)
    print(f"ordinary pictures: {len(start_page)} shared objects at the start page, {len(word_page)} at the word")


def phone_photo(session, folder):
    """A HEIF photo: its decoder is loaded at the word, and the photo shows."""
    group = os.path.join(folder, "words", "Photos", "g")
    os.makedirs(group)
    red_heic(os.path.join(group, "apple.heic"), folder)
    lumble, start_page, picture = first_word(session, folder)
    check(not among(HEIF, start_page), f"the start page loaded {among(HEIF, start_page)}")
    check(among(HEIF, loaded(lumble.process)), "the HEIF photo's word did not load the HEIF decoder")
    shot = os.path.join(folder, "screen.png")
    check(session.display.screenshot(shot), "no screenshot")
    from PIL import Image
    x, y, width, height = lumble.extents(picture)
    shown = Image.open(shot).convert("RGB").getpixel((x + width // 2, y + height // 2))
    check(all(abs(a - b) < 40 for a, b in zip(shown, RED)), f"the photo shows {shown}, not red")
    quit_program(lumble)


def library_with_voices(session, folder, words):
    """The sample library: its voice stack loads by itself after the start page."""
    shutil.copytree(words, os.path.join(folder, "words"))
    lumble = session.start_lumble(folder)
    wait_for("the start page", lambda: lumble.shown("push button", "Start"), timeout=20)
    wait_for("the voices loaded in the background", lambda: among(VOICE_STACK, loaded(lumble.process)), timeout=20)
    quit_program(lumble)


def run(args):
    with ScriptRun("loaded libraries", "lumble-loaded.png") as test:
        session = test.session = Session(SCREEN)
        for case in (lambda folder: ordinary_pictures(session, folder, args.words),
                     lambda folder: phone_photo(session, folder),
                     lambda folder: library_with_voices(session, folder, args.words)):
            folder = test.folder("lumble-loaded-")
            without_sound(folder)
            install_program(args.lumble, folder)
            case(folder)
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--words", required=True, help="the sample library, with voices")
    args = parser.parse_args()
    skip_without("Xvfb", "loaded libraries")
    skip_without("heif-enc", "loaded libraries")
    sys.exit(in_private_bus(lambda: run(args), timeout=180))


if __name__ == "__main__":
    main()
