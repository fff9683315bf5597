#pragma once
// The panel that the log-in and sign-up screens share: the board, the action button, the
// tick with its terms and privacy links, the field boxes and the shadowed title. Only the
// places, pictures and words differ between the two.
#include "engine/display/Display.h"

#include <functional>
#include <string>
#include <vector>

namespace QV::Classes::Screens {

struct AccountFormLayout {
    std::string name;          // "login" or "signUp": prefix of the parts' names
    double panelY = 0;         // centre of the board
    std::string buttonPicture; // the action button, under images/qv/login/
    double buttonY = 0;
    double artY = 0;           // centre of the tick and link pictures
    std::vector<std::pair<std::string, double>> boxes;  // field box pictures and their centres' y
    std::string title;
    double titleY = 0;
};

struct AccountFormActions {
    std::function<void()> press;        // the action button
    std::function<void()> toggleTick;   // the tick's area
    std::function<void()> showPrivacy;  // the terms and privacy links
};

// Builds the panel into g (stage height h) and returns the tick picture.
std::shared_ptr<engine::Image> buildAccountForm(engine::Group* g, double h, const AccountFormLayout& layout,
                                                AccountFormActions actions);

}  // namespace QV::Classes::Screens
