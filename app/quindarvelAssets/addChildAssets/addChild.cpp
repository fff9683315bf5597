// The add-a-child page: the child's name, a birth date in three number fields and one of
// eight avatars; done checks the form, rewrites the date and registers the child.
#include "App.h"
#include "Classes/Utils/TypedDigits.h"
#include "quindarvelAssets/Page.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/TextFiles.h"
#include "quindarvelAssets/addChildAssets/dateRules.h"
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace quindarvelAssets::addChildAssets {

// Both rules read the field the way the family area's add-a-child form does: blanks around
// it cut, ASCII digits only. A text that is no number stays as typed rather than turning into 0.
std::string twoDigits(const std::string& typed) {
    auto v = ::Classes::Utils::typedValue(typed);
    if (!v) return typed;
    if (*v < 10) return std::string{'0', static_cast<char>('0' + *v)};
    return *::Classes::Utils::typedDigits(typed);
}

std::string fullYear(const std::string& typed) {
    auto v = ::Classes::Utils::typedValue(typed);
    if (!v) return typed;
    if (*v <= 12) return std::to_string(2000 + *v);
    if (*v >= 90 && *v <= 99) return "19" + std::to_string(*v);
    return *::Classes::Utils::typedDigits(typed);
}

namespace {
class AddChild : public Page {
public:
    explicit AddChild(Quindarvel& r) : Page(r) {
        double W = r.dW(), H = r.dH();
        group->name = "addChildGroup";
        auto bg = image(group.get(), "addChildAssets/popup.png", W / 2, H / 2, W, H);
        bg->onTouch([this](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) hideKeyboard();
            return true;
        });
        engine::TextFieldOptions o;
        o.fontSize = fieldFontSize();
        o.top = 0.2 * H, o.height = 0.03 * W;
        o.maxLength = engine::textlimit::name;
        struct F { const char* name; double left, width; bool number; };
        for (F f : {F{"childName", 0.27, 0.2, false}, F{"childDay", 0.65, 0.05, true}, F{"childMonth", 0.72, 0.05, true},
                    F{"childYear", 0.78, 0.07, true}}) {
            o.left = f.left * W, o.width = f.width * W;
            o.keyboard = f.number ? engine::TextFieldOptions::Keyboard::Number : engine::TextFieldOptions::Keyboard::Default;
            auto field = addField(o);
            field->name = f.name;
        }
        hideKeyboardOnSubmit();
        engine::ScrollViewOptions so;
        so.top = 0.4125 * H, so.left = 0.16875 * W, so.width = 0.6416 * W, so.height = 0.4968 * H;
        so.scrollHeight = H;
        so.horizontalScrollDisabled = true;
        auto view = engine::newScrollView(group.get(), router_.app().engine().timers(), so);
        view->name = "avatarView";
        // The mask shows a window of the view that begins a little below its top; the avatars
        // stand that much lower, so the first row shows whole when the view rests and the
        // second comes into the window as the view scrolls.
        const double maskCy = 0.25 * H, maskSy = 0.63 * H / 320;
        const double windowTop = maskCy - 159 * maskSy / 2;
        const double shift = std::max(0.0, windowTop - (30 * H / 320 - 0.17 * H / 2));
        for (int k = 1; k <= 8; ++k) {
            int c = (k - 1) % 4, row = (k - 1) / 4;
            double x = 0.078 * W * (2 * c + 1), y = shift + 30 * H / 320 + row * 0.187 * H;
            std::string base = "avatars/avatar-0" + std::to_string(k);
            auto sel = image(&view->content(), base + "-selected.png", x, y, 0.14 * W, 0.17 * H);
            sel->name = "avatarSelected" + std::to_string(k);
            sel->isVisible = false;
            auto plain = image(&view->content(), base + ".png", x, y, 0.13 * W, 0.16 * H);
            plain->name = "avatar" + std::to_string(k);
            selected_.push_back(sel.get());
            plain_.push_back(plain.get());
            plain->onTap([this, k](const engine::TouchEvent&) {
                for (size_t i = 0; i < plain_.size(); ++i) {
                    selected_[i]->isVisible = false;
                    plain_[i]->isVisible = true;
                }
                selected_[k - 1]->isVisible = true;
                plain_[k - 1]->isVisible = false;
                avatar_ = k;
                return true;
            });
        }
        mask(*view, 0.31 * W, maskCy, 3 * W / 480, maskSy);
        auto done = image(group.get(), "signUpAssets/UI-done-button.png", 0.84 * W, 0.065 * H, 0.17 * W, 0.084 * H);
        done->name = "addChildDone";
        fields_ = native;
        onSend(*done,
               {filled(fields_[0], "Please insert a name"),
                {[date = std::vector(fields_.begin() + 1, fields_.end())] {
                     return std::any_of(date.begin(), date.end(), [](auto& f) { return f->text().empty(); });
                 },
                 "Please insert a birthday"},
                {[this] { return avatar_ == 0; }, "Please choose an avatar"}},
               [this] { send(); });
    }

    void send() {
        auto& name = *fields_[0];
        auto &day = *fields_[1], &month = *fields_[2], &year = *fields_[3];
        day.setText(twoDigits(day.text()));
        month.setText(twoDigits(month.text()));
        year.setText(fullYear(year.text()));
        router_.backEnd().registerChild({{"childName", name.text()},
                                         {"birthday", day.text() + month.text() + year.text()},
                                         {"avatar", std::to_string(avatar_)}});
        router_.app().engine().analytics().logEvent("Child Registered");
    }

private:
    std::vector<std::shared_ptr<engine::TextField>> fields_;  // name, day, month, year
    std::vector<engine::Image*> selected_, plain_;
    int avatar_ = 0;
};
}  // namespace

std::shared_ptr<Page> addChild(Quindarvel& router) { return std::make_shared<AddChild>(router); }

}  // namespace quindarvelAssets::addChildAssets
