#pragma once
// A headless app with the family box set up and the back-end controller listening, pointed
// at a given back end; helpers to wait for replies in real time.
#include "QV/Classes/Models/KeyStore.h"
#include "QV/Classes/Models/Parse.h"
#include "QV/Classes/Models/ParseController.h"
#include "QV/QVGlobals.h"
#include "engine/net/Pump.h"
#include "support/HeadlessApp.h"

#include <memory>
#include <string>

namespace testsupport {

struct BackendRig {
    std::unique_ptr<HeadlessApp> h;
    std::unique_ptr<QV::QVGlobals> globals;
    std::unique_ptr<QV::Classes::Models::ParseController> controller;
    std::unique_ptr<QV::Classes::Models::Parse> rest;

    // controllerBase/restBase: where the two applications answer.
    BackendRig(const std::string& controllerBase, const std::string& restBase, AppConfig config = {},
               std::filesystem::path documents = {}) {
        config.parseControllerBase = controllerBase;
        config.parseRestBase = restBase;
        HeadlessOptions opt;
        opt.config = config;
        opt.documentsDir = documents;
        h = std::make_unique<HeadlessApp>(opt);
        globals = std::make_unique<QV::QVGlobals>(h->app(), std::make_unique<QV::Classes::Models::MemoryKeyStore>());
        globals->setUp();
        controller = std::make_unique<QV::Classes::Models::ParseController>(h->app(), *globals);
        controller->init({.scene = &h->app().app, .disp = &h->engine().stage()});
        rest = std::make_unique<QV::Classes::Models::Parse>(h->app(), globals.get());
    }
    ~BackendRig() {
        rest.reset();
        controller.reset();
    }

    App& app() { return h->app(); }
    void clearEvents() { h->clearEvents(); }
    engine::Box& qv() { return *h->app().qvSettings; }
    void request(const std::string& phase, engine::Json fields = engine::Json::object()) {
        h->app().app.dispatch("onParseState", phase, std::move(fields));
    }
    // Waits until no request of the app is pending any more.
    bool settle(double seconds = 20) {
        return pumpUntil(h->engine(), [&] { return h->engine().http().pending() == 0; }, seconds);
    }
    // Index of the first app-bus event with that name and phase at or after `from`, or -1.
    int eventIndex(const std::string& name, const std::string& phase, size_t from = 0) {
        const auto& ev = h->appEvents();
        for (size_t i = from; i < ev.size(); ++i)
            if (ev[i].name == name && ev[i].phase == phase) return static_cast<int>(i);
        return -1;
    }
    std::string allLog() {
        std::string s;
        for (const auto& l : h->engine().log().lines()) s += l + "\n";
        return s;
    }
};

}  // namespace testsupport
