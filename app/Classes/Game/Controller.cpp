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
        if (!entry.make) continue;
        auto activity = entry.make(app_);
        activity->init({.scene = p.scene, .disp = p.disp, .view = p.view});
        built_.insert(activity->startPhase());
        activities_.push_back(std::move(activity));
    }
    chooseActivity();
    if (bus_) listen(*bus_, "onGameState", [this](const engine::Event& e) { onGameState(e); });
}

void Controller::onGameState(const engine::Event& e) {
    if (e.phase == "questionFinished" || e.phase == "rewardFinished") chooseActivity();
}

void Controller::chooseActivity() {
    app_.app.dispatch("onGameState", "activityController");
    auto& zt = *app_.ztSettings;
    if (zt.getNumber("numberOfQuestionsRight") > zt.getNumber("numberOfQuestionsNeededForReward", 500)) {
        if (bus_) bus_->dispatch("onGameState", "newReward");
        return;
    }
    chooseActivity2();
}

void Controller::chooseActivity2() {
    auto& zt = *app_.ztSettings;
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
    auto tense = [&] { return draw(1, 2) == 1 ? "newTensesWords" : "newTensesSentences"; };
    auto geometry = [&] {
        static const char* k[] = {"newPerimeterSquares", "newPerimeterIrregularShapes", "newPerimeterRectangles",
                                  "newAreaInSquareCentimetres", "newAreaInSquareCentimetresTwo",
                                  "newIdentifyAngles", "newPerimeters", "newArea"};
        return k[draw(1, 8) - 1];
    };
    auto decimals = [&] {
        static const char* k[] = {"newDecimalLeastGreatest", "newAddDecimals", "newFractionsToDecimals",
                                  "newDecimalsToFractions"};
        return k[draw(1, 4) - 1];
    };
    auto measurement = [&] {
        static const char* k[] = {"newVolume", "newFahrenheit", "newCelsius"};
        return k[draw(1, 3) - 1];
    };
    if (training == "sentenceJumble") return "newSentenceJumble";
    if (training == "partsOfSpeech") return "newPartsOfSpeech";
    if (training == "syllables") return "newSyllables";
    if (training == "spelling") return "newSpelling";
    if (training == "grammarAndTense") return tense();
    if (training == "multiply") return "newMultiply";
    if (training == "divide") return "newDivide";
    if (training == "geometry") return geometry();
    if (training == "decimalsFractions") return decimals();
    if (training == "measurement") return measurement();
    switch (draw(1, 10)) {
        case 1: return "newSentenceJumble";
        case 2: return "newPartsOfSpeech";
        case 3: return "newSyllables";
        case 4: return "newSpelling";
        case 5: return "newMultiply";
        case 6: return "newDivide";
        case 7: return tense();
        case 8: return geometry();
        case 9: return decimals();
        default: return measurement();
    }
}

std::string Controller::drawStartPhase(const std::string& training) {
    if (built_.empty()) return "";
    // Draws that land on an activity not built yet are drawn again; a subject with none built
    // falls back to the mixed draw.
    std::string subject = training;
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string phase = subjectDraw(subject);
        if (built_.count(phase)) return phase;
        if (attempt == 15) subject = "all";
    }
    return *built_.begin();
}

}  // namespace Classes::Game
