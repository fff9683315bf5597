/*
 * These tests drive the cross-promotion overlay in a headless app and check what it draws, what
 * each touch does and which links it hands to the platform. A test first fills a saved box and the
 * temporary folder, or leaves them empty, may then spoil some entries, and only then shows the
 * overlay, which builds itself from that saved state. Touches are judged by the analytics events
 * since the showing, by the addresses handed on and by which parts are visible. The last test
 * takes the longer way: it loads a feed over loopback and compares rendered pictures of the menu,
 * the overlay and the web page.
 */
#include "Classes/MainMenu/MoreGames.h"
#include "Classes/xpromo/crosspromo.h"
#include "Classes/xpromo/popup.h"
#include "app/Classes/xpromo/PromoRig.h"
#include "support/Picture.h"

#include "engine/display/Painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace {

using namespace promotest;
constexpr const char* kPopup = "classes.xpromo.popup";

// Fills the box and the temporary folder as a finished load of the fixture feed would.
void fillAsLoaded(PromoRig& rig) {
    // This box is opened on the same documents folder as the app's, so the save below must come
    // before the overlay is shown.
    engine::Box box(rig.app().documentsDir(), "crosspromo");
    std::filesystem::create_directories(rig.temp());
    for (int i = 1; i <= 13; ++i) {
        const auto& p = kFixture[i - 1];
        const auto file = Classes::xpromo::crosspromo::pictureFile(i);
        std::filesystem::copy_file(std::filesystem::path(PEMDOR_ASSET_DIR) / p.art, rig.temp() / file,
                                   std::filesystem::copy_options::overwrite_existing);
        // An empty suffix gives the bare key: entry 1 stores its file name under "image1", next to
        // "image1X" and "image1Url".
        box[key("image", i, "")] = file;
        box[key("image", i, "AppName")] = p.appName;
        box[key("image", i, "X")] = p.x;
        box[key("image", i, "Y")] = p.y;
        box[key("image", i, "Url")] = p.link;
    }
    // A failed ASSERT leaves only this helper; the calling test records the failure but runs on.
    ASSERT_TRUE(box.save());
}

// Changes saved entries between filling and showing. An overlay that is already up was built from
// the earlier contents, so call show() afterwards.
void editBox(PromoRig& rig, const std::function<void(engine::Box&)>& edit) {
    engine::Box box(rig.app().documentsDir(), "crosspromo");
    edit(box);
    ASSERT_TRUE(box.save());
}

// Marks the current end of the analytics log, then opens the overlay and runs 600 ms, past its 500
// ms rise, so touches meet parts at rest. Gives null when no overlay is up or it is of another
// type, which is why callers assert on the result.
Classes::xpromo::popup* show(PromoRig& rig) {
    rig.eventMark = rig.app().engine().analytics().events().size();
    rig.app().scenes().showOverlay(kPopup, {.effect = engine::Effect::FromBottom, .time = 500});
    rig.h->advance(600);
    return dynamic_cast<Classes::xpromo::popup*>(rig.app().scenes().overlay());
}

// Analytics events since the overlay was last asked for.
std::vector<std::string> events(PromoRig& rig) {
    auto& all = rig.app().engine().analytics().events();
    // The mark is capped at the log's size, so a log shorter than the mark gives an empty list
    // instead of a range that starts beyond its end.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(rig.eventMark, all.size())), all.end()};
}
// Every address handed to the platform, opened or refused by it.
std::vector<std::string> handedOn(PromoRig& rig) {
    auto& p = rig.app().engine().platform();
    // Opened addresses come first and refused ones after, so the list does not keep the order of
    // the calls when both kinds occur.
    std::vector<std::string> all = p.openedURLs();
    all.insert(all.end(), p.refusedURLs().begin(), p.refusedURLs().end());
    return all;
}
// False for a hidden object and for a missing one alike; tests that must tell the two apart ask
// find() as well.
bool shown(PromoRig& rig, const char* name) {
    auto* o = rig.h->find(name);
    return o && o->visibleInTree();
}

TEST(CrossPromoPopup, LaysOutTheBoxAndHidesTheWebPartsAtFirst) {
    PromoRig rig;
    fillAsLoaded(rig);
    auto* pop = show(rig);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(rig.logged("promo popup launched main folder"), 1u);
    auto* backdrop = dynamic_cast<engine::Rect*>(rig.h->find("promoBackdrop"));
    ASSERT_NE(backdrop, nullptr);
    // An alpha of 175/255 is about 0.69, so some 31% of the menu still shows through.
    EXPECT_DOUBLE_EQ(backdrop->alpha, 175.0 / 255.0);
    EXPECT_DOUBLE_EQ(backdrop->w, 1024);
    EXPECT_DOUBLE_EQ(backdrop->h, 768);
    // Only entries 1 to 10 are apps. Entries 11, 12 and 13 are the close button, the web close
    // button and the web button, checked under their own names below.
    for (int i = 1; i <= 10; ++i) {
        auto* img = dynamic_cast<engine::Image*>(rig.h->find("promoApp" + std::to_string(i)));
        ASSERT_NE(img, nullptr) << i;
        EXPECT_EQ(img->x, kFixture[i - 1].x);
        EXPECT_EQ(img->y, kFixture[i - 1].y);
        EXPECT_EQ(img->w, 100) << "drawn at the picture's own size";
    }
    EXPECT_TRUE(shown(rig, "promoClose"));
    EXPECT_TRUE(shown(rig, "promoWeb"));
    EXPECT_EQ(dynamic_cast<engine::Image*>(rig.h->find("promoWeb"))->w, 409);
    EXPECT_FALSE(shown(rig, "promoBottomBar"));
    EXPECT_FALSE(shown(rig, "promoWebClose"));
    auto* bar = rig.h->find("promoBottomBar");
    EXPECT_EQ(bar->x, 0);
    // On the 768 high stage this leaves the lowest 60 units for the bar, where the touch table's
    // point (100, 750) falls.
    EXPECT_EQ(bar->y, 708);
}

// What a touch ending on each part does.
TEST(CrossPromoPopup, TouchTable) {
    struct Case {
        const char* part;  // the object touched, or "" to touch at (x, y)
        double x, y;
        // Opens the web page before the touch, so "web promo opend" then stands first in the
        // expected events.
        bool webFirst;
        std::vector<std::string> events;
        std::vector<std::string> urls;
        bool closes;
        bool webOpenAfter;
    };
    // The backdrop's point lies in the gap between four pictures: x is (192 + 352) / 2 = 272 and y
    // is (290 + 460) / 2 = 375. The event texts are compared letter by letter, so their spelling
    // must match the popup's.
    const Case cases[] = {
        {"promoBackdrop", 272, 375, false, {"closed promos"}, {}, true, false},
        {"promoApp1", 0, 0, false, {"clicked Kitten Sums"}, {kFixture[0].link}, false, false},
        {"promoApp3", 0, 0, false, {"clicked Panda Maps"}, {kFixture[2].link}, false, false},
        {"promoApp10", 0, 0, false, {"clicked Monkey Music"}, {kFixture[9].link}, false, false},
        {"promoClose", 0, 0, false, {"closed promos"}, {}, true, false},
        {"promoWeb", 0, 0, false, {"web promo opend"}, {}, false, true},
        {"promoWebClose", 0, 0, true, {"web promo opend", "web promo closed"}, {}, false, false},
        {"promoBottomBar", 100, 750, true, {"web promo opend"}, {}, false, true},
        // The page covers the pictures: a touch on it reaches none of them.
        {"", kFixture[0].x, kFixture[0].y, true, {"web promo opend"}, {}, false, true},
    };
    for (const auto& c : cases) {
        // A new rig for each row keeps events, addresses and an open page from reaching the next
        // row.
        PromoRig rig;
        fillAsLoaded(rig);
        auto* pop = show(rig);
        ASSERT_NE(pop, nullptr) << c.part;
        if (c.webFirst) {
            ASSERT_TRUE(rig.h->tapNamed("promoWeb")) << c.part;
        }
        // A row with a name and x = 0 is touched by name. A row with coordinates is touched at
        // that point, and its name, if it has one, only labels failures.
        if (*c.part && c.x == 0) {
            ASSERT_TRUE(rig.h->tapNamed(c.part)) << c.part;
        } else {
            rig.h->tap(c.x, c.y);
        }
        EXPECT_EQ(events(rig), c.events) << c.part;
        EXPECT_EQ(handedOn(rig), c.urls) << c.part;
        // Read before the frames below run, because a closing overlay is removed during them and
        // pop must not be used after that.
        EXPECT_EQ(pop->webViewUrl().empty(), !c.webOpenAfter) << c.part;
        EXPECT_EQ(shown(rig, "promoBottomBar"), c.webOpenAfter) << c.part;
        EXPECT_EQ(shown(rig, "promoWebClose"), c.webOpenAfter) << c.part;
        // Gives a closing overlay time to slide away. For rows that do not close, the same wait
        // shows that the overlay stays.
        rig.h->advance(600);
        EXPECT_EQ(rig.app().scenes().overlay() == nullptr, c.closes) << c.part;
        EXPECT_EQ(rig.app().scenes().get(kPopup) == nullptr, c.closes) << c.part << ": closing removes it";
        EXPECT_EQ(rig.app().scenes().currentName(), "scenemenu") << c.part;
    }
}

TEST(CrossPromoPopup, NothingBelowTheOverlayReactsAndTheNextShowingIsBuiltAfresh) {
    PromoRig rig;
    fillAsLoaded(rig);
    ASSERT_NE(show(rig), nullptr);
    auto* play = rig.h->find("playBtn");
    ASSERT_NE(play, nullptr);
    // Local coordinates start at the anchor, so the centre lies (0.5 - anchor) of the size away:
    // with a width of 100 that is 50 for an anchor of 0, and 0 for an anchor of 0.5.
    auto at = play->localToContent((0.5 - play->anchorX) * play->width(), (0.5 - play->anchorY) * play->height());
    // Touching the point instead of the named button lets whatever lies on top there take the
    // touch.
    rig.h->tap(at.x, at.y);
    rig.h->advance(1000);
    EXPECT_EQ(rig.app().scenes().currentName(), "scenemenu");

    // The new name is saved after the first showing, so the event below can carry it only if the
    // second showing reads the box again.
    editBox(rig, [](engine::Box& b) { b["image1AppName"] = "Renamed"; });
    ASSERT_NE(show(rig), nullptr);
    ASSERT_TRUE(rig.h->tapNamed("promoApp1"));
    EXPECT_EQ(events(rig).back(), "clicked Renamed");
}

TEST(CrossPromoPopup, TheWebPageOpensAndClosesAgainAndTheOverlayStays) {
    PromoRig rig;
    fillAsLoaded(rig);
    auto* pop = show(rig);
    ASSERT_NE(pop, nullptr);
    // The second round shows that closing the page leaves the overlay able to open it again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(rig.h->tapNamed("promoWeb")) << round;
        EXPECT_EQ(pop->webViewUrl(), kFixture[12].link);
        auto* page = rig.h->find("promoWebView");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(shown(rig, "promoBottomBar"));
        EXPECT_TRUE(shown(rig, "promoWebClose"));
        ASSERT_TRUE(rig.h->tapNamed("promoWebClose")) << round;
        // The page object itself is gone after closing, while the bar and its button are merely
        // not shown.
        EXPECT_EQ(rig.h->find("promoWebView"), nullptr);
        EXPECT_FALSE(shown(rig, "promoBottomBar"));
        EXPECT_FALSE(shown(rig, "promoWebClose"));
        rig.h->advance(600);
        // Comparing the pointers shows that it is the same overlay, neither closed nor replaced.
        EXPECT_EQ(rig.app().scenes().overlay(), pop);
    }
    EXPECT_EQ(events(rig), (std::vector<std::string>{"web promo opend", "web promo closed", "web promo opend",
                                                     "web promo closed"}));
}

// Links from the feed leave the app only when they are https pages or store links.
TEST(CrossPromoPopup, OnlyHttpsAndStoreLinksAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=a", true},
        {"HTTPS://example.org/app", true},
        {"market://details?id=a", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"http://example.org/app", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.org", false},
        {"https://example.org/a b", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        PromoRig rig;
        fillAsLoaded(rig);
        // The same address goes to an app picture and to the web button, so each row tests both
        // rules in one showing.
        editBox(rig, [&](engine::Box& b) {
            b["image2Url"] = c.url;
            b["image13Url"] = c.url;
        });
        auto* pop = show(rig);
        ASSERT_NE(pop, nullptr);
        ASSERT_TRUE(rig.h->tapNamed("promoApp2"));
        EXPECT_EQ(handedOn(rig).size(), c.opened ? 1u : 0u) << c.url;
        // A refused link leaves no "clicked" event either. The count is taken before the web
        // button is touched, as opening the page logs an event of its own.
        EXPECT_EQ(events(rig).size(), c.opened ? 1u : 0u) << c.url;
        // The web page opens on https pages only.
        ASSERT_TRUE(rig.h->tapNamed("promoWeb"));
        bool https = c.url.rfind("https://", 0) == 0 && c.opened;
        EXPECT_EQ(pop->webViewUrl().empty(), !https) << c.url;
        EXPECT_EQ(shown(rig, "promoBottomBar"), https) << c.url;
    }
}

TEST(CrossPromoPopup, AnEmptyBoxShowsTheBackdropWhichStillCloses) {
    PromoRig rig;
    auto* pop = show(rig);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(rig.logged("cross-promotion box is empty; nothing to show"), 1u);
    EXPECT_EQ(rig.h->find("promoApp1"), nullptr);
    EXPECT_EQ(rig.h->find("promoClose"), nullptr);
    // With a filled box this point would hit the third app's picture, centred at (512, 290); here
    // only the backdrop is there to take it.
    rig.h->tap(512, 300);
    rig.h->advance(600);
    EXPECT_EQ(rig.app().scenes().overlay(), nullptr);
    EXPECT_EQ(events(rig), std::vector<std::string>{"closed promos"});
}

// A box with names that reach for other folders, places of the wrong type or far off the
// stage, and a picture file that is gone: those parts are left out or drawn as placeholders.
TEST(CrossPromoPopup, BadBoxEntriesAreLeftOutAndMissingPicturesDrawPlaceholders) {
    PromoRig rig;
    fillAsLoaded(rig);
    // A picture outside the temporary folder that the names below reach for.
    std::filesystem::copy_file(std::filesystem::path(PEMDOR_ASSET_DIR) / kFixture[0].art, rig.root.path() / "outside.png");
    // The entries fail in different ways: names with folders in them, a place given as text, a
    // number far off the stage, a missing key and a name that is a number. The copied outside.png
    // does exist, so entry 1 is left out for its name and not for want of a file.
    editBox(rig, [](engine::Box& b) {
        b["image1"] = "../outside.png";
        b["image2"] = "sub/ad-2.png";
        b["image3"] = "..";
        b["image4X"] = "100";
        b["image5Y"] = 1e308;
        b.erase("image6X");
        b["image7"] = 7;
        b["image11"] = "/etc/passwd";
    });
    // These two entries stay valid and lose only their files, so their parts are still built,
    // unlike the entries spoiled above.
    std::filesystem::remove(rig.temp() / "ad-8.png");
    std::filesystem::remove(rig.temp() / "ad-12.png");
    auto* pop = show(rig);
    ASSERT_NE(pop, nullptr);
    for (const char* gone : {"promoApp1", "promoApp2", "promoApp3", "promoApp4", "promoApp5", "promoApp6", "promoApp7", "promoClose"})
        EXPECT_EQ(rig.h->find(gone), nullptr) << gone;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 11})
        EXPECT_EQ(rig.logged("cross-promotion picture " + std::to_string(i) + " is not in the box; left out"), 1u) << i;
    // The missing picture keeps its place, drawn as the engine's placeholder.
    auto* missing = dynamic_cast<engine::Image*>(rig.h->find("promoApp8"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->path, (rig.temp() / "ad-8.png").string());
    EXPECT_EQ(missing->w, 100);
    TempDir shots;
    ASSERT_TRUE(rig.h->engine().renderToPNG(shots / "bad-box.png"));
    // Two files are gone but only one is counted: picture 12 belongs to the web close button,
    // which is hidden until the page opens and so is not drawn yet.
    EXPECT_EQ(rig.h->engine().painter()->missingImages(), 1u);
    // The web close button's file is gone: it draws as a placeholder and still closes the page.
    ASSERT_NE(rig.h->find("promoWebClose"), nullptr);
    ASSERT_TRUE(rig.h->tapNamed("promoWeb"));
    EXPECT_EQ(pop->webViewUrl(), kFixture[12].link) << "the button still draws (as a placeholder)";
    ASSERT_TRUE(rig.h->tapNamed("promoWebClose"));
    EXPECT_TRUE(pop->webViewUrl().empty());
    // The backdrop closes it all the same.
    rig.h->tap(272, 375);
    rig.h->advance(600);
    EXPECT_EQ(rig.app().scenes().overlay(), nullptr);
}

TEST(CrossPromoPopup, WithoutAWebCloseButtonThePageStaysShut) {
    PromoRig rig;
    fillAsLoaded(rig);
    // Entry 12 is the web close button; without it an open page would offer no button to leave by.
    editBox(rig, [](engine::Box& b) { b.erase("image12"); });
    auto* pop = show(rig);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(rig.h->tapNamed("promoWeb"));
    EXPECT_TRUE(pop->webViewUrl().empty());
    EXPECT_EQ(rig.logged("cross-promotion web page has no close button in the box; not opened"), 1u);
    // The "web promo opend" event belongs to a page that really opens, so a refused opening logs
    // none.
    EXPECT_TRUE(events(rig).empty());
}

TEST(CrossPromoPopup, TheMoreGamesButtonOpensItFromBelow) {
    PromoRig rig;
    fillAsLoaded(rig);
    (*rig.app().ztSettings)["moreGamesShowing"] = true;
    Classes::MainMenu::MoreGames more(rig.app());
    more.init({.scene = &rig.app().scenes().current()->bus, .disp = rig.app().scenes().current()->view.get()});
    ASSERT_TRUE(rig.h->tapNamed("moreGames"));
    auto* ov = rig.app().scenes().overlay();
    ASSERT_NE(ov, nullptr);
    EXPECT_EQ(ov->name(), kPopup);
    // Half of the 500 ms rise. As y grows downwards, a positive y means the view is still below
    // its place; the next 350 ms bring the total to 600 and the view to rest at 0.
    rig.h->advance(250);
    EXPECT_GT(ov->view->y, 0) << "still rising from below";
    rig.h->advance(350);
    EXPECT_EQ(ov->view->y, 0);
}

// The whole road: the fixture feed is fetched from the loopback site, then shown.
TEST(CrossPromoPopupPicture, TheFixtureFeedOverTheDarkenedMenu) {
    PromoRig rig;
    rig.setFeed("/crosspromo/crosspromo-gplay.json", {{"app1", fixtureEntry(rig.server.base())}});
    Classes::xpromo::crosspromo cp(rig.app());
    cp.load();
    // Loading goes on while frames run, so cp has to stay alive until it is no longer busy.
    ASSERT_TRUE(rig.waitFor([&] { return !cp.busy(); }));
    rig.h->advance(5000);  // the menu's curtains are open
    TempDir tmp;
    auto menuPng = tmp / "menu.png";
    // The bare menu is drawn before the overlay opens, as the measure for the darkening below.
    ASSERT_TRUE(rig.h->engine().renderToPNG(menuPng));
    Picture menu(menuPng);

    auto* pop = show(rig);
    ASSERT_NE(pop, nullptr);
    auto png = shotPath(tmp.path(), "xpromo-popup.png");
    ASSERT_TRUE(rig.h->engine().renderToPNG(png));
    Picture shot(png);
    ASSERT_NE(shot.s, nullptr);
    ASSERT_NE(menu.s, nullptr);
    // Between the pictures the menu shows through, darkened.
    EXPECT_LT(shot.brightness(272, 375) * 2, menu.brightness(272, 375) + 1);
    // With about 31% let through, twice the darkened value stays below the menu's own. The 1 added
    // keeps the check true where the menu is black: 0 < 1.
    EXPECT_LT(shot.brightness(20, 740) * 2, menu.brightness(20, 740) + 1);
    // The pictures themselves are not darkened: each one's centre is brighter than the backdrop.
    for (int i = 0; i < 10; ++i)
        EXPECT_GT(shot.brightness(kFixture[i].x, kFixture[i].y), 3 * 40) << kFixture[i].appName;
    EXPECT_EQ(rig.h->engine().painter()->missingImages(), 0u);

    ASSERT_TRUE(rig.h->tapNamed("promoWeb"));
    auto webPng = shotPath(tmp.path(), "xpromo-popup-web.png");
    ASSERT_TRUE(rig.h->engine().renderToPNG(webPng));
    Picture web(webPng);
    ASSERT_NE(web.s, nullptr);
    // 3 * 255 is full brightness in all three channels, so the page is plain white at this point.
    EXPECT_EQ(web.brightness(60, 100), 3 * 255) << "the page lies over the pictures";
    auto bar = web.at(300, 740);
    EXPECT_GT(bar.b, bar.r) << "the blue bottom bar";
    // The web close button is visible now, so this count covers its picture too, which the drawing
    // before could not.
    EXPECT_EQ(rig.h->engine().painter()->missingImages(), 0u);
}

}  // namespace
