#pragma once
// Sound files for tests: silent WAV data of a chosen length (under any name, as the player
// tells the type by the content), and the rows of the app's clip table.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

inline void writeSilentWav(const std::filesystem::path& file, double ms) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t rate = 8000;
    uint32_t samples = static_cast<uint32_t>(rate * ms / 1000.0);
    uint32_t data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4); u32(36 + data); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(data);
    std::vector<char> zeros(data, 0);
    out.write(zeros.data(), zeros.size());
}

// (file path, words) of every row of assets/voice/clips.tsv as the build copied it.
inline std::vector<std::pair<std::string, std::string>> clipTableRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream in(std::filesystem::path(PEMDOR_ASSET_DIR) / "voice" / "clips.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        auto words = line.substr(line.find_first_not_of('\t', tab));
        rows.emplace_back(line.substr(0, tab), words);
    }
    return rows;
}
