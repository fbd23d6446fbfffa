#!/usr/bin/python3
"""The adult's own voice in lumble-words' window, recorded from a microphone
of the test's own: a PulseAudio pipe source fed silence and, when the word is
said, a quiet tone. The recording is heard in the window instead of the
computer voice, is saved in the list's .voice folder trimmed of the silence
around the tone and levelled as the game levels a phone memo, and the game
plays it. Removed again from the saved list, the word falls back to the
computer voice, and recorded from the Edit menu it has its own again. Without
a microphone the button is disabled and says why.

Usage: record_test.py --lumble-words BIN --lumble-check BIN --lumble BIN [--screenshot FILE]
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile
import threading
import time
import wave

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from sound_analysis import dominant  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from window_test import Window, choose_word  # noqa: E402
from x_session import Failure, Session, check, in_private_bus, install_program, skip_without, wait_for, \
    without_sound  # noqa: E402

SCREEN = (1280, 800)
MICROPHONE_RATE = 48000
CHUNK = MICROPHONE_RATE // 100  # 10 ms of samples a write
PITCH = 440
SAID = 0.6  # seconds of tone: the word
SAID_DBFS = -30  # a word said far from the microphone
QUIET_AROUND = 0.8  # seconds of silence recorded before and after it
# What the trimmed recording may keep around the word: the game's margins of
# 0.15 s before and 0.2 s after, and a 10 ms frame of its speech finder.
MOST_BEFORE, MOST_AFTER = 0.17, 0.22
# The game plays a voice at -21.5 LUFS; a 440 Hz tone of that loudness peaks near -18 dBFS.
LEVELLED_DBFS = -18


class Microphone:
    """The sound server's one source besides the sink's monitor, and so its
    default: a pipe fed silence in real time, and the word when said."""

    def __init__(self, folder):
        self.fifo = os.path.join(folder, "microphone")
        self.module = (f"module-pipe-source source_name=microphone file={self.fifo} format=s16le "
                       f"rate={MICROPHONE_RATE} channels=1")

    def start(self):
        """Feeds the pipe, once the sound server has made it."""
        self.word = subprocess.run(["sox", "-n", "-r", str(MICROPHONE_RATE), "-c", "1", "-b", "16", "-e", "signed",
                                    "-t", "raw", "-", "synth", str(SAID), "sine", str(PITCH), "vol", f"{SAID_DBFS}dB"],
                                   check=True, capture_output=True).stdout
        self.pending = b""
        self.lock = threading.Lock()
        self.pipe = os.open(self.fifo, os.O_WRONLY)
        threading.Thread(target=self._feed, daemon=True).start()

    def _feed(self):
        silence = bytes(2 * CHUNK)
        due = time.monotonic()
        while True:
            with self.lock:
                chunk, self.pending = self.pending[:2 * CHUNK], self.pending[2 * CHUNK:]
            try:
                os.write(self.pipe, chunk.ljust(2 * CHUNK, b"\0") if chunk else silence)
            except OSError:
                return
            due += CHUNK / MICROPHONE_RATE
            time.sleep(max(0.0, due - time.monotonic()))

    def say(self):
        """Says the word after a silence and waits for the silence after it."""
        time.sleep(QUIET_AROUND)
        with self.lock:
            self.pending = self.word
        time.sleep(SAID + QUIET_AROUND)


def wav_samples(path):
    with wave.open(path, "rb") as wav:
        check(wav.getnchannels() == 1 and wav.getsampwidth() == 2, f"{path}: one channel of 16-bit samples")
        frames = wav.readframes(wav.getnframes())
        return wav.getframerate(), memoryview(frames).cast("h").tolist()


def check_stored(path):
    """The word's recording, trimmed of the silence around the tone and levelled;
    returns its length in seconds."""
    rate, samples = wav_samples(path)
    peak = max(abs(sample) for sample in samples)
    loud = [index for index, sample in enumerate(samples) if abs(sample) > peak / 2]
    before, after = loud[0] / rate, (len(samples) - loud[-1]) / rate
    said = (loud[-1] - loud[0]) / rate
    check(abs(said - SAID) < 0.02, f"the whole word is kept: {said:.3f} s of tone")
    check(before <= MOST_BEFORE and after <= MOST_AFTER,
          f"the silence around the word is left out: {before:.3f} s before, {after:.3f} s after")
    peak_dbfs = 20 * math.log10(peak / 32768)
    check(abs(peak_dbfs - LEVELLED_DBFS) < 2, f"levelled as the game plays a memo: peak {peak_dbfs:.1f} dBFS, "
                                              f"said at {SAID_DBFS} dBFS")
    return len(samples) / rate


STEP = 0.05  # seconds of sound judged at a time


def heard_pitch(sound, since):
    """The pitch that makes up the first sound heard after since, or None for other sound (the computer voice)."""
    cursor = [since]

    def probe():
        while cursor[0] + 2 * STEP < sound.recorded:
            span = sound.span(cursor[0], cursor[0] + STEP)
            cursor[0] += STEP
            if span and max(abs(sample) for sample in span) > 300:
                # The second window: the first may hold the sound's start.
                return [dominant(sound.span(cursor[0], cursor[0] + STEP), [PITCH])]
        return None

    return wait_for("a sound from the window", probe)[0]


def wait_for_recording(sound, since):
    """Waits for the recording's pitch to be heard after since, whatever sounds before it."""
    cursor = [since]

    def probe():
        while cursor[0] + STEP < sound.recorded:
            span = sound.span(cursor[0], cursor[0] + STEP)
            cursor[0] += STEP
            if dominant(span, [PITCH]) == PITCH:
                return True
        return None

    wait_for("the recording heard", probe)


def record(window, sound, microphone, args):
    """Records "ship" from the row, hears it, records it again; "cat" keeps the computer voice."""
    window.type_into("List name", ["Voices"])
    window.type_into("Words, one a line", ["ship", "cat"])
    wait_for("a row for each entry", lambda: len(window.rows()) == 2)
    button = window.one("push button", 'Record "ship"')
    check(button.getState().contains(window.pyatspi.STATE_ENABLED), "the microphone can be used")
    # The first take with the mouse, the second from the keyboard: the pressed button keeps the focus.
    for take in range(2):
        if take == 0:
            window.click(button)
        else:
            window.display.key("space")
        stop = window.one("push button", 'Stop recording "ship"')
        microphone.say()
        if take == 0:
            window.click(stop)
        else:
            window.display.key("space")
        wait_for("the recording in the row", lambda: any(
            row.startswith("ship;") and "voice: your recording" in row for row in window.rows()))
        button = window.one("push button", 'Record "ship" again')
        check(button.getState().contains(window.pyatspi.STATE_FOCUSED), "the button keeps the keyboard's focus")
    if args.screenshot:
        check(window.display.screenshot(args.screenshot), "the screenshot is taken")
    check(not any("voice:" in row for row in window.rows() if row.startswith("cat;")),
          "the other row keeps the computer voice")
    # Typing on rebuilds the rows: the recording stays with its entry.
    window.type_into("Words, one a line", ["cat", "ship"])
    wait_for("the rows shown again, the recording kept", lambda: [
        (row.split(";")[0], "voice: your recording" in row) for row in window.rows()] == [
        ("cat", False), ("ship", True)])
    since = window.display.click(*center(window, window.one("push button", 'Hear "ship"')))
    check(heard_pitch(sound, since) == PITCH, "Hear plays the recording")
    since = window.display.click(*center(window, window.one("push button", 'Hear "cat"')))
    check(heard_pitch(sound, since) is None, "Hear says the word without a recording with the computer voice")


def center(window, node):
    box = node.queryComponent().getExtents(window.pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def saved(window, library, lumble_check):
    window.click(window.one("push button", "Save the list"))
    window.wait_message('Saved the list "Voices"')
    voices = os.path.join(library, "Voices", "words", ".voice")
    check(sorted(os.listdir(voices)) == ["ship.wav"], f"the recording alone, named as the game finds it: "
                                                      f"{sorted(os.listdir(voices))}")
    seconds = check_stored(os.path.join(voices, "ship.wav"))
    report = subprocess.run([lumble_check, library], capture_output=True, text=True)
    check(report.returncode == 0, f"lumble-check passes the list and its recording: {report.stdout}")
    print(f"record_test: stored {seconds:.2f} s for {SAID} s said between {QUIET_AROUND} s of silence")


def played(session, sound, args, library, work):
    """The game says "ship" with the recording."""
    game = os.path.join(work, "game")
    os.mkdir(game)
    install_program(args.lumble, game)
    os.symlink(library, os.path.join(game, "words"))
    lumble = session.start_lumble(game)
    lumble.choose_word_list("Voices")
    since = lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
    phrase = wait_for("the word page", lambda: lumble.shown("label", "****") or lumble.shown("label", "***"))[0]
    if phrase.name == "***":
        lumble.type("cat")
        wait_for("Word Complete!", lambda: lumble.shown("label", "Word Complete!"))
        since = lumble.key("Return")
        wait_for("the page of ship", lambda: lumble.shown("label", "****"))
    # Heard at all: the computer voice saying "cat" again may sound before it.
    wait_for_recording(sound, since)
    lumble.key("ctrl+q")
    check(lumble.wait_exit() == 0, "the game quits")


def back_to_computer_voice(session, args, library):
    """The recording of a saved word removed from the Edit menu, after asking:
    the tree shows the computer voice for it, and the other word keeps its own."""
    window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
    choose_word(window, "ship.svg", "Voices")
    wait_for("the recording beside the word", lambda: window.all("table cell", "recording ship.wav"))
    window.display.key("alt+e")
    window.click(window.one("menu item", "Use the computer voice..."))
    window.click(wait_for("the question", lambda: window.all("push button", "Yes"))[0])
    voices = os.path.join(library, "Voices", "words", ".voice")
    wait_for("the recording removed", lambda: os.listdir(voices) == [])
    choose_word(window, "ship.svg", "Voices")
    wait_for("the computer voice beside the word", lambda: len(window.all("table cell", "computer voice (en)")) == 2)
    window.process.terminate()
    window.process.wait(timeout=10)


def recorded_saved_word(session, microphone, args, library):
    """A saved word recorded from the Edit menu: Record, Stop, Keep, and the
    recording is stored trimmed and levelled as a new list's, named as the game finds it."""
    window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
    choose_word(window, "ship.svg", "Voices")
    window.display.key("alt+e")
    window.click(window.one("menu item", "Record the word..."))
    window.click(window.one("push button", 'Record "ship"'))
    stop = window.one("push button", 'Stop recording "ship"')
    microphone.say()
    window.click(stop)
    window.click(wait_for("Keep, once the word was heard", lambda: [
        button for button in window.all("push button", 'Keep the recording of "ship"')
        if button.getState().contains(window.pyatspi.STATE_ENABLED)])[0])
    voices = os.path.join(library, "Voices", "words", ".voice")
    wait_for("the recording kept", lambda: os.listdir(voices) == ["ship.wav"])
    check_stored(os.path.join(voices, "ship.wav"))
    choose_word(window, "ship.svg", "Voices")
    wait_for("the recording beside the word", lambda: window.all("table cell", "recording ship.wav"))
    window.process.terminate()
    window.process.wait(timeout=10)


def record_button(window, phrase):
    return wait_for("the Record button", lambda: window.all("push button", contains=f'Record "{phrase}"'))[0]


def without_microphone(session, args, library, work):
    """A sound server that offers only its loudspeaker's monitor, then no sound
    server at all: the button is disabled and says why, and the rest of the
    window works; a microphone plugged in meanwhile enables it at the next word typed."""
    bare = SoundServer(os.path.join(work, "bare"))
    try:
        window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
        window.type_into("Words, one a line", ["duck"])
        wait_for("the row", lambda: len(window.rows()) == 1)
        button = record_button(window, "duck")
        check(not button.getState().contains(window.pyatspi.STATE_ENABLED) and "microphone" in button.name,
              f"only the monitor: the button is disabled and says why: {button.name}")
        subprocess.run(["pactl", "load-module", "module-sine-source", "source_name=plugged"], check=True,
                       stdout=subprocess.DEVNULL)
        # Found as the rows are shown again, at the next word typed.
        window.type_into("Words, one a line", ["duck", "cat"])
        wait_for("the button enabled", lambda: record_button(window, "cat").getState().contains(
            window.pyatspi.STATE_ENABLED))
        window.process.terminate()
        window.process.wait(timeout=10)
    finally:
        bare.close()
    without_sound(work)
    window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
    window.type_into("Words, one a line", ["duck"])
    wait_for("the row", lambda: len(window.rows()) == 1)
    button = record_button(window, "duck")
    check(not button.getState().contains(window.pyatspi.STATE_ENABLED) and "microphone" in button.name,
          f"no sound server: the button is disabled and says why: {button.name}")
    window.process.terminate()
    window.process.wait(timeout=10)


def run(args):
    for program in ("Xvfb", "xdotool", "pulseaudio", "pactl", "parecord", "sox"):
        skip_without(program, "record_test")
    with tempfile.TemporaryDirectory() as work:
        library = os.path.join(work, "library")
        os.mkdir(library)
        os.environ.update(LANGUAGE="en", LANG="en_US.UTF-8", HOME=work)
        session = Session(SCREEN)
        sound = None
        try:
            microphone = Microphone(work)
            sound = SoundServer(os.path.join(work, "sound"), [microphone.module])
            microphone.start()
            window = Window(session.start_program([args.lumble_words, "--library", library]), session.display)
            record(window, sound, microphone, args)
            saved(window, library, args.lumble_check)
            window.display.key("ctrl+q")
            check(window.process.wait(timeout=10) == 0, "the window closes once the list is saved")
            played(session, sound, args, library, work)
            back_to_computer_voice(session, args, library)
            recorded_saved_word(session, microphone, args, library)
            sound.close()
            without_microphone(session, args, library, work)
        except Failure as failure:
            session.keep_screen("record_test.png")
            print(f"record_test: {failure}", file=sys.stderr)
            return 1
        finally:
            if sound:
                sound.close()
            session.close()
    print("record_test: passed")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble-words", required=True, type=os.path.abspath)
    parser.add_argument("--lumble-check", required=True, type=os.path.abspath)
    parser.add_argument("--lumble", required=True, type=os.path.abspath)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    sys.exit(in_private_bus(lambda: run(args), timeout=150))
