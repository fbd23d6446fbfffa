"""The arithmetic, result reading and folder making of run_bench.sh, one command each.

Usage: bench_tools.py COMMAND ARG...; each command prints its answer.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys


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


def compare_start_up(first_frame: str, lumble: str, bare: str) -> None:
    """From exec until each program's window is first drawn, lumble against a bare window.

    The three programs take turns, so a busy moment slows all of them alike.
    """
    programs = {"lumble": [lumble], "bare": [bare], "text": [bare, "text"]}
    drawn = {name: [] for name in programs}
    for run in range(23):
        for name, command in programs.items():
            frame = subprocess.run([first_frame] + command, capture_output=True, text=True, check=True)
            if run >= 3:  # the first runs warm the caches and start the accessibility bus
                drawn[name].append(float(frame.stdout.split()[3]))  # "mapped MS drawn MS"
    median = {name: statistics.median(times) for name, times in drawn.items()}
    best = {name: min(times) for name, times in drawn.items()}
    print(f"Start-up (median of 20): lumble {median['lumble']:.1f} ms; bare window {median['bare']:.1f} ms; "
          f"ratio {median['lumble'] / median['bare']:.2f} (goal 1.3)")
    print(f"          bare window with one line of text {median['text']:.1f} ms; "
          f"ratio {median['lumble'] / median['text']:.2f}")
    print(f"          best runs: lumble {best['lumble']:.1f}, bare {best['bare']:.1f}, "
          f"text {best['text']:.1f} ms; ratio {best['lumble'] / best['bare']:.2f}")


COMMANDS = {command.__name__: command for command in (
    ratio, microseconds_each, median_ms, benchmark_time, benchmark_counter,
    make_empty_word_list, write_small_ppm, make_linked_word_list, compare_start_up)}

if __name__ == "__main__":
    answer = COMMANDS[sys.argv[1]](*sys.argv[2:])
    if answer is not None:
        print(answer)
