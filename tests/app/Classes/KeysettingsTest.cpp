/*
 * Checks how the settings record is filled at start and how much of it reaches boxes/settings.box
 * in the documents folder. Constructing a HeadlessApp runs the whole start sequence unless start
 * is false; the tests then compare the record in memory, reached through ztSettings, with the JSON
 * that readBox reads back. Restart tests give one TempDir to two apps, the first in an inner block
 * so that it is gone before the second opens the folder. Across a restart choices are kept,
 * constants are written anew and session values are reset.
 */
#include "Classes/keysettings.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
// Parsing runs with exceptions off: a missing or broken file gives a discarded value, for which
// is_object() is false. Tests can therefore assert on that before they look at keys.
nlohmann::json readBox(const std::filesystem::path& docs, const std::string& id) {
    std::ifstream in(docs / "boxes" / (id + ".box"));
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}
// The folders are made first because an ofstream does not create them. The stream is a temporary,
// closed at the end of its statement, so the text is on disk before an app starts.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}
}  // namespace

TEST(Keysettings, FirstStartSavesEveryConstantAndDefaultButNoKey) {
    HeadlessApp h;
    auto file = readBox(h.documents(), "settings");
    ASSERT_TRUE(file.is_object());
    // On this non-const object operator[] adds a missing key as null, so an absent key shows up as
    // a failed comparison. The checks for absence further down use contains() instead, which adds
    // nothing.
    EXPECT_EQ(file["id"], "settings");
    EXPECT_EQ(file["appName"], "Pemdor Grade 3");
    EXPECT_EQ(file["numberOfQuestionsNeededForReward"], 500);
    EXPECT_EQ(file["adsMultiplier"], 8);
    EXPECT_EQ(file["rateMeMultiplier"], 7);
    EXPECT_EQ(file["music"], true);
    EXPECT_EQ(file["soundfx"], true);
    EXPECT_EQ(file["gameplays"], 1) << "the default 0, then the first main-menu entry counted";
    EXPECT_EQ(file["rewardsArray"], nlohmann::json::array());
    EXPECT_EQ(file["training"], "all");
    EXPECT_EQ(file["platformName"], "Gplay");
    EXPECT_EQ(file["isGplayApp"], true);
    EXPECT_EQ(file["isiOSApp"], false);
    EXPECT_EQ(file["GAVersion"], "1.0");
    // The analytics keys are in memory for the services, never in the file.
    EXPECT_FALSE(file.contains("GAKey"));
    EXPECT_FALSE(file.contains("GASKey"));
    // A failure here prints only the lengths, not the keys.
    EXPECT_EQ(h.app().ztSettings->getString("GAKey").size(), 32u);
    EXPECT_EQ(h.app().ztSettings->getString("GASKey").size(), 40u);
    // lastMenu is reset after the save.
    EXPECT_EQ(h.app().ztSettings->getString("lastMenu", "x"), "");
    // The comparison covers the order too: launch comes before the count made at the main-menu
    // entry.
    EXPECT_EQ(h.engine().analytics().events(), (std::vector<std::string>{"launch", "gameplays = 1"}));
    EXPECT_TRUE(h.engine().analytics().started());
}

TEST(Keysettings, SecondStartKeepsChoicesRewritesConstantsAndResets) {
    TempDir root;
    {
        HeadlessApp first({.documentsDir = root.path()});
        auto& zt = *first.app().ztSettings;
        // The values cover each kind of key: music and gameplays must survive, training,
        // numberOfQuestionsRight and lastMenu must be reset, and adsMultiplier must return to its
        // constant 8. piecesTouchable is set only at run time and is not in the start table.
        zt["music"] = false;
        zt["gameplays"] = 13;
        zt["training"] = "Spelling";
        zt["numberOfQuestionsRight"] = 77;
        zt["lastMenu"] = "scenelevelmenu";
        zt["adsMultiplier"] = 3;
        zt["piecesTouchable"] = false;
        ASSERT_TRUE(zt.save());
    }
    HeadlessApp second({.documentsDir = root.path()});
    auto& zt = *second.app().ztSettings;
    // The fallback is the opposite of the expected value, so a lost key fails the test instead of
    // passing by default. The -1, "x" and true passed below do the same work.
    EXPECT_FALSE(zt.getBool("music", true));
    EXPECT_EQ(zt.getNumber("gameplays"), 14) << "13 kept at start, and the main-menu entry counted";
    EXPECT_EQ(zt.getString("training"), "all");
    EXPECT_EQ(zt.getNumber("numberOfQuestionsRight", -1), 0);
    EXPECT_EQ(zt.getNumber("adsMultiplier"), 8);
    EXPECT_EQ(zt.getString("lastMenu", "x"), "");
    EXPECT_EQ(readBox(second.documents(), "settings")["lastMenu"], "")
        << "the reset of lastMenu reached the file with the rate service's save at the menu entry";
    EXPECT_FALSE(zt.getBool("piecesTouchable", true)) << "run-time keys come back from the file";
}

TEST(Keysettings, TheResetOfLastMenuIsNotSavedByTheStartSequence) {
    TempDir root;
    {
        HeadlessApp first({.documentsDir = root.path()});
        (*first.app().ztSettings)["lastMenu"] = "scenelevelmenu";
        ASSERT_TRUE(first.app().ztSettings->save());
    }
    // With start false there is no main-menu entry, and so no later save by the rate service.
    // Calling keysettings alone shows the gap: lastMenu is already empty in memory while the file
    // still holds scenelevelmenu.
    HeadlessApp second({.documentsDir = root.path(), .start = false});
    Classes::keysettings(second.app());
    EXPECT_EQ(second.app().ztSettings->getString("lastMenu", "x"), "");
    EXPECT_EQ(readBox(second.documents(), "settings")["lastMenu"], "scenelevelmenu")
        << "the reset of lastMenu reaches the file only with the next save";
}

TEST(Keysettings, DamagedOrForeignSettingsFileStartsLikeAFirstStart) {
    // The array and the quoted text are valid JSON but no objects, so a check for parse errors
    // alone would let them through. Each content gets its own folder, which keeps one round's file
    // away from the next.
    for (const std::string content : {"{\"music\": fal", "[1, 2, 3]", "", "\"text\"", "\x01\x02garbage"}) {
        TempDir root;
        writeFile(root.path() / "documents" / "boxes" / "settings.box", content);
        HeadlessApp h({.documentsDir = root.path()});
        auto& zt = *h.app().ztSettings;
        EXPECT_TRUE(zt.getBool("music")) << content;
        EXPECT_EQ(zt.getNumber("adsMultiplier"), 8) << content;
        EXPECT_TRUE(readBox(h.documents(), "settings").is_object()) << content;
        // This has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(zt.setAside().has_value()) << content;
        EXPECT_TRUE(std::filesystem::exists(*zt.setAside())) << "the bad file is kept: " << content;
    }
}

TEST(Keysettings, PlatformFollowsTheSystemName) {
    struct Case {
        std::string system;
        std::string platformName;  // "" when none is derived
        bool ios, gplay;
    };
    // Two names lead to iOS and two to Gplay. Linux matches neither: both flags are false, the
    // platform name is empty and analytics is not started, although launch is still logged.
    for (const auto& c : {Case{"iPhone OS", "iOS", true, false}, Case{"Mac OS X", "iOS", true, false},
                          Case{"Android", "Gplay", false, true}, Case{"Win", "Gplay", false, true},
                          Case{"Linux", "", false, false}}) {
        AppConfig cfg;
        cfg.systemName = c.system;
        HeadlessApp h({.config = cfg});
        auto& zt = *h.app().ztSettings;
        EXPECT_EQ(zt.getString("platformName"), c.platformName) << c.system;
        EXPECT_EQ(zt.getBool("isiOSApp"), c.ios) << c.system;
        EXPECT_EQ(zt.getBool("isGplayApp"), c.gplay) << c.system;
        EXPECT_EQ(h.engine().analytics().started(), !c.platformName.empty()) << c.system;
        ASSERT_FALSE(h.engine().analytics().events().empty()) << c.system;
        EXPECT_EQ(h.engine().analytics().events().front(), "launch") << "launch is logged in every case";
    }
}

TEST(Keysettings, KeysNeverReachTheLog) {
    HeadlessApp h;
    const auto& cfg = h.app().config();
    for (auto& line : h.engine().log().lines()) {
        EXPECT_EQ(line.find(cfg.GAKey), std::string::npos) << line;
        EXPECT_EQ(line.find(cfg.GASKey), std::string::npos) << line;
        EXPECT_EQ(line.find(cfg.analyticsKeyAndroid), std::string::npos) << line;
    }
}

// The whole first-start file, key by key: every constant, default and reset of the record and
// nothing else. The analytics keys stay in memory; lastMenu comes with the next save.
TEST(Keysettings, FirstStartFileHoldsExactlyTheKeyTable) {
    // The ad ids in the table come from a default AppConfig, the same configuration the app below
    // gets, so the table follows when a default changes.
    const AppConfig cfg;
    const nlohmann::json expected = {
        {"id", "settings"},
        {"appName", "Pemdor Grade 3"},
        {"appID", 1},
        {"appItunesAppNumber", 1098765432},
        {"gplayId", "com.pemdor.grade3"},
        {"platformName", "Gplay"},
        {"training", "all"},
        {"font", "GROBOLD"},
        {"music", true},
        {"soundfx", true},
        {"moreGamesShowing", false},
        {"fullScreenPopUp", false},
        {"numberOfQuestionsRight", 0},
        {"numberOfQuestionsNeededForReward", 500},
        {"adsTurnedOn", true},
        {"adsMultiplier", 8},
        {"isiOSApp", false},
        {"isGplayApp", true},
        {"isAmazonApp", false},
        {"isSamsungApp", false},
        {"admobIdIOSBanner", cfg.admobIdIOSBanner},
        {"admobIdIOSInterstitual", cfg.admobIdIOSInterstitual},
        {"admobIdGplayBanner", cfg.admobIdGplayBanner},
        {"admobIdGplayInterstitual", cfg.admobIdGplayInterstitual},
        {"GAVersion", "1.0"},
        {"rateMeIsOn", false},
        {"rateMeMultiplier", 7},
        {"gameplays", 0},
        {"rewardsArray", nlohmann::json::array()},
    };
    // Only keysettings runs here, without a main-menu entry, which is why gameplays is 0 in this
    // table and 1 after a full start.
    HeadlessApp h({.start = false});
    Classes::keysettings(h.app());
    std::ifstream in(h.documents() / "boxes" / "settings.box");
    std::stringstream text;
    text << in.rdbuf();
    auto file = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(file.is_object()) << text.str();
    for (auto& [key, value] : expected.items()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(file.contains(key));
        EXPECT_EQ(file[key], value);
        // The JSON library treats 8 and 8.0 as equal, so the comparison above cannot tell whether
        // a whole number was stored as a float. This line does.
        EXPECT_EQ(file[key].is_number_float(), value.is_number_float()) << "stored as " << file[key].dump();
    }
    // The loop above finds missing or wrong keys and this one finds extra keys; only both together
    // prove that the file matches the table exactly.
    for (auto& [key, value] : file.items()) EXPECT_TRUE(expected.contains(key)) << "not in the table: " << key;
    EXPECT_EQ(text.str().find("1098765432.0"), std::string::npos) << "the store number is a whole number";
    EXPECT_EQ(text.str().find(cfg.GAKey), std::string::npos);
    EXPECT_EQ(text.str().find(cfg.GASKey), std::string::npos);
}
