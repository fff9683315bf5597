#pragma once
// "privacyScreen": the app's privacy policy, a page of the app's own files shown in a web
// view on a panel with its title. It needs no connection.
#include "QV/Classes/Screens/PanelScreen.h"
#include "engine/ui/WebView.h"

#include <memory>

namespace QV::Classes::Screens {

inline constexpr const char* kPrivacyPolicyPage = "QV/media/html/privacy-policy.htm";

class PrivacyScreen : public PanelScreen {
public:
    explicit PrivacyScreen(App& app);

    void startScreen() override;
    // The web view of the panel on screen, or null.
    engine::WebView* webView() const { return webView_.lock().get(); }

private:
    std::weak_ptr<engine::WebView> webView_;
};

}  // namespace QV::Classes::Screens
