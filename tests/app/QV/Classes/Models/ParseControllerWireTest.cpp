// The back-end controller's requests byte for byte, and its handling of broken replies,
// against a recording server of ours on loopback.
#include "support/BackendRig.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace testsupport;
using nlohmann::json;

namespace {

// Sends requests to the back-end controller as events and reads four things afterwards: what the
// server recorded, the qvSettings box, the events and the log. This function plays the back end
// for the ControllerWire tests, choosing a reply by method and target; its ids fit together, so
// that a child created as c9 turns up again in the children list and chained requests can run to
// their end. A test has to settle the rig before it reads anything, since the replies arrive
// later. The fault tests build their own server and rig with replies of their own.
ScriptedReply answer(const RecordedRequest& r) {
    auto starts = [&](const char* p) { return r.target.rfind(p, 0) == 0; };
    if (r.method == "POST" && r.target == "/1/login") return {200, R"({"objectId":"u1","sessionToken":"r:tok1","username":"x"})"};
    if (r.method == "POST" && r.target == "/1/users") return {201, R"({"objectId":"u1","sessionToken":"r:tok1","createdAt":"2026-01-01T10:00:00.000Z"})"};
    if (r.method == "POST" && r.target == "/1/logout") return {200, "{}"};
    if (r.method == "POST" && r.target == "/1/classes/child") return {201, R"({"objectId":"c9","createdAt":"2026-01-01T10:00:00.000Z"})"};
    if (r.method == "PUT" && starts("/1/users/")) return {200, R"({"updatedAt":"2026-01-01T10:00:01.000Z"})"};
    if (r.method == "GET" && starts("/1/classes/child?"))
        return {200, R"({"results":[{"objectId":"c1","name":"Ann","avatar":2,"gender":"girl"},{"objectId":"c9","name":"Bo","avatar":5,"gender":"boy"}]})"};
    if (r.method == "POST" && r.target == "/1/classes/scores") return {201, R"({"objectId":"s1"})"};
    if (r.method == "GET" && starts("/1/classes/scores?")) return {200, R"({"results":[{"objectId":"s1"}]})"};
    if (r.method == "POST" && r.target == "/1/classes/watches") return {201, R"({"objectId":"w1"})"};
    if (r.method == "POST" && r.target == "/1/files/photo.png") return {201, R"({"name":"abc_photo.png","url":"http://x/abc_photo.png"})"};
    if (r.method == "PUT" && r.target == "/1/classes/watches/w1") return {200, R"({"updatedAt":"x"})"};
    // A request that no line above knows fails with 404, so a wrong path or method breaks the
    // chain under test and does not pass unnoticed.
    return {404, R"({"code":101,"error":"not found"})"};
}

struct ControllerWire : ::testing::Test {
    // Declared before the rig, so it is destroyed after it: members go in reverse order, and the
    // rig never outlives the server it talks to.
    RecordingServer server;
    std::unique_ptr<BackendRig> rig;
    void SetUp() override {
        // The script is in place before the rig exists, so even its first request gets a fitting
        // answer.
        server.script(answer);
        AppConfig c;
        // Made-up values that the header checks can recognise as coming from the configuration.
        c.parseControllerAppId = "APPID1";
        c.parseControllerRestKey = "RESTKEY1";
        c.parseTimeoutSeconds = 1;
        rig = std::make_unique<BackendRig>(server.base(), server.base(), c);
    }
    void logIn() {
        rig->request("login", {{"username", "parent"}, {"password", "pw"}});
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(rig->settle());
        // Forgets the log-in and the children query that follows it, so the first recorded request
        // in a test is the one it made itself.
        server.clear();
    }
};

}  // namespace

TEST_F(ControllerWire, LoginIsAJsonPostAndStoresTheSession) {
    // Quotes, ampersands, equals signs, backslashes and letters outside ASCII would break a body
    // pasted together without escaping. The two characters \\n in the source are a backslash and
    // the letter n, not a line break.
    rig->request("login", {{"username", "p\"a&r=e\\nt é"}, {"password", "s&e=c\"r\\et ü"}});
    ASSERT_TRUE(rig->settle());
    auto reqs = server.requests();
    ASSERT_GE(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].target, "/1/login");
    EXPECT_EQ(reqs[0].header("X-Parse-Application-Id"), "APPID1");
    EXPECT_EQ(reqs[0].header("X-Parse-REST-API-Key"), "RESTKEY1");
    EXPECT_EQ(reqs[0].header("Content-Type"), "application/json");
    // There is no session yet, so the log-in must not claim one.
    EXPECT_FALSE(reqs[0].hasHeader("X-Parse-Session-Token"));
    // Parsed before comparing, so the way the characters were escaped does not matter, only what
    // they mean.
    auto body = json::parse(reqs[0].body);
    EXPECT_EQ(body["username"], "p\"a&r=e\\nt é");
    EXPECT_EQ(body["password"], "s&e=c\"r\\et ü");
    auto& qv = rig->qv();
    EXPECT_TRUE(qv.getBool("isLoggedIn"));
    EXPECT_EQ(qv.getString("userObjectId"), "u1");
    EXPECT_EQ(qv.getString("userSessionToken"), "r:tok1");
    EXPECT_EQ(qv.getString("userPassword"), "s&e=c\"r\\et ü");
    // The children query followed, with the session.
    ASSERT_GE(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].header("X-Parse-Session-Token"), "r:tok1");
    // Order of events: children query, onGameState loggedIn, onQVState loggedIn.
    int q = rig->eventIndex("onParseState", "queryChildren");
    int g = rig->eventIndex("onGameState", "loggedIn");
    int v = rig->eventIndex("onQVState", "loggedIn");
    // An event that was not sent has index -1. With q at 0 or more, the two comparisons below also
    // prove that g and v were found.
    ASSERT_GE(q, 0);
    EXPECT_LT(q, g);
    EXPECT_LT(g, v);
    EXPECT_EQ(rig->allLog().find("r:tok1"), std::string::npos);
    // The needle stops before the quote in the password, so it would match the text in the log
    // whether or not it had been escaped.
    EXPECT_EQ(rig->allLog().find("s&e=c"), std::string::npos);
}

TEST_F(ControllerWire, ChildrenQueryAsksInCreationOrderAndRebuildsTheList) {
    logIn();
    rig->request("queryChildren");
    ASSERT_TRUE(rig->settle());
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    // The JSON library writes object keys in sorted order, so this gives the same text each time
    // and the target can be compared as a whole.
    std::string where = json{{"parent", {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", "u1"}}}}.dump();
    // The order matters because activeChild is a position in this list, not an id.
    EXPECT_EQ(reqs[0].target, "/1/classes/child?where=" + engine::Http::encode(where) + "&order=createdAt");
    auto list = rig->qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 2u);
    // The reply carries no value for the second place; the 3 is filled in by the controller. The
    // rest is the name, avatar, id and gender from the record.
    EXPECT_EQ(list[0], json::array({"Ann", 3, 2, "c1", "girl"}));
    EXPECT_EQ(list[1], json::array({"Bo", 3, 5, "c9", "boy"}));
    EXPECT_GE(rig->eventIndex("onQVState", "showScreen"), 0);
}

TEST_F(ControllerWire, AddChildSendsOwnerOnlyRecordAndSelectsTheNewChild) {
    logIn();
    // The avatar is read from the box; the request below does not carry one.
    rig->qv()["addingChildAvatar"] = 7;
    rig->request("addChild", {{"childName", "Bo"}, {"gender", "boy"}, {"ageYear", "2017"}, {"ageMonth", "2"}, {"ageDay", "5"}});
    ASSERT_TRUE(rig->settle());
    auto reqs = server.requests();
    // The new record, its relation to the parent and a fresh children query.
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].target, "/1/classes/child");
    EXPECT_EQ(reqs[0].header("X-Parse-Session-Token"), "r:tok1");
    auto body = json::parse(reqs[0].body);
    // The three age texts become one date with a fixed time of day, and "2" is padded to "02". The
    // ACL names the parent u1 alone, so nobody else is given access to the record.
    EXPECT_EQ(body, (json{{"name", "Bo"},
                          {"gender", "boy"},
                          {"avatar", 7},
                          {"age", {{"__type", "Date"}, {"iso", "2017-02-05T12:02:52.249Z"}}},
                          {"parent", {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", "u1"}}},
                          {"ACL", {{"u1", {{"read", true}, {"write", true}}}}}}));
    // The relation and the query go out in either order.
    bool sawRelation = false, sawQuery = false;
    // Starts at 1 because the creation has to come first: the relation needs the id c9 from its
    // reply.
    for (size_t i = 1; i < reqs.size(); ++i) {
        if (reqs[i].method == "PUT") {
            sawRelation = true;
            EXPECT_EQ(reqs[i].target, "/1/users/u1");
            EXPECT_EQ(json::parse(reqs[i].body),
                      (json{{"Children", {{"__op", "AddRelation"}, {"objects", json::array({{{"__type", "Pointer"}, {"className", "child"}, {"objectId", "c9"}}})}}}}));
        } else if (reqs[i].method == "GET") {
            sawQuery = true;
        }
    }
    EXPECT_TRUE(sawRelation);
    EXPECT_TRUE(sawQuery);
    EXPECT_EQ(rig->qv()["activeChild"], 2);  // "Bo" (c9) is the second of the reply
    int a = rig->eventIndex("onQVState", "changeAvatar");
    int p = rig->eventIndex("onQVState", "changeProfileInfo");
    // Only the first index is checked against -1; if the avatar event was found and comes before
    // p, then p was found too.
    ASSERT_GE(a, 0);
    EXPECT_LT(a, p);
}

TEST_F(ControllerWire, ScoresGoToTheActiveChildWithTheParentsAcl) {
    logIn();
    // The scores need a record id, and the children list in the box is where the position in
    // activeChild is turned into one.
    rig->request("queryChildren");
    ASSERT_TRUE(rig->settle());
    // The second row of the list, the child c9.
    rig->qv()["activeChild"] = 2;
    // Drops the children query, so that exactly two requests are left to count.
    server.clear();
    json req = {{"appName", "Dunfirra Kindergarten2"}, {"score1Name", "shapes"}, {"score1AmountTotal", 4},
                {"score3Array", json::array({"a"})}, {"score5Array", json::array({1, 2})}};
    rig->request("submitScores", req);
    rig->request("queryScores");
    ASSERT_TRUE(rig->settle());
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    // Both requests are in flight at once, so the server may see them in either order.
    if (reqs[0].method != "POST") std::swap(reqs[0], reqs[1]);
    // Stops here if neither request was a POST, since the checks below read reqs[0] as the score
    // record.
    ASSERT_EQ(reqs[0].method, "POST");
    auto body = json::parse(reqs[0].body);
    EXPECT_EQ(body["child"], (json{{"__type", "Pointer"}, {"className", "child"}, {"objectId", "c9"}}));
    EXPECT_EQ(body["ACL"], (json{{"u1", {{"read", true}, {"write", true}}}}));
    EXPECT_EQ(body["score1Name"], "shapes");
    EXPECT_EQ(body["score1AmountTotal"], 4);
    // The arrays are treated differently. The first and second were not given and get a standard
    // pair of texts, the third is wrapped in an Add operation, the fifth goes out as a plain list,
    // and the fourth, also not given, is left out.
    EXPECT_EQ(body["score1Array"], (json{{"__op", "Add"}, {"objects", {"flying", "kungfu"}}}));
    EXPECT_EQ(body["score2Array"], (json{{"__op", "Add"}, {"objects", {"flying", "kungfu"}}}));
    EXPECT_EQ(body["score3Array"], (json{{"__op", "Add"}, {"objects", {"a"}}}));
    EXPECT_EQ(body["score5Array"], json::array({1, 2}));
    EXPECT_FALSE(body.contains("score4Array"));
    // The query was given no app name and uses one of its own, without the 2 that ends the name in
    // the submitted record.
    std::string where = json{{"appName", "Dunfirra Kindergarten"},
                             {"child", {{"__type", "Pointer"}, {"className", "child"}, {"objectId", "c9"}}}}.dump();
    EXPECT_EQ(reqs[1].target, "/1/classes/scores?where=" + engine::Http::encode(where));
    // The results are kept as they came from the server.
    EXPECT_EQ(rig->qv()["temporaryScores"], json::array({{{"objectId", "s1"}}}));
    EXPECT_GE(rig->eventIndex("onGameState", "scoresLoaded"), 0);
}

TEST_F(ControllerWire, PhotoIsUploadedAndAttached) {
    logIn();
    TempDir dir;
    // The length is given as 6 bytes and the file is opened as binary, so that the line ending is
    // not translated and the upload can be compared byte for byte.
    std::ofstream(dir / "photo.png", std::ios::binary) << std::string("\x89PNG\r\n", 6);
    rig->controller->setPhotoFolder(dir.path());
    rig->request("onSubmitPhoto", {{"caption", "At the zoo"}});
    ASSERT_TRUE(rig->settle());
    auto reqs = server.requests();
    // These run strictly one after the other: the watch record gives the id w1, the upload gives
    // the stored name, and the last request needs both.
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(json::parse(reqs[0].body), (json{{"caption", "At the zoo"}}));
    EXPECT_EQ(reqs[1].target, "/1/files/photo.png");
    EXPECT_EQ(reqs[1].header("Content-Type"), "image/png");
    EXPECT_EQ(reqs[1].body, std::string("\x89PNG\r\n", 6));
    EXPECT_EQ(reqs[2].target, "/1/classes/watches/w1");
    // This is the name from the server's reply; the local photo.png would not point at the stored
    // file.
    EXPECT_EQ(json::parse(reqs[2].body), (json{{"image", {{"__type", "File"}, {"name", "abc_photo.png"}}}}));
    EXPECT_NE(rig->allLog().find("the image is now attached"), std::string::npos);
}

TEST_F(ControllerWire, LogOutEndsTheSessionAndClearsTheAccount) {
    logIn();
    rig->controller->logOut();
    ASSERT_TRUE(rig->settle());
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].target, "/1/logout");
    // The request still carries the token although the account is cleared, so the token has to be
    // read before it is erased.
    EXPECT_EQ(reqs[0].header("X-Parse-Session-Token"), "r:tok1");
    auto& qv = rig->qv();
    // The fallbacks here are the opposite of what is expected, so a key that is missing altogether
    // fails the check and does not pass for a cleared one.
    EXPECT_FALSE(qv.getBool("isLoggedIn", true));
    EXPECT_EQ(qv.getString("userName", "x"), "");
    EXPECT_EQ(qv.getString("userObjectId", "x"), "");
    EXPECT_FALSE(qv.has("userSessionToken"));
    // The token is kept in the key store as well as in the box, and both copies have to go.
    EXPECT_FALSE(rig->globals->keyStore().get("userSessionToken").has_value());
    // Nothing after carries the old session.
    server.clear();
    // Without a user id the query would not be sent, and there would be no headers to look at.
    rig->qv()["userObjectId"] = "u1";
    rig->request("queryChildren");
    ASSERT_TRUE(rig->settle());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests()[0].hasHeader("X-Parse-Session-Token"));
}

TEST_F(ControllerWire, RequestsWithoutAUserSendNothing) {
    for (const char* phase : {"queryChildren", "addChild", "submitScores", "queryScores"}) {
        // Nobody has logged in here, so the box has no user id. The one field serves addChild.
        rig->request(phase, {{"childName", "A"}});
        ASSERT_TRUE(rig->settle());
        EXPECT_TRUE(server.requests().empty()) << phase;
    }
    rig->request("noSuchPhase");
    // Read without a settle: an unknown phase must not even start a request.
    EXPECT_EQ(rig->h->engine().http().pending(), 0u);
}

TEST(ControllerChildDate, TwoDigitMonthAndDay) {
    using QV::Classes::Models::ParseController;
    // One digit is padded, two are kept, and the time of day is the same fixed text for each date.
    EXPECT_EQ(ParseController::childDate("2007", "2", "5"), "2007-02-05T12:02:52.249Z");
    EXPECT_EQ(ParseController::childDate("2016", "11", "30"), "2016-11-30T12:02:52.249Z");
}

// Replies that must change nothing: each leaves qvSettings as it was and logs one line.
TEST(ControllerFaults, BrokenRepliesLeaveTheBoxAlone) {
    struct Case {
        const char* what;
        ScriptedReply reply;
        bool refused;
    };
    // The stalled reply waits 3000 ms against a timeout of 1 second. Its body would be a good
    // log-in, so a late arrival that was still accepted would change the box.
    const Case cases[] = {
        {"500 with {}", {500, "{}"}, false},
        {"not JSON", {200, "<html>oops</html>", "text/html"}, false},
        {"stall past the timeout", {200, R"({"objectId":"u2","sessionToken":"r:late"})", "application/json", 3000}, false},
        {"no objectId", {200, R"({"sessionToken":"r:x"})"}, false},
        {"no sessionToken", {200, R"({"objectId":"u2"})"}, false},
        {"refused port", {}, true},
    };
    for (const auto& c : cases) {
        RecordingServer server;
        server.reply(c.reply);
        // For the refused case the address is a port that accepts no connection; the server above
        // still runs but is not asked.
        std::string base = c.refused ? "http://127.0.0.1:" + std::to_string(refusedPort()) : server.base();
        AppConfig config;
        config.parseTimeoutSeconds = 1;
        BackendRig rig(base, base, config);
        // The box holds a working account while the requests below carry other credentials.
        // Storing those before the reply is known to be good would lose the working ones.
        rig.qv()["userName"] = "good";
        rig.qv()["userPassword"] = "goodpw";
        rig.qv()["isLoggedIn"] = true;
        rig.qv()["userObjectId"] = "u1";
        auto before = rig.qv().data();
        // The four phases share one rig and one copy of the box, so a change made by an early
        // phase also shows up in those after it.
        for (const char* phase : {"login", "autoLogin", "signUp", "queryChildren"}) {
            size_t logBefore = rig.h->engine().log().lines().size();
            rig.request(phase, {{"username", "typo"}, {"password", "wrong"}, {"email", "a@b.c"}});
            // Ten seconds is far beyond the 1 second timeout, so reaching it means that a request
            // never ended.
            ASSERT_TRUE(rig.settle(10)) << c.what << " " << phase << ": something waits forever";
            EXPECT_EQ(rig.qv().data(), before) << c.what << " " << phase;
            size_t failures = 0;
            const auto& lines = rig.h->engine().log().lines();
            for (size_t i = logBefore; i < lines.size(); ++i)
                if (lines[i].find("failed") != std::string::npos) ++failures;
            // The two rows whose names begin with "no " answer 200 with valid JSON that lacks a
            // field, and they are not held to the count of "failed" lines. The space matters: "not
            // JSON" does not match and is still counted.
            bool missingField = std::string(c.what).rfind("no ", 0) == 0;
            if (!missingField) {
                EXPECT_EQ(failures, 1u) << c.what << " " << phase;
            }
        }
    }
}

TEST(ControllerFaults, RefusedAutoLoginLogsOut) {
    RecordingServer server;
    // Unlike a broken reply, this is a clear answer that the credentials are wrong, so the stored
    // log-in is ended and not left alone.
    server.reply({404, R"({"code":101,"error":"Invalid username/password."})"});
    BackendRig rig(server.base(), server.base());
    rig.qv()["userName"] = "old";
    rig.qv()["userPassword"] = "changed";
    rig.qv()["isLoggedIn"] = true;
    rig.request("autoLogin");
    ASSERT_TRUE(rig.settle());
    EXPECT_FALSE(rig.qv().getBool("isLoggedIn", true));
    EXPECT_NE(rig.allLog().find("error in autologin"), std::string::npos);
    // -1 means that the event was not sent.
    EXPECT_EQ(rig.eventIndex("onQVState", "autoLoggedIn"), -1);
}

// The placeholder that stands in for "no password kept" is never sent as a password.
TEST(ControllerFaults, AutoLoginWithoutAStoredPasswordSendsNothing) {
    struct Case {
        const char* what;
        std::string user, password;
    };
    const Case cases[] = {
        {"placeholder password", "parent", QV::kNoPasswordSet},
        {"empty password (logged out)", "parent", ""},
        {"placeholder user name", "qv globals no name set", "pw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingServer server;
        // The server would grant the log-in, so a request sent by mistake would change the box as
        // well as show in the request list.
        server.reply({200, R"({"objectId":"u1","sessionToken":"r:t"})"});
        BackendRig rig(server.base(), server.base());
        rig.qv()["userName"] = c.user;
        rig.qv()["userPassword"] = c.password;
        // Set in each case, so the refusal has to come from the name or password and not from the
        // box being logged out.
        rig.qv()["isLoggedIn"] = true;
        auto before = rig.qv().data();
        rig.request("autoLogin");
        ASSERT_TRUE(rig.settle());
        EXPECT_TRUE(server.requests().empty());
        // Nothing is cleared either: with no request made, there is no refusal to act on.
        EXPECT_EQ(rig.qv().data(), before);
        EXPECT_EQ(rig.h->engine().log().count("automatic log-in: no stored user name and password"), 1u);
    }
    // A fresh box: the placeholder is what the set-up wrote.
    RecordingServer server;
    BackendRig rig(server.base(), server.base());
    // Makes sure that the last part really starts from the placeholder; with another start value
    // the empty request list would prove something else.
    ASSERT_EQ(rig.qv().getString("userPassword"), QV::kNoPasswordSet);
    // Only the name is filled in, so the password alone has to hold the request back.
    rig.qv()["userName"] = "parent";
    rig.request("autoLogin");
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(server.requests().empty());
}
