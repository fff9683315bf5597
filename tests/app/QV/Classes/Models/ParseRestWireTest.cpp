// The REST client's requests byte for byte against a recording server of ours, and how it
// handles replies.
#include "support/BackendRig.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace testsupport;
using nlohmann::json;
using QV::Classes::Models::Parse;
using QV::Classes::Models::ParseResult;

namespace {

// Checks what the REST client sends and how it treats replies, using a local server that records
// requests and gives scripted answers. A test sets the reply and the QV box, makes a call through
// run(), which pumps the engine until the callback has fired, and then reads the recorded requests
// or the box. Both base addresses of the rig lead to the same server, so requests of the back-end
// controller are recorded there as well. The box starts with userId "u7", which the client puts
// into the pointers and access lists it builds. Recorded requests add up until server.clear() is
// called, so it comes before checks on a count or on the first request.
struct RestWire : ::testing::Test {
    RecordingServer server;
    std::unique_ptr<BackendRig> rig;
    TempDir files;
    void SetUp() override {
        AppConfig c;
        c.parseRestAppId = "APPID2";
        c.parseRestRestKey = "RESTKEY2";
        rig = std::make_unique<BackendRig>(server.base(), server.base(), c);
        rig->qv()["userId"] = "u7";
        // The length 8 is needed because of the zero byte: built from the bare literal, the string
        // would end after "PNG", and the upload cases could not show that bytes behind a zero are
        // sent.
        std::ofstream(files / "pic.png", std::ios::binary) << std::string("PNG\0data", 8);
    }
    Parse& rest() { return *rig->rest; }
    // Makes an asynchronous call look like a plain one. It works whether the callback fires during
    // the call or only after a reply, because `got` is tested, not the moment. If nothing arrives
    // the test is marked as failed and a default result is returned.
    ParseResult run(const std::function<void(Parse::Done)>& call) {
        std::optional<ParseResult> got;
        call([&](const ParseResult& r) { got = r; });
        EXPECT_TRUE(pumpUntil(rig->h->engine(), [&] { return got.has_value(); }));
        return got.value_or(ParseResult{});
    }
};

// Builds the expected query text. nlohmann's json keeps object keys sorted, so the dump doesn't
// depend on the order in which a condition was written, and the whole encoded target can be
// compared as a string.
std::string whereOf(const json& j) { return "?where=" + engine::Http::encode(j.dump()); }

}  // namespace

TEST_F(RestWire, RequestTable) {
    json user7 = {{"__type", "Pointer"}, {"className", "User"}, {"objectId", "u7"}};
    struct Case {
        const char* name;
        std::function<void(Parse&, Parse::Done)> call;
        std::string method, target, contentType;
        std::string body;  // JSON compared as JSON; raw bytes otherwise
        bool json = true;
    };
    // Some rows pin down less obvious rules. The class name given to addAChildToParentAccount is
    // not used: "Whatever" still posts to Child. createGameRecord sends all six score fields, so
    // with shapesTotal 3 and colorsCorrect 1 the other four go out as 0. Class names and ids are
    // percent-encoded as one path segment: "My Class" becomes My%20Class and "a/b" becomes a%2Fb,
    // where a bare slash would address a different path.
    std::vector<Case> cases = {
        {"emailClient", [](Parse& p, Parse::Done d) { p.emailClient("a@b.c", d); }, "POST", "/1/functions/sendEmail",
         "application/json", R"({"email":"a@b.c"})"},
        {"saveChildResults", [](Parse& p, Parse::Done d) { p.saveChildResults("Al", "8", "boy", d); }, "POST",
         "/1/functions/saveChildResults", "application/json", R"({"name":"Al","age":"8","sex":"boy"})"},
        {"login", [](Parse& p, Parse::Done d) { p.login("a b&c=d", "p&w=x y", d); }, "POST", "/1/login",
         "application/json", R"({"username":"a b&c=d","password":"p&w=x y"})"},
        {"addAChildToParentAccount",
         [](Parse& p, Parse::Done d) { p.addAChildToParentAccount("Whatever", "Cy", "girl", {"1", "2", "2017"}, 5, d); },
         "POST", "/1/classes/Child", "application/json",
         json{{"childName", "Cy"}, {"sex", "girl"}, {"birthDate", {"1", "2", "2017"}}, {"avatar", 5},
              {"Child", {{"__op", "AddRelation"}, {"objects", json::array({user7})}}},
              {"ACL", {{"u7", {{"read", true}, {"write", true}}}}}}.dump()},
        {"updateAvatarRecord", [](Parse& p, Parse::Done d) { p.updateAvatarRecord("objectId", 9, d); }, "PUT",
         "/1/classes/Child/objectId", "application/json", R"({"avatar":9})"},
        {"createGameRecord",
         [](Parse& p, Parse::Done d) { p.createGameRecord("G", "c1", {{"shapesTotal", 3}, {"colorsCorrect", 1}}, d); },
         "POST", "/1/classes/GameScores", "application/json",
         json{{"gameName", "G"}, {"childObject", "c1"}, {"shapesTotal", 3}, {"shapesCorrect", 0}, {"lettersTotal", 0},
              {"lettersCorrect", 0}, {"colorsTotal", 0}, {"colorsCorrect", 1},
              {"Child", {{"__op", "AddRelation"}, {"objects", json::array({{{"__type", "Pointer"}, {"className", "Child"}, {"objectId", "c1"}}})}}},
              {"ACL", {{"u7", {{"read", true}, {"write", true}}}}}}.dump()},
        {"createRecord", [](Parse& p, Parse::Done d) { p.createRecord("My Class", "n", "http://i", "o", "me", d); }, "POST",
         "/1/classes/My%20Class", "application/json", R"({"name":"n","imageUrl":"http://i","postedBy":"me","object":"o"})"},
        {"updateRecord", [](Parse& p, Parse::Done d) { p.updateRecord("K", "a/b", "n", "u", {{"k", 1}}, "me", d); }, "PUT",
         "/1/classes/K/a%2Fb", "application/json", R"({"name":"n","imageUrl":"u","postedBy":"me","object":{"k":1}})"},
        {"updateArray", [](Parse& p, Parse::Done d) { p.updateArray("K", "r1", "tags", {"x", "y"}, d); }, "PUT",
         "/1/classes/K/r1", "application/json", R"({"tags":{"__op":"AddUnique","objects":["x","y"]}})"},
        {"getRecord", [](Parse& p, Parse::Done d) { p.getRecord("K", "r1", d); }, "GET", "/1/classes/K/r1",
         "application/json", ""},
        {"getAllRecords", [](Parse& p, Parse::Done d) { p.getAllRecords("K", d); }, "GET", "/1/classes/K",
         "application/json", ""},
        {"getRecordsWithRelationship", [](Parse& p, Parse::Done d) { p.getRecordsWithRelationship("Child", "ignored", d); },
         "GET", "/1/classes/Child" + whereOf({{"Child", user7}}), "application/json", ""},
        {"getRecordsWithArrayContaining",
         [](Parse& p, Parse::Done d) { p.getRecordsWithArrayContaining("K", "tags", {"x"}, d); }, "GET",
         "/1/classes/K" + whereOf({{"tags", {{"$all", {"x"}}}}}), "application/json", ""},
        {"uploadFile", [this](Parse& p, Parse::Done d) { p.uploadFile("pic.png", "application/x-thing", files.path(), d); },
         "POST", "/1/files/pic.png", "application/x-thing", std::string("PNG\0data", 8), false},
        {"uploadPhoto", [this](Parse& p, Parse::Done d) { p.uploadPhoto("pic.png", "png", files.path(), d); }, "POST",
         "/1/files/pic.png", "image/png", std::string("PNG\0data", 8), false},
    };
    for (const auto& c : cases) {
        // The cases share one server, so the previous case's request has to go before exactly one
        // can be expected.
        server.clear();
        run([&](Parse::Done d) { c.call(rest(), d); });
        auto reqs = server.requests();
        ASSERT_EQ(reqs.size(), 1u) << c.name;
        const auto& r = reqs[0];
        EXPECT_EQ(r.method, c.method) << c.name;
        EXPECT_EQ(r.target, c.target) << c.name;
        EXPECT_EQ(r.header("X-Parse-Application-Id"), "APPID2") << c.name;
        EXPECT_EQ(r.header("X-Parse-REST-API-Key"), "RESTKEY2") << c.name;
        EXPECT_EQ(r.header("Content-Type"), c.contentType) << c.name;
        // The box starts without a session, and the server's plain reply to the log-in case must
        // not leave one behind for the cases after it.
        EXPECT_FALSE(r.hasHeader("X-Parse-Session-Token")) << c.name;
        // JSON bodies are parsed so that key order doesn't matter. GET cases expect an empty body,
        // which json::parse would throw on, so they are compared as bytes like the uploads.
        if (c.json && !c.body.empty()) {
            EXPECT_EQ(json::parse(r.body), json::parse(c.body)) << c.name;
        } else {
            EXPECT_EQ(r.body, c.body) << c.name;
        }
    }
    EXPECT_EQ(rig->allLog().find("RESTKEY2"), std::string::npos);
}

TEST_F(RestWire, OnlyItsOwnSessionGoesWithItsRequests) {
    // The back-end controller's session belongs to the other application.
    auto& qv = rig->qv();
    // With userId gone, only the controller's id "u9" is left in the box, and the client must not
    // fall back on it.
    qv.erase("userId");
    qv["userSessionToken"] = "r:controller";
    qv["userObjectId"] = "u9";
    // This call needs no user and is sent. The two after it need the parent's id and have to fail
    // without sending anything, which is why one request is expected in total.
    run([&](Parse::Done d) { rest().getAllRecords("K", d); });
    auto r1 = run([&](Parse::Done d) { rest().getRecordsWithRelationship("Child", "", d); });
    auto r2 = run([&](Parse::Done d) { rest().addAChildToParentAccount("Child", "A", "boy", json::array(), 1, d); });
    EXPECT_TRUE(r1.error);
    EXPECT_TRUE(r2.error);
    ASSERT_EQ(server.requests().size(), 1u) << "the controller's user id stood in for this application's";
    EXPECT_FALSE(server.requests()[0].hasHeader("X-Parse-Session-Token"));

    // Its own log-in issues its own session, kept apart from the controller's.
    server.clear();
    server.reply({200, R"({"objectId":"u7","sessionToken":"r:rest","username":"p","email":"p@x.org"})"});
    run([&](Parse::Done d) { rest().login("p", "pw", d); });
    EXPECT_FALSE(server.requests()[0].hasHeader("X-Parse-Session-Token"));
    // The log-in writes userId and the client's own token key and leaves the controller's two
    // values as they were.
    EXPECT_EQ(qv.getString("userSessionToken"), "r:controller");
    EXPECT_EQ(qv.getString("userObjectId"), "u9");
    EXPECT_EQ(qv.getString("userId"), "u7");
    server.clear();
    run([&](Parse::Done d) { rest().getRecordsWithRelationship("Child", "", d); });
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("X-Parse-Session-Token"), "r:rest");
    // The id from the log-in reply is now part of the where condition.
    EXPECT_NE(server.requests()[0].target.find("u7"), std::string::npos);

    // The token is a secret like the controller's: in the key store, not in the box file.
    ASSERT_TRUE(rig->globals->save());
    std::ifstream in(qv.path());
    std::string file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(file.find("r:rest"), std::string::npos);
    EXPECT_EQ(rig->globals->keyStore().get(QV::kRestSessionTokenKey), std::optional<std::string>("r:rest"));
    EXPECT_EQ(rig->allLog().find("r:rest"), std::string::npos);

    // Logging out ends both sessions.
    rig->controller->logOut();
    ASSERT_TRUE(rig->settle());
    // Both base addresses are this server, so whatever the log-out sent is dropped and
    // requests()[0] is the call that follows.
    server.clear();
    run([&](Parse::Done d) { rest().getAllRecords("K", d); });
    EXPECT_FALSE(server.requests()[0].hasHeader("X-Parse-Session-Token"));
}

TEST_F(RestWire, UploadNamesWithPathsAreRefused) {
    // A step up, a subfolder, the bare parent folder and a backslash as separator: each could lead
    // outside the given folder or change the request path.
    for (const char* name : {"../photo.png", "a/b.png", "..", "x\\y.png"}) {
        auto r = run([&](Parse::Done d) { rest().uploadFile(name, "image/png", files.path(), d); });
        EXPECT_TRUE(r.error) << name;
    }
    // The refusal has to come before anything goes out; an error reported after sending would not
    // be enough.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RestWire, ChildrenReplyRebuildsTheListAndClampsTheActiveChild) {
    // Larger than the list about to arrive. With two children 5 is cut down to 2, and with none it
    // becomes 1, not 0, since the value counts from 1.
    rig->qv()["activeChild"] = 5;
    server.reply({200, R"({"results":[{"objectId":"a","childName":"Al","birthDate":["1","2","2015"],"sex":"boy"},
                                      {"objectId":"b","childName":"Bea","avatar":4,"sex":"girl"}]})"});
    run([&](Parse::Done d) { rest().getRecordsWithRelationship("Child", "", d); });
    auto list = rig->qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 2u);
    // Al's record has no avatar, so his row gets 1; Bea's 4 is kept. Each row is name, birth date,
    // avatar, object id and sex.
    EXPECT_EQ(list[0], json::array({"Al", {"1", "2", "2015"}, 1, "a", "boy"}));
    EXPECT_EQ(list[1][2], 4);
    EXPECT_EQ(rig->qv()["activeChild"], 2);
    server.reply({200, R"({"results":[]})"});
    run([&](Parse::Done d) { rest().getRecordsWithRelationship("Child", "", d); });
    EXPECT_TRUE(rig->qv()["childrensObjects"].empty());
    EXPECT_EQ(rig->qv()["activeChild"], 1);
}

TEST_F(RestWire, NewChildIsAppendedWithAvatarOneAndErrorsAppendNothing) {
    rig->qv()["childrensObjects"] = json::array({json::array({"Child", 3, 4, "objectId", "girl"})});
    server.reply({201, R"({"objectId":"n1"})"});
    run([&](Parse::Done d) { rest().addAChildToParentAccount("Child", "Ed", "boy", {"1", "1", "2016"}, 9, d); });
    auto list = rig->qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 2u);
    // The row is built with a null date and avatar 1 although the call passed a date and 9. Those
    // go to the server, and a later children query brings them into the list.
    EXPECT_EQ(list[1], json::array({"Ed", nullptr, 1, "n1", "boy"}));
    server.reply({400, R"({"code":111,"error":"bad"})"});
    run([&](Parse::Done d) { rest().addAChildToParentAccount("Child", "Ed", "boy", {"1", "1", "2016"}, 9, d); });
    // Still two rows: the refused child must not show up locally, as it has no object id.
    EXPECT_EQ(rig->qv()["childrensObjects"].size(), 2u);
}

namespace {
// An empty scene is enough, because the test only looks at whether an overlay is showing.
struct StubOverlay : engine::Scene {};
}  // namespace

TEST_F(RestWire, SignUpStoresTheRequestsNamesAndClosesTheSignUpOverlay) {
    auto& scenes = rig->h->engine().scenes();
    scenes.registerScene("QV.scenesignupoverlay", [] { return std::make_unique<StubOverlay>(); });
    int registered = 0;
    auto handle = rig->h->engine().system().listen("registrationSuccessful", [&](const engine::Event&) { ++registered; });

    struct Case {
        const char* what;
        ScriptedReply reply;
        bool stored;
    };
    // The order matters, as both cases use one box and one counter. The refused sign-up runs
    // first, while isLoggedIn is still false and `registered` is 0; after the good one neither
    // check could hold.
    for (const auto& c : {Case{"error", {400, R"({"code":202,"error":"Account already exists"})"}, false},
                          Case{"good", {201, R"({"objectId":"nu","sessionToken":"r:new","createdAt":"x"})"}, true}}) {
        server.clear();
        // Only /1/users gets the reply of the case. Other targets, such as the e-mail function
        // called after a good sign-up, get an empty result.
        server.script([&](const RecordedRequest& r) {
            return r.target == "/1/users" ? c.reply : ScriptedReply{200, R"({"result":{}})"};
        });
        ASSERT_TRUE(scenes.showOverlay("QV.scenesignupoverlay"));
        rig->h->advance(600);
        ASSERT_NE(scenes.overlay(), nullptr);
        run([&](Parse::Done d) {
            rest().registerNewUser({{"username", "Ann & \"B\""}, {"password", "pw"}, {"email", "ann@x.org"}}, d);
        });
        // run() returns at the sign-up's callback; settling lets the e-mail request finish too, so
        // that it is counted below.
        ASSERT_TRUE(rig->settle());
        rig->h->advance(600);
        // The overlay has to close after a refused sign-up as well as after a good one.
        EXPECT_EQ(scenes.overlay(), nullptr) << c.what;
        auto reqs = server.requests();
        if (c.stored) {
            // The reply contains neither name nor e-mail, so both values can only come from the
            // request.
            EXPECT_EQ(rig->qv().getString("userName"), "Ann & \"B\"");
            EXPECT_EQ(rig->qv().getString("email"), "ann@x.org");
            EXPECT_EQ(rig->qv().getString("userId"), "nu");
            EXPECT_TRUE(rig->qv().getBool("isLoggedIn"));
            EXPECT_EQ(registered, 1);
            ASSERT_EQ(reqs.size(), 2u);
            EXPECT_EQ(reqs[1].target, "/1/functions/sendEmail");
            EXPECT_EQ(json::parse(reqs[1].body), (json{{"email", "ann@x.org"}}));
        } else {
            EXPECT_FALSE(rig->qv().getBool("isLoggedIn"));
            EXPECT_EQ(registered, 0);
            EXPECT_EQ(reqs.size(), 1u);
        }
    }
    EXPECT_EQ(rig->allLog().find("r:new"), std::string::npos);
}

TEST_F(RestWire, BrokenRepliesChangeNothing) {
    AppConfig c;
    // Less than the delay of the stalled reply, so the client gives up before it arrives. That
    // reply is otherwise a valid log-in, which makes it a fair test that a late session isn't
    // stored.
    c.parseTimeoutSeconds = 1;
    struct Case { const char* what; ScriptedReply reply; };
    for (const auto& k : {Case{"500", {500, "{}"}}, Case{"html", {200, "<b>", "text/html"}},
                          Case{"stall", {200, R"({"objectId":"x","sessionToken":"y"})", "application/json", 3000}}}) {
        // Each case has its own server and rig, since the fixture's rig was built without the
        // short timeout. The server is declared first and so outlives the rig that talks to it.
        RecordingServer s;
        s.reply(k.reply);
        BackendRig r(s.base(), s.base(), c);
        r.qv()["userId"] = "u7";
        // A copy of the whole box, so that a change to any key shows up, not just one to the
        // session or the list of children.
        auto before = r.qv().data();
        std::optional<ParseResult> got;
        r.rest->login("a", "b", [&](const ParseResult& x) { got = x; });
        ASSERT_TRUE(pumpUntil(r.h->engine(), [&] { return got.has_value(); }, 10)) << k.what;
        // Without this the second wait would end at once on the log-in's result.
        got.reset();
        r.rest->getRecordsWithRelationship("Child", "", [&](const ParseResult& x) { got = x; });
        ASSERT_TRUE(pumpUntil(r.h->engine(), [&] { return got.has_value(); }, 10)) << k.what;
        EXPECT_EQ(r.qv().data(), before) << k.what;
    }
}
