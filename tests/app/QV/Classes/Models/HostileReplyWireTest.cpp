// Well-formed JSON replies with values of the wrong type or shape, from a loopback server, to
// both Parse clients: the app goes on, the family box stays as it was, and one line says why.
#include "support/BackendRig.h"
#include "QV/Classes/Scores/Scores.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace testsupport;
using nlohmann::json;
using QV::Classes::Models::Parse;

namespace {

// Everything the server is asked answers this body, except what the case names.
struct Hostile {
    // Names the case in the trace when a check fails.
    const char* what;
    std::string body;
    const char* logLine;  // the one line that says why nothing changed
};

// Counts lines, not hits: a line holding the text twice counts once. Callers take the log's length
// just before the request and pass it as from, so lines written during set-up stay out of the
// count.
size_t linesWith(BackendRig& rig, size_t from, const std::string& needle) {
    const auto& lines = rig.h->engine().log().lines();
    size_t n = 0;
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(needle) != std::string::npos) ++n;
    return n;
}

// The box of a logged-in parent with one real child.
void loggedIn(BackendRig& rig) {
    // The box is filled by hand and not through a log-in, so the server has seen no request yet
    // and a test can count from zero.
    auto& qv = rig.qv();
    qv["userName"] = "parent";
    qv["userPassword"] = "pw";
    qv["isLoggedIn"] = true;
    qv["userObjectId"] = "u1";
    qv["userId"] = "u7";
    // In a row the name comes first, the avatar third, the record id fourth and the gender last.
    qv["childrensObjects"] = json::array({json::array({"Ann", 3, 2, "c1", "girl"})});
    // Counts from 1, so this is Ann's row.
    qv["activeChild"] = 1;
}

// Events sent on the app bus other than the requests themselves.
std::vector<std::string> answersSent(BackendRig& rig) {
    std::vector<std::string> out;
    // The requests travel on the same bus as the answers, under onParseState. Without this filter
    // a test's own request would count as an answer.
    for (const auto& e : rig.h->appEvents())
        if (e.name != "onParseState") out.push_back(e.name + " " + e.phase);
    return out;
}

}  // namespace

TEST(HostileReplies, ControllerChangesNothing) {
    struct Case {
        Hostile reply;
        const char* phase;
        json fields;
    };
    const json login = {{"username", "parent"}, {"password", "pw"}};
    const json signUp = {{"username", "parent"}, {"password", "pw"}, {"email", "p@x.org"}};
    const json child = {{"childName", "Bo"}, {"gender", "boy"}, {"ageYear", "2017"}, {"ageMonth", "2"}, {"ageDay", "5"}};
    // Each body parses as JSON, so it gets past the parser and has to be stopped by the checks on
    // types and shape. The third text is only a part of the expected log line.
    const std::vector<Case> cases = {
        {{"numeric user id", R"({"objectId":1,"sessionToken":"r:t"})", "log-in reply without a session"}, "login", login},
        {{"null token", R"({"objectId":"u2","sessionToken":null})", "log-in reply without a session"}, "login", login},
        {{"token a list", R"({"objectId":"u2","sessionToken":["r:t"]})", "error in autologin"}, "autoLogin", {}},
        {{"numeric sign-up id", R"({"objectId":5,"sessionToken":"r:t","createdAt":"x"})", "sign-up reply without a session"},
         "signUp", signUp},
        {{"results of numbers", R"({"results":[1]})", "nothing changed"}, "queryChildren", {}},
        {{"numeric child id", R"({"results":[{"objectId":5,"name":"X"}]})", "nothing changed"}, "queryChildren", {}},
        {{"results not a list", R"({"results":{"objectId":"c2"}})", "nothing changed"}, "queryChildren", {}},
        {{"results null", R"({"results":null})", "nothing changed"}, "queryChildren", {}},
        {{"new child id a number", R"({"objectId":7})", "the reply has no record id"}, "addChild", child},
        {{"watch id null", R"({"objectId":null})", "the reply has no record id"}, "onSubmitPhoto", {{"caption", "c"}}},
        {{"score id a record", R"({"objectId":{"a":1}})", "the reply has no record id"}, "submitScores", {{"appName", "A"}}},
        {{"score results a text", R"({"results":"many"})", "nothing changed"}, "queryScores", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reply.what) + " to " + c.phase);
        RecordingServer server;
        // One reply serves whatever is asked, so a wrongly sent follow-up would be answered and
        // recorded too, and would show in the request count below.
        server.reply({200, c.reply.body});
        AppConfig config;
        config.parseTimeoutSeconds = 2;
        BackendRig rig(server.base(), server.base(), config);
        loggedIn(rig);
        // A copy of the whole box, so the comparison also catches a key that was added or removed,
        // not only changed values.
        auto before = rig.qv().data();
        // Drops the events of the set-up; answersSent then sees only what this request caused.
        rig.clearEvents();
        size_t from = rig.h->engine().log().lines().size();
        rig.request(c.phase, c.fields);
        ASSERT_TRUE(rig.settle(10));
        EXPECT_EQ(rig.qv().data(), before);
        // No answer event may go out either, or listeners would act on data that was never stored.
        EXPECT_EQ(answersSent(rig), std::vector<std::string>{});
        // Exactly one line: none would hide the failure, and two would mean it was handled twice.
        EXPECT_EQ(linesWith(rig, from, c.reply.logLine), 1u);
        EXPECT_EQ(server.requests().size(), 1u) << "a follow-up request went out on a broken reply";
    }
}

TEST(HostileReplies, ControllerFollowUpsOfGoodRequestsTakeBrokenReplies) {
    // The first reply is good; the one after it is hostile.
    struct Case {
        const char* what;
        const char* phase;
        json fields;
        std::string firstTarget, firstBody, secondBody;
        const char* logLine;
    };
    const json child = {{"childName", "Bo"}, {"gender", "boy"}, {"ageYear", "2017"}, {"ageMonth", "2"}, {"ageDay", "5"}};
    const std::vector<Case> cases = {
        {"relation update time a number", "addChild", child, "/1/classes/child", R"({"objectId":"c9"})", R"({"updatedAt":5})",
         "children relation updated at an unknown time"},
        {"stored file name a number", "onSubmitPhoto", {{"caption", "c"}}, "/1/classes/watches", R"({"objectId":"w1"})",
         R"({"name":5,"url":"http://x"})", "the reply has no stored name"},
        {"avatar update time null", "updateAvatar", {{"childId", "c1"}, {"avatar", 3}}, "", "", R"({"updatedAt":null})",
         "updated at an unknown time"},
    };
    TempDir dir;
    // The submit-photo request uploads a file of this name from the photo folder, so it has to
    // exist for the second request to be sent at all.
    std::ofstream(dir / "photo.png", std::ios::binary) << "PNG";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingServer server;
        server.script([&](const RecordedRequest& r) {
            // The order of the tests matters: the good first reply, then an empty list for the
            // children query that addChild also sends, and the hostile body for the rest. The
            // avatar case has an empty firstTarget, which matches no request, so its very first
            // reply is the hostile one.
            if (r.target == c.firstTarget) return ScriptedReply{201, c.firstBody};
            // The question mark keeps the query apart from the POST that creates a child at the
            // same path.
            if (r.target.rfind("/1/classes/child?", 0) == 0) return ScriptedReply{200, R"({"results":[]})"};
            return ScriptedReply{200, c.secondBody};
        });
        BackendRig rig(server.base(), server.base());
        loggedIn(rig);
        rig.controller->setPhotoFolder(dir.path());
        size_t from = rig.h->engine().log().lines().size();
        rig.request(c.phase, c.fields);
        ASSERT_TRUE(rig.settle(10));
        // Only the log line is checked. The first request succeeded, so the box is not required to
        // stay as it was.
        EXPECT_EQ(linesWith(rig, from, c.logLine), 1u);
    }
}

TEST(HostileReplies, ChildRecordsOfTheWrongShapeAreSkipped) {
    RecordingServer server;
    // Seven results: the first five have no text as objectId and are dropped, while c2 and c3 have
    // one and are kept.
    server.reply({200, R"({"results":[1,"x",null,[],{"objectId":5},
        {"objectId":"c2","name":7,"avatar":"big","gender":null},
        {"objectId":"c3","name":"Cy","avatar":4.0,"gender":"boy"}]})"});
    BackendRig rig(server.base(), server.base());
    loggedIn(rig);
    size_t from = rig.h->engine().log().lines().size();
    rig.request("queryChildren");
    ASSERT_TRUE(rig.settle());
    // A field of the wrong type falls back on its own and does not cost the record: for c2 the
    // name 7 becomes an empty text, the avatar "big" becomes 1 and the null gender an empty text.
    // The 4.0 of c3 is a number and passes as avatar 4.
    EXPECT_EQ(rig.qv()["childrensObjects"],
              json::array({json::array({"", 3, 1, "c2", ""}), json::array({"Cy", 3, 4, "c3", "boy"})}));
    EXPECT_EQ(linesWith(rig, from, "5 results that are not child records skipped"), 1u);
}

TEST(HostileReplies, ScoreRecordsKeepOnlyRecordsAndTexts) {
    RecordingServer server;
    // The bare 3 is not a record and is dropped, which leaves one entry in temporaryScores. The
    // record after it mixes usable fields with fields of the wrong type.
    server.reply({200, R"({"results":[3,{"score1Name":5,"score1Type":"binary","score1Category":["m"],
        "score1AmountTotal":"10","score1AmountCorrect":2,"score2Type":7,"score2Name":"Two"}]})"});
    BackendRig rig(server.base(), server.base());
    loggedIn(rig);
    QV::Classes::Scores::Scores scores(rig.app());
    // Set up on the app bus before the query goes out, so that it is there when the scores arrive.
    scores.init({.scene = &rig.app().app, .disp = &rig.h->engine().stage()});
    rig.request("queryScores");
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.qv()["temporaryScores"].size(), 1u);
    const auto& sheet = rig.qv()["scores"]["recordedScores"];
    // A name or category that is not a text leaves its key out of the sheet; it is not turned into
    // a text.
    EXPECT_FALSE(sheet.contains("score1Name"));
    EXPECT_FALSE(sheet.contains("score1Category"));
    // The text "10" is not read as a number, so the total is 0, while the real number 2 beside it
    // is taken over.
    EXPECT_EQ(sheet["score1AmountTotal"], 0);
    EXPECT_EQ(sheet["score1AmountCorrect"], 2);
    EXPECT_EQ(sheet["score2Name"], "Two");
    EXPECT_EQ(sheet["score2Category"], "math");  // type 7 is not "binary": only the name changes
}

TEST(HostileReplies, RestClientChangesNothing) {
    struct Case {
        Hostile reply;
        Parse::Reply which;
        std::function<void(Parse&, Parse::Done)> call;
    };
    // Each row names the kind of reply twice over: call sends the matching request, and which
    // tells handleReply how to read the same body later.
    const std::vector<Case> cases = {
        {{"numeric log-in id", R"({"objectId":1,"sessionToken":"r:t","username":"p"})", "nothing stored"}, Parse::Reply::LogIn,
         [](Parse& p, Parse::Done d) { p.login("p", "pw", d); }},
        {{"token null", R"({"objectId":"u2","sessionToken":null})", "nothing stored"}, Parse::Reply::LogIn,
         [](Parse& p, Parse::Done d) { p.login("p", "pw", d); }},
        {{"numeric sign-up token", R"({"objectId":"u2","sessionToken":9})", "sign-up failed"}, Parse::Reply::SignUp,
         [](Parse& p, Parse::Done d) { p.registerNewUser({{"username", "p"}, {"password", "pw"}, {"email", "e@x"}}, d); }},
        {{"results of numbers", R"({"results":[1]})", "nothing changed"}, Parse::Reply::ChildrenList,
         [](Parse& p, Parse::Done d) { p.getRecordsWithRelationship("Child", "", d); }},
        {{"numeric child id", R"({"results":[{"objectId":5}]})", "nothing changed"}, Parse::Reply::ChildrenList,
         [](Parse& p, Parse::Done d) { p.getRecordsWithRelationship("Child", "", d); }},
        {{"results a number", R"({"results":12})", "nothing changed"}, Parse::Reply::ChildrenList,
         [](Parse& p, Parse::Done d) { p.getRecordsWithRelationship("Child", "", d); }},
        {{"new child id a list", R"({"objectId":["n1"]})", "the reply has no record id"}, Parse::Reply::NewChild,
         [](Parse& p, Parse::Done d) { p.addAChildToParentAccount("Child", "Ed", "boy", {"1", "1", "2016"}, 3, d); }},
        {{"stored file url a number", R"({"name":"f.png","url":1})", "no record made"}, Parse::Reply::StoredFile,
         [](Parse& p, Parse::Done d) { p.uploadFileWithRecord("pic.png", "image/png", "", "Photo", "kim", d); }},
    };
    TempDir files;
    std::ofstream(files / "pic.png", std::ios::binary) << "PNG";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.what);
        RecordingServer server;
        server.reply({200, c.reply.body});
        BackendRig rig(server.base(), server.base());
        loggedIn(rig);
        auto before = rig.qv().data();
        size_t from = rig.h->engine().log().lines().size();
        bool done = false;
        auto call = c.call;
        // The upload reads its file from the folder given.
        if (c.which == Parse::Reply::StoredFile) {
            // The folder is known only at run time, so this call replaces the row's own lambda,
            // which names no folder and is not run for this case.
            rig.rest->uploadFileWithRecord("pic.png", "image/png", files.path(), "Photo", "kim",
                                           [&](const auto&) { done = true; });
        } else {
            call(*rig.rest, [&](const auto&) { done = true; });
        }
        // The callback shows that the client gave its answer; the settle after it gives a
        // follow-up request time to go out before the requests are counted.
        ASSERT_TRUE(pumpUntil(rig.h->engine(), [&] { return done; }));
        ASSERT_TRUE(rig.settle(10));
        EXPECT_EQ(rig.qv().data(), before);
        EXPECT_EQ(linesWith(rig, from, c.reply.logLine), 1u);
        EXPECT_EQ(server.requests().size(), 1u) << "a follow-up request went out on a broken reply";

        // The same body through the entry point without a network changes nothing either.
        engine::HttpReply reply;
        // A good status, so that the body alone decides the outcome.
        reply.status = 200;
        reply.body = c.reply.body;
        rig.rest->handleReply(c.which, reply);
        EXPECT_EQ(rig.qv().data(), before);
    }
}

TEST(HostileReplies, DeeplyNestedRepliesAreRefusedBeforeParsing) {
    RecordingServer server;
    // The brackets balance, so this is valid JSON, 100000 lists deep. Code that walks such a value
    // by recursion could run out of stack, so the depth has to be judged before a tree is built.
    std::string deep = R"({"results":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    server.reply({200, deep});
    BackendRig rig(server.base(), server.base());
    loggedIn(rig);
    auto before = rig.qv().data();
    // Both clients ask the same server: the controller through this event, the REST client through
    // the call below.
    rig.request("queryChildren");
    bool done = false;
    rig.rest->getRecordsWithRelationship("Child", "", [&](const auto& r) {
        // This check runs only if the callback is called, which is why done is tested after the
        // settle.
        EXPECT_TRUE(r.error);
        done = true;
    });
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(done);
    EXPECT_EQ(rig.qv().data(), before);
}
