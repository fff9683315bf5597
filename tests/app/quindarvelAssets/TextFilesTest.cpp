/*
 * Puts damaged text files in place of the app's own, runs the operation or page that reads them,
 * and checks that nothing but the log changed. For each row the app is restarted and settled, the
 * file is written, and the documents and the log length are recorded before the action runs. The
 * same records are compared afterwards, so that order must stay.
 */
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "LoopbackBackEnd.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TextFilesTest = QuindarvelTest;

// Text files of the wrong shape: the page or operation that reads one leaves it as it is,
// takes nothing from it, and logs one line.
TEST_F(TextFilesTest, FilesOfTheWrongShapeChangeNothingAndLogOneLine) {
    using Act = std::function<void(TextFilesTest&)>;
    const Act time = [](auto& t) { t.router().updateTime(); };
    const Act stat = [](auto& t) { t.router().updateStat({"colors_id", 1, 1}); };
    const Act stats = [](auto& t) { t.router().loadStatsPage(); };
    const Act account = [](auto& t) { t.router().loadAccountPage(); };
    const Act recommended = [](auto& t) { t.router().loadRecommendedPage(); };
    // shown and text go together: text is compared only when shown names a text, so a row with a
    // nullptr shown checks just the files, the log and the missing avatar.
    struct Case {
        const char* file;
        std::string content;
        Act act;
        const char* shown;  // name of a text and what it shows afterwards; nullptr: none
        const char* text;
    };
    // 2 << 20 gives 2097152 digits, so the content is made of valid characters and is wrong by its
    // size.
    const std::string huge(2 << 20, '7');
    const std::vector<Case> cases = {
        {"savedTime.txt", "12 minutes", time, nullptr, nullptr},
        {"savedTime.txt", "-40", time, nullptr, nullptr},
        {"savedTime.txt", "99999999999999999999999", time, nullptr, nullptr},
        {"savedTime.txt", huge, time, nullptr, nullptr},
        {"colors_id.txt", "7\nnine", stat, nullptr, nullptr},
        {"colors_id.txt", "-7\n9", stats, "statsValue1", "0 % Correct"},
        {"colors_id.txt", "99999999999999999999\n9", stats, "statsValue1", "0 % Correct"},
        {"colors_id.txt", huge, stats, "statsValue1", "0 % Correct"},
        {"childRegistered.txt", "Mia\n07032018\n../../secret", account, "accChildName", "Child Name : Mia"},
        {"childRegistered.txt", "Mia\n07032018\n5x", stats, "childName", "Name : Mia"},
        {"reccomendedData.txt", R"({"AppsFeed":[1]})", recommended, nullptr, nullptr},
        {"reccomendedData.txt", R"({"AppsFeed":{"app1":{"name":5,"iconUrl":"a.png","category":"math"}}})", recommended,
         nullptr, nullptr},
        {"reccomendedData.txt", "[1]", account, nullptr, nullptr},
        {"reccomendedData.txt", "null", stats, nullptr, nullptr},
        {"reccomendedData.txt", huge, recommended, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        restart();
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(400);
        // Written raw and only after init has settled, so start-up neither reads the bad content
        // nor logs about it before the counting starts.
        router().files().writeRaw(c.file, c.content);
        auto before = documents();
        size_t lines = h->engine().log().lines().size();
        c.act(*this);
        h->advance(100);
        auto after = documents();
        // Building the learning page books the play time; that file may move on.
        if (std::string(c.file) != "savedTime.txt") {
            // Erased from both maps, or the comparison would fail on the file's mere presence.
            // Rows about savedTime.txt skip this, so there "-40" must still be "-40" afterwards.
            after.erase("savedTime.txt");
            before.erase("savedTime.txt");
        }
        std::string what = std::string(c.file) + " " + c.content.substr(0, 40);
        EXPECT_EQ(after, before) << what;
        size_t faults = 0;
        for (size_t i = lines; i < h->engine().log().lines().size(); ++i) {
            auto& line = h->engine().log().lines()[i];
            // A log line counts when it names the file, so lines about other things do no harm,
            // while a second complaint about the same file makes the count 2.
            faults += line.find(c.file) != std::string::npos;
        }
        EXPECT_EQ(faults, 1u) << what;
        if (c.shown) {
            auto* t = dynamic_cast<engine::Text*>(h->find(c.shown));
            ASSERT_NE(t, nullptr) << what;
            EXPECT_EQ(t->text, c.text) << what;
        }
        // No row supplies a usable avatar number: "../../secret" and "5x" must give no picture,
        // even though the name Mia from the same file is still shown.
        EXPECT_EQ(h->find("childAvatar"), nullptr) << what;
    }
}

}  // namespace
