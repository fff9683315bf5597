// The box loader over arbitrary file contents: loading never throws or crashes, a file that is
// not a JSON object loads as an empty box and is moved aside, and a box that loaded saves and
// loads again to the same data.
#include "FuzzTempDir.h"
#include "engine/store/Box.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path docs = fuzzsupport::tempDir() / "documents";
    std::error_code ec;
    fs::remove_all(docs, ec);
    fs::create_directories(docs / "boxes");
    {
        std::ofstream out(docs / "boxes" / "fuzz.box", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Box box(docs, "fuzz");
    if (box.loadState() == engine::Box::LoadState::Missing) std::abort();
    if (!box.data().is_object() || box.getString("id") != "fuzz") std::abort();
    if (box.loadState() == engine::Box::LoadState::Corrupt) {
        if (box.data().size() != 1 || fs::exists(box.path())) std::abort();
        return 0;
    }
    // The readers of the box's values take every key whatever its type.
    for (auto& [k, v] : box.data().items()) {
        (void)v;
        box.getBool(k);
        box.getNumber(k);
        box.getString(k);
        box.has(k);
    }
    if (!box.save()) std::abort();
    engine::Box again(docs, "fuzz");
    if (again.loadState() != engine::Box::LoadState::Loaded) std::abort();
    auto expected = box.data();
    for (auto it = expected.begin(); it != expected.end();)
        it = it->is_null() ? expected.erase(it) : std::next(it);
    if (again.data() != expected) std::abort();
    return 0;
}
