#!/usr/bin/env bash
# Times whole runs and prints every speed and memory goal as a ratio to its floor.
# Usage: bench/run_bench.sh BUILD_DIR (built with -DLUMBLE_BENCH=ON, release mode)
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d /tmp/lumble-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
bench="$build/bench"
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
median_ms() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['results'][0]['median'] * 1000)" "$1"; }

echo "== Word advance: the picture path against the decoders' floor (Google Benchmark)"
LUMBLE_BENCH_KEEP="$work/photo.jpg" "$bench/picture_bench" --benchmark_min_time=1 \
    --benchmark_out_format=json --benchmark_out="$work/pictures.json" >/dev/null 2>&1
get() { python3 -c "import json,sys; print([b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks'] if b['name']==sys.argv[2]][0])" "$work/pictures.json" "$1"; }
jpeg=$(get wordPicture/jpeg); naive=$(get naiveDecodeThenScale/jpeg); jpeg2=$(get wordPicture/jpeg_ratio_2)
png=$(get wordPicture/png); png_floor=$(get plainDecode/png)
hyperfine --style none --warmup 3 --runs 20 --export-json "$work/djpeg.json" \
    "djpeg -scale 1/8 -outfile /dev/null $work/photo.jpg" >/dev/null
djpeg=$(median_ms "$work/djpeg.json")
printf '24 MP JPEG: %.1f ms (naive full decode then scale: %.1f ms); djpeg -scale 1/8: %.1f ms; ratio %s (goal 1.2, and under 100 ms)\n' \
    "$jpeg" "$naive" "$djpeg" "$(ratio "$jpeg" "$djpeg")"
# At a device pixel ratio of 2 the well is 1400 x 934 pixels, and a quarter of the photo still covers it.
hyperfine --style none --warmup 3 --runs 20 --export-json "$work/djpeg4.json" \
    "djpeg -scale 1/4 -outfile /dev/null $work/photo.jpg" >/dev/null
djpeg4=$(median_ms "$work/djpeg4.json")
printf '24 MP JPEG at a device pixel ratio of 2: %.1f ms; djpeg -scale 1/4: %.1f ms; ratio %s (goal 1.2)\n' \
    "$jpeg2" "$djpeg4" "$(ratio "$jpeg2" "$djpeg4")"
printf '24 MP PNG: %.1f ms; plain full decode: %.1f ms; ratio %s (goal 1.2)\n' "$png" "$png_floor" "$(ratio "$png" "$png_floor")"
for format in heic avif; do
    ours=$(get "wordPicture/$format"); floor=$(get "libheifDecode/$format")
    printf '12 MP %s: %.1f ms; libheif alone into RGB: %.1f ms; ratio %s (goal 1.2)\n' \
        "${format^^}" "$ours" "$floor" "$(ratio "$ours" "$floor")"
done

echo "== Memory over a whole game of twenty 24 MP photos"
"$bench/game_bench" photos "$work/photos" 20 2>/dev/null
"$bench/game_bench" memory "$work/photos" 2>/dev/null
for format in heic avif; do
    echo "== Memory over a whole game of twenty 12 MP ${format^^} photos (goal +40 MB), and libheif alone on one"
    "$bench/game_bench" photos "$work/$format" 20 "$format" 2>/dev/null
    "$bench/game_bench" memory "$work/$format" 2>/dev/null
    one=$(ls "$work/$format"/words/Photos/g/* | head -n 1)
    "$bench/game_bench" libheif "$one" 2>/dev/null
    printf 'each photo: %s bytes\n' "$(stat -c %s "$one")"
done

echo "== A key press on the word page"
"$bench/game_bench" keys 2>/dev/null
"$bench/core_bench" --benchmark_out_format=json --benchmark_out="$work/core.json" >/dev/null 2>&1
core() { python3 -c "import json,sys; print([b[sys.argv[3]] for b in json.load(open(sys.argv[1]))['benchmarks'] if b['name'].startswith(sys.argv[2])][0])" "$work/core.json" "$1" "$2"; }
printf 'keys, the game alone (no widgets): median %.2f us, 99th percentile %.2f us\n' "$(core keyPress median_us)" "$(core keyPress p99_us)"

echo "== A wrong key, the bell asked of a PulseAudio server of our own, against a silent beep"
pulse="$work/pulse"
mkdir "$pulse"
HOME="$pulse" XDG_RUNTIME_DIR="$pulse" pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --system=no -n --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse/native" >/dev/null 2>&1 &
pulseaudio=$!
trap 'kill $pulseaudio 2>/dev/null || true; rm -rf "$work"' EXIT
until PULSE_SERVER="unix:$pulse/native" pactl info >/dev/null 2>&1; do sleep 0.1; done
PULSE_SERVER="unix:$pulse/native" "$bench/game_bench" wrongkeys 2>/dev/null
kill "$pulseaudio"
wait "$pulseaudio" || true
trap 'rm -rf "$work"' EXIT

echo "== Start on a word list of 100 groups of 1,000 items, against find"
python3 - "$work/big" <<'PY'
import os, sys
for g in range(100):
    group = os.path.join(sys.argv[1], "words", "Big", f"group {g}")
    os.makedirs(group)
    for i in range(1000):
        open(os.path.join(group, f"word{i}.png"), "w").close()
PY
start=$("$bench/game_bench" start "$work/big" Big 5 2>/dev/null)
echo "$start"
start_ms=$(echo "$start" | grep -o 'median [0-9.]*' | grep -o '[0-9.]*$')
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/find.json" \
    "find $work/big/words/Big -mindepth 2 -maxdepth 2" >/dev/null
find_ms=$(median_ms "$work/find.json")
printf 'Start: %.1f ms; find: %.1f ms; ratio %s (goal 2)\n' "$start_ms" "$find_ms" "$(ratio "$start_ms" "$find_ms")"
printf 'Gathering alone: %.1f ms for %.0f items, %.0f folders listed (the list and each group once)\n' \
    "$(core gatherBigWordList real_time)" "$(core gatherBigWordList items)" "$(core gatherBigWordList folders_listed)"

echo "== lumble-check over the same 100,000 items, against find over the same tree"
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/check.json" \
    "$build/lumble-check --quick $work/big/words" >/dev/null
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/find-tree.json" "find $work/big/words" >/dev/null
check_ms=$(median_ms "$work/check.json"); tree_ms=$(median_ms "$work/find-tree.json")
printf 'lumble-check --quick: %.1f ms; find: %.1f ms; ratio %s (goal 2)\n' "$check_ms" "$tree_ms" "$(ratio "$check_ms" "$tree_ms")"
# Decoding every picture: a small JPEG, linked as the 1,000 items of each group.
python3 - "$work/small.ppm" <<'PY'
import sys
with open(sys.argv[1], "wb") as ppm:
    ppm.write(b"P6 64 48 255\n" + bytes([200, 120, 40]) * 64 * 48)
PY
cjpeg -outfile "$work/small.jpg" "$work/small.ppm"
python3 - "$work/small.jpg" "$work/pictures" <<'PY'
import os, shutil, sys
for g in range(100):
    group = os.path.join(sys.argv[2], "words", "Big", f"group {g}")
    os.makedirs(group)
    first = os.path.join(group, "word0.jpg")
    shutil.copyfile(sys.argv[1], first)
    for i in range(1, 1000):
        os.link(first, os.path.join(group, f"word{i}.jpg"))
PY
hyperfine --style none --runs 2 --export-json "$work/decode.json" "$build/lumble-check $work/pictures/words" >/dev/null
decode_ms=$(median_ms "$work/decode.json")
printf 'lumble-check decoding every picture (64 x 48 JPEG): %.0f ms, %.0f us an item; ratio to find %s\n' \
    "$decode_ms" "$(python3 -c "print($decode_ms / 100)")" "$(ratio "$decode_ms" "$tree_ms")"

echo "== Start-up to the start page drawn, with 2,000 word lists, against a bare full-screen window"
mkdir -p "$work/app/words"
for i in $(seq 2000); do mkdir "$work/app/words/List $i"; done
cp "$build/lumble" "$work/app/lumble"
display=:$((140 + RANDOM % 40))
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# A desktop session has a message bus; without one every Qt program would
# start a bus of its own on the way up, which no player's machine does.
session=()
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || session=(dbus-run-session --)
# From exec until the window is first drawn, as the X server reports it. The
# three programs take turns, so a busy moment slows all of them alike.
DISPLAY=$display "${session[@]}" python3 - "$bench/first_frame" "$work/app/lumble" "$bench/minimal_window" \
    2>/dev/null <<'PY'
import statistics, subprocess, sys
first_frame, lumble, bare = sys.argv[1:4]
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
print(f"          best runs: lumble {best['lumble']:.1f}, bare {best['bare']:.1f}, text {best['text']:.1f} ms; "
      f"ratio {best['lumble'] / best['bare']:.2f}")
PY

echo "== The computer voice: of 60 children's words, how many a recogniser understands from each English voice"
python3 "$(dirname "$(realpath "$0")")/voice_recognition.py" "$bench/voice_sample"

echo "== The computer voice: a word, and a word with its phrase, made ready to play (goal: speech within 150 ms)"
"$bench/speech_times"
