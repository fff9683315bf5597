// The video panel: the page it writes, the web view that shows it and the link handler
// that hands addresses leading away from the video service to the system.
#include "PanelRun.h"
#include "QV/Classes/Screens/VideoPlayerScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using QV::Classes::Screens::VideoPlayerScreen;

namespace {

// Takes the file as it is, line breaks included. A file that cannot be opened gives an empty
// string, which then fails the comparison with the expected page.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The whole page is compared, character for character, and only the player's address varies. Text
// left behind or a changed style line therefore fails as surely as a wrong address.
std::string expectedPage(const std::string& src) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n"
           "<meta name=\"viewport\" content=\"width=800; initial-scale=1.0; maximum-scale=1.0; user-scalable=0;\"/>\n"
           "<style type=\"text/css\">\n"
           "html { text-size-adjust: none; font-family: HelveticaNeue-Light, Helvetica, Droid-Sans, Arial, san-serif; "
           "font-size: 1.1em; }\n"
           "h1 { font-size: 1.25em; }\n"
           "p { font-size: 0.9em; }\n"
           "</style>\n</head>\n<body>\n"
           "<iframe width=\"780\" height=\"480\" src=\"" + src + "\" frameborder=\"1\" allowfullscreen></iframe>\n"
           "</body>\n</html>\n";
}

}  // namespace

TEST(VideoPlayerScreen, WritesThePageThatEmbedsThePlayerOverHttps) {
    PanelRun run;
    run.openArea();
    run.show("videoPlayerScreen");
    auto& video = run.scene()->videoPlayerScreen();
    EXPECT_EQ(run.text("videoTitle"), "Video Screen");
    auto file = run.h.engine().platform().tempDir() / "story.html";
    EXPECT_EQ(video.storyFile(), file);
    // With no settings given, the address comes from the default scheme, host and id. The table of
    // settings further down replaces each of them.
    const std::string src = "https://video.quindarvel.com/embed/g3FamilyTour?html5=1";
    EXPECT_EQ(video.embedAddress(), src);
    EXPECT_EQ(fileText(file), expectedPage(src));
    // Counted before the panel is shown a second time, so one writing must have left exactly one
    // line.
    EXPECT_EQ(run.h.engine().log().count("Created file"), 1u);

    auto* view = video.webView();
    ASSERT_NE(view, nullptr);
    // 112 is 512 less half of the 800 width, so the view is centred on the same line as the title.
    EXPECT_DOUBLE_EQ(view->x, 112);
    EXPECT_DOUBLE_EQ(view->y, 200);
    EXPECT_DOUBLE_EQ(view->width(), 800);
    EXPECT_DOUBLE_EQ(view->height(), 500);
    ASSERT_EQ(view->loadedFiles(), std::vector<std::filesystem::path>{file});
    EXPECT_EQ(view->frameAddresses(), std::vector<std::string>{src});
    // The player's own address went by the link handler and stayed in the app.
    ASSERT_FALSE(view->requests().empty());
    EXPECT_EQ(view->requests()[0].url, src);
    EXPECT_TRUE(run.h.engine().platform().openedURLs().empty());

    // Shown again: the page is written again, the same, replacing the first completely.
    std::ofstream(file, std::ios::app) << "left over";
    // The stream is a temporary and closes at the end of this statement, so the extra text is in
    // the file before the panel comes back. A second writing that appended would keep it and fail
    // below.
    run.show("statsScreen");
    EXPECT_TRUE(std::filesystem::exists(file)) << "the page stays in the temporary folder";
    run.show("videoPlayerScreen");
    EXPECT_EQ(fileText(file), expectedPage(src));
    // Two showings must not leave two web views on top of each other.
    EXPECT_EQ(run.countNamed("webView"), 1u);
}

TEST(VideoPlayerScreen, TitleIsAWhiteCopyOverADarkBrownOneInThePanelFont) {
    PanelRun run;
    run.openArea();
    run.show("videoPlayerScreen");
    auto* white = dynamic_cast<engine::Text*>(run.h.engine().stage().find("videoTitle"));
    auto* dark = dynamic_cast<engine::Text*>(run.h.engine().stage().find("videoTitleShadow"));
    ASSERT_NE(white, nullptr);
    ASSERT_NE(dark, nullptr);
    for (auto* t : {white, dark}) {
        EXPECT_EQ(t->text, "Video Screen");
        EXPECT_EQ(t->font, "MarkerFelt-Wide");
        EXPECT_DOUBLE_EQ(t->size, 48);
        EXPECT_DOUBLE_EQ(t->anchorX, 0.5);
        EXPECT_DOUBLE_EQ(t->anchorY, 0.5);
    }
    // The texts' own x and y are relative to their parents, so both origins are turned into
    // content coordinates first. The dark copy then lies 3 to the right of the white one and at
    // the same height.
    auto w = white->localToContent(0, 0), d = dark->localToContent(0, 0);
    EXPECT_DOUBLE_EQ(w.x, 512);
    EXPECT_DOUBLE_EQ(w.y, 150);  // 290 above the panel's centre at y 440
    EXPECT_DOUBLE_EQ(d.x, 515);
    EXPECT_DOUBLE_EQ(d.y, 150);
    EXPECT_FLOAT_EQ(white->fill.r, 1);
    EXPECT_FLOAT_EQ(white->fill.g, 1);
    EXPECT_FLOAT_EQ(white->fill.b, 1);
    EXPECT_FLOAT_EQ(dark->fill.r, 57 / 255.f);
    EXPECT_FLOAT_EQ(dark->fill.g, 39 / 255.f);
    EXPECT_FLOAT_EQ(dark->fill.b, 5 / 255.f);
    // The white copy is drawn over the dark one.
    auto& kids = white->parent()->children();
    // Children are drawn in list order, so a lower index means further back. An object that is not
    // in this list gets the list's size, so a dark copy under another parent would fail the
    // comparison.
    auto at = [&](engine::DisplayObject* o) {
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == o) return i;
        return kids.size();
    };
    EXPECT_LT(at(dark), at(white));
}

TEST(VideoPlayerScreen, SchemeHostAndIdSettings) {
    struct Case {
        const char* scheme;
        const char* host;
        const char* id;
        const char* src;
    };
    // The first row shows that http and a port are kept. An unknown scheme falls back to https,
    // and a host with characters that no host name has falls back to the default host. The id is
    // not replaced but percent-encoded: the quote becomes %22, the space %20, the slash %2F and
    // the angle brackets %3C and %3E, so it cannot end the attribute or add a path step.
    const Case cases[] = {
        {"http", "127.0.0.1:8123", "abc", "http://127.0.0.1:8123/embed/abc?html5=1"},
        {"ftp", "video.example", "abc", "https://video.example/embed/abc?html5=1"},  // only http or https
        {"https", "evil\"><script>", "abc", "https://video.quindarvel.com/embed/abc?html5=1"},
        {"https", "video.example", "a\"b c/<d>", "https://video.example/embed/a%22b%20c%2F%3Cd%3E?html5=1"},
    };
    // The settings are handed over when the app is made, so each row gets a run of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        HeadlessOptions opt;
        opt.config.videoScheme = c.scheme;
        opt.config.videoHost = c.host;
        opt.config.videoId = c.id;
        PanelRun run(opt);
        run.openArea();
        run.show("videoPlayerScreen");
        EXPECT_EQ(fileText(run.scene()->videoPlayerScreen().storyFile()), expectedPage(c.src));
    }
}

TEST(VideoPlayerScreen, LinkHandlerTable) {
    // The first two rows stay because of their host, even the one that begins with "http:". For
    // other hosts the text of the address decides, and a plain https page is neither opened nor
    // passed on.
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://video.quindarvel.com/embed/g3FamilyTour?html5=1", false},  // the player itself
        {"http://video.quindarvel.com/watch?v=1", false},                    // the service over plain http
        {"http://www.example.org/page", true},                               // leads away
        {"mailto:parent@example.org", true},                                 // the mail form
        {"https://www.example.org/page", false},                             // neither "http:" nor "mailto:"
        {"about:blank", false},
        {"javascript:alert('http:')", false},                                // asked for, refused by the platform
    };
    PanelRun run;
    run.openArea();
    run.show("videoPlayerScreen");
    auto* view = run.scene()->videoPlayerScreen().webView();
    ASSERT_NE(view, nullptr);
    auto& platform = run.h.engine().platform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // All rows share one app and its lists only grow, so each row is measured against the
        // counts taken just before its request.
        size_t before = platform.openedURLs().size();
        size_t logged = run.h.engine().log().count(std::string("url: ") + c.url);
        view->simulateUrlRequest(c.url);
        EXPECT_EQ(platform.openedURLs().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(platform.openedURLs().back(), c.url);
            EXPECT_EQ(run.h.engine().log().count(std::string("url: ") + c.url), logged + 1);
        }
        // The one loaded file is the written page, so no request, whether it stays or leaves, may
        // add a second.
        EXPECT_EQ(view->loadedFiles().size(), 1u) << "the view itself loads no remote page";
    }
    // A refused address is kept in a list of its own. That is why its row expects nothing opened
    // although the handler asked for it.
    EXPECT_EQ(platform.refusedURLs(), std::vector<std::string>{"javascript:alert('http:')"});
    // The decision itself looks for "http:" anywhere in the address, here inside the brackets, and
    // so answers OpenOutside. Keeping a script from being opened is the platform's part.
    EXPECT_EQ(VideoPlayerScreen::linkAction("javascript:alert('http:')", "video.quindarvel.com"),
              VideoPlayerScreen::LinkAction::OpenOutside);
    EXPECT_EQ(VideoPlayerScreen::linkAction("https://video.quindarvel.com/x", "video.quindarvel.com"),
              VideoPlayerScreen::LinkAction::Stay);
}

TEST(VideoPlayerScreen, APageThatCannotBeWrittenIsLoggedAndTheViewStillComes) {
    PanelRun run;
    run.openArea();
    // The path is known before the panel is first shown, which lets the test block it in advance.
    auto file = run.scene()->videoPlayerScreen().storyFile();
    // A folder cannot be opened as an output file, so the writing fails without any change of
    // permissions.
    std::filesystem::create_directories(file);  // a folder where the page should go
    run.show("videoPlayerScreen");
    EXPECT_EQ(run.h.engine().log().count("Create file failed!"), 1u);
    auto* view = run.scene()->videoPlayerScreen().webView();
    ASSERT_NE(view, nullptr);
    // The view is still given the path, although no page could be written there.
    EXPECT_EQ(view->loadedFiles(), std::vector<std::filesystem::path>{file});
    // The panel has reached its resting place, so the failed writing did not hold up its arrival.
    EXPECT_DOUBLE_EQ(run.scene()->videoPlayerScreen().group->y, 0);
}
