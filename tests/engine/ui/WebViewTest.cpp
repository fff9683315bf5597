// The web view on a headless engine: real pages laid out and drawn, taps on links and
// frames, addresses heard by the listeners, and the pages' own clean-up.
#include "engine/core/Engine.h"
#include "engine/ui/WebView.h"
#include "support/TempDir.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The engine is declared before the view, so the view's reference is released first on
// destruction. The listener keeps a pointer to the rig, so a rig must stay where it was built.
struct WebRig {
    TempDir dir;
    engine::Engine e{engine::EngineOptions{}};
    std::shared_ptr<engine::WebView> view;
    std::vector<engine::WebViewRequest> heard;

    WebRig() {
        view = engine::newWebView(&e.stage(), e, {.left = 100, .top = 60, .width = 600, .height = 400});
        view->addUrlListener([this](const engine::WebViewRequest& r) { heard.push_back(r); });
    }
    std::filesystem::path page(const std::string& name, const std::string& body) {
        auto file = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a view reads it. The file name doubles as the page title.
        std::ofstream(file) << "<!DOCTYPE html><html><head><title>" << name << "</title></head><body>" << body
                            << "</body></html>";
        return file;
    }
    // Drawn words of the page, in drawing order.
    std::vector<engine::Text*> words() {
        std::vector<engine::Text*> out;
        // The cast is unchecked: it relies on objects named "webText" being texts.
        for (auto* o : view->scrollView().content().findAll("webText")) out.push_back(static_cast<engine::Text*>(o));
        return out;
    }
    // Returns the first exact match in drawing order, or null. The text belongs to the page's
    // content, so look it up again after another page loads.
    engine::Text* word(const std::string& w) {
        for (auto* t : words())
            if (t->text == w) return t;
        return nullptr;
    }
    // Taps the middle of a drawn word.
    bool tapWord(const std::string& w) {
        auto* t = word(w);
        if (!t) return false;
        // The conversion gives stage coordinates with the scroll included, so the tap lands on the
        // word wherever it has moved. It does not check that the word is inside the window.
        auto p = t->localToContent(t->width() / 2, t->height() / 2);
        e.tap(p.x, p.y);
        return true;
    }
};

TEST(WebView, DrawsHeadingsParagraphsAndListsOfALocalPage) {
    WebRig rig;
    ASSERT_TRUE(rig.view->request(rig.page("a.htm", "<h1>Big Title</h1><p>Some plain words here.</p>"
                                                    "<ul><li>First</li><li>Second</li></ul>")));
    EXPECT_EQ(rig.view->title(), "a.htm");
    ASSERT_EQ(rig.view->loadedFiles().size(), 1u);
    auto* big = rig.word("Big");
    auto* plain = rig.word("plain");
    ASSERT_TRUE(big && plain && rig.word("First") && rig.word("Second"));
    EXPECT_GT(big->size, plain->size * 1.5) << "a heading is drawn larger than a paragraph";
    EXPECT_LT(big->y, plain->y);
    EXPECT_LT(rig.word("First")->y, rig.word("Second")->y) << "list items are lines of their own";
    EXPECT_GT(rig.word("Title")->x, big->x) << "words of a line run left to right";
    // Each word lies inside the view, below its top-left corner on the stage.
    auto p = big->localToContent(0, 0);
    EXPECT_GE(p.x, 100);
    EXPECT_GE(p.y, 60);
    EXPECT_TRUE(savePicture(rig.e, rig.dir / "page.png"));
}

TEST(WebView, LinksAreHeardAndOnlyLocalPagesLoad) {
    struct Case {
        const char* href;
        bool loads;  // a local page replaces the current one
    };
    const Case cases[] = {
        {"second.htm", true},
        {"https://example.org/away", false},
        {"mailto:someone@example.org", false},
        {"#top", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        WebRig rig;
        // The target lies beside the first page, so the relative link can be resolved to a file.
        rig.page("second.htm", "<p>Second page</p>");
        ASSERT_TRUE(rig.view->request(rig.page("first.htm", std::string("<p>Go <a href=\"") + c.href + "\">onward</a> now</p>")));
        ASSERT_TRUE(rig.tapWord("onward"));
        ASSERT_EQ(rig.heard.size(), 1u);
        // Listeners get the address as written in the link, not the resolved path.
        EXPECT_EQ(rig.heard[0].url, c.href);
        EXPECT_EQ(rig.heard[0].type, "link");
        EXPECT_EQ(rig.view->loadedFiles().size(), c.loads ? 2u : 1u);
        EXPECT_EQ(rig.word("Second") != nullptr, c.loads);
        EXPECT_TRUE(rig.e.platform().openedURLs().empty()) << "the view itself hands nothing to the system";
        // A tap beside the link is no link.
        rig.heard.clear();
        // Once a local page has loaded, "Go" is no longer drawn, so this check is for pages that
        // stayed.
        if (!c.loads && rig.tapWord("Go")) {
            EXPECT_TRUE(rig.heard.empty());
        }
    }
}

TEST(WebView, AFrameIsAFramedBoxThatOpensOutsideWhenTapped) {
    WebRig rig;
    ASSERT_TRUE(rig.view->request(rig.page("v.htm", "<iframe width=\"400\" height=\"200\" "
                                                    "src=\"https://videos.example/embed/abc?html5=1\"></iframe>")));
    ASSERT_EQ(rig.view->frameAddresses(), std::vector<std::string>{"https://videos.example/embed/abc?html5=1"});
    auto* box = dynamic_cast<engine::Rect*>(rig.view->scrollView().content().find("webFrame"));
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->w, 400);
    EXPECT_DOUBLE_EQ(box->h, 200);
    EXPECT_TRUE(box->stroke.has_value());

    // The frame's source is about to load once the page is up, as a real page's part would.
    EXPECT_TRUE(rig.heard.empty());
    // The frame's own request is put off until the next step, and only the listeners hear it.
    // Opening the address through the platform takes a tap on the box.
    rig.e.step();
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].url, "https://videos.example/embed/abc?html5=1");
    EXPECT_EQ(rig.heard[0].type, "other");
    EXPECT_TRUE(rig.e.platform().openedURLs().empty());

    auto p = box->localToContent(box->w / 2, box->h / 2);
    rig.e.tap(p.x, p.y);
    EXPECT_EQ(rig.e.platform().openedURLs(), std::vector<std::string>{"https://videos.example/embed/abc?html5=1"});
}

TEST(WebView, AFrameWithAnUnsafeAddressIsRefusedByThePlatform) {
    WebRig rig;
    ASSERT_TRUE(rig.view->request(rig.page("v.htm", "<iframe width=\"300\" height=\"100\" src=\"javascript:alert(1)\"></iframe>")));
    auto* box = rig.view->scrollView().content().find("webFrame");
    ASSERT_NE(box, nullptr);
    // The middle of the 300 by 100 frame. The tap reaches the platform, which lists the address as
    // refused instead of opened.
    auto p = box->localToContent(150, 50);
    rig.e.tap(p.x, p.y);
    EXPECT_TRUE(rig.e.platform().openedURLs().empty());
    EXPECT_EQ(rig.e.platform().refusedURLs(), std::vector<std::string>{"javascript:alert(1)"});
}

TEST(WebView, LongPagesScrollAndTapsFollowTheScroll) {
    WebRig rig;
    std::string body;
    for (int i = 0; i < 40; ++i) body += "<p>Line " + std::to_string(i) + "</p>";
    body += "<p><a href=\"end.htm\">bottomlink</a></p>";
    rig.page("end.htm", "<p>The end</p>");
    ASSERT_TRUE(rig.view->request(rig.page("long.htm", body)));
    auto& scroll = rig.view->scrollView();
    EXPECT_GT(rig.view->pageHeight(), 400);
    EXPECT_DOUBLE_EQ(scroll.scrollHeight(), rig.view->pageHeight());
    // The link starts below the window: a tap there misses the view altogether.
    auto* link = rig.word("bottomlink");
    ASSERT_NE(link, nullptr);
    EXPECT_GT(link->localToContent(0, 0).y, 460);
    // A drag moves the content by 300 and is made only while the link is below 400, so the link
    // ends below 100 and stays within the window from 60 to 460. The cap of 20 ends the loop if
    // the content stops moving.
    for (int i = 0; i < 20 && link->localToContent(0, 0).y > 400; ++i) rig.e.drag(300, 400, 300, 100);
    EXPECT_GT(scroll.scrollPosition().y, 0);
    auto p = link->localToContent(0, 0);
    ASSERT_GT(p.y, 60);
    ASSERT_LT(p.y, 460);
    ASSERT_TRUE(rig.tapWord("bottomlink"));
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].url, "end.htm");
    // The tap has replaced the page, so the link pointer must not be used from here on.
    ASSERT_NE(rig.word("end"), nullptr);
    EXPECT_DOUBLE_EQ(scroll.scrollPosition().y, 0) << "a new page starts at its top";
}

TEST(WebView, UnreadablePageShowsAMessageAndLogs) {
    WebRig rig;
    EXPECT_FALSE(rig.view->request(rig.dir / "missing.htm"));
    // The message has a name of its own, so it does not count among the drawn words.
    EXPECT_NE(rig.view->scrollView().content().find("webMessage"), nullptr);
    EXPECT_EQ(rig.e.log().count("web view: cannot read"), 1u);
    EXPECT_TRUE(rig.words().empty());
}

TEST(WebView, InjectedAddressesGoTheWayOfTappedLinks) {
    WebRig rig;
    auto second = rig.page("second.htm", "<p>Second page</p>");
    ASSERT_TRUE(rig.view->request(rig.page("first.htm", "<p>First page</p>")));
    // A web address is recorded and heard but loads nothing; the file address below does both and
    // replaces the page.
    rig.view->simulateUrlRequest("http://example.org/x");
    EXPECT_EQ(rig.view->loadedFiles().size(), 1u);
    rig.view->simulateUrlRequest("file://" + second.string());
    ASSERT_EQ(rig.view->loadedFiles().size(), 2u);
    EXPECT_NE(rig.word("Second"), nullptr);
    ASSERT_EQ(rig.view->requests().size(), 2u);
    EXPECT_EQ(rig.view->requests()[0].url, "http://example.org/x");
    EXPECT_EQ(rig.heard.size(), 2u);
}

TEST(WebView, AListenerMayTakeTheViewAwayDuringATap) {
    WebRig rig;
    ASSERT_TRUE(rig.view->request(rig.page("a.htm", "<p><a href=\"https://example.org\">leave</a></p>"
                                                    "<iframe width=\"100\" height=\"50\" src=\"https://example.org/f\"></iframe>")));
    // A weak pointer lets the listener reach the view without keeping it alive, and shows
    // afterwards that the view is really gone.
    std::weak_ptr<engine::WebView> weak = rig.view;
    rig.view->addUrlListener([&](const engine::WebViewRequest&) {
        // The locked pointer lasts only for this statement, so the reset that follows drops the
        // rig's reference while the tap is still being delivered.
        if (auto v = weak.lock()) v->removeSelf();
        rig.view.reset();
    });
    ASSERT_TRUE(rig.tapWord("leave"));
    EXPECT_TRUE(weak.expired());
    rig.e.step();  // the frame's pending request finds no view
    // The rig's listener was added first and heard the tapped link. A second entry would be the
    // frame's request reaching a view that no longer exists.
    EXPECT_EQ(rig.heard.size(), 1u);
}

}  // namespace
