/*
 * Holds the shared parts of a tense exercise: laying out a sentence in two centred lines, making
 * answer buttons and handling their taps. A tap asks isRight about the button's answer; a wrong
 * one leads to a drop effect, a right one stops the buttons, runs the hooks and starts the
 * finishing timer.
 */
#include "Classes/Game/Grammar/Tenses.h"

#include "App.h"
#include "Classes/Game/Grammar/TextMetrics.h"

namespace Classes::Game::Grammar {

namespace {
constexpr const char* kButtonImage = "images/gamescreen/rect-btn.png";
}  // namespace

Tenses::Tenses(App& app, const ActivityRow& row, double finishMs) : GameActivity(app, row), finishMs_(finishMs) {}

void Tenses::twoLineLayout(const std::vector<engine::DisplayPtr>& pieces, double centreX, double line1Y,
                           double line2Y) {
    // The first line takes the extra piece when the count is odd: five pieces split into three and
    // two.
    const size_t first = (pieces.size() + 1) / 2;
    auto line = [&](size_t from, size_t to, double top) {
        double width = 0;
        for (size_t i = from; i < to; ++i) width += pieces[i]->width();
        double x = centreX - width / 2;
        for (size_t i = from; i < to; ++i) {
            auto& p = *pieces[i];
            // Anchors at 0 make x and y the top left corner, so widths simply add up. Widths of
            // 100, 60 and 40 around centre 500 start at 400, 500 and 560.
            p.anchorX = 0;
            p.anchorY = 0;
            p.x = x;
            p.y = top;
            x += p.width();
        }
    };
    line(0, first, line1Y);
    line(first, pieces.size(), line2Y);
}

std::shared_ptr<engine::Text> Tenses::wordText(const std::string& text, double size) {
    auto t = engine::newText(group.get(), text, "Mermaid", size, 0, 0, engine::Color{0, 0, 0, 1});
    t->name = "tenseWord";
    measure(app_, *t);
    return t;
}

void Tenses::addButton(const std::string& label, const std::string& answer, double x, double y) {
    Button b;
    b.answer = answer;
    b.image = engine::newImage(group.get(), kButtonImage, x, y, 300, 80);
    b.image->name = "tenseButton" + std::to_string(options.size() + 1);
    b.object = engine::newText(group.get(), label, "Mermaid", 50, x, y, engine::Color{1, 1, 1, 1});
    b.object->name = "tenseLabel" + std::to_string(options.size() + 1);
    // Taken before the push, so it is the place the new button is about to get.
    size_t index = options.size();
    b.image->onTap([this, index](const engine::TouchEvent&) {
        tap(index);
        return true;
    });
    options.push_back(std::move(b));
}

void Tenses::tap(size_t index) {
    if (index >= options.size()) return;
    auto& b = options[index];
    if (!isRight(b.answer)) {
        verdict(false, index);
        return;
    }
    // Listeners go first, so a second tap can't start another ending. b refers into options, so
    // onRightTap must not add or remove buttons.
    for (auto& o : options) o.image->clearListeners();
    onRightTap();
    verdict(true, index);
    particlesAfterRight(b);
}

void Tenses::particlesAfterRight(const Button& b) { sendScene("particles", {{"x", b.image->x}, {"y", b.image->y}}); }

void Tenses::verdict(bool right, size_t index) {
    auto& b = options[index];
    if (!right) {
        sendVerdict(false);
        wrongDrop({b.image, b.object});
        return;
    }
    sendVerdict(true, "onParticleWin");
    auto image = b.image;
    bob(image, 5);
    // 1080 degrees are three full turns.
    tween(image, {.rotation = 1080}, {.time = 500});
    state_ = State::Finishing;
    cleanUpTimer = after(finishMs_, [this] { cleanUp(); });
    finishTimer_ = cleanUpTimer;
}

}  // namespace Classes::Game::Grammar
