#pragma once
// Ways to make writes fail as on a full disk, for the parts that must keep what they could not
// write:
// - FullDiskVfs: every SQLite connection opened while it lives goes through it; while it is
//   full, each write to any SQLite file fails with SQLITE_FULL, as SQLite reports a disk with
//   no space left.
// - FileSizeCap: while it lives, no file of this process may grow past a few bytes, so a write
//   of a box's temporary file fails in the kernel as it would on a full disk.
// - SmallTmpfs: a real tmpfs of a few hundred KB (needs root; mounted() says whether it is),
//   filled by fill() until no byte more fits, freed by drain().
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>

class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void setFull(bool full) { full_ = full; }
    bool full() const { return full_; }
    // Writes refused since the last setFull(true).
    int refusedWrites() const { return refused_; }

    struct File;  // one open file: this VFS's head before the real file

private:
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    bool full_ = false;
    int refused_ = 0;
};

class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

class SmallTmpfs {
public:
    SmallTmpfs(const std::filesystem::path& at, size_t bytes);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    // Why it is not mounted.
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return at_; }
    // Fills every free byte with a file of its own; drain() removes it.
    void fill();
    void drain();
    // Bytes still free.
    size_t freeBytes() const;

private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};
