// Feeds that are JSON but not of the shape the readers expect, served by the loopback site:
// the readers take only texts where texts belong and numbers where numbers belong, skip what is
// not a record, and a feed of the wrong shape changes nothing and logs one line.
#include "Classes/qvpromo.h"
#include "Classes/xpromo/crosspromo.h"
#include "app/Classes/xpromo/PromoRig.h"

namespace {

using namespace promotest;
using Classes::xpromo::crosspromo;
constexpr const char* kCrossPath = "/crosspromo/crosspromo-gplay.json";
constexpr const char* kSignUpPath = "/recommendation/popup/popup.json";

// Puts "inner" inside that many nested lists: deep(2, "1") gives "[[1]]". Each level costs two
// bytes, so even 300000 levels make about 600 KB, which stays under the feed's 1 MB limit and
// reaches the parser.
std::string deep(size_t levels, const std::string& inner) {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

// The load goes on after load() returns, so the object must live until busy() turns false. Each
// call makes a new crosspromo, so what one load leaves for the next lies in the files. False means
// the wait ended with the load still busy.
bool loadCross(PromoRig& rig) {
    crosspromo cp(rig.app());
    cp.load();
    return rig.waitFor([&] { return !cp.busy(); });
}

// The same wait for the sign-up promotion, whose object must also outlive its load.
bool loadSignUp(PromoRig& rig) {
    Classes::qvpromo promo(rig.app());
    promo.load();
    return rig.waitFor([&] { return !promo.busy(); });
}

TEST(HostileFeed, CrossPromotionFeedsOfTheWrongShapeChangeNothing) {
    // All the bodies below parse as JSON, so they fail at the entry and share this line. The entry
    // must be an object under exactly "app1" at the top level: a list around it, a text that holds
    // JSON or a key such as "App1" does not count.
    const std::string noEntry = "cross-promotion feed has no entry for app 1; the box is kept as it was";
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"null", "null"},
        {"a number", "5"},
        {"a text", R"("app1")"},
        {"true", "true"},
        {"an empty object", "{}"},
        {"the entry is null", R"({"app1":null})"},
        {"the entry is a number", R"({"app1":1})"},
        {"the entry is a list of entries", R"({"app1":[{"image1DownloadURL":"x"}]})"},
        {"the entry is a text", R"({"app1":"{\"image1DownloadURL\":\"x\"}"})"},
        {"a list of feeds", R"([{"app1":{}}])"},
        {"the entry nested deeply", R"({"app1":)" + deep(150, "{}") + "}"},
        {"a key that is near the entry's", R"({"app01":{},"App1":{},"app1 ":{},"app1.0":{}})"},
    };
    PromoRig rig;
    // A good load comes first, so that there are 13 pictures of five keys each, 65 in all, that a
    // bad feed could damage.
    rig.setFeed(kCrossPath, {{"app1", fixtureEntry(rig.server.base())}});
    ASSERT_TRUE(loadCross(rig));
    const auto box = engine::Box(rig.app().documentsDir(), "crosspromo").data();
    const auto feed = slurp(rig.temp() / "crosspromo.txt");
    ASSERT_EQ(keyCount(box), 65u);
    for (const auto& c : cases) {
        rig.set(kCrossPath, {200, c.body, "application/json", 0});
        // Requests and log lines of the load before are dropped, because the checks below compare
        // the complete lists.
        rig.server.clear();
        rig.h->engine().log().clear();
        ASSERT_TRUE(loadCross(rig)) << c.what;
        // Read through a new Box each time, so the comparison is with what was saved and not with
        // an object kept in memory.
        EXPECT_EQ(engine::Box(rig.app().documentsDir(), "crosspromo").data(), box) << c.what;
        EXPECT_EQ(slurp(rig.temp() / "crosspromo.txt"), feed) << c.what;
        EXPECT_EQ(rig.targets(), std::vector<std::string>{kCrossPath}) << c.what;
        EXPECT_EQ(rig.h->engine().log().lines(), std::vector<std::string>{noEntry}) << c.what;
    }
    // A value nested deeper than any feed is refused before the entry is read or copied.
    rig.set(kCrossPath, {200, R"({"app1":{"image1AppName":)" + deep(300000, "1") + "}}", "application/json", 0});
    rig.server.clear();
    rig.h->engine().log().clear();
    ASSERT_TRUE(loadCross(rig));
    EXPECT_EQ(engine::Box(rig.app().documentsDir(), "crosspromo").data(), box);
    // The brackets balance, yet the line is the one for text that is not JSON: the depth is
    // refused while parsing, before the search for the entry could log its own line.
    EXPECT_EQ(rig.logged("cross-promotion feed is not JSON; the box is kept as it was"), 1u);
}

// An entry whose values are all of the wrong type: no picture has an address, so nothing is
// fetched and the box keeps every key; each bad address is one line.
TEST(HostileFeed, AnEntryOfWrongTypesFetchesNothing) {
    PromoRig rig;
    rig.setFeed(kCrossPath, {{"app1", fixtureEntry(rig.server.base())}});
    ASSERT_TRUE(loadCross(rig));
    const auto box = engine::Box(rig.app().documentsDir(), "crosspromo").data();
    const engine::Json wrong[] = {nullptr, 5, -1.5, true, engine::Json::array({"http://x/1.png"}),
                                  engine::Json::object({{"url", "http://x/1.png"}}), ""};
    engine::Json entry = engine::Json::object();
    for (int i = 1; i <= 13; ++i) {
        // Seven values go round the 13 pictures: picture 1 gets null, picture 7 the empty text,
        // picture 8 null again and picture 13 the object, so each value is used at least once.
        const auto& v = wrong[(i - 1) % std::size(wrong)];
        for (const char* k : {"DownloadURL", "AppName", "LinkURL"}) entry[key("image", i, k)] = v;
        entry[key("x", i, "Position")] = "100";
        entry[key("y", i, "Position")] = engine::Json::array({100});
    }
    rig.setFeed(kCrossPath, {{"app1", entry}});
    rig.server.clear();
    rig.h->engine().log().clear();
    ASSERT_TRUE(loadCross(rig));
    EXPECT_EQ(rig.targets(), std::vector<std::string>{kCrossPath});
    // The entry itself is an object and is accepted, but a picture without an address leaves its
    // older keys alone.
    EXPECT_EQ(engine::Box(rig.app().documentsDir(), "crosspromo").data(), box);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(rig.logged("cross-promotion picture " + std::to_string(i) + " has no address; skipped"), 1u) << i;
    // Exactly one line for each picture: the wrong names, links and positions add none when there
    // is no address to fetch.
    EXPECT_EQ(rig.h->engine().log().lines().size(), 13u);
}

// What a picture takes from its entry: texts only where texts belong, numbers only where
// numbers belong; everything else is left out with one line per value.
TEST(HostileFeed, APictureTakesOnlyValuesOfTheirOwnType) {
    // "keys" names all five box keys of the picture, with null for a value that was left out.
    // "problems" counts values of the wrong type but not a bad address: in the second case the
    // address is a number too, yet only the name, the two positions and the link make up the 4.
    const struct {
        const char* what;
        engine::Json entry;
        std::optional<std::string> address;
        engine::Json keys;
        size_t problems;
    } cases[] = {
        {"all good",
         {{"image2DownloadURL", "https://a/2.png"}, {"image2AppName", "A"}, {"x2Position", 1}, {"y2Position", 2.5},
          {"image2LinkURL", "https://a"}},
         "https://a/2.png",
         {{"image2", "ad-2.png"}, {"image2AppName", "A"}, {"image2X", 1}, {"image2Y", 2.5}, {"image2Url", "https://a"}},
         0},
        {"numbers as texts and texts as numbers",
         {{"image2DownloadURL", 7}, {"image2AppName", 5}, {"x2Position", "1"}, {"y2Position", true},
          {"image2LinkURL", engine::Json::array()}},
         std::nullopt,
         {{"image2", "ad-2.png"}, {"image2AppName", nullptr}, {"image2X", nullptr}, {"image2Y", nullptr},
          {"image2Url", nullptr}},
         4},
        {"nulls and absent keys are no values and no problems",
         {{"image2DownloadURL", nullptr}, {"image2AppName", nullptr}},
         std::nullopt,
         {{"image2", "ad-2.png"}, {"image2AppName", nullptr}, {"image2X", nullptr}, {"image2Y", nullptr},
          {"image2Url", nullptr}},
         0},
        {"an empty address", {{"image2DownloadURL", ""}, {"x2Position", -0.0}}, std::nullopt,
         {{"image2", "ad-2.png"}, {"image2AppName", nullptr}, {"image2X", -0.0}, {"image2Y", nullptr},
          {"image2Url", nullptr}},
         0},
        {"not an object at all", engine::Json::array({1, 2}), std::nullopt,
         {{"image2", "ad-2.png"}, {"image2AppName", nullptr}, {"image2X", nullptr}, {"image2Y", nullptr},
          {"image2Url", nullptr}},
         0},
    };
    for (const auto& c : cases) {
        // The picture number is part of the key names on both sides: for picture 2, "x2Position"
        // in the feed becomes "image2X" in the box.
        auto p = crosspromo::readPicture(c.entry, 2);
        EXPECT_EQ(p.downloadURL, c.address) << c.what;
        EXPECT_EQ(p.keys, c.keys) << c.what;
        EXPECT_EQ(p.problems.size(), c.problems) << c.what;
    }
}

TEST(HostileFeed, SignUpFeedsSkipWhatIsNotARecord) {
    PromoRig rig;
    const std::string base = rig.server.base();
    // Written as text and not as a Json value, so that it can be set inside bodies of odd shapes.
    // Its addresses point at the loopback site, which records what is fetched.
    const std::string good = R"({"backgroundUrl":")" + base + R"(/pics/1.png","joinBtn":")" + base +
                             R"(/pics/2.png","noBtn":")" + base + R"(/pics/3.png"})";
    const std::string wrongShape = "sign-up promotion feed is not a list of records; nothing downloaded";
    // Only the first record is used: in the second case the feed counts 2 records, the first has
    // no usable address, and nothing is fetched although the second is good. A list inside the
    // list is not searched for records. At 150 levels the feed parses and has the wrong shape; at
    // 200000 it already fails as JSON.
    const struct {
        const char* what;
        std::string body;
        std::vector<std::string> fetched;  // after the feed
        std::vector<std::string> lines;    // every line logged
        bool savesFeed;
    } cases[] = {
        {"elements before the first record are skipped", "[null,1,\"x\",[]," + good + "]",
         {"/pics/1.png", "/pics/2.png", "/pics/3.png"},
         {"sign-up promotion feed: 4 elements that are not records skipped", "number of reords:1",
          base + "/pics/1.png", "its downloading", base + "/pics/2.png", "its downloading", base + "/pics/3.png",
          "its downloading"},
         true},
        {"addresses of the wrong type", R"([{"backgroundUrl":5,"joinBtn":null,"noBtn":["x"]},)" + good + "]",
         {},
         {"number of reords:2", "sign-up promotion feed: no address for backgroundUrl; skipped",
          "sign-up promotion feed: no address for joinBtn; skipped", "sign-up promotion feed: no address for noBtn; skipped"},
         true},
        {"no element is a record", R"([[{"backgroundUrl":"x"}],"x",0,null])", {}, {wrongShape}, false},
        {"an object", "{\"0\":" + good + "}", {}, {wrongShape}, false},
        {"null", "null", {}, {wrongShape}, false},
        {"nested", deep(150, good), {}, {wrongShape}, false},
        {"nested deeper than any feed", deep(200000, good), {}, {"sign-up promotion feed is not JSON; nothing downloaded"},
         false},
    };
    for (const auto& c : cases) {
        // Removed before each load, so that finding it afterwards means this load saved it.
        std::filesystem::remove(rig.temp() / "latest.txt");
        rig.set(kSignUpPath, {200, c.body, "application/json", 0});
        rig.server.clear();
        rig.h->engine().log().clear();
        ASSERT_TRUE(loadSignUp(rig)) << c.what;
        auto expected = c.fetched;
        // The feed itself is requested in every case, ahead of the pictures, so the table leaves
        // it out.
        expected.insert(expected.begin(), kSignUpPath);
        EXPECT_EQ(rig.targets(), expected) << c.what;
        // The whole log is compared in order, so an extra line fails the case as much as a lacking
        // one.
        EXPECT_EQ(rig.h->engine().log().lines(), c.lines) << c.what;
        EXPECT_EQ(std::filesystem::exists(rig.temp() / "latest.txt"), c.savesFeed) << c.what;
    }
}

}  // namespace
