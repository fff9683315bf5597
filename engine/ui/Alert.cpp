/*
 * Queues modal alerts and draws the front one into a stage layer that is hidden while nothing
 * shows. show() appends and presentNext() draws the front entry if no alert is up; a button press
 * or a cancel of the shown alert goes through finish(), which clears the layer, runs the callback
 * and then presents the next. The front of queue_ is the alert on screen just while showing_ is
 * true, so the two have to change together.
 */
#include "ui/Alert.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPanelWidth = 540;
constexpr double kTextWidth = 470;
constexpr double kButtonHeight = 56;
constexpr double kCornerRadius = 18;
const Color kPanel = Color::rgb(248, 248, 250);
const Color kSeparator = Color::rgb(196, 196, 204);
const Color kTitle = Color::rgb(20, 20, 24);
const Color kMessage = Color::rgb(50, 50, 58);
const Color kButtonText = Color::rgb(0, 112, 240);

// A text's height before it is drawn: the measured one when a painter measured it, else an
// estimate from the font size and the wrap width.
double textHeight(const Text& t, const std::function<void(const Text&)>& measure) {
    // Measuring comes first because measuredH is read right after it; a text still without a
    // height falls through to the estimate.
    if (measure) measure(t);
    if (t.measuredH > 0) return t.measuredH;
    double perLine = t.size * 1.2;
    if (t.wrapWidth <= 0) return perLine;
    // At size 19 and wrap width 470 a line holds about 45 characters, so 100 bytes make 3 lines of
    // 22.8, or 68.4. size() counts bytes, so accented text is estimated taller than its letters
    // need.
    double lineChars = std::max(1.0, t.wrapWidth / (t.size * 0.55));
    return perLine * std::ceil(static_cast<double>(t.text.size()) / lineChars);
}

}  // namespace

// The stage is kept by reference and has to outlive this object.
Alerts::Alerts(Group& stage, double stageW, double stageH) : stage_(stage), w_(stageW), h_(stageH) {
    layer_ = newGroup(&stage_, "alertLayer");
    layer_->isVisible = false;
}

// The layer's touch handlers capture this, so the layer leaves the stage before the object is
// gone.
Alerts::~Alerts() { layer_->removeSelf(); }

AlertId Alerts::show(std::string title, std::string message, std::vector<std::string> buttons,
                     AlertCallback onComplete) {
    if (buttons.empty()) buttons.push_back("OK");
    AlertId id = nextId_++;
    queue_.push_back({id, std::move(title), std::move(message), std::move(buttons), std::move(onComplete)});
    // While a callback runs, a new alert waits until that callback has returned.
    if (!finishing_) presentNext();
    return id;
}

bool Alerts::press(int index) {
    if (!showing_) return false;
    // The front alert is the one on screen, as showing_ was tested first; finish() itself takes
    // the front without checking.
    if (index < 0 || index >= static_cast<int>(queue_.front().buttons.size())) return false;
    finish({AlertEvent::Action::Clicked, index});
    return true;
}

bool Alerts::cancel(AlertId id) {
    if (showing_ && queue_.front().id == id) {
        finish({AlertEvent::Action::Cancelled, -1});
        return true;
    }
    auto it = std::find_if(queue_.begin(), queue_.end(), [id](const Alert& a) { return a.id == id; });
    if (it == queue_.end()) return false;
    // The callback is moved out and the entry erased before the call, because the callback may
    // change queue_ and invalidate the iterator.
    AlertCallback fn = std::move(it->onComplete);
    queue_.erase(it);
    if (fn) fn({AlertEvent::Action::Cancelled, -1});
    return true;
}

bool Alerts::isOpen(AlertId id) const {
    return std::any_of(queue_.begin(), queue_.end(), [id](const Alert& a) { return a.id == id; });
}

void Alerts::presentNext() {
    if (showing_ || queue_.empty()) return;
    showing_ = true;
    draw(queue_.front());
}

void Alerts::finish(AlertEvent ev) {
    // The alert leaves the queue before its callback runs, so inside the callback current() is
    // null and isOpen() is false for it.
    Alert done = std::move(queue_.front());
    queue_.pop_front();
    showing_ = false;
    layer_->removeAll();
    layer_->isVisible = false;
    // showing_ is already false here, so without this flag a show() in the callback would draw the
    // next alert before the callback returned. If alert 2 waits and the callback adds 3, 2 is
    // drawn afterwards and 3 stays behind it.
    finishing_ = true;
    if (done.onComplete) done.onComplete(ev);
    finishing_ = false;
    presentNext();
}

void Alerts::draw(const Alert& a) {
    layer_->removeAll();
    layer_->isVisible = true;
    stage_.toFront(layer_.get());
    touchBegan_ = false;

    // The dimmed stage takes every touch, so nothing beneath the alert reacts.
    auto blocker = newRect(layer_.get(), 0, 0, w_, h_, Color{0, 0, 0, 0.4f});
    blocker->anchorX = blocker->anchorY = 0;
    blocker->name = "alertBlocker";
    blocker->isHitTestable = true;
    // The button rectangles below install only tap handlers, so it is this listener that records
    // the start of a touch.
    blocker->onTouch([this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) touchBegan_ = true;
        return true;
    });
    blocker->onTap([](const TouchEvent&) { return true; });

    auto title = std::make_shared<Text>(a.title, kBoldFont, 24);
    title->name = "alertTitle";
    title->fill = kTitle;
    title->wrapWidth = kTextWidth;
    auto message = std::make_shared<Text>(a.message, kFont, 19);
    message->name = "alertMessage";
    message->fill = kMessage;
    message->wrapWidth = kTextWidth;

    // One or two buttons share a row; three or more stack. show() has made sure there is at least
    // one, so the division by n below cannot be by zero.
    const bool sideBySide = a.buttons.size() <= 2;
    const double titleH = textHeight(*title, measure_), messageH = a.message.empty() ? 0 : textHeight(*message, measure_);
    // A title 28.8 high and a message 22.8 high give 26 + 28.8 + 8 + 22.8 + 24 = 109.6; one row of
    // buttons makes the panel 165.6. Without a message its 8 unit gap goes too.
    const double textBlock = 26 + titleH + (messageH > 0 ? 8 + messageH : 0) + 24;
    const double buttonsH = sideBySide ? kButtonHeight : kButtonHeight * a.buttons.size();
    const double panelH = textBlock + buttonsH;
    const double left = (w_ - kPanelWidth) / 2, top = (h_ - panelH) / 2;

    // Inserted before the panel so that it lies beneath. It is 3 units larger on each side and 4
    // lower, so it shows 3 at the sides, 7 at the bottom and nothing above.
    auto shadow = newRect(layer_.get(), w_ / 2, h_ / 2 + 4, kPanelWidth + 6, panelH + 6, Color{0, 0, 0, 0.18f},
                          kCornerRadius + 3);
    shadow->name = "alertShadow";
    auto panel = newRect(layer_.get(), w_ / 2, h_ / 2, kPanelWidth, panelH, kPanel, kCornerRadius);
    panel->name = "alertPanel";

    title->x = w_ / 2;
    title->y = top + 26 + titleH / 2;
    layer_->insert(title);
    if (messageH > 0) {
        message->x = w_ / 2;
        message->y = top + 26 + titleH + 8 + messageH / 2;
        layer_->insert(message);
    }

    const double buttonsTop = top + textBlock;
    auto line = [&](double x, double y, double w, double h) {
        auto r = newRect(layer_.get(), x, y, w, h, kSeparator);
        r->anchorX = r->anchorY = 0;
    };
    line(left, buttonsTop, kPanelWidth, 1.5);
    const int n = static_cast<int>(a.buttons.size());
    for (int i = 0; i < n; ++i) {
        // Two buttons are 270 wide each, the second starting 270 right of the first; three are 540
        // wide each, at 0, 56 and 112 below buttonsTop.
        double bw = sideBySide ? kPanelWidth / n : kPanelWidth;
        double bx = sideBySide ? left + bw * i : left;
        double by = sideBySide ? buttonsTop : buttonsTop + kButtonHeight * i;
        if (sideBySide && i > 0) line(bx, buttonsTop, 1.5, kButtonHeight);
        if (!sideBySide && i > 0) line(left, by, kPanelWidth, 1.5);
        auto hit = newRect(layer_.get(), bx, by, bw, kButtonHeight, Color{1, 1, 1, 0});
        hit->anchorX = hit->anchorY = 0;
        hit->name = "alertButton" + std::to_string(i);
        // i is captured by value, since the loop moves on before a tap comes. Code that calls
        // press() directly does not need touchBegan_.
        hit->onTap([this, i](const TouchEvent&) {
            if (touchBegan_) press(i);
            return true;
        });
        // The first button is the alert's suggested action and reads in bold.
        auto label = newText(layer_.get(), a.buttons[i], i == 0 ? kBoldFont : kFont, 21, bx + bw / 2,
                             by + kButtonHeight / 2, kButtonText);
        label->name = "alertButtonLabel" + std::to_string(i);
    }
}

}  // namespace engine
