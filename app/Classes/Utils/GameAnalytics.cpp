/*
 * Sets up the analytics layer once, then turns each right or wrong answer event into two design
 * events. init configures and starts the layer before Component::init is given the app as its
 * scene. onGameState then passes the two answer phases on to questionRight and questionWrong.
 */
#include "Classes/Utils/GameAnalytics.h"

#include "App.h"

namespace Classes::Utils {

void GameAnalytics::init(const Params& p) {
    auto& ga = app_.engine().gameAnalytics();
    ga.configure({{"debugLog", true},
                  {"runInSimulator", true},
                  {"submitAverageFps", true},
                  {"submitAverageFpsInterval", 30},
                  {"newSessionOnResume", true},
                  {"submitSystemInfo", true},
                  {"useStoryboard", true},
                  {"submitStoryboardEvents", true},
                  {"submitUnhandledErrors", true}});
    auto& zt = *app_.ztSettings;
    if (!ga.start(zt.getString("GAKey"), zt.getString("GASKey"), zt.getString("GAVersion")))
        app_.log("game analytics not started: a key is missing");
    Component::init({.scene = &app_.app, .disp = p.disp});
}

void GameAnalytics::onGameState(const engine::Event& e) {
    if (e.phase == "onCorrectAnswer") questionRight();
    else if (e.phase == "onWrongAnswer") questionWrong();
}

void GameAnalytics::design(const std::string& eventId) {
    app_.engine().gameAnalytics().addDesignEvent({eventId, 1, "gamescene", 0, 0, 0});
}

// The shared total goes out with each verdict: three right answers and one wrong give four
// QuestionAnswered, three QuestionRight and one QuestionWrong.
void GameAnalytics::questionRight() {
    design("QuestionAnswered");
    design("QuestionRight");
}

void GameAnalytics::questionWrong() {
    design("QuestionAnswered");
    design("QuestionWrong");
}

}  // namespace Classes::Utils
