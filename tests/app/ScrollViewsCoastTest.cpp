// Each scrolling list of the app, flicked on the virtual clock: the content coasts on after
// the finger lifts and comes to rest at the content's end.
#include "Classes/Rewards/LevelScrollView.h"
#include "QV/Classes/Privacy.h"
#include "QV/Classes/Screens/AvatarGrid.h"
#include "app/QV/Classes/PopUps/AddChildRun.h"
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "Classes/MainMenu/InfoBtn.h"
#include "support/ExtrasRig.h"
#include "support/HeadlessApp.h"
#include "support/SettingsRun.h"

#include "App.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Whatever a case needs kept alive while its view is flicked.
struct Built {
    // Holds an owner of whatever type the case made and still destroys it correctly. The view is a
    // plain pointer into that owner, so it is good only as long as this is held.
    std::shared_ptr<void> keep;
    engine::ScrollView* view = nullptr;
    HeadlessApp* app = nullptr;  // the app the view lives in when it is not the case's own
};

struct Case {
    const char* name;
    bool horizontal;
    // Receives a fresh app to build in. Cases that bring their own app ignore it and report theirs
    // in the result.
    std::function<Built(HeadlessApp&)> build;
};

// Null when the name is not found or belongs to something other than a scroll view; the loop
// reports that for the case.
engine::ScrollView* scrollNamed(HeadlessApp& h, const std::string& name) {
    return dynamic_cast<engine::ScrollView*>(h.find(name));
}

// The second front end opened on an app of its own whose back end is a closed loopback port,
// then one of its pages.
Built frontEndPage(const std::function<void(quindarvelAssets::Quindarvel&)>& load, const std::string& viewName) {
    HeadlessOptions o;
    o.config.qvBackEndBase = "http://127.0.0.1:9/";
    o.config.qvFeedBase = "http://127.0.0.1:9";
    // Shared because the result must keep this app alive after the function returns; the view
    // found at the end belongs to it.
    auto h = std::make_shared<HeadlessApp>(o);
    auto& q = h->app().quindarvel();
    q.backEnd().parentID = "p1";
    q.init();
    // The front end gets time to come up before a page is asked for, and the page then gets a
    // second to build before its list is looked up.
    h->advance(400);
    load(q);
    h->advance(1000);
    return Built{h, scrollNamed(*h, viewName), h.get()};
}

TEST(ScrollViewsCoast, AFlickCarriesEachListOnToItsEnd) {
    const Case cases[] = {
        {"avatar grid", true,
         [](HeadlessApp& h) {
             // This handle ends with the lambda, so the case relies on the stage to keep the
             // group, and the grid inside it, in place.
             auto parent = engine::newGroup(&h.engine().stage(), "gridParent");
             auto grid = std::make_shared<QV::Classes::Screens::AvatarGrid>(
                 QV::Classes::Screens::buildAvatarGrid(h.app(), parent.get(), "tile"));
             return Built{grid, grid->view.get()};
         }},
        {"privacy", false,
         [](HeadlessApp& h) {
             auto privacy = std::make_shared<QV::Classes::QVPrivacy>(h.app());
             h.engine().stage().insert(privacy->group);
             return Built{privacy, dynamic_cast<engine::ScrollView*>(privacy->group->find("privacyScroller"))};
         }},
        {"level map", false,
         [](HeadlessApp& h) {
             auto parent = engine::newGroup(&h.engine().stage(), "levelParent");
             auto map = std::make_shared<Classes::Rewards::LevelScrollView>(h.app());
             map->init({.disp = parent.get()});
             return Built{map, map->scrollView().get()};
         }},
        {"add-a-child pop-up", true,
         [](HeadlessApp&) {
             auto run = std::make_shared<AddChildRun>();
             run->show();
             return Built{run, scrollNamed(run->h, "avatarScroller"), &run->h};
         }},
        {"second front end: add a child", false,
         [](HeadlessApp&) { return frontEndPage([](quindarvelAssets::Quindarvel& q) { q.loadAddChild(); }, "avatarView"); }},
        {"second front end: learning info", false,
         [](HeadlessApp&) { return frontEndPage([](quindarvelAssets::Quindarvel& q) { q.loadStatsPage(); }, "statsList"); }},
        {"credits board", false,
         [](HeadlessApp&) {
             auto run = std::make_shared<SettingsRun>();
             run->openSettings();
             EXPECT_TRUE(run->h.tapNamed("creditsBtn"));
             return Built{run, scrollNamed(run->h, "creditsPanel"), &run->h};
         }},
        {"info scene", false,
         [](HeadlessApp&) {
             // The order of the members matters: the button is constructed from the rig's app, so
             // the rig comes first, and on the way out the button is destroyed before the app.
             struct Info {
                 ExtrasRig rig;
                 Classes::MainMenu::InfoBtn btn{rig.h.app()};
             };
             auto info = std::make_shared<Info>();
             info->btn.init({.scene = &info->rig.h.app().scenes().current()->bus, .disp = info->rig.menuView()});
             EXPECT_TRUE(info->rig.h.tapNamed("infoBtn"));
             info->rig.h.advance(600);
             return Built{info, scrollNamed(info->rig.h, "infoPanel"), &info->rig.h};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessApp own;
        // Declared after the app it may live in, so at the end of each round what the case built
        // is destroyed before that app.
        Built b = c.build(own);
        EXPECT_NE(b.view, nullptr);
        // Moves on to the next list instead of ending the test, so one broken case does not hide
        // the others.
        if (!b.view) continue;
        HeadlessApp& h = b.app ? *b.app : own;
        engine::ScrollView& v = *b.view;
        const double end = c.horizontal ? v.maxScrollX() : v.maxScrollY();
        EXPECT_GT(end, 0);
        auto along = [&] { return c.horizontal ? v.scrollPosition().x : v.scrollPosition().y; };
        // Start close enough to the end that even a view with strong friction gets there.
        const double start = std::max(0.0, end - 150 - 60);
        // For a content end of 800 the start is 800 - 210 = 590. The drag takes it to 740 and
        // leaves 60 units to coast. A list with an end below 210 starts at 0.
        v.scrollTo(c.horizontal ? start : 0, c.horizontal ? 0 : start);
        // A flick of 150 units over three frames, toward the end, across the view's middle.
        engine::Point mid = v.localToContent(v.width() / 2, v.height() / 2);
        // The finger goes from 75 units past the middle to 75 before it, 150 in all. Moving left
        // or up is what raises the scroll position.
        double dx = c.horizontal ? 75 : 0, dy = c.horizontal ? 0 : 75;
        h.engine().drag(mid.x + dx, mid.y + dy, mid.x - dx, mid.y - dy, 3);
        const double released = along();
        EXPECT_NEAR(released, start + 150, 1) << "the content followed the finger";
        EXPECT_TRUE(v.coasting()) << "the flick carries on";
        if (!v.coasting()) continue;
        h.advance(engine::Engine::kFrameMs);
        EXPECT_GT(along(), released + 10) << "it moved on with no finger on it";
        // The cap of 600 frames keeps a view that never settles from looping forever; the check
        // after it then fails.
        for (int i = 0; i < 600 && v.coasting(); ++i) h.advance(engine::Engine::kFrameMs);
        EXPECT_FALSE(v.coasting());
        EXPECT_DOUBLE_EQ(along(), end) << "it stops at the end";
        // Half a second more would reveal a bounce or a slow drift after the view claims to be at
        // rest.
        h.advance(500);
        EXPECT_DOUBLE_EQ(along(), end) << "and stays there";
    }
}

}  // namespace
