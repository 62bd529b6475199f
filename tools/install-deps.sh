#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing and generates the locales the tests need.
# Sourced by run.sh, test.sh and tools/fuzz.sh.
set -euo pipefail

# Runs a command as root: directly when we are root, through sudo otherwise.
ohmira_as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "error: this needs root and sudo is not available: $*" >&2
    return 1
  fi
}

# Installs the packages listed in the given files (default: debian-packages.txt) that are
# missing; one package a line, "#" starts a comment line.
ohmira_install_deps() {
  local root list missing=() pkg
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  (($# == 0)) && set -- "$root/debian-packages.txt"
  for list in "$@"; do
    while read -r pkg; do
      [[ -z "$pkg" || "$pkg" == \#* ]] && continue
      if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
      fi
    done <"$list"
  done
  ((${#missing[@]} == 0)) && return 0

  echo "Installing missing Debian packages: ${missing[*]}"
  ohmira_as_root apt-get update -qq
  ohmira_as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Prints those of the named locales that are not installed.
ohmira_missing_locales() {
  local name installed
  # `locale -a` spells them fr_FR.utf8.
  installed="$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-')"
  for name in "$@"; do
    if ! grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name" | tr -d '-')" <<<"$installed"; then
      echo "$name"
    fi
  done
}

# The engine's locale tests and the entry fuzzer run under a locale with a decimal comma.
# Generates fr_FR.UTF-8 and de_DE.UTF-8 where they are missing (needs the locales package,
# listed in debian-packages.txt); costs one `locale -a` when both are there.
ohmira_generate_locales() {
  local name missing
  mapfile -t missing < <(ohmira_missing_locales fr_FR.UTF-8 de_DE.UTF-8)
  ((${#missing[@]} == 0)) && return 0

  echo "Generating missing locales: ${missing[*]}"
  for name in "${missing[@]}"; do
    # Enabled in /etc/locale.gen too, so a later locale-gen keeps them.
    if grep -q "^# *$name UTF-8\$" /etc/locale.gen 2>/dev/null; then
      ohmira_as_root sed -i "s/^# *\($name UTF-8\)\$/\1/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8\$" /etc/locale.gen 2>/dev/null; then
      echo "$name UTF-8" | ohmira_as_root tee -a /etc/locale.gen >/dev/null
    fi
    # -c writes the locale despite harmless warnings, whose exit status is checked below.
    ohmira_as_root localedef -i "${name%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias \
      "$name" || true
  done
  mapfile -t missing < <(ohmira_missing_locales "${missing[@]}")
  if ((${#missing[@]} > 0)); then
    echo "error: could not generate the locales ${missing[*]}" >&2
    return 1
  fi
}
