#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
ohmira_install_deps
ohmira_generate_locales

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DOHMIRA_WERROR=ON
cmake --build build/test --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
