// The Recommended Apps tab: the child header, six category buttons, two featured apps and a
// grid of up to six others from the saved feed; touching an app opens its store page.
#include "App.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/TabFrame.h"
#include "quindarvelAssets/quindarvel.h"

#include <map>

namespace quindarvelAssets::reccomendedAssets {

namespace {
using readers::FeedApp;
// pick() indexes this pool with a one-based random number from 1 to 6, so the range there and the
// number of entries must change together. The strings are also keys into lists_, so they have to
// match the feed's category text exactly, including case.
const char* const kCategories[] = {"science", "freeplay", "books", "art", "math", "english"};

// The constructor lays out the fixed parts once. After that only the two tile groups change:
// randomView() fills them at the start and categoryView() on a button press. Both read feed_,
// which may be null, so their callers test it first.
class Reccomended : public TabPage {
public:
    explicit Reccomended(Quindarvel& r) : TabPage(r, Tab::Recommended, "reccomendedAssets/reccpopup.png") {
        group->name = "reccomendedGroup";
        // Set before any tile is built, because storeUrl() and the event names depend on it.
        android_ = r.app().engine().platform().systemName() == "Android";
        childHeader();
        engine::newRect(group.get(), W / 2, 0.31 * H, W, 0.02 * H, engine::Color::rgb(28, 104, 191));
        image(group.get(), "reccomendedAssets/featuredApps.png", 0.2 * W, 0.63 * H, 0.3 * W, 0.53 * H);
        engine::newText(group.get(), "Reccomended Apps for your child", "Arial", 15 * W / 480, 0.73 * W, 0.35 * H);
        struct B { const char* cat; double x, y; const char* event; };
        for (B b : {B{"science", 0.58, 0.14, "Science Button Pressed"}, B{"english", 0.73, 0.14, "English Button Pressed"},
                    B{"books", 0.88, 0.14, "Books Button Pressed"}, B{"math", 0.58, 0.24, "Maths Button Pressed"},
                    B{"art", 0.73, 0.24, "Art Button Pressed"}, B{"freeplay", 0.88, 0.24, "Freeplay Button Pressed"}}) {
            // The callbacks outlive the loop variable, so each captures its own copy of the
            // strings.
            std::string cat = b.cat, event = b.event;
            // Without a feed a press leaves the tiles as they are. The check also protects
            // buildLists(), which dereferences feed_ unchecked.
            pressButton("reccomendedAssets/" + cat + "-normal.png", "reccomendedAssets/" + cat + "-pressed.png", b.x * W,
                        b.y * H, 0.15 * W, 0.1 * H, [this, cat] { if (feed_) categoryView(cat); },
                        [this, event] { router_.app().engine().analytics().logEvent(event); })->name = "cat " + cat;
        }
        // Two separate groups let categoryView() clear one and keep the other. Both must exist
        // before randomView(), which empties them first.
        featured_ = engine::newGroup(group.get(), "featuredTiles");
        others_ = engine::newGroup(group.get(), "otherTiles");
        if (feed_) randomView();
        logoAndHome();
    }

private:
    // The pointers refer to elements of feed_->apps, so they hold only while that vector lives and
    // is not resized.
    struct Lists {
        std::vector<const FeedApp*> featured, others;
    };

    void buildLists() {
        // Sorting happens once, on first use; a second pass would enter every app twice.
        if (built_) return;
        built_ = true;
        for (const FeedApp& a : feed_->apps) {
            // An app without a category is left out. One with a category outside the six is filed,
            // but no button or random draw reaches it.
            if (a.category.empty()) continue;
            auto& l = lists_[a.category];
            (a.featured ? l.featured : l.others).push_back(&a);
        }
    }

    std::string storeUrl(const FeedApp& a) const { return android_ ? a.googleplayUrl : a.itunesUrl; }

    void open(const std::string& url, const std::string& event) {
        // Only secure pages and store links from the feed are opened.
        bool allowed = url.rfind("https://", 0) == 0 || url.rfind("itms-apps://", 0) == 0 ||
                       url.rfind("market://", 0) == 0;
        // Each test matches only at the start of the address. An empty address fails them all and
        // is dropped before anything is logged.
        if (!allowed) return;
        // The event text is a prefix to which the address is appended. An empty one opens the
        // store page without logging.
        if (!event.empty()) router_.app().engine().analytics().logEvent(event + url);
        router_.app().engine().platform().openURL(url);
    }

    // Positions are in units of a 480 by 320 grid: with W = 960, u is 2 and slot 1 is centred at x
    // = 120, slot 2 at 260. Without an icon it returns false before adding any text, so the slot
    // stays blank.
    bool featuredTile(const FeedApp& a, int slot, const std::string& event) {
        double u = W / 480, v = H / 320, x = (slot == 1 ? 60 : 130) * u;
        auto icon = cachedImage(featured_.get(), a.iconUrl, x, 175 * v, 38 * u, 38 * u);
        if (!icon) return false;
        icon->name = "featured" + std::to_string(slot);
        std::string url = storeUrl(a);
        icon->onTouch([this, url, event](const engine::TouchEvent& e) {
            // The page opens as the finger goes down; the later phases are claimed but do nothing.
            if (e.phase == engine::TouchPhase::Began) open(url, event);
            return true;
        });
        fitName(engine::newText(featured_.get(), a.name, "Arial", 10 * u, x, 148 * v).get());
        // The description fills a box 60 wide and 78 high; what does not fit is cut at the
        // box's foot, so a long text never runs over the price line below it.
        auto box = std::make_shared<engine::Container>(60 * u, 78 * v);
        // With the anchor at 0, x and y mean the box's top left corner, so starting 30 units left
        // of x centres the 60 unit box under the icon.
        box->anchorX = box->anchorY = 0;
        box->x = x - 30 * u, box->y = 197 * v;
        box->name = "featuredDescriptionBox" + std::to_string(slot);
        featured_->insert(box);
        auto d = engine::newText(box.get(), a.description, "Arial", 5 * u, 30 * u, 0);
        d->wrapWidth = 60 * u;
        d->anchorY = 0;
        d->name = "featuredDescription" + std::to_string(slot);
        leftText(featured_.get(), "$" + a.price, 10 * u, x - 30 * u, 275 * v);
        return true;
    }

    // Places the app in the next free cell, three to a row. For cell_ = 4, c is 2 and row is 1, so
    // the icon stands at x = 350, y = 230 in grid units and is named "other5".
    bool otherTile(const FeedApp& a, const std::string& event) {
        int c = cell_ % 3 + 1, row = cell_ / 3;
        double u = W / 480, v = H / 320, x = (210 + 70 * c) * u, d = row ? 75 : 0;
        auto icon = cachedImage(others_.get(), a.iconUrl, x, (155 + d) * v, 46 * u, 46 * u);
        // cell_ advances only at the end, so an app without an icon leaves no gap: the next one
        // takes its cell.
        if (!icon) return false;
        icon->name = "other" + std::to_string(cell_ + 1);
        std::string url = storeUrl(a);
        icon->onTouch([this, url, event](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) open(url, event);
            return true;
        });
        fitName(engine::newText(others_.get(), a.name, "Arial", 10 * u, x, (128 + d) * v).get());
        engine::newText(others_.get(), "$" + a.price, "Arial", 10 * u, x, (180 + d) * v);
        ++cell_;
        return true;
    }

    // Narrows a name in steps of 0.01 until it fits 60 grid units; the height stays. If no width
    // is reported, it is estimated from the text: 12 characters at size 10 give 66, which at W =
    // 480 ends near a scale of 0.90.
    void fitName(engine::Text* t) {
        double limit = 60 * W / 480;
        double w = t->width() > 0 ? t->width() : t->size * 0.55 * t->text.size();
        while (w * t->xScale > limit && t->xScale > 0.01) t->xScale -= 0.01;
    }

    // Draws a category first and an app within it second, so an app in a short list comes up more
    // often than one in a long list. Draws are independent, so the same app can appear twice.
    const FeedApp* pick(bool featured) {
        const char* cat = kCategories[router_.app().randomInt(1, 6) - 1];
        auto& l = lists_[cat];
        auto& v = featured ? l.featured : l.others;
        // Must come before the draw, which needs at least one entry. A category missing from the
        // feed also ends here, since the map lookup creates an empty entry for it.
        if (v.empty()) return nullptr;
        return v[router_.app().randomInt(1, static_cast<int>(v.size())) - 1];
    }

    // Makes two featured draws and six others. A draw that finds no app or no icon is not
    // repeated, so fewer tiles may show.
    void randomView() {
        buildLists();
        featured_->removeAll();
        for (int slot = 1; slot <= 2; ++slot)
            if (auto* a = pick(true)) {
                std::string ev = android_ ? (slot == 1 ? "Android App clicked: " : "Android Feat2 App clicked: ")
                                          : (slot == 1 ? "itunes App clicked:" : "itunes Feat2 App clicked");
                if (featuredTile(*a, slot, ev))
                    router_.app().log("Feature " + std::to_string(slot) + a->name);
            }
        others_->removeAll();
        // Without the reset, new tiles after a full grid would count on from cell 6 and be named
        // from "other7".
        cell_ = 0;
        for (int i = 0; i < 6; ++i)
            if (auto* a = pick(false))
                if (otherTile(*a, "")) router_.app().log("Non-Feature " + a->name);
    }

    void categoryView(const std::string& cat) {
        buildLists();
        auto& l = lists_[cat];
        // A category with no featured apps keeps the featured tiles already on show, while the
        // grid below is always replaced.
        if (!l.featured.empty()) {
            featured_->removeAll();
            for (int slot = 1; slot <= 2 && slot <= static_cast<int>(l.featured.size()); ++slot)
                featuredTile(*l.featured[slot - 1], slot, "");
        }
        others_->removeAll();
        cell_ = 0;
        // Takes the apps in feed order, unlike the random view. The limit counts apps tried, not
        // tiles shown.
        for (size_t i = 0; i < l.others.size() && i < 6; ++i)
            otherTile(*l.others[i], android_ ? "Android App clicked" : "iOS App clicked");
    }

    bool android_ = false, built_ = false;
    std::map<std::string, Lists> lists_;
    engine::GroupPtr featured_, others_;
    // The next free grid cell, from 0 to 5 while filling and 6 when the grid is full.
    int cell_ = 0;
};
}  // namespace

std::shared_ptr<Page> reccomended(Quindarvel& router) { return std::make_shared<Reccomended>(router); }

}  // namespace quindarvelAssets::reccomendedAssets
