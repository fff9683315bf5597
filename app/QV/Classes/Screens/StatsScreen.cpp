/*
 * Draws the weekly report in a scroll view and rebuilds all of it from fresh figures whenever it
 * is shown or its mode changes. mode_ steers everything: showing the screen sets Summary, a tap on
 * a selector box picks another report, and a "showScreen" for another screen sets Hidden, in which
 * build() draws nothing. build() reads the figures once, opens the scroll view and lets each
 * section draw at fixed coordinates in content(). Each section also pushes contentBottom_ down to
 * its own lower edge.
 */
#include "QV/Classes/Screens/StatsScreen.h"

#include "App.h"
#include "Classes/Utils/SecondsTracker.h"
#include "QV/Classes/Screens/ScreenNames.h"
#include "QV/Classes/Screens/StatsTexts.h"
#include "engine/display/Painter.h"
#include "engine/ui/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace QV::Classes::Screens {

namespace {
const char* const kFont = "ArialRoundedMTBold";
const engine::Color kBlue = engine::Color::rgb(30, 85, 191);
const engine::Color kCream = engine::Color::rgb(255, 248, 237);
const engine::Color kRed = engine::Color::rgb(255, 0, 0);
const engine::Color kCategoryGreen = engine::Color::rgb(132, 196, 65);
const engine::Color kActivityGreen = engine::Color::rgb(0, 255, 0);
const engine::Color kBrown = engine::Color::rgb(107, 80, 40);
const engine::Color kBlack = engine::Color{0, 0, 0, 1};
const engine::Color kWhite = engine::Color{1, 1, 1, 1};

// The widths hang together: 8 columns of 115.2 make the row width of 921.6, as do three selector
// boxes of 307.2, and 51.2 on either side fills the 1024 of the scroll view.
constexpr double kColumnWidth = 115.2;
constexpr double kLeft = 51.2;
constexpr double kRowWidth = 921.6;
constexpr double kRowHeight = 60;
constexpr double kContentTop = 494;
// The bar runs from 307.2 to 819.2, which leaves the share text at 901.12 clear of it and inside
// the row, whose right edge is 972.8.
constexpr double kBarLeft = 307.2;
constexpr double kBarLength = 512;
constexpr double kShareTextX = 901.12;
constexpr double kListsPanelHeight = 900;
constexpr double kLabelGap = 12;  // between a row's name and its bar
constexpr double kContentHeight = 15768;

// A box with the report's brown outline, given by its top-left corner.
std::shared_ptr<engine::Rect> box(engine::Group& in, double x, double y, double w, double h, engine::Color fill,
                                  double radius = 0) {
    auto r = engine::newRect(&in, x, y, w, h, fill, radius);
    r->anchorX = r->anchorY = 0;
    r->stroke = kBrown;
    r->strokeWidth = 2;
    return r;
}

std::shared_ptr<engine::Text> centred(engine::Group& in, const std::string& s, double size, double cx, double cy,
                                      engine::Color colour = kBlack) {
    return engine::newText(&in, s, kFont, size, cx, cy, colour);
}

// Here x is the left edge of the text, while cy is still its middle.
std::shared_ptr<engine::Text> leftAligned(engine::Group& in, const std::string& s, double size, double x, double cy,
                                          engine::Color colour = kBlack) {
    auto t = engine::newText(&in, s, kFont, size, x, cy, colour);
    t->anchorX = 0;
    t->align = engine::Text::Align::Left;
    return t;
}
}  // namespace

StatsScreen::StatsScreen(App& app, const ReportTables& tables)
    : FamilyScreen(app, {kStatsScreen}, true), tables_(tables) {}

StatsFigures StatsScreen::figures() const {
    ResultsReader reader(app_.documentsDir(), [this](const std::string& l) { app_.log(l); });
    const std::time_t now = app_.engine().clock().epochSeconds();
    // The play time that the table does not hold yet, measured by the tracker on the monotonic
    // clock, given as the open time it amounts to: a wall clock moved since adds nothing.
    std::optional<int64_t> openTime;
    // buildStatsFigures takes this open time from now again, which leaves the tracker's own count:
    // with now at 1000 and 90 seconds pending, 910 goes in and 90 is added to today. Both steps
    // must use the same now. Without a tracker, today shows only what the table holds.
    if (auto* tracker = app_.secondsTracker()) openTime = static_cast<int64_t>(now) - tracker->secondsNotInTable();
    return buildStatsFigures(mode_, reader, now, openTime, tables_);
}

void StatsScreen::showOwnScreen() {
    // Set before startScreen, because build() draws by mode_ and would leave a report that was
    // Hidden empty. It also means that each showing opens on the summary, whichever report was up
    // last.
    mode_ = StatsMode::Summary;
    clearGroup();  // one report at a time, also when it is already up
    startScreen();
    animIn({{"time", 500}});
}

void StatsScreen::startScreen() { processResults(); }

void StatsScreen::processResults() {
    build();
    // Only this path sets the group a screen height down, ahead of animIn; cleanUp, which a
    // selector tap uses, sets no such offset. The group may be null, in which case build() has
    // drawn nothing either.
    if (group) group->y = app_.screen.dH;
}

// build() only adds objects, so the old report has to go first or the new one would be drawn over
// it.
void StatsScreen::cleanUp() {
    clearGroup();
    build();
}

void StatsScreen::onQVState(const engine::Event& e) {
    if (e.phase == "showScreen") {
        std::string screen = e.str("screen");
        // Another screen takes over: the report leaves and builds nothing until shown again.
        if (!answersTo(screen)) mode_ = StatsMode::Hidden;
    }
    // Runs after the mode is set, so a rebuild started by the base class already finds the report
    // Hidden.
    FamilyScreen::onQVState(e);
}

void StatsScreen::selectMode(int mode) {
    // 1 to 3 are the values of the three reports in StatsMode; Hidden, 4, cannot be chosen this
    // way.
    if (mode < 1 || mode > 3) return;
    mode_ = static_cast<StatsMode>(mode);
    cleanUp();
}

void StatsScreen::build() {
    // Dropped before the early return, so that a hidden report keeps no hold on a scroll view from
    // an earlier build. contentBottom_ goes back to 0 because the sections only ever raise it, and
    // a long report would otherwise leave its depth to a shorter one.
    scroll_.reset();
    contentBottom_ = 0;
    if (mode_ == StatsMode::Hidden || !group) return;
    // Read after the check above, so a hidden report does not touch the database, and once for the
    // whole build.
    StatsFigures f = figures();
    startScrollView();
    startSevenDayBox(f);
    signs();
    switch (mode_) {
        case StatsMode::Summary: showQuestionTypes(f); break;
        case StatsMode::DetailedReport: showDetailQuestionTypes(f); break;
        case StatsMode::Action: showActions(f); break;
        case StatsMode::Hidden: break;
    }
    selectorBtns();
    // The scroll height is the fixed kContentHeight and does not follow contentBottom_.
    scroll_->setScrollSize(app_.screen._W, kContentHeight);
    scroll_->scrollToTop();
}

void StatsScreen::startScrollView() {
    // The picture goes into the group and not into the scroll view, so it stays still while the
    // report moves over it.
    auto bg = engine::newImage(group.get(), "images/qv/pkstats/stats-bg.png", 512, 80, 981, 676 * 1.2);
    bg->anchorY = 0;
    bg->name = "statsBackground";
    scroll_ = engine::newScrollView(group.get(), app_.engine().timers(), {.left = 0,
                                                  .top = 0,
                                                  .width = 1024,
                                                  .height = 768,
                                                  .horizontalScrollDisabled = true,
                                                  .isBounceEnabled = false});
    scroll_->name = "statsScroll";
}

void StatsScreen::startSevenDayBox(const StatsFigures& f) {
    // Column 0 holds the row labels and the other seven the days. The rows of 80, 60 and 60 below
    // 194 end at 394, above the selector boxes at 417.2.
    auto table = engine::TableLayout(kLeft, 194, std::vector<double>(8, kColumnWidth), {80, 60, 60});
    auto& c = content();
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 8; ++col) {
            // All cells are drawn before any text, since objects added later lie on top.
            auto cell = table.cell(row, col);
            box(c, cell.x, cell.y, cell.w, cell.h, kCream)->name = "dayCell_" + std::to_string(row) + "_" + std::to_string(col);
        }
    auto label = [&](size_t row) { return table.cell(row, 0); };
    centred(c, "Date", 24, label(0).centerX(), label(0).centerY());
    centred(c, "Time spent", 18, label(1).centerX(), label(1).centerY());
    centred(c, "Questions", 18, label(2).centerX(), label(2).centerY() - 10);
    centred(c, "Answered", 18, label(2).centerX(), label(2).centerY() + 10);
    for (size_t d = 0; d < 7; ++d) {
        const auto& day = f.days[d];
        // Day d stands one column to the right of its index, past the labels; d = 6, today, takes
        // the last column.
        auto date = table.cell(0, d + 1);
        DateLines lines = dateLines(day.key);
        centred(c, lines.weekday, 18, date.centerX(), date.centerY() - 20)->name = "dayWeekday_" + std::to_string(d);
        centred(c, lines.dayOfMonth, 18, date.centerX(), date.centerY())->name = "dayDate_" + std::to_string(d);
        centred(c, lines.month, 18, date.centerX(), date.centerY() + 20)->name = "dayMonth_" + std::to_string(d);
        auto time = table.cell(1, d + 1);
        centred(c, timeText(day.seconds), 18, time.centerX(), time.centerY())->name = "dayTime_" + std::to_string(d);
        auto answers = table.cell(2, d + 1);
        centred(c, std::to_string(day.answers), 18, answers.centerX(), answers.centerY())->name =
            "dayAnswers_" + std::to_string(d);
    }
    contentBottom_ = std::max(contentBottom_, table.cell(2, 0).bottom());
}

void StatsScreen::signs() {
    auto& c = content();
    // box() takes a top-left corner, so half of the 520 by 80 is taken off the centre at 512, 134
    // that the title text uses.
    auto title = box(c, 512 - 260, 134 - 40, 520, 80, kBlue, 20);
    title->name = "statsTitleBox";
    centred(c, "Results", 60, 512, 134, kWhite)->name = "statsTitle";
}

void StatsScreen::shareRows(const std::vector<ShareRow>& rows, engine::Color green) {
    auto& c = content();
    engine::ListLayout list(kLeft, kContentTop, kRowWidth, kRowHeight);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto r = list.row(i);
        const std::string n = std::to_string(i);
        box(c, r.x, r.y, r.w, r.h, kCream)->name = "statsRow_" + n;
        // The name starts 20 inside the row at 71.2 and may run to 12 short of the bar, which
        // leaves it 307.2 - 12 - 71.2 = 224 before it wraps.
        auto label = leftAligned(c, rows[i].label, 22, r.x + 20, r.centerY());
        label->name = "rowLabel_" + n;
        // A name too long for the room left of the bar keeps its size and takes a second
        // line there; two lines of size 22 fit the row's height.
        label->wrapWidth = kBarLeft - kLabelGap - (r.x + 20);
        auto red = box(c, kBarLeft, r.centerY() - 15, kBarLength, 30, kRed, 10);
        red->name = "redBar_" + n;
        // The green bar covers the red one from the same left edge, so the red still showing is
        // the rest of the share: 75 gives 384 of 512. At 0 no green is made, and an activity never
        // started looks the same as one with every answer wrong.
        if (rows[i].share > 0) {
            auto g = box(c, kBarLeft, r.centerY() - 15, kBarLength * rows[i].share / 100.0, 30, green, 10);
            g->name = "greenBar_" + n;
        }
        leftAligned(c, std::to_string(rows[i].share) + " %", 16, kShareTextX, r.centerY())->name = "shareText_" + n;
    }
    // Two blank rows close the list.
    contentBottom_ = std::max(contentBottom_, list.row(rows.size() + 1).bottom());
}

void StatsScreen::showQuestionTypes(const StatsFigures& f) { shareRows(f.categories, kCategoryGreen); }

void StatsScreen::showDetailQuestionTypes(const StatsFigures& f) { shareRows(f.activities, kActivityGreen); }

void StatsScreen::showActions(const StatsFigures& f) {
    auto& c = content();
    box(c, kLeft, kContentTop, kRowWidth, kListsPanelHeight, kCream)->name = "listsPanel";
    struct List {
        const char* heading;
        const std::vector<std::string>* names;
        engine::Color colour;
        const char* id;
    };
    const List lists[] = {
        {"These are OutStanding", &f.outstanding, kBlack, "outstanding"},
        {"These need more practise", &f.needsMorePractise, kRed, "needsMorePractise"},
        {"These are satisfactory", &f.satisfactory, kBlack, "satisfactory"},
        {"These are not started", &f.notStarted, kBlack, "notStarted"},
    };
    // May be null; the lines are then spaced by whatever height the text has without being
    // measured.
    auto* painter = app_.engine().painter();
    // The running middle of the next line, shared by all four lists. Each line moves it on by 1.1
    // times its own height, so one 40 high puts the next 44 lower.
    double y = kContentTop + 30;
    auto line = [&](const std::string& s, double size, engine::Color colour, const std::string& name) {
        auto t = leftAligned(c, s, size, kLeft + 50, y, colour);
        t->name = name;
        if (painter) painter->measure(*t);
        y += 1.1 * t->height();
    };
    for (const auto& l : lists) {
        // An empty list leaves out its heading and its gap as well, so the next list moves up into
        // its place.
        if (l.names->empty()) continue;
        line(l.heading, 36, l.colour, std::string("listHeading_") + l.id);
        for (size_t i = 0; i < l.names->size(); ++i)
            line((*l.names)[i], 20, l.colour, std::string("listName_") + l.id + "_" + std::to_string(i));
        y += 20;
    }
    // The panel ends at 494 + 900 = 1394; when the lists go deeper, y is the larger and counts
    // instead.
    contentBottom_ = std::max({contentBottom_, kContentTop + kListsPanelHeight, y});
}

void StatsScreen::selectorBtns() {
    // The order must follow StatsMode, because box i stands for mode i + 1 both in the highlight
    // and in the tap.
    static const char* const kTexts[] = {"Summary", "Detailed Report", "Action"};
    auto& c = content();
    for (int i = 0; i < 3; ++i) {
        // Gives 51.2, 358.4 and 665.6, so the boxes touch and the last ends at the row's right
        // edge, 972.8. The 153.6 used for the text is half a box.
        double x = kLeft + 307.2 * i;
        bool current = static_cast<int>(mode_) == i + 1;
        auto b = box(c, x, 417.2, 307.2, 60, current ? kBlue : kCream);
        b->name = "selector_" + std::to_string(i + 1);
        centred(c, kTexts[i], 18, x + 153.6, 417.2 + 30)->name = "selectorText_" + std::to_string(i + 1);
        // The tap rebuilds the whole report, this box included, so the new set of boxes carries
        // the highlight and no colour is changed in place.
        b->onTap([this, i](const engine::TouchEvent&) {
            selectMode(i + 1);  // the touch layer keeps the tapped box alive while it is replaced
            return true;
        });
    }
    contentBottom_ = std::max(contentBottom_, 417.2 + 60);
}

}  // namespace QV::Classes::Screens
