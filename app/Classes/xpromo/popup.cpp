/*
 * Draws the overlay from a copy of the box "crosspromo" and reacts to touches on its parts. create
 * lays the backdrop first, then the app pictures and buttons, then the hidden bar and web close
 * button; picture turns a box entry into an image after part has checked it. Opening the web page
 * shows the bar and that button, and closing it hides them again. closing_ blocks further actions
 * once the overlay is on its way out, and webView_ tells whether a page is open.
 */
#include "Classes/xpromo/popup.h"

#include "App.h"
#include "Classes/xpromo/PromoFetch.h"
#include "engine/store/Box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>

namespace Classes::xpromo {

namespace {

constexpr double kStageW = 1024, kStageH = 768;
// A place further than this from the stage cannot be meant; such a picture is left out.
constexpr double kFarthest = 4 * kStageW;
// The size a picture is drawn at when its file does not say (missing, or not a PNG).
constexpr double kFallbackSize = 100;

// An empty suffix gives the key of the file name itself: "image3", beside "image3X" and
// "image3Url".
std::string key(int i, const char* suffix) { return "image" + std::to_string(i) + suffix; }

// A missing key and a value that is not text both come back as an empty string, so callers need
// just one check.
std::string textAt(const engine::Json& box, const std::string& k) {
    auto it = box.find(k);
    return it != box.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pixel size a PNG file states in its header.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The 24 bytes cover the 8-byte signature, the chunk length, the chunk type at 12, the width
    // at 16 and the height at 20. A shorter file fails the read and has no size.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, h) || !std::equal(h + 12, h + 16, "IHDR")) return std::nullopt;
    // PNG numbers are stored highest byte first: 00 00 04 00 reads as 1024.
    auto be = [&](int at) { return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3]; };
    uint32_t w = be(16), hh = be(20);
    // The upper limit keeps a damaged header from asking for a huge image, and keeps both values
    // well within int.
    if (w == 0 || hh == 0 || w > 8192 || hh > 8192) return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(hh));
}

}  // namespace

// out may be partly filled when the result is false, so it is to be used only on true.
bool popup::part(int i, Part& out) {
    auto place = [&](const std::string& k, double& v) {
        auto it = box_.find(k);
        if (it == box_.end() || !it->is_number()) return false;
        v = it->get<double>();
        // With the limit at 4 * 1024 = 4096, a place of -300 passes and one of 5000 is turned
        // down.
        return std::isfinite(v) && std::abs(v) <= kFarthest;
    };
    out.file = textAt(box_, key(i, ""));
    if (!isPlainFileName(out.file) || !place(key(i, "X"), out.x) || !place(key(i, "Y"), out.y)) {
        app_.log("cross-promotion picture " + std::to_string(i) + " is not in the box; left out");
        return false;
    }
    return true;
}

engine::DisplayPtr popup::picture(int i, const std::string& name) {
    // Returns silently: create has already logged the empty box, and thirteen further lines from
    // part would add nothing.
    if (box_.empty()) return nullptr;
    Part p;
    if (!part(i, p)) return nullptr;
    // part has checked that the name is a plain one, so the joined path stays inside the temporary
    // folder.
    auto file = app_.engine().platform().tempDir() / p.file;
    double w = kFallbackSize, h = kFallbackSize;
    if (auto size = pngSize(file)) w = size->first, h = size->second;
    // A missing file draws the engine's placeholder (logged once) in the picture's place.
    auto img = engine::newImage(backGroup.get(), file.string(), p.x, p.y, w, h);
    img->name = name;
    return img;
}

void popup::onTouchEnd(engine::DisplayObject& o, std::function<void()> act) {
    // Answers true in every phase, not just the last, so the touch does not pass on to what lies
    // beneath. An empty act makes a part that only swallows touches.
    o.onTouch([act = std::move(act)](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended && act) act();
        return true;
    });
    o.onTap([](const engine::TouchEvent&) { return true; });
}

void popup::create(const engine::Json&) {
    app_.log("promo popup launched main folder");
    // State of an earlier showing is cleared first; closing_ left true would make every button
    // dead.
    closing_ = false;
    webUrl_.clear();
    webView_.reset();
    makeLayers();
    view->isHitTestable = true;

    box_ = engine::Box(app_.documentsDir(), "crosspromo").data();
    // Removed from the copy only, so that a box holding nothing but "id" counts as empty below.
    box_.erase("id");

    auto backdrop = engine::newRect(backGroup.get(), 0, 0, kStageW, kStageH, engine::Color{0, 0, 0, 1});
    backdrop->anchorX = backdrop->anchorY = 0;
    backdrop->alpha = 175.0 / 255.0;
    backdrop->name = "promoBackdrop";
    // Lies under all other parts, so a touch that none of them takes closes the overlay.
    onTouchEnd(*backdrop, [this] { close(); });

    // Never filled (no feed has arrived yet): the backdrop alone, which closes the overlay.
    if (box_.empty()) app_.log("cross-promotion box is empty; nothing to show");
    for (int i = 1; i <= kApps; ++i)
        if (auto app = picture(i, "promoApp" + std::to_string(i))) onTouchEnd(*app, [this, i] { openApp(i); });
    if (auto closeBtn = picture(kCloseBtn, "promoClose")) onTouchEnd(*closeBtn, [this] { close(); });
    if (auto webBtn = picture(kWebBtn, "promoWeb")) onTouchEnd(*webBtn, [this] { openWebView(); });

    // The bar is 768 - 708 = 60 high. The page reaches down to 711 and so overlaps its top by 3,
    // leaving no gap between them.
    auto bar = engine::newImage(backGroup.get(), "classes/xpromo/bottombar.png", 0, kBottomBarTop, kStageW,
                                kStageH - kBottomBarTop);
    bar->anchorX = bar->anchorY = 0;
    bar->name = "promoBottomBar";
    bar->isVisible = false;
    // Without this, a touch on the bar beside the close button would reach the backdrop and close
    // the whole overlay.
    onTouchEnd(*bar, {});
    bottomBar_ = bar;

    // Made after the bar so that it lies on top of it. It may be null when the box lacks picture
    // 12, which openWebView checks.
    webCloseBtn_ = picture(kWebCloseBtn, "promoWebClose");
    if (webCloseBtn_) {
        webCloseBtn_->isVisible = false;
        onTouchEnd(*webCloseBtn_, [this] { closeWebView(); });
    }
}

void popup::close() {
    // A second touch while the overlay slides out would otherwise log the event and ask for the
    // hiding again.
    if (closing_) return;
    closing_ = true;
    app_.engine().analytics().logEvent("closed promos");
    app_.scenes().hideOverlay(engine::Effect::FromTop, 500);
}

void popup::openApp(int i) {
    if (closing_) return;
    std::string url = textAt(box_, key(i, "Url"));
    // The link comes from the feed, so it is checked at the moment of use, before anything is
    // logged as a click or handed to the platform.
    if (!isOpenableLink(url)) {
        app_.log("cross-promotion picture " + std::to_string(i) + ": its link is not an https page or a store link; not opened");
        return;
    }
    app_.engine().analytics().logEvent("clicked " + textAt(box_, key(i, "AppName")));
    app_.engine().platform().openURL(url);
}

void popup::openWebView() {
    if (closing_ || webView_) return;
    std::string url = textAt(box_, key(kWebBtn, "Url"));
    if (url.rfind("https://", 0) != 0 || !isOpenableLink(url)) {
        app_.log("cross-promotion web page is not an https address; not opened");
        return;
    }
    // Without its close button the page could not be left again.
    if (!webCloseBtn_) {
        app_.log("cross-promotion web page has no close button in the box; not opened");
        return;
    }
    app_.engine().analytics().logEvent("web promo opend");
    webUrl_ = url;
    // The page lies above every part and leaves the bottom of the stage to the bar.
    webView_ = engine::newGroup(overlayGroup.get(), "promoWebView");
    auto page = engine::newRect(webView_.get(), 0, 0, kStageW, kWebViewHeight, engine::Color{1, 1, 1, 1});
    page->anchorX = page->anchorY = 0;
    // Keeps touches on the page from reaching the app pictures and the backdrop under it.
    page->onTouch([](const engine::TouchEvent&) { return true; });
    page->onTap([](const engine::TouchEvent&) { return true; });
    auto address = engine::newText(webView_.get(), url, "ArialRoundedMTBold", 22, kStageW / 2, kWebViewHeight / 2,
                                   engine::Color::rgb(60, 60, 60));
    address->wrapWidth = kStageW - 80;
    bottomBar_->isVisible = true;
    webCloseBtn_->isVisible = true;
}

void popup::closeWebView() {
    if (!webView_) return;
    app_.engine().analytics().logEvent("web promo closed");
    bottomBar_->isVisible = false;
    if (webCloseBtn_) webCloseBtn_->isVisible = false;
    webView_->removeSelf();
    // An empty webView_ is what lets openWebView run again.
    webView_.reset();
    webUrl_.clear();
}

void popup::hide(engine::ScenePhase phase) {
    // Waits for the end of the hiding so the parts stay drawn during the effect; removing the
    // scene then makes the next showing build itself from the box anew.
    if (phase == engine::ScenePhase::Did) removeSelf();
}

}  // namespace Classes::xpromo
