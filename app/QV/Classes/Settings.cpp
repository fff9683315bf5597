#include "QV/Classes/Settings.h"

#include <string>

namespace QV::Classes {

QVSettings::QVSettings(App& app) : OldPanel(app) {
    group->name = "QVSettings";
    auto* g = group.get();
    engine::newImage(g, "images/qv/settings/settings-bg.png", 512, 440, 618, 568)->name = "settingsPanel";
    struct Button {
        const char* picture;
        double y;
    };
    static const Button kButtons[] = {
        {"about-btn", 270}, {"help-btn", 360}, {"privacy-btn", 450}, {"terms-btn", 540}, {"remove-profiles-btn", 630},
    };
    for (const auto& b : kButtons)
        engine::newImage(g, std::string("images/qv/settings/") + b.picture + ".png", 512, b.y, 352, 78)->name = b.picture;
}

}  // namespace QV::Classes
