/*
 * Loads a box's JSON file once, at construction, then answers lookups from memory and writes the
 * whole object back on request. Changes stay in data_ until save() runs, which hands the finished
 * text to writeFileAtomically(). The outcome is kept in unsaved_, the flag UnsavedBoxes reads to
 * choose which boxes to save again.
 */
#include "store/Box.h"

#include "base/JsonRead.h"
#include "store/UnsavedBoxes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>

namespace engine {

namespace fs = std::filesystem;

// path_ stays empty, and save() takes that as nothing to write and reports success.
Box::Box(std::string id) : id_(std::move(id)) { data_["id"] = id_; }

Box::Box(const fs::path& documentsDir, std::string id) : id_(std::move(id)) {
    path_ = documentsDir / "boxes" / (id_ + ".box");
    load();
    // Set after load(), which may replace data_ whole, so the id given here wins over one in the
    // file.
    data_["id"] = id_;
}

Box::~Box() {
    // The watcher keeps a raw pointer to this box and must drop it before the memory goes.
    if (watcher_) watcher_->forget(*this);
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
    // Valid JSON that is no object, such as [1,2], counts as damaged too.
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

// An absent key gives a shared null and adds nothing to data_, unlike operator[]. Null fits none
// of the getters' types, so they return their fallback.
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

std::optional<int64_t> Box::getInteger(const std::string& key) const {
    auto n = jsonread::integer(data_, key);
    return n ? std::optional<int64_t>(*n) : std::nullopt;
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
    unsaved_ = !writeFileAtomically(path_, out.dump(), &lastError_);
    return !unsaved_;
}

bool writeFileAtomically(const fs::path& path, const std::string& text, std::string* error) {
    fs::path tmp = path;
    tmp += ".tmp";
    auto fail = [&](const char* what) {
        // Reads errno, so fail() has to run before close() and unlink(), which may overwrite it.
        if (error) *error = std::string(what) + " " + tmp.string() + ": " + std::strerror(errno);
        return false;
    };
    // A temporary file left by a save cut short, whatever its length, its permissions or where
    // a link of that name points, goes first: the new one is made afresh and only ever holds
    // this text.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot open");
    size_t done = 0;
    // write() may take only part of the text: if it takes 4 of 10 bytes, done becomes 4 and the
    // next call offers the other 6.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            fail("cannot write");
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The data has to reach the disk before the rename, or a power cut could leave the final name
    // on a file without its content.
    if (::fsync(fd) != 0) {
        fail("cannot write");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot replace " + path.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
