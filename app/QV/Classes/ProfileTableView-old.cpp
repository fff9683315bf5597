/*
 * Fills a table with one row per stored child and draws each row when the table asks for it. The
 * row count is fixed at construction, but rendering and presses look at the settings again, so
 * they still cope when children have been removed since. A press stores "activeChild" and then
 * announces it on the engine bus, where the info panel picks it up.
 */
#include "QV/Classes/ProfileTableView-old.h"

#include "App.h"
#include "QV/Classes/Old/ChildPortrait.h"
#include "QV/QVGlobals.h"

namespace QV::Classes::Old {

namespace {
// A missing key or a value that isn't an array counts as no children, so callers can index any
// entry below the result.
size_t childCount(const engine::Box& qv) {
    const auto& d = qv.data();
    return d.contains("childrensObjects") && d["childrensObjects"].is_array() ? d["childrensObjects"].size() : 0;
}
}  // namespace

QVProfileTableView::QVProfileTableView(App& app) : OldPanel(app) {
    table_ = engine::newTableView(group.get(), {.left = 635,
                                                .top = 250,
                                                .width = 352,
                                                .height = 376,
                                                .maskFile = "images/qv/profile/mask-profile.png"});
    table_->name = "oldProfileList";
    // Set before the first insertRow, so that no row can come up for rendering without its
    // handler.
    table_->onRowRender([this](engine::TableRow& row) { renderRow(row); });
    size_t n = childCount(*app_.qvSettings);
    if (n == 0) app_.log("older profile list: the family box holds no child; the list is empty");
    for (size_t i = 1; i <= n; ++i) {
        engine::TableRowOptions o;
        o.lineColor = engine::Color{0, 0, 0, 0};
        // Rows 25, 50 and 75 become category rows 24 high; row 100 fails the second test and is an
        // ordinary row of 120.
        if (i % 25 == 0 && i <= 75) {
            o.isCategory = true;
            o.rowHeight = 24;
            o.rowColor = o.overColor = engine::Color::rgb(150, 160, 180, 200 / 255.f);
        } else {
            o.rowHeight = 120;
            o.rowColor = o.overColor = engine::Color{0, 0, 0, 0};
        }
        table_->insertRow(o);
    }
}

void QVProfileTableView::renderRow(engine::TableRow& row) {
    auto* g = row.group.get();
    // Row indexes start at 0 and child numbers at 1, so row 0 shows child 1, which is entry 0 of
    // the array.
    size_t n = row.index + 1;
    qvPictureTopLeft(g, "profile/child-profile-bg.png", 5, 3, 344, 110);
    double middle = row.options.rowHeight / 2;
    auto& qv = *app_.qvSettings;
    if (n <= childCount(qv)) {
        // Has to come before the entry is read, since the avatar picture below is chosen from that
        // entry.
        fillUnsetAvatar(qv.data(), n);
        const auto& entry = qv.data()["childrensObjects"][n - 1];
        qvPictureTopLeft(g, "profile/avatar-pic-bg.png", 10, 0, 118, 118);
        qvPictureTopLeft(g, "avatar/avatar-" + std::to_string(QV::avatarNumberOf(entry)) + ".png", 15, 8, 100, 100);
        engine::newText(g, QV::childNameOf(entry), "GROBOLD", 48, 200, middle - 30, engine::Color{1, 1, 1, 1})->name =
            "oldProfileRowName" + std::to_string(n);
    } else {
        qvPictureTopLeft(g, "avatar/avatar-1.png", 15, 8, 100, 100);
        engine::newText(g, "Add A Child", "GROBOLD", 32, 200, middle, engine::Color{1, 1, 1, 1});
    }
    // A press is the touch's beginning; the list still scrolls with the same touch.
    row.background->onTouch([this, n](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) pressRow(n);
        return false;
    });
}

void QVProfileTableView::pressRow(size_t n) {
    auto& qv = *app_.qvSettings;
    auto& bus = engineBus(app_);
    // The active child stays as it was here; QVProfile answers "changeScene" by opening the
    // add-a-child panel.
    if (n > childCount(qv)) {
        bus.dispatch("changeScene", "");
        return;
    }
    // Stored ahead of both events because ProfileInfo reads it on "changeProfileInfo"; the other
    // way round it would draw the previous child.
    qv["activeChild"] = n;
    bus.dispatch("changeAvatar", "");
    bus.dispatch("changeProfileInfo", "");
}

}  // namespace QV::Classes::Old
