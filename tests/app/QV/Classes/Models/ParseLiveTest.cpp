// The family back end against real Parse servers on loopback (started by ./test.sh, which
// sets PEMDOR_TEST_PARSE_*). Without them these tests are skipped.
#include "support/BackendRig.h"
#include "support/LiveParse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

using namespace testsupport;
using nlohmann::json;
using liveparse::env;
using liveparse::unique;

namespace {

// Drives the back-end controller and the REST client against live Parse servers, then checks the
// QV box, the event list and the records the servers hold. A test takes a rig from newRig, starts
// work with request() or a direct call on the client, and has to settle or pump the engine before
// reading results, because replies arrive only then. Two rigs in one test act as two devices or
// two families. Strings put in `secrets` are searched for in the logs of the test's rigs at
// teardown, so a test that creates a password or token has to add it there to have it checked.
struct ParseLive : ::testing::Test {
    AppConfig config;
    std::vector<std::unique_ptr<BackendRig>> rigs;
    std::vector<std::string> secrets;  // passwords and tokens that no log may hold

    void SetUp() override {
        LIVEPARSE_REQUIRE();
        config.parseControllerAppId = env("PEMDOR_TEST_PARSE_APP_ID_1");
        config.parseControllerRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_1");
        config.parseRestAppId = env("PEMDOR_TEST_PARSE_APP_ID_2");
        config.parseRestRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_2");
        secrets = {config.parseControllerAppId, config.parseControllerRestKey, config.parseRestAppId,
                   config.parseRestRestKey};
    }
    void TearDown() override {
        for (auto& rig : rigs) {
            std::string log = rig->allLog();
            // An empty string is skipped because find("") returns 0, not npos, so a token that was
            // never issued would be reported as leaked.
            for (const auto& s : secrets)
                if (!s.empty()) {
                    EXPECT_EQ(log.find(s), std::string::npos) << "the log holds a secret";
                }
        }
    }
    // The rig lives until the test object is destroyed, since TearDown still reads its log. The
    // vector holds pointers, so a reference returned earlier stays valid when another rig is
    // added.
    BackendRig& newRig(std::filesystem::path docs = {}) {
        rigs.push_back(std::make_unique<BackendRig>(env("PEMDOR_TEST_PARSE_URL_1"), env("PEMDOR_TEST_PARSE_URL_2"),
                                                    config, docs));
        return *rigs.back();
    }
    // Signs a new parent up through the controller; returns its password.
    std::string signUp(BackendRig& rig, const std::string& user, std::string password = "") {
        if (password.empty()) password = unique("pw-");
        // Recorded before the request is made, so the log is searched for the password even if the
        // sign-up fails.
        secrets.push_back(password);
        rig.request("signUp", {{"username", user}, {"password", password}, {"email", user + "@example.org"}});
        // EXPECT and not ASSERT, because gtest's fatal checks need a void function. After a failed
        // sign-up the caller therefore carries on, and its own checks run too.
        EXPECT_TRUE(rig.settle());
        EXPECT_TRUE(rig.qv().getBool("isLoggedIn")) << "sign-up of " << user;
        secrets.push_back(rig.qv().getString("userSessionToken"));
        return password;
    }
    // Month and day are fixed at 3 and 9; only the year varies. A failed ASSERT here leaves this
    // helper but not the test that called it.
    void addChild(BackendRig& rig, const std::string& name, const char* gender, const char* year) {
        rig.request("addChild", {{"childName", name}, {"gender", gender}, {"ageYear", year}, {"ageMonth", "3"}, {"ageDay", "9"}});
        ASSERT_TRUE(rig.settle());
    }
    // A raw request to application 1 with a session token, for checks behind the app's back.
    engine::HttpReply raw(BackendRig& rig, const std::string& method, const std::string& path, const std::string& token) {
        engine::HttpRequest req;
        req.method = method;
        req.url = env("PEMDOR_TEST_PARSE_URL_1") + path;
        req.headers = {{"X-Parse-Application-Id", config.parseControllerAppId},
                       {"X-Parse-REST-API-Key", config.parseControllerRestKey},
                       {"X-Parse-Session-Token", token}};
        std::optional<engine::HttpReply> got;
        rig.h->engine().http().request(req, [&](const engine::HttpReply& r) { got = r; });
        EXPECT_TRUE(pumpUntil(rig.h->engine(), [&] { return got.has_value(); }));
        // Without a reply the caller gets a default HttpReply; the failed EXPECT above has already
        // marked the test.
        return got.value_or(engine::HttpReply{});
    }
};

}  // namespace

TEST_F(ParseLive, SignUpLogInAndAutoLogin) {
    auto& first = newRig();
    // Quotes, &, =, a backslash and non-ASCII letters would each damage a request whose values
    // were not properly escaped, and the same text has to come back unchanged as userName below.
    std::string user = unique("Zoë \"O'Neil\" & co=1 \\ ");
    std::string password = signUp(first, user, unique("p\"w&=\\ ü-"));
    std::string id = first.qv().getString("userObjectId");
    EXPECT_FALSE(id.empty());
    EXPECT_GE(first.eventIndex("onQVState", "loggedIn"), 0);
    EXPECT_EQ(first.qv()["activeScreen"], 12);

    // Another device logs in with the same, awkward, credentials.
    auto& second = newRig();
    second.request("login", {{"username", user}, {"password", password}});
    ASSERT_TRUE(second.settle());
    EXPECT_TRUE(second.qv().getBool("isLoggedIn"));
    EXPECT_EQ(second.qv().getString("userObjectId"), id);
    EXPECT_EQ(second.qv().getString("userName"), user);
    secrets.push_back(second.qv().getString("userSessionToken"));

    // A mistyped log-in keeps the working credentials.
    second.request("login", {{"username", user}, {"password", "wrong"}});
    ASSERT_TRUE(second.settle());
    EXPECT_EQ(second.qv().getString("userPassword"), password);

    // Automatic log-in with the stored credentials, then with a changed password.
    second.clearEvents();
    second.request("autoLogin");
    ASSERT_TRUE(second.settle());
    EXPECT_GE(second.eventIndex("onQVState", "autoLoggedIn"), 0);
    EXPECT_TRUE(second.qv().getBool("isLoggedIn"));
    // Only the box's copy changes, the account keeps its password. To the server this looks the
    // same as a password changed on another device: the stored one no longer matches.
    second.qv()["userPassword"] = "changed elsewhere";
    // Drops the autoLoggedIn event of the successful round; otherwise the search below would find
    // that one instead of returning -1.
    second.clearEvents();
    second.request("autoLogin");
    ASSERT_TRUE(second.settle());
    EXPECT_FALSE(second.qv().getBool("isLoggedIn", true));
    EXPECT_EQ(second.eventIndex("onQVState", "autoLoggedIn"), -1);
}

TEST_F(ParseLive, ChildrenInOrderNewOneActiveAndPrivateToTheFamily) {
    auto& rig = newRig();
    signUp(rig, unique("parent-"));
    addChild(rig, "Ann \"A\" & Ø", "girl", "2016");
    addChild(rig, "Bo", "boy", "2018");
    auto list = rig.qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][0], "Ann \"A\" & Ø");
    EXPECT_EQ(list[1][0], "Bo");
    EXPECT_EQ(list[1][4], "boy");
    // activeChild counts from 1, so 2 is Bo, the child added last, found at list[1].
    EXPECT_EQ(rig.qv()["activeChild"], 2);
    std::string parentId = rig.qv().getString("userObjectId");

    // Another parent asking for this family's children gets none of them.
    auto& other = newRig();
    signUp(other, unique("other-"));
    // Only the user id is swapped. The session in this rig's box is still that of the second
    // parent.
    other.qv()["userObjectId"] = parentId;
    other.request("queryChildren");
    ASSERT_TRUE(other.settle());
    EXPECT_TRUE(other.qv()["childrensObjects"].empty());
}

TEST_F(ParseLive, ScoresAreSubmittedAndQueriedForTheActiveChild) {
    auto& rig = newRig();
    signUp(rig, unique("scorer-"));
    addChild(rig, "Cy", "boy", "2017");
    rig.request("submitScores", {{"appName", "Dunfirra Kindergarten"}, {"score1Name", "shapes"}, {"score1AmountTotal", 5},
                                 {"score1AmountCorrect", 4}, {"score3Array", json::array({"x"})}});
    ASSERT_TRUE(rig.settle());
    // This name only begins like the first one. The query has to return one row, "shapes", so a
    // match on the start of the game name would fail the test.
    rig.request("submitScores", {{"appName", "Dunfirra Kindergarten2"}, {"score1Name", "other"}});
    ASSERT_TRUE(rig.settle());
    rig.request("queryScores");
    ASSERT_TRUE(rig.settle());
    auto scores = rig.qv()["temporaryScores"];
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]["score1Name"], "shapes");
    // The submission named no score1Array, and this pair is what comes back in its place; the
    // score3Array that was given returns as sent.
    EXPECT_EQ(scores[0]["score1Array"], json::array({"flying", "kungfu"}));
    EXPECT_EQ(scores[0]["score3Array"], json::array({"x"}));
    EXPECT_GE(rig.eventIndex("onGameState", "scoresLoaded"), 0);
}

TEST_F(ParseLive, PhotoIsUploadedAndAttached) {
    auto& rig = newRig();
    signUp(rig, unique("photo-"));
    TempDir dir;
    // The length is given and the stream is binary so that the eight bytes, line-end characters
    // included, reach the file unchanged.
    std::ofstream(dir / "photo.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8);
    rig.controller->setPhotoFolder(dir.path());
    rig.request("onSubmitPhoto", {{"caption", "Beach & sun"}});
    ASSERT_TRUE(rig.settle());
    ASSERT_TRUE(rig.settle());
    EXPECT_NE(rig.allLog().find("the image is now attached"), std::string::npos) << rig.allLog();
    // Reads the record from the server instead of the box, which shows that caption and image were
    // both stored there.
    auto r = raw(rig, "GET", "/1/classes/watches/" + rig.controller->lastWatchId(), rig.qv().getString("userSessionToken"));
    ASSERT_TRUE(r.ok()) << r.status << " " << r.body;
    auto rec = json::parse(r.body);
    EXPECT_EQ(rec["caption"], "Beach & sun");
    EXPECT_EQ(rec["image"]["__type"], "File");
}

TEST_F(ParseLive, LogOutRefusesTheOldToken) {
    auto& rig = newRig();
    signUp(rig, unique("leaver-"));
    std::string token = rig.qv().getString("userSessionToken");
    // Shows that the token works before the log-out, so that the refusal afterwards can be put
    // down to the log-out.
    ASSERT_TRUE(raw(rig, "GET", "/1/users/me", token).ok());
    rig.controller->logOut();
    ASSERT_TRUE(rig.settle());
    auto after = raw(rig, "GET", "/1/users/me", token);
    EXPECT_FALSE(after.ok());
    // 209 is Parse's error code for an invalid session token.
    EXPECT_NE(after.body.find("209"), std::string::npos) << after.body;
    EXPECT_FALSE(rig.qv().getBool("isLoggedIn", true));
}

TEST_F(ParseLive, RestClientAccountChildrenAvatarAndFiles) {
    auto& rig = newRig();
    std::string user = unique("rest & \"parent\" ");
    std::string password = unique("pw=&\\");
    secrets.push_back(password);
    bool done = false;
    std::string email = unique("rest") + "@example.org";
    rig.rest->registerNewUser({{"username", user}, {"password", password}, {"email", email}},
                              [&](const auto&) { done = true; });
    ASSERT_TRUE(pumpUntil(rig.h->engine(), [&] { return done; }));
    ASSERT_TRUE(rig.settle());  // the e-mail function call
    ASSERT_TRUE(rig.qv().getBool("isLoggedIn")) << rig.allLog();
    EXPECT_EQ(rig.qv().getString("userName"), user);
    EXPECT_EQ(rig.qv().getString("email"), email);
    EXPECT_TRUE(rig.qv().getBool("isLoggedIn"));
    secrets.push_back(rig.qv().getString(QV::kRestSessionTokenKey));

    // Has to be cleared, or the next wait would end at once on the registration's true.
    done = false;
    rig.rest->login(user, password, [&](const auto&) { done = true; });
    ASSERT_TRUE(pumpUntil(rig.h->engine(), [&] { return done; }));
    EXPECT_FALSE(rig.qv().getString("userId").empty());

    std::optional<QV::Classes::Models::ParseResult> result;
    // Clears the last result and returns a callback that stores the next one. As an argument,
    // wait() is evaluated before the request starts, so waited() can't be satisfied by an older
    // reply.
    auto wait = [&] {
        result.reset();
        return [&](const QV::Classes::Models::ParseResult& r) { result = r; };
    };
    auto waited = [&] { return pumpUntil(rig.h->engine(), [&] { return result.has_value(); }); };

    // Starts from an empty list so that the new child is row 0 and its object id is list[0][3].
    rig.qv()["childrensObjects"] = json::array();
    rig.rest->addAChildToParentAccount("ignored", "Dee", "girl", json::array({"9", "3", "2017"}), 6, wait());
    ASSERT_TRUE(waited());
    ASSERT_FALSE(result->error) << result->response.dump();
    ASSERT_EQ(rig.qv()["childrensObjects"].size(), 1u);
    std::string childId = rig.qv()["childrensObjects"][0][3];

    rig.rest->getRecordsWithRelationship("Child", "unused", wait());
    ASSERT_TRUE(waited());
    ASSERT_FALSE(result->error) << result->response.dump();
    auto list = rig.qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 1u);
    // A row holds name, birth date, avatar, object id and sex. Date and avatar 6 are the server's
    // values here; the row appended when a child is added carries null and 1 instead.
    EXPECT_EQ(list[0], json::array({"Dee", {"9", "3", "2017"}, 6, childId, "girl"}));

    rig.rest->updateAvatarRecord(childId, 11, wait());
    ASSERT_TRUE(waited());
    EXPECT_FALSE(result->error);
    rig.rest->getRecord("Child", childId, wait());
    ASSERT_TRUE(waited());
    EXPECT_EQ(result->response["avatar"], 11);

    // An upload without a session, on the application that allows it.
    rig.qv().erase(QV::kRestSessionTokenKey);
    TempDir dir;
    std::ofstream(dir / "note.txt") << "hello";
    rig.rest->uploadFileWithRecord("note.txt", "text/plain", dir.path(), "Pictures", "first", wait());
    ASSERT_TRUE(waited());
    EXPECT_FALSE(result->error) << result->response.dump();
    EXPECT_TRUE(result->response.contains("objectId"));

    rig.rest->saveChildResults("Dee", "8", "girl", wait());
    ASSERT_TRUE(waited());
    // Parse wraps what a cloud function returns in "result"; the function on the test server hands
    // the three fields back under "recorded".
    EXPECT_EQ(result->response["result"]["recorded"], (json{{"name", "Dee"}, {"age", "8"}, {"sex", "girl"}}));
}
