#pragma once
// The real Parse servers that ./test.sh starts on loopback and announces through the
// PEMDOR_TEST_PARSE_* variables (application 1 for the back-end controller, application 2 for
// the REST client). Tests that need them skip when they are absent, except where the peers
// must be there: ./test.sh sets PEMDOR_TEST_PEERS_REQUIRED=1, and a missing peer then fails
// the test (LIVEPARSE_REQUIRE).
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

// True where a missing peer is a failure, not a reason to skip.
inline bool required() {
    std::string v = env("PEMDOR_TEST_PEERS_REQUIRED");
    return !v.empty() && v != "0";
}

// Why the named servers cannot be used ("" when they can): which=1 or 2 for one application,
// 0 for both.
inline std::string missing(int which = 0) {
    bool one = !env("PEMDOR_TEST_PARSE_URL_1").empty(), two = !env("PEMDOR_TEST_PARSE_URL_2").empty();
    if ((which == 1 && one) || (which == 2 && two) || (which == 0 && one && two)) return "";
    return std::string("no Parse test server: PEMDOR_TEST_PARSE_URL_") + (which == 0 ? "1/2" : std::to_string(which)) +
           " unset (./test.sh starts them)";
}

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

// At the top of a live test (or its fixture's SetUp): skips it without the servers, or fails
// it when they must be there.
#define LIVEPARSE_REQUIRE(...)                                                      \
    do {                                                                            \
        if (std::string why_ = ::liveparse::missing(__VA_ARGS__); !why_.empty()) { \
            if (::liveparse::required()) FAIL() << why_;                            \
            GTEST_SKIP() << why_;                                                   \
        }                                                                           \
    } while (0)
