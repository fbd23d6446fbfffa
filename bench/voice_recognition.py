#!/usr/bin/env python3
"""How many simple children's words a speech recogniser understands from each
voice Debian's speech engines offer in English, said at the game's own pace;
and, for the languages the recogniser cannot judge, which engines speak them.

Debian's pocketsphinx with its US English model stands in for a listener: it
hears each word alone and may answer only with one of the list's words, so a
voice is scored by the words it says clearly enough to tell apart from the
others. Every step is deterministic, so a run repeats the last one exactly.

Usage: voice_recognition.py VOICE_SAMPLE   (bench/voice_sample, built)
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

WORDS = """cat dog cow duck hen pig bee fox frog lion owl bear goat horse mouse sheep
tiger zebra apple lemon peach pear grape banana carrot orange tomato bread cake egg
pizza milk cup spoon sun moon star rain tree bus bike ship boat train plane car kite
fish hat sock shoe bed door key ball book drum clock house chair""".split()

FLITE = ["kal", "kal16", "slt", "rms", "awb"]
ESPEAK = ["en", "en-us", "en+f3", "en+m3", "en+klatt", "en-us+klatt"]
# Festival's voices, where installed, by the command that selects each.
FESTIVAL = {"kal_diphone": "voice_kal_diphone", "cmu_us_slt_arctic_hts": "voice_cmu_us_slt_arctic_hts"}
# The same pace as the game's (speech/pace.h).
FESTIVAL_STRETCH = 1.2
MODEL = "/usr/share/pocketsphinx/model/en-us"


def to_recogniser_rate(said, folder, words=WORDS):
    """Each word said, from said/WORD.wav to folder/WORD.wav at the model's 16 kHz."""
    for word in words:
        # Without dither and with sox's fixed seed, so the same voice gives the same file;
        # 3 dB down, as some voices peak at full scale and resampling would clip them.
        subprocess.run(["sox", "-R", "-D", os.path.join(said, word + ".wav"), "-r", "16000", "-b", "16",
                        "-c", "1", os.path.join(folder, word + ".wav"), "gain", "-3"], check=True)


def say_with_tool(tool, engine, voice, said):
    subprocess.run([tool, said, engine, voice] + WORDS, check=True)


def say_with_festival(command, said):
    script = os.path.join(said, "say.scm")
    with open(script, "w") as out:
        out.write(f"({command})\n(Parameter.set 'Duration_Stretch {FESTIVAL_STRETCH})\n")
        for word in WORDS:
            wav = os.path.join(said, word + ".wav")
            out.write(f'(utt.save.wave (utt.synth (Utterance Text "{word}")) "{wav}" \'riff)\n')
    subprocess.run(["festival", "--batch", script], check=True, capture_output=True)


def write_grammar(path, words):
    """A grammar that lets the recogniser answer only with one of the words."""
    with open(path, "w") as out:
        out.write("#JSGF V1.0;\ngrammar words;\npublic <word> = " + " | ".join(words) + ";\n")


def recognise(folder, grammar, words=WORDS):
    """The recogniser's answer for each word's file, folder/WORD.wav at 16 kHz, in the order of words."""
    model = ["-hmm", f"{MODEL}/en-us", "-dict", f"{MODEL}/cmudict-en-us.dict", "-jsgf", grammar]
    if shutil.which("pocketsphinx"):  # pocketsphinx 5 (Debian 13): one JSON line per file
        files = [os.path.join(folder, word + ".wav") for word in words]
        done = subprocess.run(["pocketsphinx", "-loglevel", "FATAL"] + model + ["single"] + files,
                              check=True, capture_output=True, text=True)
        return [json.loads(line)["t"].strip() for line in done.stdout.splitlines() if line.strip()]
    # pocketsphinx 0.8 (Debian 12)
    control = os.path.join(folder, "words.ctl")
    answers = os.path.join(folder, "words.hyp")
    with open(control, "w") as out:
        out.write("\n".join(words) + "\n")
    subprocess.run(["pocketsphinx_batch", "-ctl", control, "-cepdir", folder, "-cepext", ".wav", "-adcin", "yes",
                    "-adchdr", "44", "-hyp", answers, "-logfn", os.devnull] + model, check=True)
    with open(answers) as hyp:  # "WORD (ID SCORE)" per line
        return [line.rsplit("(", 1)[0].strip() for line in hyp]


def other_languages():
    """The voices each engine has for French, German and Spanish. flite's
    voices in Debian are all US English; Debian's festival voices, one line each."""
    festival = subprocess.run(["apt-cache", "search", "--names-only", "^festvox-"], capture_output=True,
                              text=True).stdout
    for language, name in (("fr", "French"), ("de", "German"), ("es", "Spanish")):
        listed = subprocess.run(["espeak-ng", f"--voices={language}"], capture_output=True, text=True).stdout
        # The MBROLA voices need databases outside Debian's main archive.
        espeak = [line.split()[3].replace("_", " ") for line in listed.splitlines()[1:]
                  if line.split()[1].split("-")[0] == language and not line.split()[4].startswith("mb/")]
        festvox = [line.split(" - ")[0] for line in festival.splitlines() if name in line]
        print(f"{language}: espeak-ng {', '.join(espeak) or 'none'}; flite none; "
              f"festival {', '.join(festvox) or 'none in Debian'}")


def main():
    tool = sys.argv[1]
    voices = [(f"flite {v}", lambda folder, v=v: say_with_tool(tool, "flite", v, folder)) for v in FLITE]
    voices += [(f"espeak-ng {v}", lambda folder, v=v: say_with_tool(tool, "espeak", v, folder)) for v in ESPEAK]
    if shutil.which("festival"):
        listed = subprocess.run(["festival", "--batch", "(print (voice.list))"], capture_output=True,
                                text=True).stdout
        voices += [(f"festival {name}", lambda folder, c=command: say_with_festival(c, folder))
                   for name, command in FESTIVAL.items() if name in listed]
    else:
        print("festival: not installed, its voices not judged")
    voices.append(("the game's voice for en", lambda folder: say_with_tool(tool, "lumble", "en", folder)))

    with tempfile.TemporaryDirectory(prefix="lumble-voices-") as work:
        grammar = os.path.join(work, "words.jsgf")
        write_grammar(grammar, WORDS)
        for name, say in voices:
            folder = os.path.join(work, name.replace(" ", "_"))
            said = os.path.join(folder, "said")
            os.makedirs(said)
            say(said)
            to_recogniser_rate(said, folder)
            heard = recognise(folder, grammar)
            missed = [f"{said}>{answer or '?'}" for said, answer in zip(WORDS, heard) if said != answer]
            print(f"{name:28} {len(WORDS) - len(missed):2d}/{len(WORDS)} understood"
                  + (f"; misheard: {' '.join(missed)}" if missed else ""))


if __name__ == "__main__":
    main()
    other_languages()
