#pragma once
// Named frames of an image sheet, read from a JSON frame table:
//   {"sheet": {"width": W, "height": H}, "frames": [{"name": "on-btn", "x": 0, "y": 0, "w": 102, "h": 60}, ...]}
// A missing or malformed table, or a frame outside the sheet, gives an error text instead.
#include "display/Display.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

struct NamedFrames {
    std::string path;  // the sheet's picture, relative to the asset folder
    std::map<std::string, std::array<int, 4>> frames;
    bool has(const std::string& name) const { return frames.count(name) > 0; }
};

struct NamedFramesResult {
    std::shared_ptr<const NamedFrames> frames;  // null on failure
    std::string error;
    explicit operator bool() const { return frames != nullptr; }
};

// Parses a frame table's text for the sheet at picturePath.
NamedFramesResult parseNamedFrames(const std::string& text, const std::string& picturePath);
// Reads the table file (relative to assetDir).
NamedFramesResult loadNamedFrames(const std::filesystem::path& assetDir, const std::string& tableFile,
                                  const std::string& picturePath);

// An image of one named frame at w × h, centred at (x, y). An unknown frame (or no table)
// shows the whole picture path, which draws the loader's placeholder when it is missing.
std::shared_ptr<Image> newFrameImage(Group* parent, const NamedFrames* sheet, const std::string& frame, double x,
                                     double y, double w, double h);

}  // namespace engine
