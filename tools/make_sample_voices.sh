#!/usr/bin/env bash
# Records the sample library's own voices for the farm animals, said by the
# computer voice's English speaker (flite's rms) so that they sound like the rest
# of the game, and saved as Ogg Opus, a format phones save. Needs flite and ffmpeg.
set -euo pipefail
voices=${1:-words}/Animals/farm/.voice
mkdir -p "$voices"
declare -A sayings=(
  [cat]="A cat says meow."
  [cow]="A cow says moo."
  [dog]="A dog says woof."
  [duck]="A duck says quack."
  [pig]="A pig says oink."
  [sheep]="A sheep says baa."
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for word in "${!sayings[@]}"; do
  flite -voice rms --setf duration_stretch=1.2 -t "${sayings[$word]}" -o "$scratch/$word.wav"
  ffmpeg -loglevel error -y -i "$scratch/$word.wav" -ac 1 -c:a libopus -b:a 24k -map_metadata -1 \
    -fflags +bitexact "$voices/$word.ogg"
done
