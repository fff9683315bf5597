#pragma once
// A fresh folder under the tests' temporary folder (TEST_TMPDIR when it is set, as ./test.sh
// does, else the system's), removed with its contents at the end.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class TempDir {
public:
    TempDir() : TempDir(base()) {}
    // Under another folder: a test that drops to another user needs one that user can reach,
    // which the tests' own folder (private to the user running them) may not be.
    explicit TempDir(const std::filesystem::path& under) {
        std::random_device rd;
        path_ = under / ("pemdor-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& p) const { return path_ / p; }

    // The folder all of them go under.
    static std::filesystem::path base() {
        const char* dir = std::getenv("TEST_TMPDIR");
        if (dir && *dir) return dir;
        return std::filesystem::temp_directory_path();
    }

private:
    std::filesystem::path path_;
};
