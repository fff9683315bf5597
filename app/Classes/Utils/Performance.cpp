#include "Classes/Utils/Performance.h"

#include "App.h"

namespace Classes::Utils {

Performance::Performance(App& app) {
    group->name = "Performance";
    // The overlay exists only in development builds; this build is the production one.
    (void)app;
}

}  // namespace Classes::Utils
