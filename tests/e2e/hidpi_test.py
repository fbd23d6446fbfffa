#!/usr/bin/python3
"""The word picture at the screen's own pixels, on a screen of two device pixels
to each of the layout's pixels (QT_SCALE_FACTOR=2) under Xvfb.

The picture is one-pixel black and white stripes exactly the picture well's
size in device pixels: drawn at the screen's own pixels it keeps its stripes;
made at the layout's size and enlarged it would be flat grey. The layout itself
stays in the layout's pixels, where it is at a ratio of 1.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from e2e_test import expected_picture, expected_start_page  # noqa: E402
from script_run import ScriptRun  # noqa: E402
from word_files import striped_png  # noqa: E402
from x_session import Session, check, in_private_bus, install_program, skip_without, wait_for, without_sound  # noqa: E402

LOGICAL_SCREEN = (1280, 1024)
STRIPES = (1400, 1120)  # the well is 700 x 560 layout pixels, 1400 x 1120 device pixels at 2


def run(args):
    ratio = args.ratio
    with ScriptRun(f"hidpi x{ratio}", f"lumble-hidpi-{ratio}.png") as test:
        folder = test.folder("lumble-hidpi-")
        session = test.session = Session(tuple(side * ratio for side in LOGICAL_SCREEN))
        without_sound(folder)
        os.environ["QT_SCALE_FACTOR"] = str(ratio)
        session.display.ratio = ratio
        install_program(args.lumble, folder)
        group = os.path.join(folder, "words", "Stripes", "g")
        os.makedirs(group)
        with open(os.path.join(group, "stripes.png"), "wb") as out:
            out.write(striped_png(*STRIPES))

        lumble = session.start_lumble(folder)
        panel, expected = expected_start_page(LOGICAL_SCREEN)
        start = wait_for("Start", lambda: lumble.shown("push button", "Start"))[0]
        # AT-SPI tells the layout's pixels, as at a ratio of 1.
        check(lumble.extents(start) == expected["Start"], f"Start at {lumble.extents(start)}")
        lumble.click(start)
        picture = wait_for("the picture", lambda: lumble.shown("image", "picture"))[0]
        check(lumble.extents(picture) == expected_picture(panel, STRIPES), f"the picture at {lumble.extents(picture)}")

        shot = os.path.join(folder, "screen.png")
        check(session.display.screenshot(shot), "no screenshot")
        from PIL import Image
        left, top, width, height = (side * ratio for side in lumble.extents(picture))
        shown = Image.open(shot).convert("L").crop((left, top, left + width, top + height))
        darkest, lightest = shown.getextrema()
        grey = sum(count for level, count in enumerate(shown.histogram()) if 32 <= level <= 223)
        check(darkest <= 8 and lightest >= 247 and grey <= width * height // 100,
              f"the stripes lost their contrast: {darkest} to {lightest}, {grey} of {width * height} pixels grey")
        lumble.key("ctrl+q")
        check(lumble.wait_exit() == 0, "Ctrl+Q ends with exit status 0")
        print(f"hidpi x{ratio}: the stripes keep {darkest} to {lightest}")
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--ratio", type=int, default=2)
    args = parser.parse_args()
    skip_without("Xvfb", "hidpi")
    sys.exit(in_private_bus(lambda: run(args), timeout=120))


if __name__ == "__main__":
    main()
