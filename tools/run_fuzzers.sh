#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, from the committed seeds, and prints
# its executions and coverage. Usage: tools/run_fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
root="$(cd "$(dirname "$0")/.." && pwd)"

# The picture fuzzer starts from small pictures made here, as the tests make theirs.
picture_seeds="$build/seeds/picture"
rm -rf "$picture_seeds"
mkdir -p "$picture_seeds"
convert -size 48x32 gradient:red-blue "PNG24:$picture_seeds/seed.png"
convert "$picture_seeds/seed.png" "$picture_seeds/seed.jpg"
heif-enc --quality 50 "$picture_seeds/seed.png" --output "$picture_seeds/seed.heic" >/dev/null
heif-enc --quality 50 "$picture_seeds/seed.png" --output "$picture_seeds/seed.avif" >/dev/null

# The voice fuzzer starts from a short tone in each format a recording may come in.
voice_seeds="$build/seeds/voice"
rm -rf "$voice_seeds"
mkdir -p "$voice_seeds"
tone=(ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:duration=0.1:sample_rate=8000)
"${tone[@]}" -c:a aac -b:a 16k -f ipod "$voice_seeds/seed.m4a"
"${tone[@]}" -c:a libmp3lame -b:a 8k -f mp3 "$voice_seeds/seed.mp3"
"${tone[@]}" -c:a libvorbis -f ogg "$voice_seeds/seed.ogg"
"${tone[@]}" -c:a libopus -b:a 6k -f opus "$voice_seeds/seed.opus"
"${tone[@]}" -c:a libopus -b:a 6k -f webm "$voice_seeds/seed.webm"
"${tone[@]}" -c:a pcm_u8 -f wav "$voice_seeds/seed.wav"
"${tone[@]}" -c:a pcm_f32le -ac 2 -f wav "$voice_seeds/seed-float.wav"
"${tone[@]}" -c:a flac -f flac "$voice_seeds/seed.flac"
sox "$voice_seeds/seed.wav" -t amr-nb "$voice_seeds/seed.amr"
ffmpeg -nostdin -v error -y -i "$voice_seeds/seed.amr" -c:a copy -f 3gp "$voice_seeds/seed.3gp"

for target in phrase substitution letter_check picture voice_decode journal_reader; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    log="$build/$target.log"
    seeds="$root/fuzz/corpus/$target"
    options=()
    leaks=
    if [[ $target == picture ]]; then
        seeds=$picture_seeds
        # Decoding stays bounded in memory and time, whatever the file claims (the
        # sanitizer keeps freed memory a while, so resident memory runs high).
        options=(-rss_limit_mb=2048 -timeout=30)
        # Quoted, since the clone's path may hold spaces, which end a sanitizer option.
        leaks="suppressions='$root/fuzz/library_leaks.supp'"
    fi
    if [[ $target == voice_decode ]]; then
        seeds=$voice_seeds
        # Twenty seconds of sound are 3.8 MB however long the recording claims to be.
        options=(-rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=30)
    fi
    if ! LSAN_OPTIONS=$leaks "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
        -artifact_prefix="$build/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz $target: FAILED (see $log)"
        exit 1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*')
    echo "fuzz $target: $runs executions in ${seconds} s, coverage $cov edges, no failure"
done
