#pragma once
// Writes today's day stamp and those of the seven days before into qvSettings.
#include "Classes/Component.h"

namespace Classes::Utils {

class Days : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void setUpDays();
};

}  // namespace Classes::Utils
