#pragma once
// A loopback back end of the second family front end, and a fixture with a headless app
// pointed at it: the back end records every request and answers each path from a script.
#include "quindarvelAssets/quindarvel.h"
#include "support/HeadlessApp.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A loopback back end: records every request and answers each path from a script.
struct Backend {
    struct Reply {
        int status = 200;
        std::string body;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex m;
    std::vector<std::string> seen;  // "METHOD path?query body"
    std::map<std::string, Reply> script = {
        {"//user/login", {200, R"({"userId":"p/1"})"}},
        {"//user/register", {200, R"({"_id":"p/2"})"}},
        {"//child/add", {200, R"({"_id":"c9"})"}},
        {"//user/get/", {200, R"({"_id":"p/1","userName":"mum","email":"mum@x.org"})"}},
        {"//child/list", {200, R"([{"_id":"c1","childName":"Ann","birthday":"01022015","avatarId":"2"},)"
                                R"({"_id":"c2","childName":"Ben","birthday":"03042016","avatarId":"3"},)"
                                R"({"_id":"c3","childName":"Cy","birthday":"05062017","avatarId":""}])"}},
    };
    Backend() {
        auto handle = [this](const httplib::Request& r, httplib::Response& res) {
            std::lock_guard<std::mutex> l(m);
            seen.push_back(r.method + " " + r.target + (r.body.empty() ? "" : " " + r.body));
            auto it = script.find(r.path);
            if (it == script.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, "application/json");
        };
        server.Get(".*", handle);
        server.Post(".*", handle);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Backend() {
        server.stop();
        thread.join();
    }
    void set(const std::string& path, Reply r) {
        std::lock_guard<std::mutex> l(m);
        script[path] = std::move(r);
    }
    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> l(m);
        return seen;
    }
    bool saw(const std::string& prefix) {
        for (auto& r : requests())
            if (r.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

struct QuindarvelTest : ::testing::Test {
    Backend backend;
    std::unique_ptr<HeadlessApp> h;
    void SetUp() override { restart(); }
    // A fresh app on a fresh documents folder.
    void restart() {
        h.reset();
        HeadlessOptions o;
        o.config.qvBackEndBase = "http://127.0.0.1:" + std::to_string(backend.port) + "/";
        o.config.qvFeedBase = "http://127.0.0.1:" + std::to_string(backend.port);
        h = std::make_unique<HeadlessApp>(o);
    }
    quindarvelAssets::Quindarvel& router() { return h->app().quindarvel(); }
    // Runs frames until the condition holds or about 5 s of real time pass.
    template <class F>
    bool waitFor(F f) {
        for (int i = 0; i < 500 && !f(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            h->advance(17);
        }
        return f();
    }
    // Log lines that hold `part`.
    size_t logLines(const std::string& part) {
        size_t n = 0;
        for (auto& line : h->engine().log().lines()) n += line.find(part) != std::string::npos;
        return n;
    }
    // Every file of the documents folder with its bytes (the key file aside).
    std::map<std::string, std::string> documents() {
        std::map<std::string, std::string> files;
        for (auto& e : std::filesystem::directory_iterator(h->documents()))
            if (e.is_regular_file() && e.path().filename() != ".quindarvel-keys")
                files[e.path().filename().string()] = slurp(e.path().filename().string());
        return files;
    }
    std::string slurp(const std::string& name) { return readFile(h->documents() / name); }
};

