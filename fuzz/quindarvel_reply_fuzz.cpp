// Feeds arbitrary bytes to every reader of the second family front end's back-end replies and
// of its recommendation feed. The first byte picks nothing: every reader sees the same input.
#include "quindarvelAssets/Readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rd = quindarvelAssets::readers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    auto login = rd::readLoginReply(body);
    if (login.userId && login.userId->empty()) __builtin_trap();
    auto reg = rd::readRegisterReply(body);
    if (reg.id && reg.userNameExists) __builtin_trap();
    rd::readChildAddReply(body);
    rd::readParentReply(body);
    auto list = rd::readChildListReply(body);
    // A child the front end keeps always has an avatar number the pages can draw.
    if (list.kind == rd::ChildListReply::Kind::Child && !rd::isAvatarNumber(list.child.avatar)) __builtin_trap();
    std::string fault;
    if (auto feed = rd::readFeed(body, &fault)) {
        for (auto& [name, block] : feed->blocks)
            if (name != "accBlock1" && name != "accBlock2" && name != "statsBlock1" && name != "statsBlock2")
                __builtin_trap();
    }
    return 0;
}
