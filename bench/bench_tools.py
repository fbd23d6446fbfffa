"""The arithmetic, result reading and folder making of run_bench.sh, one command each.

Usage: bench_tools.py COMMAND ARG...; each command prints its answer.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import time


def ratio(ours: str, floor: str) -> str:
    return f"{float(ours) / float(floor):.2f}"


def microseconds_each(total_ms: str, count: str) -> str:
    return f"{float(total_ms) * 1000 / float(count)}"


def median_ms(hyperfine_json: str) -> str:
    """The median of a hyperfine run's only command, in milliseconds."""
    with open(hyperfine_json) as results:
        return f"{json.load(results)['results'][0]['median'] * 1000}"


def benchmark_time(benchmark_json: str, name: str) -> str:
    """The real time of the Google Benchmark result of that name."""
    return f"{next(b['real_time'] for b in _benchmarks(benchmark_json) if b['name'] == name)}"


def benchmark_counter(benchmark_json: str, name_start: str, counter: str) -> str:
    """A counter of the first Google Benchmark result whose name begins with name_start."""
    return f"{next(b[counter] for b in _benchmarks(benchmark_json) if b['name'].startswith(name_start))}"


def _benchmarks(benchmark_json: str) -> list:
    with open(benchmark_json) as results:
        return json.load(results)["benchmarks"]


def make_empty_word_list(root: str) -> None:
    """The word list Big: 100 groups of 1,000 empty items."""
    for g in range(100):
        group = os.path.join(root, "words", "Big", f"group {g}")
        os.makedirs(group)
        for i in range(1000):
            open(os.path.join(group, f"word{i}.png"), "w").close()


def write_small_ppm(path: str) -> None:
    """A 64 x 48 orange picture, for cjpeg."""
    with open(path, "wb") as ppm:
        ppm.write(b"P6 64 48 255\n" + bytes([200, 120, 40]) * 64 * 48)


def make_linked_word_list(picture: str, root: str) -> None:
    """The word list Big again, each group's 1,000 items links to one copy of picture."""
    for g in range(100):
        group = os.path.join(root, "words", "Big", f"group {g}")
        os.makedirs(group)
        first = os.path.join(group, "word0.jpg")
        shutil.copyfile(picture, first)
        for i in range(1, 1000):
            os.link(first, os.path.join(group, f"word{i}.jpg"))


def _first_frames(first_frame: str, programs: dict) -> dict:
    """The median of 20 starts of each program (NAME: command) to its window
    mapped and first drawn, in ms. The programs take turns, so a busy moment
    slows all of them alike."""
    mapped = {name: [] for name in programs}
    drawn = {name: [] for name in programs}
    for run in range(23):
        for name, command in programs.items():
            frame = subprocess.run([first_frame] + command, capture_output=True, text=True, check=True)
            if run >= 3:  # the first runs warm the caches and start the accessibility bus
                times = frame.stdout.split()  # "mapped MS drawn MS"
                mapped[name].append(float(times[1]))
                drawn[name].append(float(times[3]))
    return {name: (statistics.median(mapped[name]), statistics.median(drawn[name])) for name in programs}


def compare_players_start_up(first_frame: str, without: str, *with_players: str) -> None:
    """From exec until the first page is drawn: lumble on a library without
    players (its start page, as ever) against the same library with players
    (each NAME=PROGRAM; its first page is "Who is playing?")."""
    alone = "no players, the start page"
    programs = {alone: [without]}
    programs.update({name: [program] for name, program in (pair.split("=", 1) for pair in with_players)})
    median = _first_frames(first_frame, programs)
    _, floor = median[alone]
    print("Start-up, median of 20 (mapped / first frame, ms):")
    for name, (shown, first) in median.items():
        later = "" if name == alone else \
            f"; {first - floor:+.1f} ms against no players (goal +50 ms), ratio {first / floor:.2f}"
        print(f"  {name}: {shown:.1f} / {first:.1f}{later}")


def compare_start_up(first_frame: str, bare: str, *libraries: str) -> None:
    """From exec until each program's window is mapped and first drawn: lumble
    on each library (given as NAME=PROGRAM) against a window with one line of
    text and a bare window.

    The programs take turns, so a busy moment slows all of them alike.
    """
    programs = {"bare window": [bare], "text window": [bare, "text"]}
    programs.update({name: [program] for name, program in (pair.split("=", 1) for pair in libraries)})
    median = _first_frames(first_frame, programs)
    text_mapped, text_drawn = median["text window"]
    bare_mapped, bare_drawn = median["bare window"]
    print("Start-up, median of 20 (mapped / first frame, ms; ratios of the first frame):")
    for name, (shown, first) in median.items():
        ratios = "" if name.endswith("window") else \
            f"; to the text window {first / text_drawn:.2f} (goal 1.3), to the bare window {first / bare_drawn:.2f}"
        print(f"  {name}: {shown:.1f} / {first:.1f}{ratios}")


def _footprint(pid: int) -> tuple:
    """The shared objects a running process has mapped, and its resident memory in MB."""
    with open(f"/proc/{pid}/maps") as maps:
        objects = {line.split()[-1] for line in maps if ".so" in line.rsplit("/", 1)[-1]}
    with open(f"/proc/{pid}/status") as status:
        rss_kb = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
    return objects, rss_kb / 1024


def start_page_footprint(bare: str, *libraries: str) -> None:
    """Shared objects and resident memory two seconds after start, at the start
    page: lumble on each library (NAME=PROGRAM) against the window with one
    line of text. By then a library with voices has loaded them."""
    def settled(command: list) -> tuple:
        program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(2)
            return _footprint(program.pid)
        finally:
            program.kill()
            program.wait()

    text_objects, text_mb = settled([bare, "text"])
    print(f"At the start page: text window {len(text_objects)} shared objects, {text_mb:.0f} MB resident")
    for name, program in (pair.split("=", 1) for pair in libraries):
        objects, mb = settled([program])
        print(f"  {name}: {len(objects)} shared objects ({len(objects) / len(text_objects):.2f} x), "
              f"{mb:.0f} MB ({mb / text_mb:.2f} x, goal 1.5 without voices)")


COMMANDS = {command.__name__: command for command in (
    ratio, microseconds_each, median_ms, benchmark_time, benchmark_counter,
    make_empty_word_list, write_small_ppm, make_linked_word_list, compare_start_up,
    compare_players_start_up, start_page_footprint)}

if __name__ == "__main__":
    answer = COMMANDS[sys.argv[1]](*sys.argv[2:])
    if answer is not None:
        print(answer)
