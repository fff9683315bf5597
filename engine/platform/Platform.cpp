/*
 * Works out where the app keeps its files and passes checked web and mail addresses to the
 * desktop. The constructor settles the folders once: given paths win, userFolders() fills the
 * gaps, and a refusal leads to paths nothing can be made under. showMailForm() builds a mailto
 * address from percent-encoded parts and sends it through openURL(), so it meets the same scheme
 * check. Opened and refused addresses, mail forms and notifications are kept in lists for the
 * accessors.
 */
#include "platform/Platform.h"

#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>
#include <vector>
#include <unistd.h>
#include <pwd.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> envFolder(const char* name) {
    const char* v = std::getenv(name);
    // A relative value is ignored like an unset one; otherwise the folder would depend on where
    // the program was started.
    if (!v || !*v || v[0] != '/') return std::nullopt;
    return fs::path(v);
}

// HOME, else the account's home in the password database.
std::optional<fs::path> homeDir() {
    if (auto home = envFolder("HOME")) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the account has no entry, and then found stays null. pw_dir
    // points into buf, so it is copied into a path before buf goes.
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return fs::path(found->pw_dir);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Platform::unsafeFolder(const fs::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return std::nullopt;  // not there: nothing is written in it
    // A folder this user cannot write anyway is only read.
    if (::access(folder.c_str(), W_OK) != 0) return std::nullopt;
    if (st.st_uid != ::geteuid())
        return "the folder " + folder.string() + " belongs to another user; the app does not write there";
    if (st.st_mode & S_IWOTH)
        return "other users may write in the folder " + folder.string() + "; the app does not write there";
    return std::nullopt;
}

std::variant<Platform::UserFolders, std::string> Platform::userFolders(const std::string& appFolder) {
    const auto home = homeDir();
    auto base = [&](const char* variable, const char* underHome) -> std::optional<fs::path> {
        // home may be missing as long as both variables are set. With HOME at /home/u and neither
        // variable set, appFolder "app" gives /home/u/.local/share/app and /home/u/.cache/app.
        if (auto set = envFolder(variable)) return set;
        if (home) return *home / underHome;
        return std::nullopt;
    };
    const auto data = base("XDG_DATA_HOME", ".local/share");
    const auto cache = base("XDG_CACHE_HOME", ".cache");
    if (!data || !cache)
        return std::string("no home folder: HOME is not set and this account has none in the password database; "
                           "set HOME (or XDG_DATA_HOME and XDG_CACHE_HOME) to a folder of your own");
    UserFolders f{*data / appFolder, *cache / appFolder};
    for (const fs::path& folder : {f.documents, f.caches}) {
        std::error_code ec;
        // A failure is not reported here: a folder that could not be made gets no objection from
        // unsafeFolder() either. For the documents folder it shows later, as documentsWritable_
        // being false.
        fs::create_directories(folder, ec);
        if (auto why = unsafeFolder(folder)) return *why;
    }
    return f;
}

Platform::Platform(PlatformOptions opt) : opt_(std::move(opt)) {
    documents_ = opt_.documentsDir;
    caches_ = opt_.cachesDir;
    if (documents_.empty() || caches_.empty()) {
        auto folders = userFolders(opt_.appFolder);
        if (auto* f = std::get_if<UserFolders>(&folders)) {
            if (documents_.empty()) documents_ = f->documents;
            if (caches_.empty()) caches_ = f->caches;
        } else {
            // Refused (the start-up refuses before it comes here): a path below a file, so that
            // nothing can be made or written there, nor in the working folder.
            if (documents_.empty()) documents_ = "/dev/null/no-data-folder";
            if (caches_.empty()) caches_ = "/dev/null/no-cache-folder";
        }
    }
    std::error_code ec;
    temp_ = opt_.tempDir.empty() ? fs::temp_directory_path(ec) : opt_.tempDir;
    fs::create_directories(documents_, ec);
    fs::create_directories(caches_, ec);
    // ec is not looked at; this test decides instead, and it is false for the /dev/null path,
    // which is no directory.
    documentsWritable_ = fs::is_directory(documents_) && ::access(documents_.c_str(), W_OK) == 0;
}

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool hasControlOrSpace(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// Only web pages and e-mail forms leave the app; other schemes could start anything the
// desktop has registered for them.
bool mayHandOn(const std::string& url) {
    if (hasControlOrSpace(url)) return false;
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = lower(url.substr(0, colon));
    std::string rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    // The two slashes must be followed by something: a rest of just "//" has size 2 and is
    // refused.
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.compare(0, 2, "//") == 0;
    return false;
}

// Percent-encodes everything but the unreserved characters (and the extra ones kept).
std::string percentEncode(const std::string& s, const std::string& keep = "") {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != std::string::npos) {
            out += c;
        } else {
            out += '%';
            // The high four bits pick the first digit and the low four the second: a space, 0x20,
            // becomes %20. A two-byte UTF-8 character becomes two such groups.
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

// One recipient: something@domain, with no separators that would add recipients or fields.
bool plainAddress(const std::string& a) {
    auto at = a.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= a.size() || a.find('@', at + 1) != std::string::npos)
        return false;
    if (hasControlOrSpace(a)) return false;
    return a.find_first_of(",;?&%<>\"\\") == std::string::npos;
}

}  // namespace

bool Platform::openURL(const std::string& url) {
    if (!mayHandOn(url)) {
        refused_.push_back(url);
        // A refused address may hold line breaks, so it is encoded to keep the log entry on one
        // line. % is kept, so escapes already in it are not encoded twice.
        if (log_) log_->log("openURL refused (only http, https and mailto addresses are opened): " +
                            (hasControlOrSpace(url) ? percentEncode(url, ":/?&=#%@+") : url));
        return false;
    }
    // Recorded before the opener is tried, so the address is listed even when the start below
    // fails.
    opened_.push_back(url);
    if (!opt_.openUrlsOnDesktop) {
        if (log_) log_->log("openURL: " + url);
        return true;
    }
    // The URL is passed as one argument to xdg-open, never through a shell.
    pid_t pid;
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        if (log_) log_->log("openURL (no desktop opener): " + url);
        return false;
    }
    // Reaped off the event loop, so no finished opener lingers as a zombie.
    std::thread([pid] {
        // The thread holds a copy of pid and nothing of this object, so it may outlive the
        // Platform.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::string Platform::encodeURIComponent(const std::string& value) { return percentEncode(value); }

std::optional<std::string> Platform::mailtoURL(const MailForm& form) {
    if (!plainAddress(form.to)) return std::nullopt;
    // plainAddress() has already refused ?, & and % in the recipient. In subject and body they are
    // encoded, so "A & B" becomes A%20%26%20B and cannot start a new field.
    return "mailto:" + percentEncode(form.to, "@!$'*+=^`{|}") + "?subject=" + percentEncode(form.subject) +
           "&body=" + percentEncode(form.body);
}

bool Platform::showMailForm(const MailForm& form) {
    auto url = mailtoURL(form);
    if (!url) {
        if (log_) log_->log("mail form refused: the recipient is not a plain e-mail address");
        return false;
    }
    mailForms_.push_back(form);
    return openURL(*url);
}

int Platform::scheduleNotification(double delaySeconds, const std::string& alert) {
    // Numbers go on rising after cancelNotifications(), so cancelled ids do not come back. Nothing
    // is timed here; this is only a record.
    int id = nextNotification_++;
    notifications_.push_back({id, delaySeconds, alert});
    return id;
}

void Platform::cancelNotifications() { notifications_.clear(); }

}  // namespace engine
