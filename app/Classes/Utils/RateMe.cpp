/*
 * Counts each "menuSceneOpened" event in the saved settings and, on chosen counts, shows a prompt
 * asking for a rating. The prompt's buttons and the bus events "rateApp" and "sendEmail" end in
 * the same two methods, one for the store page and one for the mail form. The count and the
 * ratedAlready flag live in ztSettings and are written through save(), so they carry over to later
 * runs.
 */
#include "Classes/Utils/RateMe.h"

#include "App.h"

#include <cmath>

namespace Classes::Utils {

namespace {

// A store id as the query value: a whole number without a fraction, text as it is.
std::string idText(const engine::Json& v) {
    if (v.is_number()) return std::to_string(std::llround(v.get<double>()));
    if (v.is_string()) return engine::Platform::encodeURIComponent(v.get<std::string>());
    // Any other type, null included, gives empty text, so reviewURL() then returns the configured
    // prefix alone.
    return "";
}

}  // namespace

RateMe::RateMe(App& app) : Component(app) {
    listen(app_.app, "onGameState", [this](const engine::Event& e) { onGameState(e); });
}

void RateMe::onGameState(const engine::Event& e) {
    if (e.phase == "menuSceneOpened") countEntry();
    else if (e.phase == "rateApp") openReviewPage();
    else if (e.phase == "sendEmail") openFeedbackEmail();
}

void RateMe::save() {
    auto& zt = *app_.ztSettings;
    zt.setSync(false);
    // A failed save is logged and nothing more; callers carry on with what they were doing.
    if (!zt.save()) app_.log("settings could not be saved: " + zt.lastError());
}

void RateMe::countEntry() {
    auto& zt = *app_.ztSettings;
    // A count the file lost or damaged starts again from nothing rather than from garbage.
    long long gameplays = std::max(0LL, std::llround(zt.getNumber("gameplays", 0))) + 1;
    zt["gameplays"] = gameplays;
    // Saved before the prompt is decided on, so an entry counts whether or not a prompt follows.
    save();
    app_.engine().analytics().logEvent("gameplays = " + std::to_string(gameplays));

    long long every = std::llround(zt.getNumber("rateMeMultiplier", 0));
    // With a multiplier of 5, entries 5, 10 and 15 go on, while entry 7 leaves a remainder of 2
    // and returns. A multiplier of zero or less turns the prompt off, and testing it first avoids
    // a division by zero.
    if (every <= 0 || gameplays % every != 0) return;
    if (app_.PROD_MODE && zt.getBool("rateMeIsOn") && !zt.getBool("ratedAlready")) showPrompt();
}

bool RateMe::promptOpen() const { return prompt_ && app_.engine().alerts().isOpen(prompt_); }

void RateMe::showPrompt() {
    if (promptOpen()) return;
    prompt_ = app_.engine().alerts().show(kPromptTitle, kPromptMessage, {kSendLove, kSendFeedback, kNotNow},
                                          [this](const engine::AlertEvent& e) {
                                              // Id 0 means no prompt. It is cleared however the
                                              // alert ended, so a later entry can ask again.
                                              prompt_ = 0;
                                              if (e.action != engine::AlertEvent::Action::Clicked) return;
                                              // The index follows the order of the labels passed
                                              // to show(): 0 is kSendLove, 1 is kSendFeedback, and
                                              // 2, kNotNow, does nothing.
                                              if (e.index == 0) openReviewPage();
                                              else if (e.index == 1) openFeedbackEmail();
                                          });
}

std::string RateMe::reviewURL() const {
    auto& zt = *app_.ztSettings;
    const std::string platform = zt.getString("platformName");
    if (platform == "iOS") return app_.config().reviewPageIOS + idText(zt.at("appItunesAppNumber"));
    if (platform == "Gplay") return app_.config().reviewPageGplay + idText(zt.at("gplayId"));
    return "";
}

void RateMe::openReviewPage() {
    // Once the user has gone to rate, the prompt does not ask again.
    (*app_.ztSettings)["ratedAlready"] = true;
    // This comes before the address is known, so a platform without a review page also ends the
    // prompting.
    save();
    std::string url = reviewURL();
    if (url.empty()) {
        app_.log("rate: no review page for platform \"" + app_.ztSettings->getString("platformName") + "\"");
        return;
    }
    app_.engine().platform().openURL(url);
}

engine::MailForm RateMe::feedbackForm() const {
    auto& zt = *app_.ztSettings;
    return {app_.config().supportEmail,
            "Constructive Feedback " + zt.getString("appName") + " " + zt.getString("platformName"), "  "};
}

void RateMe::openFeedbackEmail() { app_.engine().platform().showMailForm(feedbackForm()); }

}  // namespace Classes::Utils
