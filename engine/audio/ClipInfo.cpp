/*
 * Works out a sound file's length from its bytes without decoding any audio. soundFileDurationMs()
 * reads the whole file into memory and picks the parser by content: a RIFF/WAVE header goes to
 * wavDuration(), which divides the data size by the byte rate, and everything else goes to
 * mp3Duration(), which adds up frame lengths. Both give nullopt when they find nothing to measure.
 */
#include "audio/ClipInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// The top byte is widened first, because shifting a value of 0x80 or more by 24 would not fit a
// signed int.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

std::optional<double> wavDuration(const std::vector<unsigned char>& b) {
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = le32(&b[pos + 4]);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 20 <= b.size()) {
            byteRate = le32(&b[pos + 16]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            uint64_t avail = b.size() - (pos + 8);
            // A declared size larger than the rest of the file is cut to the bytes present. At
            // 176400 bytes per second, 88200 bytes of data give 500 ms.
            uint64_t data = size > avail ? avail : size;
            return 1000.0 * static_cast<double>(data) / byteRate;
        }
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Walks the MPEG audio frames (after any ID3v2 tag) and adds up their samples.
std::optional<double> mp3Duration(const std::vector<unsigned char>& b) {
    static const int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},  // MPEG-1 layer III
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};     // MPEG-2/2.5 layer III
    static const int kRates[3] = {44100, 48000, 32000};
    size_t pos = 0;
    // The tag size has 7 bits per byte: bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the scan
    // starts at 267.
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0)
        pos = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    double seconds = 0;
    int frames = 0;
    while (pos + 4 <= b.size()) {
        const unsigned char* h = &b[pos];
        if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) {
            if (frames > 0) break;  // trailing tag or junk
            ++pos;
            continue;
        }
        int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        int layer = (h[1] >> 1) & 3;    // 1: layer III
        int bitrateIndex = h[2] >> 4;
        int rateIndex = (h[2] >> 2) & 3;
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            if (frames > 0) break;
            ++pos;
            continue;
        }
        bool mpeg1 = version == 3;
        // The table holds MPEG-1 rates; MPEG-2 halves them and MPEG-2.5 quarters them, so 44100
        // becomes 22050 or 11025.
        int rate = kRates[rateIndex] / (mpeg1 ? 1 : (version == 2 ? 2 : 4));
        int bitrate = kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
        int samples = mpeg1 ? 1152 : 576;
        // Frame length in bytes, header included, plus one if padded: MPEG-1 at 128 kbit/s and
        // 44100 Hz gives 144 * 128000 / 44100 = 417, or 418.
        size_t length = static_cast<size_t>(samples / 8 * bitrate / rate + ((h[2] >> 1) & 1));
        if (length < 4) break;
        seconds += static_cast<double>(samples) / rate;
        ++frames;
        pos += length;
    }
    if (frames == 0) return std::nullopt;
    return seconds * 1000.0;
}

}  // namespace

std::optional<double> soundFileDurationMs(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(&b[8], "WAVE", 4) == 0)
        return wavDuration(b);
    return mp3Duration(b);
}

}  // namespace engine
