#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a release build and starts Ohmira.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
ohmira_install_deps

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Ohmira needs a graphical display; none is set (no DISPLAY or WAYLAND_DISPLAY). Run it from a desktop session, or without one: xvfb-run ./run.sh" >&2
  exit 1
fi

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOHMIRA_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"
exec build/release/ohmira "$@"
