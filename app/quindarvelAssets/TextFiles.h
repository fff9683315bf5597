#pragma once
// Not loaded by the running app; the second family front end's plain text files in the documents folder: one value a line,
// lines joined by "\n", every write a whole new file put in place by a rename.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quindarvelAssets {

class TextFiles {
public:
    explicit TextFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(const std::string& name) const;
    // The file's lines; none when the file is missing or unreadable.
    std::optional<std::vector<std::string>> read(const std::string& name) const;
    // Line i of the file (from 0), or "" when the file or the line is missing.
    std::string line(const std::string& name, size_t i) const;
    // Writes through a temporary file and a rename; false when it could not.
    bool write(const std::string& name, const std::vector<std::string>& lines) const;
    bool writeRaw(const std::string& name, const std::string& text) const;
    // The file's bytes; none when it is missing, unreadable or larger than kMaxFileBytes
    // (then `fault`, when given, says so).
    std::optional<std::string> readRaw(const std::string& name, std::string* fault = nullptr) const;
    static constexpr size_t kMaxFileBytes = 1 << 20;
    const std::filesystem::path& folder() const { return folder_; }

    // A line read as a whole number; a line that is not one reads as 0.
    static long long number(const std::string& line);
    // A name that can stand as a file name on its own: no folder separator, not "." or "..".
    static bool isPlainName(const std::string& name);

private:
    std::filesystem::path folder_;
};

// Writes bytes to a file through a temporary file beside it and a rename.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace quindarvelAssets
