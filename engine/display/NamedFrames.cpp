/*
 * A JSON frame table becomes a map from frame names to pixel boxes, from which single images are
 * then made. loadNamedFrames reads the file and passes its text to parseNamedFrames, which gives
 * up at the first bad entry, so a table is taken whole or not at all. newFrameImage looks a name
 * up in the finished table and sets its box on the new image.
 */
#include "display/NamedFrames.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

NamedFramesResult parseNamedFrames(const std::string& text, const std::string& picturePath) {
    // With exceptions turned off, bad text comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {nullptr, "frame table is not a JSON object"};
    const auto& list = j.value("frames", nlohmann::json());
    if (!list.is_array() || list.empty()) return {nullptr, "frame table has no frames"};
    // A size left at 0 turns off the bounds check for that side.
    int sheetW = 0, sheetH = 0;
    if (j.contains("sheet") && j["sheet"].is_object()) {
        sheetW = j["sheet"].value("width", 0);
        sheetH = j["sheet"].value("height", 0);
    }
    auto out = std::make_shared<NamedFrames>();
    out->path = picturePath;
    for (const auto& f : list) {
        if (!f.is_object() || !f.contains("name") || !f["name"].is_string())
            return {nullptr, "frame table has a frame without a name"};
        // A missing or non-integer number, such as 1.5, becomes -1 and fails the box check below.
        auto num = [&f](const char* k) { return f.contains(k) && f[k].is_number_integer() ? f[k].get<int>() : -1; };
        int x = num("x"), y = num("y"), w = num("w"), h = num("h");
        const std::string name = f["name"];
        if (x < 0 || y < 0 || w <= 0 || h <= 0) return {nullptr, "frame \"" + name + "\" has no valid box"};
        // A box may touch the edge: on a sheet 102 wide, x 50 with w 52 passes and w 53 does not.
        if ((sheetW > 0 && x + w > sheetW) || (sheetH > 0 && y + h > sheetH))
            return {nullptr, "frame \"" + name + "\" lies outside the sheet"};
        // When a name comes twice, the later box wins.
        out->frames[name] = {x, y, w, h};
    }
    return {out, ""};
}

NamedFramesResult loadNamedFrames(const std::filesystem::path& assetDir, const std::string& tableFile,
                                  const std::string& picturePath) {
    std::ifstream in(assetDir / tableFile, std::ios::binary);
    if (!in) return {nullptr, "frame table \"" + tableFile + "\" is missing"};
    std::stringstream ss;
    ss << in.rdbuf();
    auto r = parseNamedFrames(ss.str(), picturePath);
    if (!r) r.error = tableFile + ": " + r.error;
    return r;
}

std::shared_ptr<Image> newFrameImage(Group* parent, const NamedFrames* sheet, const std::string& frame, double x,
                                     double y, double w, double h) {
    std::string path = sheet ? sheet->path : "";
    auto img = newImage(parent, path, x, y, w, h);
    if (sheet) {
        auto it = sheet->frames.find(frame);
        if (it != sheet->frames.end()) img->frameRect = it->second;
    }
    return img;
}

}  // namespace engine
