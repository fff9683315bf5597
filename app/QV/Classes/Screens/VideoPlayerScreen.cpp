#include "QV/Classes/Screens/VideoPlayerScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace QV::Classes::Screens {

namespace {
const engine::Color kDarkBrown = engine::Color::rgb(57, 39, 5);

// Letters, digits, dots, dashes and a port: nothing that could leave the address or the page.
bool plainHost(const std::string& h) {
    return !h.empty() && std::all_of(h.begin(), h.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '.' || c == '-' || c == ':';
    });
}
}  // namespace

VideoPlayerScreen::VideoPlayerScreen(App& app) : PanelScreen(app, {kVideoPlayerScreen}) {}

std::string VideoPlayerScreen::scheme() const {
    const std::string& s = app_.config().videoScheme;
    return s == "http" ? "http" : "https";
}

std::string VideoPlayerScreen::host() const {
    const std::string& h = app_.config().videoHost;
    return plainHost(h) ? h : AppConfig{}.videoHost;
}

std::string VideoPlayerScreen::embedAddressFor(const std::string& scheme, const std::string& host,
                                               const std::string& videoId) {
    return scheme + "://" + host + "/embed/" + engine::Platform::encodeURIComponent(videoId) + "?html5=1";
}

std::string VideoPlayerScreen::embedAddress() const { return embedAddressFor(scheme(), host(), app_.config().videoId); }

std::filesystem::path VideoPlayerScreen::storyFile() const { return app_.engine().platform().tempDir() / "story.html"; }

std::string VideoPlayerScreen::storyPage(const std::string& scheme, const std::string& host, const std::string& videoId) {
    std::string src = embedAddressFor(scheme, host, videoId);
    std::string page;
    page += "<!DOCTYPE html>\n";
    page += "<html>\n";
    page += "<head>\n";
    page += "<meta charset=\"utf-8\" />\n";
    page += "<meta name=\"viewport\" content=\"width=800; initial-scale=1.0; maximum-scale=1.0; user-scalable=0;\"/>\n";
    page += "<style type=\"text/css\">\n";
    page += "html { text-size-adjust: none; font-family: HelveticaNeue-Light, Helvetica, Droid-Sans, Arial, san-serif; "
            "font-size: 1.1em; }\n";
    page += "h1 { font-size: 1.25em; }\n";
    page += "p { font-size: 0.9em; }\n";
    page += "</style>\n";
    page += "</head>\n";
    page += "<body>\n";
    page += "<iframe width=\"780\" height=\"480\" src=\"" + src + "\" frameborder=\"1\" allowfullscreen></iframe>\n";
    page += "</body>\n";
    page += "</html>\n";
    return page;
}

VideoPlayerScreen::LinkAction VideoPlayerScreen::linkAction(const std::string& url, const std::string& host) {
    // The service's own addresses, whichever scheme they come by, stay with the player.
    if (url.find("http://" + host) != std::string::npos || url.find("https://" + host) != std::string::npos)
        return LinkAction::Stay;
    if (url.find("http:") != std::string::npos || url.find("mailto:") != std::string::npos)
        return LinkAction::OpenOutside;
    return LinkAction::LeaveAlone;
}

void VideoPlayerScreen::handleLink(const engine::WebViewRequest& r) {
    if (linkAction(r.url, host()) != LinkAction::OpenOutside) return;
    app_.log("url: " + r.url);
    app_.engine().platform().openURL(r.url);
}

void VideoPlayerScreen::startScreen() {
    auto* g = group.get();
    engine::newImage(g, "images/qv/video/video-bg.png", 512, 440, 884, 654)->name = "videoPanel";
    double titleY = 440 - 290;
    engine::newText(g, "Video Screen", "MarkerFelt-Wide", 48, 515, titleY, kDarkBrown)->name = "videoTitleShadow";
    engine::newText(g, "Video Screen", "MarkerFelt-Wide", 48, 512, titleY, engine::Color{1, 1, 1, 1})->name =
        "videoTitle";

    std::filesystem::path file = storyFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        app_.log("Create file failed!");
    } else {
        app_.log("Created file");
        out << storyPage(scheme(), host(), app_.config().videoId);
        out.close();
    }

    auto view = engine::newWebView(g, app_.engine(), {.left = 512 - 400, .top = 450 - 250, .width = 800, .height = 500});
    view->request(file);
    view->addUrlListener([this](const engine::WebViewRequest& r) { handleLink(r); });
    webView_ = view;
    FamilyScreen::startScreen();
}

}  // namespace QV::Classes::Screens
