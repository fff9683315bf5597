#pragma once
// The app's font names mapped to font files of the system's free font packages.
#include <filesystem>
#include <map>
#include <string>

std::map<std::string, std::filesystem::path> appFonts();
