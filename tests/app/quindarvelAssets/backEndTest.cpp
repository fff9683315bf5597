/*
 * Drives the account, child and feed operations against a local back end whose replies the tests
 * set, then checks what the app shows, stores, logs and sends. A case restarts the app, seeds its
 * state, sets an operation going and, where a reply is due, waits in real time for an alert, a log
 * line, a file or a page. Snapshots of the documents taken beforehand show whether a refused reply
 * touched the stored files. The rows of a table share one fixture, so they rely on restart to
 * clear what the previous row stored.
 */
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "LoopbackBackEnd.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using BackEndTest = QuindarvelTest;

// Waits for the reply of one operation: an alert, or a log line that holds `part`.
template <class T>
bool settled(T& t, const std::string& part) {
    // Either sign ends the wait, so true does not prove that the line was logged; callers count
    // the lines themselves afterwards.
    return t.waitFor([&] { return t.h->engine().alerts().current() || t.logLines(part) > 0; });
}

TEST_F(BackEndTest, ChildRegistrationSuccessAndFailureAlerts) {
    struct Case {
        Backend::Reply reply;
        std::string alert;
        bool stored;
    };
    const std::string failed =
        "Registration Error: Couldn't register the child. Please check your internet connection or try later on.";
    // Success needs both a good status and a usable body: the same _id that registers the child
    // with 200 fails with 500, and a 200 fails when its body carries an error member or is not
    // JSON.
    const std::vector<Case> cases = {
        {{200, R"({"_id":"c9"})"}, "Child registered: Succesfully registered the child", true},
        {{500, R"({"_id":"c9"})"}, failed, false},
        {{200, R"({"error":"NoParent"})"}, failed, false},
        {{200, "<html>busy</html>"}, failed, false},
    };
    for (auto& c : cases) {
        restart();
        backend.set("//child/add", c.reply);
        router().backEnd().parentID = "p1";
        router().init();
        router().loadAddChild();
        h->advance(400);
        router().backEnd().registerChild({{"childName", "Ann"}, {"birthday", "07032007"}, {"avatar", "4"}});
        ASSERT_TRUE(waitFor([&] { return h->engine().alerts().current() != nullptr; })) << c.reply.body;
        h->advance(400);
        // The whole list is compared, so a second alert fails the case as well as a wrong text.
        EXPECT_EQ(h->alertMessages(), std::vector<std::string>{c.alert}) << c.reply.body;
        EXPECT_EQ(router().files().exists("childRegistered.txt"), c.stored) << c.reply.body;
        if (c.stored) {
            // The stored form is one value to a line, in the order name, birthday, avatar; the
            // reply's id c9 is not part of it.
            EXPECT_EQ(slurp("childRegistered.txt"), "Ann\n07032007\n4");
            EXPECT_NE(h->find("reccomendedGroup"), nullptr);
            EXPECT_EQ(h->find("addChildGroup"), nullptr);
        } else {
            // The page stays for another try.
            EXPECT_NE(h->find("addChildGroup"), nullptr);
        }
    }
}

// Offline, the account operations send nothing and go straight to the next page.
TEST_F(BackEndTest, OfflineModeSendsNothingAndMovesOn) {
    enum class Op { Login, Register, Child };
    struct Case {
        Op op;
        bool childStored;
        const char* page;
        bool slides;
    };
    // After login or registration the stored child picks the page: with one the account page
    // slides in, without one the add-a-child page does. Registering a child swaps the account page
    // in without a slide.
    const Case cases[] = {
        {Op::Login, true, "accountGroup", true},     {Op::Login, false, "addChildGroup", true},
        {Op::Register, true, "accountGroup", true},  {Op::Register, false, "addChildGroup", true},
        {Op::Child, false, "accountGroup", false},
    };
    for (const Case& c : cases) {
        restart();
        auto& be = router().backEnd();
        be.offlineMODE = true;
        // Written before init, so the child is already there when the operation chooses the next
        // page.
        if (c.childStored) router().files().write("childRegistered.txt", {"Mia", "07032018", "5"});
        router().init();
        h->advance(400);
        auto before = documents();
        // Requests to the back end (the feed site aside).
        auto accountRequests = [&] {
            size_t n = 0;
            // Account paths begin with two slashes, so "GET //user/get/" holds a space followed by
            // them, while the feed's "GET /recommendation/..." does not.
            for (auto& r : backend.requests()) n += r.find(" //") != std::string::npos;
            return n;
        };
        // Counted after start-up has settled, so the later comparison sees only what the operation
        // itself sent.
        size_t requests = accountRequests();
        switch (c.op) {
            case Op::Login: be.loginUser({{"username", "mum"}, {"password", "pw"}}); break;
            case Op::Register: be.registerUser({{"username", "mum"}, {"email", "m@x"}, {"password", "pw"}}); break;
            case Op::Child: be.registerChild({{"childName", "Ann"}, {"birthday", "07032007"}, {"avatar", ""}}); break;
        }
        // Nothing is advanced between the operation and this lookup. An advance here could finish
        // the slide, and x would then be 0 for both kinds of page.
        auto* page = h->find(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        // A slide starts the page at the right edge; a swap shows it in place at once.
        EXPECT_EQ(page->x != 0, c.slides) << c.page;
        h->advance(400);
        EXPECT_DOUBLE_EQ(h->find(c.page)->x, 0);
        EXPECT_FALSE(be.parentID);
        // Give a request that should not have gone out the time to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        h->advance(17);
        EXPECT_EQ(accountRequests(), requests);
        auto after = documents();
        // Registering a child is the one operation here that may write a file of its own. The
        // empty avatar is stored as 1, and the file is then taken out of both maps so that the
        // rest can be compared.
        if (c.op == Op::Child) {
            EXPECT_EQ(after["childRegistered.txt"], "Ann\n07032007\n1");
            after.erase("childRegistered.txt");
            before.erase("childRegistered.txt");
        }
        after.erase("savedTime.txt");
        before.erase("savedTime.txt");
        EXPECT_EQ(after, before);
    }
}

// Replies that parse but have the wrong shape: no crash, no file and no parent id changed,
// and one log line that says so.
TEST_F(BackEndTest, RepliesOfTheWrongShapeChangeNothingAndLogOneLine) {
    using Call = std::function<void(quindarvelAssets::BackEnd&)>;
    const Call login = [](auto& be) { be.loginUser({{"username", "mum"}, {"password", "pw"}}); };
    const Call reg = [](auto& be) { be.registerUser({{"username", "mum"}, {"email", "m@x"}, {"password", "pw"}}); };
    const Call child = [](auto& be) { be.registerChild({{"childName", "Ann"}, {"birthday", "1"}, {"avatar", "2"}}); };
    const Call user = [](auto& be) { be.getUser("pw"); };
    const Call list = [](auto& be) { be.getChild(); };
    struct Case {
        const char* path;
        const char* body;
        Call call;
    };
    // These bodies are valid JSON sent with status 200, so only the type or form of a value can
    // refuse them. An avatarId of 1.5 or "../../x" is refused, whereas the next test accepts both
    // "2" and 3. The id p9 appears in several bodies so that the log can be searched for it.
    const std::vector<Case> cases = {
        {"//user/login", R"({"userId":5})", login},
        {"//user/login", R"({"userId":null})", login},
        {"//user/login", R"({"userId":["p9"]})", login},
        {"//user/login", "[1]", login},
        {"//user/login", "null", login},
        {"//user/login", R"("p9")", login},
        {"//user/register", R"({"_id":5})", reg},
        {"//user/register", R"({"_id":{"$oid":"p9"}})", reg},
        {"//user/register", R"({"error":7})", reg},
        {"//user/register", "[1]", reg},
        {"//child/add", R"({"_id":5})", child},
        {"//child/add", R"({"_id":null})", child},
        {"//child/add", "true", child},
        {"//user/get/", R"({"_id":"p1","userName":5,"email":"m@x"})", user},
        {"//user/get/", R"({"_id":"p1","userName":"mum","email":null})", user},
        {"//user/get/", R"({"_id":1})", user},
        {"//user/get/", "[]", user},
        {"//child/list", R"([{"childName":5,"birthday":"01012015","avatarId":"2"}])", list},
        {"//child/list", R"([{"childName":"Ann","birthday":["0101"],"avatarId":"2"}])", list},
        {"//child/list", R"([{"childName":"Ann","birthday":"01012015","avatarId":"../../x"}])", list},
        {"//child/list", R"([{"childName":"Ann","birthday":"01012015","avatarId":1.5}])", list},
        {"//child/list", R"([{"childName":"Ann","birthday":"01012015","avatarId":null}])", list},
        {"//child/list", "null", list},
        {"//child/list", "5", list},
    };
    for (const auto& c : cases) {
        restart();
        // Old values are stored and parentID is set so that there is something to lose: a reply
        // that overwrote, emptied or removed them would show up in the comparisons below.
        router().files().write("registerUser.txt", {"old", "old@x", "s1:x"});
        router().files().write("loggedUser.txt", {"old@x", "s1:x"});
        router().backEnd().parentID = "p0";
        backend.set(c.path, {200, c.body});
        auto before = documents();
        c.call(router().backEnd());
        ASSERT_TRUE(settled(*this, "wrong shape")) << c.path << " " << c.body;
        // The wait ends at the first sign of a reply. These rounds give late work real time and
        // app time to finish, so a second log line or a late file write is seen before the checks.
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            h->advance(17);
        }
        EXPECT_EQ(logLines("wrong shape"), 1u) << c.path << " " << c.body;
        EXPECT_EQ(documents(), before) << c.path << " " << c.body;
        EXPECT_EQ(router().backEnd().parentID, "p0") << c.path << " " << c.body;
        // No password or reply body goes to the log.
        for (auto& line : h->engine().log().lines()) EXPECT_EQ(line.find("p9"), std::string::npos) << line;
    }
}

// A child list whose elements are not all objects: those are left out with one log line,
// and the last record that is an object becomes the child.
TEST_F(BackEndTest, ChildListElementsThatAreNotObjectsAreLeftOut) {
    struct Case {
        const char* body;
        const char* stored;  // nullptr: no child stored, the add-a-child page comes
    };
    // The first row has three bad elements and still logs one line, not three. In the second row
    // the trailing 7 is skipped, so Ann, the last object, is stored. The third shows that a
    // numeric avatarId of 3 is written as the text 3.
    const Case cases[] = {
        {R"([1,"x",null])", nullptr},
        {R"([{"childName":"Ann","birthday":"01012015","avatarId":"2"},7])", "Ann\n01012015\n2"},
        {R"([[],{"childName":"Ben","birthday":"03042016","avatarId":3}])", "Ben\n03042016\n3"},
    };
    for (const Case& c : cases) {
        restart();
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(400);
        backend.set("//child/list", {200, c.body});
        router().backEnd().getChild();
        // The wait depends on the row, because a stored child shows as a file, while a list
        // without any usable record shows only as the add-a-child page.
        ASSERT_TRUE(waitFor([&] {
            return c.stored ? router().files().exists("childRegistered.txt") : h->find("addChildGroup") != nullptr;
        })) << c.body;
        EXPECT_EQ(logLines("wrong shape"), 1u) << c.body;
        if (c.stored) {
            EXPECT_EQ(slurp("childRegistered.txt"), c.stored);
        } else {
            EXPECT_FALSE(router().files().exists("childRegistered.txt"));
        }
    }
}

// Parts of a feed of the wrong shape are left out: nothing is fetched for them, and one log
// line says so. A feed that is no object is not kept at all.
TEST_F(BackEndTest, FeedPartsOfTheWrongShapeAreLeftOut) {
    struct Case {
        const char* body;
        bool kept;
    };
    // A bad part must not spoil its neighbours: in the first row AppsFeed is an array, yet the
    // picture under metaSettings is still fetched. In the second, app1 is the number 5 and app2
    // still gets its icon. The rows that are kept name no picture but ok.png, so one fetch is
    // expected from each.
    const Case cases[] = {
        {R"({"AppsFeed":[1],"metaSettings":{"accBlock1":{"imageUrl":"ok.png"}}})", true},
        {R"({"AppsFeed":{"app1":5,"app2":{"iconUrl":"ok.png"}}})", true},
        {R"({"AppsFeed":{"app1":{"iconUrl":5},"app2":{"iconUrl":"ok.png","name":["x"]},"app3":{"iconUrl":"ok.png"}}})", true},
        {R"({"metaSettings":{"accBlock1":{"imageUrl":7},"accBlock2":"x","statsBlock1":{"imageUrl":"ok.png"}}})", true},
        {R"({"metaSettings":[1],"AppsFeed":{"app1":{"iconUrl":"ok.png"}}})", true},
        {"[1]", false},
        {"null", false},
    };
    for (const Case& c : cases) {
        // Both replies are set before router() is called below, since the feed is requested
        // without any further call from the test.
        backend.set("/recommendation/recommendationfeedandroid.json", {200, c.body});
        backend.set("/recommendation/appicons/ok.png", {200, "PNG"});
        restart();
        // The back end keeps its request list across rows, so the position is noted here and only
        // requests after it are examined.
        size_t before = backend.requests().size();
        router();
        ASSERT_TRUE(settled(*this, "wrong shape")) << c.body;
        if (c.kept) {
            // Two requests are due when the feed is kept: the feed itself and the one picture.
            // Without this wait the picture could arrive after the count.
            ASSERT_TRUE(waitFor([&] { return backend.requests().size() >= before + 2; })) << c.body;
        }
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            h->advance(17);
        }
        EXPECT_EQ(logLines("wrong shape"), 1u) << c.body;
        // A feed with bad parts is still saved, whereas an array or null at the top level leaves
        // no file behind.
        EXPECT_EQ(router().files().exists("reccomendedData.txt"), c.kept) << c.body;
        // Only the one plain picture is fetched, once.
        auto requests = backend.requests();
        size_t pictures = 0;
        for (size_t i = before; i < requests.size(); ++i)
            if (requests[i].find("/appicons/") != std::string::npos) {
                EXPECT_EQ(requests[i], "GET /recommendation/appicons/ok.png") << c.body;
                ++pictures;
            }
        // Counting as well as comparing the path catches a picture fetched twice, and for a
        // refused feed it shows that none was fetched.
        EXPECT_EQ(pictures, c.kept ? 1u : 0u) << c.body;
    }
}

}  // namespace
