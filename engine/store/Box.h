#pragma once
// A persistent key-value box: one JSON object in "<documents>/boxes/<id>.box". Loading never
// throws: a missing file gives an empty box, a damaged one is moved aside and gives an empty
// box. Saving writes a temporary file and renames it over the old one.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace engine {

class UnsavedBoxes;

class Box {
public:
    enum class LoadState { Loaded, Missing, Corrupt, Memory };

    // A box held in memory only, never written.
    explicit Box(std::string id = "");
    // A box backed by its file in documentsDir/boxes.
    Box(const std::filesystem::path& documentsDir, std::string id);
    ~Box();
    // A box is one file's record: never copied, so that no two copies save over each other.
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    const std::string& id() const { return id_; }
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    bool has(const std::string& key) const { return data_.contains(key) && !data_[key].is_null(); }
    nlohmann::json& operator[](const std::string& key) { return data_[key]; }
    const nlohmann::json& at(const std::string& key) const;
    void erase(const std::string& key) { data_.erase(key); }

    bool getBool(const std::string& key, bool fallback = false) const;
    double getNumber(const std::string& key, double fallback = 0) const;
    // A whole number that fits 64 bits; a fraction, a number out of that range or another type
    // is no integer.
    std::optional<int64_t> getInteger(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    // Keys that live in memory but never reach the file.
    void keepOutOfFile(const std::string& key) { transient_.insert(key); }

    // Returns false when the file could not be written; memory stays as it is, the old file
    // stays whole, and the box counts as unsaved until a save succeeds.
    bool save();
    bool unsaved() const { return unsaved_; }
    void setSync(bool on) { sync_ = on; }
    bool sync() const { return sync_; }

    LoadState loadState() const { return loadState_; }
    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file was moved, when it was.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
    const std::string& lastError() const { return lastError_; }

private:
    friend class UnsavedBoxes;
    void load();

    std::string id_;
    std::filesystem::path path_;
    nlohmann::json data_ = nlohmann::json::object();
    std::set<std::string> transient_;
    bool sync_ = true;
    LoadState loadState_ = LoadState::Memory;
    std::optional<std::filesystem::path> setAside_;
    std::string lastError_;
    bool unsaved_ = false;
    UnsavedBoxes* watcher_ = nullptr;
};

// Writes text to path through a temporary file and a rename, so readers see the old or the
// new content, never half of it.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& text, std::string* error = nullptr);

}  // namespace engine
