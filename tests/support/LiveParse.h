#pragma once
// The real Parse servers that ./test.sh starts on loopback and announces through the
// PEMDOR_TEST_PARSE_* variables (application 1 for the back-end controller, application 2 for
// the REST client). Tests that need them skip when they are absent.
#include "config.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace liveparse {

inline std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// stem followed by a random number, so that runs and tests never meet on the server.
inline std::string unique(const std::string& stem) {
    static std::mt19937_64 rng(std::random_device{}() ^
                               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return stem + std::to_string(rng() % 1000000000ULL);
}

inline bool available() { return !env("PEMDOR_TEST_PARSE_URL_1").empty() && !env("PEMDOR_TEST_PARSE_URL_2").empty(); }

// Points both applications of c at the test servers.
inline void useServers(AppConfig& c) {
    c.parseControllerBase = env("PEMDOR_TEST_PARSE_URL_1");
    c.parseControllerAppId = env("PEMDOR_TEST_PARSE_APP_ID_1");
    c.parseControllerRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_1");
    c.parseRestBase = env("PEMDOR_TEST_PARSE_URL_2");
    c.parseRestAppId = env("PEMDOR_TEST_PARSE_APP_ID_2");
    c.parseRestRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_2");
}

}  // namespace liveparse
