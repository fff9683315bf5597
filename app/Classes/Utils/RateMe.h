#pragma once
// The rate service: counts main-menu entries and on every rateMeMultiplier-th one may ask for
// a store rating; opens the app's review page and the feedback e-mail form. App-wide on `app`.
#include "Classes/Component.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Alert.h"

#include <string>

namespace Classes::Utils {

class RateMe : public Component {
public:
    static constexpr const char* kPromptTitle = "Let us know what you think";
    static constexpr const char* kPromptMessage = "Please take a moment to give us a rating!";
    static constexpr const char* kSendLove = "Send Love";
    static constexpr const char* kSendFeedback = "Send Feedback";
    static constexpr const char* kNotNow = "Not right now.";

    // Registers the service on `app`: from here on every main-menu entry counts.
    explicit RateMe(App& app);
    // The settings overlay sets the service up like a component; it has nothing to set up.
    void init(const Params&) override {}
    void onGameState(const engine::Event& e) override;

    // "menuSceneOpened": one more entry, saved and logged; may show the prompt.
    void countEntry();
    // The prompt; while one is open, asking again shows no second one.
    void showPrompt();
    bool promptOpen() const;
    void openReviewPage();
    void openFeedbackEmail();

    // The review page of the store named by platformName; empty for any other store.
    std::string reviewURL() const;
    engine::MailForm feedbackForm() const;

private:
    void save();

    engine::AlertId prompt_ = 0;
};

}  // namespace Classes::Utils
