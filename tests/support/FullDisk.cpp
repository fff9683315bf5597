/*
 * Makes writes fail in three ways, each lasting as long as one object lives. The SQLite part
 * registers a copy of the default VFS as the new default: open() puts a File head before the real
 * file and gives SQLite a method table that forwards to it, except that write() first looks at the
 * owner's full flag. The size cap acts on the whole process through a resource limit and a signal
 * setting, and puts both back. The tmpfs is mounted on a folder, filled through one file and
 * detached at the end.
 */
#include "support/FullDisk.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

// A file of the wrapping VFS: its own head, then the real file of the default VFS, whose
// size SQLite adds to ours when it allocates a file.
struct FullDiskVfs::File {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, and the casts to File
    // rely on both having the same address.
    sqlite3_file base;
    FullDiskVfs* owner;
    // The real file starts right after this head, in the extra room that szOsFile asks SQLite to
    // allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }
};

namespace {

using F = FullDiskVfs;

#define REAL(f) F::File::realOf(f)
// The ## drops the comma when there are no further arguments, so FORWARD(xClose) calls the real
// xClose with the real file alone.
#define FORWARD(name, ...) REAL(f)->pMethods->name(REAL(f), ##__VA_ARGS__)

int xClose(sqlite3_file* f) { return FORWARD(xClose); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return FORWARD(xRead, p, n, o); }
int xTruncate(sqlite3_file* f, sqlite3_int64 s) { return FORWARD(xTruncate, s); }
int xSync(sqlite3_file* f, int flags) { return FORWARD(xSync, flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return FORWARD(xFileSize, s); }
int xLock(sqlite3_file* f, int l) { return FORWARD(xLock, l); }
int xUnlock(sqlite3_file* f, int l) { return FORWARD(xUnlock, l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return FORWARD(xCheckReservedLock, r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return FORWARD(xFileControl, op, a); }
int xSectorSize(sqlite3_file* f) { return FORWARD(xSectorSize); }
int xDeviceCharacteristics(sqlite3_file* f) { return FORWARD(xDeviceCharacteristics); }
int xShmMap(sqlite3_file* f, int r, int sz, int e, void volatile** p) { return FORWARD(xShmMap, r, sz, e, p); }
int xShmLock(sqlite3_file* f, int o, int n, int flags) { return FORWARD(xShmLock, o, n, flags); }
void xShmBarrier(sqlite3_file* f) { FORWARD(xShmBarrier); }
int xShmUnmap(sqlite3_file* f, int d) { return FORWARD(xShmUnmap, d); }
// No memory-mapped pages: every read and write goes through the calls above.
int xFetch(sqlite3_file*, sqlite3_int64, int, void** p) {
    *p = nullptr;
    // A null page with SQLITE_OK is no error: SQLite then reads the page through xRead.
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

#undef FORWARD
#undef REAL

sqlite3_io_methods methodsWith(int (*write)(sqlite3_file*, const void*, int, sqlite3_int64)) {
    sqlite3_io_methods m{};
    // Version 3 tells SQLite that the table goes as far as xFetch and xUnfetch, so the
    // shared-memory calls and these two must all be set.
    m.iVersion = 3;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = write;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    m.xShmMap = xShmMap;
    m.xShmLock = xShmLock;
    m.xShmBarrier = xShmBarrier;
    m.xShmUnmap = xShmUnmap;
    m.xFetch = xFetch;
    m.xUnfetch = xUnfetch;
    return m;
}

}  // namespace

int FullDiskVfs::write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    auto* file = reinterpret_cast<File*>(f);
    // The flag is read through the owner at each write, so it also takes effect on files opened
    // before it changed. A refused write never reaches the real file, whose bytes stay as they
    // were.
    if (file->owner->full_) {
        ++file->owner->refused_;
        return SQLITE_FULL;
    }
    return file->real()->pMethods->xWrite(file->real(), data, amount, offset);
}

int FullDiskVfs::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    // Static because SQLite keeps the pointer in each open file; one table serves them all, as
    // what differs per file is in its File head.
    static const sqlite3_io_methods kMethods = methodsWith(&FullDiskVfs::write);
    auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    file->owner = self;
    // SQLite calls xClose only where pMethods is set, so after a failed open nothing is forwarded
    // to a file that was never opened.
    file->base.pMethods = nullptr;
    int rc = self->real_->xOpen(self->real_, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

FullDiskVfs::FullDiskVfs() {
    // Looked up before the registration below, after which a null name would find this VFS itself.
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.iVersion = real_->iVersion;
    // Room for the head and the real file together: a head of 16 bytes and a real file of 120
    // would give 136.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.zName = "pemdor-full-disk";
    vfs_.pAppData = this;
    vfs_.xOpen = &FullDiskVfs::open;
    // The rest (delete, access, full path, randomness, time) are the default VFS's own, and
    // take their VFS argument only to reach its app data, which they do not use on unix.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through this VFS must be closed first, since their files still point to it as
// owner. Registering the real one again makes it the default for later opens.
FullDiskVfs::~FullDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

FileSizeCap::FileSizeCap(rlim_t bytes) {
    // Past the cap the kernel sends SIGXFSZ, which would end the process; ignored, the write
    // fails with EFBIG instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit changes. The hard limit is kept, as a process without privileges could
    // not raise it again when the destructor restores the old values.
    rlimit cap = old_;
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
}

FileSizeCap::~FileSizeCap() {
    // The limit is lifted before the old handler returns, so no write in between can meet the cap
    // and raise a signal that ends the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

SmallTmpfs::SmallTmpfs(const std::filesystem::path& at, size_t bytes) : at_(at) {
    std::filesystem::create_directories(at_);
    const std::string opts = "size=" + std::to_string(bytes) + ",mode=0755";
    // A refused mount does not throw: mounted_ stays false and why_ holds the system's reason, so
    // a test can check before it goes on.
    if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, opts.c_str()) == 0) mounted_ = true;
    else why_ = std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
}

SmallTmpfs::~SmallTmpfs() {
    // Detaching takes the mount out of the folder tree at once, even if a file in it is still
    // open.
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
}

// Needs mounted() to be true, as otherwise the path is an ordinary folder on the disk below.
// Appending lets a second call go on from the end of an existing filler.
void SmallTmpfs::fill() {
    int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'f');
    // Whole blocks first, then single bytes until not one more fits.
    while (::write(fd, block.data(), block.size()) > 0) {}
    while (::write(fd, block.data(), 1) > 0) {}
    ::close(fd);
}

void SmallTmpfs::drain() {
    std::error_code ec;
    // With the error code a missing filler does not throw, so draining twice does no harm.
    std::filesystem::remove(at_ / "filler", ec);
}

size_t SmallTmpfs::freeBytes() const {
    struct statvfs st {};
    if (::statvfs(at_.c_str(), &st) != 0) return 0;
    // Counts whole blocks open to unprivileged users: 3 free blocks of 4096 bytes give 12288. A
    // failed statvfs gives 0 as well, the same answer as a full one.
    return static_cast<size_t>(st.f_bavail) * st.f_frsize;
}
