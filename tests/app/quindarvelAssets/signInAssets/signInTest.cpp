#include "quindarvelAssets/quindarvel.h"
#include "../LoopbackBackEnd.h"

#include <gtest/gtest.h>

namespace {

using SignInPageTest = QuindarvelTest;

TEST_F(SignInPageTest, EmptyLoginOrPasswordGivesItsAlertAndAFullFormSignsIn) {
    struct Case {
        const char *login, *password, *alert;  // alert "": the request goes out
    };
    const Case cases[] = {
        {"", "", "Parameter Missing: Please insert an username"},
        {"", "pw", "Parameter Missing: Please insert an username"},
        {"mum", "", "Parameter Missing: Please insert a password"},
        {"mum", "pw", ""},
    };
    for (const Case& c : cases) {
        restart();
        router().init();
        h->advance(400);
        router().loadSignIn();
        h->advance(400);
        static_cast<engine::TextField*>(h->find("signInLogin"))->setText(c.login);
        static_cast<engine::TextField*>(h->find("signInPassword"))->setText(c.password);
        // The feed the layer asked for may still be under way; no frame runs between here
        // and the press, so only a request of the press can change the count.
        const size_t pendingBefore = h->engine().http().pending();
        ASSERT_TRUE(h->tapNamed("signInLoginButton"));
        std::string alert = *c.alert ? c.alert : "";
        auto alerts = h->alertMessages();
        EXPECT_EQ(alerts, *c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{}) << c.login;
        if (*c.alert) {
            EXPECT_EQ(h->engine().http().pending(), pendingBefore) << "the press started a request";
            // Once every request started so far is answered, the back end has seen all it will.
            ASSERT_TRUE(waitFor([&] { return h->engine().http().pending() == 0; }));
            EXPECT_FALSE(backend.saw("POST //user/login"));
        } else {
            EXPECT_TRUE(waitFor([&] { return backend.saw(R"(POST //user/login {"email":"mum","passWord":"pw"})"); }));
        }
    }
}

}  // namespace
