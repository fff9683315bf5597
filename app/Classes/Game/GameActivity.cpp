/*
 * Carries a question from Idle through Asking to Finishing and back, for activities that supply
 * start. The start phase opens the question; the activity then judges taps, with takeChoice to
 * guard its slots, reports through sendVerdict and calls finishAfter, whose timer runs cleanUp.
 * Both ways out share teardown, but only cleanUp announces the end. Titles and the end go to the
 * scene bus, verdicts to the app bus.
 */
#include "Classes/Game/GameActivity.h"

#include "App.h"
#include "Classes/Game/ActivityTable.h"

namespace Classes::Game {

GameActivity::GameActivity(App& app, const ActivityRow& row)
    : Component(app),
      startPhase_(row.startPhase),
      exerciseId_(row.exerciseCode),
      exerciseGroup_(row.group),
      exerciseGrade_(row.grade),
      voicePhase_(row.voicePhase) {}

// Such an activity keeps the default grade "3" and an empty voice phase.
GameActivity::GameActivity(App& app, std::string startPhase, std::string exerciseId, std::string exerciseGroup)
    : Component(app),
      startPhase_(std::move(startPhase)),
      exerciseId_(std::move(exerciseId)),
      exerciseGroup_(std::move(exerciseGroup)) {}

void GameActivity::init(const Params& p) {
    // Done before the base init, so that nothing timed for an earlier question runs on into the
    // new group.
    cancelTimersAndTweens();
    state_ = State::Idle;
    Component::init(p);
}

void GameActivity::onGameState(const engine::Event& e) {
    if (e.phase == startPhase_) {
        // Set before start, since takeChoice refuses every tap in any other state.
        state_ = State::Asking;
        if (group) group->isVisible = true;
        start();
    } else if (e.phase == "homeBtn") {
        leaveScene();
    }
}

void GameActivity::teardown() {
    releasePieces();
    choiceLive_.clear();
    // Timers and tweens stop before the group is cleared, so none goes on working on pieces that
    // are being removed.
    cancelTimersAndTweens();
    finishTimer_ = {};
    clearGroup();
    state_ = State::Idle;
}

void GameActivity::cleanUp() {
    // The teardown must come first: if the dispatch starts this activity again, a later teardown
    // would wipe out the new question.
    teardown();
    sendScene("questionFinished");
}

void GameActivity::leaveScene() { teardown(); }

void GameActivity::sendVerdict(bool right, const std::string& effectPhase) {
    if (!effectPhase.empty()) sendApp(effectPhase);
    const char* phase = right ? "onCorrectAnswer" : "onWrongAnswer";
    sendApp(phase);
    app_.app.dispatch("onQVState", phase,
                      {{"exerciseId", exerciseId_}, {"exerciseGroup", exerciseGroup_}, {"exerciseGrade", exerciseGrade_}});
}

void GameActivity::sendTitle(const std::string& text, const std::string& place) {
    engine::Json f = {{"text", text}};
    if (!place.empty()) f["place"] = place;
    sendScene("text", f);
}

void GameActivity::sendScene(const std::string& phase, engine::Json fields) {
    if (bus_) bus_->dispatch("onGameState", phase, std::move(fields));
}

void GameActivity::sendApp(const std::string& phase, engine::Json fields) {
    app_.app.dispatch("onGameState", phase, std::move(fields));
}

void GameActivity::wrongDrop(const std::vector<engine::DisplayPtr>& pieces, double fadeTo) {
    for (auto& p : pieces) {
        app_.transitions().cancelObject(p.get());  // the drop replaces any movement under way
        // On a screen 768 high the pieces end at 921.6, below the bottom edge. The fade runs
        // beside the fall over the same 400 ms.
        tween(p, {.y = 1.2 * app_.screen.dH}, {.time = 400, .easing = engine::easing::inExpo});
        tween(p, {.alpha = fadeTo}, {.time = 400});
    }
}

void GameActivity::bob(const engine::DisplayPtr& piece, int times) {
    app_.timers().every(
        150,
        [this, piece] {
            auto& tr = app_.transitions();
            // The offsets run +5, -5, 0 in three steps of 50 ms, which fill the 150 ms interval,
            // so one cycle ends as the next begins.
            tr.by(piece, {.y = 5.0}, {.time = 50, .owner = this});
            tr.by(piece, {.y = -10.0}, {.time = 50, .delay = 50, .owner = this});
            tr.by(piece, {.y = 5.0}, {.time = 50, .delay = 100, .owner = this});
        },
        times, this);
}

void GameActivity::armChoices(int n) { choiceLive_.assign(n, true); }

bool GameActivity::takeChoice(int slot) {
    // The range is tested before the vector is indexed. With three slots armed, 0 and 4 are
    // refused, and so is a second tap on 2.
    if (state_ != State::Asking || slot < 1 || slot > static_cast<int>(choiceLive_.size()) || !choiceLive_[slot - 1])
        return false;
    choiceLive_[slot - 1] = false;
    return true;
}

void GameActivity::finishAfter(double ms) {
    // Leaving Asking at once makes takeChoice refuse taps during the wait.
    state_ = State::Finishing;
    finishTimer_ = after(ms, [this] { cleanUp(); });
}

}  // namespace Classes::Game
