#pragma once
// Shared by the Parse clients' fuzz targets: a headless app with the family globals in a folder
// of its own, whose follow-up requests go to a loopback port where nothing listens, and the
// reading of one input as one reply: the first byte picks the request the reply answers (its
// top bit makes the status 400), the rest is the body.
#include "App.h"
#include "QV/Classes/Models/KeyStore.h"
#include "QV/QVGlobals.h"
#include "FuzzTempDir.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzzsupport {

struct ParseAppRig {
    TempDir dir;
    std::unique_ptr<App> app;
    std::unique_ptr<QV::QVGlobals> globals;
    nlohmann::json start;

    ParseAppRig() {
        AppOptions a;
        a.engine.headless = true;
        a.engine.platform.documentsDir = dir.path() / "documents";
        a.engine.platform.cachesDir = dir.path() / "caches";
        a.engine.platform.tempDir = dir.path() / "tmp";
        a.config.parseControllerBase = "http://127.0.0.1:9";
        a.config.parseRestBase = "http://127.0.0.1:9";
        a.seed = 1;
        app = std::make_unique<App>(std::move(a));
        app->engine().log().setEcho(false);
        globals = std::make_unique<QV::QVGlobals>(*app, std::make_unique<QV::Classes::Models::MemoryKeyStore>());
        globals->setUp();
    }
    ~ParseAppRig() {
        globals.reset();
        app.reset();
    }

    // Puts the family box back as it was, hands `handle` the reply the input stands for, and
    // drops whatever requests and log lines it left.
    template <class Reply, Reply Last, class Handle>
    void feed(const uint8_t* data, size_t size, Handle&& handle) {
        if (size < 1) return;
        constexpr int kReplies = static_cast<int>(Last) + 1;
        auto which = static_cast<Reply>((data[0] & 0x7f) % kReplies);
        engine::HttpReply reply;
        reply.status = (data[0] & 0x80) ? 400 : 200;
        reply.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
        app->qvSettings->data() = start;
        handle(which, reply);
        app->engine().http().cancelAll();
        app->engine().log().clear();
    }
};

}  // namespace fuzzsupport
