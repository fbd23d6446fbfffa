#!/usr/bin/python3
"""The words' voices, heard in the real lumble through a sound server of the test's own.

Every recording is a tone of its own pitch, made at run time in one of the
formats the game decodes, after a short silence: the pitch heard after a word
shows tells which recording played, and the silence heard again after a click
tells that the recording started over. The test then types the word that
pitch belongs to and must reach "Word Complete!", which proves the recording
belongs to the word on the page. The computer voice is heard as sound that is
no tone, of the length of a spoken word.
"""
import argparse
import math
import os
import random
import statistics
import subprocess
import sys
import time
import unicodedata
import wave

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from sound_analysis import WINDOW, bursts_over, dominant, level, rms, windows  # noqa: E402
from sound_server import RATE, SoundServer  # noqa: E402
from word_files import png  # noqa: E402
from script_run import ScriptRun  # noqa: E402
from wayland_session import SwaySession, again_as_nobody  # noqa: E402
from x_session import Failure, Session, check, in_private_bus, install_program, skip_without, wait_for  # noqa: E402

SCREEN = (1280, 1024)
LEAD = 0.3  # seconds of silence before each tone
LENGTH = 10  # seconds of tone: longer than a word takes to type
LONG = 25  # seconds: past the 20 s the game plays of a recording
QUIT_BOUND = 2.0  # seconds from Ctrl+Q to the exit; waiting for the recording would take over 15
STEP = WINDOW / RATE
SOUNDING = 400  # amplitude of a pitch that is heard; the game plays voices near 4000
SILENT = 100  # amplitude, or window RMS, of what is not heard

# How ffmpeg writes each format: extension and output options.
FORMATS = {
    "AAC in M4A": (".m4a", ["-c:a", "aac", "-b:a", "64k"]),
    "MP3": (".mp3", ["-c:a", "libmp3lame", "-b:a", "64k"]),
    "Ogg Vorbis": (".ogg", ["-c:a", "libvorbis"]),
    "Opus": (".opus", ["-c:a", "libopus"]),
    "Opus in Ogg": (".ogg", ["-c:a", "libopus", "-f", "ogg"]),
    "WebM Opus": (".webm", ["-c:a", "libopus"]),
    "WAV 8-bit": (".wav", ["-c:a", "pcm_u8"]),
    "WAV 16-bit": (".wav", ["-c:a", "pcm_s16le"]),
    "WAV 24-bit": (".wav", ["-c:a", "pcm_s24le"]),
    "WAV float": (".wav", ["-c:a", "pcm_f32le"]),
    "FLAC": (".flac", ["-c:a", "flac"]),
    "AMR": (".amr", None),  # ffmpeg has no AMR encoder; sox writes it
    "AMR in 3GP": (".3gp", None),
}
NORMAL, QUIET, LOUD = -12, -40, -3  # peak dBFS of the tones as recorded

# The "Voices" list, one word item each: (item, word to type, recording's name
# without extension, format, pitch, peak dBFS, what is clicked to hear it again).
CAFE = unicodedata.normalize("NFC", "café")
VOICES = [
    ("the dog ran.dog.png", "dog", "the dog ran.dog", "WAV 24-bit", 300, NORMAL, "phrase"),  # by the item's name
    ("a big fish.fish.png", "fish", "fish", "MP3", 400, NORMAL, None),  # by the word
    ("lamp.png", "lamp", "LAMP", "AAC in M4A", 500, NORMAL, None),  # another letter case
    (CAFE + ".png", CAFE, unicodedata.normalize("NFD", "café"), "Ogg Vorbis", 600, NORMAL, None),
    ("milk.png", "milk", "milk", "FLAC", 700, QUIET, None),
    ("jet.png", "jet", "jet", "Opus", 800, NORMAL, None),
    ("king.png", "king", "king", "Opus in Ogg", 900, NORMAL, None),
    ("quiz.png", "quiz", "quiz", "WebM Opus", 1000, NORMAL, None),
    ("rope.png", "rope", "rope", "WAV 8-bit", 1100, NORMAL, None),
    ("sun.png", "sun", "sun", "WAV 16-bit", 1200, LOUD, "picture"),
    ("van.png", "van", "van", "WAV float", 1300, NORMAL, None),
    ("web.png", "web", "web", "AMR", 1400, NORMAL, None),
    ("box.png", "box", "box", "AMR in 3GP", 1500, NORMAL, None),
]
# Recordings that must lose: the word's own when the item's name has one; the
# second in name order ("milk.flac" comes before "milk.opus").
DECOYS = [("Voices", "dog", "WAV 16-bit", 1600), ("Voices", "milk", "Opus", 1700)]
KITE, OWL, OTHER = 1800, 1900, 2000
# Other lists: a recording among computer-spoken words, a long recording, and
# a recording named like no item in a list without the computer voice.
OTHERS = [("Speech", "kite", "WAV 16-bit", KITE, LENGTH), ("Long", "owl", "WAV 16-bit", OWL, LONG),
          ("Silent", "other", "WAV 16-bit", OTHER, LENGTH)]
SPEECH_NAMES = ("kite.png", "hat.png", "we can go.go.png")
PAUSE = 0.35  # seconds of silence that part the word from its phrase; the game pauses 0.5 s
SPEECH_ITEMS = {"****": "kite", "***": "hat", "we can **": "go"}  # the masked phrase tells the item
SILENT_ITEMS = {"***": "pen", "****": "drum"}
BROKEN = "pen.mp3"  # a recording that cannot be played, for a word of the Silent list
# Phone memos as a teacher makes them: room noise, the word, room noise. Each
# format as phones and messengers save it: (extension, ffmpeg's options).
MEMO_FORMATS = {
    "iPhone memo": (".m4a", ["-c:a", "aac", "-b:a", "64k"]),  # its index after the sound, as iPhones write
    "Apple Lossless": (".m4a", ["-c:a", "alac"]),
    "Samsung M4A": (".m4a", ["-c:a", "aac", "-b:a", "128k", "-ac", "2", "-brand", "3gp4", "-f", "mp4"]),
    "AMR": (".amr", None),
    "AMR in 3GP": (".3gp", None),
    "Voice note .ogg": (".ogg", ["-c:a", "libopus", "-b:a", "24k", "-ar", "16000", "-f", "ogg"]),
    "Voice note .opus": (".opus", ["-c:a", "libopus", "-b:a", "24k", "-ar", "16000", "-f", "ogg"]),
    "WAV named .m4a": (".m4a", ["-c:a", "pcm_s16le", "-f", "wav"]),
    "WAV 8 kHz stereo": (".wav", ["-c:a", "pcm_s16le", "-ar", "8000", "-ac", "2"]),
}
ROOM = -55  # dBFS of the room's noise, as a phone records it
SPOKEN = 0.6  # seconds of the word's tone
SAID_AGAIN_WITHIN = 0.5  # seconds from the last letter to the word said again
KEY_SPACING = 0.02  # seconds between the keys xdotool types
HEARD_WITHIN = 0.3  # seconds from the word shown, or the picture pressed, to its word heard
# (word, format, pitch, seconds of room before the word, a tap's click first)
MEMOS = [("ant", "iPhone memo", 2400, 0.8, True), ("bee", "Apple Lossless", 2500, 0.5, False),
         ("cow", "Samsung M4A", 2600, 0.7, False), ("elk", "AMR", 2100, 0.6, False),
         ("fox", "AMR in 3GP", 2200, 0.9, False), ("gnu", "Voice note .ogg", 2700, 1.0, False),
         ("hog", "Voice note .opus", 2800, 0.6, False), ("yak", "WAV named .m4a", 2900, 0.7, False),
         ("pup", "WAV 8 kHz stereo", 2300, 0.5, False)]
PITCHES = ([voice[4] for voice in VOICES] + [decoy[3] for decoy in DECOYS] + [KITE, OWL, OTHER] +
           [memo[2] for memo in MEMOS])


def check_words_typeable():
    """Typing one word where another is asked must fail: no word's letters
    appear in order within another's."""

    def within(short, long):
        letters = iter(long)
        return all(letter in letters for letter in short)

    words = [voice[1] for voice in VOICES] + [memo[0] for memo in MEMOS]
    clashes = [(a, b) for a in words for b in words if a != b and within(a, b)]
    check(not clashes, f"words that typing another would complete: {clashes}")
    check(len(set(PITCHES)) == len(PITCHES) and min(
        b - a for a, b in zip(sorted(PITCHES), sorted(PITCHES)[1:])) >= 80, "pitches 80 Hz apart at least")


def write_tone(path, kind, pitch, peak, length):
    options = FORMATS[kind][1]
    # The sine source is 1/8 of full scale at its peak.
    source = ["-f", "lavfi", "-i", f"sine=frequency={pitch}:duration={length}:sample_rate=16000",
              "-af", f"volume={peak + 18.06:.2f}dB,adelay={int(LEAD * 1000)}:all=1"]
    if options is not None:
        return [subprocess.Popen(["ffmpeg", "-v", "error", "-y"] + source + options + [path])]
    encode_amr(source, path)
    return []


def write_memo(path, kind, pitch, lead, click):
    """A memo of room noise, a tap's click when asked, the word's tone and a second of room."""
    rate = 48000
    noise = 10 ** (ROOM / 20)
    tone = 10 ** (-12 / 20)
    chance = random.Random(pitch)
    samples = []
    for n in range(int((lead + SPOKEN + 1.0) * rate)):
        t = n / rate
        sample = chance.gauss(0, noise)
        if click and 0.1 <= t < 0.105:
            sample += 0.4 if n % 2 else -0.4
        if lead <= t < lead + SPOKEN:
            sample += tone * math.sin(2 * math.pi * pitch * t)
        samples.append(max(-32768, min(32767, round(sample * 32767))))
    wav = path + ".memo.wav"
    with wave.open(wav, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(sample.to_bytes(2, "little", signed=True) for sample in samples))
    options = MEMO_FORMATS[kind][1]
    if options is not None:
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", wav] + options + [path], check=True, timeout=60)
    else:
        encode_amr(["-i", wav], path)
    os.remove(wav)


def encode_amr(source, path):
    """AMR-NB alone or in 3GP, by sox from what ffmpeg reads with the options
    source: ffmpeg has no AMR encoder."""
    amr = path if path.endswith(".amr") else path + ".amr"
    wav = amr + ".wav"
    steps = [["ffmpeg", "-v", "error", "-y"] + source + ["-ar", "8000", wav], ["sox", wav, "-t", "amr-nb", amr]]
    if amr != path:
        steps.append(["ffmpeg", "-v", "error", "-y", "-i", amr, "-c", "copy", "-f", "3gp", path])
    for step in steps:
        subprocess.run(step, check=True, timeout=60)
    for leftover in {wav, amr} - {path}:
        os.remove(leftover)


def make_library(folder):
    words = os.path.join(folder, "words")
    tones = []  # (path, format, pitch, peak, length)

    def item(word_list, name):
        group = os.path.join(words, word_list, "group")
        os.makedirs(os.path.join(group, ".voice"), exist_ok=True)
        with open(os.path.join(group, name), "wb") as out:
            out.write(png(300, 200, (200, 160, 60)))

    def recording(word_list, stem, kind, pitch, peak=NORMAL, length=LENGTH):
        tones.append((os.path.join(words, word_list, "group", ".voice", stem + FORMATS[kind][0]),
                      kind, pitch, peak, length))

    for name, _, stem, kind, pitch, peak, _ in VOICES:
        item("Voices", name)
        recording("Voices", stem, kind, pitch, peak)
    for word_list, stem, kind, pitch in DECOYS:
        recording(word_list, stem, kind, pitch)
    for name in SPEECH_NAMES:
        item("Speech", name)
    with open(os.path.join(words, "Speech", ".speak"), "w") as out:
        out.write("en\n")
    item("Long", "owl.png")
    for name in ("pen.png", "drum.png"):
        item("Silent", name)
    with open(os.path.join(words, "Silent", "group", ".voice", BROKEN), "wb") as out:
        out.write(b"ID3" + bytes(range(256)) * 8)  # an MP3's start, then nothing that decodes
    for word_list, stem, kind, pitch, length in OTHERS:
        recording(word_list, stem, kind, pitch, length=length)
    for word, kind, pitch, lead, click in MEMOS:
        item("Memos", word + ".png")
        write_memo(os.path.join(words, "Memos", "group", ".voice", word + MEMO_FORMATS[kind][0]), kind, pitch, lead,
                   click)
    running = []
    for path, kind, pitch, peak, length in tones:
        running += write_tone(path, kind, pitch, peak, length)
    for process in running:
        check(process.wait(timeout=60) == 0, "ffmpeg could not write a recording")


def recorded_until(sound, moment):
    """Returns once the recording reaches moment."""
    wait_for("the recording to catch up", lambda: sound.recorded >= moment + 0.05)


def levels(sound, pitch, start, end):
    recorded_until(sound, end)
    return [level(window, pitch) for window in windows(sound.span(start, end))]


def wait_for_tone(sound, since, other_than=()):
    """The first pitch to hold for two windows after since, other than those
    given, with the time its first window began."""
    cursor = [since]

    def probe():
        while cursor[0] + 2 * STEP < sound.recorded:
            start = cursor[0]
            first = dominant(sound.span(start, start + STEP), PITCHES)
            if first and first not in other_than and first == dominant(
                    sound.span(start + STEP, start + 2 * STEP), PITCHES):
                return first, start
            cursor[0] += STEP
        return None

    return wait_for("a voice's pitch", probe)


def wait_for_speech(sound, since, quiet_after=1.0):
    """The length of the first sound after since that is no tone, up to a
    second of silence, and its longest silence within."""
    cursor = [since]
    found = []  # first and last window of sound, longest silence

    def probe():
        while cursor[0] + STEP < sound.recorded:
            start = cursor[0]
            cursor[0] += STEP
            samples = sound.span(start, start + STEP)
            if rms(samples) < SILENT:
                if found and start - found[1] >= quiet_after:
                    return found[1] + STEP - found[0], found[2]
            elif found:
                found[1:] = [start, max(found[2], start - found[1] - STEP)]
            elif dominant(samples, PITCHES) is None:
                found[:] = [start, start, 0.0]
        return None

    return wait_for("the spoken word and a second of silence after it", probe)


def check_silence(sound, start, end, what):
    recorded_until(sound, end)
    loudest = max(rms(window) for window in windows(sound.span(start, end)))
    check(loudest < SILENT, f"{what}: sound of RMS {loudest:.0f} was heard")


def word_page(lumble):
    """Waits for the word page and gives its phrase label and big button."""
    wait_for("the word page", lambda: lumble.shown("image", "picture") and not lumble.shown(
        "label", "Word Complete!"))
    return lumble.shown("label")[0], lumble.shown("push button")[0]


def complete(lumble, word, phrase):
    """Types the word; the time just before its last letter, as xdotool spaces the keys."""
    typed = lumble.type(word)
    wait_for(f"Word Complete! after typing {word}", lambda: lumble.shown("label", "Word Complete!"))
    check(word in unicodedata.normalize("NFC", phrase.name), f"{word} shows in {phrase.name!r}")
    return typed + KEY_SPACING * (len(word) - 1)


def restarted(sound, pitch, since):
    """When the pitch starts again after since: a silence, then the pitch."""
    cursor = [since, False]

    def probe():
        while cursor[0] + STEP < sound.recorded:
            start = cursor[0]
            heard = level(sound.span(start, start + STEP), pitch)
            cursor[0] += STEP
            if heard < SILENT:
                cursor[1] = True
            elif cursor[1] and heard > SOUNDING:
                return start
        return None

    return wait_for("the recording to start again", probe)


def check_said_again(lumble, sound, target, pitch, phrase, button):
    """A press of the picture or the phrase plays the recording again from its
    start, and nothing else: no beep, no letter."""
    shown, points = phrase.name, button.name
    clicked = lumble.click(target)
    restarted(sound, pitch, clicked)
    recorded_until(sound, clicked + 1.5)
    bells = bursts_over(sound.span(clicked, clicked + 1.5), pitch)
    check(not bells, f"a press on the {target.getRoleName()} sounds nothing but the voice, heard {len(bells)} more")
    check(phrase.name == shown and button.name == points,
          f"a press types no letter: {shown!r} became {phrase.name!r}, {points!r} became {button.name!r}")


def play_voices(lumble, sound):
    """Every word of the Voices list: its recording heard, the one before it stopped."""
    by_pitch = {voice[4]: voice for voice in VOICES}
    heard = {}  # pitch: RMS of its steady part
    lumble.choose_word_list("Voices")
    pressed = lumble.click(lumble.shown("push button", "Start")[0])
    previous = None
    while True:
        phrase, button = word_page(lumble)
        pitch, onset = wait_for_tone(sound, pressed, other_than=[previous] if previous else [])
        check(pitch in by_pitch, f"a recording that must lose played: {pitch} Hz")
        check(pitch not in heard, f"the recording at {pitch} Hz played for two words")
        _, word, stem, kind, _, _, click = by_pitch[pitch]
        steady = (onset + 2 * STEP, onset + 12 * STEP)
        recorded_until(sound, steady[1])
        heard[pitch] = rms(sound.span(*steady))
        if previous:
            # A speech codec (AMR) smears a tone's artefacts across the band, a
            # hundred or so at the last pitch; a voice still playing is near 4000.
            left = max(levels(sound, previous, *steady))
            check(left < SOUNDING, f"the recording before {stem} ({kind}) still sounds at {left:.0f}")
        if click:
            check_said_again(lumble, sound, phrase if click == "phrase" else lumble.shown("image", "picture")[0],
                             pitch, phrase, button)
        # Said again as it is spelled, it sounds until the next word is asked for (the
        # restart leaves a gap of a few windows, so the last fifth of a second is judged).
        restarted(sound, pitch, complete(lumble, word, phrase))
        before = lumble.key("Return")
        check(max(levels(sound, pitch, before - 0.2, before)) > SOUNDING,
              f"the recording of {stem} sounded until the next word was asked for")
        pressed = before
        previous = pitch
        wait_for("the next word or the results", lambda: lumble.shown("push button", "More...") or (
            lumble.shown("image", "picture") and not lumble.shown("label", "Word Complete!")))
        if lumble.shown("push button", "More..."):
            break
    check(sorted(heard) == sorted(by_pitch), f"every recording played once, heard {sorted(heard)}")
    shown = time.monotonic()
    check_silence(sound, shown + 0.3, shown + 1.5, "the results page")
    lumble.key("Return", "x")
    check_silence(sound, time.monotonic(), time.monotonic() + 0.8, "keys on the results page")
    return heard


def check_loudness(heard):
    """The quiet and the loud recording, and every other, are heard alike."""
    decibels = {pitch: 20 * math.log10(value) for pitch, value in heard.items()}
    quiet = next(voice for voice in VOICES if voice[5] == QUIET)
    loud = next(voice for voice in VOICES if voice[5] == LOUD)
    apart = decibels[loud[4]] - decibels[quiet[4]]
    check(abs(apart) <= 3, f"recordings {LOUD - QUIET} dB apart are heard {apart:.1f} dB apart")
    middle = statistics.median(decibels.values())
    far = {by[3]: round(decibels[by[4]] - middle, 1) for by in VOICES if abs(decibels[by[4]] - middle) > 3}
    check(not far, f"formats heard more than 3 dB from the others: {far}")
    return max(decibels.values()) - min(decibels.values())


def sounding_for(sound, pitch, onset):
    """How long the pitch sounds from its onset on, in seconds."""
    sounding = [heard > SOUNDING for heard in levels(sound, pitch, onset, onset + SPOKEN + 0.5)]
    return (sounding.index(False) if False in sounding else len(sounding)) * STEP


def play_memos(lumble, sound):
    """Every phone memo: its word heard soon after the word shows and after a
    press on the picture, and whole. Checked once every memo has been timed,
    so that the times print for a build that is too slow."""
    by_pitch = {memo[2]: memo for memo in MEMOS}
    timed = {}  # format: seconds to the word heard after it shows, after a press, and how long it sounded
    respoken = {}  # format: seconds from the last letter to the word heard again
    lumble.choose_word_list("Memos")
    pressed = lumble.click(lumble.shown("push button", "Start")[0])
    previous = None
    while True:
        phrase, _ = word_page(lumble)
        pitch, onset = wait_for_tone(sound, pressed, other_than=[previous] if previous else [])
        check(pitch in by_pitch and by_pitch[pitch][1] not in timed, f"a memo plays once for its word: {pitch} Hz")
        word, kind = by_pitch[pitch][:2]
        whole = sounding_for(sound, pitch, onset)
        tapped = lumble.click(lumble.shown("image", "picture")[0])
        _, again = wait_for_tone(sound, tapped)
        timed[kind] = (onset - pressed, again - tapped, min(whole, sounding_for(sound, pitch, again)))
        spelled = complete(lumble, word, phrase)
        respoken[kind] = restarted(sound, pitch, spelled) - spelled
        pressed = lumble.key("Return")
        previous = pitch
        wait_for("the next word or the results", lambda: lumble.shown("push button", "More...") or (
            lumble.shown("image", "picture") and not lumble.shown("label", "Word Complete!")))
        if lumble.shown("push button", "More..."):
            break
    for kind, (shown, tapped, whole) in timed.items():
        print(f"e2e voices memo {kind}: heard {shown:.2f} s after the word showed, {tapped:.2f} s after a press, "
              f"{whole:.2f} s long")
    print("e2e voices memo said again as spelled, after: " +
          ", ".join(f"{kind} {seconds:.2f} s" for kind, seconds in respoken.items()))
    check(sorted(timed) == sorted(MEMO_FORMATS), f"every memo played, heard {sorted(timed)}")
    slow = {kind: round(seconds, 2) for kind, seconds in respoken.items() if seconds > SAID_AGAIN_WITHIN}
    check(not slow, f"memos not said again within {SAID_AGAIN_WITHIN} s of their last letter: {slow}")
    late = {kind: round(max(times[:2]), 2) for kind, times in timed.items() if max(times[:2]) > HEARD_WITHIN}
    check(not late, f"memos whose word is heard later than {HEARD_WITHIN} s: {late}")
    cut = {kind: round(times[2], 2) for kind, times in timed.items() if times[2] < SPOKEN - 2 * STEP}
    check(not cut, f"memos whose {SPOKEN} s word is not heard whole: {cut}")


def play_silent_list(lumble, sound):
    """A list without .speak says nothing for words without a recording, nor
    for a recording that cannot be played, even when asked again."""
    lumble.click(lumble.shown("push button", "More...")[0])
    lumble.choose_word_list("Silent")
    pressed = lumble.click(lumble.shown("push button", "Start")[0])
    for _ in SILENT_ITEMS:
        phrase, _ = word_page(lumble)
        check_silence(sound, pressed, pressed + 2.5, "a word without a recording in a list without .speak")
        if SILENT_ITEMS[phrase.name] + ".mp3" == BROKEN:
            clicked = lumble.click(lumble.shown("image", "picture")[0])
            check_silence(sound, clicked, clicked + 1.5, "a press on a word whose recording cannot be played")
        complete(lumble, SILENT_ITEMS[phrase.name], phrase)
        pressed = lumble.key("Return")
    wait_for("the results", lambda: lumble.shown("push button", "More..."))


def check_told_once(said):
    """The recording that cannot be played is told to the adult in one line, once."""
    said.seek(0)
    lines = [line for line in said.read().decode(errors="replace").splitlines() if "recording" in line]
    where = os.path.join("words", "Silent", "group", ".voice", BROKEN)
    check(len(lines) == 1 and lines[0].startswith("lumble: recording not played (") and lines[0].endswith(where),
          f"one line on stderr tells of {where}, got {lines}")


def wait_exit(process, pressed):
    """How long after pressed the process ended, once it has ended with status 0."""
    try:
        status = process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        process.kill()
        raise Failure("lumble did not quit")
    took = time.monotonic() - pressed
    check(status == 0, f"Ctrl+Q ends with exit status 0, got {status}")
    check(took < QUIT_BOUND, f"Ctrl+Q during a voice quits at once, took {took:.1f} s")
    return took


def rung(sound, since, count):
    """Whether count bells have rung over the long recording since then, the last of them ended."""
    samples = sound.span(since, sound.recorded)
    bells = bursts_over(samples, OWL)
    return len(bells) >= count and len(samples) - bells[-1][1] > 0.2 * RATE


def play_long_recording(lumble, sound):
    """The bell sounds once for each wrong letter over a long recording, which
    goes on; Ctrl+Q quits at once while it plays."""
    lumble.click(lumble.shown("push button", "More...")[0])
    lumble.choose_word_list("Long")
    pressed = lumble.click(lumble.shown("push button", "Start")[0])
    word_page(lumble)
    pitch, onset = wait_for_tone(sound, pressed)
    check(pitch == OWL, f"the long recording plays, heard {pitch} Hz")
    first = None
    for count, letter in enumerate("zxq", start=1):
        typed = lumble.type(letter)
        first = first or typed
        wait_for(f"bell {count} over the voice", lambda: rung(sound, first, count))
    end = time.monotonic() + 0.5
    recorded_until(sound, end)
    bells = len(bursts_over(sound.span(first, end), OWL))
    check(bells == 3, f"three wrong letters ring three bells over the voice, heard {bells}")
    gaps = [heard for heard in levels(sound, OWL, onset + 2 * STEP, end) if heard < SOUNDING]
    check(not gaps, f"the voice goes on under the bells, but fell silent in {len(gaps)} windows")
    quit_pressed = lumble.key("ctrl+q")
    took = wait_exit(lumble.process, quit_pressed)
    check_silence(sound, time.monotonic() + 0.3, time.monotonic() + 1.0, "after quitting")
    return took


def check_speech(sound, since, word):
    """The computer says the word, and then the phrase after a pause when the
    phrase holds more than the word."""
    length, pause = wait_for_speech(sound, since)
    check(0.3 <= length <= 4, f"the computer voice saying {word}: heard {length:.1f} s of sound, not speech")
    phrase = next(name for name in SPEECH_NAMES if name.split(".")[-2] == word).split(".")[0]
    paused = pause >= PAUSE
    check(paused == (phrase != word), f"the computer voice saying {word} ({phrase}) paused {pause:.2f} s")


def play_speech_list(session, folder, sound):
    """A list with .speak: the computer says words without a recording, a
    recording still wins, a press says the word again, Ctrl+Q quits at once."""
    lumble = session.start_lumble(folder)
    wait_for("the word lists", lambda: lumble.shown("combo box"))
    lumble.choose_word_list("Speech")
    pressed = lumble.click(lumble.shown("push button", "Start")[0])
    for _ in SPEECH_ITEMS:
        phrase, _ = word_page(lumble)
        word = SPEECH_ITEMS[phrase.name]
        if word == "kite":
            pitch, _ = wait_for_tone(sound, pressed)
            check(pitch == KITE, f"the recording of kite wins over the computer voice, heard {pitch} Hz")
        else:
            check_speech(sound, pressed, word)
            check_speech(sound, lumble.click(lumble.shown("image", "picture")[0]), word)
        complete(lumble, word, phrase)
        pressed = lumble.key("Return")
    wait_for("the results", lambda: lumble.shown("push button", "More..."))
    lumble.click(lumble.shown("push button", "More...")[0])
    pressed = lumble.click(wait_for("Start", lambda: lumble.shown("push button", "Start"))[0])
    phrase, _ = word_page(lumble)
    # The phrase item says its word, then its phrase: the longest speech to quit in.
    while SPEECH_ITEMS[phrase.name] != "go":
        complete(lumble, SPEECH_ITEMS[phrase.name], phrase)
        pressed = lumble.key("Return")
        phrase, _ = word_page(lumble)
    cursor = [pressed]

    def speaking():
        while cursor[0] + STEP < sound.recorded:
            samples = sound.span(cursor[0], cursor[0] + STEP)
            cursor[0] += STEP
            if rms(samples) >= SILENT and dominant(samples, PITCHES) is None:
                return True
        return False

    wait_for("the computer voice", speaking)
    took = wait_exit(lumble.process, lumble.key("ctrl+q"))
    check_silence(sound, time.monotonic() + 0.3, time.monotonic() + 1.0, "after quitting")
    return took


def run(args):
    started = time.monotonic()
    with ScriptRun(f"e2e voices {args.name}", f"lumble-e2e-voices-{args.name}.png") as test:
        folder = test.folder("lumble-voice-")
        check_words_typeable()
        make_library(folder)
        install_program(args.lumble, folder)
        made = time.monotonic()
        if args.virtual_pointer:
            test.session = SwaySession(SCREEN, args.virtual_pointer, test.folder("lumble-voice-runtime-"))
        else:
            test.session = Session(SCREEN)
        sound = test.sound = SoundServer(test.folder("lumble-voice-sound-"))
        said = open(os.path.join(folder, "stderr.txt"), "w+b")
        lumble = test.session.start_lumble(folder, stderr=said)
        wait_for("the word lists", lambda: lumble.shown("combo box"))
        heard = play_voices(lumble, sound)
        spread = check_loudness(heard)
        lumble.click(lumble.shown("push button", "More...")[0])
        play_memos(lumble, sound)
        play_silent_list(lumble, sound)
        quit_recording = play_long_recording(lumble, sound)
        check_told_once(said)
        said.close()
        quit_speech = play_speech_list(test.session, folder, sound)
        print(f"e2e voices {args.name}: recordings made in {made - started:.1f} s; loudness spread {spread:.1f} dB; "
              f"Ctrl+Q quit in {quit_recording:.2f} s during a recording, {quit_speech:.2f} s during speech")
        print(f"e2e voices {args.name}: passed in {time.monotonic() - started:.1f} s")
    return 0 if test.passed else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lumble", required=True)
    parser.add_argument("--virtual-pointer", help="plays under a headless sway, pointing with this client")
    args = parser.parse_args()
    args.name = "sway" if args.virtual_pointer else "Xvfb"
    for program in (args.name, "pulseaudio", "ffmpeg", "sox"):
        skip_without(program, "e2e voices")
    if args.virtual_pointer and os.getuid() == 0:
        sys.exit(again_as_nobody(__file__, {"--lumble": args.lumble, "--virtual-pointer": args.virtual_pointer}, []))
    sys.exit(in_private_bus(lambda: run(args), timeout=240))


if __name__ == "__main__":
    main()
