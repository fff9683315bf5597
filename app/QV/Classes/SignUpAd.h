#pragma once
// Not loaded by the running app; "QV.Classes.SignUpAd": the older sign-up advert, the advert screen's three pictures built
// at once into a fresh group. Nothing reacts to a touch.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

class QVSignUpAd : public Old::OldPanel {
public:
    explicit QVSignUpAd(App& app);
};

}  // namespace QV::Classes
