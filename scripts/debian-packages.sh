#!/usr/bin/env bash
# Prints, one a line, the Debian packages that the roles named need (run, test,
# package), as this release names them, from scripts/debian-packages.txt.
# Usage: scripts/debian-packages.sh ROLE...
# A package this release lacks is named on stderr and the exit status is 1;
# before `apt-get update` apt may not know a package yet, so the setup asks again after it.
set -euo pipefail
list="$(dirname "$0")/debian-packages.txt"

entries=()
while read -r name roles; do
  [[ -z $name || $name == \#* ]] && continue
  for role in "$@"; do
    if [[ " $roles " == *" $role "* ]]; then
      entries+=("$name")
      break
    fi
  done
done <"$list"

# The clang this release installs, by the versioned package that `clang` depends on.
clang=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
names=()
for entry in "${entries[@]}"; do
  names+=("${entry//\{clang\}/${clang:-?}}")
done

# The packages apt can install or has installed, in one look-up.
known=" $(apt-cache policy "${names[@]#\?}" 2>/dev/null | awk '
  /^[^ ].*:$/ { name = substr($0, 1, length($0) - 1) }
  ($1 == "Installed:" || $1 == "Candidate:") && $2 != "(none)" { print name }' | sort -u | tr '\n' ' ') "

release=$(. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-this system}") || release="this system"
lacking=0
for name in "${names[@]}"; do
  if [[ $name == \?* ]]; then
    [[ $known == *" ${name#\?} "* ]] && echo "${name#\?}"
  elif [[ $known == *" $name "* ]]; then
    echo "$name"
  elif [[ $name == *"-?-"* ]]; then
    echo "$release offers no clang package, whose runtime Lumble's sanitizers and fuzzers need" >&2
    lacking=1
  else
    roles=" $(grep "^$name " "$list" | cut -d' ' -f2-) "
    needed_by=$([[ $roles == *" run "* ]] && echo "make run" || echo "make test")
    echo "$release has no package named $name, which Lumble's $needed_by needs" >&2
    lacking=1
  fi
done
exit "$lacking"
