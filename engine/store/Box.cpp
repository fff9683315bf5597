#include "engine/store/Box.h"

#include "engine/core/JsonRead.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>

namespace engine {

namespace fs = std::filesystem;

Box::Box(std::string id) : id_(std::move(id)) { data_["id"] = id_; }

Box::Box(const fs::path& documentsDir, std::string id) : id_(std::move(id)) {
    path_ = documentsDir / "boxes" / (id_ + ".box");
    load();
    data_["id"] = id_;
}

void Box::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        loadState_ = LoadState::Missing;
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    auto parsed = jsonread::parse(ss.str());
    if (parsed && parsed->is_object()) {
        data_ = std::move(*parsed);
        loadState_ = LoadState::Loaded;
        return;
    }
    // Keep the damaged file for inspection, out of the way of the next save.
    loadState_ = LoadState::Corrupt;
    fs::path aside = path_;
    aside += ".bad-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (!ec) setAside_ = aside;
    data_ = nlohmann::json::object();
}

const nlohmann::json& Box::at(const std::string& key) const {
    static const nlohmann::json kNull;
    auto it = data_.find(key);
    return it == data_.end() ? kNull : *it;
}

bool Box::getBool(const std::string& key, bool fallback) const {
    auto& v = at(key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

double Box::getNumber(const std::string& key, double fallback) const {
    auto& v = at(key);
    return v.is_number() ? v.get<double>() : fallback;
}

std::string Box::getString(const std::string& key, const std::string& fallback) const {
    auto& v = at(key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

bool Box::save() {
    if (path_.empty()) return true;
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : data_.items())
        if (!transient_.count(k) && !v.is_null()) out[k] = v;
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    return writeFileAtomically(path_, out.dump(), &lastError_);
}

bool writeFileAtomically(const fs::path& path, const std::string& text, std::string* error) {
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + tmp.string();
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            if (error) *error = "cannot write " + tmp.string();
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        if (error) *error = "cannot replace " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
