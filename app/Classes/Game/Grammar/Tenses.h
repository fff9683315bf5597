#pragma once
// What the two tense activities share: answer buttons, the two-line sentence layout and the
// verdict with its bobbing spin. Both report under one activity code.
#include "Classes/Game/GameActivity.h"

#include <string>
#include <vector>

namespace Classes::Game::Grammar {

class Tenses : public GameActivity {
public:
    struct Button {
        std::string answer;
        engine::DisplayPtr image;
        std::shared_ptr<engine::Text> object;  // the label
    };

    Tenses(App& app, const ActivityRow& row, double finishMs);

    // Lays pieces out in two lines centred on the screen, edge to edge: the first ⌈n/2⌉ pieces
    // with their tops at line1Y, the rest at line2Y.
    static void twoLineLayout(const std::vector<engine::DisplayPtr>& pieces, double centreX, double line1Y,
                              double line2Y);

    void tap(size_t button);
    void verdict(bool right, size_t button);

    std::vector<Button> options;
    engine::TimerHandle cleanUpTimer;

protected:
    // Whether the button's answer is right for the drawn entry.
    virtual bool isRight(const std::string& answer) const = 0;
    // Runs on a right tap before the verdict.
    virtual void onRightTap() {}
    virtual void particlesAfterRight(const Button& b);

    void addButton(const std::string& label, const std::string& answer, double x, double y);
    std::shared_ptr<engine::Text> wordText(const std::string& text, double size);

    double finishMs_;
};

}  // namespace Classes::Game::Grammar
