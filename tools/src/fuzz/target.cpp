/*
 * Joins a program's Seeds and Feed to the two functions that libFuzzer calls, and turns a broken
 * promise into an abort.
 */
#include "target.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/files.h"

using namespace korvel;

void fuzz::Require(bool promise, const char* what) {
    if (promise) return;
    fmt::print(stderr, "broken promise: {}\n", what);
    std::abort();
}

// The first argument is the corpus folder, or one input to repeat.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 2 || !platform::FolderExists((*argv)[1])) return 0;
    for (int number = 0; const auto& seed : fuzz::Seeds()) {
        // The names are the same on each run, so the seeds do not pile up in the corpus.
        platform::WriteFile(fmt::format("{}/seed-{}", (*argv)[1], ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
