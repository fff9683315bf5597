#pragma once
// A headless app whose promotion feed site is a loopback server of the test. The server
// answers the feed paths with scripted bodies and "/pics/<n>.png" with the fixture's
// pictures (art the build renders), and records every request in order.
#include "engine/net/RecordingServer.h"
#include "support/HeadlessApp.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace promotest {

inline std::string slurp(const std::filesystem::path& p) { return readFile(p); }

// One picture of the fixture feed: what it promotes, where it sits and what it shows.
struct FixturePicture {
    const char* appName;
    double x, y;
    const char* link;
    const char* art;  // under the build's asset folder
};

// Ten promoted apps in two rows, the close button, the web close button and the web button.
inline const FixturePicture kFixture[13] = {
    {"Kitten Sums", 192, 290, "https://play.google.com/store/apps/details?id=com.example.kitten", "images/qv/avatar/avatar-1.png"},
    {"Puppy Words", 352, 290, "https://play.google.com/store/apps/details?id=com.example.puppy", "images/qv/avatar/avatar-2.png"},
    {"Panda Maps", 512, 290, "market://details?id=com.example.panda", "images/qv/avatar/avatar-3.png"},
    {"Lion Clocks", 672, 290, "https://play.google.com/store/apps/details?id=com.example.lion", "images/qv/avatar/avatar-4.png"},
    {"Tiger Shapes", 832, 290, "itms-apps://itunes.apple.com/app/id100000005", "images/qv/avatar/avatar-5.png"},
    {"Bunny Reads", 192, 460, "https://play.google.com/store/apps/details?id=com.example.bunny", "images/qv/avatar/avatar-6.png"},
    {"Bear Money", 352, 460, "https://play.google.com/store/apps/details?id=com.example.bear", "images/qv/avatar/avatar-7.png"},
    {"Koala Notes", 512, 460, "https://play.google.com/store/apps/details?id=com.example.koala", "images/qv/avatar/avatar-8.png"},
    {"Frog Facts", 672, 460, "https://play.google.com/store/apps/details?id=com.example.frog", "images/qv/avatar/avatar-9.png"},
    {"Monkey Music", 832, 460, "https://play.google.com/store/apps/details?id=com.example.monkey", "images/qv/avatar/avatar-10.png"},
    {"close", 950, 70, "", "images/info/close-btn.png"},
    {"close web", 985, 738, "", "images/info/close-btn.png"},
    {"our web site", 512, 640, "https://www.example.org/apps", "images/menuscreen/safe-apps-btn.png"},
};

// The art the site serves for picture n (or, alt, for the picture after it).
inline std::filesystem::path artOf(int n, bool alt = false) {
    return std::filesystem::path(PEMDOR_ASSET_DIR) / kFixture[alt ? n % 13 : n - 1].art;
}

// The keys of a box other than its own id.
inline size_t keyCount(const engine::Json& box) { return box.size() - (box.contains("id") ? 1 : 0); }

inline std::string key(const char* prefix, int i, const char* suffix) { return prefix + std::to_string(i) + suffix; }

// The entry of the fixture feed for one app, with all 65 keys; pictures from base. A tag
// marks the names and, when it is "alt-", asks for the other pictures.
inline engine::Json fixtureEntry(const std::string& base, const std::string& tag = "") {
    engine::Json e = engine::Json::object();
    for (int i = 1; i <= 13; ++i) {
        const auto& p = kFixture[i - 1];
        e[key("image", i, "DownloadURL")] = base + "/pics/" + tag + std::to_string(i) + ".png";
        e[key("image", i, "AppName")] = std::string(p.appName) + tag;
        e[key("x", i, "Position")] = p.x;
        e[key("y", i, "Position")] = p.y;
        e[key("image", i, "LinkURL")] = p.link;
    }
    return e;
}

struct PromoRig {
    testsupport::RecordingServer server;
    TempDir root;
    std::unique_ptr<HeadlessApp> h;
    std::mutex m;
    std::map<std::string, testsupport::ScriptedReply> replies;  // by path; others get 404
    size_t eventMark = 0;  // analytics events before this one are not the test's

    explicit PromoRig(std::string base = "") {
        server.script([this](const testsupport::RecordedRequest& r) {
            std::lock_guard<std::mutex> l(m);
            auto it = replies.find(r.target);
            if (it != replies.end()) return it->second;
            // Pictures of the fixture, "/pics/<n>.png"; "/pics/alt-<n>.png" is the picture after it.
            if (r.target.rfind("/pics/", 0) == 0) {
                std::string stem = r.target.substr(6);
                bool alt = stem.rfind("alt-", 0) == 0;
                int n = std::atoi(stem.c_str() + (alt ? 4 : 0));
                if (n >= 1 && n <= 13)
                    return testsupport::ScriptedReply{200, slurp(artOf(n, alt)), "image/png", 0};
            }
            return testsupport::ScriptedReply{404, "not here", "text/plain", 0};
        });
        restart(base.empty() ? server.base() : base);
    }
    // A fresh run of the app on the same folders, its feed site at base.
    void restart(const std::string& base) {
        h.reset();
        HeadlessOptions o;
        o.documentsDir = root.path();
        o.config.promoFeedBase = base;
        h = std::make_unique<HeadlessApp>(o);
        eventMark = 0;
    }
    void set(const std::string& path, testsupport::ScriptedReply r) {
        std::lock_guard<std::mutex> l(m);
        replies[path] = std::move(r);
    }
    void setFeed(const std::string& path, const engine::Json& feed) { set(path, {200, feed.dump(), "application/json", 0}); }

    App& app() { return h->app(); }
    std::filesystem::path temp() { return app().engine().platform().tempDir(); }
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (auto& r : server.requests()) out.push_back(r.target);
        return out;
    }
    // Runs frames until the condition holds or about 10 s of real time pass.
    template <class F>
    bool waitFor(F f) {
        for (int i = 0; i < 1000 && !f(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            h->advance(17);
        }
        return f();
    }
    size_t logged(const std::string& line) {
        auto& lines = h->engine().log().lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    size_t loggedContaining(const std::string& part) {
        size_t n = 0;
        for (auto& l : h->engine().log().lines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace promotest
