/*
 * Builds the frame shared by the tab pages: the constructor draws the backdrop and tab bar and
 * reads the saved feed into feed_ once, before a derived page's own constructor body runs. Derived
 * pages then call the protected helpers, which add to the same group and so are drawn after the
 * backdrop. Missing or malformed files leave blanks or omit pictures, with a log line where a
 * reader reports a fault. Touches on the tabs and the home button go to the router.
 */
#include "quindarvelAssets/TabFrame.h"

#include "App.h"
#include "engine/display/Touch.h"
#include "quindarvelAssets/quindarvel.h"

#include <ctime>

namespace quindarvelAssets {

std::optional<int> ageFromBirthday(const std::string& line, int currentYear) {
    // Requiring digits throughout and keeping two at most means stoi can neither throw nor
    // overflow, however long the line is.
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int yy = std::stoi(line.size() > 2 ? line.substr(line.size() - 2) : line) % 100;
    // Both years are counted from 1900, so the subtraction crosses the century: in 2024,
    // "07052016" gives 124 - 116 = 8 and "1997" gives 124 - 97 = 27.
    int cy = currentYear % 100 + 100;
    if (yy < 95) yy += 100;
    return cy - yy;
}

TabPage::TabPage(Quindarvel& r, Tab tab, const std::string& background) : Page(r), W(r.dW()), H(r.dH()) {
    engine::newRect(group.get(), W / 2, H / 2, W, H, engine::Color{1, 1, 1, 1});
    image(group.get(), background, W / 2, H / 2, W, H);
    std::string fault;
    // A missing file leaves the fault empty and passes without a log line; an oversized one gives
    // no text but sets the fault, which the last branch logs. A feed with some parts left out is
    // still kept.
    if (auto raw = r.files().readRaw("reccomendedData.txt", &fault)) {
        feed_ = readers::readFeed(*raw, &fault);
        if (!feed_) r.app().log("quindarvel: reccomendedData.txt of the wrong shape (" + fault + "), no apps shown");
        else if (!fault.empty()) r.app().log("quindarvel: reccomendedData.txt partly of the wrong shape (" + fault + ")");
    } else if (!fault.empty()) {
        r.app().log("quindarvel: " + fault + ", no apps shown");
    }
    // Fractions of the page width: rw is the highlight's width, rx its centre, lx the label's
    // centre. The highlights meet edge to edge: the first ends at 0.15 + 0.165 = 0.315, where the
    // middle one starts (0.5 - 0.185).
    struct T { Tab tab; const char* label; double rw, rx, lx; };
    for (T t : {T{Tab::LearningInfo, "Learning Info", 0.33, 0.15, 0.2}, T{Tab::Recommended, "Recommended Apps", 0.37, 0.5, 0.5},
                T{Tab::AccountInfo, "Account Info", 0.33, 0.85, 0.8}}) {
        auto hi = engine::newRect(group.get(), t.rx * W, 0.03 * H, t.rw * W, 0.06 * W, engine::Color::rgb(20, 20, 150));
        hi->name = std::string("tab ") + t.label;
        hi->isVisible = t.tab == tab;
        // The highlights of the other tabs are hidden but must still take touches, as the handler
        // sits on them and not on the labels.
        hi->isHitTestable = true;
        engine::Rect* h = hi.get();
        Tab to = t.tab;
        hi->onTouch([this, h, to, tab](const engine::TouchEvent& e) {
            // A touch on the tab already open is consumed without loading the page again.
            if (e.phase != engine::TouchPhase::Began || to == tab) return true;
            h->isVisible = true;
            if (to == Tab::LearningInfo) router_.loadStatsPage();
            else if (to == Tab::Recommended) router_.loadRecommendedPage();
            else router_.loadAccountPage();
            return true;
        });
        engine::newText(group.get(), t.label, "Arial", 10 * W / 480, t.lx * W, 0.03 * H,
                                     t.tab == tab ? engine::Color{1, 1, 1, 1} : engine::Color::rgb(20, 20, 150));
    }
}

std::string TabPage::ageText(const std::string& birthday) const {
    std::time_t now = router_.app().engine().clock().epochSeconds();
    std::tm tm{};
    localtime_r(&now, &tm);
    auto age = ageFromBirthday(birthday, tm.tm_year + 1900);
    return age ? std::to_string(*age) : "";
}

std::optional<readers::ChildRecord> TabPage::child() {
    auto& f = router_.files();
    if (!f.exists("childRegistered.txt")) return std::nullopt;
    std::string fault;
    auto raw = f.readRaw("childRegistered.txt", &fault);
    // Once the file exists a record is always returned: unreadable text is parsed as empty, so
    // callers get blank fields rather than no child. A fault from reading takes precedence over
    // one from parsing.
    auto file = readers::readChildFile(raw.value_or(""));
    if (fault.empty()) fault = file.fault;
    if (!fault.empty()) router_.app().log("quindarvel: childRegistered.txt of the wrong shape (" + fault + ")");
    return file.child;
}

void TabPage::childHeader() {
    auto c = child();
    if (c && !c->avatar.empty())
        image(group.get(), "avatars/avatar-0" + c->avatar + ".png", 0.082 * W, 0.18 * H, 0.09 * W, 0.09 * W)->name =
            "childAvatar";
    leftText(group.get(), "Name : " + (c ? c->childName : ""), 14 * W / 480, 0.15 * W, 0.15 * H)->name = "childName";
    leftText(group.get(), "Age : " + (c ? ageText(c->birthday) : ""), 14 * W / 480, 0.15 * W, 0.21 * H)->name =
        "childAge";
}

void TabPage::logoAndHome() {
    image(group.get(), "Quindarvel-logo.png", 0.9 * W, 0.92 * H, 0.17 * W, 0.12 * H);
    auto home = image(group.get(), "homeButton.png", 0.04 * W, 0.94 * H, 0.06 * W, 0.06 * W);
    home->name = "qvHome";
    onPressDarken(*home, [this] { router_.remove(); });
}

std::shared_ptr<engine::Image> TabPage::cachedImage(engine::Group* parent, const std::string& name, double cx,
                                                    double cy, double w, double h) {
    // The name can come from the feed, so it must be a bare file name before it is joined to the
    // caches folder; otherwise it could point elsewhere.
    if (!TextFiles::isPlainName(name)) return nullptr;
    auto file = router_.app().engine().platform().cachesDir() / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return engine::newImage(parent, file.string(), cx, cy, w, h);
}

void TabPage::promotionBlock(const std::string& block, double cx, double cy) {
    if (!feed_) return;
    auto it = feed_->blocks.find(block);
    if (it == feed_->blocks.end()) return;
    // The & binds to imageUrl alone; link is a copy, which the touch handler copies again, so it
    // doesn't depend on the feed entry.
    const std::string &imageUrl = it->second.imageUrl, link = it->second.linkUrl;
    auto img = cachedImage(group.get(), imageUrl, cx, cy, 0.35 * W, 0.3 * H);
    if (!img) return;
    img->name = block;
    img->onTouch([this, link](const engine::TouchEvent& e) {
        // Only secure pages are opened from the feed.
        if (e.phase == engine::TouchPhase::Began && link.rfind("https://", 0) == 0)
            router_.app().engine().platform().openURL(link);
        return true;
    });
}

std::shared_ptr<engine::Group> TabPage::pressButton(const std::string& normal, const std::string& pressed, double cx,
                                                    double cy, double w, double h, std::function<void()> onRelease,
                                                    std::function<void()> onBegin) {
    auto g = engine::newGroup(group.get());
    auto n = image(g.get(), normal, cx, cy, w, h);
    auto p = image(g.get(), pressed, cx, cy, w, h);
    p->isVisible = false;
    engine::Image *np = n.get(), *pp = p.get();
    // Capturing this by reference is sound after the function returns, since it names the engine's
    // dispatcher and not a local object.
    auto& touches = router_.app().engine().touches();
    n->onTouch([np, pp, &touches, onRelease, onBegin](const engine::TouchEvent& e) {
        // Tested against the normal picture in every phase, so sliding off shows the button
        // unpressed and sliding back shows it pressed again.
        bool inside = engine::TouchDispatcher::contains(*np, e.x, e.y);
        switch (e.phase) {
            case engine::TouchPhase::Began:
                touches.setFocus(np);
                pp->isVisible = true;
                if (onBegin) onBegin();
                break;
            case engine::TouchPhase::Moved: pp->isVisible = inside; break;
            case engine::TouchPhase::Ended:
                // Focus and picture are reset before onRelease runs, because that callback may
                // load another page. A finger lifted outside resets them too but calls nothing.
                touches.setFocus(nullptr);
                pp->isVisible = false;
                if (inside && onRelease) onRelease();
                break;
            case engine::TouchPhase::Cancelled:
                touches.setFocus(nullptr);
                pp->isVisible = false;
                break;
        }
        return true;
    });
    return g;
}

}  // namespace quindarvelAssets
