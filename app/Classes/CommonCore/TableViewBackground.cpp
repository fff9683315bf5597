/*
 * Draws a rounded panel centred on the screen and a title over its upper part.
 */
#include "Classes/CommonCore/TableViewBackground.h"

#include "App.h"

namespace Classes::CommonCore {

void TableViewBackground::init(const Params& p) {
    Component::init(p);
    const double W = app_.screen._W, H = app_.screen._H;
    auto panel = engine::newRect(group.get(), W / 2, H / 2, 620, 600, engine::Color{1, 0.435294f, 0.811765f, 1}, 15);
    panel->name = "commonCorePanel";
    tableViewbackground = panel;
    // The height is fixed while the panel is centred: on a 768-high screen the panel spans 84 to
    // 684, so 140 falls just inside its top.
    auto title = engine::newText(group.get(), "Common Core Standards", "MarkerFelt-Wide", 42, W / 2 + 70, 140);
    title->wrapWidth = 600;
    title->name = "commonCoreTitle";
}

}  // namespace Classes::CommonCore
