#pragma once
// Not loaded by the running app; "classes.xpromo.popup": the cross-promotion overlay. Over a darkened stage it lays out the
// ten promoted apps of the box "crosspromo" with a close button and a web button; the web
// button opens a page of the maker above everything, with a bar and a button to close it.
// Built afresh from the box at every showing and discarded when it closes.
#include "AppScene.h"

#include <string>

namespace Classes::xpromo {

class popup : public AppScene {
public:
    static constexpr int kApps = 10;
    static constexpr int kCloseBtn = 11, kWebCloseBtn = 12, kWebBtn = 13;
    static constexpr double kWebViewHeight = 711;
    static constexpr double kBottomBarTop = 708;

    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;

    // The page the web view shows; empty while it is closed.
    const std::string& webViewUrl() const { return webUrl_; }

private:
    struct Part {
        std::string file;
        double x = 0, y = 0;
    };
    // Picture i of the box, when the box names a file of the temporary folder and a place.
    bool part(int i, Part& out);
    engine::DisplayPtr picture(int i, const std::string& name);
    // Makes a part take every touch that reaches it and act when a touch ends on it.
    void onTouchEnd(engine::DisplayObject& o, std::function<void()> act);

    void close();
    void openApp(int i);
    void openWebView();
    void closeWebView();

    engine::Json box_;
    engine::DisplayPtr bottomBar_, webCloseBtn_;
    engine::GroupPtr webView_;
    std::string webUrl_;
    bool closing_ = false;
};

}  // namespace Classes::xpromo
