#pragma once
// A whole app on the headless backend: its own documents folder, a fixed seed and a virtual
// clock. Offers taps, drags and time, finds display objects by name, and records what was
// dispatched on the app bus.
#include "App.h"
#include "support/TempDir.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

struct HeadlessOptions {
    std::filesystem::path documentsDir{};  // empty: a fresh temporary folder
    uint32_t seed = 42;
    std::time_t epoch = 1767261600;  // 2026-01-01 10:00 UTC
    AppConfig config{};
    bool start = true;
    int windowWidth = 1024, windowHeight = 768;  // pixels of the off-screen surface
};

class HeadlessApp {
public:
    explicit HeadlessApp(HeadlessOptions opt = {});
    ~HeadlessApp();

    App& app() { return *app_; }
    engine::Engine& engine() { return app_->engine(); }
    // The app's documents folder; root() is the folder that holds it, reusable for a restart.
    const std::filesystem::path& documents() { return app_->documentsDir(); }
    const std::filesystem::path& root() const { return docs_; }

    void advance(double ms) { engine().advance(ms); }
    void tap(double x, double y) { engine().tap(x, y); }
    // Taps the centre of the named display object; false when none is on screen.
    bool tapNamed(const std::string& name);
    engine::DisplayObject* find(const std::string& name) { return engine().stage().find(name); }

    // Events dispatched on the app bus since the app was made (or since clearEvents).
    const std::vector<engine::Event>& appEvents() const { return appEvents_; }
    std::vector<std::string> phases(const std::string& eventName = "onGameState") const;
    void clearEvents() { appEvents_.clear(); }
    // Every alert waiting, in order, as "title: message", each pressed away with its first button.
    std::vector<std::string> alertMessages();

private:
    std::unique_ptr<TempDir> ownDocs_;
    std::filesystem::path docs_;
    std::unique_ptr<App> app_;
    std::vector<engine::Event> appEvents_;
    engine::ListenerHandle recorder_;
};
