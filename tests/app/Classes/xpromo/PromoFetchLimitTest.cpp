// Feeds and pictures beyond their byte limits, from a loopback server: refused while they
// arrive, and nothing of them is stored.
#include "Classes/xpromo/PromoFetch.h"
#include "support/ReadFile.h"
#include "app/Classes/xpromo/PromoRig.h"

#include <gtest/gtest.h>

#include <fstream>

using Classes::xpromo::PromoFetch;

namespace {
}  // namespace

// The large body is a valid feed padded with spaces and the check passed to fetchFeed accepts
// everything, so size is the only ground for refusing it.
TEST(PromoFetchLimits, TwoMegabyteFeedIsRefusedAndTheSavedCopyStays) {
    promotest::PromoRig rig;
    const std::string feed = R"([{"id":1}])";
    rig.set("/big.json", {200, feed + std::string(2 * 1024 * 1024, ' '), "application/json", 0});
    rig.set("/small.json", {200, feed, "application/json", 0});
    // The folder has to exist before the old copy is written, or the stream would fail to open.
    std::filesystem::create_directories(rig.temp());
    std::ofstream(rig.temp() / "latest.txt") << "old copy";
    PromoFetch fetch(rig.app());
    // Stays empty until the callback runs, which is what the wait looks for. It must be reset
    // before the second fetch, or that wait would end at once on the old result.
    std::optional<PromoFetch::FeedResult> got;
    fetch.fetchFeed("/big.json", "latest.txt", [](const engine::Json&) { return true; },
                    [&](const PromoFetch::FeedResult& r) { got = r; });
    ASSERT_TRUE(rig.waitFor([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, PromoFetch::FeedStatus::TooLarge);
    EXPECT_EQ(got->bytes, 0u) << "the body was kept in memory";
    EXPECT_EQ(readFile(rig.temp() / "latest.txt"), "old copy");

    // A feed within the limit still replaces it.
    got.reset();
    fetch.fetchFeed("/small.json", "latest.txt", [](const engine::Json&) { return true; },
                    [&](const PromoFetch::FeedResult& r) { got = r; });
    ASSERT_TRUE(rig.waitFor([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, PromoFetch::FeedStatus::Fetched);
    EXPECT_EQ(readFile(rig.temp() / "latest.txt"), feed);
}

TEST(PromoFetchLimits, PicturesUpToFiveMegabytes) {
    promotest::PromoRig rig;
    rig.set("/four.png", {200, std::string(4 * 1024 * 1024, 'p'), "image/png", 0});
    rig.set("/six.png", {200, std::string(6 * 1024 * 1024, 'p'), "image/png", 0});
    PromoFetch fetch(rig.app());
    // 4 MB and 6 MB lie on either side of the limit.
    for (auto [name, fits] : {std::pair{"four.png", true}, std::pair{"six.png", false}}) {
        SCOPED_TRACE(name);
        // Being optional, it keeps "no answer yet" apart from an answer of false.
        std::optional<bool> done;
        fetch.downloadPic(rig.server.base() + "/" + name, name, [&](bool ok) { done = ok; });
        ASSERT_TRUE(rig.waitFor([&] { return done.has_value(); }));
        EXPECT_EQ(*done, fits);
        // A refused picture must leave no file at all, not even its first part.
        EXPECT_EQ(std::filesystem::exists(rig.temp() / name), fits);
    }
}
