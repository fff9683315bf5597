/*
 * Passes JSON and plain text straight to the reader functions and checks the values or the fault
 * they return. One test runs a table of app members through readFeed; the other gives three
 * readers input longer than kMaxInputBytes.
 */
#include "quindarvelAssets/Readers.h"

#include <gtest/gtest.h>

namespace {

namespace rd = quindarvelAssets::readers;

// An app is featured when its member is present and not false; a price is shown as given.
TEST(QuindarvelReaders, FeedAppsFeaturedRuleAndPrice) {
    // The members text is spliced in after iconUrl, so a row holds bare members without braces.
    // Prices come back as text either way: the number 1.99 gives "1.99".
    struct Case {
        const char* members;
        bool featured;
        const char* price;
    };
    const Case cases[] = {
        {R"("featured":true,"price":"0.99")", true, "0.99"},  {R"("featured":false,"price":1.99)", false, "1.99"},
        {R"("featured":null)", false, ""},                    {R"("featured":0,"price":0)", true, "0"},
        {R"("featured":"no","price":"free")", true, "free"}, {R"("price":2)", false, "2"},
    };
    for (const Case& c : cases) {
        auto feed = rd::readFeed(std::string(R"({"AppsFeed":{"app1":{"iconUrl":"a.png",)") + c.members + "}}}");
        ASSERT_TRUE(feed) << c.members;
        ASSERT_EQ(feed->apps.size(), 1u) << c.members;
        EXPECT_EQ(feed->apps[0].featured, c.featured) << c.members;
        EXPECT_EQ(feed->apps[0].price, c.price) << c.members;
        EXPECT_EQ(feed->fault, "") << c.members;
    }
}

TEST(QuindarvelReaders, InputOverTheLimitIsRefusedWhole) {
    // The JSON is well formed and 13 bytes over the limit, so only its length can refuse it.
    std::string big = R"({"userId":")" + std::string(rd::kMaxInputBytes, 'a') + R"("})";
    auto login = rd::readLoginReply(big);
    EXPECT_FALSE(login.userId);
    EXPECT_EQ(login.fault, "too large");
    EXPECT_FALSE(rd::readFeed(big));
    EXPECT_FALSE(rd::readSavedTime(std::string(rd::kMaxInputBytes + 1, '1')).seconds);
}

}  // namespace
