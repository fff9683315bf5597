#include "Classes/xpromo/crosspromo.h"
#include "app/Classes/xpromo/PromoRig.h"

#include <set>

namespace {

using namespace promotest;
using Classes::xpromo::crosspromo;
constexpr const char* kFeedPath = "/crosspromo/crosspromo-gplay.json";

struct Loaded {
    PromoRig& rig;
    crosspromo cp;
    explicit Loaded(PromoRig& r) : rig(r), cp(r.app()) {}
    bool run() {
        cp.load();
        return rig.waitFor([&] { return !cp.busy(); });
    }
};

// What a load leaves behind: the box, the saved feed and every picture file.
struct Snapshot {
    engine::Json box;
    std::string feed;
    std::map<std::string, std::string> files;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(PromoRig& rig) {
    Snapshot s;
    s.box = engine::Box(rig.app().documentsDir(), "crosspromo").data();
    s.feed = slurp(rig.temp() / "crosspromo.txt");
    for (int i = 1; i <= 13; ++i) s.files[crosspromo::pictureFile(i)] = slurp(rig.temp() / crosspromo::pictureFile(i));
    return s;
}

TEST(CrossPromoFeed, FillsTheBoxWith65KeysFromThisAppsEntryAndFetches13PicturesInOrder) {
    PromoRig rig;
    engine::Json feed = {{"lastNetworkUpdate", "2026-12-01"},
                         {"app1", fixtureEntry(rig.server.base())},
                         {"app2", fixtureEntry(rig.server.base(), "other")}};
    rig.setFeed(kFeedPath, feed);
    Loaded l(rig);
    ASSERT_TRUE(l.run());

    std::vector<std::string> expected = {kFeedPath};
    for (int i = 1; i <= 13; ++i) expected.push_back("/pics/" + std::to_string(i) + ".png");
    EXPECT_EQ(rig.targets(), expected);

    engine::Box box(rig.app().documentsDir(), "crosspromo");
    EXPECT_EQ(keyCount(box.data()), 65u);
    for (int i = 1; i <= 13; ++i) {
        const auto& p = kFixture[i - 1];
        EXPECT_EQ(box.getString(key("image", i, "")), "ad-" + std::to_string(i) + ".png");
        EXPECT_EQ(box.getString(key("image", i, "AppName")), p.appName);
        EXPECT_EQ(box.getNumber(key("image", i, "X")), p.x);
        EXPECT_EQ(box.getNumber(key("image", i, "Y")), p.y);
        EXPECT_EQ(box.getString(key("image", i, "Url")), p.link);
        EXPECT_TRUE(slurp(rig.temp() / crosspromo::pictureFile(i)) ==
                    slurp(artOf(i))) << i;
    }
    EXPECT_FALSE(l.cp.box().sync());
    EXPECT_EQ(engine::Json::parse(slurp(rig.temp() / "crosspromo.txt")), feed);
}

TEST(CrossPromoFeed, ALoadReplacesWhatThePreviousOneFetched) {
    PromoRig rig;
    rig.setFeed(kFeedPath, {{"app1", fixtureEntry(rig.server.base())}});
    ASSERT_TRUE(Loaded(rig).run());
    // The same pictures under new names, places and links.
    auto entry = fixtureEntry(rig.server.base(), "alt-");
    entry["x1Position"] = 11;
    rig.setFeed(kFeedPath, {{"app1", entry}});
    ASSERT_TRUE(Loaded(rig).run());
    engine::Box box(rig.app().documentsDir(), "crosspromo");
    EXPECT_EQ(keyCount(box.data()), 65u);
    EXPECT_EQ(box.getString("image1AppName"), "Kitten Sumsalt-");
    EXPECT_EQ(box.getNumber("image1X"), 11);
    EXPECT_EQ(rig.targets().back(), "/pics/alt-13.png");
    EXPECT_TRUE(slurp(rig.temp() / "ad-1.png") == slurp(artOf(1, true)));
}

// A feed that cannot be used leaves the box, the saved feed and the pictures as they were.
TEST(CrossPromoFeed, AFeedThatCannotBeUsedKeepsEverythingCached) {
    struct Case {
        const char* what;
        testsupport::ScriptedReply reply;
        const char* logLine;
    };
    const std::string huge(10 * 1024 * 1024, '[');
    const Case cases[] = {
        {"404", {404, R"({"app1":{}})", "application/json", 0}, "Error - no connection?"},
        {"500", {500, "oops", "text/plain", 0}, "Error - no connection?"},
        {"not JSON", {200, "<html>maintenance</html>", "text/html", 0}, "cross-promotion feed is not JSON; the box is kept as it was"},
        {"10 MB body", {200, huge, "text/plain", 0}, "cross-promotion feed is larger than 1 MB; the box is kept as it was"},
        {"an array", {200, "[1,2,3]", "application/json", 0}, "cross-promotion feed has no entry for app 1; the box is kept as it was"},
        {"no entry for this app", {200, R"({"app2":{"image1DownloadURL":"x"}})", "application/json", 0},
         "cross-promotion feed has no entry for app 1; the box is kept as it was"},
        {"a number beyond a double", {200, R"({"app1":{"x1Position":1e999}})", "application/json", 0},
         "cross-promotion feed is not JSON; the box is kept as it was"},
        {"entry of the wrong type", {200, R"({"app1":"yes"})", "application/json", 0},
         "cross-promotion feed has no entry for app 1; the box is kept as it was"},
    };
    PromoRig rig;
    rig.setFeed(kFeedPath, {{"app1", fixtureEntry(rig.server.base())}});
    ASSERT_TRUE(Loaded(rig).run());
    const Snapshot before = snapshot(rig);
    ASSERT_EQ(keyCount(before.box), 65u);
    for (const auto& c : cases) {
        rig.set(kFeedPath, c.reply);
        rig.server.clear();
        ASSERT_TRUE(Loaded(rig).run()) << c.what;
        EXPECT_TRUE(snapshot(rig) == before) << c.what;
        EXPECT_EQ(rig.logged(c.logLine), 1u) << c.what;
        EXPECT_EQ(rig.targets(), std::vector<std::string>{kFeedPath}) << c.what << ": no picture fetched";
        rig.h->engine().log().clear();
    }
    // No server at all.
    rig.restart("http://127.0.0.1:" + std::to_string(testsupport::refusedPort()));
    ASSERT_TRUE(Loaded(rig).run());
    EXPECT_TRUE(snapshot(rig) == before);
    EXPECT_EQ(rig.logged("Error - no connection?"), 1u);
}

TEST(CrossPromoFeed, APictureNamesItsFileOnlyOnceItHasArrived) {
    PromoRig rig;
    rig.setFeed(kFeedPath, {{"app1", fixtureEntry(rig.server.base())}});
    ASSERT_TRUE(Loaded(rig).run());
    const Snapshot before = snapshot(rig);

    auto entry = fixtureEntry(rig.server.base(), "alt-");
    entry["image3DownloadURL"] = rig.server.base() + "/gone/3.png";  // 404
    entry["image5DownloadURL"] = "http://127.0.0.1:" + std::to_string(testsupport::refusedPort()) + "/5.png";
    entry.erase("image7DownloadURL");  // no address
    entry["image8DownloadURL"] = "";
    rig.setFeed(kFeedPath, {{"app1", entry}});
    ASSERT_TRUE(Loaded(rig).run());

    engine::Box box(rig.app().documentsDir(), "crosspromo");
    const std::set<int> kept = {3, 5, 7, 8};
    for (int i = 1; i <= 13; ++i) {
        const auto name = key("image", i, "AppName");
        // Pictures that did not arrive keep the older picture with its older name and link.
        EXPECT_EQ(box.getString(name), kept.count(i) ? before.box[name].get<std::string>()
                                                     : std::string(kFixture[i - 1].appName) + "alt-")
            << i;
        const std::string now = slurp(rig.temp() / crosspromo::pictureFile(i));
        EXPECT_TRUE(now == (kept.count(i) ? before.files.at(crosspromo::pictureFile(i)) : slurp(artOf(i, true)))) << i;
    }
    EXPECT_EQ(rig.logged("Network error - download failed"), 2u);
    EXPECT_EQ(rig.logged("cross-promotion picture 7 has no address; skipped"), 1u);
    EXPECT_EQ(rig.logged("cross-promotion picture 8 has no address; skipped"), 1u);
    // The pictures after the failed ones were still fetched.
    EXPECT_EQ(rig.targets().back(), "/pics/alt-13.png");

    // On a fresh box a picture that never arrived has no keys at all.
    std::filesystem::remove_all(rig.app().documentsDir() / "boxes");
    std::filesystem::remove(rig.temp() / "ad-3.png");
    ASSERT_TRUE(Loaded(rig).run());
    engine::Box fresh(rig.app().documentsDir(), "crosspromo");
    EXPECT_EQ(keyCount(fresh.data()), 65u - 4 * 5);
    EXPECT_FALSE(fresh.has("image3"));
    EXPECT_FALSE(std::filesystem::exists(rig.temp() / "ad-3.png"));
}

// Entries with missing keys, wrong types, huge numbers and names that reach for other
// folders: nothing crashes and every file stays in the temporary folder.
TEST(CrossPromoFeed, BadEntriesFillWhatTheyCanAndWriteOnlyInsideTheTemporaryFolder) {
    PromoRig rig;
    const std::string base = rig.server.base();
    engine::Json entry = {
        // 1: only an address
        {"image1DownloadURL", base + "/pics/1.png"},
        // 2: every value of the wrong type
        {"image2DownloadURL", base + "/pics/2.png"}, {"image2AppName", 5}, {"x2Position", "100"},
        {"y2Position", engine::Json::array()}, {"image2LinkURL", engine::Json::object()},
        // 3: an address that is not text
        {"image3DownloadURL", 42},
        // 4: huge numbers
        {"image4DownloadURL", base + "/pics/4.png"}, {"x4Position", 1e308}, {"y4Position", -1e308},
        // 5: an address that climbs out of the site's folder
        {"image5DownloadURL", base + "/pics/../../5.png"}, {"image5AppName", "x"},
        // 8: names with folders in them, kept as the texts they are
        {"image8DownloadURL", base + "/pics/8.png"}, {"image8AppName", "../../../etc/passwd"},
        {"image8LinkURL", "https://example.org/../../x/"}, {"x8Position", 10}, {"y8Position", 10},
        // 6: a key that names the file itself is not taken from the feed
        {"image6DownloadURL", base + "/pics/6.png"}, {"image6", "../escape.png"},
    };
    std::string body = engine::Json{{"app1", entry}}.dump();
    // A whole number beyond 64 bits, as the feed's own text.
    body.insert(body.size() - 2, R"(,"x7Position":123456789012345678901234567890,"image7DownloadURL":")" + base +
                                     R"(/pics/7.png")");
    rig.set(kFeedPath, {200, body, "application/json", 0});
    ASSERT_TRUE(Loaded(rig).run());

    engine::Box box(rig.app().documentsDir(), "crosspromo");
    EXPECT_EQ(box.getString("image1"), "ad-1.png");
    EXPECT_FALSE(box.has("image1AppName"));
    EXPECT_FALSE(box.has("image1X"));
    for (const char* k : {"image2AppName", "image2X", "image2Y", "image2Url"}) EXPECT_FALSE(box.has(k)) << k;
    EXPECT_EQ(rig.loggedContaining("is not a number; left out"), 2u);
    EXPECT_EQ(rig.loggedContaining("is not a text; left out"), 2u);
    EXPECT_FALSE(box.has("image3"));
    EXPECT_EQ(rig.logged("cross-promotion picture 3 has no address; skipped"), 1u);
    EXPECT_FALSE(box.has("image5AppName")) << "its picture never arrived";
    EXPECT_EQ(box.getString("image8AppName"), "../../../etc/passwd");
    EXPECT_EQ(box.getString("image8"), "ad-8.png");
    EXPECT_EQ(box.getString("image6"), "ad-6.png");
    EXPECT_GT(box.getNumber("image7X"), 1e28);

    // Every file the load wrote lies in the temporary folder, under the names it chose.
    std::set<std::string> written;
    for (auto& f : std::filesystem::recursive_directory_iterator(rig.root.path())) {
        auto rel = std::filesystem::relative(f.path(), rig.root.path()).string();
        if (f.is_regular_file() && rel.rfind("documents/", 0) != 0) written.insert(rel);
    }
    std::set<std::string> expected = {"tmp/crosspromo.txt", "tmp/ad-1.png", "tmp/ad-2.png", "tmp/ad-4.png",
                                      "tmp/ad-6.png", "tmp/ad-7.png", "tmp/ad-8.png"};
    // 5 asks the site for "/5.png" (the client folds the dots): not a picture of the fixture.
    EXPECT_EQ(written, expected);
}

}  // namespace
