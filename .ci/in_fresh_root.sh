#!/usr/bin/env bash
# What .ci/run does inside the fresh root, as a newcomer would: `make run` until
# the start page shows, each stage timed, then `make test` (or `make suite`, the
# CTest suite alone). Its figures go to SUMMARY, one line of fields for .ci/run's table.
# Usage: .ci/in_fresh_root.sh test|suite SUMMARY
set -euo pipefail
cd "$(dirname "$0")/.."
tests=$1
summary=$2
started=$SECONDS

step() { printf '\n== %s (%s)\n' "$1" "$(date -u +%H:%M:%S)"; }

step "make run: installing what it needs"
make setup-run
installed=$((SECONDS - started))

# The one thing a desktop has that the root lacks; not counted in the times.
step "A display for make run (Xvfb)"
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends xvfb x11-utils >/dev/null
said=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$said" 2>/dev/null &
xvfb=$!
until [[ $(cat "$said") == *[0-9] ]]; do
  kill -0 "$xvfb" || { echo "CI: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$said")"

step "make run: building and starting the game"
building=$SECONDS
setsid make run &
game=$!
until xwininfo -name Lumble 2>/dev/null | grep -q IsViewable; do
  if ! kill -0 "$game" 2>/dev/null; then
    echo "CI: make run ended before the start page showed" >&2
    exit 1
  fi
  sleep 0.2
done
shown=$((SECONDS - building))
kill -TERM -- "-$game"
wait "$game" || true
echo "(make run was ended by CI once the start page showed)"
kill -TERM "$xvfb"
wait "$xvfb" || true
rm "$said"
echo "make run from a clean clone: installing ${installed} s, building and starting ${shown} s;" \
  "the start page showed after $((installed + shown)) s"
printf 'install=%s build=%s shown=%s\n' "$installed" "$shown" $((installed + shown)) >"$summary"

step "make $tests"
testing=$SECONDS
log=$(mktemp)
status=0
make "$tests" 2>&1 | tee "$log" || status=$?
# Each CTest run's closing count (the suite, then the sanitized suite), and
# the fuzz targets that ran clean.
counts=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$log" |
  awk '{ printf "%s%d/%d passed", (NR > 1 ? ", sanitized " : ""), $2 - $1, $2 }')
if [[ $tests == test ]]; then
  counts+=", $(grep -c '^fuzz [a-z_]*: .* no failure$' "$log" || true) fuzz targets clean"
fi
printf 'counts=%s testing=%s status=%s\n' "${counts// /_}" $((SECONDS - testing)) "$status" >>"$summary"
rm "$log"
exit "$status"
