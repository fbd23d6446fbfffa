#!/usr/bin/env bash
# Installs the Debian packages Lumble needs. Usage: scripts/setup-deps.sh run|test
#   run   building and playing the game (`make run`)
#   test  that, plus the tests, sanitizers, fuzzers, benchmarks and packaging (`make test`)
# Idempotent: it asks apt only for what is missing, so a second run is quiet.
set -euo pipefail

# The names come from the one list, shared with the Debian package's dependencies.
here=$(dirname "$0")
case "${1:-}" in
  run) roles=(run) ;;
  test) roles=(run test) ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

# The packages this release calls them, less those installed; a name apt does
# not know yet (before its first update) counts as missing.
missing_packages() {
  local packages status p
  packages=$(bash "$here/debian-packages.sh" "${roles[@]}" 2>"$1") || return 1
  for p in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || echo "$p"
  done
}

complaints=$(mktemp)
trap 'rm -f "$complaints"' EXIT
if missing=$(missing_packages "$complaints") && [[ -z $missing ]]; then
  exit 0
fi
missing=$(echo $missing)

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Lumble needs these Debian packages, and installing them needs root (there is no sudo here):" \
      "as root, run: apt-get update && apt-get install --no-install-recommends $missing" >&2
    exit 1
  fi
  as_root=(sudo)
fi

# Another apt (an update, or unattended upgrades) may hold the lock for a while: wait for it.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

"${apt_get[@]}" update
if ! missing=$(missing_packages "$complaints"); then
  cat "$complaints" >&2
  exit 1
fi
[[ -n $missing ]] || exit 0
read -r -d '' -a missing <<<"$missing" || true
echo "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"
download=$("${apt_get[@]}" install --no-install-recommends --print-uris -qq "${missing[@]}" |
  awk '{ bytes += $3 } END { printf "%d", bytes / 1000000 }')
echo "About ${download} MB to download; the first run takes several minutes."
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
