#pragma once
// The family area's backdrop: three pictures, back to front; a tap anywhere on it sends
// `backgroundTapped` once on the scene's bus (text fields drop the keyboard focus on it).
#include "Classes/Component.h"

namespace QV::Classes::Background {

class Background : public ::Classes::Component {
public:
    using Component::Component;
    void init(const ::Classes::Params& p) override;
};

}  // namespace QV::Classes::Background
