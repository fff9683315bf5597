/*
 * Drives the front end against a scripted loopback back end and checks what goes over the wire,
 * what lands in the text files and which alert or page follows. A network test scripts its
 * replies, starts a call and lets waitFor() run frames until a request, file or alert turns up.
 * Feed replies must be scripted before the first router() call, as that call already asks for the
 * feed. The later tests cover stored sign-ins, play time and the sealing key, then the date rules
 * and the parent gate, which need no back end.
 */
#include "Classes/ParentGate.h"
#include "quindarvelAssets/TextFiles.h"
#include "quindarvelAssets/addChildAssets/dateRules.h"
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "support/HeadlessApp.h"
#include "LoopbackBackEnd.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

TEST_F(QuindarvelTest, LoginSendsTheExactRequestSealsThePasswordAndFetchesTheChild) {
    // Holds a quote, a backslash and a letter outside ASCII, so it arrives intact only if the
    // request body is escaped and encoded properly.
    const std::string password = "pa\"ss\\w\u00f6rd";
    router().init();
    // No email is given here, so the user name, itself an address, goes out in the request's email
    // field.
    router().backEnd().loginUser({{"username", "mum@x.org"}, {"password", password}});
    // The child's file comes from a second request that follows the login, so once it exists the
    // sign-in has gone all the way through.
    ASSERT_TRUE(waitFor([&] { return router().files().exists("childRegistered.txt"); }));
    EXPECT_TRUE(backend.saw("POST //user/login " + std::string(R"({"email":"mum@x.org","passWord":"pa\"ss\\wörd"})")));
    EXPECT_EQ(router().backEnd().parentID, "p/1");
    // The last child of the list, its empty avatar made 1.
    EXPECT_EQ(slurp("childRegistered.txt"), "Cy\n05062017\n1");
    EXPECT_EQ(router().files().line("loggedUser.txt", 0), "mum@x.org");
    EXPECT_EQ(router().unsealLine(router().files().line("loggedUser.txt", 1)), password);
    // The clear password is in no file and no log line.
    for (auto& f : {"loggedUser.txt", "registerUser.txt", "childRegistered.txt"})
        EXPECT_EQ(slurp(f).find("pa\"ss"), std::string::npos) << f;
    for (auto& line : h->engine().log().lines()) EXPECT_EQ(line.find("pa\"ss"), std::string::npos) << line;
    // The id p/1 holds a slash, which must travel as %2F to stay inside the query value.
    EXPECT_TRUE(backend.saw("GET //child/list?userId=p%2F1"));
    EXPECT_TRUE(backend.saw("GET //user/get/?userId=p%2F1"));
    // Written from the reply to the user request, which is separate from the child list, so it
    // needs a wait of its own.
    ASSERT_TRUE(waitFor([&] { return router().files().exists("registerUser.txt"); }));
    EXPECT_EQ(router().files().line("registerUser.txt", 0), "mum");
    EXPECT_EQ(router().unsealLine(router().files().line("registerUser.txt", 2)), password);
}

TEST_F(QuindarvelTest, ServerErrorEndsInTheLoginAlertAndChangesNothing) {
    // The body still carries a user id, so the test shows that the status alone is enough to turn
    // the reply down.
    backend.set("//user/login", {500, R"({"userId":"x"})"});
    router().init();
    router().backEnd().loginUser({{"username", "a"}, {"password", "b"}});
    ASSERT_TRUE(waitFor([&] { return h->engine().alerts().current() != nullptr; }));
    EXPECT_EQ(h->engine().alerts().current()->title, "Login Error");
    EXPECT_FALSE(router().backEnd().parentID);
    EXPECT_FALSE(router().files().exists("loggedUser.txt"));
}

// Every operation's request as it goes on the wire: string-only bodies in the given order.
TEST_F(QuindarvelTest, WireFormatOfEveryOperation) {
    auto& be = router().backEnd();
    struct Case {
        std::function<void()> call;
        // Compared with the start of each recorded request by Backend::saw(), so method, path and
        // body must match from the first character.
        std::string request;
    };
    // The first case gives both an email and a user name, and only the email is sent. An empty
    // avatar goes out as "1". Both GET requests carry the parent id, where "p 1/x" becomes
    // p%201%2Fx: the space turns into %20 and the slash into %2F.
    const std::vector<Case> cases = {
        {[&] { be.loginUser({{"email", "e@x"}, {"username", "u"}, {"password", "p"}}); },
         R"(POST //user/login {"email":"e@x","passWord":"p"})"},
        {[&] { be.registerUser({{"username", "Zoë \"Z\""}, {"email", "z@x"}, {"password", "a\\b"}}); },
         R"(POST //user/register {"userName":"Zoë \"Z\"","email":"z@x","passWord":"a\\b"})"},
        {[&] { be.registerChild({{"childName", "Ann"}, {"birthday", "07032007"}, {"avatar", ""}}); },
         R"(POST //child/add {"parentId":"p 1/x","childName":"Ann","birthday":"07032007","avatarId":"1"})"},
        {[&] { be.getUser("p"); }, "GET //user/get/?userId=p%201%2Fx"},
        {[&] { be.getChild(); }, "GET //child/list?userId=p%201%2Fx"},
    };
    for (auto& c : cases) {
        // Replies of earlier cases set the parent id again.
        be.parentID = "p 1/x";
        c.call();
        EXPECT_TRUE(waitFor([&] { return backend.saw(c.request); })) << c.request;
    }
}

TEST_F(QuindarvelTest, TakenUserNameSignsInWithTheSameDetails) {
    // The refusal comes with status 200, so it is the error name in the body that leads on to the
    // sign-in.
    backend.set("//user/register", {200, R"({"error":"UserNameExists"})"});
    router().backEnd().registerUser({{"username", "mum"}, {"email", "mum@x.org"}, {"password", "pw"}});
    ASSERT_TRUE(waitFor([&] { return backend.saw("POST //user/login"); }));
    EXPECT_TRUE(backend.saw(R"(POST //user/login {"email":"mum@x.org","passWord":"pw"})"));
}

// Replies of the child list: what becomes of each.
TEST_F(QuindarvelTest, ChildListRepliesAndFaults) {
    struct Case {
        Backend::Reply reply;
        const char* alert;  // "" for none
        bool addChildPage;
    };
    // An empty list is a proper answer from a parent without children and leads to the add-a-child
    // page. An error object, a status of 500 and a body that is no JSON all end in the same alert.
    const std::vector<Case> cases = {
        {{200, "[]"}, "", true},
        {{200, R"({"error":"NoSuchUser"})"}, "Error", false},
        {{500, "{}"}, "Error", false},
        {{200, "<html>oops</html>"}, "Error", false},
    };
    for (auto& c : cases) {
        // Starts over with empty documents and no alert or page left from the case before, either
        // of which would end the wait below too early.
        restart();
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(300);
        backend.set("//child/list", c.reply);
        router().backEnd().getChild();
        ASSERT_TRUE(waitFor([&] { return h->engine().alerts().current() || h->find("addChildGroup"); }));
        // The wait ends at the first sign of an outcome. These extra 400 ms give a second one time
        // to appear, so an alert together with the page would be caught.
        h->advance(400);
        auto* a = h->engine().alerts().current();
        EXPECT_EQ(a ? a->title : "", c.alert) << c.reply.body;
        if (a) {
            EXPECT_EQ(a->message, "Can't retrieve child data");
        }
        EXPECT_EQ(h->find("addChildGroup") != nullptr, c.addChildPage) << c.reply.body;
        EXPECT_FALSE(router().files().exists("childRegistered.txt"));
    }
}

TEST_F(QuindarvelTest, RefusedPortEndsInTheRegistrationAlert) {
    HeadlessOptions o;
    o.config.qvBackEndBase = "http://127.0.0.1:1/";
    o.config.qvFeedBase = "http://127.0.0.1:1";
    HeadlessApp other(o);
    other.app().quindarvel().backEnd().registerUser({{"username", "a"}, {"email", "b"}, {"password", "c"}});
    // waitFor() advances the fixture's own app, so this second app needs its own loop: up to 300
    // rounds of 10 ms, about 3 s of real time.
    for (int i = 0; i < 300 && !other.engine().alerts().current(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        other.advance(17);
    }
    ASSERT_NE(other.engine().alerts().current(), nullptr);
    EXPECT_EQ(other.engine().alerts().current()->title, "Registration Error");
}

TEST_F(QuindarvelTest, FeedWalkStopsAtTheFirstGapAndFetchesOnlyMissingPlainIcons) {
    // The walk takes a.png, passes over app2 because its name holds a path, app3 because c.png is
    // cached and app4 because it has no icon, then asks for e.png. There is no app6, so it ends
    // there and g.png of app7 is not requested.
    backend.set("/recommendation/recommendationfeedandroid.json",
                {200, R"({"AppsFeed":{"app1":{"iconUrl":"a.png"},"app2":{"iconUrl":"../x.png"},"app3":{"iconUrl":"c.png"},)"
                      R"("app4":{"name":"no icon"},"app5":{"iconUrl":"e.png"},"app7":{"iconUrl":"g.png"}},)"
                      R"("metaSettings":{"accBlock1":{"imageUrl":"b1.png"},"statsBlock2":{"imageUrl":"b4.png"}}})"});
    backend.set("/recommendation/appicons/a.png", {200, "PNG-A"});
    backend.set("/recommendation/appicons/e.png", {500, "error page"});
    auto caches = h->engine().platform().cachesDir();
    std::filesystem::create_directories(caches);
    { std::ofstream(caches / "c.png") << "cached"; }
    { std::ofstream(caches / "b1.png") << "old block"; }
    router();  // loads the front end, which asks for the feed
    // Waits for a block's picture as well as for the first icon, so both kinds of download have
    // been started before the checks.
    ASSERT_TRUE(waitFor([&] { return backend.saw("GET /recommendation/appicons/b4.png"); }));
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(caches / "a.png"); }));
    h->advance(200);
    EXPECT_TRUE(backend.saw("GET /recommendation/appicons/a.png"));
    EXPECT_FALSE(backend.saw("GET /recommendation/appicons/c.png"));
    EXPECT_TRUE(backend.saw("GET /recommendation/appicons/e.png"));
    EXPECT_FALSE(backend.saw("GET /recommendation/appicons/g.png"));
    // The path in app2's name could reach the server encoded or already resolved, so both
    // spellings are ruled out.
    EXPECT_FALSE(backend.saw("GET /recommendation/appicons/..%2Fx.png"));
    EXPECT_FALSE(backend.saw("GET /recommendation/x.png"));
    // A block's picture is requested although b1.png lies in the caches folder, unlike an app's
    // icon, which is skipped once it is cached.
    EXPECT_TRUE(backend.saw("GET /recommendation/appicons/b1.png"));
    auto& events = h->engine().analytics().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "Android Feed Called"), events.end());
    // The walk's end does not shorten what is stored: the saved feed still holds app7, beyond the
    // gap.
    EXPECT_NE(router().files().readRaw("reccomendedData.txt")->find("app7"), std::string::npos);
    std::ifstream a(caches / "a.png");
    std::string got((std::istreambuf_iterator<char>(a)), {});
    EXPECT_EQ(got, "PNG-A");
    EXPECT_FALSE(std::filesystem::exists(caches / "e.png"));  // an error page is never saved
    // Each icon fetched is logged as left out of cloud backup: "icloud off" and its name.
    auto lines = h->engine().log().lines();
    // The name follows the words without a space. The line is written for e.png too, although its
    // download failed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "icloud offa.png"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "icloud offe.png"), 1);
    EXPECT_EQ(logLines("icloud off"), 2u) << "icons already cached are not fetched again";
}

TEST_F(QuindarvelTest, FeedThatIsNotAnObjectKeepsTheSavedOne) {
    for (const char* body : {"[1,2]", "not json"}) {
        HeadlessOptions o;
        o.config.qvFeedBase = "http://127.0.0.1:" + std::to_string(backend.port);
        HeadlessApp other(o);
        // Written through a TextFiles of its own, because asking the app for its front end would
        // already start the feed request.
        quindarvelAssets::TextFiles(other.documents()).writeRaw("reccomendedData.txt", "{\"AppsFeed\":{}}");
        backend.set("/recommendation/recommendationfeedandroid.json", {200, body});
        // The back end serves both rounds and keeps its list of requests, so the loop below looks
        // for growth and not for a first entry.
        size_t before = backend.requests().size();
        other.app().quindarvel();
        for (int i = 0; i < 300 && backend.requests().size() == before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            other.advance(17);
        }
        // The loop ends as soon as the request is recorded, before its reply has been handled.
        // These frames let the app take the reply in, so an overwritten file would show.
        other.advance(200);
        EXPECT_EQ(*quindarvelAssets::TextFiles(other.documents()).readRaw("reccomendedData.txt"), "{\"AppsFeed\":{}}");
    }
}

TEST_F(QuindarvelTest, UpdateTimeAddsEachSecondOnce) {
    router().files().write("savedTime.txt", {"500"});
    // Brings the engine's clock to exactly 100 s whatever has run so far. Added to the stored 500
    // that makes 600 seconds, or 0 hours and 10 minutes.
    h->advance(100000 - h->engine().clock().nowMs());
    auto t = router().updateTime();
    EXPECT_EQ(slurp("savedTime.txt"), "600");
    EXPECT_EQ(t.hours, 0);
    EXPECT_EQ(t.minutes, 10);
    h->advance(30000);
    router().updateTime();
    // Only the 30 s since the last call are added. Counting from the start again would add 130 and
    // give 730.
    EXPECT_EQ(slurp("savedTime.txt"), "630");
}

TEST_F(QuindarvelTest, UpdateStatAddsAndRefusesNamesThatAreNotPlain) {
    // There is no file for this name yet, so the first call stores 7 and 9 as they are. The second
    // adds 1 to each, giving 8 and 10 on two lines.
    router().updateStat({"colors_id", 7, 9});
    router().updateStat({"colors_id", 1, 1});
    EXPECT_EQ(slurp("colors_id.txt"), "8\n10");
    // With its path followed, this name would end up in the folder above the documents, which is
    // where the check below looks.
    router().updateStat({"../evil", 1, 1});
    // One missing number refuses the whole update, so not even the value that was given is
    // written.
    router().updateStat({"x", std::nullopt, 1});
    EXPECT_FALSE(std::filesystem::exists(h->documents().parent_path() / "evil.txt"));
    EXPECT_FALSE(router().files().exists("x.txt"));
}

TEST_F(QuindarvelTest, FirstOpeningShowsTheIntroAndSkipClosesTheLayer) {
    router().init();
    h->advance(300);
    ASSERT_NE(h->find("firstPageGroup"), nullptr);
    h->engine().touchBegan(0.88 * 1024, 0.91 * 768);
    h->engine().touchEnded(0.88 * 1024, 0.91 * 768);
    h->advance(300);
    EXPECT_EQ(h->find("firstPageGroup"), nullptr);
    // Closing the page is not enough: the front end itself must also report that it is no longer
    // open.
    EXPECT_FALSE(router().isOpen());
}

TEST_F(QuindarvelTest, AddChildChecksTheFormRewritesTheDateAndSendsTheChosenAvatar) {
    router().backEnd().parentID = "p1";
    router().init();
    h->advance(400);
    router().loadAddChild();
    h->advance(400);
    auto field = [&](const char* name) { return static_cast<engine::TextField*>(h->find(name)); };
    // Presses the page's done button, returns the message of the alert it raised and dismisses
    // every alert, so the next attempt starts clear. An empty result means that the form was
    // accepted.
    auto done = [&] {
        h->engine().touchBegan(0.84 * 1024, 0.065 * 768);
        h->engine().touchEnded(0.84 * 1024, 0.065 * 768);
        std::string msg = h->engine().alerts().current() ? h->engine().alerts().current()->message : "";
        while (h->engine().alerts().current()) h->engine().alerts().press(0);
        return msg;
    };
    // The form reports one problem at a time, in the order name, birthday, avatar. Each step below
    // mends the one just reported and expects the next.
    EXPECT_EQ(done(), "Please insert a name");
    field("childName")->setText("Zoë \"Z\"");
    field("childDay")->setText("7");
    field("childMonth")->setText("3");
    // Day and month are filled in by now, but without a year the birthday still counts as missing.
    EXPECT_EQ(done(), "Please insert a birthday");
    field("childYear")->setText("7");
    EXPECT_EQ(done(), "Please choose an avatar");
    ASSERT_TRUE(h->tapNamed("avatar3"));
    ASSERT_TRUE(h->tapNamed("avatar5"));
    // Only avatar 5 shows as chosen.
    EXPECT_TRUE(h->find("avatar3")->isVisible);
    // The chosen avatar is marked by hiding its own object, so false here means chosen. Choosing 5
    // also undid the choice of 3.
    EXPECT_FALSE(h->find("avatar5")->isVisible);
    EXPECT_EQ(done(), "");
    // Accepting the form rewrites its fields: 7 becomes 07, 3 becomes 03 and the year 7 becomes
    // 2007. Run together they make the birthday 07032007 that is sent and stored.
    EXPECT_EQ(field("childDay")->text(), "07");
    EXPECT_EQ(field("childMonth")->text(), "03");
    EXPECT_EQ(field("childYear")->text(), "2007");
    ASSERT_TRUE(waitFor([&] { return router().files().exists("childRegistered.txt"); }));
    EXPECT_TRUE(backend.saw(R"(POST //child/add {"parentId":"p1","childName":"Zoë \"Z\"","birthday":"07032007","avatarId":"5"})"));
    // The file keeps the name as it was typed, with plain quotes; the backslashes belong to the
    // JSON request alone.
    EXPECT_EQ(slurp("childRegistered.txt"), "Zoë \"Z\"\n07032007\n5");
}

TEST_F(QuindarvelTest, StoredSignInOpensTheSignInPageAndSignsInAtOnce) {
    // Sealed with this app's own key, since a line sealed under another one would not open and
    // would count as no password.
    router().files().write("loggedUser.txt", {"mum@x.org", *router().seal().seal("pw")});
    router().init();
    ASSERT_TRUE(waitFor([&] { return backend.saw("POST //user/login"); }));
    EXPECT_TRUE(backend.saw(R"(POST //user/login {"email":"mum@x.org","passWord":"pw"})"));
    EXPECT_EQ(static_cast<engine::TextField*>(h->find("signInPassword"))->text(), "pw");
    // The field keeps the real text and masks just what it shows, with one bullet for each
    // character.
    EXPECT_EQ(static_cast<engine::TextField*>(h->find("signInPassword"))->shown().text, "\u2022\u2022");
}

TEST_F(QuindarvelTest, APasswordThatDoesNotUnsealCountsAsNoStoredDetails) {
    // The line has the prefix of a sealed password but does not open. The sign-in page still comes
    // up, with its password empty, and no login is sent.
    router().files().write("loggedUser.txt", {"mum@x.org", "s1:AAAA"});
    router().init();
    h->advance(500);
    ASSERT_NE(h->find("signInGroup"), nullptr);
    EXPECT_EQ(static_cast<engine::TextField*>(h->find("signInPassword"))->text(), "");
    EXPECT_FALSE(backend.saw("POST //user/login"));
}

// Suspend and exit book the run time not yet counted, each second once.
TEST_F(QuindarvelTest, SuspendAndExitAddThePlayTimeOnce) {
    router().files().write("savedTime.txt", {"500"});
    router();  // the front end's first use starts the counting
    auto system = [&](const char* phase) { h->engine().system().dispatch("system", phase); };
    // Sets the clock to 90 s, so the first suspend turns the stored 500 into 590.
    h->advance(90000 - h->engine().clock().nowMs());
    system("applicationSuspend");
    EXPECT_EQ(slurp("savedTime.txt"), "590");
    // No time has passed since the last booking, so neither a second suspend nor the resume
    // changes the total.
    system("applicationSuspend");
    system("applicationResume");
    EXPECT_EQ(slurp("savedTime.txt"), "590");
    // Exit books just these 10 s, counted from the last booking, and 590 becomes 600.
    h->advance(10000);
    system("applicationExit");
    EXPECT_EQ(slurp("savedTime.txt"), "600");
}

TEST_F(QuindarvelTest, PlayTimeIsNotBookedBeforeTheFrontEndIsUsed) {
    h->advance(5000);
    h->engine().system().dispatch("system", "applicationSuspend");
    // Looks at the folder directly, because calling router() would itself be the first use that
    // starts the counting.
    EXPECT_FALSE(std::filesystem::exists(h->documents() / "savedTime.txt"));
}

// A headless run keeps the sealing key in a file of its own, never in the desktop's
// credential store, so a second run on the same documents unseals what the first sealed.
TEST_F(QuindarvelTest, HeadlessRunsKeepTheirKeyInTheirOwnFile) {
    // Declared before both apps, so the folder with the key file outlives the first one and is
    // there for the second.
    TempDir dir;
    HeadlessOptions o;
    o.documentsDir = dir.path();
    o.config.qvBackEndBase = "http://127.0.0.1:1/";
    o.config.qvFeedBase = "http://127.0.0.1:1";
    std::optional<std::string> line;
    {
        HeadlessApp first(o);
        line = first.app().quindarvel().seal().seal("pw");
        ASSERT_TRUE(line);
        EXPECT_TRUE(std::filesystem::exists(first.documents() / ".quindarvel-keys"));
    }
    HeadlessApp again(o);
    // The second app is given no key by the test, so it can open the line only with the one the
    // first app left in the folder.
    EXPECT_EQ(again.app().quindarvel().seal().unseal(*line), "pw");
}

TEST(QuindarvelDateRules, RewritesTheTypedDate) {
    using namespace quindarvelAssets::addChildAssets;
    struct Case { const char* in; const char* day; const char* year; };
    // A single digit is padded for the day, 7 to 07. For the year, 12 becomes 2012 and 95 becomes
    // 1995, while 13 and the four digits of 1995 stay as they are.
    for (Case c : {Case{"7", "07", "2007"}, Case{"07", "07", "2007"}, Case{"0", "00", "2000"}, Case{"12", "12", "2012"},
                   Case{"95", "95", "1995"}, Case{"13", "13", "13"}, Case{"1995", "1995", "1995"},
                   // Blanks around a number are cut; a text that is no number stays as typed.
                   Case{" 7", "07", "2007"}, Case{"12 ", "12", "2012"}, Case{"ab", "ab", "ab"},
                   Case{"-3", "-3", "-3"}}) {
        EXPECT_EQ(twoDigits(c.in), c.day) << c.in;
        EXPECT_EQ(fullYear(c.in), c.year) << c.in;
    }
}

TEST(QuindarvelGate, AcceptsOnlyThePlainSum) {
    struct Case { const char* text; bool ok; };
    // The text itself has to match: "023" and " 23" stand for the same number as 23 and are still
    // refused.
    for (Case c : {Case{"23", true}, Case{"023", false}, Case{" 23", false}, Case{"", false}, Case{"24", false}})
        EXPECT_EQ(Classes::ParentGate::passes(c.text, 23), c.ok) << c.text;
}

// Loopback addresses nobody answers, so a test that opens the front end never leaves the machine.
HeadlessOptions offline() {
    HeadlessOptions o;
    o.config.qvBackEndBase = "http://127.0.0.1:1/";
    o.config.qvFeedBase = "http://127.0.0.1:1";
    return o;
}

TEST(QuindarvelGateRun, AFourthCharacterOrATouchOutsideFailsTheGate) {
    // The two rounds fail the gate in different ways: by typing one character too many, and by
    // touching the stage outside it.
    for (bool fourth : {true, false}) {
        HeadlessApp h{offline()};
        auto gate = Classes::ParentGate::create(h.app(), "qv");
        h.engine().stage().insert(gate->group());
        // Touches the answer field, which takes the focus, so the characters sent below reach it.
        h.engine().touchBegan(600, 360);
        h.engine().touchEnded(600, 360);
        if (fourth) {
            for (const char* c : {"1", "2", "3"}) h.engine().system().dispatch("textInput", "text", {{"text", c}});
            // Three characters leave the gate open. The fourth closes it by itself, without the
            // return key.
            EXPECT_FALSE(gate->closed());
            h.engine().system().dispatch("textInput", "text", {{"text", "4"}});
        } else {
            h.engine().touchBegan(30, 30);
            h.engine().touchEnded(30, 30);
        }
        EXPECT_TRUE(gate->closed());
        auto& events = h.engine().analytics().events();
        EXPECT_EQ(events.back(), "Parent Gate not passed");
        EXPECT_FALSE(h.app().quindarvel().isOpen());
    }
}

TEST(QuindarvelGateRun, PassedGateOpensTheFrontEndAndNeverLogsTheAnswer) {
    HeadlessApp h{offline()};
    auto gate = Classes::ParentGate::create(h.app(), "qv");
    h.engine().stage().insert(gate->group());
    // Read from the gate itself, so the test holds whichever two numbers it is showing.
    int sum = gate->first() + gate->second();
    EXPECT_GE(gate->first(), 8);
    EXPECT_LE(gate->second(), 15);
    for (auto& line : h.engine().log().lines()) EXPECT_EQ(line.find("correctAnswer is"), std::string::npos);
    h.engine().touchBegan(600, 360);
    h.engine().touchEnded(600, 360);
    ASSERT_TRUE(gate->field()->hasFocus());
    // The whole answer arrives in one text event, so the field must take several characters at
    // once.
    engine::Event typed("textInput", "text", {{"text", std::to_string(sum)}});
    h.engine().system().dispatch(typed);
    // The return key hands the answer in. With the right sum the gate closes and the front end
    // opens, the opposite of the failed runs above.
    h.engine().system().dispatch("key", "down", {{"keyName", "return"}});
    EXPECT_TRUE(gate->closed());
    EXPECT_TRUE(h.app().quindarvel().isOpen());
}

}  // namespace
