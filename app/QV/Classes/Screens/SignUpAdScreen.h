#pragma once
// "homeScreen": an advert for the family account, with sign-up and log-in pictures that
// take no tap.
#include "QV/Classes/Screens/PanelScreen.h"

namespace QV::Classes::Screens {

class SignUpAdScreen : public PanelScreen {
public:
    explicit SignUpAdScreen(App& app);
    void startScreen() override;
};

// The advert's three pictures, into parent; the older advert panel builds the same.
void buildSignUpAdPanel(engine::Group* parent);

}  // namespace QV::Classes::Screens
