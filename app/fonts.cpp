/*
 * Builds the table from the font names the app uses to font files on the system, putting one
 * common fallback file in place of any listed file that is not found.
 */
#include "fonts.h"

#include "engine/ui/Alert.h"

std::map<std::string, std::filesystem::path> appFonts() {
    struct Row {
        const char* name;
        const char* file;
    };
    static const Row kTable[] = {
        {"Mermaid", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"},
        {"GROBOLD", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
        {"MarkerFelt-Wide", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"},
        {"ArialRoundedMTBold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"Arial", "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"},
        {engine::Alerts::kFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {engine::Alerts::kBoldFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    };
    const std::filesystem::path fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::map<std::string, std::filesystem::path> fonts;
    for (auto& row : kTable) {
        std::error_code ec;
        // The error_code form of exists reports a failed lookup as false instead of throwing, so
        // an unreadable folder also leads to the fallback and each name in the table still gets a
        // path.
        fonts[row.name] = std::filesystem::exists(row.file, ec) ? std::filesystem::path(row.file) : fallback;
    }
    return fonts;
}
