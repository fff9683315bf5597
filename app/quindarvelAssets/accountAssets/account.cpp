// The Account Info tab: what the device knows of the parent and the child, the edit and
// add-a-child buttons, and two promotion blocks of the feed.
#include "App.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/TabFrame.h"
#include "quindarvelAssets/quindarvel.h"

namespace quindarvelAssets::accountAssets {

namespace {
// The page is filled once, in its constructor, from the files as they stand then; a later change
// to them shows only when a new page is made.
class Account : public TabPage {
public:
    explicit Account(Quindarvel& r) : TabPage(r, Tab::AccountInfo, "accountAssets/accountBG.png") {
        group->name = "accountGroup";
        auto& f = r.files();
        const engine::Color black{0, 0, 0, 1}, red = engine::Color::rgb(255, 0, 0);
        double head = 15 * W / 480, line = 11 * W / 480;
        engine::newText(group.get(), "Profile Info", "Arial", head, 0.125 * W, 0.13 * H, black);
        engine::newText(group.get(), "Your Profile", "Arial", head, 0.14 * W, 0.19 * H, red);
        leftText(group.get(), "Username : " + f.line("registerUser.txt", 0), line, 0.0375 * W, 0.25 * H)->name = "accUser";
        leftText(group.get(), "Email : " + f.line("registerUser.txt", 1), line, 0.0375 * W, 0.3 * H)->name = "accEmail";
        engine::newText(group.get(), "Your Children", "Arial", head, 0.1575 * W, 0.37 * H, red);
        // Read once for both labels below, which keep their captions when there is no child.
        auto c = child();
        leftText(group.get(), "Child Name : " + (c ? c->childName : ""), line, 0.0375 * W, 0.43 * H)->name =
            "accChildName";
        leftText(group.get(), "Child Age : " + (c ? ageText(c->birthday) : ""), line, 0.0375 * W, 0.48 * H)->name =
            "accChildAge";
        engine::newText(group.get(), "Your Devices", "Arial", head, 0.1575 * W, 0.55 * H, red);
        leftText(group.get(), "Devices : ", line, 0.0375 * W, 0.61 * H);
        engine::newText(group.get(), "Quindarvel Enabled Apps", "Arial", head, 0.24 * W, 0.78 * H, red);
        auto edit = image(group.get(), "accountAssets/editaccount-normal.png", 0.48 * W, 0.25 * H, 0.15 * W, 0.1 * H);
        edit->name = "accEdit";
        onPress(*edit, [this] { router_.loadSignUp(); });
        // The form opens only when the finger lifts inside the button; sliding off first drops the
        // press.
        pressButton("accountAssets/addachild-normal.png", "accountAssets/addachild-pressed.png", 0.48 * W, 0.4 * H,
                    0.15 * W, 0.1 * H, [this] { router_.loadAddChild(); })->name = "accAddChild";
        // Relies on the feed the TabPage constructor has already read; a block draws nothing when
        // the feed, its entry or its cached picture is absent.
        promotionBlock("accBlock1", 0.8 * W, 0.25 * H);
        promotionBlock("accBlock2", 0.8 * W, 0.65 * H);
        logoAndHome();
    }
};
}  // namespace

std::shared_ptr<Page> account(Quindarvel& router) { return std::make_shared<Account>(router); }

}  // namespace quindarvelAssets::accountAssets
