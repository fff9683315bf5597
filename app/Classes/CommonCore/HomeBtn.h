#pragma once
// Not loaded by the running app; the standards screen's home button: the breathing home button that always leads to the
// subject menu.
#include "Classes/Component.h"

namespace Classes::CommonCore {

class HomeBtn : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void tap();

    engine::DisplayPtr homeBtn;
    double pulse() const { return pulse_; }

private:
    double pulse_ = 0, step_ = 0.002;
};

}  // namespace Classes::CommonCore
