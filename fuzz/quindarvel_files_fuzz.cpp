// Feeds arbitrary bytes, as the content of a text file, to every reader of the second family
// front end's text files ("savedTime.txt", the answer-count files, "childRegistered.txt",
// "reccomendedData.txt").
#include "quindarvelAssets/Readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rd = quindarvelAssets::readers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view raw(reinterpret_cast<const char*>(data), size);
    auto lines = rd::splitLines(raw);
    if (lines.empty()) __builtin_trap();
    auto time = rd::readSavedTime(raw);
    if (time.seconds && (*time.seconds < 0 || *time.seconds > rd::kMaxCount)) __builtin_trap();
    auto counts = rd::readCounts(raw);
    if (counts.counts) {
        auto c = *counts.counts;
        if (c.right < 0 || c.total < 0 || c.right > rd::kMaxCount || c.total > rd::kMaxCount) __builtin_trap();
        // The percentage the learning page shows must not overflow.
        volatile long long pct = c.total > 0 ? c.right * 100 / c.total : 0;
        (void)pct;
    }
    auto child = rd::readChildFile(raw);
    if (!child.child.avatar.empty() && !rd::isAvatarNumber(child.child.avatar)) __builtin_trap();
    rd::readFeed(raw);
    return 0;
}
