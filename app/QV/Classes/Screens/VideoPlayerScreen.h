#pragma once
// "videoPlayerScreen": one video of the online video service. Each show writes "story.html"
// into the temporary folder, a page that embeds the service's player, and shows it in a web
// view; addresses that lead away from the service are handed to the system.
#include "QV/Classes/Screens/PanelScreen.h"
#include "engine/ui/WebView.h"

#include <filesystem>
#include <memory>
#include <string>

namespace QV::Classes::Screens {

class VideoPlayerScreen : public PanelScreen {
public:
    explicit VideoPlayerScreen(App& app);

    void startScreen() override;

    // What the web view's link handler does with an address about to load.
    enum class LinkAction { Stay, OpenOutside, LeaveAlone };
    static LinkAction linkAction(const std::string& url, const std::string& host);
    // The page that embeds the video: scheme "https" or "http", the service's host name and
    // the video's id (percent-encoded into the address).
    static std::string embedAddressFor(const std::string& scheme, const std::string& host, const std::string& videoId);
    static std::string storyPage(const std::string& scheme, const std::string& host, const std::string& videoId);

    std::filesystem::path storyFile() const;
    // The embed address the page holds, by the current settings.
    std::string embedAddress() const;
    // The web view of the panel on screen, or null.
    engine::WebView* webView() const { return webView_.lock().get(); }

private:
    void handleLink(const engine::WebViewRequest& r);
    std::string scheme() const;
    std::string host() const;

    std::weak_ptr<engine::WebView> webView_;
};

}  // namespace QV::Classes::Screens
