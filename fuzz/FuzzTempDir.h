#pragma once
// A folder of its own under TMPDIR (or /tmp) for a fuzz target that writes files, made on first
// use and removed when the process ends, so fuzzing never writes into the user's folders.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/pemdor-fuzz.XXXXXX";
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        if (path_.empty()) std::abort();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The one folder of this process.
inline const std::filesystem::path& tempDir() {
    static TempDir dir;
    return dir.path();
}

}  // namespace fuzzsupport
