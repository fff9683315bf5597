/*
 * Names the group and has the shared awards builder fill it, passing this panel along.
 */
#include "QV/Classes/Awards.h"

#include "QV/Classes/Screens/AwardsScreen.h"

namespace QV::Classes {

QVAwards::QVAwards(App& app) : OldPanel(app) {
    group->name = "QVAwards";
    Screens::buildAwardsPanel(app, group.get(), this);
}

}  // namespace QV::Classes
