// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the value field's reading and both conversions; tools/fuzz.sh runs it.
#include "entry_checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Without a decimal comma in force the checks could not tell a locale-bound reading apart.
    if (ohmira::fuzz::useCommaLocale() == nullptr) {
        std::fputs("fuzz_entry: neither fr_FR.UTF-8 nor de_DE.UTF-8 is installed; "
                   "tools/install-deps.sh generates them\n",
                   stderr);
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = ohmira::fuzz::entryFailure(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "fuzz_entry: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
