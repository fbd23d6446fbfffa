#!/usr/bin/env bash
# Times whole runs and prints every speed and memory goal as a ratio to its floor.
# Usage: bench/run_bench.sh BUILD_DIR (built with -DLUMBLE_BENCH=ON, release mode)
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d /tmp/lumble-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
bench="$build/bench"
here=$(dirname "$(realpath "$0")")
tools() { python3 "$here/bench_tools.py" "$@"; }

echo "== Word advance: the picture path against the decoders' floor (Google Benchmark)"
LUMBLE_BENCH_KEEP="$work/photo.jpg" "$bench/picture_bench" --benchmark_min_time=1 \
    --benchmark_out_format=json --benchmark_out="$work/pictures.json" >/dev/null 2>&1
get() { tools benchmark_time "$work/pictures.json" "$1"; }
jpeg=$(get wordPicture/jpeg); naive=$(get naiveDecodeThenScale/jpeg); jpeg2=$(get wordPicture/jpeg_ratio_2)
png=$(get wordPicture/png); png_floor=$(get plainDecode/png)
hyperfine --style none --warmup 3 --runs 20 --export-json "$work/djpeg.json" \
    "djpeg -scale 1/8 -outfile /dev/null $work/photo.jpg" >/dev/null
djpeg=$(tools median_ms "$work/djpeg.json")
printf '24 MP JPEG: %.1f ms (naive full decode then scale: %.1f ms); djpeg -scale 1/8: %.1f ms; ratio %s (goal 1.2, and under 100 ms)\n' \
    "$jpeg" "$naive" "$djpeg" "$(tools ratio "$jpeg" "$djpeg")"
# At a device pixel ratio of 2 the well is 1400 x 934 pixels, and a quarter of the photo still covers it.
hyperfine --style none --warmup 3 --runs 20 --export-json "$work/djpeg4.json" \
    "djpeg -scale 1/4 -outfile /dev/null $work/photo.jpg" >/dev/null
djpeg4=$(tools median_ms "$work/djpeg4.json")
printf '24 MP JPEG at a device pixel ratio of 2: %.1f ms; djpeg -scale 1/4: %.1f ms; ratio %s (goal 1.2)\n' \
    "$jpeg2" "$djpeg4" "$(tools ratio "$jpeg2" "$djpeg4")"
printf '24 MP PNG: %.1f ms; plain full decode: %.1f ms; ratio %s (goal 1.2)\n' "$png" "$png_floor" "$(tools ratio "$png" "$png_floor")"
for format in heic avif; do
    ours=$(get "wordPicture/$format"); floor=$(get "libheifDecode/$format")
    printf '12 MP %s: %.1f ms; libheif alone into RGB: %.1f ms; ratio %s (goal 1.2)\n' \
        "${format^^}" "$ours" "$floor" "$(tools ratio "$ours" "$floor")"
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
core() { tools benchmark_counter "$work/core.json" "$1" "$2"; }
printf 'keys, the game alone (no widgets): median %.2f us, 99th percentile %.2f us\n' "$(core keyPress median_us)" "$(core keyPress p99_us)"

echo "== A voice: the first 20 s of a 30-second recording in each format, against ffmpeg -t 20 on the same file"
voices="$work/voices"
mkdir "$voices"
tone=(ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:duration=30:sample_rate=48000")
"${tone[@]}" -c:a aac -b:a 96k -f ipod "$voices/m4a"
"${tone[@]}" -ar 44100 -ac 2 -c:a libmp3lame -b:a 128k -f mp3 "$voices/mp3"
"${tone[@]}" -ar 44100 -c:a libvorbis -f ogg "$voices/ogg-vorbis"
"${tone[@]}" -c:a libopus -f opus "$voices/opus"
"${tone[@]}" -ac 2 -c:a libopus -f webm "$voices/webm-opus"
"${tone[@]}" -ar 44100 -ac 2 -c:a pcm_s16le -f wav "$voices/wav-16bit"
"${tone[@]}" -c:a pcm_f32le -f wav "$voices/wav-float"
"${tone[@]}" -ar 44100 -c:a flac -f flac "$voices/flac"
"${tone[@]}" -ar 8000 -c:a pcm_s16le -f wav "$work/amr.wav"
sox "$work/amr.wav" -t amr-nb "$voices/amr"
ffmpeg -nostdin -v error -y -i "$voices/amr" -c:a copy -f 3gp "$voices/3gp-amr"
LUMBLE_BENCH_VOICES="$voices" "$bench/voice_bench" --benchmark_min_time=1 \
    --benchmark_out_format=json --benchmark_out="$work/voices.json" >/dev/null 2>&1
voice() { tools benchmark_time "$work/voices.json" "$1"; }
for file in "$voices"/*; do
    name=$(basename "$file")
    # Both as whole processes, each started afresh: our decoder alone, and ffmpeg's command line.
    hyperfine --style none --warmup 2 --runs 10 --export-json "$work/ours.json" "$bench/voice_memory $file" >/dev/null
    hyperfine --style none --warmup 2 --runs 10 --export-json "$work/ffmpeg.json" \
        "ffmpeg -nostdin -v error -i $file -t 20 -f null -" >/dev/null
    ours=$(tools median_ms "$work/ours.json"); floor=$(tools median_ms "$work/ffmpeg.json")
    printf '%s: %.1f ms; ffmpeg -t 20: %.1f ms; ratio %s (goal 1.2); in the player, decoded %.1f ms, at the bell'"'"'s loudness %.1f ms\n' \
        "$name" "$ours" "$floor" "$(tools ratio "$ours" "$floor")" "$(voice "decode/$name")" "$(voice "voice/$name")"
done

echo "== The same recordings through libsndfile, the narrower decoder Debian offers"
python3 "$here/narrower_decoder.py" "$voices"

echo "== Memory decoding a two-hour memo against a 30-second recording of the same format"
# A minute encoded once and repeated, as encoding two hours would take minutes.
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:duration=60:sample_rate=48000" -c:a aac -b:a 64k -f ipod "$work/minute.m4a"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:duration=60:sample_rate=48000" -c:a libmp3lame -b:a 64k -f mp3 "$work/minute.mp3"
ffmpeg -nostdin -v error -y -stream_loop 119 -i "$work/minute.m4a" -c copy -f ipod "$work/memo-m4a"
ffmpeg -nostdin -v error -y -stream_loop 119 -i "$work/minute.mp3" -c copy -f mp3 "$work/memo-mp3"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:duration=7200:sample_rate=16000" -c:a pcm_s16le -f wav "$work/memo-wav"
for format in m4a mp3 wav; do
    short=$voices/$format
    [[ $format == wav ]] && short=$voices/wav-16bit
    "$bench/voice_memory" "$short" 2>/dev/null
    "$bench/voice_memory" "$work/memo-$format" 2>/dev/null
    printf 'the memo: %s bytes\n' "$(stat -c %s "$work/memo-$format")"
done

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

echo "== Voices through the same server: the next word with a recording against without (goal 1.1)"
mkdir "$work/next"
PULSE_SERVER="unix:$pulse/native" "$bench/game_bench" nextword "$work/next" "$voices/m4a" 2>/dev/null

echo "== Memory over the game of twenty 24 MP photos with voices, against the same game without (goal +20 MB)"
# The photos above, each with the 30-second recording as its voice; or the first with the two-hour memo.
with_voices() { # LIBRARY RECORDING [COUNT]
    cp -al "$work/photos" "$work/$1"
    mkdir "$work/$1/words/Photos/g/.voice"
    for photo in $(ls "$work/$1/words/Photos/g"/*.jpg | head -n "${3:-20}"); do
        cp "$2" "$work/$1/words/Photos/g/.voice/$(basename "$photo" .jpg).m4a"
    done
}
with_voices recorded "$voices/m4a"
with_voices memo "$work/memo-m4a" 1
peak() { PULSE_SERVER="unix:$pulse/native" "$bench/game_bench" memory "$work/$1" voices 2>/dev/null; }
silent=$(peak photos); recorded=$(peak recorded); memo=$(peak memo)
after() { echo "$1" | grep -o '[0-9]* MB after' | grep -o '^[0-9]*'; }
printf 'without voices: %s\nwith recordings: %s\nwith the memo: %s\n' "$silent" "$recorded" "$memo"
printf 'peak with twenty recordings: %+d MB, with the two-hour memo: %+d MB over the game without voices (goal +20 MB)\n' \
    $(($(after "$recorded") - $(after "$silent"))) $(($(after "$memo") - $(after "$silent")))
kill "$pulseaudio"
wait "$pulseaudio" || true
trap 'rm -rf "$work"' EXIT

echo "== Start on a word list of 100 groups of 1,000 items, against find"
tools make_empty_word_list "$work/big"
start=$("$bench/game_bench" start "$work/big" Big 5 2>/dev/null)
echo "$start"
start_ms=$(echo "$start" | grep -o 'median [0-9.]*' | grep -o '[0-9.]*$')
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/find.json" \
    "find $work/big/words/Big -mindepth 2 -maxdepth 2" >/dev/null
find_ms=$(tools median_ms "$work/find.json")
printf 'Start: %.1f ms; find: %.1f ms; ratio %s (goal 2)\n' "$start_ms" "$find_ms" "$(tools ratio "$start_ms" "$find_ms")"
printf 'Gathering alone: %.1f ms for %.0f items, %.0f folders listed (the list and each group once)\n' \
    "$(core gatherBigWordList real_time)" "$(core gatherBigWordList items)" "$(core gatherBigWordList folders_listed)"

echo "== lumble-check over the same 100,000 items, against find over the same tree"
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/check.json" \
    "$build/lumble-check --quick $work/big/words" >/dev/null
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/find-tree.json" "find $work/big/words" >/dev/null
check_ms=$(tools median_ms "$work/check.json"); tree_ms=$(tools median_ms "$work/find-tree.json")
printf 'lumble-check --quick: %.1f ms; find: %.1f ms; ratio %s (goal 2)\n' "$check_ms" "$tree_ms" "$(tools ratio "$check_ms" "$tree_ms")"
# Decoding every picture: a small JPEG, linked as the 1,000 items of each group.
tools write_small_ppm "$work/small.ppm"
cjpeg -outfile "$work/small.jpg" "$work/small.ppm"
tools make_linked_word_list "$work/small.jpg" "$work/pictures"
hyperfine --style none --runs 2 --export-json "$work/decode.json" "$build/lumble-check $work/pictures/words" >/dev/null
decode_ms=$(tools median_ms "$work/decode.json")
printf 'lumble-check decoding every picture (64 x 48 JPEG): %.0f ms, %.0f us an item; ratio to find %s\n' \
    "$decode_ms" "$(tools microseconds_each "$decode_ms" 100000)" "$(tools ratio "$decode_ms" "$tree_ms")"

echo "== The results journal: the next word with .results against without (goal 1.05), and a finished word's cost"
echo "   to the game's thread (goal 0.1 ms)"
"$bench/results_bench" nextword 2>/dev/null
"$bench/results_bench" finished 2>/dev/null

echo "== lumble-check --results over a class of 30 children over a school year (60,000 rows), against wc -l (goal 1 s)"
python3 "$here/make_journals.py" "$work/class/words"
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/results.json" \
    "$build/lumble-check --results $work/class/words" >/dev/null
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/wc.json" "wc -l $work/class/words/.results/*.csv" >/dev/null
hyperfine --style none --warmup 2 --runs 10 --export-json "$work/help.json" "$build/lumble-check --help" >/dev/null
results_ms=$(tools median_ms "$work/results.json"); wc_ms=$(tools median_ms "$work/wc.json")
peak_kb=$(/usr/bin/time -f %M "$build/lumble-check" --results "$work/class/words" 2>&1 >/dev/null | tail -n 1)
printf 'lumble-check --results: %.0f ms (of which starting the program, as --help: %.0f ms); wc -l: %.1f ms; ratio %s; peak memory %d MB\n' \
    "$results_ms" "$(tools median_ms "$work/help.json")" "$wc_ms" "$(tools ratio "$results_ms" "$wc_ms")" $((peak_kb / 1024))

echo "== Start-up to the start page drawn: 20 word lists without voices, 2,000 of them, and the sample library with its voices;"
echo "   and lumble-words' window on the sample library"
mkdir -p "$work/twenty/words" "$work/lists/words" "$work/sample"
for i in $(seq 20); do
    mkdir -p "$work/twenty/words/List $i/pictures"
    cp "$build"/words/Animals/wild/*.svg "$work/twenty/words/List $i/pictures/"
done
for i in $(seq 2000); do mkdir "$work/lists/words/List $i"; done
cp -r "$build/words" "$work/sample/words"
for app in twenty lists sample; do cp "$build/lumble" "$build"/lumble-*.so "$work/$app/"; done
# lumble-words opens its window on the words beside it, as on a teacher's machine.
cp "$build/lumble-words" "$work/sample/"
display=:$((140 + RANDOM % 40))
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# A desktop session has a message bus; without one every Qt program would
# start a bus of its own on the way up, which no player's machine does.
session=()
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || session=(dbus-run-session --)
DISPLAY=$display "${session[@]}" python3 "$here/bench_tools.py" compare_start_up "$bench/first_frame" \
    "$bench/minimal_window" "20 lists=$work/twenty/lumble" "2,000 lists=$work/lists/lumble" \
    "sample library=$work/sample/lumble" "lumble-words on the sample library=$work/sample/lumble-words" 2>/dev/null
DISPLAY=$display "${session[@]}" python3 "$here/bench_tools.py" start_page_footprint "$bench/minimal_window" \
    "20 lists=$work/twenty/lumble" "sample library, its voices loaded=$work/sample/lumble" 2>/dev/null

echo "== Start-up to Who is playing? drawn: the 20 word lists with a class of 30, each child a drawing or a 24 MP"
echo "   phone photo, against the same lists without players (goal: at most 50 ms later)"
for kind in drawings photos; do
    mkdir -p "$work/class-$kind/words/.players"
    cp -r "$work/twenty/words/." "$work/class-$kind/words/"
    cp "$build/lumble" "$build"/lumble-*.so "$work/class-$kind/"
done
drawings=("$build"/words/Animals/*/*.svg)
for i in $(seq 30); do
    cp "${drawings[i % ${#drawings[@]}]}" "$work/class-drawings/words/.players/Child $i.svg"
    ln "$work/photo.jpg" "$work/class-photos/words/.players/Child $i.jpg"
done
DISPLAY=$display "${session[@]}" python3 "$here/bench_tools.py" compare_players_start_up "$bench/first_frame" \
    "$work/twenty/lumble" "30 players, drawings=$work/class-drawings/lumble" \
    "30 players, phone photos=$work/class-photos/lumble" 2>/dev/null

echo "== Who is playing? to the start page and to the first word: a child's press, then Start, with the class of 30"
echo "   phone photos, against Start on the same lists without players (goal: no later than without)"
"$bench/game_bench" choose "$work/twenty" "List 1" 2>/dev/null
"$bench/game_bench" choose "$work/class-photos" "List 1" 2>/dev/null

echo "== The computer voice: of 60 children's words, how many a recogniser understands from each English voice"
python3 "$here/voice_recognition.py" "$bench/voice_sample"

echo "== The computer voice: a word, and a word with its phrase, made ready to play (goal: speech within 150 ms)"
"$bench/speech_times"

echo "== The voices as heard: from a word presented to its voice in a recording of a PulseAudio null sink (goal 150 ms),"
echo "   and the computer voice's words cut from that recording, judged by the recogniser"
mkdir "$work/heard"
python3 "$here/program_voices.py" "$bench/game_bench" "$work/heard"

echo "== lumble-words: a list of 40 words made with their pictures (goal: under 1 s)"
grep -v '#' "$here/../tests/words/early_nouns_en.txt" | head -40 > "$work/forty.txt"
XDG_CACHE_HOME="$work/cache" hyperfine --style none --warmup 2 --runs 20 --export-json "$work/words.json" \
    --prepare "rm -rf $work/library && mkdir $work/library" \
    "$build/lumble-words --library $work/library --make-list Forty --language en --from $work/forty.txt" \
    -i >/dev/null
printf '40 words: %.0f ms\n' "$(tools median_ms "$work/words.json")"

echo "== lumble-words: a typed word's picture shown in its new list (goal: within 100 ms)"
XDG_CACHE_HOME="$work/cache" "$build/typed_picture" "$here/../tests/words/early_nouns_en.txt" 2>/dev/null
