/*
 * Holds what the front end's pages share: building images, texts and fields, wiring buttons and
 * forms, and taking a page down. Fields made by addField are listed in native as well as placed on
 * the router's layer, because removing the group does not reach them. Timers and transitions are
 * cancelled by owner, so a page's work must be started with the page itself as owner for the
 * teardown to find it.
 */
#include "quindarvelAssets/Page.h"

#include "App.h"
#include "quindarvelAssets/quindarvel.h"

#include <algorithm>

namespace quindarvelAssets {

std::string art(const std::string& path) { return "images/quindarvel/" + path; }

Page::Page(Quindarvel& router) : router_(router) {}

// Cancels again what removeGroup cancels, for a page destroyed without it: a callback still
// waiting would otherwise run on a dead page.
Page::~Page() {
    router_.app().timers().cancelOwner(this);
    router_.app().transitions().cancelOwner(this);
}

void removeNativeObjects(Page& page) {
    for (auto it = page.native.rbegin(); it != page.native.rend(); ++it)
        if (*it) (*it)->removeSelf();
    page.native.clear();
}

void Page::removeGroup() {
    if (removed_) return;
    // Set before the teardown starts, so a second call, even one made from within it, returns at
    // once.
    removed_ = true;
    removeNativeObjects(*this);
    router_.app().timers().cancelOwner(this);
    router_.app().transitions().cancelOwner(this);
    group->clearListeners();
    for (auto& child : group->children()) child->clearListeners();
    group->removeSelf();
}

std::shared_ptr<engine::TextField> Page::addField(const engine::TextFieldOptions& opt) {
    auto f = engine::newTextField(router_.nativeLayer(), router_.input(), opt);
    native.push_back(f);
    return f;
}

std::shared_ptr<engine::Image> Page::image(engine::Group* parent, const std::string& path, double cx, double cy,
                                           double w, double h) {
    return engine::newImage(parent, art(path), cx, cy, w, h);
}

std::shared_ptr<engine::Text> Page::leftText(engine::Group* parent, const std::string& text, double size, double x,
                                             double y, engine::Color c) {
    auto t = engine::newText(parent, text, "Arial", size, x, y, c);
    t->anchorX = 0;
    t->align = engine::Text::Align::Left;
    return t;
}

void Page::mask(engine::Group& target, double cx, double cy, double sx, double sy) {
    target.mask = engine::Mask{art("addChildAssets/mask308x159.png"), cx, cy, sx, sy};
}

void Page::parameterMissing(const std::string& text) {
    router_.app().engine().alerts().show("Parameter Missing", text, {"OK"});
}

double Page::fieldFontSize() const {
    // The floor of 10 holds up to a window width of 1200; at 1920 the size is 1920 * 8 / 960 = 16.
    return std::max(10.0, router_.app().engine().options().windowWidth * 8.0 / 960);
}

void Page::hideKeyboard() { router_.input().setFocus(nullptr); }

void Page::hideKeyboardOnSubmit() {
    // Only fields already in native get the handler, so call this after the last addField.
    for (auto& f : native)
        f->onInput([this](const engine::TextFieldEvent& e) {
            if (e.phase == engine::TextFieldEvent::Phase::Submitted) hideKeyboard();
        });
}

void Page::onPress(engine::Image& button, std::function<void()> action, bool darken) {
    // The handler is stored in the button itself, so it keeps a plain pointer; a shared one would
    // make the button own itself and never be freed.
    engine::Image* b = &button;
    button.onTouch([b, darken, action = std::move(action)](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Began) return true;
        // The tint comes before the action, which may take the page down; the button is not
        // touched after it.
        if (darken) b->tint = engine::Color::rgb(100, 100, 100);
        action();
        return true;
    });
}

void Page::onSend(engine::Image& button, std::vector<Check> checks, std::function<void()> send) {
    engine::Image* b = &button;
    button.onTouch([this, b, checks = std::move(checks), send = std::move(send)](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Began) return true;
        // The first missing entry ends the press, so one alert shows at a time and the button
        // keeps its colour for another try.
        for (auto& c : checks)
            if (c.missing()) {
                parameterMissing(c.message);
                return true;
            }
        b->tint = engine::Color::rgb(100, 100, 100);
        send();
        return true;
    });
}

Page::Check Page::filled(const std::shared_ptr<engine::TextField>& field, std::string message) {
    // The check holds the field, which may leave the page's list before the button goes.
    return {[field] { return field->text().empty(); }, std::move(message)};
}

void Page::prefill(const std::string& file, const std::vector<std::shared_ptr<engine::TextField>>& fields) {
    auto& files = router_.files();
    if (fields.empty() || !files.exists(file)) return;
    for (size_t i = 0; i + 1 < fields.size(); ++i) fields[i]->setText(files.line(file, i));
    // A password that does not unseal counts as no stored password.
    fields.back()->setText(router_.unsealLine(files.line(file, fields.size() - 1)).value_or(""));
}

}  // namespace quindarvelAssets
