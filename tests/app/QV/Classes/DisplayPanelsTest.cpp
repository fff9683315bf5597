// The older display panels that only draw: the stats list, the privacy text and the layouts.
#include "QV/Classes/Apps.h"
#include "QV/Classes/Privacy.h"
#include "QV/Classes/Settings.h"
#include "QV/Classes/SignUpAd.h"
#include "QV/Classes/Old/OverlaySwitch.h"
#include "QV/Classes/Stats.h"
#include "QV/Classes/StatsTableView.h"
#include "QV/sceneSignUpOverlay.h"
#include "engine/display/Painter.h"
#include "engine/ui/TableView.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace QV::Classes;

namespace {

// Checks the older panels that mostly show fixed content, by finding their parts by name and
// comparing positions, texts and pictures with known numbers. Two recursive walks over a panel's
// tree answer what a lookup by name cannot: how many pictures it holds and whether anything inside
// it takes touches. Most tests construct the panels directly on an app that is not started. The
// last one starts the app and goes through the overlay, to see which panel a number or a name
// brings up.
std::vector<engine::Image*> imagesUnder(engine::Group& g) {
    std::vector<engine::Image*> out;
    for (const auto& c : g.children()) {
        if (auto* img = dynamic_cast<engine::Image*>(c.get())) out.push_back(img);
        if (auto* sub = dynamic_cast<engine::Group*>(c.get())) {
            auto more = imagesUnder(*sub);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// Looks at the descendants only: a listener on g itself is not reported. The search ends at the
// first one found, and a subgroup is tested itself before its children are.
bool anyTouchListener(engine::Group& g) {
    for (const auto& c : g.children()) {
        if (c->hasTouchListeners()) return true;
        if (auto* sub = dynamic_cast<engine::Group*>(c.get()); sub && anyTouchListener(*sub)) return true;
    }
    return false;
}

}  // namespace

TEST(OlderStatsList, TenRowsOfCategoriesAndRowNumbers) {
    HeadlessApp h{{.start = false}};
    QVStats stats(h.app());
    auto panel = stats.group;
    h.engine().stage().insert(panel);
    auto* list = dynamic_cast<engine::TableView*>(panel->find("statsList"));
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(list->x, 400);
    EXPECT_DOUBLE_EQ(list->y, 230);
    ASSERT_EQ(list->rowCount(), 10u);
    const char* expected[] = {"colors", "fruits", "letters", "numbers", "shapes"};
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& row = list->row(i);
        // Rows are stacked 99 units apart, so row(2) starts at 198. The label's y of 49.5 is half
        // of that step, the middle of its row.
        EXPECT_DOUBLE_EQ(row.group->y, 99.0 * i);
        EXPECT_FALSE(row.separator->isVisible);
        EXPECT_FLOAT_EQ(row.background->fill.a, 0);
        // Part names count from 1 while row() counts from 0.
        auto n = std::to_string(i + 1);
        auto* label = dynamic_cast<engine::Text*>(row.group->find("statsRowLabel" + n));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "Row " + n);
        EXPECT_EQ(label->font, "native.systemFont");
        EXPECT_DOUBLE_EQ(label->size, 14);
        EXPECT_FLOAT_EQ(label->fill.r, 0);
        EXPECT_FLOAT_EQ(label->fill.g, 0);
        EXPECT_FLOAT_EQ(label->fill.b, 0);
        EXPECT_DOUBLE_EQ(label->x, 200);
        EXPECT_DOUBLE_EQ(label->y, 49.5);
        auto* category = dynamic_cast<engine::Image*>(row.group->find("statsCategory" + n));
        ASSERT_NE(category, nullptr);
        // Five categories repeat over ten rows: rows 1 and 6 show colors, rows 5 and 10 show
        // shapes.
        EXPECT_EQ(category->path, std::string("images/qv/stats/cat-") + expected[i % 5] + ".png");
    }
    auto* title = dynamic_cast<engine::Text*>(panel->find("statsTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Stats");
}

TEST(OlderStatsList, PressLogsTheRowAndKeepsItClear) {
    HeadlessApp h{{.start = false}};
    QVStats stats(h.app());
    auto panel = stats.group;
    h.engine().stage().insert(panel);
    auto* list = dynamic_cast<engine::TableView*>(panel->find("statsList"));
    // Row 3 lies at 230 + 2 * 99 + 49.5 on the stage.
    h.engine().touchBegan(600, 230 + 2 * 99 + 49.5);
    // pressedRow() counts from 0, so the third row is 2 here but 3 in the log line below.
    EXPECT_EQ(list->pressedRow(), 2);
    // The background must stay transparent both during the press and after the release, so that no
    // highlight covers the panel's artwork.
    EXPECT_FLOAT_EQ(list->row(2).background->fill.a, 0);
    h.engine().touchEnded(600, 230 + 2 * 99 + 49.5);
    EXPECT_FLOAT_EQ(list->row(2).background->fill.a, 0);
    size_t lines = 0;
    for (const auto& l : h.engine().log().lines()) lines += l == "Touched row: 3";
    EXPECT_EQ(lines, 1u);
}

TEST(OlderPrivacyPanel, PlaceholderParagraphIsOneUnwrappedLineCutByTheWindow) {
    EXPECT_EQ(kPrivacyPlaceholder.size(), 480u);
    EXPECT_TRUE(kPrivacyPlaceholder.starts_with("Lorem ipsum dolor sit amet, consectetur adipiscing elit."));
    // With no line break in the text itself, only wrapping could split it, and wrapWidth is
    // checked to be 0 further down.
    EXPECT_EQ(kPrivacyPlaceholder.find('\n'), std::string_view::npos);

    HeadlessApp h{{.start = false}};
    QVPrivacy privacy(h.app());
    auto panel = privacy.group;
    h.engine().stage().insert(panel);
    auto* view = dynamic_cast<engine::ScrollView*>(panel->find("privacyScroller"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->options().horizontalScrollDisabled);
    // The scroll range is the content's height less the window's: 1000 - 484 = 516.
    EXPECT_DOUBLE_EQ(view->maxScrollY(), 1000 - 484);
    auto* text = dynamic_cast<engine::Text*>(view->content().find("privacyText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, kPrivacyPlaceholder);
    EXPECT_DOUBLE_EQ(text->wrapWidth, 0);
    EXPECT_DOUBLE_EQ(text->size, 18);
    ASSERT_NE(h.engine().painter(), nullptr);
    // The width is compared after the painter has measured the text, so the painter has to exist
    // first.
    h.engine().painter()->measure(*text);
    EXPECT_GT(text->width(), view->width()) << "the line runs past the window";
    // A sideways drag does not bring the rest of the line into view.
    h.engine().drag(800, 400, 200, 400);
    EXPECT_DOUBLE_EQ(view->contentGroup()->x, 0);
}

TEST(OlderDisplayPanels, LayoutsAndNoReactions) {
    HeadlessApp h{{.start = false}};
    struct Case {
        const char* what;
        std::unique_ptr<QV::Classes::Old::OldPanel> built;
        size_t images;
        bool reacts;
        // Filled from built whenever a row leaves it out, as the rows below do. Members are
        // initialised in order, so it must stay declared after built.
        engine::GroupPtr panel = built->group;
    };
    // The apps panel has six cards with two pictures each and three more pictures besides, 15 in
    // all. Rows 0 and 2 are also used by index after the loop, so their order matters.
    Case cases[] = {
        {"apps", std::make_unique<QVApps>(h.app()), 3 + 6 * 2, false},
        {"sign-up advert", std::make_unique<QVSignUpAd>(h.app()), 3, false},
        {"settings", std::make_unique<QVSettings>(h.app()), 6, false},
        {"privacy", std::make_unique<QVPrivacy>(h.app()), 3, true},  // only its scroll view takes touches
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(imagesUnder(*c.panel).size(), c.images);
        EXPECT_EQ(anyTouchListener(*c.panel), c.reacts);
    }
    auto* remove = dynamic_cast<engine::Image*>(cases[2].panel->find("remove-profiles-btn"));
    ASSERT_NE(remove, nullptr);
    EXPECT_DOUBLE_EQ(remove->y, 630);
    auto* price = dynamic_cast<engine::Text*>(cases[0].panel->find("appPrice_6"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "$1.99");
    // Card 6: centre (900, 635); the price picture's corner (845, 695); the price 30 right, 5 up.
    EXPECT_DOUBLE_EQ(price->x, 875);
    EXPECT_DOUBLE_EQ(price->y, 690);
}

TEST(OlderDisplayPanels, OverlayBuildsEachByNumberOrName) {
    // A row gives either a number with an empty name, or 0 with a name. The privacy and advert
    // panels are the ones asked for by name.
    struct Case {
        int number;
        const char* name;
        const char* group;
    };
    const Case cases[] = {{4, "", "QVAvatar"},    {5, "", "QVAwards"},         {8, "", "QVStats"},
                          {9, "", "QVApps"},      {10, "", "QVSettings"},      {0, "privacy", "QVPrivacy"},
                          {0, "signUpAd", "QVSignUpAd"}};
    // The app is started here, because the overlay is reached through its scenes.
    HeadlessApp h;
    h.advance(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // All rows share one app, so each switch after the first also has to replace the panel of
        // the row before.
        QV::Classes::Old::overlaySwitch(h.app(), c.number, {.panel = c.name});
        h.advance(1100);
        // Looked up again after every switch, so that no pointer from an earlier round is used.
        auto* overlay = dynamic_cast<SceneSignUpOverlay*>(h.app().scenes().overlay());
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(overlay->panel(), nullptr);
        EXPECT_EQ(overlay->panel()->group->name, c.group);
        EXPECT_TRUE(overlay->panel()->group->visibleInTree());
    }
}
