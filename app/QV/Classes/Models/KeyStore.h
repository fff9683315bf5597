#pragma once
// Where the family area keeps its secrets (the parent's password and the session token):
// never in a box file or the log. The desktop's credential store when the platform offers
// one; otherwise memory that lasts for the run.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace QV::Classes::Models {

class KeyStore {
public:
    virtual ~KeyStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // Returns false when the store could not keep the value.
    virtual bool put(const std::string& key, const std::string& value) = 0;
    virtual void erase(const std::string& key) = 0;
    // What the log may say about the store: never a value.
    virtual std::string describe() const = 0;
};

// Kept for the run only; nothing reaches a disk.
class MemoryKeyStore : public KeyStore {
public:
    std::optional<std::string> get(const std::string& key) override;
    bool put(const std::string& key, const std::string& value) override;
    void erase(const std::string& key) override { values_.erase(key); }
    std::string describe() const override { return "memory for this run"; }

private:
    std::map<std::string, std::string> values_;
};

// One file of name=value lines that only the user may read or write (mode 0600): the
// store of last resort when the desktop offers no credential service.
class FileKeyStore : public KeyStore {
public:
    explicit FileKeyStore(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<std::string> get(const std::string& key) override;
    bool put(const std::string& key, const std::string& value) override;
    void erase(const std::string& key) override;
    std::string describe() const override { return "a key file readable by this user only"; }

private:
    std::map<std::string, std::string> load() const;
    bool save(const std::map<std::string, std::string>& values) const;
    std::filesystem::path file_;
};

// The store this machine offers.
std::unique_ptr<KeyStore> platformKeyStore();

}  // namespace QV::Classes::Models
