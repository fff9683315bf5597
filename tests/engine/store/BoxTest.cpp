// The persistent boxes: a save goes through a temporary file and a rename; a save that fails
// keeps the old file and says why.
#include "engine/store/Box.h"
#include "support/TempDir.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives 0 when the file cannot be read by stat, so a missing file does not compare equal to one
// that exists.
ino_t inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(Box, SavesThroughATemporaryFileAndARename) {
    TempDir dir;
    engine::Box box(dir.path(), "settings");
    EXPECT_EQ(box.loadState(), engine::Box::LoadState::Missing);
    box["music"] = true;
    box["gameplays"] = 3;
    ASSERT_TRUE(box.save());
    const fs::path file = dir / "boxes" / "settings.box";
    const ino_t first = inode(file);
    box["gameplays"] = 4;
    ASSERT_TRUE(box.save());
    // The new file is written while the old one still exists, so the two cannot share an inode; an
    // equal number would mean the old file was written over.
    EXPECT_NE(inode(file), first) << "the old file is replaced whole, never written in place";
    engine::Box again(dir.path(), "settings");
    EXPECT_EQ(again.loadState(), engine::Box::LoadState::Loaded);
    EXPECT_EQ(again.getNumber("gameplays"), 4);
    EXPECT_TRUE(again.getBool("music"));
    EXPECT_EQ(again.getString("id"), "settings");
}

TEST(Box, ATemporaryFileLeftByASaveCutShortIsReplacedWhole) {
    struct Case {
        const char* name;
        std::string stale;  // what the run that died mid-save left in the temporary file
        bool readOnly;
    };
    // Each leftover would spoil a different careless save: a longer one leaves a tail behind if
    // the file is not cut to length, and a read-only one cannot simply be opened for writing by an
    // ordinary user.
    for (const auto& c : std::vector<Case>{{"shorter", "{\"half", false},
                                          {"longer", "{\"gameplays\": 99999, \"music\": false, \"pad\": \"" +
                                                         std::string(5000, 'x') + "\"}",
                                           false},
                                          {"read-only", std::string(300, 'y'), true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        engine::Box box(dir.path(), "settings");
        box["gameplays"] = 3;
        ASSERT_TRUE(box.save());
        const fs::path file = dir / "boxes" / "settings.box";
        const fs::path tmp = fs::path(file).concat(".tmp");
        // The unnamed stream closes at the end of the statement, so the bytes are on file before
        // the permissions change and before the next save.
        std::ofstream(tmp, std::ios::binary) << c.stale;
        if (c.readOnly) fs::permissions(tmp, fs::perms::owner_read);
        box["gameplays"] = 4;
        ASSERT_TRUE(box.save()) << box.lastError();
        EXPECT_FALSE(fs::exists(tmp));
        // The whole text is compared, so any remains of the stale file would show. The keys come
        // out in sorted order and without spaces.
        EXPECT_EQ(readFile(file), "{\"gameplays\":4,\"id\":\"settings\"}");
    }
    // A link of that name is removed, not followed: what it points to stays as it was.
    TempDir dir;
    engine::Box box(dir.path(), "TT");
    ASSERT_TRUE(box.save());
    std::ofstream(dir / "elsewhere") << "not the box's";
    fs::create_symlink(dir / "elsewhere", dir / "boxes" / "TT.box.tmp");
    box["openTime"] = 5;
    ASSERT_TRUE(box.save()) << box.lastError();
    // Writing through the link would have changed this file instead of the box's own.
    EXPECT_EQ(readFile(dir / "elsewhere"), "not the box's");
    EXPECT_EQ(readFile(dir / "boxes" / "TT.box"), "{\"id\":\"TT\",\"openTime\":5}");
}

TEST(Box, AFailedSaveKeepsTheOldFileAndReportsIt) {
    TempDir dir;
    engine::Box box(dir.path(), "TT");
    box["openTime"] = 100;
    ASSERT_TRUE(box.save());
    const fs::path file = dir / "boxes" / "TT.box";
    const std::string before = readFile(file);
    // The temporary file cannot be made (a folder stands in its place; root may write anywhere else).
    fs::create_directory(fs::path(file).concat(".tmp"));
    box["openTime"] = 200;
    // The folder blocks the save before the rename, which is why the old file below is still byte
    // for byte the same.
    EXPECT_FALSE(box.save());
    EXPECT_NE(box.lastError().find("TT.box.tmp"), std::string::npos) << box.lastError();
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(box["openTime"], 200) << "memory keeps the new value for the next save";
    // Once the obstacle is gone the same Box object saves again, with the value it kept in memory.
    fs::remove(fs::path(file).concat(".tmp"));
    EXPECT_TRUE(box.save());
    EXPECT_EQ(engine::Box(dir.path(), "TT").getNumber("openTime"), 200);
}

TEST(Box, KeysKeptOutOfTheFileStayInMemoryOnly) {
    TempDir dir;
    engine::Box box(dir.path(), "qvSettings");
    // The key is named before it is given a value, so no save can come between the two.
    box.keepOutOfFile("sessionToken");
    box["sessionToken"] = "secret";
    box["name"] = "Ann";
    ASSERT_TRUE(box.save());
    // Reads the raw text instead of loading the box, so a value stored under any key would be
    // found.
    const std::string text = readFile(dir / "boxes" / "qvSettings.box");
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_NE(text.find("Ann"), std::string::npos);
}

TEST(Box, ADamagedFileLoadsEmptyAndIsKeptAside) {
    // One text is cut off, two are sound JSON but not objects, and the last is raw bytes. That one
    // is given its length because it starts with a zero byte, where a plain C string would end.
    for (const std::string& bad : std::vector<std::string>{"{\"music\": tru", "[1, 2]", "\"text\"", std::string("\0\1\2", 3)}) {
        TempDir dir;
        fs::create_directories(dir / "boxes");
        std::ofstream(dir / "boxes" / "settings.box", std::ios::binary) << bad;
        engine::Box box(dir.path(), "settings");
        EXPECT_EQ(box.loadState(), engine::Box::LoadState::Corrupt);
        ASSERT_TRUE(box.setAside().has_value());
        // The file put aside holds the damaged bytes unchanged, so nothing is lost when the box
        // starts out empty.
        EXPECT_EQ(readFile(*box.setAside()), bad);
        EXPECT_FALSE(box.has("music"));
        // The damage does not stop later saves under the same name.
        EXPECT_TRUE(box.save());
    }
}
