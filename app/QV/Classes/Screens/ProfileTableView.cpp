#include "QV/Classes/Screens/ProfileTableView.h"

#include "App.h"
#include "QV/Classes/Screens/AvatarGrid.h"
#include "QV/Classes/Screens/ChildSlots.h"
#include "QV/Classes/Screens/ScreenNames.h"
#include "QV/QVGlobals.h"

namespace QV::Classes::Screens {

namespace {
constexpr double kRowHeight = 120;
constexpr double kCategoryHeight = 24;
const engine::Color kClear{1, 1, 1, 0};
const engine::Color kCategoryColour = engine::Color::rgb(150, 165, 195, 0.5f);

std::shared_ptr<engine::Image> topLeftImage(engine::Group* g, const std::string& path, double x, double y, double w,
                                            double h) {
    auto img = engine::newImage(g, path, x, y, w, h);
    img->anchorX = img->anchorY = 0;
    return img;
}

// Every 25th row up to the 75th is a category row.
bool isCategoryRow(size_t index) {
    size_t n = index + 1;
    return n % 25 == 0 && n <= 75;
}
}  // namespace

ProfileTableView::ProfileTableView(App& app) : FamilyScreen(app, {kProfileScreen}, true) {}

void ProfileTableView::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void ProfileTableView::cleanUp() {
    list_.reset();
    FamilyScreen::cleanUp();
}

void ProfileTableView::startScreen() {
    FamilyScreen::startScreen();
    engine::TableViewOptions o;
    o.left = 635, o.top = 250, o.width = 352, o.height = 376;
    o.maskFile = "images/qv/profile/mask-profile.png";
    list_ = engine::newTableView(group.get(), o);
    list_->name = "profileList";
    list_->onRowRender([this](engine::TableRow& row) { renderRow(row); });
    list_->onRowPress([this](const engine::TableRow& row) { pressRow(row.index); });
    size_t n = childCount(*app_.qvSettings);
    if (n == 0) app_.log("profile list: the family has no children in the box; the list is empty");
    for (size_t i = 0; i < n; ++i) {
        engine::TableRowOptions r;
        r.rowHeight = kRowHeight;
        r.rowColor = kClear;
        r.lineColor = kClear;
        if (isCategoryRow(i)) {
            r.isCategory = true;
            r.rowHeight = kCategoryHeight;
            r.rowColor = kCategoryColour;
        }
        list_->insertRow(r);
    }
}

void ProfileTableView::renderRow(engine::TableRow& row) {
    auto& qv = *app_.qvSettings;
    auto* g = row.group.get();
    const double middle = row.options.rowHeight / 2;
    std::string id = std::to_string(row.index + 1);
    topLeftImage(g, "images/qv/profile/child-profile-bg.png", 5, 3, 344, 110);
    if (row.index >= childCount(qv)) {
        // The list got shorter after the rows were made.
        topLeftImage(g, avatarPicture(1), 15, 8, 100, 100);
        engine::newText(g, "Add A Child", "GROBOLD", 32, 200, middle, engine::Color{1, 1, 1, 1});
        return;
    }
    fillMissingAvatar(qv, row.index);
    const auto& entry = qv["childrensObjects"][row.index];
    topLeftImage(g, "images/qv/profile/avatar-pic-bg.png", 10, 0, 118, 118);
    topLeftImage(g, avatarPicture(avatarNumberOf(entry)), 20, 8, 100, 100)->name = "profileRowAvatar" + id;
    engine::newText(g, childNameOf(entry), "GROBOLD", 48, 200, middle - 30, engine::Color{1, 1, 1, 1})->name =
        "profileRowName" + id;
}

void ProfileTableView::pressRow(size_t index) {
    auto& qv = *app_.qvSettings;
    if (index >= childCount(qv)) return;
    qv["activeChild"] = static_cast<int>(index + 1);
    app_.app.dispatch("onQVState", "changeAvatar");
    if (sceneBus()) sceneBus()->dispatch("onQVState", "changeProfileInfo");
}

}  // namespace QV::Classes::Screens
