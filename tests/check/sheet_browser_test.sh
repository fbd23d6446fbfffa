#!/usr/bin/env bash
# lumble-check as the adult runs it, over a small library made here: its report
# and exit status, its refusal to write inside the library, no change on disk,
# and its sheet opened in a real headless browser, which must show one card per
# word item with each item's own picture.
# Usage: sheet_browser_test.sh LUMBLE_CHECK [KEEP_SCREENSHOT_AS]
set -euo pipefail
check=$1
keep=${2:-}
work=$(mktemp -d /tmp/lumble-sheet-XXXXXX)
trap 'rm -rf "$work"' EXIT
words="$work/library/words"
fail() { echo "FAIL: $*"; exit 1; }

# One pure colour per picture, so the screenshot shows which pictures came through.
/usr/bin/python3 - "$words" <<'PY'
import os, sys
from PIL import Image
words = sys.argv[1]
def picture(relative, colour, size, format):
    path = os.path.join(words, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    Image.new("RGB", size, colour).save(path, format)
picture("Animals/farm/the cat sat on the mat.cat.png", (255, 0, 0), (400, 300), "PNG")
picture("Animals/farm/the big dog.jpg", (0, 170, 0), (300, 400), "JPEG")
picture("Animals/wild/the fox ran.dog.png", (0, 0, 255), (640, 480), "PNG")
picture("Animals/wild/<b>fish<b> & \"chips\".png", (255, 200, 0), (200, 200), "PNG")
picture("Animals/wild/.not yet.png", (0, 0, 0), (50, 50), "PNG")
picture("Animals/loose.png", (0, 0, 0), (50, 50), "PNG")
with open(os.path.join(words, "Animals/wild/sky.svg"), "w") as svg:
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
              "<rect width='300' height='200' fill='#ff00ff'/></svg>")
with open(os.path.join(words, "Animals/wild/owl.png"), "w") as text:
    text.write("saved as text by mistake\n")
PY
fingerprint() { (cd "$work/library" && find . -printf '%p %y %s %m %T@ %l\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort); }
before=$(fingerprint)

status=0
"$check" --quick "$words" >"$work/quick.txt" 2>"$work/stderr" || status=$?
[[ $status -eq 1 ]] || fail "--quick: exit status $status, not 1 for a library with problems"
grep -q '^1 word list, 2 groups, 6 word items: ' "$work/quick.txt" || fail "--quick summary: $(tail -1 "$work/quick.txt")"

# Never a sheet inside the library: named there, or through a link into it.
ln -s "$words/Animals/farm/the big dog.jpg" "$work/link.html"
for sheet in "$words/Animals/sheet.html" "$work/link.html"; do
    status=0
    "$check" --sheet "$sheet" "$words" >/dev/null 2>"$work/stderr" || status=$?
    [[ $status -eq 2 ]] || fail "a sheet at $sheet: exit status $status, not 2"
    grep -q 'inside the word library' "$work/stderr" || fail "a sheet at $sheet: $(cat "$work/stderr")"
done
[[ ! -e "$words/Animals/sheet.html" ]] || fail "a sheet was written inside the library"

status=0
"$check" --sheet "$work/sheet.html" "$words" >"$work/report.txt" 2>"$work/stderr" || status=$?
[[ $status -eq 1 ]] || fail "--sheet: exit status $status, not 1"
for line in 'the \*\*\* sat on the mat — spell cat — 3 points — PNG 400 × 300' \
    'the big dog — spell one of: the, big, dog — 3 points — JPEG 300 × 400' \
    'sky.svg: \*\*\* — spell sky — 3 points — SVG 300 × 200' \
    'problem: This is not a picture the game can show' \
    'problem: “loose.png” lies in the word list outside any group' \
    "the red warning “Warning 'dog' not found!”"; do
    grep -q "$line" "$work/report.txt" || fail "the report lacks: $line"
done
[[ "$(fingerprint)" == "$before" ]] || fail "the library changed on disk"

browse() {
    HOME="$work" timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync --disable-dev-shm-usage \
        --user-data-dir="$(mktemp -d "$work/profile-XXXXXX")" "$@" "file://$work/sheet.html" 2>>"$work/chromium.log"
}
browse --dump-dom >"$work/dom.html" || fail "chromium --dump-dom: $(tail -5 "$work/chromium.log")"
cards=$(grep -o '<article' "$work/dom.html" | wc -l)
[[ $cards -eq 6 ]] || fail "the browser shows $cards cards, not 6"
grep -q '&lt;b&gt;fish&lt;b&gt; &amp; "chips".png' "$work/dom.html" || fail "the markup name is not shown as text"
browse --screenshot="$work/shot.png" --window-size=1300,1400 >/dev/null || fail "chromium --screenshot: $(tail -5 "$work/chromium.log")"

# Each picture's colour, the grey square and the red border of a card with problems, on screen.
/usr/bin/python3 - "$work/shot.png" <<'PY' || fail "the screenshot lacks what the sheet should show"
import sys
from PIL import Image
shot = Image.open(sys.argv[1]).convert("RGB")
counts = {}
for pixel in shot.getdata():
    counts[pixel] = counts.get(pixel, 0) + 1
def shown(colour, tolerance, least):
    return sum(n for p, n in counts.items() if all(abs(a - b) <= tolerance for a, b in zip(p, colour))) >= least
wanted = {"red cat": (255, 0, 0), "green dog": (0, 170, 0), "blue fox": (0, 0, 255),
          "yellow fish": (255, 200, 0), "magenta SVG sky": (255, 0, 255), "grey square": (236, 236, 236)}
missing = [name for name, colour in wanted.items() if not shown(colour, 12, 2000)]
if not shown((221, 0, 0), 20, 200):
    missing.append("red problem marks")
if missing:
    print("not on the screenshot:", ", ".join(missing))
    sys.exit(1)
PY
if [[ -n "$keep" ]]; then
    cp "$work/shot.png" "$keep"
fi
echo "lumble-check: report, exit statuses, no writing inside the library; the sheet shows $cards cards in chromium"
