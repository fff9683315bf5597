#pragma once
// Not loaded by the running app; "QV.Classes.Privacy": the older privacy panel. In place of the policy page it shows one
// paragraph of Latin placeholder text as a single unwrapped line in a vertical scroll view,
// so only its beginning lies inside the window; the close and accept pictures do nothing.
#include "QV/Classes/Old/OldPanel.h"

#include <string_view>


namespace QV::Classes {

// The placeholder paragraph, 480 characters.
extern const std::string_view kPrivacyPlaceholder;

class QVPrivacy : public Old::OldPanel {
public:
    explicit QVPrivacy(App& app);
};

}  // namespace QV::Classes
