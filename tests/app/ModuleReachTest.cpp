// A header says "Not loaded by the running app" exactly when nothing on the running app's
// path reaches it: the includes walked from app/main.cpp and the scenes that code goes to.
#include "app/ModuleReach.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using modulereach::markerFault;
using modulereach::walk;

// Makes missing parent folders first, so "Classes/Btn.h" can be written into a folder that does
// not exist yet. The stream is a temporary that closes at the end of its statement, so the whole
// text is on disk before walk() or markerFault() reads it.
void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Builds a small app on disk in which each file is there for one rule of walk(), then compares the
// reached set with a table. main.cpp leads to App.h, App.h brings App.cpp, and from there only the
// scenes gone to by name carry the walk on.
TEST(ModuleReach, WalkFollowsIncludesSourcesAndScenesGoneTo) {
    TempDir tmp;
    const fs::path app = tmp.path() / "app";
    write(app / "main.cpp", "#include \"App.h\"\nint main() {}\n");
    write(app / "App.h", "#pragma once\n// The context.\nclass App {};\n");
    // App.cpp registers three scenes and includes their headers, but those includes are registry
    // edges that walk() does not follow. Only gotoScene("scenemenu") leads further from here. The
    // name "scene old" differs from its header's file name, so a scene must be found through its
    // registered class.
    write(app / "App.cpp",
          "#include \"App.h\"\n#include \"scenemenu.h\"\n#include \"sceneold.h\"\n#include \"sceneother.h\"\n"
          "void reg() {\n s.registerScene(\"scenemenu\", [this] { return std::make_unique<SceneMenu>(*this); });\n"
          " s.registerScene(\"scene old\", [this] { return std::make_unique<SceneOld>(*this); });\n"
          " s.registerScene(\"sceneother\", [this] { return std::make_unique<ns::SceneOther>(*this); });\n"
          " scenes().gotoScene(\"scenemenu\");\n}\n");
    write(app / "scenemenu.h", "#pragma once\n// The menu.\nclass SceneMenu {\n};\n");
    // The call in the comment must not count, or sceneold.h would be reached. showOverlay() gets a
    // constant instead of a literal, so walk() has to look up kOther in this same file to arrive
    // at "sceneother".
    write(app / "scenemenu.cpp",
          "#include \"scenemenu.h\"\n#include \"Classes/Btn.h\"\n"
          "// gotoScene(\"scene old\") is only a comment here\n"
          "const char* const kOther = \"sceneother\";\nvoid f() { showOverlay(kOther, {}); }\n");
    // "Helper.h" has no folder in its include, and the app folder itself holds no such file; it
    // resolves to Classes/Helper.h because the includer's own folder is tried first.
    write(app / "Classes/Btn.h", "#pragma once\n// A button.\n#include \"Helper.h\"\n");
    write(app / "Classes/Helper.h", "#pragma once\n// Found beside its includer.\n");
    write(app / "sceneold.h", "#pragma once\n// Not loaded by the running app; old.\nclass SceneOld {\n};\n");
    // A source file is pulled in by its header, so while sceneold.h stays unreached, neither this
    // file nor the OldOnly.h it includes may show up.
    write(app / "sceneold.cpp", "#include \"sceneold.h\"\n#include \"Classes/OldOnly.h\"\n");
    write(app / "Classes/OldOnly.h", "#pragma once\n// Only the old scene uses it.\n");
    // The class is declared without its namespace but registered as ns::SceneOther; walk() cuts
    // the name after the last colon to match the two.
    write(app / "sceneother.h", "#pragma once\n// Other.\nnamespace ns {\nclass SceneOther {\n};\n}\n");
    auto r = walk(app, app / "main.cpp");
    // walk() stores paths below the canonical app folder, so the lookup must build its key the
    // same way; a temporary folder behind a symbolic link would otherwise never match.
    auto reached = [&](const char* rel) { return r.reached.count((fs::weakly_canonical(app) / rel).lexically_normal()) > 0; };
    const struct {
        const char* file;
        bool reached;
    } cases[] = {
        {"main.cpp", true},          {"App.h", true},         {"App.cpp", true},
        {"scenemenu.h", true},       {"scenemenu.cpp", true}, {"Classes/Btn.h", true},
        {"Classes/Helper.h", true},  {"sceneother.h", true},  {"sceneold.h", false},
        {"sceneold.cpp", false},     {"Classes/OldOnly.h", false},
    };
    for (auto c : cases) EXPECT_EQ(reached(c.file), c.reached) << c.file;
    EXPECT_TRUE(r.unknownScenes.empty());
}

// The first line starting with // decides: it must begin with the exact marker when the header is
// not reached. A colon in place of the semicolon, or the marker on the second comment line, is
// therefore a fault. For a reached header the phrase is a fault anywhere, even in mid-sentence.
TEST(ModuleReach, MarkerFaultsTable) {
    TempDir tmp;
    const struct {
        const char* text;
        bool reached;
        bool fault;
    } cases[] = {
        {"#pragma once\n// Not loaded by the running app; a thing.\n", false, false},
        {"#pragma once\n// Not loaded by the running app; a thing.\n", true, true},
        {"#pragma once\n// A thing.\n", false, true},
        {"#pragma once\n// A thing.\n", true, false},
        {"#pragma once\n// Not loaded by the running app: a thing.\n", false, true},
        {"#pragma once\n// A thing.\n// Not loaded by the running app; a thing.\n", false, true},
        {"#pragma once\n// A thing, Not loaded by the running app in tests.\n", true, true},
    };
    int n = 0;
    for (auto c : cases) {
        fs::path h = tmp.path() / ("h" + std::to_string(n++) + ".h");
        write(h, c.text);
        EXPECT_EQ(!markerFault(h, c.reached).empty(), c.fault) << c.text << (c.reached ? " (reached)" : "");
    }
}

TEST(ModuleReach, EveryAppHeaderSaysWhetherTheRunningAppLoadsIt) {
    const fs::path app = fs::path(PEMDOR_SOURCE_DIR) / "app";
    auto r = walk(app, app / "main.cpp");
    auto isReached = [&](const char* rel) {
        return r.reached.count((fs::weakly_canonical(app) / rel).lexically_normal()) > 0;
    };
    // The walk sees the running app's path: the menus and the family area, not what only the
    // unreached buttons open.
    for (auto rel : {"App.h", "scenemenu.h", "scenelevelmenu.h", "scenegame.h", "scenesettings.h", "QV/sceneqv.h",
                     "QV/Classes/HUD/HUD.h", "QV/Classes/Screens/StatsScreen.h", "Classes/Utils/Sound.h"})
        EXPECT_TRUE(isReached(rel)) << rel;
    for (auto rel : {"sceneinfo.h", "scenetrainingmenu.h", "scenesettings_old.h", "scenecommoncore.h",
                     "Classes/music/music.h", "Classes/ParentGate.h", "Classes/MainMenu/QVPopUp.h",
                     "quindarvelAssets/quindarvel.h", "quindarvelAssets/Readers.h", "QV/Classes/HUD.h",
                     "QV/Classes/HUD/Buttons.h", "QV/sceneSignUpOverlay.h"})
        EXPECT_FALSE(isReached(rel)) << rel;
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(r.unknownScenes.empty()) << r.unknownScenes.front();
    size_t headers = 0;
    for (auto& e : fs::recursive_directory_iterator(app)) {
        if (!e.is_regular_file() || e.path().extension() != ".h") continue;
        ++headers;
        bool reached = r.reached.count(e.path().lexically_normal()) > 0;
        std::string fault = markerFault(e.path(), reached);
        EXPECT_TRUE(fault.empty()) << fs::relative(e.path(), app).string() << ": " << fault;
    }
    // Without a header found, the loop above would check nothing and still pass.
    EXPECT_GT(headers, 0u);
}

}  // namespace
