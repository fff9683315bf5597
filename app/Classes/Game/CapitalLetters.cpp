/*
 * Runs one question at a time: start() draws a sentence, lays its words out as tappable texts and
 * counts the ones to find, and tapWord() judges each tap until found_ reaches targets_. The texts
 * in objects stand in the same order as the words of the sentence, so one index serves both.
 */
#include "Classes/Game/CapitalLetters.h"

#include "App.h"
#include "engine/display/Painter.h"

#include <algorithm>

namespace Classes::Game {

namespace {
const char* const kFont = "MarkerFelt-Wide";
}

CapitalLetters::CapitalLetters(App& app) : GameActivity(app, "newCapitalLetters", "RBG2-B01-CapitalLetters", "") {}

double CapitalLetters::measure(const std::shared_ptr<engine::Text>& t) {
    if (auto* p = app_.engine().painter()) p->measure(*t);
    // With no measured width, half the font size per byte is assumed: five letters at 72 give 180.
    if (t->measuredW <= 0) t->measuredW = 0.5 * t->size * static_cast<double>(t->text.size());
    return t->measuredW;
}

void CapitalLetters::start() {
    if (!loaded_) setData(CapitalLettersData::load(app_.engine().options().assetDir, [this](const std::string& l) {
        app_.log(l);
    }));
    objects.clear();
    objectNum = 0;
    info_.clear();
    found_ = targets_ = 0;
    sentence_ = nullptr;
    sendScene("text", {{"text", "Capital Letters  "}, {"y", 0.175 * app_.screen.dH}});

    // The draw counts from 1, so 1 is taken off for the index. sentence_ points into data_, which
    // must therefore stay unchanged during a question.
    if (!data_.sentences.empty())
        sentence_ = &data_.sentences[app_.randomInt(1, static_cast<int>(data_.sentences.size())) - 1];
    if (sentence_)
        targets_ = static_cast<int>(std::count_if(sentence_->begin(), sentence_->end(),
                                                  [](const CapitalWord& w) { return w.capitalise; }));
    if (targets_ == 0) {
        // Nothing to find: the question ends on the next frame, outside its own start, so a
        // controller that starts the next one at once never recurses.
        state_ = State::Finishing;
        finishTimer_ = after(0, [this] { cleanUp(); });
        return;
    }

    const size_t n = sentence_->size();
    // An odd word goes to the first line: seven words split into four and three.
    const size_t firstLine = (n + 1) / 2;
    std::vector<double> widths;
    double lineWidth[2] = {0, 0};
    for (size_t i = 0; i < n; ++i) {
        const CapitalWord& w = (*sentence_)[i];
        auto t = engine::newText(group.get(), w.shown, kFont, kFontSize, 0, 0, engine::Color{0, 0, 0, 1});
        t->anchorX = t->anchorY = 0;
        t->align = engine::Text::Align::Left;
        t->name = "capitalWord" + std::to_string(i + 1);
        widths.push_back(measure(t));
        lineWidth[i < firstLine ? 0 : 1] += widths.back();
        objects.push_back(t);
        info_.push_back({w.capitalise, i});
    }
    objectNum = objects.size();
    // Centring needs the full width of each line, so words are placed only after all are measured.
    // A 600 wide line on a 1024 wide screen starts at 212.
    double x[2] = {app_.screen._W / 2 - lineWidth[0] / 2, app_.screen._W / 2 - lineWidth[1] / 2};
    for (size_t i = 0; i < n; ++i) {
        const int line = i < firstLine ? 0 : 1;
        auto& t = objects[i];
        t->x = x[line];
        t->y = line == 0 ? kFirstLineTop : kSecondLineTop;
        x[line] += widths[i];
        // The text owns its listener, so a strong reference here would keep the text alive through
        // itself.
        std::weak_ptr<engine::Text> weak = t;
        t->onTap([this, weak](const engine::TouchEvent& e) {
            if (auto w = weak.lock()) tapWord(w, e.x, e.y);
            return true;
        });
    }
}

void CapitalLetters::tapWord(const std::shared_ptr<engine::Text>& word, double x, double y) {
    auto it = std::find(objects.begin(), objects.end(), word);
    // Taps on unknown words, or outside the asking state, are ignored.
    if (it == objects.end() || !sentence_ || state_ != State::Asking) return;
    const size_t index = static_cast<size_t>(it - objects.begin());
    const CapitalWord& w = (*sentence_)[index];
    const double cx = word->x + word->width() / 2, cy = word->y + word->height() / 2;
    auto copy = engine::newText(group.get(), w.shown, kFont, kFontSize, cx, cy, engine::Color{1, 0, 0, 1});
    copy->name = "capitalCopy";

    if (!w.capitalise) {
        sendApp("onWrongAnswer");
        return;
    }
    copy->text = w.capitalised;
    copy->fill = engine::Color{0, 0, 1, 1};
    sendScene("particles", {{"x", x}, {"y", y}});
    // The hidden word loses its listener, so it cannot be tapped and counted twice.
    word->alpha = 0;
    word->clearListeners();
    tween(copy, {.xScale = 1.2, .yScale = 1.2},
          {.time = 150, .onComplete = [this, copy] { tween(copy, {.xScale = 1, .yScale = 1}, {.time = 150}); }});
    ++found_;
    if (found_ >= targets_) {
        for (auto& o : objects) o->clearListeners();
        sendApp("onParticleWin");
        sendApp("onCorrectAnswer");
        finishAfter(kEndDelayMs);
    } else {
        sendApp("onParticleWin");
        sendApp("onCorrectAnswer");
    }
}

}  // namespace Classes::Game
