// The Learning Info tab: the play-time total and the percentage right per learning area,
// under the child header, beside two promotion blocks of the feed.
#include "App.h"
#include "engine/ui/ScrollView.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/TabFrame.h"
#include "quindarvelAssets/quindarvel.h"
#include "quindarvelAssets/statsAssets/statsSetup.h"

#include <cstdio>

namespace quindarvelAssets::statsAssets {

std::string percentCorrect(long long right, long long total) {
    // A total of 0 would divide by zero: it shows as no answers right.
    long long pct = total > 0 ? right * 100 / total : 0;
    return std::to_string(pct) + " % Correct";
}

std::string clockText(long long hours, long long minutes) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", hours, minutes);
    return buf;
}

namespace {
class Stats : public TabPage {
public:
    explicit Stats(Quindarvel& r) : TabPage(r, Tab::LearningInfo, "statsAssets/statspopup.png") {
        group->name = "statsGroup";
        engine::newText(group.get(), "Activity", "Arial", 18 * W / 480, 0.1 * W, 0.35 * H)->name = "statsHeading";
        childHeader();
        promotionBlock("statsBlock1", 0.8 * W, 0.45 * H);
        promotionBlock("statsBlock2", 0.8 * W, 0.8 * H);
        logoAndHome();
        engine::ScrollViewOptions so;
        so.left = 0.0187 * W, so.top = 0.4 * H, so.width = 0.56 * W, so.height = 0.48 * H;
        so.scrollWidth = 144;
        so.scrollHeight = statsSetup::areas.size() * 0.09 * H;
        so.horizontalScrollDisabled = true;
        so.backgroundColor = engine::Color{1, 1, 1, 0.5};
        auto list = engine::newScrollView(group.get(), router_.app().engine().timers(), so);
        list->name = "statsList";
        auto time = r.updateTime();
        double size = 16 * W / 480;
        // The mask shows a window of the list, 240 units high on the stage, a little below the
        // list's top. The rows stand that far lower, so the first row shows at the window's top
        // when the list rests, and the list scrolls on until the last row is in the window.
        const double maskSx = 3, maskSy = 0.63 * H / 320, maskCx = 0.31 * W, maskCy = 0.245 * H;
        const double windowTop = maskCy - 159 * maskSy / 2, windowBottom = maskCy + 159 * maskSy / 2;
        auto rowY = [&](size_t i) { return windowTop + 0.05 * H + i * 0.105 * H; };
        auto row = [&](int i, const std::string& icon, const std::string& label, const std::string& value) {
            const std::string n = std::to_string(i);
            double y = rowY(i);
            if (!icon.empty()) image(&list->content(), icon, 0.05 * W, y, 0.09 * W, 0.09 * W)->name = "statsIcon" + n;
            leftText(&list->content(), label, size, 0.1 * W, y)->name = "statsLabel" + n;
            auto v = engine::newText(&list->content(), value, "Arial", size, 0.55 * W, y);
            v->anchorX = 1;
            v->align = engine::Text::Align::Right;
            v->name = "statsValue" + n;
        };
        row(0, "statsAssets/time.png", "Time", clockText(time.hours, time.minutes));
        int i = 1;
        for (auto& a : statsSetup::areas) {
            auto counts = r.readStat(a.id);
            std::string value = counts ? percentCorrect(counts->right, counts->total) : "0 % Correct";
            row(i++, std::string("statsAssets/") + a.icon, a.name, value);
        }
        double lastRowBottom = rowY(statsSetup::areas.size()) + 0.045 * W;
        list->setScrollSize(so.scrollWidth, lastRowBottom + (so.height - windowBottom));
        mask(*list, maskCx, maskCy, maskSx, maskSy);
    }
};
}  // namespace

std::shared_ptr<Page> stats(Quindarvel& router) { return std::make_shared<Stats>(router); }

}  // namespace quindarvelAssets::statsAssets
