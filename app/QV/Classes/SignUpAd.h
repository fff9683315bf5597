#pragma once
// "QV.Classes.SignUpAd": the older sign-up advert, the advert screen's three pictures built
// at once into a fresh group. Nothing reacts to a touch.
#include "engine/display/Display.h"

namespace QV::Classes {

// The advert layout into parent: the advert with its sign-up and log-in pictures.
void buildSignUpAdPanel(engine::Group* parent);

class QVSignUpAd {
public:
    static engine::GroupPtr create();
};

}  // namespace QV::Classes
