// The program links only what it needs before its window opens: the picture, font, sound and
// HTTP libraries (and the many they pull in) are opened at run time once the window is up.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

// The program's direct library dependencies, as the dynamic linker reads them.
std::set<std::string> neededLibraries(const std::string& program) {
    std::set<std::string> out;
    const std::string command = "readelf -d --wide '" + program + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), pipe.get())) {
        const std::string s = line.data();
        const auto open = s.find("Shared library: ["), close = s.rfind(']');
        if (s.find("(NEEDED)") != std::string::npos && open != std::string::npos && close != std::string::npos)
            out.insert(s.substr(open + 17, close - open - 17));
    }
    return out;
}

TEST(ProgramLibraries, WhatIsOpenedAfterTheWindowIsNotLinked) {
    const std::set<std::string> needed = neededLibraries(PEMDOR_APP_BINARY);
    ASSERT_TRUE(needed.count("libSDL2-2.0.so.0")) << "readelf found no dependencies of " << PEMDOR_APP_BINARY;
    for (const char* late : {"libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libcurl.so.4",
                             "libcurl-gnutls.so.4"}) {
        SCOPED_TRACE(late);
        EXPECT_EQ(needed.count(late), 0u);
    }
}

}  // namespace
