#pragma once
// A window onto a local HTML page: litehtml lays the page out and it is drawn as display
// objects (headings, paragraphs, lists, links, coloured boxes) that the finger scrolls. A
// tapped link, and every frame the page embeds, is an address "about to load" that the
// view's listeners hear. The view shows local pages only; a frame it cannot show is drawn
// as a framed box that hands its address to the system when tapped. Its top-left corner is
// its position.
#include "display/Display.h"
#include "ui/ScrollView.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Logger;
class Platform;

struct WebViewOptions {
    double left = 0, top = 0;
    double width = 320, height = 480;
};

// An address the page is about to load: a tapped link ("link") or the source of a frame
// the page embeds ("other").
struct WebViewRequest {
    std::string url;
    std::string type;
};
using WebViewListener = std::function<void(const WebViewRequest&)>;

// What the view needs from the engine: where addresses go, the log, the font metrics of the
// renderer and a way to run work at the next frame.
struct WebViewServices {
    Platform* platform = nullptr;
    Logger* log = nullptr;
    std::function<void(const Text&)> measure;
    std::function<void(std::function<void()>)> post;
};

class WebView : public Container {
public:
    WebView(const WebViewOptions& opt, WebViewServices services);
    ~WebView() override;

    // Loads a local HTML file and draws it from the top. An unreadable file leaves a short
    // message in the view, is logged and returns false.
    bool request(const std::filesystem::path& file);
    // Listeners hear each address about to load, in the order they were added. Frame
    // sources are heard at the next frame after the page loaded, the way a page's parts
    // load after the page.
    void addUrlListener(WebViewListener fn);
    // As if the page were about to load url: a local address loads, any other is only
    // heard by the listeners.
    void simulateUrlRequest(const std::string& url, const std::string& type = "link");

    // Every file loaded and every address heard, oldest first.
    const std::vector<std::filesystem::path>& loadedFiles() const;
    const std::vector<WebViewRequest>& requests() const;
    // The page's title element, "" without one.
    const std::string& title() const;
    // Addresses of the frames drawn as boxes.
    std::vector<std::string> frameAddresses() const;
    // Height of the laid-out page in stage units.
    double pageHeight() const;
    ScrollView& scrollView();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
