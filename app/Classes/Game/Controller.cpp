/*
 * Sets up the activities and keeps questions coming, one after another, over the scene bus. init
 * builds the activities and starts the first question; "questionFinished" and "rewardFinished"
 * lead back to chooseActivity, which dispatches either "newReward" or a drawn start phase. The
 * activity whose start phase matches then takes over. The running count lives in ztSettings, not
 * in this object.
 */
#include "Classes/Game/Controller.h"

#include "App.h"
#include "Classes/Game/ActivityTable.h"

namespace Classes::Game {

void Controller::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    bus_ = p.scene;
    activities_.clear();
    built_.clear();
    for (auto& entry : activityTable()) {
        // Rows without a factory are skipped, so built_ holds only phases that an activity here
        // answers to.
        if (!entry.make) continue;
        auto activity = entry.make(app_);
        activity->init({.scene = p.scene, .disp = p.disp, .view = p.view});
        built_.insert(activity->startPhase());
        activities_.push_back(std::move(activity));
    }
    // This must follow the loop: an activity not yet initialised would miss the start phase sent
    // here.
    chooseActivity();
    if (bus_) listen(*bus_, "onGameState", [this](const engine::Event& e) { onGameState(e); });
}

void Controller::onGameState(const engine::Event& e) {
    if (e.phase == "questionFinished" || e.phase == "rewardFinished") chooseActivity();
}

void Controller::chooseActivity() {
    app_.app.dispatch("onGameState", "activityController");
    auto& zt = *app_.ztSettings;
    // The comparison is strict. With a threshold of 10, a count starting at 0 and no other changes
    // to it, eleven questions start before the reward is asked for.
    if (zt.getNumber("numberOfQuestionsRight") > zt.getNumber("numberOfQuestionsNeededForReward", 500)) {
        if (bus_) bus_->dispatch("onGameState", "newReward");
        return;
    }
    chooseActivity2();
}

void Controller::chooseActivity2() {
    auto& zt = *app_.ztSettings;
    // Raised when a question starts, whatever the answer turns out to be.
    zt["numberOfQuestionsRight"] = zt.getNumber("numberOfQuestionsRight") + 1;
    std::string phase = drawStartPhase(zt.getString("training"));
    if (phase.empty()) {
        app_.log("no activity is available to start");
        return;
    }
    if (bus_) bus_->dispatch("onGameState", phase);
}

std::string Controller::subjectDraw(const std::string& training) {
    auto draw = [this](int lo, int hi) { return app_.randomInt(lo, hi); };
    // A subject of one activity starts it without a draw.
    auto within = [&](const std::vector<std::string>& phases) -> std::string {
        if (phases.empty()) return "";
        if (phases.size() == 1) return phases.front();
        return phases[draw(1, static_cast<int>(phases.size())) - 1];
    };
    const auto& subjects = subjectTable();
    for (const auto& s : subjects)
        if (training == s.key) return within(startPhasesOf(s.key));
    // Any other value is the mixed run: first a subject by its number, then within it.
    const int n = draw(1, static_cast<int>(subjects.size()));
    for (const auto& s : subjects)
        if (s.mixedDraw == n) return within(startPhasesOf(s.key));
    return "";
}

std::string Controller::drawStartPhase(const std::string& training) {
    if (built_.empty()) return "";
    // Draws that land on an activity not built yet are drawn again; a subject with none built
    // falls back to the mixed draw.
    std::string subject = training;
    // Attempts 0 to 15 use the given subject and 16 to 63 use "all", which is a mixed draw as long
    // as no subject has that key.
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string phase = subjectDraw(subject);
        if (built_.count(phase)) return phase;
        if (attempt == 15) subject = "all";
    }
    // After 64 misses the first built phase in text order is used, so a question still starts.
    return *built_.begin();
}

}  // namespace Classes::Game
