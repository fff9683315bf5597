// The back-end settings the Parse clients take: plain http only for a loopback host, and a
// timeout only when it is a positive number; anything else is refused with one log line.
#include "QV/QVGlobals.h"
#include "support/BackendRig.h"
#include "engine/net/RecordingServer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace testsupport;

TEST(ParseSettings, BaseAddressesTable) {
    // Returned in place of a refused address. It differs from the accepted loopback addresses, so
    // the two outcomes can't be confused.
    const std::string fallback = "https://api.parse.com";
    struct Case {
        const char* base;
        bool accepted;
    };
    const Case cases[] = {
        {"https://api.parse.com", true},
        {"HTTPS://Parse.Example.org:8443/parse", true},
        {"http://127.0.0.1:1337/parse", true},
        {"http://127.12.0.9", true},
        {"http://localhost:1337", true},
        {"HTTP://LocalHost.:80/", true},
        {"http://[::1]:8080/parse", true},
        {"http://someone@127.0.0.1:9/", true},
        {"http://api.parse.com", false},
        {"http://192.168.1.10:1337", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},
        {"http://localhost.example.org", false},
        {"http://1270.0.0.1", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0", false},
        {"http://[::2]:80", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"api.parse.com", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        engine::Logger log;
        log.setEcho(false);
        std::string got = QV::checkedParseBase("PEMDOR_PARSE_REST_BASE", c.base, fallback, log);
        if (c.accepted) {
            EXPECT_EQ(got, c.base);
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_EQ(got, fallback);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("PEMDOR_PARSE_REST_BASE refused"), std::string::npos);
            if (*c.base && fallback.find(c.base) == std::string::npos) {
                EXPECT_EQ(log.lines()[0].find(c.base), std::string::npos) << "the refused address is not logged";
            }
        }
    }
}

TEST(ParseSettings, TimeoutsTable) {
    struct Case {
        double value;
        bool accepted;
    };
    // NaN is false in every ordered comparison and infinity is greater than zero, so a plain test
    // of the sign would not settle both.
    const Case cases[] = {{15, true},
                          {0.5, true},
                          {120, true},
                          {0, false},
                          {-3, false},
                          {std::numeric_limits<double>::quiet_NaN(), false},
                          {std::numeric_limits<double>::infinity(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Logger log;
        log.setEcho(false);
        double got = QV::checkedParseTimeout(c.value, 15, log);
        EXPECT_EQ(got, c.accepted ? c.value : 15);
        EXPECT_EQ(log.lines().size(), c.accepted ? 0u : 1u);
    }
}

// A junk timeout setting used to become a 1 ms timeout; now it is refused once as it is read
// and both clients keep the default, waiting for a server that answers after a second.
TEST(ParseSettings, JunkTimeoutKeepsTheDefaultInBothClients) {
    // Declared before the rig and so destroyed after it: the clients never outlive the server they
    // talk to.
    RecordingServer server;
    server.reply({200, R"({"results":[]})", "application/json", 1000});
    AppConfig config;
    config.apply({{"PARSE_TIMEOUT_SECONDS", "soon"}});
    BackendRig rig(server.base(), server.base(), config);
    EXPECT_EQ(rig.h->engine().log().count("PEMDOR_PARSE_TIMEOUT_SECONDS refused"), 1u) << "one line, as it is read";
    rig.qv()["userObjectId"] = "u1";
    rig.qv()["userId"] = "u7";
    // Stays empty until the callback runs, which tells a missing answer from one that reports an
    // error.
    std::optional<QV::Classes::Models::ParseResult> rest;
    rig.rest->getAllRecords("K", [&](const auto& r) { rest = r; });
    rig.request("queryChildren");
    ASSERT_TRUE(rig.settle());
    ASSERT_TRUE(rest.has_value());
    EXPECT_FALSE(rest->error) << "the REST client gave up at once";
    EXPECT_EQ(rig.h->engine().log().count("failed (timeout)"), 0u) << rig.allLog();
    // One request from getAllRecords and one from queryChildren: neither client skipped its call
    // or sent it twice.
    EXPECT_EQ(server.requests().size(), 2u);
}
