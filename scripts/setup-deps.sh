#!/usr/bin/env bash
# Installs the Debian packages Lumble needs. Usage: scripts/setup-deps.sh run|test
#   run   building and playing the game (`make run`)
#   test  that, plus the tests, sanitizers, fuzzers, benchmarks and packaging (`make test`)
# Idempotent: it asks apt only for what is missing, so a second run is quiet.
set -euo pipefail

# Building and playing the game.
run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins
  libqt6svg6 qt6-qpa-plugins
  libicu-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  qt6-wayland
  # HEIF and AVIF pictures; Debian 12's libheif1 brings its decoders, libde265 and dav1d.
  libheif-dev
  fonts-dejavu-core fonts-liberation
)

# Everything `make test`, `make bench`, `make package` and the tools add.
test_packages=(
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-noto-color-emoji python3-pil
  xvfb xdotool x11-utils imagemagick libx11-dev python3 openbox
  at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 dbus dbus-bin
  libjpeg-turbo-progs libheif-examples hyperfine time libxdamage-dev
  pulseaudio pulseaudio-utils
  sway wtype grim libwayland-dev
  dpkg-dev desktop-file-utils appstream lintian librsvg2-bin
  chromium # opens lumble-check's sheet as a reader would
)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Lumble needs these Debian packages, and installing them needs root (there is no sudo here):" \
      "as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

# Another apt (an update, or unattended upgrades) may hold the lock for a while: wait for it.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

echo "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"
"${apt_get[@]}" update
download=$("${apt_get[@]}" install --no-install-recommends --print-uris -qq "${missing[@]}" |
  awk '{ bytes += $3 } END { printf "%d", bytes / 1000000 }')
echo "About ${download} MB to download; the first run takes several minutes."
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
