#include "engine/platform/Platform.h"

#include <cstdlib>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

static fs::path homeDir() {
    const char* h = std::getenv("HOME");
    return h && *h ? fs::path(h) : fs::temp_directory_path();
}

fs::path Platform::defaultDocumentsDir(const std::string& appFolder) {
    const char* x = std::getenv("XDG_DATA_HOME");
    fs::path base = x && *x ? fs::path(x) : homeDir() / ".local" / "share";
    return base / appFolder;
}

fs::path Platform::defaultCachesDir(const std::string& appFolder) {
    const char* x = std::getenv("XDG_CACHE_HOME");
    fs::path base = x && *x ? fs::path(x) : homeDir() / ".cache";
    return base / appFolder;
}

Platform::Platform(PlatformOptions opt) : opt_(std::move(opt)) {
    documents_ = opt_.documentsDir.empty() ? defaultDocumentsDir("pemdor-grade3") : opt_.documentsDir;
    caches_ = opt_.cachesDir.empty() ? defaultCachesDir("pemdor-grade3") : opt_.cachesDir;
    std::error_code ec;
    temp_ = opt_.tempDir.empty() ? fs::temp_directory_path(ec) : opt_.tempDir;
    fs::create_directories(documents_, ec);
    fs::create_directories(caches_, ec);
    documentsWritable_ = fs::is_directory(documents_) && ::access(documents_.c_str(), W_OK) == 0;
}

bool Platform::openURL(const std::string& url) {
    opened_.push_back(url);
    if (!opt_.openUrlsOnDesktop) return true;
    // The URL is passed as one argument to xdg-open, never through a shell.
    pid_t pid;
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    return true;
}

int Platform::scheduleNotification(double delaySeconds, const std::string& alert) {
    int id = nextNotification_++;
    notifications_.push_back({id, delaySeconds, alert});
    return id;
}

void Platform::cancelNotifications() { notifications_.clear(); }

}  // namespace engine
