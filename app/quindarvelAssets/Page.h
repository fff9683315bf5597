#pragma once
// Not loaded by the running app; the shape of every page of the second family front end: a display group drawn over the
// whole content area, the page's text fields (which float above the layer and which the
// router moves itself), and removeGroup, which takes the page down.
#include "engine/display/Display.h"
#include "engine/ui/TextField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quindarvelAssets {

class Quindarvel;

class Page {
public:
    explicit Page(Quindarvel& router);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    engine::GroupPtr group = std::make_shared<engine::Group>();
    std::vector<std::shared_ptr<engine::TextField>> native;

    // Removes the text fields (last first), ends the page's touch and per-frame listeners and
    // timers, and removes the group. Safe to call twice.
    virtual void removeGroup();
    bool removed() const { return removed_; }

protected:
    Quindarvel& router_;
    // A field of this page, made on the router's floating layer and listed in `native`.
    std::shared_ptr<engine::TextField> addField(const engine::TextFieldOptions& opt);
    // An image of the front end's art: "signInAssets/login-button.png" and the like.
    std::shared_ptr<engine::Image> image(engine::Group* parent, const std::string& path, double cx, double cy,
                                         double w, double h);
    // A text with its left edge at x.
    std::shared_ptr<engine::Text> leftText(engine::Group* parent, const std::string& text, double size, double x,
                                           double y, engine::Color c = {0, 0, 0, 1});
    // Shows a "Parameter Missing" alert with one "OK" button.
    void parameterMissing(const std::string& text);
    // The fields' font size: the larger of 10 and 8 per 960 pixels of the screen's width.
    double fieldFontSize() const;
    // Hides the keyboard.
    void hideKeyboard();
    // Every field of the page hides the keyboard when its return key is pressed.
    void hideKeyboardOnSubmit();
    // Masks `target` with the front end's window mask ("addChildAssets/mask308x159.png"):
    // only what lies under the mask, scaled by (sx, sy) and centred at (cx, cy) of the target,
    // shows. The target keeps its place and takes touches outside the mask as before.
    void mask(engine::Group& target, double cx, double cy, double sx, double sy);
    // A picture button: the touch's beginning runs action (and with darken, first tints the
    // button grey).
    void onPress(engine::Image& button, std::function<void()> action, bool darken = false);
    void onPressDarken(engine::Image& button, std::function<void()> action) { onPress(button, std::move(action), true); }
    // A form's send button: on the touch's beginning the checks run in order, and the first
    // that finds something missing shows its "Parameter Missing" alert; when none does, the
    // button is tinted grey and send runs.
    struct Check {
        std::function<bool()> missing;
        std::string message;
    };
    void onSend(engine::Image& button, std::vector<Check> checks, std::function<void()> send);
    // A check that the field holds text.
    static Check filled(const std::shared_ptr<engine::TextField>& field, std::string message);
    // Fills the fields from the lines of a stored file, when it exists; the last field's line
    // is a sealed password, shown unsealed (or empty when it no longer unseals).
    void prefill(const std::string& file, const std::vector<std::shared_ptr<engine::TextField>>& fields);

private:
    bool removed_ = false;
};

// Removes a page's text fields, last first, and clears the list.
void removeNativeObjects(Page& page);

// The asset path of a picture of the front end.
std::string art(const std::string& path);

}  // namespace quindarvelAssets
