/*
 * Reads and writes small text files by bare name inside one folder. Every read goes through
 * readRaw, which caps the size; read splits its result into lines and line picks one of them.
 * Every write ends in writeFileAtomically, which fills a neighbouring temporary file and renames
 * it over the target. No contents are cached, so each call sees the file as it is on disk.
 */
#include "quindarvelAssets/TextFiles.h"

#include "quindarvelAssets/Readers.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace quindarvelAssets {

bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto tmp = file;
    // Appends to the name itself, giving for example "savedTime.txt.tmp" in the same folder, so
    // the rename stays within one file system.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes are pushed out here so that a full disk shows in the stream state before
        // the old file is replaced.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

bool TextFiles::exists(const std::string& name) const {
    std::error_code ec;
    return isPlainName(name) && std::filesystem::is_regular_file(folder_ / name, ec);
}

std::optional<std::string> TextFiles::readRaw(const std::string& name, std::string* fault) const {
    if (!isPlainName(name)) return std::nullopt;
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte of room beyond the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a longer one without asking for its size.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        // A file this large was not written by the front end: it reads as unreadable.
        if (fault) *fault = name + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::string>> TextFiles::read(const std::string& name) const {
    auto raw = readRaw(name);
    if (!raw) return std::nullopt;
    return readers::splitLines(*raw);
}

std::string TextFiles::line(const std::string& name, size_t i) const {
    auto lines = read(name);
    return lines && i < lines->size() ? (*lines)[i] : std::string();
}

bool TextFiles::write(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The break goes before each line but the first, so {"a", "b"} becomes "a\nb". A value
        // that itself holds a line break would read back as two lines.
        if (i) text += '\n';
        text += lines[i];
    }
    return writeRaw(name, text);
}

bool TextFiles::writeRaw(const std::string& name, const std::string& text) const {
    return isPlainName(name) && writeFileAtomically(folder_ / name, text);
}

long long TextFiles::number(const std::string& line) {
    long long v = 0;
    auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    // The whole line must be consumed: "-5" gives -5, while "12x", " 12", "+5", an empty line and
    // an overflowing number give 0. Callers can't tell these from a stored 0.
    if (ec != std::errc() || p != line.data() + line.size()) return 0;
    return v;
}

bool TextFiles::isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace quindarvelAssets
