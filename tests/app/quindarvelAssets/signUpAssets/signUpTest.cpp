#include "quindarvelAssets/quindarvel.h"
#include "../LoopbackBackEnd.h"

#include <gtest/gtest.h>

namespace {

using SignUpPageTest = QuindarvelTest;

// Each field left empty in turn: its "Parameter Missing" alert, and no request.
TEST_F(SignUpPageTest, EmptyFieldsGiveTheirAlertsInOrderAndSendNothing) {
    struct Case {
        const char *user, *email, *password, *alert;
    };
    const Case cases[] = {
        {"", "", "", "Parameter Missing: Please insert an username"},
        {"", "m@x", "pw", "Parameter Missing: Please insert an username"},
        {"mum", "", "pw", "Parameter Missing: Please insert an email"},
        {"mum", "", "", "Parameter Missing: Please insert an email"},
        {"mum", "m@x", "", "Parameter Missing: Please insert a password"},
    };
    for (const Case& c : cases) {
        restart();
        router().init();
        h->advance(400);
        router().loadSignUp();
        h->advance(400);
        auto field = [&](const char* name) { return static_cast<engine::TextField*>(h->find(name)); };
        field("signUpUser")->setText(c.user);
        field("signUpEmail")->setText(c.email);
        field("signUpPassword")->setText(c.password);
        // The finger that opens the alert is read before it lifts.
        auto at = h->find("signUpDone")->localToContent(0, 0);
        const size_t pendingBefore = h->engine().http().pending();  // the feed may be under way
        h->engine().touchBegan(at.x, at.y);
        EXPECT_EQ(h->alertMessages(), std::vector<std::string>{c.alert}) << c.user << "|" << c.email;
        h->engine().touchEnded(at.x, at.y);
        // The button stays as it was.
        EXPECT_FALSE(h->find("signUpDone")->tint);
        EXPECT_EQ(h->engine().http().pending(), pendingBefore) << "the press started a request";
        // Once every request started so far is answered, the back end has seen all it will.
        ASSERT_TRUE(waitFor([&] { return h->engine().http().pending() == 0; }));
        EXPECT_FALSE(backend.saw("POST //user/register"));
    }
}

TEST_F(SignUpPageTest, AFilledFormIsSentAsARegistration) {
    router().init();
    h->advance(400);
    router().loadSignUp();
    h->advance(400);
    static_cast<engine::TextField*>(h->find("signUpUser"))->setText("mum");
    static_cast<engine::TextField*>(h->find("signUpEmail"))->setText("m@x");
    static_cast<engine::TextField*>(h->find("signUpPassword"))->setText("pw");
    ASSERT_TRUE(h->tapNamed("signUpDone"));
    EXPECT_TRUE(h->find("signUpDone")->tint);
    EXPECT_TRUE(waitFor([&] { return backend.saw(R"(POST //user/register {"userName":"mum","email":"m@x","passWord":"pw"})"); }));
}

}  // namespace
