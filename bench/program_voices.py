#!/usr/bin/env python3
"""The game's voices as a player hears them. The real window and the desktop's
sound (`game_bench say`) play through a PulseAudio server of our own whose null
sink is recorded (the end-to-end tests' sound server). For twenty words with a
recording each, and twenty said by the computer voice (a list with `.speak`):
the time from the Return that goes on to the next word to the first loud
samples of that word's voice (goal: within 150 ms), each word first finished by
hints and the voice that then says it once more let end; and each spoken word
cut from the recording and given to the recogniser of voice_recognition.py,
which may answer only with a word of the list.

Usage: program_voices.py GAME_BENCH FOLDER (FOLDER empty, for the libraries)
"""
import os
import statistics
import subprocess
import sys
import time
import wave

HERE = os.path.dirname(os.path.realpath(__file__))
sys.dont_write_bytecode = True  # the modules borrowed below leave no caches in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from bench_tools import write_small_ppm  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from voice_recognition import WORDS, recognise, to_recogniser_rate, write_grammar  # noqa: E402

SPOKEN = WORDS[:20]
AUDIBLE = 100  # 0.3 % of full scale: the null sink is exact silence between voices
GOAL_MS = 150


def make_list(root, name, words, recording=None, language=None):
    """words/NAME/g/WORD.ppm for each word, with recording as its voice, or the list spoken in language."""
    group = os.path.join(root, "words", name, "g")
    os.makedirs(os.path.join(group, ".voice"))
    for word in words:
        write_small_ppm(os.path.join(group, word + ".ppm"))
        if recording:
            os.link(recording, os.path.join(group, ".voice", word + os.path.splitext(recording)[1]))
    if language:
        with open(os.path.join(root, "words", name, ".speak"), "w") as speak:
            speak.write(language + "\n")


def play(game_bench, root, name, server, count):
    """Presents each word of the list in turn, the last one's voices ended; returns
    each word with the seconds from its key press (Start for the first, Return
    for the others) and from its page painted to its voice."""
    game = subprocess.Popen([game_bench, "say", root, name], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)

    def tell(line):
        game.stdin.write(line + "\n")
        game.stdin.flush()
        return game.stdout.readline().split()

    heard = []
    time.sleep(1)  # the child presses Start a moment after the window shows, the voices made ready
    try:
        for index in range(count):
            if index > 0:
                check_said(tell("finish"), "finished", name)
                server.wait_for(1, "the finished word said again")
                server.heard()
            _, pressed, painted, word = tell("next")
            onset = server.wait_for(1, f"the voice of {word}")[0]
            server.heard()  # a voice with a quiet stretch inside it is still one word's
            heard.append((word, onset - float(pressed), onset - float(painted)))
        check_said(tell("finish"), "finished", name)
        server.wait_for(1, "the last word said again")
        check_said(tell("next"), "results", name)
    finally:
        game.stdin.close()
        game.wait()
    return heard


def check_said(said, expected, name):
    if said[:1] != [expected]:
        raise RuntimeError(f"{name}: the game said {' '.join(said)!r}, not {expected}")


def report(what, heard):
    heard = heard[1:]  # the first came with Start
    pressed = [1000 * p for _, p, _ in heard]
    painted = [1000 * p for _, _, p in heard]
    print(f"{what}, {len(heard)} words: from the Return median {statistics.median(pressed):.1f} ms, "
          f"worst {max(pressed):.1f} ms; from the page painted median {statistics.median(painted):.1f} ms, "
          f"worst {max(painted):.1f} ms; ratio {max(pressed) / GOAL_MS:.2f} (worst from the Return, "
          f"goal 150 ms)")


def sink_rate():
    """The null sink's own rate: recorded at it, each voice's samples are the same
    whenever it starts, where a resampler running through the recording would not."""
    sinks = subprocess.run(["pactl", "list", "short", "sinks"], capture_output=True, text=True, check=True).stdout
    return int(next(line for line in sinks.splitlines() if "lumble" in line).split()[-2].removesuffix("Hz"))


def bursts(raw, rate):
    """(start, end) of each stretch of the recording with sound, in samples."""
    samples = memoryview(raw).cast("h")
    gap = rate * 3 // 10  # a word's voice has no silence this long; between words there is 0.5 s
    found = []
    for index, sample in enumerate(samples):
        if abs(sample) > AUDIBLE:
            if found and index - found[-1][1] < gap:
                found[-1][1] = index
            else:
                found.append([index, index])
    return [(start, end) for start, end in found]


def understood(raw, rate, words, folder):
    """Each word's voice cut from the recording, brought to the recogniser's rate
    as voice_recognition.py does, and the recogniser's answers. Each word is
    heard twice, presented and finished; the first is judged."""
    cuts = bursts(raw, rate)[0::2]
    if len(cuts) != len(words):
        print(f"the recording holds {len(cuts)} voices for {len(words)} words; not judged")
        return
    said = os.path.join(folder, "said")
    os.makedirs(said)
    pad = rate // 10
    for word, (start, end) in zip(words, cuts):
        with wave.open(os.path.join(said, word + ".wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(raw[2 * max(start - pad, 0):2 * (end + pad)])
    to_recogniser_rate(said, folder, words)
    grammar = os.path.join(folder, "words.jsgf")
    write_grammar(grammar, words)
    answers = recognise(folder, grammar, words)
    missed = [f"{said}>{answer or '?'}" for said, answer in zip(words, answers) if said != answer]
    print(f"the computer voice in the program's recorded sound: {len(words) - len(missed)}/{len(words)} "
          f"understood" + (f"; misheard: {' '.join(missed)}" if missed else ""))


def main():
    game_bench, folder = sys.argv[1], sys.argv[2]
    tone = os.path.join(folder, "tone.m4a")
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=0.5",
                    "-c:a", "aac", "-f", "ipod", tone], check=True)
    root = os.path.join(folder, "library")
    make_list(root, "Recorded", SPOKEN, recording=tone)
    make_list(root, "Spoken", SPOKEN, language="en")
    server_folder = os.path.join(folder, "pulse")
    os.makedirs(server_folder)
    server = SoundServer(server_folder)
    try:
        report("a recording", play(game_bench, root, "Recorded", server, len(SPOKEN)))
        raw_file = os.path.join(folder, "spoken.raw")
        rate = sink_rate()
        with open(raw_file, "wb") as out:
            recorder = subprocess.Popen(["parecord", "--device=lumble.monitor", "--raw", "--format=s16le",
                                         f"--rate={rate}", "--channels=1"], stdout=out, stderr=subprocess.DEVNULL)
            try:
                spoken = play(game_bench, root, "Spoken", server, len(SPOKEN))
            finally:
                recorder.terminate()
                recorder.wait()
        report("the computer voice", spoken)
        with open(raw_file, "rb") as raw:
            understood(raw.read(), rate, [word for word, _, _ in spoken], folder)
    finally:
        server.close()


if __name__ == "__main__":
    main()
