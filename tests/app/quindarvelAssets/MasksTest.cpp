// The window mask of the second front end on its three pages: where it stands and how it is
// scaled, that only the part of a view under it is drawn, and that the view still takes
// touches outside it.
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "support/HeadlessApp.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include "App.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The front end on an app whose back end is a closed loopback port. With a parent signed in
// the page given opens; without one the intro page shows.
struct FrontEnd {
    explicit FrontEnd(const std::function<void(quindarvelAssets::Quindarvel&)>& load) {
        HeadlessOptions o;
        o.config.qvBackEndBase = "http://127.0.0.1:9/";
        o.config.qvFeedBase = "http://127.0.0.1:9";
        h = std::make_unique<HeadlessApp>(o);
        auto& q = h->app().quindarvel();
        if (load) q.backEnd().parentID = "p1";
        q.init();
        h->advance(400);
        if (load) load(q);
        h->advance(1000);
    }
    std::unique_ptr<HeadlessApp> h;
};

struct Page {
    const char* name;
    std::function<void(quindarvelAssets::Quindarvel&)> load;  // none: the intro page
    const char* masked;                                       // the group the mask is on
};

const std::vector<Page>& pages() {
    static const std::vector<Page> all = {
        {"learning info", [](quindarvelAssets::Quindarvel& q) { q.loadStatsPage(); }, "statsList"},
        {"add a child", [](quindarvelAssets::Quindarvel& q) { q.loadAddChild(); }, "avatarView"},
        {"intro", nullptr, "slideHolder"},
    };
    return all;
}

engine::Group* groupNamed(HeadlessApp& h, const std::string& name) { return dynamic_cast<engine::Group*>(h.find(name)); }

TEST(FrontEndMasks, TheWindowMaskStandsWhereEachPageSays) {
    // On the 1024 × 768 stage: W = 1024, H = 768.
    struct Place {
        double x, y, xScale, yScale;
    };
    const Place places[] = {
        {317.44, 188.16, 3, 1.512},       // (0.31 W, 0.245 H), 3 across, 0.63 H / 320 down
        {317.44, 192, 6.4, 1.512},        // (0.31 W, 0.25 H), 3 W / 480 across, 0.63 H / 320 down
        {512, 318.72, 3.306667, 2.28},    // (0.5 W, 0.415 H), 1.55 W / 480 across, 0.95 H / 320 down
    };
    for (size_t i = 0; i < pages().size(); ++i) {
        const Page& p = pages()[i];
        SCOPED_TRACE(p.name);
        FrontEnd fe(p.load);
        engine::Group* g = groupNamed(*fe.h, p.masked);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->mask.has_value());
        EXPECT_EQ(g->mask->path, "images/quindarvel/addChildAssets/mask308x159.png");
        EXPECT_NEAR(g->mask->x, places[i].x, 1e-9);
        EXPECT_NEAR(g->mask->y, places[i].y, 1e-9);
        EXPECT_NEAR(g->mask->xScale, places[i].xScale, 1e-6);
        EXPECT_NEAR(g->mask->yScale, places[i].yScale, 1e-9);
    }
}

// The stage with the masked group shown and hidden: outside the mask's window the two are
// the same to the byte, inside they are not.
TEST(FrontEndMasks, OnlyThePartUnderTheMaskIsDrawn) {
    struct Probe {
        double x, y;
        bool shows;
    };
    // The mask windows on the stage: learning info y 375.2..615.6 (the list 307.2..675.8);
    // add a child y 388.6..629.0 (the view 316.8..698.3), scrolled by 100 so that the first
    // row of avatars (about y 292..415) stands across the window's top and the second (about
    // y 436..559) inside it; intro y 137.5..500.0 (the slides 104.4..615.6).
    const std::vector<std::vector<Probe>> probes = {
        {{300, 340, false}, {300, 660, false}, {300, 380, true}, {300, 500, true}, {300, 610, true}},
        {{253, 330, false}, {253, 400, true}, {253, 500, true}},
        {{512, 115, false}, {512, 560, false}, {512, 145, true}, {512, 300, true}, {512, 495, true}},
    };
    for (size_t i = 0; i < pages().size(); ++i) {
        const Page& p = pages()[i];
        SCOPED_TRACE(p.name);
        FrontEnd fe(p.load);
        engine::Group* g = groupNamed(*fe.h, p.masked);
        ASSERT_NE(g, nullptr);
        if (auto* view = dynamic_cast<engine::ScrollView*>(g); view && i == 1) view->scrollTo(0, 100);
        fe.h->advance(100);
        TempDir dir;
        ASSERT_TRUE(fe.h->engine().renderToPNG(dir / "shown.png"));
        g->isVisible = false;
        ASSERT_TRUE(fe.h->engine().renderToPNG(dir / "hidden.png"));
        Picture shown(dir / "shown.png"), hidden(dir / "hidden.png");
        ASSERT_TRUE(shown.ok() && hidden.ok());
        for (const Probe& q : probes[i]) {
            const SDL_Color a = shown.at(int(q.x), int(q.y)), b = hidden.at(int(q.x), int(q.y));
            const bool same = a.r == b.r && a.g == b.g && a.b == b.b;
            EXPECT_EQ(same, !q.shows) << "at (" << q.x << ", " << q.y << ")";
        }
    }
}

TEST(FrontEndMasks, TouchesOutsideTheMaskStillReachTheView) {
    // Drags that begin and end below the mask's window, inside the view: the window ends at
    // y 615.6 and the list at 675.8; the window at 629.0 and the avatar view at 698.3.
    struct Drag {
        const Page& page;
        double x, fromY, toY;
    };
    for (const Drag& d : {Drag{pages()[0], 300, 674, 620}, Drag{pages()[1], 500, 696, 634}}) {
        SCOPED_TRACE(d.page.name);
        FrontEnd fe(d.page.load);
        auto* view = dynamic_cast<engine::ScrollView*>(fe.h->find(d.page.masked));
        ASSERT_NE(view, nullptr);
        fe.h->engine().drag(d.x, d.fromY, d.x, d.toY, 4);
        EXPECT_GT(view->scrollPosition().y, 30) << "the view scrolled with the finger";
    }
    {
        SCOPED_TRACE("intro: a finger below the window moves the strip");
        FrontEnd fe(nullptr);
        engine::DisplayObject* strip = fe.h->find("slideStrip");
        ASSERT_NE(strip, nullptr);
        const double before = strip->x;
        fe.h->engine().touchBegan(700, 560);
        fe.h->engine().touchMoved(600, 560);
        EXPECT_DOUBLE_EQ(strip->x, before - 100);
        fe.h->engine().touchEnded(600, 560);
    }
}

}  // namespace
