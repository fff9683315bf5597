/*
 * Keeps secrets by name in the desktop's credential service, in memory or in a file.
 * platformKeyStore() tries the service and falls back to memory; it does not pick the file store.
 * The file store caches nothing: get, put and erase load the whole file, and a change writes it
 * all again through a temporary file.
 */
#include "QV/Classes/Models/KeyStore.h"

#include "QV/Classes/Models/SecretServiceKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace QV::Classes::Models {

std::optional<std::string> MemoryKeyStore::get(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryKeyStore::put(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}

std::unique_ptr<KeyStore> platformKeyStore() {
    if (auto secrets = openSecretServiceKeyStore()) return secrets;
    // No credential service: the secrets last for this run only, and the family area logs
    // in afresh on the next one.
    return std::make_unique<MemoryKeyStore>();
}

std::map<std::string, std::string> FileKeyStore::load() const {
    std::map<std::string, std::string> values;
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line)) {
        // Cuts at the first '=', so a value may hold more of them: "a=b=c" gives the name "a" and
        // the value "b=c".
        auto eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

bool FileKeyStore::save(const std::map<std::string, std::string>& values) const {
    std::error_code ec;
    // The error is not looked at here: without the folder, the open below fails and save() returns
    // false.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string text;
    for (auto& [k, v] : values) text += k + "=" + v + "\n";
    auto tmp = file_;
    tmp += ".tmp";
    // Made with mode 0600 from the start, so the key is never readable by others.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close() stands first in the expression so that the descriptor is closed even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    if (ok) std::filesystem::rename(tmp, file_, ec);
    if (!ok || ec) std::filesystem::remove(tmp, ec);
    return ok && !ec;
}

std::optional<std::string> FileKeyStore::get(const std::string& key) {
    auto values = load();
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool FileKeyStore::put(const std::string& key, const std::string& value) {
    // These characters would make load() read back a different entry, so the pair is refused
    // before the file is touched.
    if (key.find_first_of("=\n") != std::string::npos || value.find('\n') != std::string::npos) return false;
    auto values = load();
    values[key] = value;
    return save(values);
}

void FileKeyStore::erase(const std::string& key) {
    auto values = load();
    if (values.erase(key)) save(values);
}

}  // namespace QV::Classes::Models
