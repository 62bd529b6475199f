#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the entry fuzzer with clang (in build/fuzz) and runs it: one worker, niced.
#   tools/fuzz.sh [seconds] [libFuzzer options...]    default 600 seconds
# New inputs go to build/fuzz/corpus, inputs that break a check to build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
(($# > 0)) && shift

source tools/install-deps.sh
ohmira_install_deps debian-packages.txt tests/fuzz/debian-packages.txt
ohmira_generate_locales

build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DOHMIRA_FUZZ=ON >/dev/null
cmake --build "$build" --parallel 2 --target fuzz_entry
mkdir -p "$build/corpus" "$build/artifacts"
# The committed seeds are read, never written: only the first folder receives new inputs.
exec nice "$build/tests/fuzz/fuzz_entry" "$build/corpus" tests/fuzz/corpus/entry \
  -dict=tests/fuzz/entry.dict -max_total_time="$seconds" -timeout=5 -max_len=1024 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
