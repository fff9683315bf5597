/*
 * These tests run the sign-up promotion feed and the network checker against a loopback server
 * with scripted replies. Each run starts a load, lets frames pass until it is no longer busy, and
 * then compares the requests made, the log lines and, for the sign-up feed, the files in the
 * temporary folder. Good feeds are set against empty, broken, oversized and missing ones. Several
 * replies share one rig, so the log, and where needed the list of requests, is cleared before each
 * of them.
 */
#include "Classes/Ads/NetworkChecker.h"
#include "Classes/qvpromo.h"
#include "app/Classes/xpromo/PromoRig.h"

namespace {

using namespace promotest;
constexpr const char* kSignUpPath = "/recommendation/popup/popup.json";
constexpr const char* kCrossPath = "/crosspromo/crosspromo-gplay.json";

// The tag goes before the picture number: "alt-" gives "/pics/alt-1.png", which the rig's server
// answers with the art of the next picture.
engine::Json record(const std::string& base, const std::string& tag) {
    return {{"backgroundUrl", base + "/pics/" + tag + "1.png"},
            {"joinBtn", base + "/pics/" + tag + "2.png"},
            {"noBtn", base + "/pics/" + tag + "3.png"}};
}

// Runs one whole load with a new object, which lives until the wait ends. False means it was still
// busy after about 10 s, not that the feed was bad.
bool load(PromoRig& rig) {
    Classes::qvpromo promo(rig.app());
    promo.load();
    return rig.waitFor([&] { return !promo.busy(); });
}

TEST(SignUpPromoFeed, OnlyTheFirstRecordsThreePicturesAreFetchedInOrder) {
    PromoRig rig;
    const std::string base = rig.server.base();
    // The later records name other pictures, so a fetch from either would show up in the list of
    // requests.
    engine::Json feed = {record(base, ""), record(base, "alt-"), record(base, "alt-")};
    rig.setFeed(kSignUpPath, feed);
    ASSERT_TRUE(load(rig));
    // The whole list is compared, so an extra request, a missing one or another order fails.
    EXPECT_EQ(rig.targets(), (std::vector<std::string>{kSignUpPath, "/pics/1.png", "/pics/2.png", "/pics/3.png"}));
    EXPECT_EQ(rig.logged("number of reords:3"), 1u);
    EXPECT_EQ(rig.logged("its downloading"), 3u);
    EXPECT_EQ(rig.logged(base + "/pics/2.png"), 1u);
    const char* files[] = {"promo.png", "join.png", "no.png"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(slurp(rig.temp() / files[i]) == slurp(artOf(i + 1))) << i;
    // All three records are saved, although only the first one's pictures are fetched.
    EXPECT_EQ(engine::Json::parse(slurp(rig.temp() / "latest.txt")), feed);
}

TEST(SignUpPromoFeed, EmptyBrokenAndMissingFeedsKeepTheSavedCopy) {
    struct Case {
        const char* what;
        testsupport::ScriptedReply reply;
        const char* logLine;
        bool replacesSavedFeed;
    };
    // "[]" is a valid list, so it replaces the saved copy though it brings no pictures; the other
    // replies leave the copy alone. In the fifth row the inner list holds an object, but no
    // element is itself one.
    const Case cases[] = {
        {"no records", {200, "[]", "application/json", 0}, "no records found", true},
        {"404", {404, "[]", "application/json", 0}, "Error - no connection?", false},
        {"not JSON", {200, "[{", "application/json", 0}, "sign-up promotion feed is not JSON; nothing downloaded", false},
        {"an object", {200, R"({"backgroundUrl":"x"})", "application/json", 0},
         "sign-up promotion feed is not a list of records; nothing downloaded", false},
        {"no element is a record", {200, R"(["x",5,null,[{"backgroundUrl":"x"}]])", "application/json", 0},
         "sign-up promotion feed is not a list of records; nothing downloaded", false},
        {"a 10 MB body", {200, std::string(10 * 1024 * 1024, '['), "application/json", 0},
         "sign-up promotion feed is larger than 1 MB; nothing downloaded", false},
    };
    PromoRig rig;
    rig.setFeed(kSignUpPath, engine::Json{record(rig.server.base(), "")});
    ASSERT_TRUE(load(rig));
    // Taken after a good load, as the state that each reply below is compared with.
    const std::string saved = slurp(rig.temp() / "latest.txt"), picture = slurp(rig.temp() / "join.png");
    for (const auto& c : cases) {
        rig.set(kSignUpPath, c.reply);
        // Forgets earlier requests, so the list checked below holds this load's alone.
        rig.server.clear();
        rig.h->engine().log().clear();
        ASSERT_TRUE(load(rig)) << c.what;
        EXPECT_EQ(rig.logged(c.logLine), 1u) << c.what;
        EXPECT_EQ(rig.targets(), std::vector<std::string>{kSignUpPath}) << c.what << ": nothing downloaded";
        EXPECT_EQ(slurp(rig.temp() / "latest.txt") == saved, !c.replacesSavedFeed) << c.what;
        EXPECT_TRUE(slurp(rig.temp() / "join.png") == picture) << c.what;
        if (c.replacesSavedFeed) {
            // The empty list has overwritten the saved copy. Loading the first feed again brings
            // back the same text, which the following rows compare with.
            rig.setFeed(kSignUpPath, engine::Json{record(rig.server.base(), "")});
            ASSERT_TRUE(load(rig));
        }
    }
}

TEST(SignUpPromoFeed, ARecordWithoutAnAddressSkipsThatPictureOnly) {
    PromoRig rig;
    auto first = record(rig.server.base(), "");
    first.erase("joinBtn");
    // This address is present but answers 404, so the test covers a skipped picture and a failed
    // one in the same load.
    first["noBtn"] = rig.server.base() + "/gone.png";
    rig.setFeed(kSignUpPath, engine::Json{first});
    ASSERT_TRUE(load(rig));
    EXPECT_EQ(rig.targets(), (std::vector<std::string>{kSignUpPath, "/pics/1.png", "/gone.png"}));
    EXPECT_EQ(rig.logged("sign-up promotion feed: no address for joinBtn; skipped"), 1u);
    // Two pictures are requested but the line appears once: the failed one is logged as a network
    // error instead.
    EXPECT_EQ(rig.logged("its downloading"), 1u);
    EXPECT_EQ(rig.logged("Network error - download failed"), 1u);
    EXPECT_TRUE(std::filesystem::exists(rig.temp() / "promo.png"));
    EXPECT_FALSE(std::filesystem::exists(rig.temp() / "join.png"));
    EXPECT_FALSE(std::filesystem::exists(rig.temp() / "no.png")) << "a 404 page is never saved as a picture";
}

// Holds a checker together with the group it is shown in. Members are destroyed in reverse order,
// so the checker goes before its parent group. The rig is only referred to and must outlive the
// run.
struct CheckerRun {
    PromoRig& rig;
    engine::Group parent;
    Classes::Ads::NetworkChecker checker;
    explicit CheckerRun(PromoRig& r) : rig(r), checker(r.app()) {}
    bool run() {
        checker.init({.scene = &rig.app().app, .disp = &parent});
        return rig.waitFor([&] { return !checker.busy(); });
    }
};

TEST(NetworkChecker, LogsTheFeedsLastUpdateOrTheFailure) {
    struct Case {
        const char* what;
        testsupport::ScriptedReply reply;
        std::vector<std::string> logLines;
    };
    const std::string feed = R"({"lastNetworkUpdate":"2026-12-24","app1":{}})";
    const std::string numbered = R"({"lastNetworkUpdate":20261224,"app1":{}})";
    // Leading spaces are allowed in JSON, so the padded rows differ from the first in size alone:
    // 900 * 1024 = 921600 bytes fits within 1 MB, 10 MB does not.
    const Case cases[] = {
        {"a feed", {200, feed, "application/json", 0}, {"2026-12-24 from the downloaded file"}},
        {"a number", {200, numbered, "application/json", 0}, {"20261224 from the downloaded file"}},
        {"no update key", {200, R"({"app1":{}})", "application/json", 0}, {"no lastNetworkUpdate in the downloaded file"}},
        {"not JSON", {200, "nope", "text/plain", 0}, {"the downloaded feed is not JSON"}},
        {"no entry", {200, R"({"lastNetworkUpdate":1})", "application/json", 0},
         {"the downloaded feed is not a cross-promotion feed"}},
        {"900 KB", {200, std::string(900 * 1024, ' ') + feed, "application/json", 0}, {"2026-12-24 from the downloaded file"}},
        {"10 MB", {200, std::string(10 * 1024 * 1024, ' ') + feed, "application/json", 0},
         {"the downloaded feed is larger than 1 MB"}},
        {"404", {404, feed, "application/json", 0}, {"Network error - download failed"}},
    };
    PromoRig rig;
    for (const auto& c : cases) {
        rig.set(kCrossPath, c.reply);
        rig.h->engine().log().clear();
        CheckerRun r(rig);
        ASSERT_TRUE(r.run()) << c.what;
        // A copy, because the rows are const and the line with the byte total is added for replies
        // with status 200. That total is the body's size, or 0 when the body exceeds the limit.
        auto lines = c.logLines;
        // A body beyond the feed limit is cut off as it arrives: none of it is kept.
        if (c.reply.status == 200)
            lines.push_back("Download complete, total bytes transferred: " +
                            std::to_string(c.reply.body.size() > engine::kReplyLimitBytes ? 0 : c.reply.body.size()));
        for (const auto& line : lines) EXPECT_EQ(rig.logged(line), 1u) << c.what << ": " << line;
        // Nothing the checker put into its group may remain once it is done, whether the download
        // worked or not.
        EXPECT_EQ(r.checker.group->numChildren(), 0u);
    }
    // The restart replaces the app and its log, so the failure is counted from nothing. The new
    // checker must be made after it, as it is tied to the app it was built with.
    rig.restart("http://127.0.0.1:" + std::to_string(testsupport::refusedPort()));
    CheckerRun refused(rig);
    ASSERT_TRUE(refused.run());
    EXPECT_EQ(rig.logged("Network error - download failed"), 1u);
    // Hidden by hand to show that starting another download makes the group visible at once, with
    // no frame run in between.
    refused.checker.group->isVisible = false;
    refused.checker.downloadJSON();
    EXPECT_TRUE(refused.checker.group->isVisible);
}

}  // namespace
