/*
 * Names the panel's group, then lets the shared apps-screen builder fill it.
 */
#include "QV/Classes/Apps.h"

#include "QV/Classes/Screens/AppsScreen.h"

namespace QV::Classes {

QVApps::QVApps(App& app) : OldPanel(app) {
    group->name = "QVApps";
    Screens::buildAppsPanel(group.get());
}

}  // namespace QV::Classes
