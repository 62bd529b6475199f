#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and runs every test.
#   ./test.sh             the ordinary build, in build/test
#   ./test.sh --sanitize  everything built with AddressSanitizer and UndefinedBehaviorSanitizer,
#                         in build/sanitize; any report fails the run
set -euo pipefail
cd "$(dirname "$0")"

build=build/test
options=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build/sanitize
    options=(-DOHMIRA_SANITIZE=ON)
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac

source tools/install-deps.sh
ohmira_install_deps
ohmira_generate_locales

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DOHMIRA_WERROR=ON "${options[@]}"
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
