// Opening addresses and the e-mail form: which schemes are handed on, and the mailto: address
// the form becomes.
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gives each test a platform that keeps its directories inside a temporary one. The member order
// matters: `dir` must exist before the platform's paths are built from it, and `log` is destroyed
// after the platform that was given its address.
class OpenURLTest : public ::testing::Test {
protected:
    TempDir dir;
    Logger log;
    Platform platform{{.documentsDir = dir / "documents", .cachesDir = dir / "caches", .tempDir = dir / "tmp"}};
    void SetUp() override {
        log.setEcho(false);
        platform.setLog(&log);
    }
};

TEST_F(OpenURLTest, HandsOnOnlyWebAndMailAddresses) {
    struct Case {
        std::string url;
        bool handedOn;
    };
    // The scheme is matched regardless of case. Besides other schemes, the refused addresses
    // include a scheme with nothing after it, a web address without its two slashes, one without a
    // scheme, and ones with a space, a newline or a leading dash.
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=com.pemdor.grade3", true},
        {"http://www.example.org/", true},
        {"HTTPS://WWW.EXAMPLE.ORG/", true},
        {"mailto:someone@example.org?subject=Hi", true},
        {"itms-apps://itunes.apple.com/app/id1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"", false},
        {"https:", false},
        {"https:example.org", false},
        {"mailto:", false},
        {"www.example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
    };
    for (auto& c : cases) {
        // The lists grow over the whole loop, so each case is judged by the difference: an
        // accepted address adds one opened entry, a refused one adds a log line and no opened
        // entry.
        size_t openedBefore = platform.openedURLs().size(), logBefore = log.lines().size();
        EXPECT_EQ(platform.openURL(c.url), c.handedOn) << c.url;
        EXPECT_EQ(platform.openedURLs().size(), openedBefore + (c.handedOn ? 1 : 0)) << c.url;
        if (!c.handedOn) {
            ASSERT_EQ(log.lines().size(), logBefore + 1) << c.url;
            EXPECT_NE(log.lines().back().find("refused"), std::string::npos);
            EXPECT_EQ(log.lines().back().find('\n'), std::string::npos) << "the log line stays one line";
            // Unlike the log line, the refused list keeps the address exactly as given, newline
            // included.
            EXPECT_EQ(platform.refusedURLs().back(), c.url);
        }
    }
}

TEST_F(OpenURLTest, TheMailFormBecomesAnEncodedMailtoAddress) {
    // The body is two spaces, which must survive as %20%20 and be neither trimmed nor turned into
    // plus signs.
    MailForm form{"support@example.org", "Constructive Feedback Pemdor Grade 3 iOS", "  "};
    EXPECT_EQ(Platform::mailtoURL(form),
              "mailto:support@example.org?subject=Constructive%20Feedback%20Pemdor%20Grade%203%20iOS&body=%20%20");
    // Characters that would start another field or end the address are encoded.
    form.subject = "a&b=c?d#e";
    form.body = "line one\nline two";
    // In the subject & becomes %26, = becomes %3D, ? becomes %3F and # becomes %23, and the line
    // break in the body becomes %0A. The plain ?, & and = that remain are the separators of the
    // address itself.
    EXPECT_EQ(Platform::mailtoURL(form), "mailto:support@example.org?subject=a%26b%3Dc%3Fd%23e&body=line%20one%0Aline%20two");

    EXPECT_TRUE(platform.showMailForm(form));
    ASSERT_EQ(platform.mailForms().size(), 1u);
    EXPECT_EQ(platform.mailForms()[0].to, "support@example.org");
    EXPECT_EQ(platform.mailForms()[0].body, "line one\nline two");
    EXPECT_EQ(platform.openedURLs().back(), *Platform::mailtoURL(form));
}

TEST_F(OpenURLTest, AMailFormToAnythingButOnePlainAddressIsRefused) {
    // Some of these hold a usable address with something added: "?cc=" would bring in another
    // field and the comma a second recipient. The form is refused as a whole and not cut down to
    // the usable part.
    for (std::string to : {"", "nobody", "@example.org", "a@", "a@b@c", "a@example.org?cc=b@example.org",
                           "a@example.org,b@example.org", "a b@example.org", "a@example.org\n"}) {
        EXPECT_EQ(Platform::mailtoURL({to, "s", "b"}), std::nullopt) << to;
        EXPECT_FALSE(platform.showMailForm({to, "s", "b"})) << to;
    }
    // A refused form leaves no trace in either list, so an entry in mailForms() means that the
    // form was accepted.
    EXPECT_TRUE(platform.mailForms().empty());
    EXPECT_TRUE(platform.openedURLs().empty());
}

}  // namespace
}  // namespace engine
